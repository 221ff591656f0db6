// Noncentral chi-square law as the Poisson mixture of central chi-square values,
// summed from the largest weight outwards; the error of the starting chi-square
// value is charged to the accuracy.
#include "numlibs/elemfn/noncentral_chi_square.h"

#include <cmath>

#include "engine/numlib/probability/chi_square_normal.h"
#include "numlibs/elemfn/conventions.h"

namespace tarvo {
namespace {

using namespace dist;

constexpr double kNormalApproxError = 1e-6;  // of the chi-square value above kInnerNuMax

}  // namespace

double ChiNcDis(const double& x, const double& nu, const double& lambda, const double& eps,
                const std::int32_t& nmax, std::int32_t& ierr) {
  ierr = kSuccess;
  if (!(x >= 0.0) || !NonNegative(lambda) || !Positive(nu) || !AccuracyOk(eps)) {
    ierr = kDomain;
    return 0.0;
  }
  // A tiny x is evaluated: with few degrees of freedom the law there is far from 0.
  if (x == 0.0) return 0.0;
  if (std::isinf(x)) return 1.0;

  const double numax = kInnerNuMax;
  std::int32_t inner = 0;
  if (lambda < kTiny) {
    const double value = ChiDis(x, nu, numax, inner);
    if (inner != 0) {
      ierr = kInnerFailure;
    } else if ((nu <= numax && value * kRoundingPerTerm > eps) ||
               (nu > numax && kNormalApproxError > eps)) {
      ierr = kAccuracy;
    }
    return value;
  }

  const ChiSquarePoissonMixture mixture(x, nu, lambda / 2.0, numax);
  if (mixture.startError() != 0) {
    ierr = kInnerFailure;
    return 0.0;
  }
  const double g = mixture.startValue();
  const double dof = nu + 2.0 * mixture.startIndex();
  const double budget = eps / 2.0 - (dof <= numax ? kRoundingPerTerm * g : kNormalApproxError);
  if (budget <= 0.0) {
    ierr = kAccuracy;
    return mixture.startWeight() * g;
  }
  return mixture.Sum(budget, static_cast<std::int64_t>(nmax) + 1, ierr);
}

}  // namespace tarvo
