// The continuous logarithmic law: density proportional to -ln x on [a, b].
#pragma once

#include <cstdint>
#include <span>

#include "app/distributions/codes/family_record.h"

// A run-time error gives -1 with the flag -1.
// x + dx is the point, dx the remainder of one scaled from a shifted law next
// to an end (ResteAuxBouts).
double RepartitionLogarithmiqueContinue(double x, double a, double b, int16_t& err, double dx = 0);
double ComplementLogarithmiqueContinue(double x, double a, double b, int16_t& err,
                                       double dx = 0);  // its upper tail
// Its inverse by the bracketing search: a at p <= 0, b at p >= 1; the
// tolerance may be rewritten to p/10.
double QuantileLogarithmiqueContinue(double p, double a, double b, double& tolerance, int16_t& err);
double DensiteLogarithmiqueContinue(double x, double a, double b, int16_t& err, double dx = 0);

// The records of this file's laws, for the registry.
std::span<const Famille> FamillesLogarithmiqueContinue();
