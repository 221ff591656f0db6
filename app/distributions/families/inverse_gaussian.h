// The inverse Gaussian law. A run-time error gives -1 with the flag -1.
#pragma once

#include <cstdint>
#include <span>

#include "app/distributions/codes/family_record.h"

// Mean mu, shape 1.
double RepartitionInverseGaussienne(double x, double mu, int16_t& err);
double ComplementInverseGaussienne(double x, double mu, int16_t& err);  // its upper tail, computed directly
double DensiteInverseGaussienne(double x, double m, int16_t& err);

// The records of this file's laws, for the registry.
std::span<const Famille> FamillesInverseGaussiennes();
