// The chi-square and chi laws and their inverses, Rayleigh's, Maxwell's and the
// half-normal law: powers of a chi-square variable.
#pragma once

#include <cstdint>
#include <span>

#include "app/distributions/codes/family_record.h"

// The records of this file's laws, for the registry.
std::span<const Famille> FamillesKhiDeux();
