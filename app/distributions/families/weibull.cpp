#include "app/distributions/families/weibull.h"

#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "app/distributions/codes/distribution_codes.h"
#include "app/distributions/codes/family_rows.h"
#include "app/distributions/codes/notation_values.h"
#include "app/distributions/families/draw_rows.h"
#include "app/distributions/families/gamma_powers.h"
#include "app/distributions/families/moment_rows.h"
#include "app/distributions/special/trapped_evaluation.h"
#include "app/platform/runtime/checked_math.h"

namespace {

std::string_view VersMomentsWei(ParametresMoments& p, int16_t, EtatMoments&) { return VersGamma(p, p.p7, 1, 1 / p.p5); }

// F = 1 - e^(-z^c) and 1 - F = e^(-z^c), each from its own form: expm1 keeps
// the digits of a small F, exp those of a small 1 - F. z^c may overflow to
// infinity, where F is 1.
double QueueWeibull(double z, double c, bool superieure, int16_t& err) {
  return SousPiege(err, -1, -1.0, [&] {
    if (z <= 0.0) return superieure ? 1.0 : 0.0;
    const double t = std::pow(z, c);
    return superieure ? std::exp(-t) : -std::expm1(-t);
  });
}

double TirageWei(TirageFamille& t) { return vb::Power(t.G(1), vb::Divide(1, t.P[5])); }

}  // namespace

// The records of the laws of this file.
std::span<const Famille> FamillesWeibull() {
  static const Famille kFamilles[] = {
      {.code = CodeWei,
       .repartition = [](ComposanteRepartition& c, int16_t& e) { return QueueWeibull(c.z, Forme(c), false, e); },
       .complement = [](ComposanteRepartition& c, int16_t& e) { return QueueWeibull(c.z, Forme(c), true, e); },
       .densite =
           [](ComposanteDensite& c, double v, int16_t& e) {
             return DensiteGammaPuissance(v, 1, vb::Divide(1, Forme(c)), e);
           },
       .quantile =
           [](double p, double pc, double, double, double c, double& q, int16_t&) {
             if (!(c > 0)) return false;
             // ln(1 - p) would keep only the digits of 1 - p at small p.
             const double l = pc < kQueueQuantile ? vb::Log(pc) : vb::Checked(std::log1p(-p));
             q = vb::Power(-l, vb::Divide(1.0, c));
             return true;
           },
       .borneInf = BorneInfDemiDroite,
       .borneSup = BorneSupDemiDroite,
       .nonNegative = NonNegativeToujours,
       .arguments = [](double, double, double, double, double c) { return c > 0; },
       .notation = [](ValeursNotation& v) { return "Weibull#(" + v.f[5] + ")"; },
       .noms = {.commun = "Weibull"},
       .parametres = {.cinquieme = kMotFormePositive},
       .versMoments = VersMomentsWei,
       .tirage = TirageWei},
      {.code = CodeWBi,
       .borneInf = BorneInfDemiDroite,
       .borneSup = BorneSupDemiDroite,
       .nonNegative = NonNegativeToujours,
       .noms = {.commun = "Weibull - Bi"},
       .parametres = {.premiers = kMotParametres2, .cinquieme = kMotForme}},
  };
  return kFamilles;
}
