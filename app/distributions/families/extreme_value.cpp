/*
 * Evaluates the extreme value laws by closed formulas. The two Gumbel laws are mirror images, so
 * the upper tail of one is the distribution function of the other at the negated argument, and
 * neither is got by subtracting from 1. The type III variable is minus a power of an exponential
 * one, which lets its density and moments go through the gamma power code. The quantiles and draws
 * invert the same formulas as the distribution functions, so a change to one must be carried to
 * the others.
 */
#include "app/distributions/families/extreme_value.h"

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
#include "app/distributions/special/trapped_evaluation.h"
#include "app/platform/runtime/checked_math.h"

double RepartitionValeurExtremeTypeI(double x, int16_t& err) {
  // Below -kBorneExpSup the inner exp(-x) would overflow although the value itself is 0, so the
  // bound is tested first. At x = 0 the result is e^-1 = 0.368.
  return SousPiege(err, -1, -1.0, [&] { return x < -kBorneExpSup ? 0.0 : std::exp(-vb::Exp(-x)); });
}

double RepartitionGumbel(double x, int16_t& err) {
  // -expm1(-e^x) rather than 1 - exp(-e^x): the left tail e^x is not lost to
  // the subtraction.
  return SousPiege(err, -1, -1.0, [&] { return x > kBorneExpSup ? 1.0 : -std::expm1(-vb::Exp(x)); });
}

double RepartitionValeurExtremeTypeIII(double x, double a, int16_t& err) {
  // exp of a large negative number underflows to 0, which is the value.
  return SousPiege(err, -1, -1.0, [&] { return x >= 0.0 ? 1.0 : std::exp(-vb::Power(-x, a)); });
}

double DensiteValeurExtremeTypeI(double x, int16_t& err) {
  if (!(kBorneExpInf < x && x < kBorneExpSup)) return 0.0;
  return SousPiege(err, -1, -1.0, [&] {
    // The sum can leave the range of exp while x is well inside it: at x = -10, e = 10 - 22026 is
    // about -22016 and the density is 0.
    const double e = -x - vb::Exp(-x);
    return kBorneExpInf < e && e < kBorneExpSup ? std::exp(e) : 0.0;
  });
}

namespace {

std::string_view VersMomentsVal3(ParametresMoments& p, int16_t, EtatMoments&) {
  return VersGamma(p, -p.p7, 1, 1 / p.p2);
}

std::string_view VersMomentsGum(ParametresMoments& p, int16_t, EtatMoments&) {
  p.p7 = -p.p7;
  return CodeVal1;
}

void MomentsVal1(const ParametresMoments& parametres, EtatMoments& L, const std::vector<double>&, int16_t&) {
  const double p6 = parametres.p6, p7 = parametres.p7;
  L.Mode(p6, true);
  // Solves exp(-e^-x) = 1/2, so x = -ln(ln 2) = 0.3665 for the standard law. A negated p7, as the
  // Gumbel law passes, puts the median below p6.
  L.Mediane(p6 - p7 * std::log(std::log(2.0)));
  constexpr double pi = std::numbers::pi;
  // The fourth value is a central moment, not a cumulant: π^4/15 + 3(π^2/6)^2 = 3π^4/20.
  L.Central(0.577215664901533, pi * pi / 6, 2.40411380631918, std::pow(pi, 4) * 3 / 20, 4);
}

double TirageVal1(TirageFamille& t) { return -vb::Log(-vb::Log(t.U())); }

double TirageVal3(TirageFamille& t) { return -vb::Power(-vb::Log(t.U()), vb::Divide(1, t.P[2])); }

// Solves 1 - F(x) = U rather than F(x) = U, which gives the same law because 1 - U is uniform too.
// U = 0.5 gives -0.3665.
double TirageGum(TirageFamille& t) { return vb::Log(-vb::Log(t.U())); }

}  // namespace

// The records of the laws of this file.
std::span<const Famille> FamillesValeurExtreme() {
  static const Famille kFamilles[] = {
      {.code = CodeVal1,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             return RepartitionValeurExtremeTypeI(c.z, e);
           },
       .complement =
           [](ComposanteRepartition& c, int16_t& e) {
             return RepartitionGumbel(-c.z, e);
           },
       .densite =
           [](ComposanteDensite&, double v, int16_t& e) {
             return DensiteValeurExtremeTypeI(v, e);
           },
       .quantile =
           [](double p, double pc, double, double, double, double& q, int16_t&) {
             q = -vb::Log(-LnProbabilite(p, pc));
             return true;
           },
       .borneInf = BorneInfInfinie,
       .borneSup = BorneSupInfinie,
       .notation = [](ValeursNotation&) { return std::string(MotsDeNotation().valeurExtreme) + "{I"; },
       .noms = {"Valeur extrême - Type I", "Extreme value - Type I"},
       .moments = MomentsVal1,
       .tirage = TirageVal1},
      {.code = CodeVal3,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             return RepartitionValeurExtremeTypeIII(c.z, c.P2, e);
           },
       .complement =
           [](ComposanteRepartition& c, int16_t& e) {
             // expm1 keeps a small upper tail: at z = -1e-10 with P2 = 2 it gives 1e-20, where 1 -
             // exp would give 0.
             return c.z >= 0 ? 0.0 : SousPiege(e, -1, -1.0, [&] { return -std::expm1(-vb::Power(-c.z, c.P2)); });
           },
       .densite =
           [](ComposanteDensite& c, double v, int16_t& e) {
             return DensiteGammaPuissance(-v, 1, vb::Divide(1, c.P2), e);
           },
       .quantile =
           [](double p, double pc, double, double b, double, double& q, int16_t&) {
             // Inverts p = exp(-(-q)^b). With p = 0.0183 and b = 2, -ln p = 4 and q = -2.
             q = -vb::Power(-LnProbabilite(p, pc), vb::Divide(1.0, b));
             return true;
           },
       .borneInf =
           [](const ComposanteBorne& r) {
             // The standard law lies on x <= 0, so the position is the upper end when r.s is
             // positive and the lower end otherwise. The two bound rows must stay opposite.
             if (r.s > 0) r.fixe(-kBorneInfinie);
             else r.v(r.pos);
           },
       .borneSup =
           [](const ComposanteBorne& r) {
             if (r.s > 0) r.v(r.pos);
             else r.fixe(kBorneInfinie);
           },
       .nonNegative = NonNegativeToujours,
       .arguments = [](double, double P2, double, double, double) { return P2 > 0; },
       .notation =
           [](ValeursNotation& v) {
             return std::string(MotsDeNotation().valeurExtreme) + "{III #(" + v.s[2] + ")";
           },
       .noms = {"Valeur extrême - Type III (type Weibull)", "Extreme value - Type III (Weibull type)"},
       .parametres = {.premiers = kMotFormePositive},
       .versMoments = VersMomentsVal3,
       .tirage = TirageVal3},
      {.code = CodeGum,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             return RepartitionGumbel(c.z, e);
           },
       .complement =
           [](ComposanteRepartition& c, int16_t& e) {
             return RepartitionValeurExtremeTypeI(-c.z, e);
           },
       .densite =
           [](ComposanteDensite&, double v, int16_t& e) {
             return DensiteValeurExtremeTypeI(-v, e);
           },
       .quantile =
           [](double p, double pc, double, double, double, double& q, int16_t&) {
             q = vb::Log(-LnComplement(p, pc));
             return true;
           },
       .borneInf = BorneInfInfinie,
       .borneSup = BorneSupInfinie,
       .notation = [](ValeursNotation&) { return std::string("Gumbel"); },
       .noms = {"Valeur extrême - Gumbel", "Extreme value - Gumbel"},
       .versMoments = VersMomentsGum,
       .tirage = TirageGum},
      {.code = CodeMee, .borneInf = BorneInfUnite, .borneSup = BorneSupUnite},
  };
  return kFamilles;
}
