/*
 * Describes a family of laws as scale · (χ² with n degrees of freedom)^power, n being the
 * parameter P2, and leaves the numerical work to the shared chi-square power and gamma routines.
 * Powers 1 and 0.5 give the chi-square over n and its root; powers -1 and -0.5 give their
 * reciprocals. The scale is n^-power throughout. Moments use the same variable written on a gamma
 * of shape n/2, and draws build it from gamma or reduced chi-square variates, so a change to one
 * form must be carried to the others.
 */
#include "app/distributions/families/phi_square.h"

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
#include "app/platform/runtime/checked_math.h"

namespace {

// X = sqrt(n/χ²): with n = 4 the scale is 2, and χ² = 1 gives X = 2. The row is a named constant
// because two records of the table share it.
const LigneRepartition kRepartitionphinv = [](ComposanteRepartition& c, int16_t& e) {
  return RepartitionPuissanceKhiDeux(c.z, c.P2, -0.5, vb::Sqr(c.P2), e);
};
// The upper tail has its own routine, with the same power and scale as the distribution function;
// the two must stay equal for the tails to add up to 1.
const LigneRepartition kComplementphinv = [](ComposanteRepartition& c, int16_t& e) {
  return ComplementPuissanceKhiDeux(c.z, c.P2, -0.5, vb::Sqr(c.P2), e);
};

// Takes the point from v, where the two rows above read c.z.
const LigneDensite kDensitephinv = [](ComposanteDensite& c, double v, int16_t& e) {
  return DensitePuissanceKhiDeux(v, c.P2, -0.5, vb::Sqr(c.P2), e);
};

// A chi-square with n degrees of freedom is twice a gamma G of shape n/2, so n/χ² = (n/2)/G. For n
// = 4 this passes scale 2 · p7, shape 2 and power -1; p7 multiplies the scale.
std::string_view VersMomentsph2Inv(ParametresMoments& p, int16_t, EtatMoments&) {
  return VersGamma(p, 0.5 * p.p7 * p.p2, p.p2 / 2, -1);
}

// χ²/n = (2/n) · G, the factor being the reciprocal of the inverse law's: n = 4 gives 0.5 · p7.
std::string_view VersMomentsPh2(ParametresMoments& p, int16_t, EtatMoments&) {
  return VersGamma(p, 2 * p.p7 / p.p2, p.p2 / 2, 1);
}

// The root of (n/2)/G, hence sqrt(n/2) with power -0.5: n = 8 gives scale 2 · p7 and shape 4. The
// root covers only the factor in n, because p7 scales the variable after the root is taken.
std::string_view VersMomentsphinv(ParametresMoments& p, int16_t, EtatMoments&) {
  return VersGamma(p, std::sqrt(p.p2 / 2) * p.p7, p.p2 / 2, -0.5);
}

// The root of (2/n) · G: n = 8 gives scale 0.5 · p7 and power 0.5.
std::string_view VersMomentsphi(ParametresMoments& p, int16_t, EtatMoments&) {
  return VersGamma(p, std::sqrt(2 / p.p2) * p.p7, p.p2 / 2, 0.5);
}

// The square root of the draw used for the Phi-square law, so both laws rest on the same variate.
double Tiragephi(TirageFamille& t) { return vb::Sqr(t.KhiDeuxReduit(t.P[2])); }

// n/2 appears twice for different reasons, as the shape of the gamma variate and as the numerator
// that makes the ratio n/χ². For n = 4 a gamma draw of 0.5 gives sqrt(2/0.5) = 2.
double Tiragephinv(TirageFamille& t) { return vb::Sqr(vb::Divide(t.P[2] / 2, t.G(t.P[2] / 2))); }

double TiragePh2(TirageFamille& t) { return t.KhiDeuxReduit(t.P[2]); }

// The inverse Phi draw before its square root: n = 4 and a gamma draw of 0.5 give 4.
double Tirageph2Inv(TirageFamille& t) { return vb::Divide(t.P[2] / 2, t.G(t.P[2] / 2)); }

}  // namespace

// The records of the laws of this file.
std::span<const Famille> FamillesPhiDeux() {
  // Built once, on the first call, and kept until the program ends, so the returned span stays
  // valid. The last record carries names but no functions, and sansEvaluation marks it.
  static const Famille kFamilles[] = {
      {.code = Codephi,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             // The scale is 1/sqrt(n): for n = 4 it is 0.5, so χ² = 4 maps to 0.5 · 2 = 1.
             return RepartitionPuissanceKhiDeux(c.z, c.P2, 0.5, vb::Divide(1, vb::Sqr(c.P2)), e);
           },
       .complement =
           [](ComposanteRepartition& c, int16_t& e) {
             return ComplementPuissanceKhiDeux(c.z, c.P2, 0.5, vb::Divide(1, vb::Sqr(c.P2)), e);
           },
       .densite =
           [](ComposanteDensite& c, double v, int16_t& e) {
             return DensitePuissanceKhiDeux(v, c.P2, 0.5, vb::Divide(1, vb::Sqr(c.P2)), e);
           },
       .borneInf = BorneInfDemiDroite,
       .borneSup = BorneSupDemiDroite,
       .nonNegative = NonNegativeToujours,
       .arguments = [](double, double P2, double, double, double) { return P2 > 0; },
       .notation = [](ValeursNotation& v) { return "¤j#{" + v.s[2]; },
       .noms = {"Phi - Standard", "Phi - Standard"},
       .parametres = kNomsDegres,
       .versMoments = VersMomentsphi,
       .tirage = Tiragephi},
      {.code = Codephinv,
       .repartition = kRepartitionphinv,
       .complement = kComplementphinv,
       .densite = kDensitephinv,
       .borneInf = BorneInfDemiDroite,
       .borneSup = BorneSupDemiDroite,
       .nonNegative = NonNegativeToujours,
       .arguments = [](double, double P2, double, double, double) { return P2 > 0; },
       .notation = [](ValeursNotation& v) { return "¤j#@-1{" + v.s[2]; },
       .noms = {"Phi - Inverse", "Phi - Inverse"},
       .parametres = kNomsDegres,
       .versMoments = VersMomentsphinv,
       .tirage = Tiragephinv},
      {.code = CodePh2,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             // Power 1 leaves a plain rescaling by 1/n: for n = 4, χ² = 8 maps to 2.
             return RepartitionPuissanceKhiDeux(c.z, c.P2, 1, vb::Divide(1, c.P2), e);
           },
       .complement =
           [](ComposanteRepartition& c, int16_t& e) {
             return ComplementPuissanceKhiDeux(c.z, c.P2, 1, vb::Divide(1, c.P2), e);
           },
       .densite =
           [](ComposanteDensite& c, double v, int16_t& e) {
             return DensitePuissanceKhiDeux(v, c.P2, 1, vb::Divide(1, c.P2), e);
           },
       .borneInf = BorneInfDemiDroite,
       .borneSup = BorneSupDemiDroite,
       .nonNegative = NonNegativeToujours,
       .arguments = [](double, double P2, double, double, double) { return P2 > 0; },
       .notation = [](ValeursNotation& v) { return "¤j#@2{" + v.s[2]; },
       .noms = {"Phi-deux - Standard", "Phi-square - Standard"},
       .parametres = kNomsDegres,
       .versMoments = VersMomentsPh2,
       .tirage = TiragePh2},
      {.code = Codeph2Inv,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             // The scale is n itself, as the power is -1: for n = 4, χ² = 8 maps to 4/8 = 0.5.
             return RepartitionPuissanceKhiDeux(c.z, c.P2, -1, c.P2, e);
           },
       .complement =
           [](ComposanteRepartition& c, int16_t& e) {
             return ComplementPuissanceKhiDeux(c.z, c.P2, -1, c.P2, e);
           },
       .densite =
           [](ComposanteDensite& c, double v, int16_t& e) {
             return DensitePuissanceKhiDeux(v, c.P2, -1, c.P2, e);
           },
       .borneInf = BorneInfDemiDroite,
       .borneSup = BorneSupDemiDroite,
       .nonNegative = NonNegativeToujours,
       .arguments = [](double, double P2, double, double, double) { return P2 > 0; },
       .notation = [](ValeursNotation& v) { return "¤j#@-2{" + v.s[2]; },
       .noms = {"Phi-deux - Inverse", "Phi-square - Inverse"},
       .parametres = kNomsDegres,
       .versMoments = VersMomentsph2Inv,
       .tirage = Tirageph2Inv},
      // The extreme value law of type II that the program names after the
      // inverse Phi law is that law in every operation: its quantile is searched
      // as the inverse Phi's is, not taken from the Frechet law.
      {.code = CodeVal2,
       .repartition = kRepartitionphinv,
       .complement = kComplementphinv,
       .densite = kDensitephinv,
       .borneInf = BorneInfDemiDroite,
       .borneSup = BorneSupInfinie,
       .nonNegative = NonNegativeToujours,
       .arguments = [](double, double P2, double, double, double) { return P2 > 0; },
       .notation =
           [](ValeursNotation& v) {
             return std::string(MotsDeNotation().valeurExtreme) + "{II #(" + v.s[2] + ")";
           },
       .noms = {"Valeur extrême - Type II (phi-inverse)", "Extreme value - Type II (phi-inverse)"},
       .parametres = {.premiers = kMotFormePositive},
       .versMoments = VersMomentsphinv,
       .tirage = Tiragephinv},
      // The heading of the Distributions menu that groups the Phi-square and
      // Phi laws.
      {.code = CodePh2P, .noms = {"Phi-deux/Phi", "Phi-square/Phi"}, .sansEvaluation = true},
  };
  return kFamilles;
}
