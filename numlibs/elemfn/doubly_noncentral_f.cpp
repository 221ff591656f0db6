// Doubly noncentral F law as the double Poisson mixture of incomplete beta
// ratios I_u(nu1/2 + i, nu2/2 + j), each Poisson law cut to a window around its
// mode and the table of ratios filled by recurrence from two direct values.
// Where the smaller tail is under a tenth, the windows' absolute accuracy is
// too coarse: that tail is summed from i = j = 0 with a relative stop.
#include "numlibs/elemfn/doubly_noncentral_f.h"

#include <cmath>

#include "engine/numlib/probability/incomplete_beta.h"
#include "numlibs/elemfn/conventions.h"
#include "numlibs/elemfn/poisson_beta_grid.h"

namespace tarvo {
namespace {

using namespace dist;

constexpr double kSmallestEps = 1e-10;

// Working tables, kept while the library is loaded (the routine is not re-entrant).
WindowTable numeratorWeights, denominatorWeights, row, column;

// Below it the smaller tail is summed with a relative stop.
constexpr double kSmallTail = 0.1;
constexpr double kRelativeStop = 1e-17;
constexpr int kMostTerms = 20000;

// P(J > j) for J Poisson(c) with log P(J = j) = lp, once j + 2 > c.
double PoissonTailAbove(double c, double j, double lp) {
  if (c == 0.0) return 0.0;
  const double r = c / (j + 1.0);
  return std::exp(lp) * r / (1.0 - c / (j + 2.0));
}

// sum_{i,j >= 0} P_c1(i) P_c2(j) I_u(a + i, b + j) with w = 1 - u given apart,
// every term from i = j = 0 on. I_u falls with i and rises with j toward 1, so
// a row is cut once the Poisson mass beyond it is 1e-17 of the row, and the
// rows once their bound (the last row times the mass beyond) is 1e-17 of the
// sum. Along a row I_u(s, t + 1) = I_u(s, t) + u^s w^t / (t B(s, t)): only
// additions, no digit lost. ierr 2 (BRATIO failed) or 3 (too many terms).
double SmallerTail(double u, double w, double a, double b, double c1, double c2, std::int32_t& ierr) {
  const double lu = std::log(u), lw = std::log(w);
  const double lc1 = c1 > 0.0 ? std::log(c1) : 0.0, lc2 = c2 > 0.0 ? std::log(c2) : 0.0;
  double sum = 0.0;
  double lp1 = -c1;
  for (int i = 0;; ++i) {
    const double s = a + i;
    double I = 0.0, I1 = 0.0;
    std::int32_t e = 0;
    incbeta::BRATIO(s, b, u, w, I, I1, e);
    if (e != 0) {
      ierr = kTermLimit;
      return sum;
    }
    // log of u^s w^t / (t B(s, t)) at t = b.
    double ld = s * lu + b * lw - std::log(b) - incbeta::BETALN(s, b);
    double lp2 = -c2, rowSum = 0.0;
    for (int j = 0;; ++j) {
      const double t = b + j;
      rowSum += std::exp(lp2) * I;
      if (j >= c2 && PoissonTailAbove(c2, j, lp2) <= kRelativeStop * rowSum) break;
      if (c2 == 0.0) break;
      if (j >= kMostTerms) {
        ierr = kAccuracy;
        return 0.0;
      }
      I += std::exp(ld);
      ld += lw + std::log((s + t) / (t + 1.0));
      lp2 += lc2 - std::log(j + 1.0);
    }
    const double p1 = std::exp(lp1);
    sum += p1 * rowSum;
    if (c1 == 0.0 || (i >= c1 && PoissonTailAbove(c1, i, lp1) * rowSum <= kRelativeStop * sum)) break;
    if (i >= kMostTerms) {
      ierr = kAccuracy;
      return 0.0;
    }
    lp1 += lc1 - std::log(i + 1.0);
  }
  return sum;
}

}  // namespace

double FdncDis(const double& x, const double& nu1, const double& nu2, const double& lambda1,
               const double& lambda2, const double& eps, std::int32_t& ierr) {
  if (!(x >= 0.0) || !Positive(nu1) || !Positive(nu2) || !NonNegative(lambda1) ||
      !NonNegative(lambda2) || !(eps >= kSmallestEps && eps < 1.0)) {
    ierr = kDomain;
    return -1.0;
  }
  ierr = kSuccess;
  const double c1 = lambda1 / 2.0, c2 = lambda2 / 2.0;
  const double a = nu1 / 2.0, b = nu2 / 2.0;
  if (std::isinf(x)) return 1.0;
  // u from x itself, so that a small x keeps its digits in u.
  const double w = nu2 / (nu2 + x * nu1);
  const double u = x * nu1 / (nu2 + x * nu1);
  if (!(u > 0.0)) return 0.0;
  if (!(w > 0.0)) return 1.0;

  double sum = 0.0;
  std::int32_t i0 = 0, m1 = 0, j0 = 0, m2 = 0;
  const std::int32_t cap = kWindowSlots;
  PoiWin(c1, eps, i0, m1, numeratorWeights.data(), cap, ierr);
  if (ierr != 0) return 0.0;
  PoiWin(c2, eps, j0, m2, denominatorWeights.data(), cap, ierr);
  if (ierr != 0) return 0.0;
  const double a0 = a + i0, b0 = b + j0;
  // A point whose u or w rounds to 1 lies deep in one tail.
  if (w >= 1.0) sum = 0.0;
  else if (u >= 1.0) sum = 1.0;
  else
    TdncSum(m1, m2, a0, b0, column.data(), row.data(), numeratorWeights.data(),
            denominatorWeights.data(), u, w, sum, ierr);
  if (ierr != 0) return sum;
  // 1 - F = sum P P I_w(b + j, a + i).
  if (sum >= kSmallTail && sum <= 1.0 - kSmallTail) return sum;
  const bool lower = sum < kSmallTail;
  const double tail = lower ? SmallerTail(u, w, a, b, c1, c2, ierr) : SmallerTail(w, u, b, a, c2, c1, ierr);
  // Degrees of freedom near the largest double overflow the logarithms of the terms.
  if (!std::isfinite(tail)) {
    ierr = kTermLimit;
    return 0.0;
  }
  return lower ? tail : 1.0 - tail;
}

}  // namespace tarvo
