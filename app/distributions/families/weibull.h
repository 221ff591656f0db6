// The Weibull law (a power of a standard exponential variable) and the
// bivariate Weibull heading "WBi".
#pragma once

#include <cstdint>
#include <span>

#include "app/distributions/codes/family_record.h"

// The records of this file's laws, for the registry.
std::span<const Famille> FamillesWeibull();
