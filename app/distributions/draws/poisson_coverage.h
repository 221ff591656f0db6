// Monte-Carlo error and coverage rates of the equal-tailed Bayesian interval
// with Jeffreys-type priors (half a count per stratum) for a Poisson rate, or
// the ratio of two rates, from counts observed over strata.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/platform/runtime/progress.h"
#include "app/support/computation_notices.h"

// The report text, always in French, each line ended by CR LF; "" after a
// failure (message 2 in avis). Arrays from 1 to K; coverage non-zero gives the
// coverage rates, 0 the error rates; D simulated data sets. "" with no
// message when avancement stopped the simulation.
std::string SimuleCouvertureRapportPoisson(int16_t K, const std::vector<double>& size1,
                                           const std::vector<double>& size2, const std::vector<double>& rate1,
                                           const std::vector<double>& rate2, double alpha, int16_t coverage,
                                           int32_t D, AvisCalcul& avis, const Avancement& avancement = {});
std::string SimuleCouverturePoisson(int16_t K, const std::vector<double>& size, const std::vector<double>& rate,
                                    double alpha, int16_t coverage, int32_t D, AvisCalcul& avis,
                                    const Avancement& avancement = {});
