// Blaker's upper limit of the binomial model found by secant steps between
// fiducial start values weighted by U (0 exact, 1/2 mid-p, 1 leaving the
// observed point out): first on the balance of the two tails, then on their sum.
#pragma once

#include <cstdint>
#include <string>

// α two-sided; coherence is not read. err is cleared on entry; -1 with err -1
// on a run-time failure or when a phase takes more than 1000 steps.
double LimiteSuperieureModele(const std::string& code, int16_t coherence, double alpha, double tolerance, int32_t x,
                              int32_t n, double U, int16_t& err);
