/*
 * Evaluates the law F(x) = x^a in logarithms, with a separate upper tail that stays accurate near
 * 1. The quantile and the draw both invert F as a power 1/a, one from a given probability, the
 * other from a uniform. The record passes the shape, the law's fifth parameter, to each of them.
 */
#include "app/distributions/families/power_function.h"

#include <string>
#include <vector>

#include "app/distributions/codes/distribution_codes.h"
#include "app/distributions/codes/family_rows.h"
#include "app/distributions/codes/notation_values.h"
#include "app/distributions/families/density_helpers.h"
#include "app/distributions/families/draw_rows.h"
#include "app/distributions/families/moment_rows.h"
#include "app/distributions/families/support_ends.h"
#include "app/distributions/special/trapped_evaluation.h"
#include "app/platform/runtime/checked_math.h"

double RepartitionFonctionPuissance(double x, double a, int16_t& err) {
  return SousPiege(err, -1, -1.0, [&] {
    // Both ends are answered before the logarithm is taken, which x = 0 would not allow.
    if (x <= 0.0) return 0.0;
    if (x >= 1.0) return 1.0;
    const double d = a * vb::Log(x);
    // An exponent below the bound gives 0 directly, without a call to Exp.
    return d < kBorneExpInf ? 0.0 : vb::Exp(d);
  });
}

// 1 - x^a through expm1: near 1, 1 - F keeps only the digits of x^a's rounding.
double ComplementFonctionPuissance(double x, double a, int16_t& err, double dx) {
  return SousPiege(err, -1, -1.0, [&] {
    // 1 - x exact next to 1, where the remainder dx carries the rest.
    const double u = (1.0 - x) - dx;
    if (x <= 0.0) return 1.0;
    // The negated test sends a NaN here as well as a point at or past 1.
    if (!(u > 0.0)) return 0.0;
    // With a remainder the logarithm must come from u, as x alone has lost it: x = 1, dx = -1e-20
    // and a = 3 give u = 1e-20 and a tail of 3e-20, where x + dx would round to 1 and give 0.
    return -vb::Checked(std::expm1(a * (dx == 0.0 ? vb::Log(x) : std::log1p(-u))));
  });
}

double DensiteFonctionPuissance(double x, double a, int16_t& err) {
  if (x < 0.0 || x > 1.0) return -1.0;
  // Only the end itself: just above it a·x^(a-1) has its value (3e-40 at
  // 1e-20 for a = 3), not the 0 of the end.
  if (x == 0.0) {
    // Below 1 the density has no finite value at 0; for a = 1 the law is uniform.
    if (a < 1.0) return -1.0;
    return a == 1.0 ? 1.0 : 0.0;
  }
  if (1.0 - x < 1e-13 && a > 1.0) return -1.0;
  // The sum of logarithms is ln(a·x^(a-1)): x = 0.5 and a = 3 give 0.75.
  return SousPiege(err, -1, -1.0, [&] { return ExpSousBorne((a - 1.0) * vb::Log(x) + vb::Log(a), 0.0); });
}

namespace {

void MomentsFP(const ParametresMoments& parametres, EtatMoments& L, const std::vector<double>&, int16_t&) {
  const double p5 = parametres.p5;
  // The raw moment of order i is a / (a + i): a = 2 gives 2/3, 1/2, 2/5 and 1/3.
  for (int i = 1; i <= 4; ++i) L.Brut(i, vb::Divide(p5, p5 + i));
}

// A uniform of 0.25 with a = 2 gives 0.5, whose F is 0.25 again.
double TirageFP(TirageFamille& t) { return vb::Power(t.U(), vb::Divide(1, t.P[5])); }

}  // namespace

// The records of the laws of this file.
std::span<const Famille> FamillesFonctionPuissance() {
  static const Famille kFamilles[] = {
      {.code = CodeFP,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             return RepartitionFonctionPuissance(c.z, Forme(c), e);
           },
       .complement =
           [](ComposanteRepartition& c, int16_t& e) {
             return ComplementFonctionPuissance(c.z, Forme(c), e, ResteAuBout(c, 1));
           },
       .densite =
           [](ComposanteDensite& c, double v, int16_t& e) {
             return DensiteFonctionPuissance(v, Forme(c), e);
           },
       .quantile =
           [](double p, double, double, double, double c, double& q, int16_t&) {
             q = vb::Power(p, vb::Divide(1.0, c));
             return true;
           },
       .borneInf = BorneInfUnite,
       .borneSup = BorneSupUnite,
       .nonNegative = NonNegativeToujours,
       .arguments = [](double, double, double, double, double P5) { return P5 > 0; },
       .notation =
           [](ValeursNotation& v) { return std::string(MotsDeNotation().puissance) + "#(" + v.f[5] + ")"; },
       .noms = {"Fonction puissance", "Power function"},
       .parametres = kNomsForme,
       .moments = MomentsFP,
       .tirage = TirageFP},
  };
  return kFamilles;
}
