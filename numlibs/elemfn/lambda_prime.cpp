// Lambda-prime law Z + t sqrt(W/nu): the Student value at -|t| plus a series of
// beta-type weights times central chi-square values at lambda^2, both parities
// of the index summed together; every term after the first two comes from
// two-step recurrences, in logarithms while below the exponent floor.
#include "numlibs/elemfn/lambda_prime.h"

#include <cmath>

#include "engine/numlib/probability/chi_square_normal.h"
#include "numlibs/elemfn/conventions.h"
#include "numlibs/elemfn/student.h"

namespace tarvo {
namespace {

using namespace dist;

constexpr std::int32_t kOutsideUnit = 7;
constexpr double kNormalNu = 1e5;  // above it, the normal approximation
constexpr double kSearchFrom = 200.0;
constexpr double kNegligible = 1e-20;

// One parity of the series: weight, chi-square value, chi-square decrement.
struct Slot {
  FloorTracked g;
  double x;
  FloorTracked e;
};

}  // namespace

double LpDis(const double& lambda, const double& nu, const double& t, const double& eps,
             const std::int32_t& nmax, std::int32_t& ierr) {
  ierr = kSuccess;
  if (!Positive(nu) || !AccuracyOk(eps) || !Finite(t * t) || std::isnan(lambda)) {
    ierr = kDomain;
    return 0.0;
  }
  if (std::isinf(lambda)) return lambda > 0.0 ? 1.0 : 0.0;
  if (std::fabs(t) < kTiny) return NorDis(lambda);
  if (nu > kNormalNu) {
    const double c = 1.0 - 1.0 / (4.0 * nu);
    return NorDis((lambda - c * t) / std::sqrt(t * (1.0 - c * c) * t + 1.0));
  }

  std::int32_t stuErr = 0;
  const double minusAbsT = -std::fabs(t);
  const double numax = kInnerNuMax;
  const double student = StuDis(minusAbsT, nu, numax, stuErr);

  double pPos = 0.0, pNeg = 0.0;
  if (std::fabs(lambda) >= kTiny) {
    const double d = lambda * lambda;
    const double h = d / 2.0;
    const double lnH = std::log(h);
    const double b = nu / 2.0;
    const double t2 = t * t;
    const double x = t2 / (t2 + nu);
    const double lnX = std::log(x);
    const double g0 = b * std::log(nu / (t2 + nu)) - std::log(2.0);
    const double lgb = std::lgamma(b);
    const bool negative = (lambda > 0.0) != (t > 0.0);
    const double half = eps / 2.0;
    const double limit = half * kRoundingLimit;

    auto logWeight = [&](double i) {
      return std::lgamma(i / 2.0 + b) + g0 - lgb - std::lgamma(i / 2.0 + 1.0) + (i / 2.0) * lnX;
    };
    auto logDecrement = [&](double n) {
      return ((n + 1.0) / 2.0) * lnH - h - std::lgamma((n + 3.0) / 2.0);
    };

    // Where the weights peak; with a large t the leading ones are negligible.
    double m = 2.0 * std::round(t2 / 2.0 - t2 / nu - 0.5);
    if (m < 0.0) m = 0.0;
    double j0 = 0.0;
    if (m >= kSearchFrom && g0 < std::log(kNegligible)) {
      const double wm = logWeight(m);
      if (wm >= kExpFloor && std::exp(wm) >= kNegligible) {
        double lo = 0.0, hi = m;
        while (lo + 1.0 < hi) {
          const double mid = std::floor((lo + hi) / 2.0);
          if (mid <= lo || mid >= hi) break;  // indices past 2^53 are not all representable
          const double wmid = logWeight(mid);
          if (wmid >= kExpFloor && std::exp(wmid) * (mid + 1.0) >= kNegligible) {
            hi = mid;
          } else {
            lo = mid;
          }
        }
        j0 = lo;
      }
    }

    double r = 0.0;
    std::int32_t chiErr = 0;
    const int first = static_cast<int>(std::fmod(j0, 2.0));
    const double dof0 = j0 + 1.0, dof1 = j0 + 2.0;
    const double x0 = ChiDis(d, dof0, numax, chiErr);
    if (chiErr != 0) {
      ierr = kInnerFailure;
      return 0.0;
    }
    const double x1 = ChiDis(d, dof1, numax, chiErr);
    if (chiErr != 0) {
      ierr = kInnerFailure;
      return 0.0;
    }
    const double w0 = j0 == 0.0 ? g0 : logWeight(j0);
    // The slot of j0 and that of j0 + 1, each in its own variable rather than picked
    // from an array by the parity of the step, so that the two recurrences overlap.
    Slot start{FloorTracked(w0), x0, FloorTracked(logDecrement(j0))};
    Slot next{FloorTracked(logWeight(j0 + 1.0)), x1, FloorTracked(logDecrement(j0 + 1.0))};
    if (j0 >= 1.0) r = j0 * (j0 + 1.0) / 2.0 * ExpOrZero(w0);  // charge of the skipped terms

    // The weights g(n) add up to 1 - T(-|t|), not to 1: the weight still to come is
    // that total less the weights used. Bounding by 1 less the weights used would
    // hold the sum until the chi-square values fall below the accuracy, about
    // lambda^2 terms, long after the weights have.
    const double total = stuErr == 0 ? 1.0 - student : 1.0;
    double q = 0.0;
    bool stopped = false;
    double n = j0;
    // Adds the term of index n from its slot and advances the slot two indices;
    // true once the sum stops. The terms of even n are subtracted when lambda and
    // t differ in sign.
    const auto visit = [&](Slot& s, bool subtract) {
      const double xs = s.x;
      const double g = s.g.value();
      if (xs > 0.0 && g > 0.0) {
        const double term = g * xs;
        if (subtract) {
          pNeg += term;
        } else {
          pPos += term;
        }
        r += n * term;
        if (r >= limit) {
          ierr = kAccuracy;
          return true;
        }
      }
      q += g;
      const double rest = total - q;
      if ((rest > 0.0 ? rest : 0.0) * xs + RoundingCharge(r) < half) return true;
      s.g.Multiply(x * (n / 2.0 + b) / (n / 2.0 + 1.0));
      if (s.e.aboveFloor()) s.x = xs - s.e.value();
      s.e.Multiply(d / (n + 3.0));
      return false;
    };
    const bool subtractStart = negative && first == 0, subtractNext = negative && first == 1;
    const std::int64_t steps = static_cast<std::int64_t>(nmax) + 1;
    for (std::int64_t step = 0; step < steps; step += 2) {
      if (visit(start, subtractStart)) {
        stopped = true;
        break;
      }
      n += 1.0;
      if (step + 1 >= steps) break;
      if (visit(next, subtractNext)) {
        stopped = true;
        break;
      }
      n += 1.0;
    }
    if (!stopped) ierr = kTermLimit;
  }

  double value = student + (pPos - pNeg);
  if (stuErr != 0) {
    ierr = kInnerFailure;
    return value;
  }
  if (t < 0.0) value = 1.0 - value;
  if (value < 0.0) {
    if (value >= -eps) return 0.0;
    ierr = kOutsideUnit;
  } else if (value > 1.0) {
    if (value <= 1.0 + eps) return 1.0;
    ierr = kOutsideUnit;
  }
  return value;
}

}  // namespace tarvo
