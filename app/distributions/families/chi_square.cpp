/*
 * Builds the registry records of the chi-square and chi laws, their inverses, Rayleigh, Maxwell
 * and the half-normal. They are all one law, a chi-square variable raised to a power, so the
 * records differ mainly in the degrees of freedom and the exponent they pass to the shared
 * functions of gamma_powers.h. The moments and most draws use the same identity through the gamma
 * law: a chi-square with n degrees is twice a gamma variable of shape n/2. The degrees, exponent,
 * moment scale and draw of a law must therefore change together.
 */
#include "app/distributions/families/chi_square.h"

#include <cmath>
#include <numbers>
#include <string>
#include <string_view>
#include <vector>

#include "app/distributions/codes/distribution_codes.h"
#include "app/distributions/codes/family_rows.h"
#include "app/distributions/codes/notation_values.h"
#include "app/distributions/families/draw_rows.h"
#include "app/distributions/families/gamma_powers.h"
#include "app/distributions/families/moment_rows.h"
#include "app/distributions/families/normal.h"
#include "app/platform/runtime/checked_math.h"

namespace {

// The half-normal quantile Φ⁻¹((1 + p)/2), from the smaller of p and pc = 1 - p.
double QuantileDemiNormale(double p, double pc, int16_t& err) {
  // In the upper tail (1 + p)/2 would round to 1 and lose the point. It equals 1 - pc/2, so by
  // symmetry the quantile is minus the normal quantile at pc/2, which keeps the digits of pc.
  if (pc < kQueueQuantile) return -QuantileNormale(pc / 2, err);
  // (1 + p)/2 keeps no digit of p below 1e-16: √2·erf⁻¹(p) by its series,
  // whose next term is 7π²p⁴/480 of the value.
  if (p < 1e-4) {
    // This branch calls nothing that sets the flag, so it clears it itself. At the limit p = 1e-4
    // the dropped term is about 1.4e-17 of the value, below the rounding of a double; p = 0 gives
    // exactly 0.
    err = 0;
    return std::sqrt(std::numbers::pi / 2) * p * (1 + std::numbers::pi * p * p / 12);
  }
  // For p = 0.5 this is the normal quantile at 0.75, about 0.674: half of the absolute values lie
  // below it.
  return QuantileNormale((1 + p) / 2, err);
}

// The inverse is 1/(2G) = 0.5·G^-1 with G a gamma variable of shape P2/2. VersGamma receives, in
// order, the scale (that constant times p7), the shape and the exponent; the converters below
// follow the same pattern.
std::string_view VersMomentskh2Inv(ParametresMoments& p, int16_t, EtatMoments&) {
  return VersGamma(p, 0.5 * p.p7, p.p2 / 2, -1);
}

std::string_view VersMomentskh2(ParametresMoments& p, int16_t, EtatMoments&) {
  return VersGamma(p, 2 * p.p7, p.p2 / 2, 1);
}

// Here (2G)^-0.5 splits into 1/√2 times G^-0.5, so the scale is divided by √2 where the direct chi
// law multiplies by it.
std::string_view VersMomentskhinv(ParametresMoments& p, int16_t, EtatMoments&) {
  const double r2 = std::sqrt(2.0);
  return VersGamma(p, p.p7 / r2, p.p2 / 2, -0.5);
}

// Maxwell is the chi law with 3 degrees, hence the fixed shape 3/2; p2 is not read.
std::string_view VersMomentsMax(ParametresMoments& p, int16_t, EtatMoments&) {
  const double r2 = std::sqrt(2.0);
  return VersGamma(p, r2 * p.p7, 1.5, 0.5);
}

// Two degrees give the shape 1, for which the gamma variable is a plain exponential.
std::string_view VersMomentsRay(ParametresMoments& p, int16_t, EtatMoments&) {
  const double r2 = std::sqrt(2.0);
  return VersGamma(p, r2 * p.p7, 1, 0.5);
}

std::string_view VersMomentskhi(ParametresMoments& p, int16_t, EtatMoments&) {
  const double r2 = std::sqrt(2.0);
  return VersGamma(p, r2 * p.p7, p.p2 / 2, 0.5);
}

// The absolute value of a standard normal is a chi with 1 degree, hence the shape 1/2.
std::string_view VersMomentsDnor(ParametresMoments& p, int16_t, EtatMoments&) {
  const double r2 = std::sqrt(2.0);
  return VersGamma(p, r2 * p.p7, 0.5, 0.5);
}

// vb::Sqr is Visual Basic's square root, not a square: the draw is √(2G), the root of a
// chi-square. A gamma draw of 2 gives √4 = 2.
double Tiragekhi(TirageFamille& t) { return vb::Sqr(2 * t.G(t.P[2] / 2)); }

double TirageRay(TirageFamille& t) { return vb::Sqr(2 * t.G(1)); }

double TirageMax(TirageFamille& t) { return vb::Sqr(2 * t.G(1.5)); }

// 0.5/G is the reciprocal of the chi-square 2G, and the root then gives the inverse chi. A gamma
// draw of 2 gives √0.25 = 0.5, the reciprocal of the chi value from the same draw.
double Tiragekhinv(TirageFamille& t) { return vb::Sqr(vb::Divide(0.5, t.G(t.P[2] / 2))); }

double Tiragekh2(TirageFamille& t) { return 2 * t.G(t.P[2] / 2); }

double Tiragekh2Inv(TirageFamille& t) { return vb::Divide(0.5, t.G(t.P[2] / 2)); }

// One normal draw is enough here, with no gamma variable; its absolute value has the law that
// VersMomentsDnor describes by shape 1/2 and exponent 1/2.
double Tiragednor(TirageFamille& t) { return std::abs(t.Z()); }

}  // namespace

// The records of the laws of this file.
std::span<const Famille> FamillesKhiDeux() {
  // The table must stay static because the returned span only points into it. Designated
  // initializers have to follow the order in which Famille declares its fields, and a field left
  // out keeps its default, as arguments does for the laws with fixed degrees.
  static const Famille kFamilles[] = {
      {.code = Codekhi,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             // P2 holds the degrees of freedom and 0.5 the exponent: a chi is the square root of a
             // chi-square. Distribution, complement and density of one record must pass the same
             // pair.
             return RepartitionPuissanceKhiDeux(c.z, c.P2, 0.5, 1, e);
           },
       .complement =
           [](ComposanteRepartition& c, int16_t& e) {
             // The upper tail has its own function, since 1 minus a distribution function close to
             // 1 would lose the digits of a small tail.
             return ComplementPuissanceKhiDeux(c.z, c.P2, 0.5, 1, e);
           },
       .densite =
           [](ComposanteDensite& c, double v, int16_t& e) {
             return DensitePuissanceKhiDeux(v, c.P2, 0.5, 1, e);
           },
       .borneInf = BorneInfDemiDroite,
       .borneSup = BorneSupDemiDroite,
       .nonNegative = NonNegativeToujours,
       .arguments = [](double, double P2, double, double, double) { return P2 > 0; },
       .notation = [](ValeursNotation& v) { return "¤c#{" + v.s[2]; },
       .noms = {"Khi - Standard", "Chi - Standard"},
       .parametres = kNomsDegres,
       .versMoments = VersMomentskhi,
       .tirage = Tiragekhi},
      {.code = CodeRay,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             // The degrees are the constant 2 and P2 is ignored, so this record has neither a
             // parameter check nor parameter names.
             return RepartitionPuissanceKhiDeux(c.z, 2, 0.5, 1, e);
           },
       .complement =
           [](ComposanteRepartition& c, int16_t& e) {
             return ComplementPuissanceKhiDeux(c.z, 2, 0.5, 1, e);
           },
       .densite =
           [](ComposanteDensite&, double v, int16_t& e) {
             return DensitePuissanceKhiDeux(v, 2, 0.5, 1, e);
           },
       .quantile =
           [](double p, double pc, double, double, double, double& q, int16_t&) {
             // F = 1 - exp(-x²/2) inverts directly to the root of -2·ln(1 - p). For p = 0.5 that
             // is √1.386, about 1.177. Returning true tells the caller that q is filled.
             q = vb::Sqr(-2 * LnComplement(p, pc));
             return true;
           },
       .borneInf = BorneInfDemiDroite,
       .borneSup = BorneSupDemiDroite,
       .nonNegative = NonNegativeToujours,
       .notation = [](ValeursNotation&) { return std::string("Rayleigh (¤c#{2#)"); },
       .noms = {"Khi - Rayleigh", "Chi - Rayleigh"},
       .versMoments = VersMomentsRay,
       .tirage = TirageRay},
      {.code = CodeMax,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             // Maxwell is the same law with 3 degrees; keep this constant in step with the shape
             // 1.5 used for its moments and its draw.
             return RepartitionPuissanceKhiDeux(c.z, 3, 0.5, 1, e);
           },
       .complement =
           [](ComposanteRepartition& c, int16_t& e) {
             return ComplementPuissanceKhiDeux(c.z, 3, 0.5, 1, e);
           },
       .densite =
           [](ComposanteDensite&, double v, int16_t& e) {
             return DensitePuissanceKhiDeux(v, 3, 0.5, 1, e);
           },
       .borneInf = BorneInfDemiDroite,
       .borneSup = BorneSupDemiDroite,
       .nonNegative = NonNegativeToujours,
       .notation = [](ValeursNotation&) { return std::string("Maxwell (¤c#{3#)"); },
       .noms = {"Khi - Maxwell", "Chi - Maxwell"},
       .versMoments = VersMomentsMax,
       .tirage = TirageMax},
      {.code = Codekhinv,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             // The negative exponent stands for the reciprocal, which swaps the tails: the
             // probability that 1/X is at most z is the probability that X is at least 1/z.
             return RepartitionPuissanceKhiDeux(c.z, c.P2, -0.5, 1, e);
           },
       .complement =
           [](ComposanteRepartition& c, int16_t& e) {
             return ComplementPuissanceKhiDeux(c.z, c.P2, -0.5, 1, e);
           },
       .densite =
           [](ComposanteDensite& c, double v, int16_t& e) {
             return DensitePuissanceKhiDeux(v, c.P2, -0.5, 1, e);
           },
       .borneInf = BorneInfDemiDroite,
       .borneSup = BorneSupDemiDroite,
       .nonNegative = NonNegativeToujours,
       .arguments = [](double, double P2, double, double, double) { return P2 > 0; },
       .notation = [](ValeursNotation& v) { return "¤c#@-1{" + v.s[2]; },
       .noms = {"Khi - Inverse", "Chi - Inverse"},
       .parametres = kNomsDegres,
       .versMoments = VersMomentskhinv,
       .tirage = Tiragekhinv},
      {.code = Codekh2,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             // With the exponent 1 the variable is the chi-square itself, without a root or a
             // reciprocal.
             return RepartitionPuissanceKhiDeux(c.z, c.P2, 1, 1, e);
           },
       .complement =
           [](ComposanteRepartition& c, int16_t& e) {
             return ComplementPuissanceKhiDeux(c.z, c.P2, 1, 1, e);
           },
       .densite =
           [](ComposanteDensite& c, double v, int16_t& e) {
             return DensitePuissanceKhiDeux(v, c.P2, 1, 1, e);
           },
       .borneInf = BorneInfDemiDroite,
       .borneSup = BorneSupDemiDroite,
       .nonNegative = NonNegativeToujours,
       .arguments = [](double, double P2, double, double, double) { return P2 > 0; },
       .notation = [](ValeursNotation& v) { return "¤c#@2{" + v.s[2]; },
       .noms = {"Khi-deux - Standard", "Chi-square - Standard"},
       .parametres = kNomsDegres,
       .versMoments = VersMomentskh2,
       .tirage = Tiragekh2},
      {.code = Codekh2Inv,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             // The exponent -1 gives the plain reciprocal of a chi-square, matching the -1 in
             // VersMomentskh2Inv and the 0.5/G of its draw.
             return RepartitionPuissanceKhiDeux(c.z, c.P2, -1, 1, e);
           },
       .complement =
           [](ComposanteRepartition& c, int16_t& e) {
             return ComplementPuissanceKhiDeux(c.z, c.P2, -1, 1, e);
           },
       .densite =
           [](ComposanteDensite& c, double v, int16_t& e) {
             return DensitePuissanceKhiDeux(v, c.P2, -1, 1, e);
           },
       .borneInf = BorneInfDemiDroite,
       .borneSup = BorneSupDemiDroite,
       .nonNegative = NonNegativeToujours,
       .arguments = [](double, double P2, double, double, double) { return P2 > 0; },
       .notation = [](ValeursNotation& v) { return "¤c#@-2{" + v.s[2]; },
       .noms = {"Khi-deux - Inverse", "Chi-square - Inverse"},
       .parametres = kNomsDegres,
       .versMoments = VersMomentskh2Inv,
       .tirage = Tiragekh2Inv},
      {.code = Codednor,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             // One degree of freedom under a square root is the absolute value of a standard
             // normal.
             return RepartitionPuissanceKhiDeux(c.z, 1, 0.5, 1, e);
           },
       .complement =
           [](ComposanteRepartition& c, int16_t& e) {
             return ComplementPuissanceKhiDeux(c.z, 1, 0.5, 1, e);
           },
       .densite =
           [](ComposanteDensite&, double v, int16_t& e) {
             return DensitePuissanceKhiDeux(v, 1, 0.5, 1, e);
           },
       .quantile =
           [](double p, double pc, double, double, double, double& q, int16_t& Erreur) {
             // At p = 1 the quantile is infinite, so a zero pc, or a NaN, is declined with false
             // and q stays unwritten.
             if (!(pc > 0)) return false;
             q = QuantileDemiNormale(p, pc, Erreur);
             return true;
           },
       .borneInf = BorneInfDemiDroite,
       .borneSup = BorneSupDemiDroite,
       .nonNegative = NonNegativeToujours,
       .notation = [](ValeursNotation&) { return std::string(MotsDeNotation().demiNormale); },
       .noms = {"Demi-normale - Standard", "Normal - Half"},
       .parametres = kNomsCentre,
       .versMoments = VersMomentsDnor,
       .tirage = Tiragednor},
      // The heading of the Distributions menu that groups the chi-square and
      // chi laws.
      {.code = Codek2k, .noms = {"Khi-deux/Khi", "Chi-square/Chi"}, .sansEvaluation = true},
  };
  return kFamilles;
}
