// The extreme value laws: type I (the largest value's Gumbel law), its mirror
// image the Gumbel law of the smallest value, and type III (Weibull type, on
// x <= 0); with the "Mee" record on [0, 1] beside them.
#pragma once

#include <cstdint>
#include <span>

#include "app/distributions/codes/family_record.h"

// Fail with the flag -1; the failure value is -1.
double RepartitionValeurExtremeTypeI(double x, int16_t& err);
// The smallest value's law, 1 - F_I(-x) = 1 - exp(-e^x).
double RepartitionGumbel(double x, int16_t& err);
double RepartitionValeurExtremeTypeIII(double x, double a, int16_t& err);
double DensiteValeurExtremeTypeI(double x, int16_t& err);

// The records of this file's laws, for the registry.
std::span<const Famille> FamillesValeurExtreme();
