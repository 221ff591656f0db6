// Confidence limits of the number M of marked items in a population of N when
// x marked items are found among n drawn: 1 the exact interval, 2 Blaker's.
#pragma once

#include <cstdint>
#include <string>

// Returns 0, or -1 for another number or a trapped run-time failure. The
// limits start at 0 and 1; a failed lower limit reads -1. indicator is not read.
int16_t IntervalleHypergeometrique(int16_t indicator, int16_t method, double x, double N, double n, double alpha,
                                   int16_t sidedness, std::string& label, int32_t& lower, int32_t& upper,
                                   int16_t& errLower, int16_t& errUpper);
