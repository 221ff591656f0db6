// Tails of the binomial, negative-binomial and Poisson models at a trial value
// of the parameter, and the limits of Blaker's interval found by bisection on
// the sum of the two tails. α is the two-sided error rate here; a routine that
// fails returns -1 (with its flag -1 where it has one).
#pragma once

#include <cstdint>
#include <string>

// Model code "BIN" (the binomial B(n, θ)): its distribution function, its
// continuous quantile and the quantile of its fiducial distribution with the
// weight U of the observed point. Another code gives 0.
double RepartitionModele(const std::string& code, int32_t x, double theta, int32_t n, int32_t m, int16_t& err);
double QuantileContinuModele(const std::string& code, double p, double theta, double n, double s, double tolerance,
                             int16_t& err);
double QuantileFiduciaireModele(const std::string& code, double p, double x, double n, double U, double tolerance,
                                int16_t& err);

// The observed tail T1 and the opposite tail T2 beyond the boundary k, by tail
// code: "bin", "poiU" (mean n·θ), "bnL" (success probability 1 - θ) with T1 =
// F(x), T2 = 1 - F(k - 1); "bnU", "poiL" (mean n/θ) with T1 = 1 - F(-1 - x),
// T2 = F(-k), their callers passing the count and the boundary negated.
// somme = T1 + T2, difference = T1 - T2 (both 0 for another code); the result
// is the flag the distribution routines left.
int16_t QueuesModele(const std::string& code, double theta, int32_t n, int32_t x, int32_t k, double& somme,
                     double& difference);

// Where the two tails of "BIN" with boundary k fall fastest together: P(Y = x)
// = P(Y = k - 1) for Y ~ B(n - 1, θ); start when k > n, 0 when no value can be
// formed (k = x + 1) and for another code.
double ParametreMinimumQueues(const std::string& code, int32_t x, int32_t k, int32_t n, double start);

// Bisection from θa towards θb (and not beyond θc) for the point where the sum
// of the tails falls to α. Fails (flag -1, result -1) on a run-time error and
// after 32767 halvings.
double RacineLimite(const std::string& code, double alpha, double tolerance, double thetaA, double thetaB,
                    double thetaC, int32_t x, int32_t k, int32_t n, int16_t& err);

// Blaker's limits: of θ for x successes in n trials (the lower one is 1 minus
// the upper one of n - x); of the success probability for a failures before
// the s-th success; of the rate for x events over the exposure n.
double LimiteSuperieureBlakerBinomiale(double tolerance, double alpha, int32_t x, int32_t n, int16_t& err);
double LimiteSuperieureBlakerBinomialeNegative(double tolerance, double alpha, int32_t a, int32_t s);
double LimiteInferieureBlakerBinomialeNegative(double tolerance, double alpha, int32_t a, int32_t s);
double LimiteSuperieureBlakerPoisson(double tolerance, double alpha, int32_t x, int32_t n);
double LimiteInferieureBlakerPoisson(double tolerance, double alpha, int32_t x, int32_t n);
