// Log-gamma with a cache of the last three arguments computed, log-beta with a
// one-entry cache, the log binomial coefficient, the log ratio of two gamma
// functions, digamma and the generalized harmonic number, over the
// special-functions library.
#pragma once

#include <cstdint>

#include "app/distributions/special/sfcore_library.h"

// ln Γ(x) and the library's status (1 for x <= 0 and beyond 2.5563e305, with
// the value 1.79e308); both are cached.
SfcoreResult LnGammaResultat(double x);
// The value alone, as the laws' sums take it: the overflow value carries
// through a sum as the library gives it.
double LnGamma(double x);
// -ln B(a, b) = ln Γ(a + b) - ln Γ(a) - ln Γ(b).
double MoinsLnBeta(double a, double b);
double LnBeta(double a, double b);
double FonctionBeta(double a, double b);
// ln C(n, k); no check of 0 <= k <= n.
double LogCombinaisons(int32_t n, int32_t k);
// ln(Γ(x + a) / Γ(x)); err 9 for the √(x - ¼) form, -1 (result 0) when no value
// can be formed; never cleared. x <= 0 in a shortcut raises a run-time error.
double LogRapportGamma(double x, double a, int16_t& err);
// ψ(x) as the library gives it.
double Digamma(double x);
// Σ k^(-s) for k = 1..n; -1 with err -1 for n above 1e8 or when the library
// fails; a value taken from the cache sets err to 0.
double NombreHarmoniqueGeneralise(int32_t n, double s, int16_t& err);
