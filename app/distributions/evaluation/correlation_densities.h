// Densities of sample correlation coefficients: changes of variable of the
// K-prime and K-square densities.
#pragma once

#include <cstdint>

// A failing K-prime density gives -1 with the flag set back to 0.
double DensiteCorrelationSimple(double r, double nu1, double nu2, double rho, double loc, double scale, double dfa,
                                double var, int16_t& err);
double DensiteCorrelationCarreMultiple(double x, double p, double n, double rho2, int16_t& err);
double DensiteCorrelationMultiple(double r, double p, double n, double rho, int16_t& err);
