#include "numlibs/binci2/casella_intervals.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

namespace tarvo {
namespace {

// Binomial probability from its definition, in long double.
long double Term(int n, int i, long double p) {
  return std::exp(std::lgamma(n + 1.0L) - std::lgamma(i + 1.0L) - std::lgamma(n - i + 1.0L) +
                  i * std::log(p) + (n - i) * std::log1p(-p));
}

// P(X >= x) for X binomial (n, p), summed term by term.
long double UpperTail(int n, int x, long double p) {
  long double s = 0;
  for (int i = x; i <= n; ++i) s += Term(n, i, p);
  return s;
}

// The p at which an increasing tail reaches a target, by 70 bisections.
template <class F>
double Solve(F tail, long double target) {
  long double lo = 0, hi = 1;
  for (int i = 0; i < 70; ++i) {
    const long double mid = (lo + hi) / 2;
    (tail(mid) < target ? lo : hi) = mid;
  }
  return static_cast<double>((lo + hi) / 2);
}

// Coverage of the closed intervals at p, summed over every count.
double Coverage(int n, double p, const BinomialIntervals& b) {
  long double s = 0;
  for (int i = 0; i <= n; ++i) {
    if (b.lower[i] <= p && p <= b.upper[i]) s += Term(n, i, p);
  }
  return static_cast<double>(s);
}

TEST(LimitesCP, EqualsTheClopperPearsonLimits) {
  // The exact limits solve P(X >= x; L) = alpha/2 and P(X <= x; U) = alpha/2;
  // here from binomial tails summed directly. The inverse beta is good to
  // about 1e-7.
  for (int n : {1, 7, 10, 30, 100}) {
    for (double level : {0.9, 0.95, 0.99}) {
      BinomialIntervals cp;
      ASSERT_EQ(LimitesCP(n, level, cp), 0);
      const long double a2 = (1 - level) * 0.5L;
      for (int x = 0; x <= n; ++x) {
        const double lo =
            x == 0 ? 0 : Solve([&](long double p) { return UpperTail(n, x, p); }, a2);
        const double hi =
            x == n ? 1 : Solve([&](long double p) { return UpperTail(n, x + 1, p); }, 1 - a2);
        EXPECT_NEAR(cp.lower[x], lo, 1e-7) << n << " " << level << " " << x;
        EXPECT_NEAR(cp.upper[x], hi, 1e-7) << n << " " << level << " " << x;
      }
    }
  }
}

TEST(RaffineCasella, SymmetricOrderedAndInsideTheExactIntervals) {
  for (int n : {1, 2, 10, 25, 200, 1000}) {
    for (double level : {0.9, 0.95, 0.99}) {
      BinomialIntervals cp, b;
      ASSERT_EQ(LimitesCP(n, level, cp), 0);
      ASSERT_EQ(RaffineCasella(n, level, 0, b), 0);
      EXPECT_EQ(b.lower[0], 0);
      EXPECT_EQ(b.upper[n], 1);
      for (int k = 0; k <= n; ++k) {
        if (k >= 1) {
          EXPECT_EQ(b.upper[n - k], 1 - b.lower[k]) << n << " " << k;
          EXPECT_LE(b.lower[k], b.upper[k - 1]) << n << " " << k;
          EXPECT_LT(b.lower[k - 1], b.lower[k]) << n << " " << k;
          EXPECT_LT(b.upper[k - 1], b.upper[k]) << n << " " << k;
        }
        EXPECT_GE(b.lower[k], cp.lower[k]) << n << " " << k;
        EXPECT_LE(b.upper[k], cp.upper[k] + 1e-12) << n << " " << k;
      }
    }
  }
}

TEST(RaffineCasella, CoverageNeverFallsBelowTheLevel) {
  // A grid of 40000 points, offset so as not to sit on the 0.0001 steps.
  struct Case {
    int n;
    double level, param;
  };
  for (const Case& c : {Case{1, 0.95, 0}, Case{2, 0.9, 0}, Case{5, 0.99, 0}, Case{5, 0.9, 0},
                        Case{10, 0.95, 0}, Case{17, 0.9, 0}, Case{30, 0.95, 0},
                        Case{50, 0.99, 0}, Case{10, 0.9, 0.02}}) {
    BinomialIntervals b;
    ASSERT_EQ(RaffineCasella(c.n, c.level, c.param, b), 0);
    double least = 2;
    for (int j = 0; j < 40000; ++j) {
      least = std::min(least, Coverage(c.n, (j + 0.5123) / 40000, b));
    }
    EXPECT_GE(least, c.level) << c.n << " " << c.level << " " << c.param;
  }
}

TEST(RaffineCasella, ShortensTheExactIntervals) {
  BinomialIntervals cp, b;
  ASSERT_EQ(LimitesCP(10, 0.95, cp), 0);
  ASSERT_EQ(RaffineCasella(10, 0.95, 0, b), 0);
  double exact = 0, refined = 0;
  for (int k = 0; k <= 10; ++k) {
    exact += cp.upper[k] - cp.lower[k];
    refined += b.upper[k] - b.lower[k];
  }
  EXPECT_LT(refined, exact - 0.2);
}

TEST(RaffineCasella, AMarginTooSmallToMoveALimitKeepsTheExactIntervals) {
  // Half of 1e-308 is lost when added to any limit, so no limit can be raised.
  BinomialIntervals cp, b;
  ASSERT_EQ(LimitesCP(20, 0.9, cp), 0);
  ASSERT_EQ(RaffineCasella(20, 0.9, 1e-308, b), 0);
  EXPECT_EQ(b.lower, cp.lower);
  EXPECT_EQ(b.upper, cp.upper);
}

TEST(CouvertureBin, SumsTheOpenIntervalsThatHoldP) {
  BinomialIntervals b;
  ASSERT_EQ(RaffineCasella(12, 0.9, 0, b), 0);
  const BinomialCoverage coverage(12);
  for (double p : {0.013, 0.25, 0.5, 0.77, 0.999}) {
    long double s = 0;
    for (int i = 0; i <= 12; ++i) {
      if (b.lower[i] < p && p < b.upper[i]) s += Term(12, i, p);
    }
    EXPECT_NEAR(coverage.CouvertureBin(p, b), static_cast<double>(s), 1e-14) << p;
  }
  // An end point itself is outside its own open interval.
  long double atEnd = 0;
  for (int i = 0; i <= 12; ++i) {
    if (b.lower[i] < b.lower[6] && b.lower[6] < b.upper[i]) atEnd += Term(12, i, b.lower[6]);
  }
  EXPECT_NEAR(coverage.CouvertureBin(b.lower[6], b), static_cast<double>(atEnd), 1e-14);
  for (double p : {0.0, 1.0, -0.5, 2.0}) EXPECT_EQ(coverage.CouvertureBin(p, b), -1);
}

}  // namespace
}  // namespace tarvo
