// Monte-Carlo error and coverage rates of the equal-tailed Bayesian interval
// with Jeffreys-type priors (half a count per stratum) for a Poisson rate, or
// the ratio of two rates, from counts observed over strata.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/distributions/codes/law_result.h"
#include "app/platform/runtime/progress.h"

// The report text, always in French, each line ended by CR LF, with its
// status: Echec and "" after a failure (a group without a count or a rate, a
// draw or a distribution function that failed), else Succes, with "" when
// avancement stopped the simulation.
struct RapportSimulation {
  std::string texte;
  int16_t statut = statut_loi::Succes;

  [[nodiscard]] bool Echoue() const { return statut < 0; }
};

// Arrays from 1 to K; coverage non-zero gives the coverage rates, 0 the error
// rates; D simulated data sets.
RapportSimulation SimuleCouvertureRapportPoisson(int16_t K, const std::vector<double>& size1,
                                                 const std::vector<double>& size2, const std::vector<double>& rate1,
                                                 const std::vector<double>& rate2, double alpha, int16_t coverage,
                                                 int32_t D, const Avancement& avancement = {});
RapportSimulation SimuleCouverturePoisson(int16_t K, const std::vector<double>& size, const std::vector<double>& rate,
                                          double alpha, int16_t coverage, int32_t D,
                                          const Avancement& avancement = {});
