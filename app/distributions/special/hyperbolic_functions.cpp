/*
 * Evaluates each inverse and hyperbolic formula inside SousPiege, which turns an arithmetic error
 * raised by the checked vb:: operations into the result 0 and the flag -1. Arguments where a
 * formula would divide by zero or take the logarithm of 0 are answered before it is reached.
 */
#include "app/distributions/special/hyperbolic_functions.h"

#include <cmath>

#include "app/distributions/special/trapped_evaluation.h"

double ArcCosinus(double x) {
  if (x == -1.0) return kPiEcrit;
  if (x == 0.0) return kDemiPiEcrit;
  if (x == 1.0) return 0.0;
  int16_t ignored = 0;
  // Uses arccos x = π/2 - arctan(x/√(1 - x²)), with π/2 as 2·arctan 1: x = 0.5 gives -0.5236 +
  // 1.5708 = 1.0472. The flag is dropped, so a caller can't tell a failure from a true 0.
  return SousPiege(ignored, -1, 0.0,
                   [&] { return std::atan(vb::Divide(-x, vb::Sqr(1.0 - x * x))) + 2.0 * std::atan(1.0); });
}

// Subtracting the literal that ArcCosinus returns at 0 makes the arc sine of 0 exactly 0.
double ArcSinus(double x) { return kDemiPiEcrit - ArcCosinus(x); }

double ArgumentTangenteHyperbolique(double x, int16_t& err) {
  if (x < -1.0 || x > 1.0) {
    err = -1;
    return 0.0;
  }
  // The ends leave err untouched.
  if (x == -1.0) return -1e100;
  if (x == 1.0) return 1e100;
  return SousPiege(err, -1, 0.0, [&] { return (vb::Log(1.0 + x) - vb::Log(1.0 - x)) / 2.0; });
}

double ArgumentSinusHyperbolique(double x, int16_t& err) {
  // No special form for negative x: far out the sum cancels to 0 and fails.
  return SousPiege(err, -1, 0.0, [&] { return vb::Log(vb::Sqr(vb::Checked(x * x) + 1.0) + x); });
}

double SinusHyperbolique(double x, int16_t& err) {
  return SousPiege(err, -1, 0.0, [&] {
    const double ep = vb::Exp(x), em = vb::Exp(-x);
    return (ep - em) / 2.0;
  });
}

double CosinusHyperbolique(double x, int16_t& err) {
  return SousPiege(err, -1, 0.0, [&] {
    const double ep = vb::Exp(x), em = vb::Exp(-x);
    return (ep + em) / 2.0;
  });
}

double TangenteHyperbolique(double x, int16_t& err) {
  return SousPiege(err, -1, 0.0, [&] {
    const double ep = vb::Exp(x), em = vb::Exp(-x);
    // For x = ln 2 the exponentials are 2 and 0.5, giving 1.5/2.5 = 0.6.
    return vb::Divide(ep - em, ep + em);
  });
}
