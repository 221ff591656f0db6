// The small steps that the closed-form densities and probabilities of several
// laws share, and their rules: the result -1 means no value at the point
// (outside the support, an infinite density at an end, refused parameters, a
// failure); the flag is only ever set (to -1), so it accumulates over a series
// of calls, and a point outside the support does not set it. A routine that
// scales another's -1 returns -1.
#pragma once

#include <cmath>
#include <cstdint>

#include "app/distributions/special/trapped_evaluation.h"
#include "app/platform/runtime/checked_math.h"
#include "app/support/numeric_constants.h"

// exp(e) at or above the underflow bound, otherwise the routine's own value.
inline double ExpSousBorne(double e, double below) { return e >= kBorneExpInf ? std::exp(e) : below; }

// factor · inner, keeping the inner routine's -1 as the failure it is.
inline double Echelonne(double factor, double inner) { return inner == -1.0 ? -1.0 : factor * inner; }

// (coefficient)·ln x with a zero coefficient contributing 0 even at x = 0.
inline double TermeLog(double coefficient, double x) { return coefficient == 0.0 ? 0.0 : coefficient * vb::Log(x); }

// Densities that trap but leave the flag alone on a run-time error.
template <class Body>
double SousPiegeSansDrapeau(Body&& body) {
  int16_t ignored = 0;
  return SousPiege(ignored, -1, -1.0, body);
}

// The spread of a discrete law P between the integers, for x >= -1; P beyond
// `last` (the last support point) is 0 rather than the discrete routine's -1.
template <class Probability>
double Etalement(double x, double last, Probability P) {
  double b = -1.0, c = 0.0;
  if (x >= 0.0) {
    b = std::floor(x);
    if (b > last) return -1.0;  // beyond the spread: no value
    c = P(b);
  }
  const double next = b + 1.0 > last ? 0.0 : P(b + 1.0);
  return vb::Checked(c + (x - b) * (next - c));
}
