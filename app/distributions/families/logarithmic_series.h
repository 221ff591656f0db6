// The logarithmic series law, whose distribution function sums its terms.
#pragma once

#include <cstdint>
#include <span>

#include "app/distributions/codes/family_record.h"

// Stops at 1 once the sum reaches 1 - 1e-14, and never exceeds 1.
double RepartitionSerieLogarithmique(double x, double p, int16_t& err);
double ComplementSerieLogarithmique(double x, double p, int16_t& err);  // its upper tail, summed directly

double DensiteSerieLogarithmique(double x, double theta, int16_t& err);

// The records of this file's laws, for the registry.
std::span<const Famille> FamillesSerieLogarithmique();
