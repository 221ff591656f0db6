// The Lambda-square law X = chi'2_a(lambda S2) / a, S2 = chi2_b / b: a negative
// binomial mixture of central chi-square distribution functions, started near
// the mode of the weights when the leading ones are negligible.

#include "engine/numlib/probability/lambda_square.h"

#include <cmath>

#include "engine/numlib/probability/chi_square_normal.h"
#include "engine/numlib/probability/noncentral_chi_square.h"
#include "engine/numlib/probability/probability_common.h"

namespace tarvo {

using namespace probability;

namespace {

constexpr double kLimitLawB = 1e5;
constexpr double kNegligibleWeight = 1e-20;
constexpr std::int64_t kBisectionFrom = 199;

}  // namespace

double NccDis(const double& x, const double& a, const double& b, const double& lambda,
              const double& tol, const std::int32_t& nmax, std::int32_t& ierr) {
  ierr = 0;
  if (!std::isfinite(x) || !std::isfinite(a) || !std::isfinite(b) || !std::isfinite(lambda) ||
      !std::isfinite(tol) || x < 0.0 || lambda < 0.0 || a <= 0.0 || b <= 0.0 || tol >= 1.0 ||
      tol <= kSmallestAccuracy) {
    ierr = 1;
    return 0.0;
  }
  if (x < kSmallestAccuracy) return 0.0;

  std::int32_t innerErr = 0;
  if (lambda < kSmallestAccuracy) {
    const double value = ChiDis(a * x, a, kInnerChiSquareNumax, innerErr);
    if (innerErr != 0) ierr = 4;
    return value;
  }
  if (b > kLimitLawB) {
    const double value = NchDis(x, a, lambda, tol, nmax, innerErr);
    if (innerErr != 0) ierr = 4;
    return value;
  }

  const double alpha = a / 2.0;
  const double beta = b / 2.0;
  const double w = alpha * x;
  // ln(b/(b + lambda)) as -ln(1 + lambda/b), accurate also when lambda << b.
  const double lnW0 = -beta * std::log1p(lambda / b);
  const double lnQ = std::log(lambda / (b + lambda));
  const double lgBeta = std::lgamma(beta);
  auto logWeight = [&](double j) {
    return j * lnQ + std::lgamma(j + beta) - lgBeta - std::lgamma(j + 1.0) + lnW0;
  };

  // Skip the leading weights that together stay below about 1e-20.
  const double mode = std::round(lambda / 2.0 - lambda / b - 0.5);
  constexpr double kIndexCap = 4.0e18;  // keeps the index an exact 64-bit integer
  const std::int64_t jhi = mode > 0.0 ? static_cast<std::int64_t>(std::fmin(mode, kIndexCap)) : 0;
  std::int64_t j0 = 0;
  if (jhi > kBisectionFrom && lnW0 < std::log(kNegligibleWeight) &&
      logWeight(static_cast<double>(jhi)) >= kExponentFloor) {
    std::int64_t lo = 0;
    std::int64_t hi = jhi;
    while (lo + 1 < hi) {
      const std::int64_t mid = (lo + hi) / 2;
      const double lnMid = logWeight(static_cast<double>(mid));
      if (lnMid < kExponentFloor || std::exp(lnMid) * (mid + 1.0) < kNegligibleWeight) {
        lo = mid;
      } else {
        hi = mid;
      }
    }
    j0 = lo;
  }

  const double j0d = static_cast<double>(j0);
  double p = ChiDis(a * x, a + 2.0 * j0d, kInnerChiSquareNumax, innerErr);
  if (innerErr != 0) {
    ierr = 4;
    return 0.0;
  }
  // ln T: log of the step between the chi-square functions with 2 more degrees of freedom.
  double lnT = (j0d + alpha) * std::log(w) - std::lgamma(j0d + alpha + 1.0) - w;
  double logFactor = j0 >= 1 ? std::lgamma(j0d + beta) - lgBeta - std::lgamma(j0d + 1.0) : 0.0;
  double lnW = j0d * lnQ + logFactor + lnW0;
  // Rounding already charged for the terms before j0.
  WeightedRatioSum sum(tol, (j0 >= 1 && lnW >= kExponentFloor) ? std::exp(lnW) * j0d * (j0d + 1.0) / 2.0 : 0.0);
  const double lnw = std::log(w);
  for (std::int64_t j = j0; j <= j0 + static_cast<std::int64_t>(nmax); ++j) {
    const double jd = static_cast<double>(j);
    if (!sum.add(p, lnW, jd)) {
      ierr = 3;
      return sum.value;
    }
    if (sum.done(lnW, p, tol)) return sum.value;
    logFactor += std::log((jd + beta) / (jd + 1.0));
    lnW = (jd + 1.0) * lnQ + logFactor + lnW0;
    if (lnT >= kExponentFloor) p = p - std::exp(lnT);
    lnT = lnT + lnw - std::log(jd + 1.0 + alpha);
  }
  ierr = 2;
  return sum.value;
}

}  // namespace tarvo
