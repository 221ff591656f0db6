// Distribution functions of monotone transforms of a Beta variable (power,
// inverse, second kind) through I_x(a, b).
#pragma once

#include <cstdint>
#include <span>

#include "app/distributions/codes/family_record.h"

// c within 1e-14 of 0 is the uniform law; otherwise I at x^(1/c), complemented for c < 0.
double RepartitionBetaPuissance(double x, double a, double b, double c, int16_t& err);
double RepartitionBetaInverse(double x, double a, double b, int16_t& err);  // traps nothing
double RepartitionBetaTypeII(double x, double a, double b, int16_t& err);   // traps nothing
// The records of this file's laws, for the registry.
std::span<const Famille> FamillesBetaTransformees();
