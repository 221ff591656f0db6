// Limits taken as quantiles of a Beta law (binomial and negative-binomial
// catalogues) and of a Gamma law with shape a and rate b (Poisson catalogue).
// A parameter of 0 gives no law: the flag is -1 and the result is empty, or 1
// for a = 0 with b != 0.
#pragma once

#include <cstdint>
#include <optional>

std::optional<double> LimiteBeta(double a, double b, double p, int16_t& err);
std::optional<double> LimiteGamma(double a, double b, double p, int16_t& err);

// An empty limit reads as 0 where a number is wanted.
inline double EnNombre(std::optional<double> limite) { return limite.value_or(0); }
