/*
 * Holds the larger checks of the arithmetic, which turn a bad argument or a raised floating-point
 * flag into a run-time error.
 */
#include "app/platform/runtime/checked_math.h"

#include <cmath>

#include "app/platform/runtime/number_text.h"
#include "app/platform/runtime/runtime_error.h"

namespace vb {

void RaiseLogArgument(double x) { Raise(err::InvalidArgument, "Log(" + CStr(x) + ")"); }

double Sqr(double x) {
  // The negated test also refuses NaN, which x < 0.0 would let through.
  if (!(x >= 0.0)) Raise(err::InvalidArgument, "Sqr(" + CStr(x) + ")");
  return std::sqrt(x);
}

double Power(double a, double b) {
  if (a < 0.0 && b != std::trunc(b)) Raise(err::InvalidArgument);
  if (a == 0.0 && b < 0.0) Raise(err::InvalidArgument);
  return Checked(std::pow(a, b));
}

void FloatTrap::check() const {
  // When several flags are set, the first test here decides the error.
  if (std::fetestexcept(FE_DIVBYZERO)) Raise(err::DivisionByZero);
  if (std::fetestexcept(FE_OVERFLOW)) Raise(err::Overflow);
  if (std::fetestexcept(FE_INVALID)) Raise(err::InvalidArgument);
}

}  // namespace vb
