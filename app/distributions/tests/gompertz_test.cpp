#include "app/distributions/families/gompertz.h"

#include <gtest/gtest.h>

#include <cmath>

#include "built_libraries.h"
#include "tail_rows.h"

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

// The smaller tail from the closed form in mpmath at 60 digits: -expm1(-c expm1 x)
// below, exp(-c expm1 x) above.
TEST(RepartitionGompertz, BothTails) {
  const LigneQueue rows[] = {
      {"1e-20", [](int16_t& e) { return RepartitionGompertz(1e-20, 1.0, e); }, false, 9.9999999999999995e-21},
      {"1e-8", [](int16_t& e) { return RepartitionGompertz(1e-8, 0.5, e); }, false, 5.0000000125000001e-9},
      {"1e-300", [](int16_t& e) { return RepartitionGompertz(1e-300, 2.0, e); }, false, 2.0000000000000001e-300},
      {"3", [](int16_t& e) { return RepartitionGompertz(3.0, 1.0, e); }, true, 5.1434749623762839e-9},
      {"1 c 20", [](int16_t& e) { return RepartitionGompertz(1.0, 20.0, e); }, true, 1.1890323507772288e-15},
  };
  VerifieQueues(rows);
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
