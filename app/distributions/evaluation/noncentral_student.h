// Distribution functions of the noncentral and doubly noncentral t laws, of
// Lambda-prime (through which the noncentral t is computed) and of K-prime,
// which holds both as limits. Each is one call of the distribution-functions
// library after the cheaper exits of the noncentral cascade, with the
// moment-matched approximation after a run-time error.
#pragma once

#include <cstdint>
#include <span>

#include "app/distributions/codes/family_record.h"

double RepartitionStudentDoublementNonCentree(double x, double nu, double delta, double lambda, double precision,
                                              int16_t& err);
double RepartitionKPrime(double x, double nu1, double nu2, double delta, double precision, int16_t& err);
// P(K' <= x) relative to itself where it is below a tenth (the series keeps
// only an absolute accuracy there): the integral over the first degrees of
// freedom's χ of the noncentral t's own tail. The upper tail is the lower one
// at -x, -δ. A failed integral leaves the series' value and flag, or refuses
// (err -1) a value too small for the series' absolute accuracy.
double QueueKPrime(double x, double nu1, double nu2, double delta, double precision, int16_t& err);
double RepartitionKPrimeApprochee(double x, double nu1, double nu2, double delta, double tolerance, int16_t& err);
double RepartitionStudentNonCentree(double x, double nu, double delta, double& precision, int16_t& err);
// P(T > x), the same law's upper tail computed directly.
double ComplementStudentNonCentree(double x, double nu, double delta, double& precision, int16_t& err);
// Invalid parameters give 0 with err -1; the clamped accuracy is written back.
double RepartitionLambdaPrime(double x, double df, double t, double& precision, int16_t& err);
