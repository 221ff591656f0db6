#include "numlibs/sfcore/harmonic_sum.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace tarvo::sf {
namespace {

// Reference values: exact rationals, or the sum of k^-s with MPFR at 300 bits.
TEST(HarmonicSum, ValuesAgainstExactSums) {
  struct Case { double s; int n; double expected; double tolerance; };
  const Case cases[] = {
      {1.0, 10, 7381.0 / 2520.0, 1e-15},         {2.0, 10, 1968329.0 / 1270080.0, 1e-15},
      {2.5, 1000, 1.3414661912046497, 1e-15},     {2.5, 400, 1.3414040800048237, 1e-15},
      {-0.5, 300, 3472.5563885764091, 1e-14},     {-2.5, 20, 11135.094065456844, 1e-14},
      {6.0, 50, 1.0173430613758094, 1e-15},       {-1.0, 100000, 5000050000.0, 0.0},
      {0.0, 7, 7.0, 0.0},                         {3.7, 1, 1.0, 0.0},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(HarmonicSum(c.s, c.n), c.expected, c.tolerance * c.expected)
        << c.s << ", " << c.n;
  }
}

// A smaller bound is stepped up to from the checkpoint below it, so that the
// value is the one a first call gives: subtracting down from 1e6 once left
// the cancellation of all the terms removed (1e10 times the value at s = -3).
TEST(HarmonicSum, ValueDoesNotDependOnTheCallBefore) {
  struct Case { double s; int n; };
  const Case cases[] = {{-3.0, 1}, {-0.5, 7}, {0.01, 2000}, {1.0, 5}, {2.5, 999999}, {6.0, 50}, {2.5, 1000001}};
  const int befores[] = {1000000, 999999, 3000, 2048, 1025, 40, 2000000};
  for (const Case& c : cases) {
    HarmonicSum(-7.0, 1);  // the change of exponent puts the cache at n = 1
    const double first = HarmonicSum(c.s, c.n);
    for (int before : befores) {
      HarmonicSum(c.s, before);
      EXPECT_EQ(HarmonicSum(c.s, c.n), first) << c.s << ", " << c.n << " after " << before;
      if (before > c.n) {
        EXPECT_LE(HarmonicSumCache().terms, 1024) << c.s << ", " << c.n << " after " << before;
      }
    }
  }
  HarmonicSum(1.0, 10);
  EXPECT_NEAR(HarmonicSum(1.0, 5), 137.0 / 60.0, 1e-15);
  EXPECT_EQ(HarmonicSumCache().terms, 4);  // 1/2 .. 1/5
}

TEST(HarmonicSum, ChangeOfExponentRestartsFromOne) {
  HarmonicSum(1.0, 10);
  EXPECT_NEAR(HarmonicSum(2.0, 10), 1968329.0 / 1270080.0, 1e-15);
  EXPECT_EQ(HarmonicSumCache().terms, 9);
}

TEST(HarmonicSum, BoundBelowOneLeavesTheCache) {
  HarmonicSum(2.5, 400);
  EXPECT_EQ(HarmonicSum(2.5, 0), -1.0);
  EXPECT_EQ(HarmonicSumCache().bound, 400);
  HarmonicSum(2.5, 1000);
  EXPECT_EQ(HarmonicSumCache().terms, 600);
}

TEST(HarmonicSum, ClosedFormsLeaveTheSteppedSum) {
  HarmonicSum(0.0, 7);
  EXPECT_EQ(HarmonicSum(0.0, 7), 7.0);
  EXPECT_EQ(HarmonicSum(0.0, 9), 9.0);
  EXPECT_EQ(HarmonicSumCache().terms, 0);
  EXPECT_EQ(HarmonicSumCache().bound, 1);
}

TEST(HarmonicSum, LargeExponentStopsEarlyAndRecordsTheBound) {
  const double big = HarmonicSum(6.0, 1000000);
  EXPECT_LT(HarmonicSumCache().terms, 10000);
  EXPECT_EQ(HarmonicSumCache().bound, 1000000);
  // The terms dropped after the stop (k near 460 on) add up to about 8e-15.
  EXPECT_NEAR(big, 1.0173430619844492, 1e-14);
  EXPECT_NEAR(HarmonicSum(6.0, 50), 1.0173430613758094, 1e-14);
  EXPECT_EQ(HarmonicSumCache().terms, 49);
}

// Reference values at 320 bits with MPFR: for s != 1, zeta(s) (mpfr_zeta) minus
// the Hurwitz zeta(s, n + 1) from its Euler-Maclaurin expansion at n + 1 with 15
// Bernoulli terms (the method agrees with direct summation to 1e-90 at n = 3e6);
// for s = 1, digamma(n + 1) + Euler's constant (mpfr_digamma, mpfr_const_euler);
// for s = -1, n(n + 1)/2; for n <= 1000, the direct sum.
TEST(HarmonicSum, FarMovesAgainstMultiplePrecision) {
  struct Case { double s; int n; double expected; };
  const Case cases[] = {
      {3.0, 2000000000, 1.20205690315959428527},    {1.0, 2000000000, 21.9936286826578893262},
      {0.5, 1000000000, 63244.0928646701653527},    {-1.0, 2147483647, 2305843008139952128.0},
      {-2.5, 3000000, 1.33615425954753414275e22},  {-0.5, 2000000000, 5.96284794223548637939e13},
      {0.999, 2000000000, 22.2245331902030266964},  {4.9, 1000000000, 1.03990754404935610848},
  };
  for (const Case& c : cases) {
    HarmonicSum(-7.0, 1);  // the change of exponent puts the cache at n = 1
    const double value = HarmonicSum(c.s, c.n);
    EXPECT_NEAR(value, c.expected, 1e-14 * c.expected) << c.s << ", " << c.n;
    EXPECT_LE(HarmonicSumCache().terms, 32) << c.s << ", " << c.n;
  }
}

TEST(HarmonicSum, SmallBoundAfterAFarOne) {
  struct Case { double s; int from, n; double expected; };
  const Case cases[] = {
      {0.5, 2000040, 40, 11.2676483778388362151},
      {0.5, 2000040, 20, 7.59525502528983262731},
      {1.0, 3000000, 50, 4.49920533832942505756},
      {2.5, 2000000, 1000, 1.34146619120464961467},
      {6.0, 2000100, 50, 1.0173430613758094},
  };
  for (const Case& c : cases) {
    HarmonicSum(c.s, c.from);
    EXPECT_NEAR(HarmonicSum(c.s, c.n), c.expected, 1e-14 * c.expected) << c.s << ", " << c.n;
    EXPECT_LE(HarmonicSumCache().terms, 1024);
  }
}

TEST(HarmonicSum, NanExponentGivesNan) {
  EXPECT_TRUE(std::isnan(HarmonicSum(std::numeric_limits<double>::quiet_NaN(), 5)));
}

}  // namespace
}  // namespace tarvo::sf
