// Exact coverage of the two-sided Bayes-Jeffreys interval of a Poisson rate:
// the interval of a count j is the central one of the Gamma(j + 1/2) posterior
// of N·λ, and the counts are summed up to a cumulative probability of 0.99999.
#pragma once

#include <cstdint>
#include <string>

#include "app/support/computation_notices.h"

// Four lines (French in both languages): coverage rates when Couverture != 0,
// error rates otherwise, each side at AlphaTotal / 2. Empty after a failure
// (numbered message 2 under title 2 in avis); a count whose gamma
// distribution function failed puts "tilt" in avis and is counted with the
// value returned.
std::string CouvertureJeffreysPoisson(double N, double Lambda, double AlphaTotal, int16_t Couverture,
                                      AvisCalcul& avis);
