// Noncentral chi-square as the Poisson mixture sum_j w_j G_j, w_j = e^-c c^j / j!
// (c = lambda/2), G_j the central tail with nu + 2j degrees of freedom. The
// smaller tail is summed from its own largest terms, in the direction in which
// its central values recur by additions alone (as Benton and Krishnamoorthy,
// Comput. Stat. Data Anal. 43, 2003, advise): the lower tail downwards from
// above its peak, P_(j-1) = P_j + D_(j-1), the upper one upwards from below it,
// Q_(j+1) = Q_j + D_j, with D_j = y^(h+j) e^-y / Gamma(h+j+1), y = x/2, h = nu/2.
// The starting weight and central value come from Loader's saddle-point form
// (C. Loader, 2000), so that no difference of large log-gamma values costs
// digits at large noncentralities.

#include "engine/numlib/probability/noncentral_chi_square.h"

#include <cmath>
#include <limits>

#include "engine/numlib/probability/chi_square_normal.h"
#include "engine/numlib/probability/incomplete_gamma_expansion.h"
#include "engine/numlib/probability/probability_common.h"
#include "engine/numlib/probability/saddle_point_terms.h"

namespace tarvo {

namespace probability {

namespace {

// The terms left out at either end, relative to the sum, and minus its logarithm.
constexpr double kRestShare = 1e-17;
constexpr double kLnRestShare = 39.143946580898274;
// The rounding of one step of the recurrences, relative to the sum, and that
// of the start per unit of the logarithms it is taken from.
constexpr double kStepRounding = 4.4e-16;
constexpr double kLogRounding = 4.4e-16;
// Iterations of the central series or fraction before it counts as failed.
constexpr int kCentralIterations = 1000000;
// Steps of the bounds that find where a sum starts: each is a multiplication,
// and a sum too wide for them is too wide for any limit of terms.
constexpr std::int64_t kBoundSteps = 1000000;
// A rescaling of the running terms, and its logarithm.
constexpr double kRescale = 1e-150;
constexpr double kLnRescale = -345.38776394910684;
// The logarithm of the smallest positive double.
constexpr double kLnSmallest = -744.44007192138126;

// ln(m^a e^-m / Gamma(a + 1)) for a >= 0 and m > 0, with the C library's
// log-gamma: a Poisson weight at a whole a, the step D between chi-square
// tails at a = h + j.
double LogPoissonTerm(double a, double m) {
  return probability::LogPoissonTerm(a, m, [](double x) { return std::lgamma(x); });
}

// ln P(a, y) or, when upper, ln Q(a, y), each with its relative accuracy;
// logStep = ln D(a). NaN when the series or the fraction did not converge.
double LogGammaTail(double a, double y, bool upper, double logStep) {
  if (UniformGammaExpansionServes(a, y)) {
    // Its exponential would underflow far from the mean; the series and the
    // fraction converge fast there.
    const double v = UniformGammaRatio(a, y, upper);
    if (v > 1e-290) return std::log(v);
  }
  if (y < a + 1.0) {
    // P = D(a) (1 + y/(a+1) + y^2/((a+1)(a+2)) + ...)
    double term = 1.0, sum = 1.0;
    int k = 1;
    for (; k <= kCentralIterations; ++k) {
      term *= y / (a + k);
      sum += term;
      if (term < 1e-17 * sum) break;
    }
    if (k > kCentralIterations) return std::nan("");
    const double logP = logStep + std::log(sum);
    return upper ? std::log1p(-std::exp(logP)) : logP;
  }
  // Q = a D(a) / (y + 1 - a - 1(1 - a)/(y + 3 - a - 2(2 - a)/(y + 5 - a - ...))),
  // by the modified Lentz method.
  constexpr double kLentzFloor = 1e-300;
  double b = y + 1.0 - a, c = 1.0 / kLentzFloor, d = 1.0 / b, h = d;
  int i = 1;
  for (; i <= kCentralIterations; ++i) {
    const double an = -i * (i - a);
    b += 2.0;
    d = an * d + b;
    if (std::fabs(d) < kLentzFloor) d = kLentzFloor;
    c = b + an / c;
    if (std::fabs(c) < kLentzFloor) c = kLentzFloor;
    d = 1.0 / d;
    const double del = d * c;
    h *= del;
    if (std::fabs(del - 1.0) < 4e-16) break;
  }
  if (i > kCentralIterations) return std::nan("");
  const double logQ = logStep + std::log(a) + std::log(h);
  return upper ? logQ : std::log1p(-std::exp(logQ));
}

// Chernoff's bound on the tail beyond x, at its best exponent: E e^(tX) with
// u = 1 - 2t; the lower tail when x lies below the mean.
// u = (nu + sqrt(nu^2 + 4 x lambda)) / (2x), written so that it overflows only
// where lambda / x does.
double LogTailBound(double x, double nu, double lambda) {
  const double half = nu / (2.0 * x), u = half + std::sqrt(half * half + lambda / x);
  return 0.5 * (x * (u - 1.0) - nu * std::log(u) - lambda * (u - 1.0) / u);
}

// The running terms of a sum, scaled by exp(scale): t the current term, s the
// step D times the current weight, sum the terms so far.
struct Walk {
  double t = 1.0, s = 0.0, sum = 1.0, scale = 0.0;
  std::int64_t added = 1;
  void Rescale() {
    if (t > 1.0 / kRescale || s > 1.0 / kRescale) {
      t *= kRescale;
      s *= kRescale;
      sum *= kRescale;
      scale -= kLnRescale;
    }
  }
};

struct TailSum {
  double value = 0.0, error = 0.0;
  std::int32_t status = 0;
};

// The start of a walk at index j: the weight, the central tail and the step
// there, scaled by the larger of the term and the step (an upper tail may be
// far below its step when h + j is near 0). Status 4 when the central tail did
// not converge; a start whose logarithm is -inf (past the range of the doubles,
// at degrees of freedom near the largest) leaves the tail at 0.
std::int32_t Start(double j, double c, double h, double y, bool upper, Walk& walk, double& logRounding) {
  const double logW = LogPoissonTerm(j, c), logD = LogPoissonTerm(h + j, y);
  const double logG = LogGammaTail(h + j, y, upper, logD);
  if (std::isnan(logG) || std::isnan(logD) || std::isnan(logW)) return 4;
  if (logG == -HUGE_VAL || logW == -HUGE_VAL) {
    walk.t = walk.s = walk.sum = 0.0;
    return 0;
  }
  const double excess = logD - logG;
  walk.scale = logW + (excess > 0.0 ? logD : logG);
  walk.t = excess > 0.0 ? std::exp(-excess) : 1.0;
  walk.s = excess > 0.0 ? 1.0 : std::exp(excess);
  walk.sum = walk.t;
  logRounding = kLogRounding * (std::fabs(logW) + std::fabs(logD) + std::fabs(logG) + 8.0);
  return 0;
}

TailSum Finish(const Walk& walk, double logRounding, std::int32_t status) {
  TailSum r;
  r.status = status;
  if (walk.sum == 0.0) return r;
  const double logValue = std::log(walk.sum) + walk.scale;
  r.value = logValue < kLnSmallest ? 0.0 : std::exp(logValue);
  if (!std::isfinite(r.value) || r.value > 1.0 + 1e-12) r.status = 4;
  r.error = r.value * (2.0 * kRestShare + logRounding + kStepRounding * static_cast<double>(walk.added));
  return r;
}

// sum_j w_j P_j. Its terms fall from s = min(k, j0) upwards, k the largest
// weight and j0 the first index where the step ratio c y / ((j+1)(h+j+1)) is
// at most 1, by at least (c/(j+1)) min(1, y/(h+j+1)) a step: the top is where
// that bound leaves less than kRestShare of the term at s (the bound's inverse
// is kept, so that a step multiplies and does not divide). Downwards the ratio
// of the terms, (j/c)(1 + D_(j-1)/P_j), falls as j does, so the rest below is
// at most t rho / (1 - rho) once rho < 1.
TailSum LowerSum(double c, double h, double y, std::int64_t terms) {
  const double k = std::floor(c);
  const double root = 0.5 * (std::sqrt(h * h + 4.0 * c * y) - h);
  const double j0 = std::fmax(0.0, std::ceil(root) - 1.0);
  const double overC = 1.0 / c, overY = 1.0 / y;
  double j = std::fmin(k, j0), inverse = 1.0;
  for (std::int64_t steps = 0;; ++steps) {
    // A comparison, not std::fmax: that is a call of the C library here.
    const double beyond = (h + j + 1.0) * overY, fall = (j + 1.0) * overC * (beyond > 1.0 ? beyond : 1.0);
    if (fall > 1.0 && 1.0 <= kRestShare * (fall - 1.0) * inverse) break;
    if (steps >= kBoundSteps || j + 1.0 == j) return {0.0, 1.0, 2};
    inverse *= fall;
    j += 1.0;
  }
  Walk walk;
  double logRounding = 0.0;
  if (Start(j, c, h, y, false, walk, logRounding) != 0) return {0.0, 1.0, 4};
  std::int32_t status = 0;
  while (j > 0.0 && walk.sum > 0.0) {
    const double f = j * overC, step = walk.s * ((h + j) * overY);
    const double next = f * (walk.t + step);
    // next / t = rho: next < t and next rho / (1 - rho) <= share of the sum.
    if (next < walk.t && next * walk.t <= kRestShare * (walk.t - next) * walk.sum) break;
    if (walk.added >= terms || !std::isfinite(next)) {
      status = 2;
      break;
    }
    walk.t = next;
    walk.s = f * step;
    walk.sum += next;
    ++walk.added;
    j -= 1.0;
    walk.Rescale();
  }
  return Finish(walk, logRounding, status);
}

// sum_j w_j Q_j, for y >= h + c. Below k the terms fall downwards by at least
// (i/c)((h+i-1)/y) from i to i - 1: Q_i <= D_(i-1) y/(y - h - i + 1), as
// (1 + u/y)^a <= e^(a u/y) under the integral of Q, and h + i - 1 < y there.
// With ln z <= z - 1 the n steps from k down to j = k - n leave at most
// e^-E(n) of the term at k, E(n) = a0 n + b n(n - 1), a0 = (c-k)/c + (y-h+1-k)/y,
// b = (1/c + 1/y)/2, and everything below j at most e^-E(n)/r of it, r = a0 + 2bn
// the exponent of the last step: the bottom is the least n with
// E(n) + ln r >= -ln kRestShare, found without a step. Upwards the ratio
// (c/(j+1))(1 + D_j/Q_j) falls as j grows (Q_j/D_j grows with j).
TailSum UpperSum(double c, double h, double y, std::int64_t terms) {
  const double k = std::floor(c);
  const double a0 = (c - k) / c + (y - h + 1.0 - k) / y, b = 0.5 / c + 0.5 / y;
  // The least n with E(n) >= share.
  auto span = [&](double share) {
    return std::ceil(((b - a0) + std::sqrt((a0 - b) * (a0 - b) + 4.0 * b * share)) / (2.0 * b));
  };
  double n = span(kLnRestShare);
  // r grows with n, so ln r at the first n serves for the second.
  if (const double r = a0 + 2.0 * b * n; r < 1.0) n = span(kLnRestShare - std::log(r));
  if (std::fmin(n, k) > static_cast<double>(kBoundSteps)) return {0.0, 1.0, 2};
  double j = std::fmax(0.0, k - n);
  Walk walk;
  double logRounding = 0.0;
  if (Start(j, c, h, y, true, walk, logRounding) != 0) return {0.0, 1.0, 4};
  std::int32_t status = 0;
  while (walk.sum > 0.0 || walk.s > 0.0) {
    const double f = c / (j + 1.0);
    const double next = f * (walk.t + walk.s);
    if (next < walk.t && next * walk.t <= kRestShare * (walk.t - next) * walk.sum) break;
    if (walk.added >= terms || !std::isfinite(next) || j + 1.0 == j) {
      status = 2;
      break;
    }
    walk.s = f * walk.s * (y / (h + j + 1.0));
    walk.t = next;
    walk.sum += next;
    ++walk.added;
    j += 1.0;
    walk.Rescale();
  }
  return Finish(walk, logRounding, status);
}

}  // namespace

NoncentralChiSquareTails NoncentralChiSquare(double x, double nu, double lambda, std::int64_t terms) {
  NoncentralChiSquareTails r;
  if (terms <= 0) {
    r.status = 2;
    r.error = 1.0;
    return r;
  }
  if (x == HUGE_VAL) {
    r.lower = 1.0;
    r.upper = 0.0;
    return r;
  }
  const bool lower = x < nu + lambda;
  // Beyond the smallest double the tail is 0 whatever the sum would take.
  if (LogTailBound(x, nu, lambda) < kLnSmallest) {
    r.lower = lower ? 0.0 : 1.0;
    r.upper = 1.0 - r.lower;
    return r;
  }
  const double c = lambda / 2.0, h = nu / 2.0, y = x / 2.0;
  const TailSum tail = lower ? LowerSum(c, h, y, terms) : UpperSum(c, h, y, terms);
  r.status = tail.status;
  r.error = tail.error;
  r.lower = lower ? tail.value : 1.0 - tail.value;
  r.upper = lower ? 1.0 - tail.value : tail.value;
  return r;
}

double NoncentralChiSquareLower(double x, double nu, double lambda, double tol, std::int64_t terms,
                                std::int32_t& ierr) {
  const NoncentralChiSquareTails tails = NoncentralChiSquare(x, nu, lambda, terms);
  ierr = tails.status;
  // An upper tail below half a unit of 1 leaves the distribution function at 1
  // however many of its terms were summed.
  if (ierr == 2 && x >= nu + lambda && LogTailBound(x, nu, lambda) < std::log(0x1p-54)) {
    ierr = 0;
    return 1.0;
  }
  // As in the central case, an accuracy below 1e-14 of the value is not promised.
  if (ierr == 0 && tails.error + kRelativeTolerance * tails.lower > tol / 2.0) ierr = 3;
  return tails.lower;
}

}  // namespace probability

double NchDis(const double& x, const double& nu, const double& lambda, const double& tol,
              const std::int32_t& nmax, std::int32_t& ierr) {
  using namespace probability;
  ierr = 0;
  if (!std::isfinite(x) || !std::isfinite(nu) || !std::isfinite(lambda) || !std::isfinite(tol) || x < 0.0 ||
      lambda < 0.0 || nu <= 0.0 || tol >= 1.0 || tol <= kSmallestAccuracy) {
    ierr = 1;
    return 0.0;
  }
  if (x == 0.0) return 0.0;  // a tiny x is evaluated: with few degrees of freedom the law there is far from 0

  std::int32_t chiErr = 0;
  if (lambda < kSmallestAccuracy) {
    const double value = ChiDis(nu * x, nu, kInnerChiSquareNumax, chiErr);
    if (chiErr != 0) {
      ierr = 4;
    } else if (kRelativeTolerance * value > tol) {
      ierr = 3;
    }
    return value;
  }
  // Below 1e-14 the accuracy may be less than the rounding of the chi-square
  // value with nu degrees of freedom, the largest of the mixture's.
  if (tol < kRelativeTolerance) {
    const double first = ChiDis(nu * x, nu, kInnerChiSquareNumax, chiErr);
    if (chiErr != 0) {
      ierr = 4;
      return 0.0;
    }
    if (kRelativeTolerance * first > tol) {
      ierr = 3;
      return 0.0;
    }
  }
  // nu x may pass the largest double: the law is then 1 there.
  return NoncentralChiSquareLower(nu * x, nu, lambda, tol, static_cast<std::int64_t>(nmax) + 1, ierr);
}

}  // namespace tarvo
