/*
 * Checks interval limits for a success probability when sampling stops at the s-th success after a
 * failures. The wrapper fills one result per call at 0.025 per side, with an optional side and
 * flag. Reference values cover ordinary data and closed forms cover a = 0, where some methods need
 * a correction that shows in their label. The remaining tests fix what comes back for unasked
 * sides, unused method numbers and refused data, and how the list routine prints it all.
 */
#include "app/frequentist/negative_binomial_catalogue.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/distributions/codes/distribution_codes.h"
#include "app/distributions/tests/built_libraries.h"
#include "app/frequentist/tests/catalogue_fixture.h"
#include "app/texts/interface_words.h"

namespace {

using Resultat = ResultatIntervalle<>;

Resultat Intervalle(int16_t method, double s, double a, int16_t side = 2, int16_t flag = 0) {
  Resultat r;
  r.code = IntervalleBinomialeNegative(flag, method, s, a, 0.025, side, r.label, r.lower, r.upper, r.errLower,
                                       r.errUpper);
  return r;
}

class NegativeBinomialCatalogue : public CatalogueTest {};

TEST_F(NegativeBinomialCatalogue, SevenFailuresBeforeTheThirdSuccess) {
  // R 4.2: qbeta for the Beta limits, uniroot on the negative-binomial tails
  // for the mid-p limits, a brute-force acceptability for Blaker's.
  struct Cas {
    int16_t method;
    double lower, upper;
  };
  // Methods 7 and 9 use the same two Beta laws the other way round: 7 takes the outer limits, from
  // Beta(3, 8) below and Beta(3, 7) above, and 9 the inner ones. Method 1 lies between them with
  // Beta(3, 7.5).
  for (const Cas& c : std::vector<Cas>{{1, 0.0705633, 0.5773218},
                                       {4, 0.1092634, 0.6097426},
                                       {7, 0.0667395, 0.6000936},
                                       {8, 0.0669962, 0.5496416},
                                       {9, 0.0748546, 0.5560955},
                                       {10, 0.0703990, 0.5807655}}) {
    const Resultat r = Intervalle(c.method, 3, 7);
    EXPECT_EQ(r.code, 0) << c.method;
    EXPECT_NEAR(r.lower, c.lower, 1e-7) << c.method;
    EXPECT_NEAR(r.upper, c.upper, 1e-7) << c.method;
    EXPECT_EQ(r.errLower + r.errUpper, 0) << c.method;
  }
}

TEST_F(NegativeBinomialCatalogue, NoFailureObserved) {
  // Closed forms at a = 0: Beta(s, 1) has F = t^s; the mid-p law is
  // ½·[I_t(s, 1/4) + t^s].
  for (int16_t method : {6, 7}) {
    const Resultat r = Intervalle(method, 3, 0);
    EXPECT_EQ(r.upper, 1) << method;
    // The suffix is 18 characters long, its leading blank included.
    EXPECT_EQ(r.label.substr(r.label.size() - 18), " (corrected for 0)") << method;
  }
  // Both lower limits solve t³ = 0.025, so t = 0.2924.
  for (int16_t method : {6, 9}) EXPECT_NEAR(Intervalle(method, 3, 0).lower, std::cbrt(0.025), 1e-9) << method;
  EXPECT_EQ(Intervalle(10, 3, 0).label, "Negative Binomial 'mid-p' (corrected for 0)");
  EXPECT_EQ(Intervalle(9, 3, 0).label, "Negative Binomial excluding (corrected for 0)");
  EXPECT_EQ(Intervalle(8, 3, 0).upper, 1);
  // No correction here: with this prior the posterior at a = 0 is Beta(3, 1), which is proper.
  EXPECT_EQ(Intervalle(5, 3, 0).label, "Bayes prior Beta(0,1)");
  // At the mid-p upper limit ½·[I_t(3, 1/4) + t³] = 0.975: above the Beta(3, 1) limit 0.975^(1/3)
  // since I_t(3, 1/4) < t³.
  const Resultat mid = Intervalle(10, 3, 0);
  EXPECT_GT(mid.upper, std::cbrt(0.975));
  EXPECT_LT(mid.upper, 1);
}

TEST_F(NegativeBinomialCatalogue, SidesNumbersAndLanguages) {
  Resultat r = Intervalle(1, 3, 7, 0);
  // -2 marks a limit that was not asked for; the upper one equals its two-sided value.
  EXPECT_EQ(r.lower, -2);
  EXPECT_NEAR(r.upper, 0.5773218, 1e-7);
  r = Intervalle(6, 3, 7, 0);
  EXPECT_GT(r.lower, 0);  // computed whatever the side
  // These numbers have no method behind them, yet the code is 0: only the empty label, the -1
  // errors and the -2 tell. Number 31 is refused with code -1.
  for (int16_t method : {2, 3, 11, 30}) {
    r = Intervalle(method, 3, 7);
    EXPECT_EQ(r.code, 0) << method;
    EXPECT_EQ(r.label, "") << method;
    EXPECT_EQ(r.errLower, -1);
    EXPECT_EQ(r.errUpper, -1);
    EXPECT_EQ(r.lower, -2);
  }
  r = Intervalle(31, 3, 7);
  EXPECT_EQ(r.code, -1);
  EXPECT_EQ(r.label, "");
  // s = 0: nothing written.
  r = Intervalle(1, 0, 7);
  // A refused sample leaves the caller's starting values in place, whereas number 31 above cleared
  // the label.
  EXPECT_EQ(r.code, -1);
  EXPECT_EQ(r.label, "?");
  EXPECT_EQ(r.lower, -7);
  EXPECT_EQ(r.errLower, -7);
  Langue = 0;
  EXPECT_EQ(Intervalle(7, 3, 0).label, "Binomiale Négative incluant ('exact') (corrigé pour 0)");
  EXPECT_EQ(Intervalle(1, 3, 2, 2, 1).label, "Bayes initiale Bêta(0,1/2) [Jeffreys]");
  // With the flag set, method 6 carries the correction in its label even though 2 failures were
  // observed.
  EXPECT_EQ(Intervalle(6, 3, 2, 2, 1).label, "Bayes initiale Bêta(0,0) (corrigé pour 0)");
}

TEST_F(NegativeBinomialCatalogue, IntervalList) {
  const std::string text = ListeIntervallesBinomialeNegative(3, 7, 0.025, 2, 4);
  std::vector<std::string> lines;
  for (size_t start = 0, end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
    lines.push_back(text.substr(start, end - start));
  // One line per labelled method in the order of their numbers, 1 and then 4 to 10, so lines[5] is
  // method 8.
  ASSERT_EQ(lines.size(), 8u);
  EXPECT_EQ(lines[0], " [0.0706,0.5773]  Bayes prior Beta(0,1/2) [Jeffreys]");
  EXPECT_EQ(lines[5], " [0.0670,0.5496]  Blaker (exact)");
  // The comparison with false means that the text must be found: the upper limit prints as a bare
  // 1, without decimals.
  EXPECT_EQ(ListeIntervallesBinomialeNegative(3, 0, 0.025, 1, 4).find(",1]  Bayes prior Beta(0,0)") ==
                std::string::npos,
            false);
  // The unasked lower limit, -2 in the result of method 1, is printed as 0.
  EXPECT_EQ(ListeIntervallesBinomialeNegative(3, 7, 0.025, 0, 4).substr(0, 4), " [0,");
  EXPECT_EQ(ListeIntervallesBinomialeNegative(0, 7, 0.025, 2, 4), "");
}

}  // namespace
