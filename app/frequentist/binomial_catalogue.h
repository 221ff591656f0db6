// The confidence-interval methods of a binomial proportion, numbered 1 to 32
// (33 a number without a method): Bayesian limits from Beta priors, exact,
// exclusive, mid-p, Blaker and Blyth-Still-Casella limits, and closed-form
// asymptotic limits. α is the error rate of each limit.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/platform/runtime/progress.h"

// x successes and m failures. Returns 0, or -1 when a run-time failure was
// trapped (n = 0, a number outside 1 .. 33, ...) with the label empty. A failed
// limit has its flag -1, and a failed lower limit reads -1. flag != 0 gives the
// zero-count suffix to the labels that can carry it whatever x is.
// avancement follows the Casella library's computation of the
// Blyth-Still-Casella limits: a stop fails both limits.
int16_t IntervalleBinomiale(int16_t flag, int16_t method, double x, double m, double alpha, int16_t sidedness,
                            std::string& label, double& lower, double& upper, int16_t& errLower, int16_t& errUpper,
                            const Avancement& avancement = {});

// labels(1 .. 60): the label of each number (x = m = 1), empty where there is no method.
void ListeMethodesBinomiale(std::vector<std::string>& labels);

// One line per method for the proportions window.
std::string ListeIntervallesBinomiale(double x, double m, double alpha, int16_t sidedness, int16_t decimals,
                                      const Avancement& avancement = {});
