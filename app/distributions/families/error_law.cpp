/*
 * Reduces the law with density proportional to exp(-|x|^(2/q)/2) to laws computed elsewhere,
 * chosen by the shape q: uniform near 0, normal at 1, Laplace at 2, and otherwise a symmetric
 * power of a gamma variable whose shape and power are both q/2. The record at the end binds these
 * functions to the family. The distribution function, the moments and the draw must keep the same
 * factor 2^(q/2), or they would describe different laws.
 */
#include "app/distributions/families/error_law.h"

#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "app/distributions/codes/distribution_codes.h"
#include "app/distributions/codes/family_rows.h"
#include "app/distributions/codes/notation_values.h"
#include "app/distributions/families/density_helpers.h"
#include "app/distributions/families/draw_rows.h"
#include "app/distributions/families/gamma_powers.h"
#include "app/distributions/families/laplace.h"
#include "app/distributions/families/moment_rows.h"
#include "app/distributions/families/normal.h"
#include "app/distributions/families/uniform.h"
#include "app/distributions/special/special_functions.h"
#include "app/distributions/special/trapped_evaluation.h"
#include "app/platform/runtime/checked_math.h"
#include "app/support/number_display.h"

double RepartitionErreur(double x, double q, int16_t& err) {
  return SousPiege(err, -1, -1.0, [&] {
    if (q < 0.0) {
      err = -1;
      return -1.0;
    }
    if (q <= 1e-14) return RepartitionUniforme(x, err);
    if (q == 1.0) return RepartitionNormale(x, err);
    // exp(-|x|/2) is a Laplace density of scale 2, hence the halved argument.
    if (q == 2.0) return RepartitionLaplace(x / 2.0, err);
    const double h = q / 2.0;
    // |x|^(2/q)/2 follows a gamma law of shape h, so |x| is 2^h times that variable raised to the
    // power h. For q = 4, h = 2 and x = 8 is looked up at 8/4 = 2.
    return RepartitionGammaPuissanceDouble(vb::Divide(x, vb::Power(2.0, h)), h, h, err);
  });
}

// The law is symmetric about 0 but for the uniform law on [0, 1] of q = 0.
double ComplementErreur(double x, double q, int16_t& err) {
  if (q >= 0.0 && q <= 1e-14) return SousPiege(err, -1, -1.0, [&] { return 1.0 - RepartitionUniforme(x, err); });
  return RepartitionErreur(-x, q, err);
}

double DensiteErreur(double x, double q, int16_t& err) {
  // The negated comparison lets a NaN q, which fails any ordering test, enter this branch and be
  // refused.
  if (!(std::fabs(q) > 1e-14)) {
    if (std::isnan(q)) {
      err = -1;
      return -1.0;
    }
    return DensiteUniforme(x);
  }
  return SousPiege(err, -1, -1.0, [&] {
    const double h = q / 2.0;
    const double puissance = std::pow(std::fabs(x), 1.0 / h);
    if (std::isinf(puissance)) return 0.0;  // e^(-|x|^(2/q)/2) far below the doubles
    const double e = -0.5 * puissance - (h + 1.0) * std::log(2.0) - LnGamma(h + 1.0);
    return ExpSousBorne(e, 0.0);
  });
}

namespace {

// The shape is P5, as in the distribution function, the density and the draw.
std::string_view VersMomentsFE(ParametresMoments& p, int16_t decimales, EtatMoments& L) {
  const double h = p.p5 / 2;
  // Shape and power both become h, and p7 takes the factor 2^h. For p5 = 1 the double gamma power
  // has variance Γ(1.5)/Γ(0.5) = 0.5, and the factor √2, squared, brings it to the normal law's 1.
  p.p2 = h;
  p.p5 = h;
  p.p7 = std::pow(2.0, h) * p.p7;
  L.texteMode = FormateNombre(p.p6, static_cast<int16_t>(-decimales));
  return CodeDGP;
}

// The error law of shape 0, 1 and 2 is the uniform, the normal and the
// Laplace law; another shape is a double gamma power.
std::string_view VersTirageFE(double* P) {
  if (P[5] == 0) return CodeUni;
  if (P[5] == 1) return Codenor;
  if (P[5] == 2) {
    P[7] *= 2;
    return CodeLa;
  }
  // P[5] must be halved before P[7] takes its power of 2. From P[5] = 3 come P[2] = P[5] = 1.5 and
  // a factor 2^1.5 = 2.83.
  P[2] = P[5] / 2;
  P[5] = P[2];
  P[7] *= vb::Power(2, P[5]);
  return CodeDGP;
}

}  // namespace

// The records of the laws of this file.
std::span<const Famille> FamillesErreur() {
  static const Famille kFamilles[] = {
      {.code = CodeFE,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             return RepartitionErreur(c.z, Forme(c), e);
           },
       .complement =
           [](ComposanteRepartition& c, int16_t& e) {
             return ComplementErreur(c.z, Forme(c), e);
           },
       .densite =
           [](ComposanteDensite& c, double v, int16_t& e) {
             return DensiteErreur(v, Forme(c), e);
           },
       .borneInf = BorneInfSelonNonCentre,
       .borneSup = BorneSupSelonNonCentre,
       .arguments = [](double, double, double, double, double P5) { return P5 >= 0; },
       .notation =
           [](ValeursNotation& v) { return std::string(MotsDeNotation().fErreur) + "#(" + v.f[5] + ")"; },
       .noms = {"Erreur", "Error"},
       .parametres = {.cinquieme = kMotForme, .position = kMotCentre},
       .versMoments = VersMomentsFE,
       .versTirage = VersTirageFE},
  };
  return kFamilles;
}
