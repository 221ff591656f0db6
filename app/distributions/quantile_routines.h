// Quantiles used by the frequentist interval procedures and the Bayes-results
// grid. The binomial quantile searches its own integer answer; the others
// build the arguments of the general quantile search.
#pragma once

#include <cstdint>

// The smallest k with P(X <= k) >= p for X ~ B(n, pi); -1 with err -1 on
// failure (p outside [0, 1], pi outside [0, 1], n < 0, a failed distribution
// call, no answer after 1001 bisection steps).
int32_t QuantileBinomiale(double p, double pi, int32_t n, int16_t& err);
