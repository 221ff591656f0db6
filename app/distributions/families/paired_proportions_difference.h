// The difference of two paired proportions, a difference of two cells of a
// Dirichlet law.
#pragma once

#include <cstdint>
#include <span>

#include "app/distributions/codes/family_record.h"

// x = 0 is I_0.5(P2, P3); elsewhere the Dirichlet difference. Traps nothing.
double RepartitionDifferenceAppariee(double x, double P1, double P2, double P3, double P4, double P5,
                                     int16_t& err);

// The records of this file's laws, for the registry.
std::span<const Famille> FamillesDifferenceAppariee();
