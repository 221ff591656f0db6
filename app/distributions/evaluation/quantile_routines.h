// Quantiles used by the frequentist interval procedures and the Bayes-results
// grid. The binomial quantile searches its own integer answer; the others
// build the arguments of the general quantile search.
#pragma once

#include <cstdint>

#include "app/distributions/codes/law_result.h"

// The smallest k with P(X <= k) >= p for X ~ B(n, pi); -1 with err -1 on
// failure (p outside [0, 1], pi outside [0, 1], n < 0, a failed distribution
// call, no answer after 1001 bisection steps).
int32_t QuantileBinomiale(double p, double pi, int32_t n, int16_t& err);

// The general quantile search for the Gamma law of this shape and the Beta
// law (a, b); they report only what that search reports.
ResultatLoi QuantileGamma(double p, double shape, double accuracy);
ResultatLoi QuantileBeta(double p, double a, double b, double accuracy);

// Quantiles of c·√(ν/χ²_ν) and c·√(χ²_ν/ν); -1 with err -1 on failure (p = 1
// in the inverse form divides by a chi-square quantile of 0).
ResultatLoi QuantilePhiInverse(double p, double c, double nu, double accuracy);
ResultatLoi QuantilePhi(double p, double c, double nu, double accuracy);
