// The normal law, whose distribution function and quantile are calls of the
// distribution-functions library (library_distributions.h), and the inverse
// normal heading "Ino".
#pragma once

#include <cstdint>
#include <span>

#include "app/distributions/codes/family_record.h"

double DensiteNormale(double x, int16_t& err);  // never writes err

// The records of this file's laws, for the registry.
std::span<const Famille> FamillesNormales();
