// Logarithms of binomial and hypergeometric probabilities by the saddle-point
// expansion of Loader (2000, "Fast and accurate computation of binomial
// probabilities"): the Stirling remainders and the deviance term stay small
// where differences of log-gamma values cancel, so the relative accuracy of
// the probability holds near 1e-15 at counts of a million and more.
#pragma once

#include "engine/numlib/probability/saddle_point_terms.h"

// ln n! - ln(sqrt(2 pi n) (n/e)^n), for n > 0, with the program's log-gamma below 15.
double ResteStirling(double n);
// x ln(x/M) + M - x, for x >= 0 and M > 0, without the cancellation near x = M.
using tarvo::probability::Deviance;
// ln(m^k e^-m / Γ(k + 1)), for k >= 0 and m > 0.
double LnProbabilitePoisson(double k, double m);
// Where a law's parameter is above it, its density takes the saddle-point form
// (below, the difference of log-gamma values keeps 1e-12).
inline constexpr double kGrandParametre = 1e3;
// ln of C(k + j, k) p^k (1 - p)^j, for k, j >= 0 and 0 <= p <= 1: the counts
// apart, so that a count far below the other keeps its digits (the beta
// density's shapes less 1).
double LnTermeBinomial(double k, double j, double p);
// ln of C(n, k) p^k (1 - p)^(n - k), for 0 <= k <= n and 0 <= p <= 1.
double LnProbabiliteBinomiale(double k, double n, double p);
// ln of C(K, k) C(N - K, n - k) / C(N, n), for k inside the support; for
// counts that are not whole, the log-gamma sum of the continuous forms.
double LnProbabiliteHypergeometrique(double k, double N, double n, double K);
