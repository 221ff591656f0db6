// Blaker (2000), "Confidence curves and improved exact confidence intervals
// for discrete distributions": the interval is the set of p whose
// acceptability, the observed tail plus the largest opposite tail not above
// it, exceeds 1 - level. Its upper limit is searched between the one-sided
// limits at 1 - level and (1 - level) / 2; the lower limit is the mirror of the
// upper limit of the complementary count. Tails are interpolated linearly
// between the integers by the tolerances t1 (observed) and t2 (opposite).
#include "numlibs/binci1/blaker_interval.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/numlib/probability/incomplete_beta.h"

namespace tarvo {

namespace {

constexpr double kLogFloor = -706.893;     // binomial terms at or below it count as 0
constexpr double kWidth = 1e-8;            // of every bisection
constexpr double kInversionTol = 1e-12;
constexpr double kLowCut = 1e-12;
constexpr double kHighCut = 0.999999999999;
constexpr int kInversionSteps = 2000;
constexpr std::int32_t kExtraSizes = 100;  // sample sizes tried by the options +-1
// QuantBin scans the counts one by one up to this N; above it the scan starts at
// a count found by bisection whose distribution value is below u by the margin,
// far above the error of the incomplete beta ratio.
constexpr std::int32_t kScanCounts = 1000;
constexpr double kStartMargin = 1e-9;

bool InUnit(double p) { return p >= 0 && p <= 1; }  // false for NaN

// 1 - RepBinCont(q - s, nint(q + r), p): the continuous upper tail of the
// count q with r failures; it grows with p.
double QueueBinCont(double p, double q, double r, double s, std::int32_t& err) {
  err = 0;
  if (!(q >= 0) || !(r >= 0) || !(s >= 0) || !InUnit(p)) {
    err = 1;
    return -1;
  }
  if (p < 1e-14 && q == 0) return 0;
  if (p > 0.99999999999999 && r == 0) return 1;
  const auto n = static_cast<std::int32_t>(std::lround(q + r));
  std::int32_t e = 0;
  const double v = RepBinCont(q - s, n, p, e);
  if (e != 0) {
    err = 2;
    return -1;
  }
  return 1 - v;
}

// The p with QueueBinCont(p, q, r, s) = a, by alternate false-position and
// bisection steps. err 1 bad argument, 2 not converged (last p returned),
// or minus the code of QueueBinCont (-1 returned).
double InvQueueBin(double a, double q, double r, double s, std::int32_t& err) {
  err = 0;
  if (!InUnit(a) || !(q >= 0) || !(r >= 0) || !(s >= 0)) {
    err = 1;
    return -1;
  }
  if (a <= kLowCut) return 0;
  if (a >= kHighCut) return 1;

  std::int32_t e = 0;
  double p = 0.5;
  double g = QueueBinCont(p, q, r, s, e);
  if (e != 0) {
    err = -e;
    return -1;
  }
  if (std::fabs(a - g) <= kInversionTol) return p;
  double plo = 0, glo = 0, phi = 0.5, ghi = g;
  if (a >= g) plo = 0.5, glo = g, phi = 1, ghi = 1;

  for (int i = 0; i < kInversionSteps; ++i) {
    for (int bisect = 0; bisect <= 1; ++bisect) {
      // glo <= a < ghi holds throughout, so the false position is defined.
      p = bisect ? (plo + phi) * 0.5 : plo + (phi - plo) * (a - glo) / (ghi - glo);
      g = QueueBinCont(p, q, r, s, e);
      if (e != 0) {
        err = -e;
        return -1;
      }
      if (std::fabs(a - g) <= kInversionTol) return p;
      if (g <= a) {
        plo = p, glo = g;
      } else {
        phi = p, ghi = g;
      }
    }
  }
  err = 2;
  return p;
}

// The working values of one limit's search: calls must not overlap.
class BlakerSearch {
 public:
  BlakerSearch(std::int32_t x, std::int32_t n, double t1, double t2)
      : x_(x), n_(n), N_(n), t1_(t1), t2_(t2) {}

  // The upper limit of p for x successes; -1 with err != 0 on failure.
  double BorneBlaker(std::int32_t option, double alpha2, std::int32_t& err);

 private:
  // Acceptability at p with opposite-tail index M, and whether M is the
  // right index there; err set on a failed evaluation.
  bool AccepteBlaker(std::int32_t M, double p, double& gamma, std::int32_t& err) const;
  double Gamma(std::int32_t M, double p, std::int32_t& err) const {
    double g = 0;
    AccepteBlaker(M, p, g, err);
    return g;
  }
  // One pass at the current N: the limit, or -1 with err set.
  double SearchAtN(double alpha2, std::int32_t& M, std::int32_t& err) const;

  std::int32_t x_, n_, N_;
  double t1_, t2_;
};

bool BlakerSearch::AccepteBlaker(std::int32_t M, double p, double& gamma,
                                 std::int32_t& err) const {
  const double b = RepBinCont(x_ - t1_, N_, p, err);
  if (err != 0) return true;
  if (M <= x_) {
    gamma = 1;
    return true;
  }
  const double a = 1 - RepBinCont(std::min(M + t2_, static_cast<double>(N_)), N_, p, err);
  if (err != 0) return true;
  const double d = RepBinCont(M - 1 + t2_, N_, p, err);
  if (err != 0) return true;
  gamma = b + a;
  return a <= b && 1 - d > b;
}

double BlakerSearch::SearchAtN(double alpha2, std::int32_t& M, std::int32_t& err) const {
  const double alpha = 2 * alpha2;
  const double q = x_, r = N_ - x_;

  // The bracket: one-sided limits at alpha / 2 and at alpha.
  double pA = InvQueueBin(1 - alpha2, q, r, t1_, err);
  if (err != 0) return -1;
  const double h = QuantBinCont(1 - alpha2, N_, pA, err);
  if (err != 0) return -1;
  M = static_cast<std::int32_t>(std::ceil(h));
  const double pB = InvQueueBin(1 - alpha, q, r, t1_, err);
  if (err != 0) return -1;
  const double lo0 = pB - kWidth > 0 ? pB - kWidth : 0;
  if (lo0 > pA) {
    err = 2;
    return -1;
  }

  double hi = pA, lo = lo0, p = lo0, gamma = 0;
  // Each M gets one pass; M only decreases, down to x.
  for (bool found = false; !found;) {
    lo = lo0;
    double p1 = lo0;
    // Bisection A: where M is the right index, until the acceptability
    // exceeds alpha.
    while (hi - lo >= kWidth && !found) {
      p = (lo + hi) * 0.5;
      const bool accepted = AccepteBlaker(M, p, gamma, err);
      if (err != 0) return -1;
      if (accepted && gamma > alpha) {
        lo = p;
        found = true;
      } else if (accepted) {
        hi = p;
        p1 = p;
      } else {
        // M is not the index here, so the pass for M - 1 ends at this p:
        // ending it at the previous low end instead would stop it short of
        // the limit where the opposite index changes.
        lo = p;
        pA = p;
      }
    }
    if (found) break;

    // Bisection B: climb to the local maximum of the acceptability between
    // p1 and pA when it rises from both ends.
    double g1 = Gamma(M, p1, err);
    if (err != 0) return -1;
    const double g2 = Gamma(M, p1 + kWidth, err);
    if (err != 0) return -1;
    if (g2 > g1) {
      const double g3 = Gamma(M, pA, err);
      if (err != 0) return -1;
      const double g4 = Gamma(M, pA - kWidth, err);
      if (err != 0) return -1;
      if (g4 > g3) {
        double bl = lo, bh = pA;
        while (bh - bl >= kWidth && !found) {
          p = (bl + bh) * 0.5;
          gamma = Gamma(M, p, err);
          if (err != 0) return -1;
          if (gamma > alpha) {
            lo = p;
            found = true;
          } else if (gamma > g1) {
            bl = p;
            g1 = gamma;
          } else {
            bh = p;
          }
        }
        if (found) break;
      }
    }
    if (--M < x_) {
      err = 2;
      return -1;
    }
    hi = pA;
  }

  // Bisection C: the crossing of alpha above lo. Without a step the limit is
  // the last midpoint, the point that was accepted.
  while (hi - lo >= kWidth) {
    p = (lo + hi) * 0.5;
    gamma = Gamma(M, p, err);
    if (err != 0) return -1;
    (gamma > alpha ? lo : hi) = p;
  }
  return p;
}

double BlakerSearch::BorneBlaker(std::int32_t option, double alpha2, std::int32_t& err) {
  err = 0;
  if (x_ == n_) return 1;
  if (x_ == 0 && t2_ == 1) return 0;
  const double alpha = 2 * alpha2;

  // An option other than 0, 1 and -1 searches n alone: repeating the search
  // at the same n, as such an option once did without end, can only find the
  // same limit again.
  for (;;) {
    std::int32_t M = 0;
    const double P = SearchAtN(alpha2, M, err);
    if (err != 0) return -1;
    if (option == 1) {
      const double R = P <= 0 ? 0 : P;
      // No larger size exists beyond the 32-bit range.
      if (N_ == std::numeric_limits<std::int32_t>::max()) return R;
      ++N_;
      std::int32_t e = 0;
      const double c = 1 - BetaIx(P, x_ + 1.0, N_ - x_, e);
      if (e != 0) {
        err = e;
        return -1;
      }
      if (c < alpha2 || N_ - static_cast<std::int64_t>(n_) > kExtraSizes) return R;
    } else if (option == -1) {
      const double R = P >= 1 ? 1 : P;
      --N_;
      double gamma = 0;
      AccepteBlaker(M, P, gamma, err);
      if (err != 0) return -1;
      if (gamma > alpha) return R;
      const double tail = RepBinCont(x_ - t1_, N_, R, err);
      if (err != 0) return -1;
      if (tail > alpha || N_ < 2 || N_ < n_ - kExtraSizes) return R;
    } else {
      return P;
    }
  }
}

}  // namespace

double ProbBin(std::int32_t k, std::int32_t N, double p, std::int32_t& err) {
  err = 0;
  if (N <= 0 || k < 0 || k > N || !InUnit(p)) {
    err = 1;
    return 0;
  }
  if (p == 0) return k == 0 ? 1 : 0;
  if (p == 1) return k == N ? 1 : 0;
  double lg;
  if (k == 0) {
    lg = N * std::log(1 - p);
  } else if (k == N) {
    lg = N * std::log(p);
  } else {
    lg = std::lgamma(N + 1.0) - std::lgamma(k + 1.0) - std::lgamma(N - k + 1.0) +
         k * std::log(p) + (N - k) * std::log(1 - p);
  }
  return lg <= kLogFloor ? 0 : std::exp(lg);
}

double RepBin(std::int32_t k, std::int32_t N, double p, std::int32_t& err) {
  err = 0;
  if (N <= 0 || k < 0 || k > N || !InUnit(p)) {
    err = 1;
    return -1;
  }
  if (k == N) return 1;
  if (p == 1) return 0;
  if (p == 0) return 1;
  return 1 - BetaIx(p, k + 1.0, N - k, err);
}

std::int32_t QuantBin(double u, std::int32_t N, double p, std::int32_t& err) {
  err = 0;
  if (N <= 0 || !InUnit(u) || !InUnit(p)) {
    err = 1;
    return -1;
  }
  // A scan from 0 would cost one beta ratio per count up to the quantile. Every
  // count below the start has a value below u too: the distribution function
  // grows with the count, and its computed values err by far less than the
  // margin, so the scan finds the count that a scan from 0 finds.
  std::int32_t k = 0;
  if (N > kScanCounts) {
    std::int32_t reaches = N;  // RepBin(N) = 1
    while (reaches - k > 1) {
      const std::int32_t mid = k + (reaches - k) / 2;
      const double f = RepBin(mid, N, p, err);
      if (err != 0) return -1;
      (f < u - kStartMargin ? k : reaches) = mid;
    }
  }
  for (; k < N; ++k) {
    const double f = RepBin(k, N, p, err);
    if (err != 0) return -1;
    if (f >= u) return k;
  }
  return N;
}

double RepBinCont(double b, std::int32_t N, double p, std::int32_t& err) {
  err = 0;
  if (N <= 0 || !(b >= -1 && b <= N) || !InUnit(p)) {
    err = 1;
    return -1;
  }
  if (b >= N) return 1;
  if (p == 1) return 0;
  if (b >= 0) {
    const auto k = static_cast<std::int32_t>(b);
    const double f = RepBin(k, N, p, err);
    if (err != 0) return -1;
    const double next = ProbBin(k + 1, N, p, err);
    if (err != 0) return -1;
    return f + (b - k) * next;
  }
  const double zero = ProbBin(0, N, p, err);
  if (err != 0) return -1;
  return (b + 1) * zero;
}

double QuantBinCont(double u, std::int32_t N, double p, std::int32_t& err) {
  err = 0;
  if (N <= 0 || !InUnit(u) || !InUnit(p)) {
    err = 1;
    return -1;
  }
  if (u == 1) return N;
  const std::int32_t k = QuantBin(u, N, p, err);
  if (err != 0) return -1;
  const double pk = ProbBin(k, N, p, err);
  if (err != 0) return -1;
  if (pk <= 0) return k;
  const double f = RepBin(k, N, p, err);
  if (err != 0) return -1;
  return k - (f - u) / pk;
}

void LimitesBlaker(std::int32_t x, std::int32_t n, double level, std::int32_t option,
                   double t1, double t2, double& lower, double& upper, std::int32_t& ierr) {
  lower = upper = -1;
  ierr = 1;
  if (n <= 0 || x < 0 || x > n || !(level > 0 && level < 1) || !InUnit(t1) || !InUnit(t2)) {
    return;
  }
  const double alpha2 = (1 - level) * 0.5;
  std::int32_t err = 0;
  upper = BlakerSearch(x, n, t1, t2).BorneBlaker(option, alpha2, err);
  if (err != 0) {
    upper = -1;
    ierr = 2;
    return;
  }
  const double mirror = BlakerSearch(n - x, n, t1, t2).BorneBlaker(option, alpha2, err);
  if (err != 0) {
    ierr = 2;
    return;
  }
  lower = 1 - mirror;
  ierr = 0;
}

}  // namespace tarvo
