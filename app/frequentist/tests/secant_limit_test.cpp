#include "app/frequentist/secant_limit.h"

#include <gtest/gtest.h>

#include "app/distributions/codes/distribution_codes.h"
#include "app/distributions/tests/built_libraries.h"
#include "app/frequentist/count_model_tails.h"

namespace {

class SecantLimit : public ::testing::Test {
 protected:
  void SetUp() override {
    REQUIERT_BIBLIOTHEQUES();
    InitialiseCodesDistributions();
  }
};

TEST_F(SecantLimit, BlakerUpperLimits) {
  int16_t err = 5;
  EXPECT_EQ(LimiteSuperieureModele("BIN", 0, 0.05, 1e-10, 10, 10, 0, err), 1);
  EXPECT_EQ(err, 0);
  // The brute-force Blaker limits (R 4.2, by brute force over the acceptability function).
  EXPECT_NEAR(LimiteSuperieureModele("BIN", 0, 0.05, 1e-10, 5, 10, 0, err), 0.77755890, 1e-8);
  EXPECT_NEAR(LimiteSuperieureModele("BIN", 0, 0.05, 1e-10, 3, 10, 0, err), 0.61941066, 1e-8);
  EXPECT_EQ(err, 0);
  EXPECT_EQ(LimiteSuperieureModele("BIN", 0, 0.05, 1e-10, 0, 10, 1, err), 0);
  // The same limits as the bisection, which the acceptability checks.
  for (int32_t n : {1, 2, 7, 20, 33})
    for (int32_t x = 0; x <= n; ++x) {
      int16_t e1 = 0, e2 = 0;
      EXPECT_NEAR(LimiteSuperieureModele("BIN", 0, 0.05, 1e-10, x, n, 0, e1),
                  LimiteSuperieureBlakerBinomiale(1e-10, 0.05, x, n, e2), 1e-8)
          << x << " of " << n;
      EXPECT_EQ(e1, 0) << x << " of " << n;
    }
}

TEST_F(SecantLimit, AToleranceOutOfReachEndsAtTheStepCap) {
  // Mended: the first phase (which 1 of 8 enters) had no cap and could hang.
  int16_t err = 0;
  EXPECT_EQ(LimiteSuperieureModele("BIN", 0, 0.05, -1, 1, 8, 0, err), -1);
  EXPECT_EQ(err, -1);
  EXPECT_EQ(LimiteSuperieureModele("BIN", 0, 0.05, 0, 3, 10, 0, err), -1);
  EXPECT_EQ(err, -1);
}

}  // namespace
