/*
 * Evaluates the standard lognormal law by passing to the normal law at ln(x)/σ, and gathers two
 * records, CodeLno and CodeLnoM, for the registry. The functions of x settle x at or below 0
 * before any logarithm is taken, then work inside SousPiege, which turns a run-time error into -1
 * with the flag -1. The CodeLno record binds these functions with its quantile, moments and draw;
 * the CodeLnoM record has a draw but no distribution function, density or moments.
 */
#include "app/distributions/families/lognormal.h"

#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "app/distributions/codes/distribution_codes.h"
#include "app/distributions/codes/family_rows.h"
#include "app/distributions/codes/notation_values.h"
#include "app/distributions/families/draw_rows.h"
#include "app/distributions/families/moment_rows.h"
#include "app/distributions/families/normal.h"
#include "app/distributions/special/trapped_evaluation.h"
#include "app/platform/runtime/checked_math.h"

double RepartitionLognormale(double x, double sigma, int16_t& err) {
  return SousPiege(err, -1, -1.0, [&] {
    if (x <= 0.0) return 0.0;
    return RepartitionNormale(vb::Divide(vb::Log(x), sigma), err);
  });
}

double DensiteLognormale(double x, double s, int16_t& err) {
  if (x == 0.0) return 0.0;
  if (x < 0.0) return -1.0;
  // The divisor x * s is the derivative of ln(x)/s inverted; without it the normal density would
  // not integrate to 1 over x.
  return SousPiege(err, -1, -1.0, [&] { return vb::Divide(DensiteNormale(vb::Divide(vb::Log(x), s), err), x * s); });
}

namespace {

void MomentsLno(const ParametresMoments& parametres, EtatMoments& L, const std::vector<double>&, int16_t&) {
  const double p5 = parametres.p5;
  const double h = p5 * p5 / 2;
  // The mean is exp(h), so h is held within the exponent bounds before any vb::Exp runs.
  if (h >= kBorneExpSup || h <= kBorneExpInf) vb::Raise(vb::err::Overflow);
  // The four moments are polynomials in w = exp(σ²) and its root: σ = 1 gives w = 2.718, a mean of
  // 1.649 and a variance of 4.671.
  const double w = vb::Exp(p5 * p5);
  L.Central(vb::Exp(h), w * (w - 1), std::pow(w, 1.5) * (w - 1) * (w - 1) * (w + 2),
            w * w * (w - 1) * (w - 1) * (std::pow(w, 4) + 2 * w * w * w + 3 * w * w - 3), 4);
}

double TirageLno(TirageFamille& t) { return vb::Exp(t.P[5] * t.Z()); }

double TirageLnoM(TirageFamille& t) {
  const double a = (t.P[2] - 1) / 2;
  // s serves twice below, in the spread and in the shift s / 2, so both must come from one G(a)
  // result. P[2] = 11 and P[5] = 2 give a = 5; a G(a) of 4 then gives s = 2.5 and a shift of 1.25.
  const double s = vb::Divide(a * t.P[5], t.G(a));
  return t.Z() * vb::Sqr(vb::Divide(s, t.P[2])) + s / 2;
}

}  // namespace

// The records of the laws of this file.
std::span<const Famille> FamillesLognormales() {
  // Static, because the returned span only points at the array.
  static const Famille kFamilles[] = {
      {.code = CodeLno,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             return RepartitionLognormale(c.z, Forme(c), e);
           },
       // The normal law's lower tail at -ln(x)/σ.
       .complement =
           [](ComposanteRepartition& c, int16_t& e) {
             return SousPiege(e, -1, -1.0, [&] {
               if (c.z <= 0.0) return 1.0;
               return RepartitionNormale(vb::Divide(-vb::Log(c.z), Forme(c)), e);
             });
           },
       .densite =
           [](ComposanteDensite& c, double v, int16_t& e) {
             return DensiteLognormale(v, Forme(c), e);
           },
       .quantile =
           [](double p, double pc, double, double, double c, double& q, int16_t& Erreur) {
             // The product is checked before it reaches vb::Exp. p = 0.5 has the normal quantile
             // 0, hence q = 1.
             q = vb::Exp(vb::Checked(QuantileNormale(p, pc, Erreur) * c));
             return true;
           },
       .borneInf = BorneInfDemiDroite,
       .borneSup = BorneSupDemiDroite,
       .nonNegative = NonNegativeToujours,
       .arguments = [](double, double, double, double, double P5) { return P5 > 0; },
       .notation = [](ValeursNotation& v) { return "LogN#(" + v.f[5] + ")"; },
       .noms = {"Lognormale - Standard", "Lognormal - Standard"},
       .parametres = kNomsForme,
       .moments = MomentsLno,
       .tirage = TirageLno},
      {.code = CodeLnoM,
       .borneInf = BorneInfInfinie,
       .borneSup = BorneSupInfinie,
       .notation = [](ValeursNotation& v) { return "LogN-Moy#(" + v.f[5] + ")"; },
       .noms = {"Lognormale Moyenne - Standard", "Lognormal Mean - Standard"},
       .parametres = {.premiers = kMotDegres, .cinquieme = kMotForme},
       .moments = SansMoments,
       .tirage = TirageLnoM},
  };
  return kFamilles;
}
