// Densities of sample correlation coefficients (changes of variable of the
// K-prime and K-square densities) and of the two Bessel-function laws (closed
// forms with a modified Bessel function, a scaled chi-square as their special
// and fallback form).
#pragma once

#include <cstdint>

// A failing K-prime density gives -1 with the flag set back to 0.
double DensiteCorrelationSimple(double r, double nu1, double nu2, double rho, double loc, double scale, double dfa,
                                double var, int16_t& err);
double DensiteCorrelationCarreMultiple(double x, double p, double n, double rho2, int16_t& err);
double DensiteCorrelationMultiple(double r, double p, double n, double rho, int16_t& err);
// Clears the flag first; 22 marks the scaled chi-square fallback.
double DensiteBesselType1(double x, double m, double c, double loc, double scale, double dfa, int16_t& err);
// Exact (c = 0 the chi-square): the Bessel K form, or the law's integral where
// the form loses its digits; the fallback's arguments are not read, and a
// failed term gives -1 with the flag -1.
double DensiteBesselType2(double x, double m, double c, double loc, double scale, double dfa, int16_t& err);
