/*
 * Evaluates the standard normal law and binds it to the record that the registry reads for
 * Codenor. The distribution function and the quantile are calls of ValeurElemfn, whose outcome
 * goes to the err flag, while the density is computed here. The record works on the reduced
 * variable, so location and scale appear only in the moments and the notation.
 */
#include "app/distributions/families/normal.h"

#include <string>
#include <vector>

#include "app/distributions/codes/distribution_codes.h"
#include "app/distributions/codes/family_rows.h"
#include "app/distributions/codes/notation_values.h"
#include "app/distributions/families/density_helpers.h"
#include "app/distributions/families/draw_rows.h"
#include "app/distributions/families/moment_rows.h"
#include "app/distributions/special/elemfn_library.h"
#include "app/platform/runtime/checked_math.h"

double RepartitionNormale(double x, int16_t& err) { return ValeurElemfn(err, StatutPositif{}, 9, x); }

double QuantileNormale(double p, int16_t& err) { return ValeurElemfn(err, StatutPositif{}, 13, p); }

double QuantileNormale(double p, double pc, int16_t& err) {
  // By symmetry Φ⁻¹(p) = -Φ⁻¹(1 - p). Near 1, p has lost digits that pc still holds: at pc =
  // 1e-20, p rounds to exactly 1, whose quantile is infinite, while pc still leads to about 9.26.
  return pc < kQueueQuantile ? -QuantileNormale(pc, err) : QuantileNormale(p, err);
}

double DensiteNormale(double x, int16_t& /*never written*/) {
  // The constant joins the exponent, so that a single bounded exponential gives the density.
  const double e = -kLnRacineDeuxPi - x * x / 2.0;
  return ExpSousBorne(e, 0.0);  // also 0 when x² overflows or x is NaN
}

namespace {

void Momentsnor(const ParametresMoments& parametres, EtatMoments& L, const std::vector<double>&, int16_t&) {
  const double p6 = parametres.p6;
  L.Mediane(p6);
  L.Mode(p6);
  // Mean 0, variance 1, third central moment 0 and fourth 3; the last argument says that moments
  // up to order 4 are given.
  L.Central(0, 1, 0, 3, 4);
}

double Tiragenor(TirageFamille& t) { return t.Z(); }

}  // namespace

// The records of the laws of this file.
std::span<const Famille> FamillesNormales() {
  static const Famille kFamilles[] = {
      {.code = Codenor,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             return RepartitionNormale(c.z, e);
           },
       .complement =
           [](ComposanteRepartition& c, int16_t& e) {
             // Φ(-z) equals 1 - Φ(z) without the subtraction, which would leave 0 for a large z.
             return RepartitionNormale(-c.z, e);
           },
       .densite =
           [](ComposanteDensite&, double v, int16_t& e) {
             return DensiteNormale(v, e);
           },
       .quantile =
           [](double p, double pc, double, double, double, double& q, int16_t& Erreur) {
             q = QuantileNormale(p, pc, Erreur);
             return true;
           },
       .borneInf = BorneInfInfinie,
       .borneSup = BorneSupInfinie,
       .notation =
           [](ValeursNotation& v) {
             if (!v.varianteNormale) return std::string("N(0,1)");
             // The mean and the variance hold the location and the scale.
             const std::string n = "N(" + v.C + "," + v.fixe(v.d) + "}2#)";
             v.prefixe.clear();
             v.D.clear();
             return n;
           },
       .noms = {"Normale", "Normal"},
       .parametres = kNomsCentre,
       .moments = Momentsnor,
       .tirage = Tiragenor},
      {.code = CodeIno, .noms = {"Normale - Inverse", "Normal - Inverse"}},
  };
  return kFamilles;
}
