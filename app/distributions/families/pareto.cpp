/*
 * Evaluates two power-tail laws of shape a, with upper tail x^-a beyond 1 and (1 + x)^-a beyond 0,
 * so that the second variable is the first less 1. The table at the end binds the public
 * distribution and density functions to a law code, beside the tail, quantile, moment and draw
 * rows. Upper tails are computed directly rather than as 1 - F, and expm1 and log1p keep the
 * digits of small results near the start of the support.
 */
#include "app/distributions/families/pareto.h"

#include <cmath>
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

double RepartitionParetoTypeI(double x, double a, int16_t& err, double dx) {
  // 1 - x^-a through expm1, so that x just above 1 keeps its small F; with a
  // remainder, ln x from the distance (x - 1) + dx, exact but for it.
  return SousPiege(err, 1, -1.0, [&] {
    // The subtraction comes first: adding dx to x itself would round away a remainder smaller than
    // the spacing of doubles near 1.
    const double d = (x - 1.0) + dx;
    if (!(d > 0.0)) return 0.0;
    // With a = 2 and x = 2 the exponent is -1.386, expm1 gives -0.75 and F is 0.75.
    return -std::expm1(-a * (dx == 0.0 ? vb::Log(x) : std::log1p(d)));
  });
}

// For x = 1e-20 the sum 1 + x rounds to 1 and its logarithm to 0; log1p returns 1e-20, so F comes
// out as a · 1e-20 instead of 0.
double RepartitionParetoTypeII(double x, double a, int16_t& err) {
  return SousPiege(err, 1, -1.0, [&] { return x <= 0.0 ? 0.0 : -std::expm1(-a * std::log1p(x)); });
}

// a · x^-(a + 1), formed in logarithms: a = 2 at x = 2 gives 2/8 = 0.25. The value -1 marks a
// point outside the support, the end 1 and a NaN included, so callers must not read it as a
// density.
double DensiteParetoTypeI(double x, double a, int16_t& /*never written*/) {
  if (!(x > 1.0)) return -1.0;
  return SousPiegeSansDrapeau([&] { return vb::Exp(vb::Log(a) - (a + 1.0) * vb::Log(x)); });
}

double DensiteParetoTypeII(double x, double a, int16_t& /*never written*/) {
  if (!(x > 0.0)) return -1.0;
  return SousPiegeSansDrapeau([&] { return vb::Exp(vb::Log(a) - (a + 1.0) * vb::Log(1.0 + x)); });
}

namespace {

// The raw moment of order i is a/(a - i) and exists only for a > i; higher orders are left unset.
// With a = 2.5, orders 1 and 2 get 1.667 and 5.
void Momentspar1(const ParametresMoments& parametres, EtatMoments& L, const std::vector<double>&, int16_t&) {
  const double p1 = parametres.p1;
  for (int i = 1; i <= 4; ++i)
    if (p1 > i) L.Brut(i, vb::Exp(vb::Log(p1) - vb::Log(p1 - i)));
}

void Momentspar2(const ParametresMoments& parametres, EtatMoments& L, const std::vector<double>&, int16_t&) {
  const double p1 = parametres.p1;
  double r[5] = {1, 0, 0, 0, 0};
  for (int j = 1; j <= 4; ++j) {
    if (p1 <= j) vb::Raise(vb::err::InvalidArgument);
    r[j] = vb::Exp(vb::Log(p1) - vb::Log(p1 - j));
    double s = 0, binom = 1;
    for (int i = 0; i <= j; ++i) {
      s += binom * r[j - i] * (i % 2 ? -1 : 1);
      // Steps C(j, i) to C(j, i + 1): 1, 3, 3, 1 for j = 3.
      binom = binom * (j - i) / (i + 1);
    }
    L.Brut(j, s);
  }
}

// Inverts F at a uniform draw: U = 0.75 with a = 2 gives 0.25^(-1/2) = 2, where F is 0.75.
double Tiragepar1(TirageFamille& t) { return vb::Exp(vb::Divide(-vb::Log(1 - t.U()), t.P[1])); }

double Tiragepar2(TirageFamille& t) { return vb::Exp(vb::Divide(-vb::Log(1 - t.U()), t.P[1])) - 1; }

}  // namespace

// The records of the laws of this file.
std::span<const Famille> FamillesPareto() {
  static const Famille kFamilles[] = {
      {.code = Codepar1,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             return RepartitionParetoTypeI(c.z, c.P1, e, ResteAuBout(c, 1));
           },
       // x^-a itself, which 1 - F loses beyond 1e-16.
       .complement =
           [](ComposanteRepartition& c, int16_t& e) {
             return SousPiege(e, 1, -1.0, [&] { return c.z <= 1.0 ? 1.0 : vb::Exp(-c.P1 * vb::Log(c.z)); });
           },
       .densite =
           [](ComposanteDensite& c, double v, int16_t& e) {
             return DensiteParetoTypeI(v, c.P1, e);
           },
       .quantile =
           [](double p, double pc, double a, double, double, double& q, int16_t&) {
             // Both branches solve x^-a = pc, so pc = 0.25 with a = 2 gives 2; the second starts
             // from the logarithm of the tail instead of pc.
             if (!EnQueue(p, pc)) q = vb::Power(pc, vb::Divide(-1.0, a));
             else q = vb::Exp(vb::Divide(-LnComplement(p, pc), a));
             return true;
           },
       .borneInf = [](const ComposanteBorne& r) { BorneAffine(r, 1, kBorneInfinie); },
       .borneSup = [](const ComposanteBorne& r) { BorneAffine(r, 1, kBorneInfinie); },
       .nonNegative = NonNegativeToujours,
       .arguments = [](double P1, double, double, double, double) { return P1 > 0; },
       .notation =
           [](ValeursNotation& v) {
             v.prefixe.clear();  // the law starts at 1 whatever its location
             return "Par#{I#(" + v.f[1] + ")";
           },
       .noms = {.commun = "Pareto - Type I"},
       .moments = Momentspar1,
       .tirage = Tiragepar1},
      {.code = Codepar2,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             return RepartitionParetoTypeII(c.z, c.P1, e);
           },
       .complement =
           [](ComposanteRepartition& c, int16_t& e) {
             return SousPiege(e, 1, -1.0, [&] { return c.z <= 0.0 ? 1.0 : vb::Exp(-c.P1 * std::log1p(c.z)); });
           },
       .densite =
           [](ComposanteDensite& c, double v, int16_t& e) {
             return DensiteParetoTypeII(v, c.P1, e);
           },
       .quantile =
           [](double p, double pc, double a, double, double, double& q, int16_t&) {
             if (!EnQueue(p, pc)) q = vb::Power(pc, vb::Divide(-1.0, a)) - 1;
             else q = vb::Checked(std::expm1(vb::Divide(-LnComplement(p, pc), a)));
             return true;
           },
       .borneInf = BorneInfDemiDroite,
       .borneSup = BorneSupDemiDroite,
       .nonNegative = NonNegativeToujours,
       .arguments = [](double P1, double, double, double, double) { return P1 > 0; },
       .notation = [](ValeursNotation& v) { return "Par#{II#(" + v.f[1] + ")"; },
       .noms = {.commun = "Pareto - Type II"},
       .moments = Momentspar2,
       .tirage = Tiragepar2},
  };
  return kFamilles;
}
