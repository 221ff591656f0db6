#include "app/distributions/families/negative_binomial.h"

#include <gtest/gtest.h>

#include <cmath>

#include "built_libraries.h"
#include "discrete_steps.h"

namespace {

TEST(BinomialeNegative, StepsAreTheProbabilities) {
  REQUIERT_BIBLIOTHEQUES();
  const PasDiscrets pairs[] = {
      {"1BN1", [](double x, int16_t& e) { return RepartitionBinomialeNegative(x, 0.4, 3.5, e); },
       [](double x, int16_t& e) { return DensiteBinomialeNegative(x, 0.4, 3.5, e); }, 0, 120},
      {"1BN2", [](double x, int16_t& e) { return RepartitionBinomialeNegativeEssais(x, 0.4, 3, e); },
       [](double x, int16_t& e) { return DensiteBinomialeNegativeEssais(x, 0.4, 3, e); }, 3, 120},
      {"1BNMin", [](double x, int16_t& e) { return RepartitionBinomialeNegativeMinimale(x, 0.35, 6, e); },
       [](double x, int16_t& e) { return DensiteBinomialeNegativeMinimale(x, 0.35, 6, e); }, 0, 5},
      {"1G", [](double x, int16_t& e) { return RepartitionGeometrique(x, 0.2, e); },
       [](double x, int16_t& e) { return DensiteGeometrique(x, 0.2, e); }, 0, 150},
  };
  VerifiePas(pairs);
}

TEST(BinomialeNegative, MaximumNegativeBinomialStepsAgreeWithItsProbabilities) {
  REQUIERT_BIBLIOTHEQUES();
  // Play until both sides have c: n >= 2c trials. Form 2 counts n - c (from c),
  // form 1 counts n - 2c and its distribution function is taken at x + c.
  const double p = 0.35, c = 4;
  int16_t err = 0;
  double previous = 0.0, total = 0.0;
  for (int k = 0; k <= 300; ++k) {
    const double F = RepartitionBinomialeNegativeMaximale(k, p, c, err);
    const double P = DensiteBinomialeNegativeMaximale(k, p, c, err);
    const double mass = P == -1.0 ? 0.0 : P;
    EXPECT_EQ(P == -1.0, k < c) << k;
    EXPECT_NEAR(F - previous, mass, 1e-13) << k;
    total += mass;
    previous = F;
    if (k + c <= 300) {
      EXPECT_EQ(DensiteBinomialeNegativeMaximaleDecalee(k, p, c, err), DensiteBinomialeNegativeMaximale(k + c, p, c, err));
    }
  }
  // C(2c - 1, c - 1)·2(pq)^c at the first point, half of P(X = c) among 2c trials, times 2.
  EXPECT_NEAR(DensiteBinomialeNegativeMaximale(c, p, c, err), 35 * 2 * std::pow(p * (1 - p), 4), 1e-15);
  EXPECT_NEAR(total, 1.0, 1e-12);
  EXPECT_EQ(err, 0);
}

TEST(BinomialeNegative, EdgeRows) {
  REQUIERT_BIBLIOTHEQUES();
  int16_t err = 0;
  EXPECT_NEAR(RepartitionBinomialeNegativeEssais(4, 0.3, 4, err), std::pow(0.3, 4), 1e-16);
  EXPECT_EQ(RepartitionBinomialeNegativeMinimale(5.5, 0.3, 6, err), 1.0);
  EXPECT_EQ(RepartitionBinomialeNegativeMaximale(1e100, 0.3, 6, err), 1.0);
  // Below c - 1 the difference of the two Beta terms is negative: 0.
  EXPECT_EQ(RepartitionBinomialeNegativeMaximale(2, 0.3, 6, err), 0.0);
  EXPECT_EQ(err, 0);
}

}  // namespace
