#include "app/means/replication.h"

#include "app/distributions/families/library_distributions.h"
#include "app/support/number_display.h"

std::string TexteReplication(bool VarianceConnue, double q, double T, int16_t Decimales) {
  int16_t erreur = 0;
  double p = 0;
  if (VarianceConnue)
    p = RepartitionNormale(T, erreur);
  else if (q > 0)
    p = RepartitionStudent(T, q, 1e-12, erreur);
  else
    return {};
  if (erreur != 0) return {};
  return "Prep = " + FormateNombre(p, Decimales);
}
