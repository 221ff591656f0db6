// The J-Beta density on [0, 1]: a Beta(a, b) kernel weighted by (1 + ρ·B(x))^c,
// B the binomial distribution function at s for [m] trials of probability x and
// ρ = r/m. Its extra parameter c is program-wide.
#pragma once

#include <cstdint>

// The J-Beta law's c, set by the distribution window; the density, its
// integral, moments and draws read it at every evaluation.
extern double ParametreJBeta;

// c = 0: the Beta density; c = 1: normalised by Z = B(a, b) + ρ Σ_{i<=[s]}
// C(m, i) B(a + i, b + m - i), kept per (a, b, c, m, r, s); c = -0.5: the mean of
// those two; any other c: not normalised. Refused parameters give -1 with err -1;
// a failure gives -1 with err untouched.
double DensiteJBeta(double x, double a, double b, double c, double m, double r, double s, int16_t& err);
