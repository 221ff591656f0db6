/*
 * Checks the simulated error and coverage rates of Poisson intervals through the text reports and
 * statuses they return. One case has an outcome that does not depend on the draws, so its report
 * is compared word for word. Another compares a simulated rate with an exact sum over the Poisson
 * law. The input vectors hold their strata from index 1, with an unused 0 in front.
 */
#include "app/distributions/draws/poisson_coverage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "app/distributions/special/elemfn_library.h"
#include "app/distributions/special/poiscalc_library.h"
#include "app/distributions/special/sfcore_library.h"

namespace {

// Splits a report at each CR LF and keeps blank lines. An unterminated last line is marked so that
// comparisons fail: "a", CR LF, "b" gives "a" and "b<no CR LF>".
std::vector<std::string> Lignes(const std::string& text) {
  std::vector<std::string> lines;
  for (size_t start = 0; start < text.size();) {
    const size_t end = text.find("\r\n", start);
    if (end == std::string::npos) {
      lines.push_back(text.substr(start) + "<no CR LF>");
      break;
    }
    lines.push_back(text.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

class PoissonCoverage : public ::testing::Test {
 protected:
  void SetUp() override {
    SetElemfnFolder(TARVO_BIN_DIR);
    SetSfcoreFolder(TARVO_BIN_DIR);
    SetPoiscalcFolder(TARVO_BIN_DIR);
  }
};

TEST_F(PoissonCoverage, RatioReportOfAGroupWithoutEvents) {
  // Group 1 never has an event, so the true ratio 0 lies below the interval's lower limit in all
  // 100 simulations. The pooled lambda2 is (10·1 + 10·2 + 10·3)/30 = 2.
  const std::vector<double> sizes{0, 10, 10, 10}, zero{0, 0, 0, 0}, rates2{0, 1, 2, 3};
  const std::string erreur = SimuleCouvertureRapportPoisson(3, sizes, sizes, zero, rates2, 0.05, 0, 100).texte;
  EXPECT_EQ(Lignes(erreur), std::vector<std::string>({
                                "Simulation : Intervalle de confiance 0.95",
                                "3 strates",
                                "",
                                "lambda1 = 0 / lambda2 = 2 -> Tau = 0   n1 = 30 / n2 = 30",
                                "Taux d'erreur - Intervalle bilatéral | Limite inférieure - Limite supérieure",
                                "   Bayes Jeffreys       \t\t1.0000 | 1.0000 - 0",
                            }));
  // With 1 as the seventh argument the report gives coverage, the complement of the error rates
  // above.
  const std::string couverture =
      SimuleCouvertureRapportPoisson(3, sizes, sizes, zero, rates2, 0.05, 1, 100).texte;
  const std::vector<std::string> lines = Lignes(couverture);
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(lines[4], "Taux de couverture - Intervalle bilatéral | Limite inférieure - Limite supérieure");
  EXPECT_EQ(lines[5], "   Bayes Jeffreys       \t\t0 | 0 - 1.0000");
}

TEST_F(PoissonCoverage, FailuresGiveNoReportAndTheirStatus) {
  const std::vector<double> sizes{0, 10}, rates{0, 1}, zero{0, 0};
  // A stratum whose mean the Poisson library refuses (above 2e9) ends the
  // call instead of adding -1.
  const std::vector<double> big{0, 3e9};
  // The first case asks for no simulations; in the last, size 3e9 times rate 1 gives the refused
  // mean.
  const RapportSimulation echecs[] = {
      SimuleCouvertureRapportPoisson(1, sizes, sizes, rates, rates, 0.05, 0, 0),
      SimuleCouvertureRapportPoisson(1, sizes, sizes, rates, zero, 0.05, 0, 10),  // lambda2 = 0
      SimuleCouverturePoisson(1, zero, rates, 0.05, 0, 10),                       // N = 0
      SimuleCouverturePoisson(1, big, rates, 0.05, 0, 10)};
  for (const RapportSimulation& r : echecs) {
    EXPECT_EQ(r.texte, "");
    EXPECT_EQ(r.statut, statut_loi::Echec);
  }
}

// P(Gamma(s) <= x) by its power series, independent of the library.
double GammaReguliere(double s, double x) {
  if (x <= 0) return 0;
  double term = 1 / s, sum = term;
  // Terms can rise before they fall: s = 0.5, x = 6 starts 2, 8, 19.2. The stop is therefore
  // relative to the sum.
  for (int n = 1; n < 100000 && term > sum * 1e-17; ++n) {
    term *= x / (s + n);
    sum += term;
  }
  return std::exp(s * std::log(x) - x - std::lgamma(s)) * sum;
}

TEST_F(PoissonCoverage, OneStratumAgreesWithTheExactCoverage) {
  // n = 4, rate 1.5: X ~ Poisson(6); the interval misses low when
  // P(Gamma(X + 1/2) <= 6) < 0.025 and high when it is above 0.975.
  const double mu = 6;
  double exacte = 0, p = std::exp(-mu);
  for (int x = 0; x < 60; ++x) {
    if (x > 0) p *= mu / x;
    const double F = GammaReguliere(x + 0.5, mu);
    // F falls as x grows, so the misses are x = 0, 1 and x >= 12, about 0.0174 + 0.0201 = 0.037.
    if (F < 0.025 || F > 0.975) exacte += p;
  }
  const std::string r = SimuleCouverturePoisson(1, {0, 4}, {0, 1.5}, 0.05, 0, 20000).texte;
  const std::vector<std::string> lines = Lignes(r);
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[1], "lambda = 1.5   n = 4");
  const std::string valeurs = lines[3].substr(lines[3].find("\t\t") + 2);
  const double simulee = std::stod(valeurs.substr(0, valeurs.find(' ')));
  // Four binomial standard errors, about 0.005 here, allow for the random draws.
  EXPECT_NEAR(simulee, exacte, 4 * std::sqrt(exacte * (1 - exacte) / 20000));
}

}  // namespace
