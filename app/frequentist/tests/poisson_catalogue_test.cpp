/*
 * Checks the confidence limits for one Poisson rate, given a count and an exposure, against
 * reference values, closed forms and expected texts. Every test but the last goes through one
 * helper, which fixes the error at 0.025 per side and gathers return code, label, limits and flags
 * in one result; the last reads the formatted list line by line. Labels follow the global Langue,
 * so a test must switch it before the call whose text it checks.
 */
#include "app/frequentist/poisson_catalogue.h"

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

// The defaults ask for the two-sided interval of the rate; count = 1 multiplies the limits by the
// exposure. IntervallePoisson takes count and zero first, but here they come last, so a call that
// sets zero must also spell out side and count.
Resultat Intervalle(int16_t method, double x, double t, int16_t side = 2, int16_t count = 0, int16_t zero = 0) {
  Resultat r;
  r.code = IntervallePoisson(count, zero, method, x, t, 0.025, side, r.label, r.lower, r.upper, r.errLower,
                             r.errUpper);
  return r;
}

class PoissonCatalogue : public CatalogueTest {};

TEST_F(PoissonCatalogue, FiveEventsOverOneUnit) {
  // R 4.2: qgamma, poisson.test, uniroot on the mid-p tails, a brute-force
  // acceptability (Blaker), and the closed forms.
  struct Cas {
    int16_t method;
    double lower, upper;
  };
  for (const Cas& c : std::vector<Cas>{{1, 1.9078741, 10.9600246},
                                       {7, 1.6234864, 11.6683321},
                                       {8, 1.9701496, 11.5425348},
                                       {9, 2.2018943, 10.2415887},
                                       {10, 1.8319948, 11.0824157},
                                       {11, 0.6173873, 9.3826127},
                                       {17, 2.1357011, 11.7057577},
                                       {21, 1.3908678, 10.5464005}}) {
    const Resultat r = Intervalle(c.method, 5, 1);
    EXPECT_EQ(r.code, 0) << c.method;
    EXPECT_NEAR(r.lower, c.lower, 1e-7) << c.method;
    EXPECT_NEAR(r.upper, c.upper, 1e-7) << c.method;
    EXPECT_EQ(r.errLower + r.errUpper, 0) << c.method;
  }
  // Same limit as the table's row 11, 5 - 1.96·2.236 = 0.617, but held to 1e-12 because the closed
  // form is not rounded.
  EXPECT_NEAR(Intervalle(11, 5, 1).lower, 5 - z * std::sqrt(5.0), 1e-12);
}

TEST_F(PoissonCatalogue, WilsonScoreDoesNotDependOnTheExposureAtAFixedCount) {
  // Mended: the Wilson interval takes z²/t under the root, as Barker's does,
  // so that both give at t = 2 half the expected-count interval of t = 1.
  for (double t : {1.0, 2.0}) {
    const Resultat wilson = Intervalle(16, 5, t), barker = Intervalle(17, 5, t);
    EXPECT_DOUBLE_EQ(wilson.lower, barker.lower) << t;
    EXPECT_DOUBLE_EQ(wilson.upper, barker.upper) << t;
  }
  // Half of row 17 above: 2.1357011/2 = 1.067851 and 11.7057577/2 = 5.852879.
  const Resultat r = Intervalle(16, 5, 2);
  EXPECT_NEAR(r.lower, 1.067851, 1e-6);
  EXPECT_NEAR(r.upper, 5.852879, 1e-6);
}

TEST_F(PoissonCatalogue, CountFlagEmptySlotsAndFailures) {
  for (int16_t method = 1; method <= 30; ++method) {
    const Resultat rate = Intervalle(method, 5, 2), count = Intervalle(method, 5, 2, 2, 1);
    // Strict equality holds because doubling is exact in binary floating point; another exposure
    // could need a tolerance.
    EXPECT_EQ(count.lower, rate.lower * 2) << method;
    EXPECT_EQ(count.upper, rate.upper * 2) << method;
  }
  // Empty slots still return code 0, so only the missing label tells them apart. Their limits
  // stand at -2, and the count form scales that too: -2·2 = -4.
  for (int16_t method : {2, 3, 6, 14, 15, 23, 30}) {
    const Resultat r = Intervalle(method, 5, 2, 2, 1);
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.label, "") << method;
    EXPECT_EQ(r.lower, -4) << method;
    EXPECT_EQ(r.upper, -4) << method;
  }
  // The numbers stop at 30: one past the end gives code -1, unlike an empty slot.
  EXPECT_EQ(Intervalle(31, 5, 2).code, -1);
  // No exposure: the rate cannot be formed; the Gamma limits report by their flags.
  EXPECT_EQ(Intervalle(11, 5, 0).code, -1);
  const Resultat gamma = Intervalle(7, 5, 0);
  EXPECT_EQ(gamma.code, 0);
  EXPECT_EQ(gamma.errLower, -1);
  EXPECT_EQ(gamma.errUpper, -1);
}

TEST_F(PoissonCatalogue, NoEventObserved) {
  // G(1, t; 1 - α) = -ln(α)/t.
  const double haut = -std::log(0.025) / 2;
  for (int16_t method : {5, 7, 12, 19}) {
    const Resultat r = Intervalle(method, 0, 2);
    EXPECT_EQ(r.lower, 0) << method;
    EXPECT_NEAR(r.upper, haut, 1e-9) << method;
  }
  EXPECT_EQ(Intervalle(21, 0, 2).lower, 0);
  EXPECT_EQ(Intervalle(5, 0, 2).label, "Bayes prior Gamma s=0 n=0 uniform (with continuity correction for 0)");
  EXPECT_EQ(Intervalle(9, 0, 2).label, "Poisson excluding (with continuity correction for 0)");
  EXPECT_EQ(Intervalle(10, 3, 2).label, "Poisson 'mid-p'");
  // The last argument (zero = 1) brings the correction into the label at a count of 3; without it
  // the suffix shows only at a count of 0.
  EXPECT_EQ(Intervalle(10, 3, 2, 2, 0, 1).label, "Poisson 'mid-p' (with continuity correction for 0)");
  Langue = 0;
  EXPECT_EQ(Intervalle(10, 0, 2).label, "Poisson 'mid-p' (avec correction pour continuité pour 0)");
  EXPECT_EQ(Intervalle(18, 0, 2).label, " variance stabilisée");
  Langue = 1;
  EXPECT_EQ(Intervalle(19, 3, 2).label, " modified variance stabilizing (for S=0)");
}

TEST_F(PoissonCatalogue, SecondOrderMethod) {
  // c = (x + (2z² + 1)/6)/t, V = r + (2z² + 7)/(36t²), h = z·√V/√t.
  const double z2 = z * z, c = (5 + (2 * z2 + 1) / 6) / 2, V = 2.5 + (2 * z2 + 7) / 144;
  // In numbers: c = 3.224, V = 2.602, half-width 1.96·√1.301 = 2.236, so about [0.988, 5.459].
  const Resultat r = Intervalle(22, 5, 2);
  EXPECT_NEAR(r.lower, c - z * std::sqrt(V / 2), 1e-12);
  EXPECT_NEAR(r.upper, c + z * std::sqrt(V / 2), 1e-12);
  // A negative count makes V negative: both flags, limits left at -2.
  const Resultat n = Intervalle(22, -1, 2);
  EXPECT_EQ(n.errLower, -1);
  EXPECT_EQ(n.errUpper, -1);
  EXPECT_EQ(n.lower, -2);
}

TEST_F(PoissonCatalogue, IntervalList) {
  std::vector<std::string> l = Lignes(ListeIntervallesPoisson(0, 5, 1, 0.025, 2, 3));
  ASSERT_EQ(l.size(), 17u);
  // Positions in the list are not method numbers: entry 15 below carries the limits of method 21.
  // The last two arguments are the side and the number of decimals.
  EXPECT_EQ(l[0], " [1.908,10.960]  Bayes prior Gamma s=0 n=1/2 [Jeffreys]");
  EXPECT_EQ(l[15], " [1.391,10.546]  Freeman-Tukey");
  for (const std::string& line : Lignes(ListeIntervallesPoisson(0, 5, 1, 0.025, 0, 3))) {
    EXPECT_EQ(line.substr(0, 4), " [0,") << line;
  }
  for (const std::string& line : Lignes(ListeIntervallesPoisson(0, 5, 1, 0.025, 1, 3))) {
    EXPECT_NE(line.find(",inf]  "), std::string::npos) << line;
  }
  l = Lignes(ListeIntervallesPoisson(0, 5, 0, 0.025, 2, 3));
  // A method that reports failure prints a slash in place of its limits but keeps its line, so
  // positions do not shift.
  EXPECT_EQ(l[7], " /  Wald");
  EXPECT_EQ(l[4], " [-1.000,-1.000]  Blaker (exact)");  // its failure has no flag
}

}  // namespace
