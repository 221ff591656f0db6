// Exact coverage and error rates of the two-sided intervals of the one-sample
// catalogues (binomial, Poisson, hypergeometric, negative binomial): the data
// between the 1e-6 and 1 - 1e-6 quantiles, each weighted by its probability,
// at one point (every method), over a grid of the parameter or over a grid of
// sizes (one method).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/frequentist/coverage_common.h"

// Libelles is indexed by method number (entries below the range stay empty).
// Courbe is filled by the two grid modes only. With ReferenceFixe 0 every
// interval is judged against the grid point, written into Reference.
// ErreurMoyenne gets the studied method's mean total error less 2·Alpha, added
// to the value passed. The result is empty after a refusal or a failure, told
// in avis, and when avancement stopped the study (no notice then, Courbe
// untouched).
std::string CouvertureBinomiale(int16_t Indicateur, std::vector<std::string>& Libelles, CourbeCouverture& Courbe,
                                double Alpha, int16_t Methode, int32_t N1, int32_t N2, double Phi1, double Phi2,
                                int16_t ReferenceFixe, double& Reference, double& ErreurMoyenne,
                                AvisCalcul& avis, const Avancement& avancement = {});
// N1, N2: exposures; the parameter is the rate per unit.
std::string CouverturePoisson(int16_t Indicateur, std::vector<std::string>& Libelles, CourbeCouverture& Courbe,
                              double Alpha, int16_t Methode, int32_t N1, int32_t N2, double Phi1, double Phi2,
                              int16_t ReferenceFixe, double& Reference, AvisCalcul& avis,
                              const Avancement& avancement = {});
// N1, N2: numbers of successes r; the data are the failures before the r-th.
std::string CouvertureBinomialeNegative(int16_t Indicateur, std::vector<std::string>& Libelles,
                                        CourbeCouverture& Courbe, double Alpha, int16_t Methode, int32_t N1,
                                        int32_t N2, double Phi1, double Phi2, int16_t ReferenceFixe,
                                        double& Reference, AvisCalcul& avis, const Avancement& avancement = {});
// N1, N2: sample sizes from a population of NPopulation. The points are always
// M = 1 .. NPopulation - 1; Phi1 and Phi2 only choose the mode.
std::string CouvertureHypergeometrique(int16_t Indicateur, std::vector<std::string>& Libelles,
                                       CourbeCouverture& Courbe, double Alpha, int16_t Methode, int32_t N1,
                                       int32_t N2, int32_t NPopulation, double Phi1, double Phi2,
                                       int16_t ReferenceFixe, int32_t& Reference, AvisCalcul& avis,
                                       const Avancement& avancement = {});
