#include "app/distributions/beta_transform_distributions.h"

#include <algorithm>
#include <cmath>

#include "app/distributions/beta_distribution.h"
#include "app/distributions/closed_form_distributions.h"
#include "app/distributions/continuous_densities.h"
#include "app/distributions/density_integration.h"
#include "app/distributions/distribution_cache.h"
#include "app/distributions/distribution_codes.h"
#include "app/distributions/family_rows.h"
#include "app/distributions/jbeta_density.h"
#include "app/distributions/notation_values.h"
#include "app/distributions/trapped_evaluation.h"
#include "app/platform/runtime/checked_math.h"

double RepartitionBetaPuissance(double x, double a, double b, double c, int16_t& err) {
  if (x <= 0.0) return 0.0;
  return SousPiege(err, -1, -1.0, [&] {
    if (c >= -1e-14 && c <= 1e-14) return RepartitionUniforme(x, err);
    const double y = vb::Exp(vb::Divide(vb::Log(x), c));
    const double I = RepartitionBeta(y, a, b, err);
    return c > 0.0 ? I : 1.0 - I;
  });
}

double RepartitionBetaInverse(double x, double a, double b, int16_t& err) {
  if (x <= 0.0) return 0.0;
  return 1.0 - RepartitionBeta(1.0 / x, a, b, err);
}

double RepartitionBetaTypeII(double x, double a, double b, int16_t& err) {
  if (x <= 0.0) return 0.0;
  return RepartitionBeta(x / (1.0 + x), a, b, err);
}

double RepartitionLogistique(double x, double a, double b, int16_t& err) {
  if (std::fabs(x) < 1e-14 && a == b) return 0.5;
  return SousPiege(err, -1, -1.0, [&] {
    if (a == 1.0 && b == 1.0) {
      if (x < -30.0) return 0.0;
      if (x > 100.0) return 1.0;
      return 1.0 / (1.0 + vb::Exp(-x));
    }
    if (x < -744.4400719213809907) return 0.0;
    if (x > 709.78271) return 1.0;
    const double e = vb::Exp(x);
    return RepartitionBeta(e / (e + 1.0), a, b, err);
  });
}

double RepartitionJBeta(double x, double P1, double P2, double P3, double P4, double P5, int16_t levels,
                        double& tolerance, int16_t& err) {
  if (x <= 5e-324) return 0.0;
  if (x >= 1.0) return 1.0;
  return SousPiege(err, -1, 0.0, [&] {
    auto& g = CacheRepartition.jBeta;
    auto integrale = [&](double upper) {
      ++g.integrations;
      return IntegreDensiteSimpson("BetaJ", 0.0, upper, P1, P2, 0.0, P3, P4, P5, levels, tolerance, err);
    };
    const double p[5] = {P1, P2, P3, P4, P5};
    if (!(std::equal(p, p + 5, g.p) && tolerance == 0.0)) {
      g.normalisation = integrale(1.0);
      std::copy(p, p + 5, g.p);
    }
    return std::min(1.0, vb::Divide(integrale(x), g.normalisation));
  });
}

// The records of the laws of this file.
std::span<const Famille> FamillesBetaTransformees() {
  static const Famille kFamilles[] = {
      {.code = CodeBetII,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             return RepartitionBetaTypeII(c.z, c.P1, c.P2, e);
           },
       .densite =
           [](ComposanteDensite& c, double v, int16_t& e) {
             return DensiteBetaTypeII(v, c.P1, c.P2, e);
           },
       .borneInf = BorneInfDemiDroite,
       .borneSup = BorneSupDemiDroite,
       .notation = [](const ValeursNotation& v) { return "¤b{II #(" + v.f[1] + "," + v.f[2] + ")"; },
       .noms = {"Bêta - Type II", "Beta - Type II"}},
      {.code = CodeBetIIs,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             const double a = RepartitionBetaTypeII(c.z, c.P1 + 1, std::max(c.P2, 0.25), e);
             if (e == -1) return a;
             return Moyenne(a, RepartitionBetaTypeII(c.z, std::max(c.P1, 0.25), c.P2 + 1, e), e);
           },
       .borneInf = BorneInfDemiDroite,
       .borneSup = BorneSupDemiDroite},
      {.code = CodeBetInv,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             return RepartitionBetaInverse(c.z, c.P1, c.P2, e);
           },
       .densite =
           [](ComposanteDensite& c, double v, int16_t& e) {
             return DensiteBetaInverse(v, c.P1, c.P2, e);
           },
       .borneInf =
           [](const ComposanteBorne& r) {
             if (r.s > 0) r.v(r.pos + r.s);
             else r.fixe(-kBorneInfinie);
           },
       .borneSup =
           [](const ComposanteBorne& r) {
             if (r.s > 0) r.fixe(kBorneInfinie);
             else r.v(r.pos + r.s);
           },
       .notation = [](const ValeursNotation& v) { return "¤b}-1#(" + v.f[1] + "," + v.f[2] + ")"; },
       .noms = {"Bêta - Inverse", "Beta - Inverse"}},
      {.code = CodeBetP,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             return RepartitionBetaPuissance(c.z, c.P1, c.P2, c.P5, e);
           },
       .densite =
           [](ComposanteDensite& c, double v, int16_t& e) {
             return DensiteBetaPuissance(v, c.P1, c.P2, c.P5, e);
           },
       .borneInf = BorneInfSelonNonCentre,
       .borneSup = BorneSupSelonNonCentre,
       .notation = [](const ValeursNotation& v) { return "¤b}" + v.s[5] + "#(" + v.f[1] + "," + v.f[2] + ")"; },
       .noms = {"Bêta - Puissance", "Beta - Power"}},
      {.code = CodeBetJ,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             double tolerance = c.acc;
             return RepartitionJBeta(c.z, c.P1, c.P2, c.P3, c.P4, c.P5, 20, tolerance, e);
           },
       .densite =
           [](ComposanteDensite& c, double v, int16_t& e) {
             return DensiteJBeta(v, c.P1, c.P2, ParametreJBeta, c.P3, c.P4, c.P5, e);
           },
       .borneInf = BorneInfUnite,
       .borneSup = BorneSupUnite,
       .notation =
           [](const ValeursNotation& v) {
             return "J-¤b#(" + v.f[1] + "," + v.f[2] + "," + v.f[3] + "," + v.f[4] + "," + v.f[5] + ")";
           },
       .noms = {"J-Bêta", "J-Beta"}},
      {.code = Codelo,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             return RepartitionLogistique(c.z, 1, 1, e);
           },
       .densite =
           [](ComposanteDensite&, double v, int16_t& e) {
             return DensiteLogistique(v, 1, 1, e);
           },
       .quantile =
           [](double p, double, double, double, double& q, int16_t&) {
             q = vb::Log(vb::Divide(p, 1 - p));
             return true;
           },
       .borneInf = BorneInfInfinie,
       .borneSup = BorneSupInfinie,
       .notation = [](const ValeursNotation&) { return std::string("Logist#"); },
       .noms = {"Logistique - Simple (a=b=1)", "Logistic - Simple (a=b=1)"}},
      {.code = Codelo1,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             return RepartitionLogistique(c.z, 1, c.P2, e);
           },
       .densite =
           [](ComposanteDensite& c, double v, int16_t& e) {
             return DensiteLogistique(v, 1, c.P2, e);
           },
       .quantile =
           [](double p, double, double b, double, double& q, int16_t&) {
             if (!(b > 0)) return false;
             q = vb::Log(vb::Power(1 - p, vb::Divide(-1.0, b)) - 1);
             return true;
           },
       .borneInf = BorneInfInfinie,
       .borneSup = BorneSupInfinie,
       .notation = [](const ValeursNotation& v) { return "Logist{ I #(" + v.s[2] + ")"; },
       .noms = {"Logistique - Type I (a=1)", "Logistic - Type I (a=1)"}},
      {.code = Codelo2,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             return RepartitionLogistique(c.z, c.P1, 1, e);
           },
       .densite =
           [](ComposanteDensite& c, double v, int16_t& e) {
             return DensiteLogistique(v, c.P1, 1, e);
           },
       .quantile =
           [](double p, double a, double, double, double& q, int16_t&) {
             if (!(a > 0)) return false;
             q = -vb::Log(vb::Power(p, vb::Divide(-1.0, a)) - 1);
             return true;
           },
       .borneInf = BorneInfInfinie,
       .borneSup = BorneSupInfinie,
       .notation = [](const ValeursNotation& v) { return "Logist{ II #(" + v.s[1] + ")"; },
       .noms = {"Logistique - Type II (b=1)", "Logistic - Type II (b=1)"}},
      {.code = Codelo3,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             return RepartitionLogistique(c.z, c.P1, c.P1, e);
           },
       .densite =
           [](ComposanteDensite& c, double v, int16_t& e) {
             return DensiteLogistique(v, c.P1, c.P1, e);
           },
       .borneInf = BorneInfInfinie,
       .borneSup = BorneSupInfinie,
       .notation = [](const ValeursNotation& v) { return "Logist{ III #(" + v.s[1] + ")"; },
       .noms = {"Logistique - Type III (a=b)", "Logistic - Type III (a=b)"}},
      {.code = Codelo4,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             return RepartitionLogistique(c.z, c.P1, c.P2, e);
           },
       .densite =
           [](ComposanteDensite& c, double v, int16_t& e) {
             return DensiteLogistique(v, c.P1, c.P2, e);
           },
       .borneInf = BorneInfInfinie,
       .borneSup = BorneSupInfinie,
       .notation = [](const ValeursNotation& v) { return "Logist{ IV #(" + v.s[1] + "," + v.s[2] + ")"; },
       .noms = {"Logistique - Générale (Type IV)", "Logistic - General (Type IV)"}},
      // The heading of the logistic laws in the Distributions menu.
      {.code = {}, .noms = {"Logistique", "Logistic"}, .sansEvaluation = true},
  };
  return kFamilles;
}
