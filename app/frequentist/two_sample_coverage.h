// Error rates of one two-sample interval method by exact enumeration of the
// two counts, over a grid of the parameter (ratio, difference or odds ratio of
// two proportions; ratio of two Poisson rates) or of the exposure. Each data
// pair is given to the catalogue once per call; a pair whose interval fails
// is left out of the sums (its probability counts as covered).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/frequentist/coverage_common.h"

// From Phi1 to Phi2 over 401 points (251 for the difference), a single line
// when they are equal (Courbe then untouched). Groupe2 is φ2 for the ratio
// and the difference, the odds φ2/(1 - φ2) for the odds ratio. α per limit.
// Empty after a failure, told in avis, and when avancement stopped the study
// (no notice then, Courbe as it was).
std::string CouvertureRapportBinomiales(CourbeCouverture& Courbe, double Alpha, int16_t Methode, int32_t N1,
                                        int32_t N2, double Phi1, double Phi2, double Groupe2, AvisCalcul& avis,
                                        const Avancement& avancement = {});
std::string CouvertureDifferenceBinomiales(CourbeCouverture& Courbe, double Alpha, int16_t Methode, int32_t N1,
                                           int32_t N2, double Phi1, double Phi2, double Groupe2,
                                           AvisCalcul& avis, const Avancement& avancement = {});
std::string CouvertureOddsRatio(CourbeCouverture& Courbe, double Alpha, int16_t Methode, int32_t N1, int32_t N2,
                                double Phi1, double Phi2, double Groupe2, AvisCalcul& avis,
                                const Avancement& avancement = {});

// N1 = N2: one exposure and τ from Phi1 to Phi2 (401 points), or every method
// at one τ; N1 != N2: the exposures from N1 to N2 at τ = Phi1. Lambda2 is the
// rate of group 2. Libelles is indexed by method number. With ReferenceFixe 0
// the limits are judged against each τ, written into Reference.
std::string CouvertureRapportPoisson(std::vector<std::string>& Libelles, CourbeCouverture& Courbe, double Alpha,
                                     int16_t Methode, int32_t N1, int32_t N2, double Phi1, double Phi2,
                                     double Lambda2, int16_t ReferenceFixe, double& Reference,
                                     AvisCalcul& avis, const Avancement& avancement = {});
