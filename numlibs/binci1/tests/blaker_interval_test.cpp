#include "numlibs/binci1/blaker_interval.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

namespace tarvo {
namespace {

// Binomial probabilities of n trials at p from their definition, and the
// distribution function interpolated linearly between the integers.
struct Law {
  Law(int n, double p) : n(n), cdf(n + 1) {
    double s = 0;
    for (int k = 0; k <= n; ++k) {
      s += std::exp(std::lgamma(n + 1.0) - std::lgamma(k + 1.0) - std::lgamma(n - k + 1.0) +
                    k * std::log(p) + (n - k) * std::log1p(-p));
      cdf[k] = s;
    }
  }
  double pmf(int k) const { return k == 0 ? cdf[0] : cdf[k] - cdf[k - 1]; }
  double F(double b) const {  // on [-1, n]
    if (b >= n) return 1;
    if (b < 0) return (b + 1) * pmf(0);
    const int k = static_cast<int>(b);
    return cdf[k] + (b - k) * pmf(k + 1);
  }
  int n;
  std::vector<double> cdf;
};

// Blaker's acceptability of p for x with exact tails: the smaller observed
// tail plus the largest opposite tail that does not exceed it.
double ExactAcceptability(const Law& law, int x) {
  const int n = law.n;
  const double lowTail = law.cdf[x];
  const double highTail = x == 0 ? 1 : 1 - law.cdf[x - 1];
  double opposite = 0;
  if (lowTail <= highTail) {
    for (int m = x + 1; m <= n && opposite == 0; ++m) {
      if (1 - law.cdf[m - 1] <= lowTail) opposite = 1 - law.cdf[m - 1];
    }
    return std::min(1.0, lowTail + opposite);
  }
  for (int m = x - 1; m >= 0 && opposite == 0; --m) {
    if (law.cdf[m] <= highTail) opposite = law.cdf[m];
  }
  return std::min(1.0, highTail + opposite);
}

// The upper-side acceptability with tolerance t on both tails: the observed
// tail F(x - t) and the opposite tail beyond the smallest M whose tail
// 1 - F(M + t) does not exceed it.
double UpperAcceptability(int n, int x, double p, double t) {
  const Law law(n, p);
  const double b = law.F(x - t);
  for (int m = x + 1; m <= n; ++m) {
    const double a = 1 - law.F(std::min<double>(m + t, n));
    if (a <= b) return b + a;
  }
  return b;
}

// Largest p of a grid of 20000 cells from `from` on with acceptability
// above alpha, refined by 60 bisections inside its cell.
double AcceptedSup(const std::function<double(double)>& gamma, double alpha, double from) {
  const int cells = 20000;
  int last = -1;
  for (int j = 1; j < cells; ++j) {
    const double p = j / static_cast<double>(cells);
    if (p >= from && gamma(p) > alpha) last = j;
  }
  if (last < 0) return from;
  if (last == cells - 1) return 1;
  double in = last / double(cells), out = (last + 1) / double(cells);
  for (int i = 0; i < 60; ++i) {
    const double mid = (in + out) / 2;
    (gamma(mid) > alpha ? in : out) = mid;
  }
  return in;
}

TEST(LimitesBlaker, ExactTailsAgreeWithBruteForceBlakerIntervals) {
  // The accepted set of every count on a grid of 20000 cells, its ends then
  // refined by 60 bisections inside their cells.
  const int cells = 20000;
  for (int n : {1, 2, 3, 5, 10, 17, 30}) {
    for (double level : {0.9, 0.95, 0.99}) {
      const double alpha = 1 - level;
      std::vector<int> first(n + 1, -1), last(n + 1, -1);
      for (int j = 1; j < cells; ++j) {
        const Law law(n, j / static_cast<double>(cells));
        for (int x = 0; x <= n; ++x) {
          if (ExactAcceptability(law, x) > alpha) {
            if (first[x] < 0) first[x] = j;
            last[x] = j;
          }
        }
      }
      for (int x = 0; x <= n; ++x) {
        ASSERT_GT(first[x], 0);
        auto gamma = [&](double p) { return ExactAcceptability(Law(n, p), x); };
        auto refine = [&](double in, double out) {
          for (int i = 0; i < 60; ++i) {
            const double mid = (in + out) / 2;
            (gamma(mid) > alpha ? in : out) = mid;
          }
          return in;
        };
        const double inf = first[x] == 1 ? 0 : refine(first[x] / double(cells),
                                                     (first[x] - 1) / double(cells));
        const double sup = last[x] == cells - 1 ? 1 : refine(last[x] / double(cells),
                                                            (last[x] + 1) / double(cells));
        double lower, upper;
        std::int32_t ierr = -1;
        LimitesBlaker(x, n, level, 0, 0, 0, lower, upper, ierr);
        ASSERT_EQ(ierr, 0) << n << " " << x << " " << level;
        EXPECT_NEAR(lower, inf, 2e-8) << n << " " << x << " " << level;
        EXPECT_NEAR(upper, sup, 2e-8) << n << " " << x << " " << level;
      }
    }
  }
}

TEST(LimitesBlaker, MidTolerancesAgreeWithBruteForceUpperLimits) {
  // The lower limit is by construction the mirror of the complementary
  // count's upper limit, so the upper limits of every count check both.
  for (int n : {2, 7, 20, 30}) {
    for (int x = 0; x <= n; ++x) {
      double lower, upper;
      std::int32_t ierr = -1;
      LimitesBlaker(x, n, 0.95, 0, 0.5, 0.5, lower, upper, ierr);
      ASSERT_EQ(ierr, 0);
      if (x < n) {
        const double sup = AcceptedSup(
            [&](double p) { return UpperAcceptability(n, x, p, 0.5); }, 0.05,
            static_cast<double>(x) / n);
        EXPECT_NEAR(upper, sup, 2e-8) << n << " " << x;
      }
      double mirrorLower, mirrorUpper;
      LimitesBlaker(n - x, n, 0.95, 0, 0.5, 0.5, mirrorLower, mirrorUpper, ierr);
      EXPECT_NEAR(lower, 1 - mirrorUpper, 1e-15);
    }
  }
}

TEST(LimitesBlaker, EndCounts) {
  double lower, upper;
  std::int32_t ierr;
  for (double t : {0.0, 0.5, 1.0}) {
    LimitesBlaker(12, 12, 0.95, 0, t, t, lower, upper, ierr);
    EXPECT_EQ(upper, 1) << t;
    LimitesBlaker(0, 12, 0.95, 0, t, t, lower, upper, ierr);
    EXPECT_EQ(lower, 0) << t;
  }
  // Strict tails and no success: the interval is [0, 0].
  LimitesBlaker(0, 12, 0.95, 0, 1, 1, lower, upper, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(lower, 0);
  EXPECT_EQ(upper, 0);
}

TEST(LimitesBlaker, RefusedArguments) {
  struct Case {
    std::int32_t x, n;
    double level, t;
  };
  for (const Case& c : {Case{0, 0, 0.95, 0}, Case{3, 2, 0.95, 0}, Case{-1, 5, 0.95, 0},
                        Case{1, 5, 1, 0}, Case{1, 5, 0, 0}, Case{1, 5, 0.95, 1.5}}) {
    double lower = 0, upper = 0;
    std::int32_t ierr = 0;
    LimitesBlaker(c.x, c.n, c.level, 0, c.t, c.t, lower, upper, ierr);
    EXPECT_EQ(ierr, 1);
    EXPECT_EQ(lower, -1);
    EXPECT_EQ(upper, -1);
  }
}

TEST(LimitesBlaker, CoherenceOptionsEndOnTheLimitOfANeighbouringSize) {
  // Options 1 and -1 return the limit that option 0 gives at the last sample
  // size they searched, within 100 sizes of n.
  const int n = 15, x = 4;
  std::vector<double> byN(n + 102, -2);
  for (int N = n - 12; N <= n + 101; ++N) {
    double lo, hi;
    std::int32_t ierr;
    LimitesBlaker(x, N, 0.95, 0, 0, 0, lo, hi, ierr);
    byN[N] = hi;
  }
  for (std::int32_t option : {1, -1}) {
    double lower, upper;
    std::int32_t ierr = -1;
    LimitesBlaker(x, n, 0.95, option, 0, 0, lower, upper, ierr);
    ASSERT_EQ(ierr, 0) << option;
    EXPECT_NE(std::find(byN.begin(), byN.end(), upper), byN.end()) << option;
    EXPECT_LE(lower, upper);
  }
}

TEST(LimitesBlaker, AnyOtherOptionSearchesNAloneAndEnds) {
  // The program passes 9 for one variant; it gives the limits of option 0.
  for (int x : {0, 3, 9}) {
    double lo0, hi0, lo9, hi9;
    std::int32_t e0, e9;
    LimitesBlaker(x, 9, 0.95, 0, 0, 0, lo0, hi0, e0);
    const auto start = std::chrono::steady_clock::now();
    LimitesBlaker(x, 9, 0.95, 9, 0, 0, lo9, hi9, e9);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
    EXPECT_EQ(e9, 0);
    EXPECT_EQ(lo9, lo0);
    EXPECT_EQ(hi9, hi0);
  }
}

TEST(BinomialLaws, AgreeWithDirectSums) {
  const int n = 13;
  const double p = 0.37;
  const Law law(n, p);
  std::int32_t err = -1;
  for (int k = 0; k <= n; ++k) {
    EXPECT_NEAR(ProbBin(k, n, p, err), law.pmf(k), 1e-14);
    EXPECT_NEAR(RepBin(k, n, p, err), law.cdf[k], 1e-14);
    EXPECT_EQ(err, 0);
  }
  for (double b : {-1.0, -0.4, 0.0, 2.5, 7.25, 12.9, 13.0}) {
    EXPECT_NEAR(RepBinCont(b, n, p, err), law.F(b), 1e-14) << b;
    if (b > -1) {
      EXPECT_NEAR(RepBinCont(QuantBinCont(law.F(b), n, p, err), n, p, err), law.F(b), 1e-14)
          << b;
    }
  }
  EXPECT_EQ(QuantBin(law.cdf[5], n, p, err), 5);
  EXPECT_EQ(QuantBin(law.cdf[5] + 1e-9, n, p, err), 6);
  // Degenerate laws and refused arguments.
  EXPECT_EQ(ProbBin(0, n, 0, err), 1);
  EXPECT_EQ(ProbBin(n, n, 1, err), 1);
  EXPECT_EQ(RepBin(3, n, 1, err), 0);
  EXPECT_EQ(RepBin(3, n, 0, err), 1);
  RepBinCont(n + 0.5, n, p, err);
  EXPECT_EQ(err, 1);
  ProbBin(n + 1, n, p, err);
  EXPECT_EQ(err, 1);
  QuantBin(0.5, 0, p, err);
  EXPECT_EQ(err, 1);
}

TEST(BinomialLaws, QuantileOfTwoBillionTrialsIsTheFirstCountThatReachesTheLevel) {
  // The normal approximation with continuity and skewness corrections,
  // 1.8e9 + z sqrt(1.8e8) - 1/2 + (z^2 - 1)(1 - 2p)/6 with z = 1.6448536269514722,
  // is 1800022067.30; its error here is far below one count.
  const std::int32_t n = 2000000000;
  std::int32_t err = -1;
  const std::int32_t k = QuantBin(0.95, n, 0.9, err);
  EXPECT_EQ(err, 0);
  EXPECT_EQ(k, 1800022068);
  EXPECT_LT(RepBin(k - 1, n, 0.9, err), 0.95);
  EXPECT_GE(RepBin(k, n, 0.9, err), 0.95);
}

}  // namespace
}  // namespace tarvo
