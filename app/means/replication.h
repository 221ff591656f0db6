// The probability of replication: under the predictive distribution of an
// exact replication, the probability of a positive effect (that of an effect
// of the observed sign when the observed effect is positive, its complement
// when it is negative).
#pragma once

#include <cstdint>
#include <string>

// "Prep(effet > 0) = " (in English "Prep(effect > 0) = ") and Φ(T) with a known variance, else the Student distribution
// function with q > 0 degrees of freedom at T; empty for q = 0 or a failure
// of the distribution function. T keeps its sign.
std::string TexteReplication(bool VarianceConnue, double q, double T, int16_t Decimales);
