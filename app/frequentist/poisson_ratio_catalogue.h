// Confidence limits of the ratio τ = λ1/λ2 of two Poisson rates (x1 events
// over t1, x2 over t2), and of the share π = t1λ1/(t1λ1 + t2λ2) of the first
// count, the binomial proportion of x1 given the total: τ = ρ·π/(1 - π) with
// ρ = t2/t1. A limit asked for with p < 1/2 is a lower limit, else an upper one.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/platform/runtime/progress.h"

// One limit of τ by method code ("B", "CP", "CPE", "CPM", "W", "AC", "SK",
// "LL", "AS", "ASC", "LO", "LOC", "SO", "AN", "BSC"). zeroFlag != 0 applies the
// zero-count corrections. A failure sets err to -1 and returns 0; another code
// returns 0. indicator is set to 0; referenceRatio is not read. avancement
// follows the Casella library's computation of "BSC" (a stop: err 1).
double LimiteRapportPoisson(int16_t& indicator, double& referenceRatio, const std::string& code, int16_t zeroFlag,
                            double t1, double x1, double t2, double x2, double p, int16_t& err,
                            const Avancement& avancement = {});

// The catalogue: 18 methods in the slots 1 to 30; α per limit. Returns 0, or -1
// on a trapped run-time failure. Limits keep the caller's values until set.
int16_t IntervalleRapportPoisson(int16_t& indicator, double& referenceRatio, int16_t method, double x1, double t1,
                                 double x2, double t2, double alpha, int16_t side, std::string& label,
                                 double& lower, double& upper, int16_t& errLower, int16_t& errUpper);
// labels(1 .. 30).
void ListeMethodesRapportPoisson(std::vector<std::string>& labels);
std::string ListeIntervallesRapportPoisson(double x1, double t1, double x2, double t2, double alpha, int16_t side,
                                           int16_t decimals, const Avancement& avancement = {});

// One limit of π by the same codes but "BSC"; the corrected logit also fails
// at p̂ = 0 or 1. A failure sets err to -1 and returns 0.
double LimitePartPoisson(const std::string& code, double t1, double x1, double t2, double x2, double p,
                         int16_t& err);
// The 17 intervals of the share as text.
std::string ListeIntervallesPartPoisson(double x1, double t1, double x2, double t2, double alpha, int16_t side,
                                        int16_t decimals);
