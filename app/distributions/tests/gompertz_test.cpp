#include "app/distributions/families/gompertz.h"

#include <gtest/gtest.h>

#include <cmath>

#include "built_libraries.h"

namespace {

TEST(RepartitionGompertz, Rows) {
  REQUIERT_BIBLIOTHEQUES();
  int16_t err = 7;
  // Below the support a distribution function is 0 (not -1, which a reversed
  // scale would turn into a probability of 1), and the flag is left alone.
  EXPECT_EQ(RepartitionGompertz(-1.0, 2.0, err), 0.0);
  EXPECT_EQ(RepartitionGompertz(800.0, 2.0, err), 1.0);
  EXPECT_NEAR(RepartitionGompertz(0.5, 2.0, err), 1 - std::exp(-2.0 * (std::exp(0.5) - 1)), 1e-15);
  EXPECT_EQ(err, 7);
  // A very large c is the exponential law 1 - e^(-cx).
  EXPECT_NEAR(RepartitionGompertz(1e-14, 2e14, err), 1 - std::exp(-2.0), 1e-13);
  EXPECT_EQ(err, 0);
}

// The exponential law of rate b where the shape is not positive.
TEST(DensiteGompertz, ShapeZeroIsExponential) {
  REQUIERT_BIBLIOTHEQUES();
  int16_t err = 0;
  EXPECT_NEAR(DensiteGompertz(0.5, 0, 2, err), 2 * std::exp(-1.0), 1e-15);
  EXPECT_EQ(DensiteGompertz(-0.5, 1, 2, err), -1.0);
  EXPECT_EQ(err, 0);
}

}  // namespace
