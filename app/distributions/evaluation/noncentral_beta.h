// Distribution functions of the noncentral and doubly noncentral Beta and F
// laws: one call of the distribution-functions library after the cheaper exits
// of the noncentral cascade, the moment-matched approximation after a run-time
// error.
#pragma once

#include <cstdint>
#include <span>

#include "app/distributions/codes/family_record.h"

// b >= 1e10 becomes 1e10 and the accuracy is clamped, both in the caller's
// variables.
double RepartitionBetaNonCentree(double x, double a, double& b, double lambda, double& precision, int16_t& err);
// The shapes are local; only the accuracy clamp reaches the caller.
double RepartitionFNonCentree(double x, double nu1, double nu2, double lambda, double& precision, int16_t& err);
// P(B' <= u), or P(B' > u) when superieure, w = 1 - u given apart so that it
// keeps its digits near 1, and the same of F': that tail summed directly
// where it is below a tenth, so that it keeps its relative digits down to the
// smallest doubles; the flag as it came in for a direct sum, else as
// RepartitionBetaNonCentree sets it.
double QueueBetaNonCentree(double u, double w, double a, double b, double lambda, double precision,
                           bool superieure, int16_t& err);
double QueueFNonCentree(double x, double nu1, double nu2, double lambda, double precision, bool superieure,
                        int16_t& err);
double RepartitionBetaDoublementNonCentree(double x, double a, double b, double lambda1, double lambda2,
                                           double precision, int16_t& err);
double RepartitionFDoublementNonCentree(double x, double nu1, double nu2, double lambda1, double lambda2,
                                        double precision, int16_t& err);
