// Quantiles of the standard form of one component, for the families whose
// distribution function has an explicit inverse or a quantile routine.
#pragma once

#include <cstdint>
#include <string>

#include "app/distributions/codes/family_record.h"

// NonDisponible := -1 when the family has none here or a run-time error
// occurs (result 0); left as it was otherwise. s < 0 reverses p.
double QuantileExplicite(double p, int16_t& NonDisponible, const std::string& Tdis, double a, double b, double c,
                         double s, int16_t& Erreur);

// The same for a record already looked up (nullptr: no law here).
double QuantileExplicite(double p, int16_t& NonDisponible, const Famille* famille, double a, double b, double c,
                         double s, int16_t& Erreur);
