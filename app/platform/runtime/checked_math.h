// Arithmetic that raises run-time errors (6 overflow, 11 division by zero)
// instead of giving inf or NaN, so that the routines that trap those errors
// see a failure where it happens.
#pragma once

#include <cfenv>
#include <cmath>

#include "app/platform/runtime/runtime_error.h"

namespace vb {

// The result of a sum or product: error 6 when it is not finite. Inline, as is
// Divide: the curves and searches call both at every point.
inline double Checked(double x) {
  if (!std::isfinite(x)) [[unlikely]]
    Raise(err::Overflow);
  return x;
}

// a / b: error 11 when b is 0 (error 6 for 0 / 0, which has no quotient at all:
// the trapping routines take it as an overflow), error 6 when the quotient overflows.
inline double Divide(double a, double b) {
  if (b == 0.0) [[unlikely]]
    Raise(a == 0.0 ? err::Overflow : err::DivisionByZero);
  return Checked(a / b);
}

// Divide by a scale, most often exactly 1: a / 1 is a, and the division is the
// slowest step of a curve's point.
inline double DivideByScale(double a, double b) { return b == 1.0 ? Checked(a) : Divide(a, b); }
// The error 5 of Log(x), naming x.
[[noreturn]] void RaiseLogArgument(double x);
// Natural logarithm; error 5 for x <= 0. Inline, as is Exp: the densities
// call both at every point.
inline double Log(double x) {
  if (!(x > 0.0)) [[unlikely]]
    RaiseLogArgument(x);
  return std::log(x);
}
// Square root; error 5 for x < 0.
double Sqr(double x);
// Exponential; error 6 on overflow.
inline double Exp(double x) { return Checked(std::exp(x)); }
// a ^ b; error 5 for a negative base with a fractional exponent or 0 to a
// negative power, error 6 on overflow.
double Power(double a, double b);

// Floating-point exceptions raised between its construction and check(): for
// longer expressions that are evaluated under its error trap.
class FloatTrap {
 public:
  FloatTrap() { std::feclearexcept(FE_DIVBYZERO | FE_OVERFLOW | FE_INVALID); }
  // Error 11 after a division by zero, 6 after an overflow, 5 after an invalid
  // operation; nothing when none happened.
  void check() const;
};

}  // namespace vb
