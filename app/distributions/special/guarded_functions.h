// Exponential, power and affine map that never raise an arithmetic error (they
// carry the bounds ±1e308 that stand for infinity), rounding to the nearest
// integer, and the integrand of the inversion of a characteristic function.
#pragma once

#include <cmath>
#include <cstdint>

#include "app/support/numeric_constants.h"

// e^x; 0 below -744.440071921381, 1e308 from 709.78271.
double ExpBornee(double x);
// x^r, 0 for x < 0, bound where it would overflow.
double PuissanceBornee(double x, double r, double bound);
// x·a + b; an overflow gives b when a = 0, otherwise ±1e308 by the sign of x·a.
// Inline: every point of a curve passes through it.
inline double TransformationAffine(double x, double b, double a) {
  const double v = x * a + b;
  if (std::isfinite(v)) [[likely]] return v;
  if (a == 0.0 && std::isfinite(b)) return b;
  if (a > 0.0) return x > 0.0 ? kBorneInfinie : -kBorneInfinie;
  return x * a > 0.0 ? kBorneInfinie : -kBorneInfinie;
}
// ⌊x + 0.5⌋; beyond 32 bits the run-time error 6.
int32_t ArrondiEntier(double x);
