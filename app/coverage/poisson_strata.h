// Two Poisson samples over strata: pooling the strata taken into one gamma
// posterior per group (half a count per stratum), the law of lambda1, lambda2
// or their ratio, the list of the strata handed back, and the simulated
// coverage of the Bayes-Jeffreys interval.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/distributions/draws/poisson_coverage.h"
#include "app/platform/runtime/progress.h"
#include "app/support/computation_notices.h"

// One stratum as its four boxes read: the count (or true rate) and the
// exposure of each group.
struct StratePoisson {
  double x1 = 0, n1 = 0, x2 = 0, n2 = 0;
};

// P the total exposures, Q the total counts plus 0.5 per stratum.
struct SommesStrates {
  double P1 = 0, Q1 = 0, P2 = 0, Q2 = 0;
};
SommesStrates RegroupeStrates(const std::vector<StratePoisson>& prises);

// The quantity shown by the OptionInf index: the code "BetII" (a, b) or
// "Gamma" (shape in b), scaled; an empty code for none. The scale stays 0
// when its divisor is 0.
struct LoiStrates {
  std::string code;
  double a = 0, b = 0, echelle = 0;
};
LoiStrates LoiDesStrates(int16_t ModeInference, const SommesStrates& s);

// What the caller's OptionInf becomes: 6 for tau, 1 and 2 for the rates;
// another quantity leaves it as it was.
int16_t OptionInfRendue(int16_t ModeInference, int16_t OptionInf);

// The kept texts of one row taken.
struct TextesStrate {
  int16_t rang = 0;
  std::string S1, n1, S2, n2;
};
// "g1:", a line per row taken, "g2:", a line per row taken, each ended by CR LF.
std::string TexteStrates(const std::vector<TextesStrate>& prises);

// The text of the simulation by the simulation frame's OptionInf index (0 or
// 3 lambda1, 4 lambda2, 5 tau): the exact report of a single stratum, a line
// break (not for the ratio), then the simulated report. alpha is the level
// of each tail; couverture non-zero gives the coverage rates. Empty with no
// stratum; another index computes nothing and gives the line break alone.
// avancement follows the simulated data sets and may stop them. What the
// exact computation asks to tell goes to avis; the status is the
// simulation's, whose failure leaves its report out.
RapportSimulation SimulationStrates(int16_t ModeInference, const std::vector<StratePoisson>& prises,
                                    int32_t tirages, double alpha, int16_t couverture, AvisCalcul& avis,
                                    const Avancement& avancement = {});
