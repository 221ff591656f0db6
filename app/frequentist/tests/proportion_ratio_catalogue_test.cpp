/*
 * Tests the intervals for a ratio of two binomial proportions, one method at a time and as a text
 * list. Limits are compared with reference values, then edge cases cover zero counts, one-sided
 * intervals, numbers without a method and failing input. The fixture registers the p-value
 * functions before each test.
 */
#include "app/frequentist/proportion_ratio_catalogue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/distributions/codes/distribution_codes.h"
#include "app/distributions/tests/built_libraries.h"
#include "app/frequentist/tests/catalogue_fixture.h"
#include "app/frequentist/two_sample_pvalues.h"
#include "app/texts/interface_words.h"

namespace {

using Resultat = ResultatIntervalle<>;

// Counts are the successes and failures of each group, so 8 of 15 against 3 of 12 is passed as 8,
// 7, 3, 9.
Resultat Intervalle(int16_t method, double a, double b, double c, double d, int16_t side = 2) {
  Resultat r;
  r.code = IntervalleRapportBinomiales(method, 0.025, side, a, b, c, d, 0, 0, r.label, r.lower, r.upper, r.errLower,
                                       r.errUpper);
  return r;
}

class ProportionRatioCatalogue : public CatalogueTest {
 protected:
  void SetUp() override {
    CatalogueTest::SetUp();
    EnregistreFonctionsPValeur();
  }
};

TEST_F(ProportionRatioCatalogue, EightOfFifteenAgainstThreeOfTwelve) {
  // R 4.2: the score statistic at the constrained maximum (optimize) inverted
  // by uniroot; the ratio of two betas by integrate.
  Resultat r = Intervalle(8, 8, 7, 3, 9);
  EXPECT_EQ(r.code, 0);
  EXPECT_NEAR(r.lower, 0.806307, 1e-4 * 0.806307);
  EXPECT_NEAR(r.upper, 6.464236, 1e-4 * 6.464236);
  EXPECT_EQ(r.label, "'score-test' - Koopman");
  r = Intervalle(1, 8, 7, 3, 9);
  EXPECT_NEAR(r.lower, 0.811607, 1e-3);
  EXPECT_NEAR(r.upper, 7.308738, 1e-3);
  EXPECT_EQ(r.errLower + r.errUpper, 0);
  EXPECT_EQ(r.label, "Bayes prior Beta(1/2,1/2) - Beta(1/2,1/2) [Jeffreys]");
}

TEST_F(ProportionRatioCatalogue, ZeroCellsSidesAndEmptySlots) {
  EXPECT_EQ(Intervalle(8, 0, 7, 3, 9).lower, 0);
  // With no success in the second group the ratio has no upper bound: 1e300 stands for infinity,
  // which the list prints as inf.
  EXPECT_EQ(Intervalle(8, 8, 7, 0, 9).upper, 1e300);
  EXPECT_NE(ListeIntervallesRapportBinomiales(8, 7, 0, 9, 0.025, 2, 3).find(",inf]  'score-test' - Koopman"),
            std::string::npos);
  Resultat r = Intervalle(8, 8, 7, 3, 9, 1);
  EXPECT_EQ(r.upper, -7);
  // Number 5 has no method: the call still returns 0, with an empty label and -7 as lower limit.
  r = Intervalle(5, 8, 7, 3, 9);
  EXPECT_EQ(r.code, 0);
  EXPECT_EQ(r.label, "");
  EXPECT_EQ(r.lower, -7);
  // A first group of 0 + 0 trials does fail, with code -1.
  r = Intervalle(1, 0, 0, 3, 9);
  EXPECT_EQ(r.code, -1);
  EXPECT_EQ(r.label, "?");
  EXPECT_EQ(ListeIntervallesRapportBinomiales(8, 7, 0, 0, 0.025, 2, 3), "");
  const std::string side0 = ListeIntervallesRapportBinomiales(8, 7, 3, 9, 0.025, 0, 3);
  EXPECT_EQ(side0.substr(0, 4), " [0,");
  EXPECT_NE(side0.find("\r\n [0,"), std::string::npos);
  const std::string side1 = ListeIntervallesRapportBinomiales(8, 7, 3, 9, 0.025, 1, 3);
  EXPECT_EQ(side1.find(",inf]  Bayes"), side1.find(",inf]"));
  std::vector<std::string> labels;
  Langue = 0;
  ListeMethodesRapportBinomiales(labels);
  // Entries are indexed by method number, 0 included, hence 31 for methods up to 30.
  ASSERT_EQ(labels.size(), 31u);
  for (int k = 1; k <= 30; ++k) EXPECT_EQ(labels[k].empty(), k != 1 && k != 8) << k;
  EXPECT_EQ(labels[8], "'test du score' - Koopman");
  EXPECT_EQ(labels[1], "Bayes initiale Beta(1/2,1/2) - Beta(1/2,1/2) [Jeffreys]");
  EXPECT_EQ(MotInfini, "infini");
}

}  // namespace
