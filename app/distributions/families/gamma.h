// The gamma laws: gamma, Erlang, power and double power gamma, log-gamma, the
// exponential law, and the mean of two gamma laws at a count ("Gams").
#pragma once

#include <cstdint>
#include <span>

#include "app/distributions/codes/family_record.h"

// The records of this file's laws, for the registry.
std::span<const Famille> FamillesGamma();
