// The exported routine, loaded by path as the program loads it.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

#include "app/platform/runtime/library_loader.h"

namespace {

using SfcoreFn = int(const int*, double*, int*, const double*, const double*, const double*,
                     const double*);

struct Call {
  double result;
  int ierr;
};

class Sfcore : public ::testing::Test {
 protected:
  static Call Run(int code, double a1 = 0.0, double a2 = 0.0, double a3 = 0.0, double a4 = 0.0,
                  double initial = -123.0) {
    static tarvo::Library lib("libsfcore.so", "sfcore", TARVO_BIN_DIR);
    Call c{initial, -7};
    lib.routine<SfcoreFn>()(&code, &c.result, &c.ierr, &a1, &a2, &a3, &a4);
    return c;
  }
};

constexpr double kNearMax = 1.79e308;
constexpr double kMaxDouble = 1.7976931348623157e308;
const double kNan = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

TEST_F(Sfcore, UnknownCodesLeaveTheResult) {
  for (int code : {0, 13, -1}) {
    const Call c = Run(code, 1.0, 1.0, 1.0, 1.0, 42.5);
    EXPECT_EQ(c.ierr, 99) << code;
    EXPECT_EQ(c.result, 42.5) << code;
  }
}

TEST_F(Sfcore, UnusedArgumentsAreNotRead) {
  static tarvo::Library lib("libsfcore.so", "sfcore", TARVO_BIN_DIR);
  const int code = 6;
  const double x = 5.0;
  double result = 0.0;
  int ierr = -1;
  lib.routine<SfcoreFn>()(&code, &result, &ierr, &x, nullptr, nullptr, nullptr);
  EXPECT_EQ(result, 24.0);
  EXPECT_EQ(ierr, 0);
}

// Closed forms: Gamma(-1/2) = -2 sqrt(pi), B(1/2, 1/2) = pi, psi(1) = -gamma,
// psi'(1) = pi^2/6, 2F1(2, 3; 2; x) = (1 - x)^-3, Kummer's sum 2F1(2, 1/2; 5/2; -1)
// = 3/4, 2F1(1, 1; 1; -1) = 1/2, sum of 1..100000; erf(0.5) and erfc(0.5) by
// MPFR at 200 bits.
TEST_F(Sfcore, ValuesThroughEveryCode) {
  struct Case { int code; double a1, a2, a3, a4, expected, tolerance; };
  const double pi = std::numbers::pi;
  const Case cases[] = {
      {1, 0.5, 0, 0, 0, 0.52049987781304652, 1e-16},
      {2, 0.5, 0, 0, 0, 0.47950012218695348, 1e-16},
      {3, 2.0, 0.5, 0, 0, std::sqrt(2.0 / (pi * 2.0)) * std::sinh(2.0), 1e-15},
      {4, 2.0, 0.5, 0, 0, std::sqrt(pi / 4.0) * std::exp(-2.0), 1e-16},
      {5, 0.5, 0.5, 0, 0, pi, 4e-15},
      {5, 600, 600, 0, 0, 0.0, 0.0},
      {6, -0.5, 0, 0, 0, -2.0 * std::sqrt(pi), 4e-15},
      {7, 10.0, 0, 0, 0, std::log(362880.0), 1e-14},
      {8, 1.0, 0, 0, 0, -0.5772156649015329, 0.0},
      {9, 0.5, 2, 3, 2, 8.0, 1e-15},
      {9, -1.0, 2, 0.5, 2.5, 0.75, 1e-15},
      {9, -1.0, 1, 1, 1, 0.5, 0.0},
      {10, 0.5, 2, 3, 2, 8.0, 0.0},
      {10, -1.0, 2, 0.5, 2.5, 0.75, 0.0},
      {11, -1.0, 100000, 0, 0, 5000050000.0, 0.0},
      {12, 1.0, 1.0, 0, 0, pi * pi / 6.0, 1e-15},
  };
  for (const Case& c : cases) {
    const Call r = Run(c.code, c.a1, c.a2, c.a3, c.a4);
    EXPECT_EQ(r.ierr, 0) << "code " << c.code << ", a1 " << c.a1;
    EXPECT_NEAR(r.result, c.expected, c.tolerance) << "code " << c.code << ", a1 " << c.a1;
  }
}

TEST_F(Sfcore, OverflowSignalsOfGammaDigammaAndLogGamma) {
  struct Case { int code; double a1; double result; };
  const Case cases[] = {
      {6, -2.0, kNearMax}, {6, 171.7, kNearMax},   {6, kNan, kNearMax},
      {7, 0.0, kNearMax},  {7, -3.5, kNearMax},    {7, kNan, kNearMax}, {7, 3e305, kNearMax},
      {8, 0.0, -kMaxDouble}, {8, -4.0, -kMaxDouble},
  };
  for (const Case& c : cases) {
    const Call r = Run(c.code, c.a1);
    EXPECT_EQ(r.result, c.result) << "code " << c.code << ", a1 " << c.a1;
    EXPECT_EQ(r.ierr, 1) << "code " << c.code << ", a1 " << c.a1;
  }
  const Call at_limit = Run(7, 2.5563e305);
  EXPECT_EQ(at_limit.ierr, 0);
  EXPECT_NEAR(at_limit.result, std::lgamma(2.5563e305), 1e292);
  EXPECT_EQ(Run(8, kNan).ierr, 1);
}

TEST_F(Sfcore, OrdersFromTheSecondArgument) {
  // 2.75 is order 2 and fraction 0.75: I_2.75(1) by the MPFR series at 600 bits.
  const Call i = Run(3, 1.0, 2.75);
  EXPECT_EQ(i.ierr, 0);
  EXPECT_NEAR(i.result, 0.035909104832510821, 1e-13 * 0.036);
  for (int code : {3, 4}) {
    for (double order : {-0.25, kNan, 3e9, -kInf}) {
      const Call bad = Run(code, 1.0, order);
      EXPECT_EQ(bad.ierr, 1) << code << ", " << order;
      EXPECT_EQ(bad.result, 0.0);
    }
  }
  EXPECT_EQ(Run(12, 100.4, 2.0).ierr, 0);
  EXPECT_EQ(Run(12, 100.5, 2.0).ierr, 1);
  EXPECT_EQ(Run(12, kNan, 2.0).ierr, 1);
  EXPECT_EQ(Run(12, 1e10, 2.0).ierr, 1);
}

TEST_F(Sfcore, HarmonicSumBounds) {
  const Call three = Run(11, 1.0, 2.5);  // rounds to n = 3
  EXPECT_EQ(three.ierr, 0);
  EXPECT_NEAR(three.result, 11.0 / 6.0, 1e-15);
  for (double bound : {0.4, -7.0, kNan, 1e12}) {
    const Call below = Run(11, 1.0, bound);
    EXPECT_EQ(below.result, -1.0) << bound;
    EXPECT_EQ(below.ierr, 1) << bound;
  }
  EXPECT_EQ(Run(11, kNan, 5.0).ierr, 1);
  // 100^(2e9) overflows: no sum, never a status 0 with infinity.
  for (double s : {-2e9, -1e308}) EXPECT_EQ(Run(11, s, 100.0).ierr, 1) << s;
  // 2^1000 + 1 is still a sum: 1.0715086071862673e301 (exact integer, rounded).
  const Call large = Run(11, -1000.0, 2.0);
  EXPECT_EQ(large.ierr, 0);
  EXPECT_NEAR(large.result / 1.0715086071862673e301, 1, 1e-14);
}

TEST_F(Sfcore, HypergeometricStatuses) {
  EXPECT_EQ(Run(9, 0.0, 1.0, 1.0, -2.0).ierr, 1);
  EXPECT_EQ(Run(10, 0.0, 1.0, 1.0, -2.0).ierr, 1);
  EXPECT_EQ(Run(9, kNan, 1.0, 1.0, 2.0).ierr, 1);
  EXPECT_EQ(Run(10, 0.5, kInf, 1.0, 2.0).ierr, 1);
}

TEST_F(Sfcore, MultiplePrecisionStatusesCombine) {
  // 0.5^2000 is a valid multiple-precision value too small for a double: 0 - 10.
  const Call tiny = Run(10, 0.5, 2.0, -2000.0, 2.0);
  EXPECT_EQ(tiny.result, 0.0);
  EXPECT_EQ(tiny.ierr, -10);
  // Kummer's sum overflows: the largest multiple-precision number becomes an
  // infinite double, 2 - 5.
  const Call big = Run(10, -1.0, 400.0, 250.0, 151.0);
  EXPECT_EQ(big.ierr, -3);
  EXPECT_TRUE(std::isinf(big.result));
  // Gauss's sum with c - a = -2 meets a pole of the multiple-precision gamma:
  // an undefined value (-4 times 10) that converts to NaN (-4).
  const Call pole = Run(10, 1.0, 5.0, -3.5, 3.0);
  EXPECT_EQ(pole.ierr, -44);
}

}  // namespace
