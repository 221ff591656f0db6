#include "app/means/replication.h"

#include "app/distributions/families/normal.h"
#include "app/distributions/families/student.h"
#include "app/support/number_display.h"
#include "app/texts/interface_words.h"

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
  // The caption names the sign it is about: a negative effect gives a small value.
  return (Langue == 0 ? "Prep(effet > 0) = " : "Prep(effect > 0) = ") + FormateNombre(p, Decimales);
}
