// The small steps that the closed-form densities of several laws share.
#pragma once

#include <cmath>
#include <cstdint>

#include "app/distributions/special/trapped_evaluation.h"
#include "app/support/numeric_constants.h"

// exp(e) at or above the underflow bound, otherwise the routine's own value.
inline double ExpSousBorne(double e, double below) { return e >= kBorneExpInf ? std::exp(e) : below; }

// factor · inner, keeping the inner routine's -1 as the failure it is.
inline double Echelonne(double factor, double inner) { return inner == -1.0 ? -1.0 : factor * inner; }

// Densities that trap but leave the flag alone on a run-time error.
template <class Body>
double SousPiegeSansDrapeau(Body&& body) {
  int16_t ignored = 0;
  return SousPiege(ignored, -1, -1.0, body);
}
