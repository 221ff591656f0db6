// The lognormal law and the law of the mean of a lognormal sample ("LnoM"). A
// run-time error gives -1 with the flag -1.
#pragma once

#include <cstdint>
#include <span>

#include "app/distributions/codes/family_record.h"

double RepartitionLognormale(double x, double sigma, int16_t& err);
// 0 at 0, -1 below.
double DensiteLognormale(double x, double s, int16_t& err);

// The records of this file's laws, for the registry.
std::span<const Famille> FamillesLognormales();
