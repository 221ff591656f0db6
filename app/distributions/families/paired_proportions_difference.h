// The difference of two paired proportions, a difference of two cells of a
// Dirichlet law.
#pragma once

#include <cstdint>
#include <span>

#include "app/distributions/codes/family_record.h"

// P(X2 - X3 <= x) for the cells Dirichlet (P2, P3, P1 + P4): x = 0 is
// I_0.5(P2, P3); elsewhere an integral over the second cell, relative in either
// tail. P5, once the target of a quantile search, is not read. Traps nothing.
double RepartitionDifferenceAppariee(double x, double P1, double P2, double P3, double P4, double P5,
                                     int16_t& err);

// The density of X2 - X3, the derivative of the distribution function
// above; 0 outside (-1, 1).
double DensiteDifferenceAppariee(double x, double P1, double P2, double P3, double P4, int16_t& err);

// The records of this file's laws, for the registry.
std::span<const Famille> FamillesDifferenceAppariee();
