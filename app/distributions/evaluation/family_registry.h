// The registry of the laws by code: one record per code, filled from the
// records that each family's file defines.
#pragma once

#include <string_view>
#include <vector>

#include "app/distributions/codes/distribution_codes.h"
#include "app/distributions/codes/family_record.h"

// The record of a code, or nullptr for a code that names no law here.
const Famille* TrouveFamille(std::string_view code);

// A record found by TrouveEnregistrement, or nullptr for one that the
// evaluations do not see (sansEvaluation).
inline const Famille* FamilleEvaluee(const Famille* famille) {
  return famille && !famille->sansEvaluation ? famille : nullptr;
}

// The same as TrouveFamille, with the records that the evaluations do not see.
const Famille* TrouveEnregistrement(std::string_view code);

// TrouveEnregistrement, where a Burr type is also known by its usual code
// before the codes are filled (the names and the notations).
const Famille* TrouveFamilleNommee(std::string_view code);

// Every law's record under its code, in the order of the registry: neither
// the Burr types (whose codes are filled at start-up) nor the p-value methods.
const std::vector<const Famille*>& LoisEnregistrees();

// The kind of a law, from its record: a heading has no values.
inline DistributionKind GenreLoi(const Famille& famille) {
  if (famille.sansEvaluation) return DistributionKind::None;
  return famille.entiere ? DistributionKind::IntegerValued : DistributionKind::Continuous;
}

// True when the code names an integer-valued law; false for a code that names
// no law.
bool LoiEntiere(std::string_view code);
