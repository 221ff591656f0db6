// Continuous families that reduce to a closed formula or to one other routine:
// Gompertz, the continuous logarithmic law with its quantile, the difference of
// paired proportions, Wilks' U, and the normal ratio, whose distribution
// function is not available.
#pragma once

#include <cstdint>
#include <span>

#include "app/distributions/codes/family_record.h"

// 1 - exp(-c(e^x - 1)) for x >= 0; 0 below.
double RepartitionGompertz(double x, double c, int16_t& err);
// Density proportional to -ln x on [a, b].
double RepartitionLogarithmiqueContinue(double x, double a, double b, int16_t& err);
// Its inverse by the bracketing search: a at p <= 0, b at p >= 1; the
// tolerance may be rewritten to p/10.
double QuantileLogarithmiqueContinue(double p, double a, double b, double& tolerance, int16_t& err);
// x = 0 is I_0.5(P2, P3); elsewhere the Dirichlet difference. Traps nothing.
double RepartitionDifferenceAppariee(double x, double P1, double P2, double P3, double P4, double P5,
                                     int16_t& err);
// F approximation of Wilks' lambda; a run-time error gives -1 with the flag 1.
double RepartitionUWilks(double x, double p, double q, double n, double accuracy, int16_t& err);
// Not available: -1 with the flag -1 at every x.
double RepartitionRapportNormales(double x, double P1, double P3, int16_t& err);

// The records of this file's laws, for the registry.
std::span<const Famille> FamillesElementaires();
