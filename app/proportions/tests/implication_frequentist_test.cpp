/*
 * Checks the frequentist results for an implication as the user reads them: fourteen lines of
 * Fisher tests and confidence intervals, in French and English. One set of counts serves most
 * cases, passed through the fixture's Calcule. The interface language is a global that the tests
 * switch and the fixture restores. Further tests cover how the level box is read and how zero
 * counts and ratios near 1 are handled.
 */
#include "app/proportions/implication_frequentist.h"

#include <gtest/gtest.h>

#include "app/distributions/special/elemfn_library.h"
#include "app/distributions/special/sfcore_library.h"
#include "app/texts/interface_words.h"

namespace {

// Initialised before main runs the tests, so both library folders are set by the time a test
// computes a limit.
const bool kLibraries = (SetSfcoreFolder(TARVO_BIN_DIR), SetElemfnFolder(TARVO_BIN_DIR), true);

struct Implication : ::testing::Test {
  // Langue outlives a test, so leaving it at French would change the texts expected by later ones.
  void TearDown() override { Langue = 1; }
  // Cells a1b1 = 10, a1b0 = 2, a0b1 = 3, a0b0 = 5.
  ResultatsImplication Calcule(const std::string& p, bool superieur = false, bool limite = false) {
    // The counts go in as a1b0, a1b1, a0b0, a0b1, with the counterexamples first. The last two
    // arguments are the decimals of the results and of the level.
    return ResultatsFrequentistesImplication(2, 10, 5, 3, p, superieur, limite, 3, 2);
  }
};

// Limits recomputed independently in R 4.2 from the formulas.
TEST_F(Implication, TheFourteenLinesInBothLanguages) {
  // The Fisher lines are the tails for 10 with margins 13 and 12 out of 20. The normal interval is
  // expected to run past 1, to 1.010, without clipping.
  Langue = 0;
  const std::vector<std::string> francais = {"Procédures fréquentistes",
                                             "Test exact de Fisher supérieur",
                                             "   exclusif: 0.004",
                                             "   inclusif: 0.052",
                                             "Test exact de Fisher inférieur",
                                             "   exclusif: 0.948",
                                             "   inclusif: 0.996",
                                             "Intervalles de confiance 0.95",
                                             "  normal: [0.038,1.010]  ",
                                             "  log normal: [-0.322,0.828]  ",
                                             "  conditionnel exclusif: [0.157,0.750]",
                                             "  conditionnel inclusif: [-0.077,0.894]",
                                             "  conditionnel mid: [-0.013,0.862]",
                                             "  approx Copas & Loeber: [-0.003,0.799]"};
  const ResultatsImplication fr = Calcule("0.95");
  EXPECT_EQ(fr.lignes, francais);
  EXPECT_EQ(fr.Probabilite, "");
  Langue = 1;
  const ResultatsImplication en = Calcule("0.95");
  ASSERT_EQ(en.lignes.size(), 14u);
  EXPECT_EQ(en.lignes[0], "Frequentist procedures");
  EXPECT_EQ(en.lignes[2], "   exclusive: 0.004");
  EXPECT_EQ(en.lignes[7], "confidence intervals 0.95");
  EXPECT_EQ(en.lignes[10], "  conditional exclusive : [0.157,0.750]");
  EXPECT_EQ(en.lignes[13], "  approx Copas & Loeber : [-0.003,0.799]");
}

// Levels with 2 decimals: 0.999 reads "1.00".
TEST_F(Implication, LevelRules) {
  struct Case {
    const char* box;
    bool superieur, limite;
    const char* level;
    const char* shown;
  };
  // A box of 0.05 reads as the level 0.95, its complement. Values too near 0 or 1 are held at
  // 0.001 or 0.999, and 1.5 or -1 give 0.95.
  const Case cases[] = {{"0.05", false, false, "0.95", ""},  {"0.95", true, false, "0.95", ""},
                        {"1.5", false, false, "0.95", ""},   {"-1", false, false, "0.95", ""},
                        {"0.0001", false, false, "1.00", "0.001"}, {"0.9999", false, false, "1.00", "0.999"},
                        {"0.5", false, true, "0.95", ""},    {"", false, true, "0.95", ""}};
  for (const Case& c : cases) {
    const ResultatsImplication r = Calcule(c.box, c.superieur, c.limite);
    ASSERT_EQ(r.lignes.size(), 14u) << c.box;
    EXPECT_EQ(r.lignes[7], std::string("confidence intervals ") + c.level) << c.box;
    // Probabilite is filled only in the two cases where the level was held at its limit.
    EXPECT_EQ(r.Probabilite, c.shown) << c.box;
  }
}

TEST_F(Implication, NoCounterexampleAndUnusableMargins) {
  const ResultatsImplication r = ResultatsFrequentistesImplication(0, 10, 5, 3, "0.95", false, false, 3, 2);
  ASSERT_EQ(r.lignes.size(), 14u);
  // With no counterexample the normal interval shows slashes while the list keeps its fourteen
  // lines; an empty a1 row, tested next, gives no lines at all.
  EXPECT_EQ(r.lignes[8], "  normal: [/,/]  ");
  EXPECT_TRUE(ResultatsFrequentistesImplication(0, 0, 5, 3, "0.95", false, false, 3, 2).lignes.empty());
  // Close to 1 the conversion must still follow its slope instead of collapsing to 0: 1e-6 * (1 -
  // 0.6) * 0.65 = 2.6e-7.
  EXPECT_NEAR(ConvertitRapportEnEta(1 + 1e-6, 12.0 / 20, 13.0 / 20), 2.6e-7, 1e-8);
  EXPECT_NEAR(ConvertitRapportEnEta(1 - 1e-6, 12.0 / 20, 13.0 / 20), -2.6e-7, 1e-8);
  EXPECT_EQ(ConvertitRapportEnEta(1, 0.6, 0.65), 0);
}

}  // namespace
