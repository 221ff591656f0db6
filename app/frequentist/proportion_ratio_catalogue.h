// Confidence limits of the ratio φ1/φ2 of two binomial proportions (a
// successes and b failures in group 1, c and d in group 2): 1 Bayes with
// Jeffreys priors, 8 Koopman's score interval; the other slots of 1 .. 30 are
// empty. α per limit; a limit not asked for keeps the caller's value.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/platform/runtime/progress.h"

// Returns 0, or -1 on a trapped run-time failure (a group of size 0). flag and
// value are not read.
int16_t IntervalleRapportBinomiales(int16_t method, double alpha, int16_t side, double a, double b, double c,
                                    double d, int16_t flag, double value, std::string& label, double& lower,
                                    double& upper, int16_t& errLower, int16_t& errUpper);
void ListeMethodesRapportBinomiales(std::vector<std::string>& labels);
std::string ListeIntervallesRapportBinomiales(double a, double b, double c, double d, double alpha, int16_t side,
                                              int16_t decimals, const Avancement& avancement = {});
