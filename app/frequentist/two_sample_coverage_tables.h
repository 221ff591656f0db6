// Exact error rates of every method of a two-sample binomial catalogue at one
// point (φ1, φ2, n1, n2), one line per method. The ratio and difference tables
// take each limit at Alpha/2, the odds-ratio table at Alpha; each header
// prints the level it used.
#pragma once

#include <cstdint>
#include <string>

#include "app/platform/runtime/progress.h"
#include "app/support/computation_notices.h"

// With ReferenceFixe 0 the limits are judged against the routine's parameter
// (τ, δ or ω), written into Reference; otherwise against Reference. Empty after
// a failure (numbered message 2 under title 2 in avis), and with no notice
// when avancement stopped the table. The ratio table tells "tilt!" of each
// pair whose catalogue returns -1, the difference table "tilt" of each pair
// whose clipped limits cross; neither stops the table.
std::string TableCouvertureRapportBinomiales(int32_t N1, int32_t N2, double Phi1, double Phi2,
                                             int16_t ReferenceFixe, double& Reference, double Alpha,
                                             AvisCalcul& avis, const Avancement& avancement = {});
// Adds the mean length of the intervals (clipped to [-1, 1]) and the ratio of
// the mean lengths of those that cover to those that miss; a failed pair is
// left out of every sum.
std::string TableCouvertureDifferenceBinomiales(int32_t N1, int32_t N2, double Phi1, double Phi2,
                                                int16_t ReferenceFixe, double& Reference, double Alpha,
                                             AvisCalcul& avis, const Avancement& avancement = {});
std::string TableCouvertureOddsRatio(int32_t N1, int32_t N2, double Phi1, double Phi2, int16_t ReferenceFixe,
                                     double& Reference, double Alpha, AvisCalcul& avis,
                                     const Avancement& avancement = {});
