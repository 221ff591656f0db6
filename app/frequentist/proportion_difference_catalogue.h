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
// its flag cleared; probability is set to -1. flag and value are not read.
// The inverted tests' searches ask the follower before each p-value; a
// stopped one fails its limit.
int16_t IntervalleDifferenceBinomiales(int16_t method, double alpha, int16_t side, double a, double b, double c,
                                       double d, int16_t flag, double value, std::string& label, double& lower,
                                       double& upper, double& probability, int16_t& errLower, int16_t& errUpper,
                                       const Avancement& avancement = {});
// labels(1 .. 30).
void ListeMethodesDifferenceBinomiales(std::vector<std::string>& labels);
// Methods 1 to 31; unused is not read.
std::string ListeIntervallesDifferenceBinomiales(double a, double b, double c, double d, double alpha, int16_t side,
                                                 double unused, int16_t decimals, const Avancement& avancement = {});
