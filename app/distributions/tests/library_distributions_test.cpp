#include "app/distributions/families/library_distributions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "app/distributions/special/elemfn_library.h"
#include "built_libraries.h"

namespace {

TEST(LibraryDistributions, ValuesAndTheFlagWrittenOnEveryCall) {
  REQUIERT_BIBLIOTHEQUES();
  int16_t err = -1;  // a success clears it
  EXPECT_NEAR(RepartitionNormale(1.0, err), 0.5 * std::erfc(-1.0 / std::sqrt(2.0)), 1e-15);
  EXPECT_EQ(err, 0);
  err = -1;
  // Student with 1 degree of freedom is Cauchy: ½ + atan(t)/π; with 2, ½ + t/(2√(2 + t²)).
  EXPECT_NEAR(RepartitionStudent(2.0, 1.0, 0.0, err), 0.5 + std::atan(2.0) / M_PI, 1e-14);
  EXPECT_EQ(err, 0);
  EXPECT_NEAR(RepartitionStudent(1.5, 2.0, 0.0, err), 0.5 + 1.5 / (2 * std::sqrt(2 + 2.25)), 1e-14);
  err = -1;
  // Two degrees of freedom: 1 - e^(-x/2).
  EXPECT_NEAR(RepartitionKhiDeux(3.0, 2.0, err), 1 - std::exp(-1.5), 1e-14);
  EXPECT_EQ(err, 0);
  err = -1;
  EXPECT_NEAR(QuantileNormale(0.975, err), 1.959963984540054, 1e-14);
  EXPECT_EQ(err, 0);

  RepartitionStudent(1.0, 0.0, 0.0, err);  // df <= 0 is refused
  EXPECT_EQ(err, -1);
  RepartitionKhiDeux(-1.0, 2.0, err);
  EXPECT_EQ(err, -1);
}

// At 2e6 degrees of freedom the library's series once stopped short (status 2)
// and the partial value passed for the law's. Reference: P(1e6, 1e6) from an
// MPFR sum at 1400 bits.
TEST(RepartitionKhiDeux, LargeDegreesOfFreedomInFull) {
  REQUIERT_BIBLIOTHEQUES();
  const ElemfnResult direct = AppelleElemfn(3, 0, 2e6, 2e6, 2e6);
  EXPECT_EQ(direct.status, 0);
  int16_t err = -1;
  EXPECT_NEAR(RepartitionKhiDeux(2e6, 2e6, err), 5.00132980760872591244e-01, 1e-15);
  EXPECT_EQ(err, 0);
}

TEST(LibraryDistributions, NaNIsAFailure) {
  REQUIERT_BIBLIOTHEQUES();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  int16_t err = 0;
  EXPECT_EQ(RepartitionNormale(nan, err), -1.0);
  EXPECT_EQ(err, -1);
  err = 0;
  EXPECT_EQ(QuantileNormale(nan, err), -1.0);
  EXPECT_EQ(err, -1);
}

}  // namespace
