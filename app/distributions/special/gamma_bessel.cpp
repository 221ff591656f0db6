/*
 * Wraps the sfcore gamma and Bessel routines for callers that expect a finite value: gamma
 * replaces a non-finite result with a fixed bound, while both Bessel functions pass value and
 * status through one shared translation into err.
 */
#include "app/distributions/special/gamma_bessel.h"

#include <cmath>

#include "numlibs/sfcore/bessel.h"
#include "numlibs/sfcore/gamma.h"

double FonctionGamma(double x) {
  const double v = tarvo::sf::GammaX(x);
  return std::isfinite(v) ? v : tarvo::sf::kGammaOverflow;  // a NaN argument has no value either
}

namespace {

// The library's status: 1 invalid, negative for incomplete accuracy.
double BesselParStatut(double value, int status, int16_t invalid, int16_t& err) {
  if (status == 1) {
    err = invalid;
    return 0.0;
  }
  if (status != 0) {
    // Clamped before narrowing, since a plain cast of -40000 would wrap to 25536 and turn a
    // negative flag positive.
    err = static_cast<int16_t>(status < -32768 ? -32768 : status);
    return 0.0;
  }
  if (!std::isfinite(value)) {  // an arithmetic fault
    err = -1;
    return 0.0;
  }
  err = 0;
  return value;
}

}  // namespace

double BesselI(double x, int32_t nb, double alpha, int16_t& err) {
  int status = 0;
  const double v = tarvo::sf::BesselINu(x, nb, alpha, status);
  return BesselParStatut(v, status, 1, err);
}

double BesselK(double x, int32_t nb, double alpha, int16_t& err) {
  int status = 0;
  const double v = tarvo::sf::BesselKNu(x, nb, alpha, status);
  return BesselParStatut(v, status, -1, err);
}
