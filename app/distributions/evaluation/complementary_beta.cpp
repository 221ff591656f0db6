/*
 * Evaluates the law on [0, 1] whose F is the Beta quantile function, and registers it as a family
 * record. F and density both search the Beta quantile q at probability x through
 * QuantileDistribution; the density then takes the reciprocal of the Beta density at q. Going the
 * other way needs no search: the record's quantile and the random draw are direct calls of the
 * Beta distribution function.
 */
#include "app/distributions/evaluation/complementary_beta.h"

#include <cmath>
#include <exception>
#include <string>
#include <vector>

#include "app/distributions/families/beta_distribution.h"
#include "app/distributions/codes/distribution_codes.h"
#include "app/distributions/families/draw_rows.h"
#include "app/distributions/codes/family_rows.h"
#include "app/distributions/codes/notation_values.h"
#include "app/distributions/codes/record_lists.h"
#include "app/distributions/families/moment_rows.h"
#include "app/distributions/evaluation/one_component_evaluation.h"
#include "app/distributions/special/special_functions.h"
#include "app/distributions/special/trapped_evaluation.h"
#include "app/platform/runtime/checked_math.h"

double RepartitionBetaComplementaire(double x, double a, double b, double accuracy, int16_t& err) {
  if (x <= 0) return 0;
  if (x >= 1) return 1;
  return SousPiege(err, -1, -1.0, [&] {
    // Here x serves as the probability and the result is a point of the Beta law. The search runs
    // at a hundredth of the requested accuracy, and the division sits inside the trap so that its
    // errors end as -1 too.
    const ResultatLoi q = QuantileDistribution(
        0, {.Tdis = std::string(CodeBet), .P = {.P1 = a, .P2 = b, .P5 = 1}, .E = 1}, 0, x, vb::Divide(accuracy, 100));
    if (q.statut != statut_loi::Succes) {
      err = statut_loi::Echec;
      return -1.0;
    }
    err = statut_loi::Succes;
    return q.valeur;
  });
}

double DensiteBetaComplementaire(double x, double a, double b, int16_t& err) {
  if (a <= 0 && b <= 0) return -1;
  if (!(x >= 0 && x <= 1)) return -1;
  // At the ends themselves; next to them, once refused up to 1e-13, the value.
  if (x == 0) return a >= 1 ? -1 : 0;
  // For b < 1 the Beta density is unbounded at 1, so its reciprocal is 0; for b > 1 it vanishes
  // there and the reciprocal has no finite value.
  if (x == 1) return b >= 1 ? -1 : 0;
  try {
    const ResultatLoi r =
        QuantileDistribution(0, {.Tdis = std::string(CodeBet), .P = {.P1 = a, .P2 = b}, .E = 1}, 0, x, 1e-9);
    if (r.statut != statut_loi::Succes) {
      err = 0;
      return -1;
    }
    const double q = r.valeur;
    // ln(1/f(q)), summed in logarithms. With a = 2, b = 1, x = 0.25: q = 0.5, ln B = -ln 2, the
    // second term is +ln 2, so v = 0 and the density is 1.
    const double v = vb::Checked(-MoinsLnBeta(a, b) + (1 - a) * vb::Log(q) + (1 - b) * vb::Log(1 - q));
    return v >= kBorneExpInf ? std::exp(v) : -1;
  } catch (const std::exception&) {
    err = 0;
    return -1;
  }
}

namespace {

void MomentsBetC(const ParametresMoments& parametres, EtatMoments& L, const std::vector<double>&, int16_t&) {
  const double p1 = parametres.p1, p2 = parametres.p2;
  // The mean is the integral of 1 - F, hence 1 minus the Beta mean: shapes 2 and 1 give 1/3.
  L.Brut(1, vb::Divide(p2, p1 + p2));
}

double TirageBetC(TirageFamille& t) { return RepartitionBeta(t.U(), t.P[1], t.P[2], t.err); }

}  // namespace

// The records of the laws of this file.
std::span<const Famille> FamillesBetaComplementaire() {
  // Static, since the returned span only points at the array.
  static const Famille kFamilles[] = {
      {.code = CodeBetC,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             return RepartitionBetaComplementaire(c.z, c.P1, c.P2, c.acc, e);
           },
       // 1 - Q_(a,b)(x) is the quantile of the exchanged shapes at 1 - x.
       .complement =
           [](ComposanteRepartition& c, int16_t& e) {
             if (c.z <= 0) return 1.0;
             if (c.z >= 1) return 0.0;
             return RepartitionBetaComplementaire(1 - c.z, c.P2, c.P1, c.acc, e);
           },
       .densite =
           [](ComposanteDensite& c, double v, int16_t& e) {
             return DensiteBetaComplementaire(v, c.P1, c.P2, e);
           },
       .quantile =
           [](double p, double, double a, double b, double, double& q, int16_t& Erreur) {
             q = RepartitionBeta(p, a, b, Erreur);
             return true;
           },
       .borneInf = BorneInfUnite,
       .borneSup = BorneSupUnite,
       .nonNegative = NonNegativeToujours,
       .arguments = [](double P1, double P2, double, double, double) { return P1 > 0 && P2 > 0; },
       .notation = [](ValeursNotation& v) { return "¤b{C #(" + v.f[1] + "," + v.f[2] + ")"; },
       .noms = {"Bêta - Complémentaire", "Complementary Beta"},
       .parametres = kNomsBeta,
       .moments = MomentsBetC,
       .tirage = TirageBetC},
  };
  return kFamilles;
}
