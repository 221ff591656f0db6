// Confidence limits of the rate λ of a Poisson count x over the exposure t
// (expected count t·λ): 17 methods in the numbered slots 1 to 30.
#pragma once

#include <cstdint>
#include <string>

#include "app/platform/runtime/progress.h"

// Limits not computed read -2. countFlag != 0 multiplies both limits by t
// (limits of the expected count); zeroLabelFlag != 0 gives the zero-count
// suffix whatever x is. Returns 0, or -1 on a trapped run-time failure, the
// label, limits and flags then as they stood.
int16_t IntervallePoisson(int16_t countFlag, int16_t zeroLabelFlag, int16_t method, double x, double t,
                          double alpha, int16_t side, std::string& label, double& lower, double& upper,
                          int16_t& errLower, int16_t& errUpper);

std::string ListeIntervallesPoisson(int16_t countFlag, double x, double t, double alpha, int16_t side, int16_t decimals,
                                    const Avancement& avancement = {});
