/*
 * Checks the uniform law on [0, 1]: outside it F is clamped to 0 or 1 and the density is -1, while
 * a NaN makes F return -1.
 */
#include "app/distributions/families/uniform.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(Uniform, DistributionFunctionDensityAndFailure) {
  int16_t err = 0;
  EXPECT_EQ(RepartitionUniforme(0.3, err), 0.3);
  EXPECT_EQ(RepartitionUniforme(-0.1, err), 0.0);
  EXPECT_EQ(RepartitionUniforme(1.2, err), 1.0);
  EXPECT_EQ(err, 0);
  EXPECT_EQ(DensiteUniforme(0.0), 1.0);
  EXPECT_EQ(DensiteUniforme(1.0), 1.0);
  EXPECT_EQ(DensiteUniforme(1.5), -1.0);
  EXPECT_EQ(RepartitionUniforme(std::numeric_limits<double>::quiet_NaN(), err), -1.0);
  EXPECT_EQ(err, 1);  // the uniform law fails with 1
}

}  // namespace
