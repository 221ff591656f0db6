#include "app/frequentist/fiducial_binomial_limits.h"

#include <gtest/gtest.h>

#include <cmath>

#include "app/distributions/codes/distribution_codes.h"
#include "app/distributions/tests/built_libraries.h"

namespace {

class FiducialBinomialLimits : public ::testing::Test {
 protected:
  void SetUp() override {
    REQUIERT_BIBLIOTHEQUES();
    InitialiseCodesDistributions();
  }
};

struct Limites {
  double lower = -7, upper = -7;
  int16_t errLower = 0, errUpper = 0;
};

Limites Calcule(int16_t side, double alpha, int32_t x, int32_t n, double wL, double wU) {
  Limites l;
  LimitesFiduciairesBinomiale(side, alpha, x, n, wL, wU, l.lower, l.upper, l.errLower, l.errUpper);
  return l;
}

TEST_F(FiducialBinomialLimits, ExactAndMidPLimits) {
  // R's binom.test(3, 10): the Clopper-Pearson limits.
  Limites l = Calcule(2, 0.025, 3, 10, 1, 0);
  EXPECT_NEAR(l.lower, 0.0667395, 1e-7);
  EXPECT_NEAR(l.upper, 0.6524529, 1e-7);
  // Mid-p at x = 0: lower 0, upper with (1 - t)^n / 2 = α.
  l = Calcule(2, 0.025, 0, 10, 0.5, 0.5);
  EXPECT_EQ(l.lower, 0);
  EXPECT_NEAR(l.upper, 1 - std::pow(0.05, 0.1), 1e-9);
  // Mid-p at x = n: lower limit with t^n / 2 = α, upper 1.
  l = Calcule(2, 0.025, 10, 10, 0.5, 0.5);
  EXPECT_NEAR(l.lower, std::pow(0.05, 0.1), 1e-9);
  EXPECT_EQ(l.upper, 1);
  EXPECT_EQ(l.errLower + l.errUpper, 0);
}

TEST_F(FiducialBinomialLimits, ExclusiveLimitsAtTheEnds) {
  for (int32_t n : {1, 5, 12}) {
    Limites l = Calcule(2, 0.025, 0, n, 0, 1);
    EXPECT_EQ(l.lower, 0);
    EXPECT_EQ(l.upper, 0);
    l = Calcule(2, 0.025, n, n, 0, 1);
    EXPECT_EQ(l.lower, 1);
    EXPECT_EQ(l.upper, 1);
  }
}

TEST_F(FiducialBinomialLimits, CrossedLimitsMeetWhereTheLawsCross) {
  // x = 1, n = 2: G_0(t) = t², G_1(t) = 1 - (1 - t)²; alone the limits are
  // √0.3 and 1 - √0.3, together both go to t² = (1 - t)², t = 1/2.
  Limites l = Calcule(1, 0.3, 1, 2, 0, 1);
  EXPECT_NEAR(l.lower, std::sqrt(0.3), 1e-8);
  EXPECT_EQ(l.upper, -7);
  l = Calcule(0, 0.3, 1, 2, 0, 1);
  EXPECT_NEAR(l.upper, 1 - std::sqrt(0.3), 1e-8);
  EXPECT_EQ(l.lower, -7);
  l = Calcule(2, 0.3, 1, 2, 0, 1);
  EXPECT_NEAR(l.lower, 0.5, 1e-9);
  EXPECT_NEAR(l.upper, 0.5, 1e-9);
  EXPECT_LE(l.lower, l.upper);
  EXPECT_EQ(l.errLower + l.errUpper, 0);
}

}  // namespace
