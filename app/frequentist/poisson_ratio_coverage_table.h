// Exact error rates of eighteen interval methods for the ratio τ = λ1/λ2 of two
// Poisson rates observed over the exposures n1 and n2, one line per method:
// the Bayesian and "exact" ones decided by a beta-prime distribution function
// at the true ratio of the means, the others through their limits.
#pragma once

#include <cstdint>
#include <string>

#include "app/platform/runtime/progress.h"

// Each limit at AlphaTotal / 2; coverage rates when Couverture != 0, error
// rates otherwise. Above 1e6 data pairs the user is asked to go on; No, or a
// failure (numbered message 2 under title 2), gives an empty text, as does a
// stop by avancement (no message then).
std::string TableCouvertureRapportPoisson(double n1, double n2, double lambda1, double lambda2, double AlphaTotal,
                                          int16_t Couverture, const Avancement& avancement = {});
