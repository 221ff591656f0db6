// Noncentral chi-square law on the chi-square scale: the central case by the
// chi-square function, whose error is charged to the accuracy, the others by the
// engine's mixture, its smaller tail summed from its largest terms.
#include "numlibs/elemfn/noncentral_chi_square.h"

#include <cmath>

#include "engine/numlib/probability/chi_square_normal.h"
#include "engine/numlib/probability/noncentral_chi_square.h"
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

  if (lambda < kTiny) {
    std::int32_t inner = 0;
    const double value = ChiDis(x, nu, kInnerNuMax, inner);
    if (inner != 0) {
      ierr = kInnerFailure;
    } else if ((nu <= kInnerNuMax && value * kRoundingPerTerm > eps) ||
               (nu > kInnerNuMax && kNormalApproxError > eps)) {
      ierr = kAccuracy;
    }
    return value;
  }
  return probability::NoncentralChiSquareLower(x, nu, lambda, eps, static_cast<std::int64_t>(nmax) + 1, ierr);
}

}  // namespace tarvo
