/*
 * Turns pending description codes into seven output flags through ZepDsc and checks the printed
 * list of null hypothesis values. Codes fills the one-based desccd table and its count ndesc,
 * ZepDsc reads them together with ncocc and the language, and Current gathers the resulting flags
 * in one fixed order for comparison. All of this state is global, so each case sets the language,
 * flags, codes and ncocc before its call.
 */
#include "engine/analyses/description_codes.h"

#include <array>
#include <string>
#include <vector>

#include "engine/analyses/analysis_state.h"
#include "engine/language/tests/listing_fixture.h"

namespace {

using tarvo::dirst;
using Flags = std::array<int, 7>;  // COEFF STAT GSTAT SCP CORREL GCORREL COVAR

class DescriptionCodes : public tarvo::testing::ListingFixture {
 protected:
  static Flags Current() {
    const auto& d = tarvo::description;
    return {d.coeff, d.stat, d.gstat, d.scp, d.correl, d.gcorrel, d.covar};
  }
  static void Codes(const std::vector<std::string>& entries) {
    for (std::size_t i = 0; i < entries.size(); ++i) dirst.desccd[i + 1] = tarvo::MakeName(entries[i]);
    dirst.ndesc = static_cast<std::int32_t>(entries.size());
  }
};

TEST_F(DescriptionCodes, FlagsFromLevelsAndItems) {
  // Order matters in the entries: TOUT followed by COV sets all seven flags, while COV followed by
  // TOUT sets covar alone. GCORREL brings correl with it, and gstat brings stat.
  const struct {
    tarvo::EngineLanguage language;
    std::vector<std::string> entries;
    std::int32_t ncocc;
    Flags flags;
  } cases[] = {
      {tarvo::EngineLanguage::French, {"NORMAL"}, 1, {1, 1, 1, 0, 1, 0, 0}},
      {tarvo::EngineLanguage::French, {"NORMAL"}, 2, {0, 0, 0, 0, 0, 0, 0}},
      {tarvo::EngineLanguage::French, {"BREF"}, 1, {0, 1, 1, 0, 0, 0, 0}},
      {tarvo::EngineLanguage::English, {"BRIEF"}, 1, {0, 1, 1, 0, 0, 0, 0}},
      {tarvo::EngineLanguage::French, {"DETAIL"}, 1, {1, 1, 1, 1, 1, 1, 0}},
      {tarvo::EngineLanguage::French, {"TOUT", "COV"}, 3, {1, 1, 1, 1, 1, 1, 1}},
      {tarvo::EngineLanguage::English, {"ALL"}, 2, {1, 1, 1, 1, 1, 1, 1}},
      {tarvo::EngineLanguage::French, {"COV", "TOUT"}, 1, {0, 0, 0, 0, 0, 0, 1}},
      {tarvo::EngineLanguage::French, {"GCORREL"}, 2, {0, 0, 0, 0, 1, 1, 0}},
      {tarvo::EngineLanguage::French, {"gstat"}, 1, {0, 1, 1, 0, 0, 0, 0}},
      {tarvo::EngineLanguage::French, {"SCP", "cor"}, 1, {0, 0, 0, 1, 1, 0, 0}},
      {tarvo::EngineLanguage::English, {"SSP"}, 1, {0, 0, 0, 1, 0, 0, 0}},
      {tarvo::EngineLanguage::French, {"D\xc9TAIL"}, 1, {0, 0, 0, 0, 0, 0, 0}},
      {tarvo::EngineLanguage::French, {"RIEN"}, 1, {0, 0, 0, 0, 0, 0, 0}}};
  for (const auto& c : cases) {
    tarvo::engineLanguage = c.language;
    // Every flag starts at 1, so a 0 in the result proves that ZepDsc cleared it.
    tarvo::description = {1, 1, 1, 1, 1, 1, 1};
    Codes(c.entries);
    tarvo::cmpst.ncocc = c.ncocc;
    tarvo::ZepDsc(0);
    EXPECT_EQ(Current(), c.flags) << c.entries[0];
    EXPECT_EQ(dirst.ndesc, 0);
  }
  // Once used, the codes leave the flags to the following comparisons.
  tarvo::cmpst.ncocc = 1;
  // The last case left ndesc and all flags at 0, so this call shows that no default such as NORMAL
  // is filled in.
  tarvo::ZepDsc(0);
  EXPECT_EQ(Current(), (Flags{0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(listing(), "");
}

TEST_F(DescriptionCodes, NullHypothesisThreePairsALine) {
  tarvo::dsgn.nvaria = 4;
  tarvo::nomv = {tarvo::MakeName(""), tarvo::MakeName("A"), tarvo::MakeName("B"), tarvo::MakeName("C"),
                 tarvo::MakeName("LONGNAME")};
  tarvo::hyp0 = {0, 0, 1.5, -2, 0.125};
  dirst.ndesc = 0;
  tarvo::ZepDsc(1);
  // Four lines are added to the starting count: a blank, the title, and two rows for the four
  // variables.
  EXPECT_EQ(tarvo::lstctl.linesUsed, 1 + 4);
  EXPECT_EQ(listing(), " \r\n... Hypoth\xe8se nulle:\r\n"
                       "A       =  0.000000     B       =  1.500000     C       = -2.000000    \r\n"
                       "LONGNAME= 0.1250000    \r\n");
}

}  // namespace
