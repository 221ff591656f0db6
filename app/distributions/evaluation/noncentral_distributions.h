// Distribution functions of the noncentral families: noncentral and doubly
// noncentral Beta, F and t, K-square, K-prime, noncentral t, Lambda-square,
// Lambda-prime, Psi-square and the noncentral chi-square. Each is one call of
// the distribution-functions library after a cascade of cheaper exits (tails
// from the moments, exact reductions, limits recognised by the skewness), and
// falls back on the moment-matched approximation after a run-time error (flag
// 22 marks every value that is not the exact computation).
#pragma once

#include <cstdint>
#include <span>

#include "app/distributions/codes/family_record.h"

// b >= 1e10 becomes 1e10 and the accuracy is clamped, both in the caller's
// variables.
double RepartitionBetaNonCentree(double x, double a, double& b, double lambda, double& precision, int16_t& err);
// The shapes are local; only the accuracy clamp reaches the caller.
double RepartitionFNonCentree(double x, double nu1, double nu2, double lambda, double& precision, int16_t& err);
double RepartitionBetaDoublementNonCentree(double x, double a, double b, double lambda1, double lambda2,
                                           double precision, int16_t& err);
double RepartitionFDoublementNonCentree(double x, double nu1, double nu2, double lambda1, double lambda2,
                                        double precision, int16_t& err);
double RepartitionStudentDoublementNonCentree(double x, double nu, double delta, double lambda, double precision,
                                              int16_t& err);

// n2 and n3 >= 1e10 become 1e10 and the accuracy is clamped in the caller's
// variables; invalid parameters give 0 with err -1.
double RepartitionKDeux(double x, double n1, double& n2, double& n3, double rho, double& precision, int16_t& err);

double RepartitionKPrime(double x, double nu1, double nu2, double delta, double precision, int16_t& err);
double RepartitionKPrimeApprochee(double x, double nu1, double nu2, double delta, double tolerance, int16_t& err);
double RepartitionStudentNonCentree(double x, double nu, double delta, double& precision, int16_t& err);

// Sets err to 0 first; invalid parameters give -1 with err -1.
double RepartitionPsiDeux(double x, double df1, double df2, double delta, double precision, int16_t& err);
// Invalid parameters give 0 with err -1 (also for the two below).
double RepartitionLambdaDeux(double x, double P1, double P2, double P5, double precision, int16_t& err);
// The clamped accuracy is written back.
double RepartitionLambdaPrime(double x, double df, double t, double& precision, int16_t& err);
// P(χ'²(ν, λ)/ν <= x); the clamped accuracy is written back.
double RepartitionKhiDeuxNonCentree(double x, double nu, double lambda, double& precision, int16_t& err);

// The records of this file's laws, for the registry.
std::span<const Famille> FamillesNonCentrees();
