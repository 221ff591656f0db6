// The density (the probability for integer-valued codes) of one component of
// a distribution given by its code, and the moment-matched approximation
// parameters that the noncentral families receive, prepared once per curve.
#pragma once

#include <cstdint>
#include <vector>

#include "app/distributions/codes/family_record.h"

// The density row of a code's record (TrouveFamille, looked up once by the
// caller), nullptr when it has none (and how the curve then fails). Inline:
// a single point asks it at every call.
inline LigneDensite LigneDensiteParCode(const Famille* famille, AbsenceDensite& absence) {
  if (famille && famille->densite) {
    absence = AbsenceDensite::Aucune;
    return famille->densite;
  }
  absence = famille ? famille->absence : AbsenceDensite::Message;
  return nullptr;
}

struct ApproximationsDensite {
  std::vector<double> A1, A2, A3;  // 1 … m, element 0 unused; empty for a law that takes none
  double var = 0;
};

// The approximation parameters of every component of positive weight of a law
// whose record takes them; the others keep 0, and a law that takes none gets
// empty arrays (each component's are 0).
ApproximationsDensite PrepareApproximations(const Famille* famille, const std::vector<double>& Poids,
                                            const std::vector<double>& Param1, const std::vector<double>& Param2,
                                            const std::vector<double>& Param3, const std::vector<double>& Param4,
                                            const std::vector<double>& NonCentre);
