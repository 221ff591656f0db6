// Helpers that the records of several families share.
#pragma once

#include <cstdint>

#include "app/distributions/family_record.h"
#include "app/platform/runtime/checked_math.h"

// The accuracy of the densities summed by series, and the degrees of freedom
// that stand for infinity.
inline constexpr double kPrecisionDensite = 1e-5;
inline constexpr double kInfiniDegres = 1e100;

// A private flag for the routines whose failures the evaluation does not
// read; their failure value -1 still ends the pass.
template <class F>
double SansDrapeau(F&& f) {
  int16_t prive = 0;
  return f(prive);
}

// The mean of two calls; the second call's failure leaves 0 (which then ends
// the pass through the flag), a failure value of the first is kept as such.
inline double Moyenne(double a, double b, int16_t& err) {
  if (err == -1) return 0;
  if (a < 0 || b < 0) return -1;
  return (a + b) / 2;
}

// The density rows of the codes without a density of their own: the curve
// fails, stays at 0, or has no ordinate at any point.
inline double DensiteEchec(ComposanteDensite&, double, int16_t& e) {
  e = -1;
  return -1;
}
inline double DensiteZero(ComposanteDensite&, double, int16_t&) { return 0; }
inline double DensiteSansOrdonnee(ComposanteDensite&, double, int16_t&) { return -1; }

// The density of g(V) from that of V: a failure value stays -1.
inline double Facteur(double f, double facteur) { return f < 0 ? f : vb::Checked(f * facteur); }

// The routines whose failures the curve does not stop on report into a flag
// of their own; a 22 of the Bessel laws still marks the curve (marque).
template <class F>
double DrapeauPrive(ComposanteDensite& c, bool marque, F&& f) {
  int16_t prive = 0;
  const double d = f(prive);
  if (marque && prive == 22) c.nonConvergence = true;
  return d;
}
