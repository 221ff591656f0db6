// The Laplace law (the double exponential law), standard form.
#pragma once

#include <cstdint>
#include <span>

#include "app/distributions/codes/family_record.h"

// Fails with the flag -1; the failure value is -1.
double RepartitionLaplace(double x, int16_t& err);
double DensiteLaplace(double x, int16_t& err);

// The records of this file's laws, for the registry.
std::span<const Famille> FamillesLaplace();
