// Poisson distribution function through the chi-square law:
// P(N <= k) = P(chi2(2k + 2) > 2 mu), the upper tail taken directly so that a
// small lower tail of the count keeps its digits.
#include "numlibs/elemfn/poisson.h"

#include <cmath>

#include "engine/numlib/probability/chi_square_normal.h"
#include "numlibs/elemfn/conventions.h"

namespace tarvo {

double PoiDis(const std::int32_t& k, const double& mu, std::int32_t& ierr) {
  if (k < 0 || !dist::NonNegative(mu)) {
    ierr = dist::kDomain;
    return 0.0;
  }
  ierr = dist::kSuccess;
  if (mu == 0.0) return 1.0;
  if (k == 0) return std::exp(-mu);
  const double point = 2.0 * mu;
  const double dof = 2.0 * static_cast<double>(k) + 2.0;
  const double numax = dist::kInnerNuMax;
  return ChiDisUpper(point, dof, numax, ierr);
}

}  // namespace tarvo
