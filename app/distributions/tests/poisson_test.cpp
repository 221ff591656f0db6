#include "app/distributions/families/poisson.h"

#include <gtest/gtest.h>

#include <cmath>

#include "built_libraries.h"
#include "discrete_steps.h"
#include "value_rows.h"

namespace {

// The Poisson law's lower tail was 1 minus a chi-square value near 1: 0 for
// both. References: mpmath's regularized upper incomplete gamma Q(k + 1, mu)
// at 40 digits.
TEST(Poisson, LowerTailKeepsItsDigits) {
  REQUIERT_BIBLIOTHEQUES();
  int16_t err = -1;
  EXPECT_NEAR(RepartitionPoisson(276, 500, err) / 4.6726167072666029125e-28, 1.0, 1e-12);
  EXPECT_EQ(err, 0);
  EXPECT_NEAR(RepartitionPoisson(52, 500, err) / 2.188421244476917884e-145, 1.0, 1e-12);
  EXPECT_EQ(RepartitionPoisson(800, 500, err), 1.0);
  EXPECT_EQ(err, 0);
  EXPECT_NEAR(RepartitionPoisson(0, 2.5, err), std::exp(-2.5), 1e-15);
  EXPECT_EQ(err, 0);
}

TEST(Poisson, StepsAreTheProbabilities) {
  REQUIERT_BIBLIOTHEQUES();
  const PasDiscrets pairs[] = {
      {"1P", [](double x, int16_t& e) { return RepartitionPoisson(x, 12.5, e); },
       [](double x, int16_t& e) { return DensitePoisson(x, 12.5, e); }, 0, 60},
  };
  VerifiePas(pairs);
}

// At a large mean the chi-square series stopped at its term limit and F came
// out some 4e-6 off with no flag. References: 1 - P(k + 1, lambda), the sum of
// the Poisson probabilities up to k, from MPFR sums at 1400 bits.
TEST(Poisson, LargeMeans) {
  REQUIERT_BIBLIOTHEQUES();
  const double cas[][3] = {{199000, 200000, 1.26614042294222743671e-02},
                           {200000, 200000, 5.00594707658765401924e-01},
                           {201000, 200000, 9.87314187253638308056e-01},
                           {2000, 2000, 5.05946700451783706434e-01}};
  for (const auto& c : cas) {
    int16_t err = -1;
    EXPECT_NEAR(RepartitionPoisson(c[0], c[1], err), c[2], 2e-15) << c[0] << " " << c[1];
    EXPECT_EQ(err, 0);
  }
}

TEST(Poisson, ProbabilityRows) {
  REQUIERT_BIBLIOTHEQUES();
  const LigneValeur rows[] = {
      {"P 0 2", [](int16_t& e) { return DensitePoisson(0, 2, e); }, 0.1353352832366127, 1e-16, 0},
      {"P -1", [](int16_t& e) { return DensitePoisson(-1, 2, e); }, -1, 0, 0},
      {"P λ=0", [](int16_t& e) { return DensitePoisson(1, 0, e); }, -1, 0, -1},
  };
  VerifieLignes(rows);
}

// e^-30 30^k / k! as a product in long double.
TEST(Poisson, ProbabilitiesAgainstDirectProducts) {
  REQUIERT_BIBLIOTHEQUES();
  int16_t err = 0;
  for (int k : {0, 3, 40, 200}) {
    long double pois = std::exp(-30.0L);
    for (int i = 1; i <= k; ++i) pois *= 30.0L / i;
    EXPECT_NEAR(DensitePoisson(k, 30, err) / pois, 1.0, 1e-12) << k;
  }
  EXPECT_EQ(err, 0);
}

}  // namespace
