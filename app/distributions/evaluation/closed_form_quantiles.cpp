#include "app/distributions/evaluation/closed_form_quantiles.h"

#include <exception>

#include "app/distributions/evaluation/family_registry.h"
#include "app/platform/runtime/checked_math.h"

double QuantileExplicite(double p, int16_t& NonDisponible, const std::string& Tdis, double a, double b, double c,
                         double s, int16_t& Erreur) {
  return QuantileExplicite(p, NonDisponible, TrouveFamille(Tdis), a, b, c, s, Erreur);
}

double QuantileExplicite(double p, int16_t& NonDisponible, const Famille* famille, double a, double b, double c,
                         double s, int16_t& Erreur) {
  if (s < 0) p = 1 - p;
  try {
    double q = 0;
    if (!famille || !famille->quantile || !famille->quantile(p, a, b, c, q, Erreur)) {
      NonDisponible = -1;
      return 0;
    }
    return vb::Checked(q);
  } catch (const std::exception&) {
    NonDisponible = -1;
    return 0;
  }
}
