// The description of a derived protocol: its headings for one and several
// used groups, the values of the standard deviations, and the general-type
// comparison's suppressed matrices.
#include "engine/analyses/protocol_description.h"

#include <string>
#include <vector>

#include "engine/analyses/analysis_state.h"
#include "engine/analyses/description_codes.h"
#include "engine/language/tests/listing_fixture.h"

namespace {

using tarvo::popts;

// The description of a derived protocol is printed from statistics set by hand, and its headings
// and standard deviations are looked up in the listing. SetUp provides two variables and two
// groups whose sums of squares give round results; a test then sets the comparison counts and
// flags and calls ZepDes.
class ProtocolDescription : public tarvo::testing::ListingFixture {
 protected:
  void SetUp() override {
    ListingFixture::SetUp();
    tarvo::lstunt = tarvo::unit_numbers::kListing;
    tarvo::lstctl.pageLength = 500;
    tarvo::interm = 0;
    popts.prodfl = 1;
    popts.cmptit = "A1,A2";
    popts.cmptit.resize(72, ' ');
    tarvo::description = tarvo::DescriptionFlags{0, 1, 1, 0, 1, 0, 0};
    // Sizes count from 1 and give 5 - 1 = 4 and 9 - 1 = 8 degrees of freedom.
    tarvo::ag = {0, 5, 9};
    // Two derived variables; group 1: SS 4 and 16 on 4 df, group 2: SS 8 and 32 on 8 df.
    st.ybar = {10, 20, 30, 40};
    st.eff = {-2, -2};
    // Pooled variances and covariance as a packed triangle, consistent with yqg below: (4 + 8) /
    // 12 = 1, (2 + 4) / 12 = 0.5 and (16 + 32) / 12 = 4.
    st.ys2 = {1, 0.5, 4};
    // One packed triangle per group, in the order Y, cross product, Z.
    st.yqg = {4, 2, 16, 8, 4, 32};
    in.nv = 2;
    // Labels are joined in fields of eight characters, so the blanks at the end are part of the
    // data.
    in.groupLabels = "GROUPE1 GROUPE2 ";
    in.contrastLabels = "A1,A2   ";
    in.derivedLabels = "Y       Z       ";
    in.names = "Y       Z       ";
    in.supg = supg;
  }
  std::int32_t supg[3]{0, 1, 2};
  tarvo::DescriptionInputs in;
  tarvo::DerivedStatistics st;
};

TEST_F(ProtocolDescription, OneUsedGroup) {
  tarvo::cmpst = tarvo::ComparisonCounts{1, 1, 2, 1, 1, 3, 0, 0, 1};
  tarvo::ZepDes(in, st);
  const std::string text = listing();
  EXPECT_NE(text.find("\r\nMoyennes\r\n"), std::string::npos) << text;
  EXPECT_NE(text.find("\r\nEcarts-types\r\n"), std::string::npos) << text;
  // Cutting at the heading keeps the row searches from matching the Y and Z rows of the means
  // above.
  const std::string deviations = text.substr(text.find("Ecarts-types"));
  EXPECT_NE(deviations.find("\r\nY          1.000000"), std::string::npos) << text;  // sqrt(4 / 4)
  EXPECT_NE(deviations.find("\r\nZ          2.000000"), std::string::npos) << text;
  // With one used group there is nothing to pool, so no heading speaks of within-group values.
  EXPECT_EQ(text.find("intra"), std::string::npos);
  EXPECT_NE(text.find("\r\nCorr\xe9lations\r\n"), std::string::npos) << text;
}

TEST_F(ProtocolDescription, SeveralGroupsOfAGeneralTypeComparison) {
  tarvo::cmpst = tarvo::ComparisonCounts{1, 2, 2, 1, 1, 3, 0, 0, 1};
  // This flag marks the comparison as one of general type: the means are still printed, but a
  // notice replaces the deviations and the correlations.
  popts.prodfl = 0;
  tarvo::ZepDes(in, st);
  const std::string text = listing();
  EXPECT_NE(text.find("\r\nMoyennes par groupe\r\n"), std::string::npos) << text;
  EXPECT_NE(text.find("\r\nEcart-type moyen (intra)\r\nComparaison de type quelconque => sortie supprim\xe9" "e.\r\n"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("\r\nCorr\xe9lations\r\nComparaison de type quelconque"), std::string::npos) << text;
  // same: the effects alone.
  tarvo::fio::units().open(96, folder_ / "listing.out", tarvo::fio::OpenStatus::Replace, tarvo::fio::Carriage::Fortran);
  in.same = 1;
  tarvo::ZepDes(in, st);
  const std::string again = listing();
  EXPECT_NE(again.find("\r\nEffet\r\n"), std::string::npos) << again;
  EXPECT_EQ(again.find("Moyennes"), std::string::npos) << again;
  EXPECT_EQ(again.find("Corr"), std::string::npos) << again;
}

}  // namespace
