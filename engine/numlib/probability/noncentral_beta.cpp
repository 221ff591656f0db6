// The noncentral beta/F-type law X = chi'2_a(lambda S2) / S2, S2 = chi2_b / b:
// a negative binomial mixture of incomplete beta ratios with a two-term
// recurrence between them, and its quantile by a bracketing search.

#include "engine/numlib/probability/noncentral_beta.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/numlib/probability/incomplete_beta.h"
#include "engine/numlib/probability/noncentral_chi_square.h"
#include "engine/numlib/probability/probability_common.h"

namespace tarvo {

using namespace probability;

namespace {

constexpr double kLimitLawB = 1e9;
constexpr double kLargestIndex = 2147483647.0;
constexpr double kInverseHuge = 1e307;

}  // namespace

double NcbDis(const double& x, const double& a, const double& b, const double& lambda,
              const double& tol, const std::int32_t& nmax, std::int32_t& flag, std::int32_t& ierr) {
  flag = 0;
  ierr = 0;
  if (!std::isfinite(x) || !std::isfinite(a) || !std::isfinite(b) || !std::isfinite(lambda) ||
      !std::isfinite(tol) || x < 0.0 || lambda < 0.0 || a <= 0.0 || b <= 0.0 || tol >= 1.0 ||
      tol <= kSmallestAccuracy) {
    ierr = 1;
    return 0.0;
  }
  const double u = x / (x + b + lambda);
  const double v = (b + lambda) / (x + b + lambda);
  if (u <= kLogFloor) return 0.0;
  if (v <= kLogFloor) return 1.0;

  std::int32_t betaErr = 0;
  if (lambda < kSmallestAccuracy) {
    const double value = BetaIx(x / (x + b), a / 2.0, b / 2.0, betaErr);
    if (betaErr != 0) ierr = 4;
    return value;
  }
  if (std::fabs(a - 1.0) < kSmallestAccuracy) {
    // The square of a Student variable shifted by sqrt(lambda).
    const double r = 2.0 * std::sqrt(lambda * x);
    const double s = x >= lambda ? 1.0 : -1.0;
    const double y1 = (x + lambda - r) / (x + lambda - r + b);
    const double y2 = (x + lambda + r) / (x + lambda + r + b);
    std::int32_t err2 = 0;
    const double i1 = BetaIx(y1, 0.5, b / 2.0, betaErr);
    const double i2 = BetaIx(y2, 0.5, b / 2.0, err2);
    if (betaErr != 0 || err2 != 0) ierr = 4;
    return (s * i1 + i2) / 2.0;
  }
  if (b > kLimitLawB) {
    std::int32_t chiErr = 0;
    const double value = NchDis(x / a, a, lambda, tol, nmax, chiErr);
    if (chiErr != 0) ierr = 4;
    flag = 1;
    return value;
  }

  // Orientation: run the series where its ratios are small.
  bool complement = false;
  double xs = u;
  double as = a / 2.0;
  double bs = b / 2.0;
  if (std::fabs(u - 0.5) >= kSmallestAccuracy) {
    if (u > 0.5) {
      complement = true;
      xs = v;
      std::swap(as, bs);
    }
  } else {
    if (std::fabs(a - b) < kSmallestAccuracy) return 0.5;
    if (a > b) {
      complement = true;
      std::swap(as, bs);
    }
  }
  const double s = (a + b) / 2.0;

  const double halfB = b / 2.0;
  // ln(b/(b + lambda)) as -ln(1 + lambda/b): the quotient, rounded near 1 when
  // lambda << b, would lose every digit of its logarithm.
  const double lnP = -std::log1p(lambda / b);
  const double lnQ = std::log(lambda / (b + lambda));
  const double lnW0 = halfB * lnP;
  double lnW = lnW0;
  double logFactor = 0.0;

  double ratio = BetaIx(xs, as, bs, betaErr);
  if (betaErr != 0) {
    ierr = 4;
    return 0.0;
  }
  // log of u^(a/2) v^(b/2) / (B(a/2, b/2) (a/2) (b/2)), the first recurrence
  // step. The logarithm of whichever of u, v is near 1 comes from the other one,
  // and ln B from the beta routines: with b large, ln v from the rounded v and
  // ln Gamma(s) - ln Gamma(b/2) from the library would each lose most digits.
  double lnU, lnV;
  if (u <= 0.375) {
    lnU = std::log(u);
    lnV = std::log1p(-u);
  } else if (v <= 0.375) {
    lnU = std::log1p(-v);
    lnV = std::log(v);
  } else {
    lnU = std::log(u);
    lnV = std::log(v);
  }
  double logStep = (a / 2.0) * lnU + (b / 2.0) * lnV - incbeta::BETALN(a / 2.0, b / 2.0) -
                   std::log(a / 2.0) - std::log(b / 2.0);
  const double lnUV = lnU + lnV;

  // The ratios still to come are bounded by the current one, except where they
  // first rise (as > bs): up to index K the bound is the ratio at K.
  bool boundIsOne = false;
  std::int64_t boundUntil = 0;
  double peakBound = 0.0;
  if (as > bs) {
    const double jStar = -(s * xs - bs) / (2.0 * xs - 1.0);
    if (!(std::fabs(jStar) < kLargestIndex)) {
      boundIsOne = true;
    } else {
      const std::int64_t k = static_cast<std::int64_t>(jStar) + 1;
      if (k > 0) {
        peakBound = BetaIx(xs, as + k, bs + k, betaErr);
        if (betaErr != 0) {
          ierr = 4;
          return 0.0;
        }
        boundUntil = k;
      }
    }
  }

  WeightedRatioSum sum(tol);
  bool converged = false;
  for (std::int64_t j = 0; j <= nmax; ++j) {
    if (!sum.add(ratio, lnW, static_cast<double>(j))) {
      ierr = 3;
      converged = true;
      break;
    }
    const double bound = boundIsOne ? 1.0 : (j < boundUntil ? peakBound : ratio);
    if (sum.done(lnW, bound, tol)) {
      converged = true;
      break;
    }
    const double jd = static_cast<double>(j);
    logFactor += std::log((halfB + jd) / (jd + 1.0));
    lnW = (jd + 1.0) * lnQ + logFactor + lnW0;
    const double g = logStep < kExponentFloor ? 0.0 : std::exp(logStep);
    ratio = ratio + g * ((s + 2.0 * jd) * xs - (bs + jd));
    logStep = logStep + lnUV +
              std::log((s + 2.0 * jd) * (s + 2.0 * jd + 1.0) / ((a / 2.0 + jd + 1.0) * (b / 2.0 + jd + 1.0)));
  }
  if (!converged) ierr = 2;
  return complement ? 1.0 - sum.value : sum.value;
}

double NcbInv(const double& p, const double& a, const double& b, const double& lambda,
              const double& tol, const std::int32_t& nmax, std::int32_t& flag, std::int32_t& ierr) {
  flag = 0;
  ierr = 0;
  if (!(p >= 0.0 && p <= 1.0) || !std::isfinite(a) || !std::isfinite(b) || !std::isfinite(lambda) ||
      lambda < 0.0 || a <= 0.0 || b <= 0.0 || !(tol < 1.0 && tol > 1e-12)) {
    ierr = 1;
    return -kInverseHuge;
  }
  if (p <= tol) return 0.0;
  if (p >= 1.0 - tol) return kInverseHuge;

  const std::int32_t innerLimit = static_cast<std::int32_t>(
      std::min<std::int64_t>(10 * static_cast<std::int64_t>(nmax), std::numeric_limits<std::int32_t>::max()));
  const double c = b - 2.0 > 1.0 ? 1.0 / (b - 2.0) : 1.0;
  const double mean = a * b * c + lambda;
  double x0 = mean;
  double d = mean;
  if (b > 4.0) {
    d = std::sqrt(2.0 * a * b * b * c * c * (a + b - 2.0) / (b - 4.0) + 4.0 * lambda * b * c);
    x0 = mean + d * ApproximateNormalQuantile(p);
  }

  std::int32_t code = 0;
  auto eval = [&](double x) { return NcbDis(x, a, b, lambda, tol, innerLimit, flag, code); };

  double f0 = 0.0;
  if (x0 < 0.0) {
    x0 = 0.0;
  } else {
    f0 = eval(x0);
    if (code != 0) {
      ierr = -code;
      return -kInverseHuge;
    }
    if (std::fabs(p - f0) <= tol) return x0;
  }

  double xl = 0.0, fl = 0.0, xh = x0, fh = f0;
  if (f0 < p) {
    // Upward by one standard deviation at a time; a quantile far out in a heavy
    // tail would take astronomically many such steps, so after 100 of them the
    // step doubles each time.
    double x = x0;
    double fx = f0;
    double stride = d;
    for (int k = 1;; ++k) {
      const double previous = x;
      const double fPrevious = fx;
      if (k > 100) stride *= 2.0;
      x = x + stride;
      if (!(x < kInverseHuge)) {
        ierr = 2;
        return kInverseHuge;
      }
      fx = eval(x);
      if (code != 0) {
        ierr = -code;
        return -kInverseHuge;
      }
      if (std::fabs(p - fx) <= tol) return x;
      if (fx > p) {
        xl = previous;
        fl = fPrevious;
        xh = x;
        fh = fx;
        break;
      }
    }
  }

  double x = x0;
  for (std::int32_t pass = 0; pass < nmax; ++pass) {
    for (int half = 0; half < 2; ++half) {
      x = half == 0 ? xl + (p - fl) * (xh - xl) / (fh - fl) : (xl + xh) / 2.0;
      const double fx = eval(x);
      if (code != 0) {
        ierr = -code;
        return -kInverseHuge;
      }
      if (std::fabs(p - fx) <= tol) return x;
      if (fx <= p) {
        xl = x;
        fl = fx;
      } else {
        xh = x;
        fh = fx;
      }
    }
  }
  ierr = 2;
  return x;
}

}  // namespace tarvo
