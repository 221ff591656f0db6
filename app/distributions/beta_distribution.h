// The Beta distribution function I_x(a, b), computed by the distribution-functions library.
#pragma once

#include <cstdint>
#include <span>

#include "app/distributions/family_record.h"

// I_x(a, b) as the library returns it; err becomes -1 when the library reports
// a failure (the value is then not to be used) and 0 otherwise. A library that
// cannot be loaded gives -1 with err -1.
double RepartitionBeta(double x, double a, double b, int16_t& err);

// The records of this file's laws, for the registry.
std::span<const Famille> FamillesBeta();
