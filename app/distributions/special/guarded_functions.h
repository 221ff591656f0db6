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
// z = (v - P6)/P7 of a component at location P6 and scale P7, as
// TransformationAffine(v, decalage, facteur) with facteur = 1/P7 and
// decalage = -P6/P7 gives it, except next to the location: there the two
// terms cancel and leave their rounding errors (0 one double away from a
// shifted end), and z is taken from the exact difference v - P6 instead.
double PointProcheDuCentre(double v, double P6, double P7, double z);
inline double PointReduit(double v, double decalage, double facteur, double P6, double P7) {
  const double z = TransformationAffine(v, decalage, facteur);
  if (!(std::fabs(z) < 0x1p-12 * std::fabs(decalage))) [[likely]] return z;
  return PointProcheDuCentre(v, P6, P7, z);
}
// What z lost to its roundings, (v - P6)/P7 - z from the exact difference:
// next to an end of the support away from 0 the tails hang on the distance
// to it, which z alone knows to half an ulp of the end. 0 where z stands for
// an infinite end or the quotient leaves the doubles.
double ResteDuPoint(double v, double P6, double P7, double z);
// ⌊x + 0.5⌋; beyond 32 bits the run-time error 6.
int32_t ArrondiEntier(double x);
