// Density of the ratio of correlated normal variables (Hinkley 1969, in the
// Kummer form): with u = w sy / sx,
//   f(u) = sqrt(1 - r^2) / (sqrt(pi) q) exp(-h / (2 (1 - r^2))) sum_m c^m / G(m + 1/2),
// summed outward from its largest term so that only a few sqrt(c) terms count.
#include "numlibs/nratcalc/normal_ratio_density.h"

#include <cmath>
#include <numbers>

namespace tarvo {

namespace {
constexpr double kExpLimit = 706.893;   // beyond it exp() leaves the doubles
constexpr double kTwoSidedFrom = 50;    // smaller start indices sum upward from 0
constexpr int kLastIndex = 5000;
// The two-sided phase needs about 9 sqrt(c) steps before the sum stops
// moving; beyond this c (or for a NaN) that is no longer a bounded time.
constexpr double kLargestC = 1e15;
}  // namespace

double NormalRatioDensity(double w, double a, double b, double sx, double sy, double rho,
                          std::int32_t& ierr) {
  ierr = 0;
  if (!(rho > -1 && rho < 1) || !(sx > 0) || !(sy > 0)) {
    ierr = 1;
    return 0;
  }
  const double oneMinusR2 = 1 - rho * rho;
  const double u = w * sy / sx;
  const double q = u * u + 1 - 2 * rho * u;
  const double d = (u * a + b) - (u * b + a) * rho;
  const double h = a * a + b * b - 2 * rho * a * b;
  const double c = d * d / (2 * q * oneMinusR2);

  if (!(c <= kLargestC)) {
    ierr = 3;
    return 0;
  }
  double start = std::trunc(c - 0.5);
  if (start < kTwoSidedFrom) start = 0;
  const std::int64_t m0 = static_cast<std::int64_t>(start);

  const double powerPart = m0 == 0 ? 0 : m0 * std::log(c);
  const double logFirst = powerPart - std::lgamma(m0 + 0.5) - h / (2 * oneMinusR2) +
                          0.5 * std::log(oneMinusR2 / std::numbers::pi) - std::log(q);
  if (logFirst < -kExpLimit) return 0;  // the density underflows
  if (logFirst > kExpLimit) {
    ierr = 2;
    return 0;
  }

  const double first = std::exp(logFirst);
  double sum = first;
  double upper = first, lower = first;
  bool complete = false;
  for (std::int64_t i = 1; i <= m0 && !complete; ++i) {
    upper *= c / (m0 + i - 0.5);   // T(m0 + i)
    lower *= (m0 - i + 0.5) / c;   // T(m0 - i)
    const double before = sum;
    sum = sum + upper + lower;
    complete = sum == before;
  }
  for (std::int64_t k = 2 * m0 + 1; k <= kLastIndex && !complete; ++k) {
    upper *= c / (k - 0.5);
    const double before = sum;
    sum += upper;
    complete = sum == before;
  }
  if (!complete) ierr = 3;
  // The scale ratio can carry a finite sum out of the doubles (sx near 0).
  const double density = sum * sy / sx;
  if (!std::isfinite(density)) {
    ierr = 2;
    return 0;
  }
  return density;
}

}  // namespace tarvo
