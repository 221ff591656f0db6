#include "app/distributions/families/inverse_gaussian.h"

#include <gtest/gtest.h>

#include "built_libraries.h"

namespace {

// References: Φ(√(1/x)(x/μ - 1)) + e^(2/μ) Φ(-√(1/x)(x/μ + 1)) by MPFR's erfc
// and exp at 512 bits.
TEST(InverseGaussian, AgainstMultiplePrecision) {
  REQUIERT_BIBLIOTHEQUES();
  int16_t err = 0;
  EXPECT_NEAR(RepartitionInverseGaussienne(1.5, 2.0, err), 0.62713372954394053, 1e-12);
  EXPECT_NEAR(RepartitionInverseGaussienne(0.3, 0.5, err), 0.32779641735979248, 1e-12);
  EXPECT_NEAR(RepartitionInverseGaussienne(0.01, 0.002, err), 1.0, 1e-12);
  EXPECT_EQ(err, 0);
  // The library wrappers are called with flags of their own: the caller's stays.
  err = 7;
  RepartitionInverseGaussienne(1.5, 2.0, err);
  EXPECT_EQ(err, 7);
}

TEST(InverseGaussian, LargeExponentStaysFinite) {
  REQUIERT_BIBLIOTHEQUES();
  // μ = 0.002: e^(2/μ) = e^1000 overflows, the product is formed in logs. The
  // library's Φ is 0 below about -8.6, so e^1000·Φ(-45) (3.3e-8 in MPFR, which
  // gives 0.9999997463703485 in all) is left out.
  int16_t err = 0;
  for (double x : {0.0005, 0.0019, 0.002, 0.0025, 0.004, 0.01}) {
    const double f = RepartitionInverseGaussienne(x, 0.002, err);
    EXPECT_TRUE(f >= 0.0 && f <= 1.0) << x;
  }
  EXPECT_NEAR(RepartitionInverseGaussienne(0.0025, 0.002, err), 0.9999997463703485, 4e-8);
  EXPECT_EQ(err, 0);
}

}  // namespace
