// Psi-square law as the negative binomial mixture
// sum_j w_j I_y(nu1/2 + j, nu2/2 + j), both shapes growing with j: oriented so
// that the ratios fall, each ratio after the first from the two-shape step
// recurrence, and the bound taken at the peak of the ratios when they rise first.
#include "numlibs/elemfn/psi_square.h"

#include <cmath>

#include "engine/numlib/probability/noncentral_chi_square.h"
#include "engine/numlib/probability/incomplete_beta.h"
#include "numlibs/elemfn/conventions.h"

namespace tarvo {
namespace {

using namespace dist;

constexpr double kLogFloor = 1e-307;
constexpr double kLimitNu2 = 1e9;
constexpr double kLargestPeak = 2147483647.0;

}  // namespace

double Psi2Dis(const double& x, const double& nu1, const double& nu2, const double& lambda,
               const double& eps, const std::int32_t& nmax, std::int32_t& flag,
               std::int32_t& ierr) {
  ierr = kSuccess;
  flag = 0;
  if (!(x >= 0.0) || !NonNegative(lambda) || !Positive(nu1) || !Positive(nu2) ||
      !AccuracyOk(eps)) {
    ierr = kDomain;
    return 0.0;
  }
  if (std::isinf(x)) return 1.0;
  const double y = nu1 * x / (lambda + nu2 + nu1 * x);
  const double yc = (nu2 + lambda) / (x * nu1 + nu2 + lambda);
  if (y <= kLogFloor) return 0.0;
  if (yc <= kLogFloor) return 1.0;
  const double a = nu1 / 2.0;
  const double b = nu2 / 2.0;
  const double half = 0.5;

  std::int32_t inner = 0;
  if (lambda < kTiny) {
    const double value = BetaIx(nu1 * x / (nu1 * x + nu2), a, b, inner);
    if (inner != 0) ierr = kInnerFailure;
    return value;
  }
  if (std::fabs(nu1 - 1.0) < kTiny) {
    // (T + sqrt(lambda))^2 with T Student on nu2 degrees of freedom.
    const double r = 2.0 * std::sqrt(lambda * x);
    const double uMinus = (x + lambda - r) / ((x + lambda - r) + nu2);
    const double uPlus = (x + lambda + r) / ((x + lambda + r) + nu2);
    const double s = x >= lambda ? 1.0 : -1.0;
    std::int32_t innerMinus = 0;
    const double value =
        (BetaIx(uPlus, half, b, inner) + s * BetaIx(uMinus, half, b, innerMinus)) / 2.0;
    if (inner != 0 || innerMinus != 0) ierr = kInnerFailure;
    return value;
  }
  if (nu2 > kLimitNu2) {
    flag = 1;
    const double value = NchDis(x, nu1, lambda, eps, nmax, inner);
    if (inner != 0) ierr = kInnerFailure;
    return value;
  }

  bool complement;
  if (std::fabs(y - 0.5) < kTiny) {
    if (std::fabs(nu1 - nu2) < kTiny) return 0.5;
    complement = nu1 > nu2;
  } else {
    complement = y > 0.5;
  }
  const double bigY = complement ? yc : y;
  const double bigA = complement ? b : a;
  const double bigB = complement ? a : b;
  auto result = [&](double s) { return complement ? 1.0 - s : s; };

  const double e = eps / 2.0;
  const double limit = e * kRoundingLimit;
  const double w0 = b * std::log(nu2 / (nu2 + lambda));
  const double lq = std::log(lambda / (lambda + nu2));
  const double c1 = (a + b) * bigY - bigB;
  const double c2 = 2.0 * bigY - 1.0;
  double ratio = BetaIx(bigY, bigA, bigB, inner);
  if (inner != 0) {
    ierr = kInnerFailure;
    return 0.0;
  }
  double bound = ratio;
  // Through ln B(a, b): log-gamma differences would lose (a + b) ln(a + b) ulps.
  double d = a * std::log(y) + b * std::log(yc) - std::log(a) - std::log(b) -
             incbeta::BETALN(a, b);
  double step = ExpOrZero(d);

  // The ratios rise while j < -c1/c2 when A > B; until then the bound is the
  // ratio at the peak.
  std::int64_t peak = 0;
  if (bigA > bigB) {
    const double g = -c1 / c2;
    if (!(std::fabs(g) < kLargestPeak)) {
      bound = 1.0;
      peak = static_cast<std::int64_t>(nmax) + 1;
    } else {
      peak = static_cast<std::int64_t>(std::trunc(g)) + 1;
      if (peak > 0) {
        const double ap = bigA + static_cast<double>(peak);
        const double bp = bigB + static_cast<double>(peak);
        bound = BetaIx(bigY, ap, bp, inner);
        if (inner != 0) {
          ierr = kInnerFailure;
          return 0.0;
        }
      }
    }
  }

  const double lnYY = std::log(y * yc);
  double w = w0;
  double logSum = 0.0;
  double s = 0.0, q = 0.0, r = 0.0;
  for (std::int64_t j = 0; j <= static_cast<std::int64_t>(nmax); ++j) {
    const double jd = static_cast<double>(j);
    if (ratio > 0.0 && std::log(ratio) + w >= kExpFloor) {
      const double t = std::exp(std::log(ratio) + w);
      s += t;
      r += jd * t;
      if (r >= limit) {
        ierr = kAccuracy;
        return result(s);
      }
    }
    if (w >= kExpFloor) q += std::exp(w);
    if (j >= peak) bound = ratio;
    if ((1.0 - q) * bound + RoundingCharge(r) < e) return result(s);
    logSum += std::log((jd + b) / (jd + 1.0));
    w = w0 + (jd + 1.0) * lq + logSum;
    ratio += (jd * c2 + c1) * step;
    d += lnYY + std::log((2.0 * jd + 1.0 + a + b) * (2.0 * jd + a + b) /
                         ((b + jd + 1.0) * (a + jd + 1.0)));
    step = ExpOrZero(d);
  }
  ierr = kTermLimit;
  return result(s);
}

}  // namespace tarvo
