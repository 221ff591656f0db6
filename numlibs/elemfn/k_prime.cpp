// K-prime law: the classical series of the noncentral Student law averaged over
// the random noncentrality delta sqrt(V1/nu1),
//   P = T + S_odd +- S_even, w(m) = 1/2 Gamma(m/2 + h1)/(Gamma(h1) Gamma(m/2 + 1))
//   q^(m/2) (1 - q)^h1, B(m) = I_r((m + 1)/2, nu2/2), r = x^2/(nu2 + x^2),
// T the Student value on nu1 degrees of freedom at -|delta|; the two parities
// summed together from near the mode of the weights, both ways.
#include "numlibs/elemfn/k_prime.h"

#include <algorithm>
#include <cmath>

#include "engine/numlib/probability/incomplete_beta.h"
#include "numlibs/elemfn/conventions.h"
#include "numlibs/elemfn/lambda_prime.h"
#include "numlibs/elemfn/student.h"

namespace tarvo {
namespace {

using namespace dist;

constexpr double kLimitNu = 2e6;
constexpr double kNearOne = 4.46e-16;
constexpr std::int32_t kOutsideUnit = 5;  // added to the status reached

// One end of one parity's sum: index m, beta value, weight, decrement.
struct End {
  double m;
  double b;
  double w;
  double d;
};

struct Outcome {
  double value;
  std::int32_t ierr;
  bool combined;  // false for the early returns, which need no fallback or clamp
};

Outcome Series(double x, double nu1, double nu2, double delta, double eps, std::int32_t nmax) {
  // Degrees of freedom whose half underflows to 0 leave weights that are no numbers.
  if (!Positive(nu1 / 2.0) || !Positive(nu2 / 2.0) || !AccuracyOk(eps) || std::isnan(x) ||
      !Finite(delta * delta)) {
    return {0.0, kDomain, false};
  }
  if (std::isinf(x)) return {x > 0.0 ? 1.0 : 0.0, kSuccess, false};

  std::int32_t ierr = kSuccess;
  double sum[2] = {0.0, 0.0};  // even, odd
  bool negativePoint = false;
  std::int32_t inner = 0;
  const double numax = kInnerNuMax;
  if (std::fabs(x) >= kTiny) {
    if (std::fabs(delta) < kTiny) {
      const double value = StuDis(x, nu2, numax, inner);
      return {value, inner != 0 ? kInnerFailure : kSuccess, false};
    }
    if (nu1 > kLimitNu) {
      const double value = 1.0 - LpDis(delta, nu2, x, eps, nmax, inner);
      return {value, inner != 0 ? kInnerFailure : kSuccess, false};
    }
    if (nu2 > kLimitNu) {
      const double value = LpDis(x, nu1, delta, eps, nmax, inner);
      return {value, inner != 0 ? kInnerFailure : kSuccess, false};
    }
    const double x2 = x * x;
    const double r = std::isinf(x2) ? 1.0 : x2 / (nu2 + x2);
    const double h1 = nu1 / 2.0, h2 = nu2 / 2.0;
    if (std::fabs(r - 1.0) < kNearOne) return {x <= 0.0 ? 0.0 : 1.0, kSuccess, false};
    negativePoint = (delta < 0.0 ? -x : x) < 0.0;
    const double delta2 = delta * delta;
    const double q = delta2 / (delta2 + nu1);
    const double lnQ = std::log(q), lnQc = std::log1p(-q);
    const double lnR = std::log(r), lnRc = std::log1p(-r);

    auto beta = [&](double m, double& value) {
      const double shape = (m + 1.0) / 2.0;
      value = BetaIx(r, shape, h2, inner);
      return inner == 0;
    };
    auto logWeight = [&](double m) {
      return -std::log(2.0) + std::lgamma(m / 2.0 + h1) - std::lgamma(h1) -
             std::lgamma(m / 2.0 + 1.0) + (m / 2.0) * lnQ + h1 * lnQc;
    };
    auto logDecrement = [&](double m) {
      const double s = (m + 1.0) / 2.0;
      return s * lnR + h2 * lnRc - std::log(s) - incbeta::BETALN(s, h2);  // see BncDis
    };
    const Outcome betaFailed{0.0, kInnerFailure, false};

    double k = std::trunc(delta2 - 2.0 * delta2 / nu1);
    if (!(k >= 10.0)) k = 0.0;
    k = 2.0 * std::floor(k / 2.0);
    double i0 = 0.0;
    if (!beta(0.0, i0)) return betaFailed;
    double bk = i0;
    if (k > 0.0) {
      if (!beta(k, bk)) return betaFailed;
      if (bk < 0.01 * i0) {
        // Far in the lower tail the terms peak below the mode of the weights.
        k = 2.0 * std::floor(std::trunc(k * r) / 2.0);
        bk = i0;
        if (k > 0.0 && !beta(k, bk)) return betaFailed;
      }
    }

    End up[2], down[2];
    double total = 0.0;
    bool started = false;
    if (k > 0.0) {
      double bk1 = 0.0;
      if (!beta(k + 1.0, bk1)) return betaFailed;
      const double ld = logDecrement(k), ld1 = logDecrement(k + 1.0),
                   ldm1 = logDecrement(k - 1.0);
      if (ld >= kExpFloor && ld1 >= kExpFloor && ldm1 >= kExpFloor) {
        const double wk = ExpOrZero(logWeight(k)), wk1 = ExpOrZero(logWeight(k + 1.0)),
                     wkm1 = ExpOrZero(logWeight(k - 1.0));
        const double dk = std::exp(ld), dk1 = std::exp(ld1), dkm1 = std::exp(ldm1);
        up[0] = down[0] = End{k, bk, wk, dk};
        up[1] = End{k + 1.0, bk1, wk1, dk1};
        down[1] = End{k - 1.0, bk1 + dkm1, wkm1, dkm1};
        sum[0] = wk * bk;
        sum[1] = wk1 * bk1 + wkm1 * down[1].b;
        total = wk + wk1 + wkm1;
        started = true;
      } else {
        k = 0.0;
      }
    }
    if (!started) {
      const double w0 = 0.5 * std::exp(h1 * lnQc);
      const double w1 = 0.5 * std::exp(h1 * lnQc - std::lgamma(h1) + 0.5 * lnQ +
                                       std::lgamma(h1 + 0.5) - std::lgamma(1.5));
      double b1 = 0.0;
      if (!beta(1.0, b1)) return betaFailed;
      const double ld0 = logDecrement(0.0);
      if (ld0 < kExpFloor) return {0.0, kAccuracy, false};
      up[0] = End{0.0, i0, w0, std::exp(ld0)};
      up[1] = End{1.0, b1, w1, h2 * r * std::exp(h2 * lnRc)};
      sum[0] = w0 * i0;
      sum[1] = w1 * b1;
      total = w0 + w1;
    }

    double previous[2] = {-1.0, -1.0};
    auto stalled = [&](int parity, double before) {
      previous[parity] = before;
      return sum[0] == previous[0] && sum[1] == previous[1];
    };
    auto moveUp = [&](End& e) {
      const double m = e.m + 2.0;
      e.b = std::max(e.b - e.d, 0.0);
      e.w = e.w * q * (m - 2.0 + nu1) / m;
      e.m = m;
    };
    // D(m) from D(m - 2), once the state has moved up to m.
  auto advanceUp = [&](End& e) { e.d = e.d * r * (e.m - 1.0 + nu2) / (e.m + 1.0); };

    const double limit = static_cast<double>(nmax);
    const double reach = std::min(limit, k);
    bool done = false;
    for (double i = 1.0; i <= reach - 1.0 && !done; i += 1.0) {
      const int parity = static_cast<int>(std::fmod(k + 1.0 + i, 2.0));
      End& u = up[parity];
      End& dn = down[parity];
      moveUp(u);
      dn.d = dn.d * (dn.m + 1.0) / (r * (dn.m - 1.0 + nu2));
      dn.b += dn.d;
      dn.w = dn.w * dn.m / (q * (dn.m - 2.0 + nu1));
      dn.m -= 2.0;
      const double before = sum[parity];
      sum[parity] += u.w * u.b + dn.w * dn.b;
      total += u.w + dn.w;
      if (!std::isfinite(sum[parity])) {
        ierr = kAccuracy;
        done = true;
      } else if ((1.0 - total) * i0 <= eps) {
        done = true;
      } else if (stalled(parity, before)) {
        ierr = kStalled;
        done = true;
      } else {
        advanceUp(u);
      }
    }
    const double s0 = std::max(reach, 1.0);
    for (double m = k + s0 + 1.0; m <= k + limit && !done; m += 1.0) {
      const int parity = static_cast<int>(std::fmod(m, 2.0));
      End& u = up[parity];
      moveUp(u);
      const double before = sum[parity];
      sum[parity] += u.w * u.b;
      total += u.w;
      // A sum that is no longer a number can only stay so, up to the term limit.
      if (!std::isfinite(sum[parity])) {
        ierr = kAccuracy;
        done = true;
      } else if ((1.0 - total) * u.b <= eps) {
        done = true;
      } else if (stalled(parity, before)) {
        ierr = kStalled;
        done = true;
      } else {
        advanceUp(u);
      }
    }
    if (!done) ierr = kTermLimit;
  }

  const double absDelta = -std::fabs(delta);
  const double t = StuDis(absDelta, nu1, numax, inner);
  double value = t + sum[1] + (negativePoint ? -sum[0] : sum[0]);
  if (inner != 0) return {value, kInnerFailure, false};
  if (delta < 0.0) value = 1.0 - value;
  return {value, ierr, true};
}

}  // namespace

namespace {

// The series of KpDis alone, without the fallback and the clamp to [0, 1].
void KpSer(const double& x, const double& nu1, const double& nu2, const double& delta,
           const double& eps, const std::int32_t& nmax, std::int32_t& ierr, double& value) {
  const Outcome o = Series(x, nu1, nu2, delta, eps, nmax);
  ierr = o.ierr;
  value = o.value;
}

}  // namespace

double KpDis(const double& x, const double& nu1, const double& nu2, const double& delta,
             const double& eps, const std::int32_t& nmax, std::int32_t& ierr) {
  const Outcome o = Series(x, nu1, nu2, delta, eps, nmax);
  ierr = o.ierr;
  double value = o.value;
  if (!o.combined) return value;
  if (ierr == kStalled) {
    std::int32_t mirrorErr = 0;
    double mirror = 0.0;
    KpSer(delta, nu2, nu1, x, eps, nmax, mirrorErr, mirror);
    if (mirrorErr == kSuccess) {
      ierr = kSuccess;
      value = 1.0 - mirror;
    }
  }
  if (value < 0.0) {
    if (value >= -eps) return 0.0;
    ierr += kOutsideUnit;
  } else if (value > 1.0) {
    if (value <= 1.0 + eps) return 1.0;
    ierr += kOutsideUnit;
  }
  return value;
}

}  // namespace tarvo
