/*
 * Checks intervals for the odds ratio of two groups, given as successes and failures a, b and c,
 * d. The wrapper calls the catalogue at 0.025 per side with the posterior evaluation switched off.
 * One ordinary table is compared with reference limits, or by order where no reference is given;
 * tables with empty cells then show which limits go to 0 or to 1e300, the value that stands for
 * infinity. Labels, refused tables and the flagged Bayes call come last.
 */
#include "app/frequentist/odds_ratio_catalogue.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/distributions/codes/distribution_codes.h"
#include "app/distributions/tests/built_libraries.h"
#include "app/frequentist/tests/catalogue_fixture.h"
#include "app/frequentist/two_sample_pvalues.h"
#include "app/texts/interface_words.h"

namespace {

using Resultat = ResultatIntervalle<>;

Resultat Intervalle(int16_t method, double a, double b, double c, double d, int16_t side = 2) {
  Resultat r;
  r.code = IntervalleOddsRatio(method, 0.025, side, a, b, c, d, 0, 0, r.label, r.lower, r.upper, r.errLower,
                               r.errUpper);
  return r;
}

class OddsRatioCatalogue : public CatalogueTest {
 protected:
  // This override hides the base set-up, which would be skipped without the explicit call.
  void SetUp() override {
    CatalogueTest::SetUp();
    EnregistreFonctionsPValeur();
  }
};

TEST_F(OddsRatioCatalogue, EightOfFifteenAgainstThreeOfTwelve) {
  // R 4.2: uniroot on the noncentral hypergeometric tails written out
  // (conditional methods), the closed forms (Woolf, Gart), the score statistic
  // at the constrained maximum by optimize, inverted by uniroot (method 11).
  struct Cas {
    int16_t method;
    double lower, upper, relative;
  };
  // The three conditional methods are nested: the limits of 6 lie inside those of 7, and those of
  // 7 inside those of 5.
  for (const Cas& c : std::vector<Cas>{{5, 0.520517, 26.624646, 1e-6},
                                       {6, 0.960919, 11.496060, 1e-6},
                                       {7, 0.630475, 20.412620, 1e-6},
                                       {8, 0.655717, 17.927096, 1e-6},
                                       {9, 0.713036, 16.485997, 1e-6},
                                       {10, 0.639751, 14.791603, 1e-6},
                                       {11, 0.691037, 16.615208, 1e-4}}) {
    const Resultat r = Intervalle(c.method, 8, 7, 3, 9);
    EXPECT_EQ(r.code, 0) << c.method;
    // The relative part follows the size of the limit, while the fixed 1e-6 allows for references
    // given to six decimals. For method 11 the upper limit may be off by about 0.0017.
    EXPECT_NEAR(r.lower, c.lower, c.relative * c.lower + 1e-6) << c.method;
    EXPECT_NEAR(r.upper, c.upper, c.relative * c.upper + 1e-6) << c.method;
    EXPECT_EQ(r.errLower + r.errUpper, 0) << c.method;
  }
  // Woolf's limits are symmetric on the log scale: h = 1.2321 and se = 0.8440, so the upper one is
  // exp(1.2321 + 1.6542) = 17.927.
  const double h = std::log(72.0 / 21), se = std::sqrt(1 / 8.0 + 1 / 7.0 + 1 / 3.0 + 1 / 9.0);
  EXPECT_NEAR(Intervalle(8, 8, 7, 3, 9).upper, std::exp(h + z * se), 1e-9);
  // Killer inside the exact interval.
  const Resultat killer = Intervalle(12, 8, 7, 3, 9), exact = Intervalle(5, 8, 7, 3, 9);
  EXPECT_EQ(killer.errLower + killer.errUpper, 0);
  EXPECT_GT(killer.lower, exact.lower);
  EXPECT_LT(killer.upper, exact.upper);
  EXPECT_LT(killer.lower, killer.upper);
  // Jeffreys: a proper interval around the sample odds ratio 72/21.
  const Resultat bayes = Intervalle(1, 8, 7, 3, 9);
  EXPECT_EQ(bayes.errLower + bayes.errUpper, 0);
  EXPECT_LT(bayes.lower, 72.0 / 21);
  EXPECT_GT(bayes.upper, 72.0 / 21);
}

// With c = 0 the sample odds ratio 8·9/(7·0) has no finite value, so methods 8 and 9 give the
// whole range, whichever of the two sides is asked.
TEST_F(OddsRatioCatalogue, ZeroCells) {
  for (int16_t method : {8, 9}) {
    for (int16_t side : {2, 1}) {
      const Resultat r = Intervalle(method, 8, 7, 0, 9, side);
      EXPECT_EQ(r.lower, 0) << method;
      EXPECT_EQ(r.upper, 1e300) << method;
    }
  }
  const Resultat gart2 = Intervalle(10, 8, 7, 0, 9);
  // 1e300 also counts as finite for isfinite, so the bound 1e50 is what shows that method 10 gives
  // a real limit.
  EXPECT_TRUE(std::isfinite(gart2.upper) && gart2.upper < 1e50);
  EXPECT_NE(ListeIntervallesOddsRatio(8, 7, 0, 9, 0.025, 2, 3).find(" [0,inf]  Woolf"), std::string::npos);
  // The line end after the name keeps a longer label starting with Gart from matching.
  EXPECT_NE(ListeIntervallesOddsRatio(8, 7, 0, 9, 0.025, 1, 3).find(" [0,inf]  Gart\r\n"), std::string::npos);
  // No success in group 1.
  EXPECT_EQ(Intervalle(5, 0, 7, 3, 9).lower, 0);
  EXPECT_EQ(Intervalle(7, 0, 7, 3, 9).lower, 0);
  // The first cell is at its smallest possible value, 0, so the excluding interval shrinks to the
  // single point 0.
  const Resultat exclusive = Intervalle(6, 0, 7, 3, 9);
  EXPECT_EQ(exclusive.lower, 0);
  EXPECT_EQ(exclusive.upper, 0);
  // All successes in both groups.
  for (int16_t method : {5, 6, 7}) {
    // With 11 successes among 8 + 3 subjects the margins allow only the first cell 8. The
    // conditional law is the same for any odds ratio, so nothing can be excluded, even by method
    // 6.
    const Resultat r = Intervalle(method, 8, 0, 3, 0);
    EXPECT_EQ(r.lower, 0) << method;
    EXPECT_EQ(r.upper, 1e300) << method;
  }
  EXPECT_EQ(Intervalle(5, 8, 7, 0, 9).upper, 1e300);
  EXPECT_EQ(Intervalle(11, 8, 7, 0, 9).upper, 1e300);
}

TEST_F(OddsRatioCatalogue, LabelsAndBadTables) {
  std::vector<std::string> labels;
  ListeMethodesOddsRatio(labels);
  // Index k holds the label of method k, so the count starts at 1. The nine labelled ones are 1
  // and 5 to 12.
  ASSERT_EQ(labels.size(), 31u);
  int nonEmpty = 0;
  for (int k = 1; k <= 30; ++k) nonEmpty += !labels[k].empty();
  EXPECT_EQ(nonEmpty, 9);
  EXPECT_EQ(labels[7], "conditional  'mid-p'");
  Langue = 0;
  EXPECT_EQ(Intervalle(7, 8, 7, 3, 9).label, "conditionnel  'mid-p'");
  EXPECT_EQ(Intervalle(11, 8, 7, 3, 9).label, "'test du score'");
  // A group without subjects is refused, be it the first here or the second in the list below,
  // which is then empty.
  const Resultat r = Intervalle(8, 0, 0, 3, 9);
  EXPECT_EQ(r.code, -1);
  EXPECT_EQ(r.label, "?");
  EXPECT_EQ(ListeIntervallesOddsRatio(3, 4, 0, 0, 0.025, 2, 3), "");
  // With a flag the Bayes method evaluates its posterior and writes no limit.
  Resultat bayes;
  bayes.code = IntervalleOddsRatio(1, 0.025, 2, 8, 7, 3, 9, 1, 2.5, bayes.label, bayes.lower, bayes.upper,
                                   bayes.errLower, bayes.errUpper);
  EXPECT_EQ(bayes.code, 0);
  // Both limits keep the -7 they started with, while the error code has been set to 0.
  EXPECT_EQ(bayes.lower, -7);
  EXPECT_EQ(bayes.upper, -7);
  EXPECT_EQ(bayes.errLower, 0);
}

}  // namespace
