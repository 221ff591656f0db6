// The Phi-square and Phi laws (a chi-square over its degrees of freedom, and
// its square root) and their inverses, with the extreme value law of type II,
// which is the inverse Phi law.
#pragma once

#include <cstdint>
#include <span>

#include "app/distributions/codes/family_record.h"

// The records of this file's laws, for the registry.
std::span<const Famille> FamillesPhiDeux();
