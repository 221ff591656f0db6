// Limits of the difference δ = φ1 - φ2 of two binomial proportions for the
// difference catalogue: Beal's family with its pseudo-count estimates,
// Newcombe's hybrid score intervals, Agresti-Caffo's adjusted Wald interval and
// the two Zhou-Qin Edgeworth intervals. z = Φ⁻¹(1 - α); a, b (c, d) the
// successes and failures of group 1 (group 2). Except LimitesBeal, which clears
// its flags first, the routines only ever set their flag to -1 and leave
// unwritten limits as they were.
#pragma once

#include <cstdint>
#include <string>

// Codes "BH" (pseudo-count 0), "BJP" (1/2), "BRTL" (maximum likelihood),
// "BRTM" (moments). A failure leaves -1 and 1 with both flags -1.
void LimitesBeal(const std::string& code, double z, double a, double n1, double c, double n2, double& lower,
                 double& upper, int16_t& errLower, int16_t& errUpper);
// The ψ that maximises VraisemblanceBetaBinomiale; 0 with err -1 when an
// evaluation fails.
double EstimationPsiVraisemblance(double a, double n1, double c, double n2, int16_t& err);
// The probability of the two counts when each proportion is Beta(ψ, ψ).
double VraisemblanceBetaBinomiale(double psi, double a, double n1, double c, double n2, int16_t& err);

void LimitesScoreNewcombe(double z, double a, double b, double c, double d, double& lower, double& upper,
                          int16_t& err);
void LimitesScoreNewcombeCorrigees(double z, double a, double b, double c, double d, double& lower, double& upper,
                                   int16_t& err);
void LimitesAgrestiCaffo(double k, double z, double a, double b, double c, double d, double& lower, double& upper,
                         int16_t& err);
// The direct expansion's limits are written before the transformation's.
void LimitesZhouQin(double z, double a, double b, double c, double d, double& lowerDirect, double& upperDirect,
                    double& lowerTransformed, double& upperTransformed, int16_t& err);
