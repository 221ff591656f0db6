#include "numlibs/nratcalc/normal_ratio_density.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

namespace tarvo {
namespace {

// Hinkley's (1969) closed form of the same density, through the normal
// distribution function: an independent route to the value.
double HinkleyDensity(double w, double a, double b, double sx, double sy, double rho) {
  const double mx = a * sx, my = b * sy, r2 = 1 - rho * rho;
  const double A = std::sqrt(w * w / (sx * sx) - 2 * rho * w / (sx * sy) + 1 / (sy * sy));
  const double B = mx * w / (sx * sx) - rho * (mx + my * w) / (sx * sy) + my / (sy * sy);
  const double C = mx * mx / (sx * sx) - 2 * rho * mx * my / (sx * sy) + my * my / (sy * sy);
  const double D = std::exp((B * B - C * A * A) / (2 * r2 * A * A));
  const double z = B / (A * std::sqrt(r2));
  const double twoPhiMinusOne = std::erf(z / std::sqrt(2.0));
  const double pi = 3.141592653589793;
  return B * D / (std::sqrt(2 * pi) * sx * sy * A * A * A) * twoPhiMinusOne +
         std::sqrt(r2) / (pi * sx * sy * A * A) * std::exp(-C / (2 * r2));
}

struct Case {
  double w, a, b, sx, sy, rho, expected;
};

TEST(NormalRatioDensity, PublishedValues) {
  // The documented check values, to their ten decimals; the first is the
  // Cauchy density 1/pi, the last starts its sum two-sided at index 59.
  const Case cases[] = {
      {0, 0, 0, 1, 1, 0, 0.3183098862},
      {0.8, 1, 2, 1, 1.5, 0.3, 0.3333150247},
      {2, 3, 1.5, 2, 1, -0.4, 0.1794697201},
      {-1, 0.5, 0.2, 1, 1, 0, 0.1439616104},
      {1, 7.75, 7.75, 1, 1, 0, 2.1862346362},
  };
  for (const Case& c : cases) {
    std::int32_t ierr = -1;
    const double f = NormalRatioDensity(c.w, c.a, c.b, c.sx, c.sy, c.rho, ierr);
    EXPECT_EQ(ierr, 0);
    EXPECT_NEAR(f, c.expected, 6e-11) << c.w << " " << c.a << " " << c.b;
  }
}

TEST(NormalRatioDensity, AgreesWithTheClosedForm) {
  // Small c (upward sum), moderate and large c (two-sided sum), both signs of
  // rho and of w.
  const Case cases[] = {
      {0.3, 0.2, 0.1, 1, 1, 0.1, 0},     {-2.5, 1, -0.5, 0.7, 1.3, 0.8, 0},
      {1.1, 10, 9, 1, 1, 0.5, 0},        {0.95, 30, 30, 2, 2, -0.2, 0},
      {2.0, 100, 50, 1, 1, 0, 0},
      {3.0, -20, -6, 1.5, 0.5, -0.7, 0},
  };
  for (const Case& c : cases) {
    std::int32_t ierr = -1;
    const double f = NormalRatioDensity(c.w, c.a, c.b, c.sx, c.sy, c.rho, ierr);
    const double g = HinkleyDensity(c.w, c.a, c.b, c.sx, c.sy, c.rho);
    EXPECT_EQ(ierr, 0);
    EXPECT_NEAR(f, g, 1e-11 * std::max(1.0, g)) << c.w << " " << c.a << " " << c.b;
  }
}

TEST(NormalRatioDensity, LargeCLosesDigitsInTheFirstTermExponent) {
  // Hinkley's form at 256 bits with MPFR. The exponent of the largest term is
  // of size c, so its rounding costs about c ln(c) 1e-16 of relative accuracy.
  struct Far {
    Case c;
    double relTol;
  };
  const Far cases[] = {
      {{0.5, 400, 800, 1, 1, 0.6, 395.86159892804223781}, 1e-9},    // c near 1.5e5
      {{1.0, 2e5, 2e5, 1, 1, 0.1, 59470.803871759037335}, 1e-3},    // c near 3.6e10
  };
  for (const Far& f : cases) {
    std::int32_t ierr = -1;
    const double v = NormalRatioDensity(f.c.w, f.c.a, f.c.b, f.c.sx, f.c.sy, f.c.rho, ierr);
    EXPECT_EQ(ierr, 0);
    EXPECT_NEAR(v, f.c.expected, f.relTol * f.c.expected) << f.c.a;
  }
}

TEST(NormalRatioDensity, RefusesBadParameters) {
  const Case cases[] = {
      {0, 1, 1, 1, 1, 1, 0},  {0, 1, 1, 1, 1, -1, 0}, {0, 1, 1, 1, 0, 0, 0},
      {0, 1, 1, -1, 1, 0, 0}, {0, 1, 1, 1, 1, NAN, 0},
  };
  for (const Case& c : cases) {
    std::int32_t ierr = 0;
    EXPECT_EQ(NormalRatioDensity(c.w, c.a, c.b, c.sx, c.sy, c.rho, ierr), 0);
    EXPECT_EQ(ierr, 1);
  }
}

TEST(NormalRatioDensity, FarTailUnderflowsToZeroWithoutStatus) {
  std::int32_t ierr = -1;
  EXPECT_EQ(NormalRatioDensity(-1, 40, 40, 1, 1, 0, ierr), 0);
  EXPECT_EQ(ierr, 0);
}

TEST(NormalRatioDensity, ADensityBeyondTheDoublesIsAnOverflow) {
  // The density of the standardized ratio at 0 is finite; divided by sx = 5e-324 it is not.
  std::int32_t ierr = 0;
  EXPECT_EQ(NormalRatioDensity(0, 1, 2, 5e-324, 1, 0.3, ierr), 0);
  EXPECT_EQ(ierr, 2);
}

TEST(NormalRatioDensity, SeriesOutOfReachIsReported) {
  // Standardized means of 1e9 put the largest term near index 1e18.
  std::int32_t ierr = 0;
  EXPECT_EQ(NormalRatioDensity(1, 1e9, 1e9, 1, 1, 0, ierr), 0);
  EXPECT_EQ(ierr, 3);
}

}  // namespace
}  // namespace tarvo
