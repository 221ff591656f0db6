// Casella (1986), "Refining binomial confidence intervals": starting from the
// exact (Clopper-Pearson) intervals, each lower limit from x = n down is raised
// in steps while the coverage stays above the level, its mirror upper limit
// lowered with it, and no interval starts beyond the end of the one before.
#include "numlibs/binci2/casella_intervals.h"

#include <algorithm>
#include <cmath>

#include "numlibs/binci2/inverse_beta.h"

namespace tarvo {

namespace {
constexpr double kLogFloor = -706.893;  // binomial terms below it count as 0
constexpr double kDefaultStep = 0.0001;
// The share of the exact limits in the follower's count: each refinement of a
// count costs up to 1 / step coverages of every count, each exact limit one
// inverse beta.
constexpr double kPartExactes = 0.05;

bool Arrete(SuiviIntervalles suivi, double share) {
  return suivi.routine != nullptr && suivi.routine(share, suivi.context) != 0;
}
}  // namespace

std::int32_t LimitesCP(std::int32_t n, double level, BinomialIntervals& exact, SuiviIntervalles suivi) {
  // n + 1 counts, and a loop to n, in 64 bits: n may be the largest 32-bit value.
  const std::size_t counts = static_cast<std::size_t>(n) + 1;
  exact.lower.assign(counts, -1);
  exact.upper.assign(counts, -1);
  const double alpha2 = (1 - level) * 0.5;
  for (std::int64_t x = 0; x <= n; ++x) {
    if (Arrete(suivi, kPartExactes * static_cast<double>(x) / static_cast<double>(counts))) return kArreteParSuivi;
    std::int32_t e1 = 0, e2 = 0;
    double lo, hi;
    if (x == 0) {
      lo = 0;
    } else if (x == n) {
      lo = std::pow(alpha2, 1.0 / n);
    } else {
      lo = InvBeta(alpha2, x, n - x + 1.0, e1);
    }
    hi = x == n ? 1 : InvBeta(1 - alpha2, x + 1.0, n - x, e2);
    if (e1 != 0 || e2 != 0) return 2;
    exact.lower[x] = lo;
    exact.upper[x] = hi;
  }
  return 0;
}

BinomialCoverage::BinomialCoverage(std::int32_t n)
    : n_(n), logFactorial_(static_cast<std::size_t>(n) + 1) {
  for (std::int64_t k = 0; k <= n; ++k) logFactorial_[k] = std::lgamma(k + 1.0);
}

double BinomialCoverage::CouvertureBin(double p, const BinomialIntervals& limits) const {
  if (!(p > 0 && p < 1) || n_ <= 0) return -1;
  // The counts whose open interval holds p form one run: from the first upper
  // limit above p to the last lower limit below it.
  const auto& lo = limits.lower;
  const auto& hi = limits.upper;
  const std::int64_t first = std::upper_bound(hi.begin(), hi.end(), p) - hi.begin();
  const std::int64_t end = std::lower_bound(lo.begin(), lo.end(), p) - lo.begin();
  const double lp = std::log(p), lq = std::log(1 - p);
  const double lgn = logFactorial_[n_];
  double sum = 0;
  for (std::int64_t i = first; i < end; ++i) {
    const double t = lgn - logFactorial_[i] - logFactorial_[n_ - i] + i * lp + (n_ - i) * lq;
    if (t >= kLogFloor) sum += std::exp(t);
  }
  return sum;
}

std::int32_t RaffineCasella(std::int32_t n, double level, double param,
                            BinomialIntervals& limits, SuiviIntervalles suivi) {
  const std::int32_t stageOne = LimitesCP(n, level, limits, suivi);
  if (stageOne != 0) return stageOne;

  const double step = param * 0.5 > 0 ? param * 0.5 : kDefaultStep;
  const double target = level + param;
  const BinomialCoverage coverage(n);
  auto& L = limits.lower;
  auto& U = limits.upper;

  double cap = 1;
  for (std::int32_t x = n; x >= 1; --x) {
    if (Arrete(suivi, kPartExactes + (1 - kPartExactes) * static_cast<double>(n - x) / n)) return kArreteParSuivi;
    // At most 1 / step raises before the cap stops them. A step lost in the
    // rounding of the limit (a param below about 4e-16) cannot raise it and
    // would be repeated for ever.
    for (;;) {
      const double previous = L[x];
      const double v = previous + step;
      if (v >= cap || v == previous) break;
      L[x] = v;
      U[n - x] = 1 - v;
      const double c = coverage.CouvertureBin(v, limits);
      if (c < 0) return 1;
      if (L[x] >= U[x - 1]) {
        L[x] = U[x - 1];
        U[n - x] = 1 - U[x - 1];
        break;
      }
      if (!(c > target)) {
        // The coverage at v is no longer above the target: the limit goes
        // back to the last value at which it was, else the coverage would
        // stay below the level between that value and v.
        L[x] = previous;
        U[n - x] = 1 - previous;
        break;
      }
    }
    cap = L[x];
  }
  return 0;
}

}  // namespace tarvo
