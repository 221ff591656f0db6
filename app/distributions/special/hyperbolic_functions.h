// Arc cosine and arc sine from the arctangent, and the hyperbolic functions and
// two of their inverses from the exponential and the logarithm. The flag is only
// ever set (to -1), never cleared.
#pragma once

#include <cstdint>

// arccos x in [0, π]; exactly the system's literals at -1, 0 and 1; 0 for |x| > 1.
double ArcCosinus(double x);
double ArcSinus(double x);
// atanh x; ±1e100 at ±1; 0 with err -1 outside [-1, 1].
double ArgumentTangenteHyperbolique(double x, int16_t& err);
double ArgumentSinusHyperbolique(double x, int16_t& err);
// 0 with err -1 once e^x or e^-x overflows.
double SinusHyperbolique(double x, int16_t& err);
double CosinusHyperbolique(double x, int16_t& err);
double TangenteHyperbolique(double x, int16_t& err);
