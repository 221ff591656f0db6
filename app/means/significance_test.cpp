/*
 * Turns an F ratio or a sample correlation into a p value, and gives the title and mark shown with
 * it. The p value is an upper tail, one minus a cumulative probability, except in the lower-tailed
 * correlation test, which keeps the cumulative value itself. ProbabiliteSignification reports
 * trouble through erreur, which MarqueSignification does not see.
 */
#include "app/means/significance_test.h"

#include "app/distributions/evaluation/one_component_evaluation.h"
#include "app/platform/runtime/checked_math.h"
#include "app/support/text_helpers.h"
#include "app/support/numeric_constants.h"
#include "app/texts/interface_words.h"

std::string TitreTestSignification(int16_t Mode, double Effet, int16_t TypeTest, std::string& suffixe) {
  const bool french = Langue == 0;
  std::string titre = french ? "Test de &Signification usuel" : "usual &Significance test";
  if (Mode == 4 || Mode == 6)
    suffixe = french ? " et correspondance bayésienne" : " and Bayesian correspondence";
  else
    suffixe = french ? " et interprétation bayésienne" : " and Bayesian interpretation";
  // Each pattern takes its adjoining space along, so neither language is left with a stray one.
  if (Effet == 0 && TypeTest > 0) titre = RemplaceTexte(RemplaceTexte(titre, " usuel", ""), "usual ", "");
  return titre;
}

double ProbabiliteSignification(int16_t TypeTest, double Effet, double& F, double ValeurTestee, double Dl1,
                                double Dl2, double Dl3, double precision, int16_t& erreur) {
  erreur = 0;
  switch (TypeTest) {
    case 0:
      return 1 -
             ValeurEtStatut(RepartitionDistribution("ps2", 0, 0, kBorneInfinie, F, Dl1, Dl2, 0, 0, 0, 0, 1, precision),
                            erreur);
    case 3: {
      const double r2 = Effet * Effet;
      // r 0.5 with Dl3 8 gives 2 / 0.75 = 2.667; r of 1 or −1 makes the divisor 0.
      F = vb::Divide(r2 * Dl3, 1 - r2);
      return 1 -
             ValeurEtStatut(RepartitionDistribution("ps2", 0, 0, kBorneInfinie, F, Dl1, Dl3, 0, 0, 0, 0, 1, precision),
                            erreur);
    }
    default: {
      const double Fr = ValeurEtStatut(
          RepartitionDistribution("R", 0, 0, kBorneInfinie, Effet, Dl1, Dl2, Dl3, 0, ValeurTestee, 0, 1, precision),
          erreur);
      return TypeTest == 1 ? 1 - Fr : Fr;
    }
  }
}

std::string MarqueSignification(double p) {
  // Neighbouring ranges share a bound and the first match wins, so 0.05 earns "*". NaN fails each
  // comparison and gets the empty mark.
  if (0 <= p && p <= 0.001) return "***";
  if (0.001 <= p && p <= 0.01) return "**";
  if (0.01 <= p && p <= 0.05) return "*";
  if (0.05 <= p && p <= 0.1) return "QS";
  if (0.1 <= p && p <= 1) return "NS";
  return {};
}
