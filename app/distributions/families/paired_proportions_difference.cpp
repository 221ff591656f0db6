#include "app/distributions/families/paired_proportions_difference.h"

#include <vector>

#include "app/distributions/codes/distribution_codes.h"
#include "app/distributions/codes/family_rows.h"
#include "app/distributions/families/beta_distribution.h"
#include "app/distributions/families/dirichlet_difference.h"
#include "app/distributions/families/draw_rows.h"
#include "app/distributions/families/moment_rows.h"
#include "app/platform/runtime/checked_math.h"
#include "app/support/number_display.h"

double RepartitionDifferenceAppariee(double x, double P1, double P2, double P3, double P4, double P5,
                                     int16_t& err) {
  if (x != 0.0) return RepartitionDifferenceDirichlet("DirDif", x, P1, P2, P3, P4, P5);
  return RepartitionBeta(0.5, P2, P3, err);
}

namespace {

// The second cell's proportion less the third's, as the distribution function
// has it (its value at 0 is I(0.5; P2, P3)).
void Momentsbdpd(const ParametresMoments& parametres, EtatMoments& L, const std::vector<double>&, int16_t&) {
  const double p1 = parametres.p1, p2 = parametres.p2, p3 = parametres.p3, p4 = parametres.p4;
  const double S = p1 + p2 + p3 + p4, D = S * S * (S + 1);
  L.Central(vb::Divide(p2 - p3, S),
            vb::Divide(p2 * (S - p2), D) + vb::Divide(p3 * (S - p3), D) + vb::Divide(2 * p2 * p3, D), 0, 0, 2);
}

double Tiragebdpd(TirageFamille& t) {
  const double g1 = t.G(PlusGrand(0.01, t.P[1] + t.P[4]));
  const double g2 = t.G(t.P[2]);
  const double g3 = t.G(t.P[3]);
  return vb::Divide(g2 - g3, g1 + g2 + g3);
}

}  // namespace

// The records of the laws of this file.
std::span<const Famille> FamillesDifferenceAppariee() {
  static const Famille kFamilles[] = {
      {.code = Codebdpd,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             return RepartitionDifferenceAppariee(c.z, c.P1, c.P2, c.P3, c.P4, c.P5, e);
           },
       .densite = DensiteEchec,
       .borneInf = BorneMoinsUn,
       .borneSup = BorneUn,
       .arguments =
           [](double P1, double P2, double P3, double P4, double) { return P1 >= 0 && P2 > 0 && P3 > 0 && P4 >= 0; },
       .moments = Momentsbdpd,
       .tirage = Tiragebdpd},
  };
  return kFamilles;
}
