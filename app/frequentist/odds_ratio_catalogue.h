// Confidence limits of the odds ratio of two binomial proportions (a successes
// and b failures in group 1, c and d in group 2): Bayes with Jeffreys priors,
// the three conditional intervals, Woolf, Gart, Gart2, the score interval and
// the conditional acceptability search, in the slots 1, 5 to 12 of 1 .. 30.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/platform/runtime/progress.h"

// α per limit; unbounded limits are 1e300. Returns 0, or -1 on a trapped
// run-time failure (a group of size 0). With flag != 0 the Bayes method only
// evaluates its posterior at value and writes no limit.
int16_t IntervalleOddsRatio(int16_t method, double alpha, int16_t side, double a, double b, double c, double d,
                            int16_t flag, double value, std::string& label, double& lower, double& upper,
                            int16_t& errLower, int16_t& errUpper);
void ListeMethodesOddsRatio(std::vector<std::string>& labels);
std::string ListeIntervallesOddsRatio(double a, double b, double c, double d, double alpha, int16_t side,
                                      int16_t decimals, const Avancement& avancement = {});
