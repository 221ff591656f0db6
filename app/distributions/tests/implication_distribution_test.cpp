#include "app/distributions/evaluation/implication_distribution.h"

#include <gtest/gtest.h>

#include <string>

#include "app/distributions/evaluation/cumulative_by_code.h"
#include "app/distributions/families/distribution_cache.h"
#include "app/distributions/codes/distribution_codes.h"
#include "app/distributions/special/distribution_hooks.h"
#include "app/distributions/special/integration_precision.h"
#include "built_libraries.h"

namespace {

class Implication : public ::testing::Test {
 protected:
  void SetUp() override {
    REQUIERT_BIBLIOTHEQUES();
    InitialiseCodesDistributions();
  }
};

TEST_F(Implication, OneAtOneWithoutAGrid) {
  const int64_t avant = CacheRepartition.implication.constructions;
  int32_t n = 3;
  double lo = 7, hi = 7;
  int16_t err = 0;
  EXPECT_EQ(RepartitionImplication(1, -1, -1, -1, -1, n, 0.001, lo, hi, err), 1);
  EXPECT_EQ(CacheRepartition.implication.constructions, avant);
  EXPECT_EQ(n, 3);
  EXPECT_EQ(lo, 7);
}

// References: E[I_y(P2, P4)] over U ~ Beta(P3, P2 + P4) and V ~ Beta(P1, P2 +
// P3 + P4) by composite 8-point Gauss-Legendre (600 panels a side, long
// double), with I_y from its binomial sum (integer shapes); a throwaway
// program, independent of the library.
TEST_F(Implication, AgainstAnIndependentDoubleIntegral) {
  struct Case {
    double P1, P2, P3, P4, x, F;
  };
  const Case cases[] = {{6, 2, 3, 5, -0.5, 0.253271474905}, {6, 2, 3, 5, 0.2, 0.993606270943},
                        {6, 2, 3, 5, 0.6, 0.999966414795}, {4, 1, 2, 7, -0.5, 0.794381971973},
                        {4, 1, 2, 7, 0.2, 0.997317346606}, {4, 1, 2, 7, 0.6, 0.999911890413}};
  for (const Case& c : cases) {
    int32_t n = 80;  // the sums approach the integral as 1/n²: 1.7e-3 off at n = 10
    double lo = 0, hi = 0;
    int16_t err = 0;
    const double F = RepartitionImplication(c.x, c.P1, c.P2, c.P3, c.P4, n, 0.001, lo, hi, err);
    EXPECT_EQ(err, 0);
    EXPECT_NEAR(F, c.F, 1e-4) << c.P1 << " " << c.x;
    EXPECT_LE(lo, F);
    EXPECT_LE(F, hi);
  }
}

TEST_F(Implication, OtherPointsReuseTheGrids) {
  int32_t n = 3;
  double lo = 0, hi = 0;
  int16_t err = 0;
  RepartitionImplication(0.1, 3, 2, 4, 5, n, 0.001, lo, hi, err);
  EXPECT_EQ(n, 10);
  const int64_t avant = CacheRepartition.implication.constructions;
  RepartitionImplication(-0.7, 3, 2, 4, 5, n, 0.001, lo, hi, err);
  RepartitionImplication(0.4, 3, 2, 4, 5, n, 0.001, lo, hi, err);
  EXPECT_EQ(CacheRepartition.implication.constructions, avant);
  n = 12;
  RepartitionImplication(0.4, 3, 2, 4, 5, n, 0.001, lo, hi, err);
  EXPECT_EQ(CacheRepartition.implication.constructions, avant + 1);
  EXPECT_EQ(err, 0);
}

// Mended: the parameters are stored before the grids are built, so a failed
// build must not leave its half-built grids to the next call.
TEST_F(Implication, AFailedBuildIsNotReused) {
  for (int k = 0; k < 2; ++k) {
    int32_t n = 10;
    double lo = 5, hi = 5;
    int16_t err = 0;
    EXPECT_EQ(RepartitionImplication(0.2, 3, 2, -1, 5, n, 0.001, lo, hi, err), -1);
    EXPECT_EQ(err, -1);
    EXPECT_EQ(lo, 5);
  }
}

TEST_F(Implication, ByCodeWithItsDefaultStepsAndBounds) {
  int32_t pas = 0;
  int16_t err = 0;
  PrecisionInfRepartition = PrecisionSupRepartition = 0;
  const double F = CalculeRepartition(pas, std::string(Codeimp), "", 1, 0, 0, 0, 0, 0, -0.5, 0, {0, 1}, {0, 6},
                                      {0, 2}, {0, 3}, {0, 5}, {0, 0}, {0, 0}, {0, 1}, 0, 1, 0.001, err);
  EXPECT_EQ(pas, 10);
  EXPECT_EQ(err, 0);
  EXPECT_NEAR(F, 0.253271474905, 1e-4);
  EXPECT_LE(PrecisionInfRepartition, F);
  EXPECT_GE(PrecisionSupRepartition, F);
  EXPECT_GT(PrecisionInfRepartition, 0);
}

}  // namespace
