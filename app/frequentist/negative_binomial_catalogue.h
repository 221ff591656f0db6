// The confidence-interval methods of the success probability under inverse
// sampling (a failures before the s-th success), under the numbers 1, 4 to 10:
// Bayesian limits from Beta priors, exact, exclusive, Blaker and mid-p limits.
#pragma once

#include <cstdint>
#include <string>

#include "app/platform/runtime/progress.h"

// Returns 0, or -1 for s = 0 (nothing written) and for a trapped run-time
// failure (a number outside 1 .. 30 included). Limits not computed stay -2; a
// number without a method has both flags -1. flag != 0 gives the zero-count
// suffix to the labels that can carry it whatever a is.
int16_t IntervalleBinomialeNegative(int16_t flag, int16_t method, double s, double a, double alpha,
                                    int16_t sidedness, std::string& label, double& lower, double& upper,
                                    int16_t& errLower, int16_t& errUpper);

std::string ListeIntervallesBinomialeNegative(double s, double a, double alpha, int16_t sidedness, int16_t decimals,
                                              const Avancement& avancement = {});
