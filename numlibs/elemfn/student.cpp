// Student distribution function through the incomplete beta ratio.
#include "numlibs/elemfn/student.h"

#include <cmath>

#include "engine/numlib/probability/chi_square_normal.h"
#include "engine/numlib/probability/incomplete_beta.h"
#include "numlibs/elemfn/conventions.h"

namespace tarvo {

namespace {

// From these degrees of freedom on, the rounding of 1 - x, magnified nu/2
// times by the power of the ratio, passes 1e-12 of the value.
constexpr double kComplementSepare = 1e4;

// I_x(a, b) with y = 1 - x given apart: at huge degrees of freedom the point
// of the ratio lies so near an end that 1 - x, rounded, lost the digits that
// the power (1 - x)^(nu/2) or x^(nu/2) magnifies (1e-7 off at 5e9 degrees of
// freedom).
double RatioBeta(double x, double y, double a, double b, std::int32_t& ierr) {
  double w = 0.0, w1 = 0.0;
  std::int32_t code = 0;
  incbeta::BRATIO(a, b, x, y, w, w1, code);
  ierr = code != 0 || std::isnan(w) ? 1 : (w < 0.0 || w > 1.0) ? 3 : 0;
  return w;
}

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
  // t*t overflows for |t| beyond 1e154, where the ratio is 1 anyway.
  const double near = std::isinf(t2) ? 0.0 : nu / (nu + t2), far = std::isinf(t2) ? 1.0 : t2 / (nu + t2);
  const bool separe = nu >= kComplementSepare;
  if (std::fabs(t) > 1.0) {
    // The smaller tail directly, I_(nu/(nu + t^2))(nu/2, 1/2)/2 (at most 1/4
    // for nu >= 1), and the other as its complement: as 1/2 minus half the
    // ratio near 1, whose point t^2/(nu + t^2) rounds near 1, it lost its digits.
    const double tail = RatioBeta(near, separe ? far : 1.0 - near, shape, half, ierr) / 2.0;
    return t < 0.0 ? tail : 1.0 - tail;
  }
  const double f = RatioBeta(far, separe ? near : 1.0 - far, half, shape, ierr);
  return t >= 0.0 ? 0.5 + f / 2.0 : 0.5 - f / 2.0;
}

}  // namespace tarvo
