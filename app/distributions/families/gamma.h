// The gamma laws: gamma, Erlang, power and double power gamma, log-gamma, the
// exponential law, and the mean of the gamma laws of shapes P1 + 1 and P1 (at
// least 1/4) ("Gams").
#pragma once

#include <cstdint>
#include <span>

#include "app/distributions/codes/family_record.h"

double DensiteExponentielle(double x, int16_t& err);
double DensiteLogGamma(double x, double a, double b, int16_t& err);

// The records of this file's laws, for the registry.
std::span<const Famille> FamillesGamma();
