// The error law, a double power of a gamma variable: the normal law at q = 1,
// Laplace's at q = 2. A run-time error gives -1 with the flag -1.
#pragma once

#include <cstdint>
#include <span>

#include "app/distributions/codes/family_record.h"

// Density proportional to exp(-|x|^(2/q) / 2).
double RepartitionErreur(double x, double q, int16_t& err);
double ComplementErreur(double x, double q, int16_t& err);  // its upper tail, computed directly
// The uniform density at q = 0; a NaN q is refused with the flag -1.
double DensiteErreur(double x, double q, int16_t& err);

// The records of this file's laws, for the registry.
std::span<const Famille> FamillesErreur();
