/*
 * Checks the beta and gamma quantiles against closed forms and exact binomial and Poisson limits,
 * then the value and status given when a parameter is zero.
 */
#include "app/frequentist/quantile_limits.h"

#include <gtest/gtest.h>

#include <cmath>

#include "app/distributions/codes/distribution_codes.h"
#include "app/distributions/tests/built_libraries.h"

namespace {

class QuantileLimits : public ::testing::Test {
 protected:
  void SetUp() override {
    REQUIERT_BIBLIOTHEQUES();
    InitialiseCodesDistributions();
  }
};

TEST_F(QuantileLimits, BetaAndGammaQuantiles) {
  int16_t err = 0;
  // Closed forms: Beta(a, 1) has F = t^a, Gamma(1, rate b) has F = 1 - e^(-b·x).
  EXPECT_NEAR(*LimiteBeta(2.5, 1, 0.3, err), std::pow(0.3, 1 / 2.5), 1e-10);
  EXPECT_NEAR(*LimiteGamma(1, 2, 0.9, err), std::log(10.0) / 2, 1e-9);
  // The exact binomial and Poisson limits of R's binom.test(3, 10) and poisson.test(5).
  EXPECT_NEAR(*LimiteBeta(3, 8, 0.025, err), 0.0667395, 1e-7);
  // For 3 of 10 the lower limit uses Beta(3, 10 - 3 + 1), the upper one Beta(3 + 1, 10 - 3).
  EXPECT_NEAR(*LimiteBeta(4, 7, 0.975, err), 0.6524529, 1e-7);
  EXPECT_NEAR(*LimiteGamma(5, 1, 0.025, err), 1.6234864, 1e-7);
  // Rate 2 halves the rate 1 quantile: 11.668 becomes 5.834.
  EXPECT_NEAR(*LimiteGamma(6, 2, 0.975, err), 11.6683321 / 2, 1e-7);
  EXPECT_EQ(err, 0);
}

TEST_F(QuantileLimits, DegenerateLaws) {
  for (auto* limite : {&LimiteBeta, &LimiteGamma}) {
    int16_t err = 0;
    EXPECT_EQ(limite(0, 3, 0.5, err), 1.0);
    EXPECT_EQ(err, -1);
    // Reset so that the -1 checked next can only come from the next call.
    err = 0;
    const auto vide = limite(0, 0, 0.5, err);
    EXPECT_FALSE(vide.has_value());
    EXPECT_EQ(EnNombre(vide), 0);
    EXPECT_EQ(err, -1);
    err = 0;
    EXPECT_FALSE(limite(2, 0, 0.5, err).has_value());
    EXPECT_EQ(err, -1);
  }
}

}  // namespace
