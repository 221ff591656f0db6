// Confidence limits of the difference δ = φ1 - φ2 of two binomial proportions
// (a successes and b failures in group 1, c and d in group 2): 28 methods in
// the slots 1 to 31. α per limit.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/platform/runtime/progress.h"

// Returns 0, or -1 on a trapped run-time failure (a group of size 0) with both
// flags -1. A single failed limit becomes the end of the range (-1 or 1) with
// its flag cleared. The three arguments that no step reads (a flag, a value
// and a probability only ever set to -1) are left out. lower and upper are
// written by the limits found and left as they stood by a limit that fails
// before its own: the coverage loops keep the previous pair then. The
// inverted tests' searches ask the follower before each p-value; a stopped
// one fails its limit.
int16_t IntervalleDifferenceBinomiales(int16_t method, double alpha, int16_t side, double a, double b, double c,
                                       double d, std::string& label, double& lower, double& upper, int16_t& errLower,
                                       int16_t& errUpper, const Avancement& avancement = {});
// labels(1 .. 30).
void ListeMethodesDifferenceBinomiales(std::vector<std::string>& labels);
// Methods 1 to 31; unused is not read.
std::string ListeIntervallesDifferenceBinomiales(double a, double b, double c, double d, double alpha, int16_t side,
                                                 double unused, int16_t decimals, const Avancement& avancement = {});
