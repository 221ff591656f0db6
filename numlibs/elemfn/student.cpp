// Student distribution function through the incomplete beta ratio, its tail
// computed directly beyond sqrt(nu) and wherever it is small.
#include "numlibs/elemfn/student.h"

#include <cmath>

#include "engine/numlib/probability/chi_square_normal.h"
#include "engine/numlib/probability/incomplete_beta.h"
#include "numlibs/elemfn/conventions.h"

namespace tarvo {
namespace {

// Below it the lower tail is computed directly (1/2 - f/2 has lost three digits).
constexpr double kDirectTail = 1e-3;

}  // namespace

double StuDis(const double& t, const double& nu, const double& numax, std::int32_t& ierr) {
  if (!dist::Positive(nu) || std::isnan(t) || std::isnan(numax)) {
    ierr = dist::kDomain;
    return -1.0;
  }
  if (nu > numax) {
    ierr = dist::kSuccess;
    return NorDis(t);
  }
  const double t2 = t * t;
  const double half = 0.5;
  const double shape = nu / 2.0;
  // Beyond |t| = sqrt(nu), and wherever 1/2 - f/2 would leave only the
  // rounding of f, the tail is its own ratio at nu/(nu + t^2), which holds
  // its digits where t^2/(nu + t^2) is near 1. t*t overflows for |t| beyond
  // 1e154, where the tail is 0.
  if (t2 <= nu) {
    const double f = BetaIx(t2 / (nu + t2), half, shape, ierr);
    if (t >= 0.0) return 0.5 + f / 2.0;
    if (0.5 - f / 2.0 >= kDirectTail || ierr != dist::kSuccess) return 0.5 - f / 2.0;
  }
  const double tail = BetaIx(std::isinf(t2) ? 0.0 : nu / (nu + t2), shape, half, ierr) / 2.0;
  return t >= 0.0 ? 1.0 - tail : tail;
}

}  // namespace tarvo
