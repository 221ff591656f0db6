/*
 * Derives the scale of an effect from whichever test result was typed. The entry kind k is checked
 * by BoiteRefusee and then turned into an F ratio, from which the scale follows as |d|/(a√F), or
 * the effect from the scale. Both steps switch on the same kinds, so a new kind must be added to
 * both.
 */
#include "app/means/scale_derivation.h"

#include <cmath>

#include "app/distributions/evaluation/fixed_code_quantiles.h"
#include "app/distributions/evaluation/one_component_evaluation.h"
#include "app/platform/runtime/checked_math.h"
#include "app/support/numeric_constants.h"

// Returns 0 when the entry is accepted, else the number of the box at fault, k + 4 being that of
// the second value. A one-sided value stays below 0.5 because it is doubled later.
int BoiteRefusee(int k, double v, double v2) {
  switch (k) {
    case kRapportF:
      return v > 0 ? 0 : k;
    case kStudent:
      return v != 0 ? 0 : k;
    case kSeuil:
    case kMajorantSeuil:
      return v > 0 && v < 1 ? 0 : k;
    case kSeuilUnilateral:
    case kMajorantUnilateral:
      return v > 0 && v < 0.5 ? 0 : k;
    case kSommesCarres:
    case kCarresMoyens:
      if (!(v > 0)) return k;
      return v2 > 0 ? 0 : k + 4;
    default:
      return k;
  }
}

RapportEchelle RapportDepuisEntree(int k, double v, double v2, double dl1, double dl2) {
  RapportEchelle r;
  switch (k) {
    case kRapportF:
      r.F = v;
      break;
    case kStudent:
      r.F = v * v;
      break;
    case kSeuil:
    case kMajorantSeuil:
    case kSeuilUnilateral:
    case kMajorantUnilateral: {
      // A one-sided p/2 is doubled.
      const double p = k == kSeuil || k == kMajorantSeuil ? v : 2 * v;
      const ResultatLoi q = QuantilePsi(1 - p, 1, dl1, dl2, 0, 1e-10);
      r.F = q.valeur * q.valeur;
      // A null F is a failure too, since the scale divides by its root.
      r.Echec = q.statut != statut_loi::Succes || !(r.F > 0);
      break;
    }
    case kSommesCarres:
      // Sums 30 and 60 with 2 and 20 degrees of freedom give mean squares 15 and 3, so F = 5.
      r.CMn = vb::Divide(v, dl1);
      r.CMe = vb::Divide(v2, dl2);
      r.F = vb::Divide(r.CMn, r.CMe);
      break;
    case kCarresMoyens:
      r.CMn = v;
      r.CMe = v2;
      r.F = vb::Divide(r.CMn, r.CMe);
      break;
  }
  return r;
}

double SeuilDepuisRapport(double F, double dl1, double dl2) {
  return 1 - RepartitionDistribution("ps2", 0, 0, kBorneInfinie, F, dl1, dl2, 0, 0, 0, 0, 1, 1e-7).valeur;
}

// d = 3, F = 4 and a = 0.5 give 3/(2·0.5) = 3. The sign of d is lost, so EffetDepuisEchelle cannot
// restore it.
double EchelleDepuisEffet(double d, double F, double a) { return std::fabs(vb::Divide(d, vb::Sqr(F) * a)); }

double EffetDepuisEchelle(double g, double F, double a) { return g * a * vb::Sqr(F); }

// item runs from 1 to 7 and n must be positive: item 3 with n = 8 gives √(2/8) = 0.5 and 1.
ConstantesPlan ConstantesPlanEquilibre(int item, double n) {
  struct Item {
    double x, y;
  };
  static constexpr Item kItems[] = {{1, 1}, {0.5, 1}, {2, 1}, {1, 2}, {2, 1}, {0.5, 2}, {2, 2}};
  const Item& it = kItems[item - 1];
  return {std::sqrt(it.x / n), std::sqrt(it.y)};
}
