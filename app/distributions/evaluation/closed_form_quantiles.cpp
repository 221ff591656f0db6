/*
 * Resolves a textual code to its record through TrouveFamille, then leaves all evaluation to the
 * overload taking the record.
 */
#include "app/distributions/evaluation/closed_form_quantiles.h"

#include "app/distributions/evaluation/family_registry.h"

double QuantileExplicite(double p, int16_t& NonDisponible, const std::string& Tdis, double a, double b, double c,
                         double s, int16_t& Erreur) {
  return QuantileExplicite(p, NonDisponible, TrouveFamille(Tdis), a, b, c, s, Erreur);
}
