// The Gompertz law: F(x) = 1 - exp(-c(e^x - 1)) on x >= 0.
#pragma once

#include <cstdint>
#include <span>

#include "app/distributions/codes/family_record.h"

// 0 below the support; a run-time error gives -1 with the flag -1.
double RepartitionGompertz(double x, double c, int16_t& err);
double ComplementGompertz(double x, double c, int16_t& err);  // its upper tail, computed directly
// The density of the law of rate b and shape c; c < 1e-14 is the exponential law.
double DensiteGompertz(double x, double c, double b, int16_t& err);

// The records of this file's laws, for the registry.
std::span<const Famille> FamillesGompertz();
