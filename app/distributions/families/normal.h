// The normal law, whose distribution function and quantile are calls of the
// distribution-functions library (elemfn_library.h), and the inverse normal
// heading "Ino". Each call writes the flag: a success clears it.
#pragma once

#include <cstdint>
#include <span>

#include "app/distributions/codes/family_record.h"

double DensiteNormale(double x, int16_t& err);  // never writes err
// Φ(x); err -1 for a library failure.
double RepartitionNormale(double x, int16_t& err);
// Φ⁻¹(p).
double QuantileNormale(double p, int16_t& err);
// Φ⁻¹(p) with pc = 1 - p, from the smaller of the two.
double QuantileNormale(double p, double pc, int16_t& err);

// The records of this file's laws, for the registry.
std::span<const Famille> FamillesNormales();
