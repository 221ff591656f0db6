// The reduction of a derived protocol by its covariates and the records of
// the save file in the default edit format.
#include "engine/analyses/derived_protocol.h"

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/analyses/analysis_state.h"
#include "engine/language/tests/listing_fixture.h"
#include "engine/runtime/units.h"

namespace {

using tarvo::popts;
using Vec = std::vector<double>;

// Unit 92 holds the derived protocol to be read, 93 receives the reduced one and 8 is the save
// file, written only when psave is set.
class DerivedProtocol : public tarvo::testing::ListingFixture {
 protected:
  void SetUp() override {
    ListingFixture::SetUp();
    tarvo::dsgn.ngfac1 = 1;
    auto& units = tarvo::fio::units();
    units.openScratch(92, tarvo::fio::Form::Unformatted);
    units.openScratch(93, tarvo::fio::Form::Unformatted);
    units.open(8, folder_ / "protocol.txt", tarvo::fio::OpenStatus::Replace);
    popts.prunit = 8;
    popts.psave = 0;
    // The label takes columns 1 to 8. The inner group is repeated for further values, each time
    // from column 9 with four to a line, which is why longer records run on to a new line.
    popts.prform = "(A8,(T9,4G15.7))";
    popts.prform.resize(640, ' ');
    // Two subjects: two dependent values, one covariate value each.
    auto& derived = units[92];
    // In each record the dependent values come first and the covariates last: 10 and 20 are the
    // dependents of S1 and 3 is its covariate.
    const Vec f1{1.0}, f2{2.0}, d1{10, 20, 3}, d2{11, 21, 5};
    derived.writeUnformatted({std::string_view("S1      "), 1.0, 0.5, 1, std::span<const double>(f1),
                              std::span<const double>(d1)});
    derived.writeUnformatted({std::string_view("S2      "), 0.0, 0.5, 2, std::span<const double>(f2),
                              std::span<const double>(d2)});
  }
  void TearDown() override {
    tarvo::fio::units().close(92);
    tarvo::fio::units().close(93);
    ListingFixture::TearDown();
  }
  // Closes unit 8 first so that everything written is on disk, so it must come after the last
  // save. The binary mode keeps the carriage returns for the comparison.
  std::string Saved() {
    tarvo::fio::units().close(8);
    std::ifstream in(folder_ / "protocol.txt", std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
  }
};

TEST_F(DerivedProtocol, ReducedByTheCovariate) {
  // B = (2, -1) for the two dependents, covariate reference 4: y - (c - 4) B.
  const Vec B{2, -1}, cbar{4};
  tarvo::ZepRed(92, 93, B.data(), cbar.data(), 5, 2, 1, 0);
  auto& reduced = tarvo::fio::units()[93];
  // The unit stands behind the last record written, so it is rewound before reading.
  reduced.rewind();
  // For S1 the covariate is 1 below the reference: 10 + 2 = 12 and 20 - 1 = 19. For S2 it is 1
  // above: 11 - 2 = 9 and 21 + 1 = 22.
  const Vec expected[] = {{12, 19}, {9, 22}};
  for (const Vec& e : expected) {
    char label[8];
    double weight = 0, groupWeight = 0;
    int group = 0;
    Vec factor(1), values(2);
    // The items must be listed with the same types and in the same order as they were written,
    // since an unformatted record does not describe itself.
    reduced.readUnformatted({std::span<char>(label, 8), weight, groupWeight, group, std::span<double>(factor),
                             std::span<double>(values)});
    EXPECT_EQ(values, e);
    EXPECT_EQ(groupWeight, 0.5);
  }
  EXPECT_TRUE(reduced.atEnd());
}

TEST_F(DerivedProtocol, SavedInTheDefaultFormat) {
  // One dependent kept: label, weights, group and factor on the first line, the value on the second.
  popts.psave = 1;
  const Vec B{2, 0}, cbar{4, 3};
  // The same records are now taken as one dependent and two covariates, so for S1 the 20 is a
  // covariate: 10 - (20 - 4) x 2 = -22, the second covariate having a zero coefficient.
  tarvo::ZepRed(92, 93, B.data(), cbar.data(), 1, 1, 2, 0);
  // Only S1 is in the file; S2, whose weight is 0, leaves no line. The blanks after each number
  // belong to the G15.7 field, which keeps four places for an exponent.
  EXPECT_EQ(Saved(),
            "S1         1.000000      0.5000000       1.000000       1.000000    \r\n"
            "          -22.00000    \r\n");
}

TEST_F(DerivedProtocol, AnEditFormatThatCannotWriteTheRecordStopsTheSave) {
  popts.psave = 1;
  // A15 is a text edit and cannot take the real numbers that follow the label.
  popts.prform = "(A8,(T9,4A15))";
  const Vec B{0, 0}, cbar{0};
  tarvo::ZepRed(92, 93, B.data(), cbar.data(), 5, 2, 1, 0);
  // Not even the label of the first record may be left in the file.
  EXPECT_EQ(Saved(), "");
  const std::string text = log();
  EXPECT_NE(text.find("*** ERREUR. Le PFORMAT ne peut pas \xe9" "crire le protocole d\xe9riv\xe9:\r\n(A8,(T9,4A15))\r\n"),
            std::string::npos)
      << text;
  EXPECT_EQ(text.find("PFORMAT"), text.rfind("PFORMAT"));  // once
}

}  // namespace

namespace {

// D1w: groups of 7 and 8 on one variable and one occasion, and a subject of
// weight 0 in group 1 far from the others.
class ProtocolPass : public tarvo::testing::ListingFixture {
 protected:
  void SetUp() override {
    ListingFixture::SetUp();
    tarvo::dsgn = tarvo::DesignCounts{500, 1, 0, 1, 1, 1, 0, 1, 1, 2};
    tarvo::ngroup = 2;
    // The distance between the means of two groups in xbar, so two groups need 1 + 2 x 5 = 11
    // elements with the unused first one.
    tarvo::nxbar = 5;
    const Vec groups[] = {{4.1, 5.3, 6.0, 4.8, 5.6, 4.4, 5.2}, {6.2, 7.1, 5.9, 6.8, 7.4, 8.3, 5.5, 6.6}};
    tarvo::xbar.assign(11, 0.0);
    tarvo::fio::units().openScratch(2, tarvo::fio::Form::Unformatted);
    tarvo::fio::units().openScratch(92, tarvo::fio::Form::Unformatted);
    auto& subjects = tarvo::fio::units()[2];
    const Vec factor{1.0};
    for (int g = 0; g < 2; ++g) {
      double sum = 0;
      for (double x : groups[g]) {
        sum += x;
        const Vec value{x};
        subjects.writeUnformatted({1, std::string_view("S       "), 1.0, g + 1, std::span<const double>(factor),
                                   std::span<const double>(value)});
      }
      // The means are worked out here because the pass takes them as given: group 1 goes to
      // element 1 and group 2 to element 6.
      tarvo::xbar[static_cast<std::size_t>(g * 5 + 1)] = sum / static_cast<double>(groups[g].size());
    }
    // This subject is in neither the mean of group 1 nor its size of 7 below, so any use of its
    // value would show at once in the variance.
    const Vec far{100.0};
    subjects.writeUnformatted({16, std::string_view("ZERO    "), 0.0, 1, std::span<const double>(factor),
                               std::span<const double>(far)});
    tarvo::gapp = {0, 1, 2};
    tarvo::gnum = {0, 1, 2};
    tarvo::ag = {0, 7, 8};
    tarvo::v = {0, 1, -1};
    tarvo::w = {0, 1};
    tarvo::hyp0 = {0, 0};
    tarvo::cmpst = tarvo::ComparisonCounts{1, 2, 1, 1, 1, 1, 0, 0, 1};
    popts.prodfl = 1;
    popts.psave = 0;
    popts.protfl = 1;
    // The pass refers to the fixture's arrays, so a test can still change gsup afterwards and the
    // pass will see it.
    pass.gsup = gsup;
    pass.supg = supg;
    // The 7 + 8 weighted subjects less two groups. The count of subjects below is 16, as it is the
    // number of records to read and includes the one of weight 0.
    pass.q = 13;
    pass.pw = 1;
    pass.nv = 1;
    pass.subjects = 16;
    pass.welch = 1;
  }
  void TearDown() override {
    tarvo::fio::units().close(2);
    tarvo::fio::units().close(92);
    ListingFixture::TearDown();
  }
  std::int32_t gsup[3]{0, 1, 2}, supg[3]{0, 1, 2};
  tarvo::ProtocolPass pass;
  tarvo::DerivedStatistics st;
};

TEST_F(ProtocolPass, EffectsPooledVarianceAndTheMomentsWithoutEqualVariances) {
  tarvo::ZepPro(pass, st);
  // The contrast (1, -1) on the means: 5.057143 - 6.725 = -1.667857.
  EXPECT_NEAR(st.eff[0], 35.4 / 7 - 53.8 / 8, 1e-14);
  // The within-group sums of squares, 2.677 and 5.555, over 13 degrees of freedom give about
  // 0.6332. The value 100 alone would have added about 9014 to the first.
  EXPECT_NEAR(st.ys2[0], (2.6771428571428571 + 5.555) / 13, 1e-13);  // the weight-0 subject adds nothing
  EXPECT_NEAR(st.yqg[1], 5.555, 1e-13);
  // t.test's moments: 8.998749 df, scale 0.42705 (t = -3.9055).
  EXPECT_NEAR(st.qne[0], 8.998749, 1e-6);
  EXPECT_NEAR(st.ene[0], 0.42705, 5e-6);
  // Every subject of a used group is written, the weight-0 one too.
  EXPECT_EQ(st.records, 16);
}

TEST_F(ProtocolPass, UnusedGroupAndCancellingContrasts) {
  // Group 2 not used; two occasions whose contrast cancels on every subject.
  gsup[2] = 0;
  tarvo::cmpst.ngused = 1;
  pass.welch = 0;
  pass.q = 6;
  tarvo::dsgn.noccas = 2;
  tarvo::dsgn.nmesur = 2;
  tarvo::nxbar = 9;
  tarvo::xbar = {0, 0.1 + 0.2, 0.3, 0, 0, 0, 0, 0, 0, 7};
  tarvo::w = {0, 1, -1};
  auto& subjects = tarvo::fio::units()[2];
  // The three subjects written next replace those from SetUp, so the count in the pass is lowered
  // to 3 as well.
  subjects.rewind();
  // In double precision 0.1 + 0.2 is above 0.3 by about 5.6E-17, so the contrast (1, -1) leaves a
  // rounding residue that has to come out as exactly 0.
  const Vec factor{1.0}, value{0.1 + 0.2, 0.3};
  for (int s = 0; s < 3; ++s)
    subjects.writeUnformatted({s + 1, std::string_view("S       "), 1.0, s == 2 ? 2 : 1, std::span<const double>(factor),
                               std::span<const double>(value)});
  pass.subjects = 3;
  tarvo::ZepPro(pass, st);
  // The third subject belongs to the unused group and gets no record.
  EXPECT_EQ(st.records, 2);
  EXPECT_EQ(st.ybar[0], 0.0);
  auto& derived = tarvo::fio::units()[92];
  derived.rewind();
  char label[8];
  // The 9 in d makes sure that the 0 checked below was really read from the record.
  double f = 0, gw = 0, d = 9;
  int g = 0;
  Vec fac(1);
  derived.readUnformatted({std::span<char>(label, 8), f, gw, g, std::span<double>(fac), d});
  EXPECT_EQ(d, 0.0);
  EXPECT_EQ(gw, 1.0);
}

}  // namespace
