// Densities of the noncentral laws: Psi-square (and the F, chi-square and beta
// laws built on it), noncentral F and Beta, K-square, Lambda-square and the
// three laws of the noncentral t kind. Each is a Poisson or negative-binomial
// series summed in logarithms with a cap on its terms, and falls back on the
// moment-matched approximation whose parameters (loc, scale, dfa and, for the
// K-prime law, var) the caller computed once for the parameter set. Flag 22:
// the value is an approximation; -1 with the flag untouched: no value at the
// point; -1 with the flag -1: refused parameters or a failure.
#pragma once

#include <cstdint>

// The density of loc + scale·Y, Y = χ²(ν1)/ν1 (ν2 = 0) or F(ν1, ν2); with ν1 = 0
// the normal law of mean loc and deviation |scale|. Clears the flag first.
double DensiteApprochee(double x, double loc, double scale, double nu1, double nu2, int16_t positif, int16_t& err);
// The noncentral chi-square density at x with nu degrees of freedom and
// noncentrality lambda, its Poisson mixture summed from its largest term with
// the logarithm of that term in saddle-point form.
double DensiteKhiDeuxNonCentree(double x, double nu, double lambda, int16_t& err);
// tol must lie strictly between 1e-12 and 1. With nu2 >= 1e10 (and no exchange
// of the degrees of freedom) the law of infinite nu2, the noncentral chi-square over nu1.
double DensitePsiDeux(double x, double nu1, double nu2, double theta, double tol, int16_t& err);
// nu2 >= 1e10 becomes 1e10 in the caller's variable.
double DensiteFNonCentree(double x, double nu1, double& nu2, double lambda, double loc, double scale, double dfa,
                          int16_t& err);
double DensiteBetaNonCentree(double x, double a, double b, double lambda, double loc, double scale, double dfa,
                             int16_t& err);
// nu2 and nu3 >= 1e10 become 1e10 in the caller's variables.
double DensiteKDeux(double x, double nu1, double& nu2, double& nu3, double theta, double loc, double scale, double dfa,
                    int16_t& err);
double DensiteLambdaDeux(double x, double nu1, double& nu2, double lambda, double loc, double scale, double dfa,
                         int16_t& err);
double DensiteLambdaPrime(double x, double delta, double nu, double loc, double scale, double dfa, int16_t& err);
double DensiteKPrime(double x, double delta, double nu1, double nu2, double loc, double scale, double dfa, double var,
                     int16_t& err);
double DensiteStudentNonCentree(double x, double delta, double nu, double loc, double scale, double dfa,
                                double nonLu, int16_t& err);
// The doubly noncentral laws as their Poisson mixtures, summed from the first
// terms with a relative stop; no approximation: -1 with the flag -1 where the
// mixture cannot be summed.
double DensiteBetaDoublementNonCentree(double x, double a, double b, double lambda1, double lambda2, int16_t& err);
double DensiteFDoublementNonCentree(double x, double nu1, double nu2, double lambda1, double lambda2, int16_t& err);
double DensiteStudentDoublementNonCentree(double x, double nu, double delta, double lambda, int16_t& err);
