// Quantiles of the standard form of one component, for the families whose
// distribution function has an explicit inverse or a quantile routine.
#pragma once

#include <cstdint>
#include <exception>
#include <string>
#include <utility>

#include "app/distributions/codes/family_record.h"
#include "app/platform/runtime/checked_math.h"

// NonDisponible := -1 when the family has none here, at a scale s of 0 (where
// the search then fails, as the distribution function does, rather than q·0
// answer a point) or when a run-time error occurs (result 0); left as it was
// otherwise. s < 0 reverses p.
double QuantileExplicite(double p, int16_t& NonDisponible, const std::string& Tdis, double a, double b, double c,
                         double s, int16_t& Erreur);

// The same for a record already looked up (nullptr: no law here); inline, as
// a closed form costs little more than the call.
inline double QuantileExplicite(double p, int16_t& NonDisponible, const Famille* famille, double a, double b, double c,
                                double s, int16_t& Erreur) {
  double pc = 1 - p;
  if (s < 0) std::swap(p, pc);
  try {
    double q = 0;
    if (!famille || !famille->quantile || s == 0 || !famille->quantile(p, pc, a, b, c, q, Erreur)) {
      NonDisponible = -1;
      return 0;
    }
    return vb::Checked(q);
  } catch (const std::exception&) {
    NonDisponible = -1;
    return 0;
  }
}
