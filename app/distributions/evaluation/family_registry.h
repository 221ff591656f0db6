// The registry of the laws by code: one record per code, filled from the
// records that each family's file defines.
#pragma once

#include <string_view>

#include "app/distributions/codes/family_record.h"

// The record of a code, or nullptr for a code that names no law here.
const Famille* TrouveFamille(std::string_view code);

// The same, with the records that the evaluations do not see (sansEvaluation).
const Famille* TrouveEnregistrement(std::string_view code);

// TrouveEnregistrement, where a Burr type is also known by its usual code
// before the codes are filled (the names and the notations).
const Famille* TrouveFamilleNommee(std::string_view code);
