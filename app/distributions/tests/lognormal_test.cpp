#include "app/distributions/families/lognormal.h"

#include <gtest/gtest.h>

#include "built_libraries.h"

namespace {

// References: Φ(ln x / σ) by MPFR's erfc at 512 bits, and mpmath's ncdf at 40
// digits for the value of 1e-261.
TEST(Lognormal, DistributionFunctionAgainstMultiplePrecision) {
  REQUIERT_BIBLIOTHEQUES();
  int16_t err = 0;
  EXPECT_NEAR(RepartitionLognormale(2.5, 0.8, err), 0.87397067657923233, 1e-12);
  EXPECT_NEAR(RepartitionLognormale(0.3, 1.5, err), 0.21108895318071441, 1e-12);
  EXPECT_EQ(err, 0);
  err = -1;
  EXPECT_NEAR(RepartitionLognormale(1e-30, 2.0, err) / 1.0505503171051617103e-261, 1.0, 1e-12);
  EXPECT_EQ(err, 0);
  // The library wrapper clears a flag the caller had set.
  err = -1;
  RepartitionLognormale(2.5, 0.8, err);
  EXPECT_EQ(err, 0);
}

TEST(Lognormal, EdgeRows) {
  REQUIERT_BIBLIOTHEQUES();
  int16_t err = 0;
  EXPECT_EQ(RepartitionLognormale(0.0, 1.0, err), 0.0);
  EXPECT_EQ(err, 0);
  EXPECT_EQ(RepartitionLognormale(2.0, 0.0, err), -1.0);  // σ = 0 divides by zero
  EXPECT_EQ(err, -1);
}

}  // namespace
