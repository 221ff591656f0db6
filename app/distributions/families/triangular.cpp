#include "app/distributions/families/triangular.h"

#include <cmath>
#include <string>
#include <vector>

#include "app/distributions/codes/distribution_codes.h"
#include "app/distributions/codes/family_rows.h"
#include "app/distributions/codes/notation_values.h"
#include "app/distributions/codes/parameter_boxes.h"
#include "app/distributions/families/draw_rows.h"
#include "app/distributions/families/moment_rows.h"
#include "app/distributions/families/support_ends.h"
#include "app/distributions/special/trapped_evaluation.h"
#include "app/platform/runtime/checked_math.h"

double RepartitionTriangulaire(double x, double c, int16_t& err) {
  return SousPiege(err, 1, -1.0, [&] {
    if (x <= 0.0) return 0.0;
    if (x >= 1.0) return 1.0;
    if (x <= c) return vb::Divide(x * x, c);
    // Below 0.001 (a mode next to 0) as x(2 - x) - c over 1 - c, without the
    // difference from 1 that leaves no digit of a value of 1e-20.
    const double t = vb::Divide((1.0 - x) * (1.0 - x), 1.0 - c);
    return t > 0.999 ? vb::Divide(std::fma(x, 2.0 - x, -c), 1.0 - c) : 1.0 - t;
  });
}

double DensiteTriangulaire(double x, double c, int16_t& err, double dx) {
  if (x < -1e-14 || x > 1.00000000000001) return -1.0;
  if (c == 0.0 && x == 0.0) return 2.0;
  if (c == 1.0 && x == 1.0) return 2.0;
  // 0 at the ends themselves (and the 1e-14 beyond them); next to them, once
  // 0 up to 1e-14, 2x/c or 2(1 - x)/(1 - c), 1 - x with the remainder dx of a
  // point scaled from a shifted law.
  const double u = (1.0 - x) - dx;
  if (c != 0.0 && c != 1.0 && (x <= 0.0 || !(u > 0.0))) return 0.0;
  return SousPiege(err, -1, -1.0, [&] {
    if (x > c && c != 1.0) return 2.0 * vb::Divide(u, 1.0 - c);
    if (x <= c && c != 0.0) return 2.0 * vb::Divide(x, c);
    return -1.0;
  });
}

namespace {

void Momentstri(const ParametresMoments& parametres, EtatMoments& L, const std::vector<double>&, int16_t&) {
  const double p5 = parametres.p5, p6 = parametres.p6, p7 = parametres.p7;
  const double t = p5;
  L.Mediane(t >= 0.5 ? p6 + p7 * std::sqrt(t / 2) : p6 + p7 * (1 - std::sqrt((1 - t) / 2)));
  L.Mode(t * p7 + p6);
  L.Brut(1, (t + 1) / 3);
  L.Brut(2, (t * t + t + 1) / 6);
  L.Brut(3, (t * t * t + t * t + t + 1) / 10);
  L.Brut(4, (std::pow(t, 4) + t * t * t + t * t + t + 1) / 15);
}

double Tiragetri(TirageFamille& t) {
  const double u = t.U();
  return u <= t.P[5] ? vb::Sqr(u * t.P[5]) : 1 - vb::Sqr((1 - u) * (1 - t.P[5]));
}

// The explorer's boxes: the mode's place is a proportion of the range.
int LectureTriangulaire(BoitesLoi& b) {
  BorneBoite01(b.v[5], b.NonCentre[1]);
  return 0;
}

}  // namespace

// The records of the laws of this file.
std::span<const Famille> FamillesTriangulaire() {
  static const Famille kFamilles[] = {
      {.code = Codetri,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             return RepartitionTriangulaire(c.z, c.P5, e);
           },
       // (1 - x)²/(1 - c) above the mode, x²/c's complement below it.
       .complement =
           [](ComposanteRepartition& c, int16_t& e) {
             return SousPiege(e, 1, -1.0, [&] {
               const double x = c.z, m = c.P5;
               // 1 - x exact next to 1, where the point's remainder carries the rest.
               const double u = (1.0 - x) - ResteAuBout(c, 1);
               if (x <= 0.0) return 1.0;
               if (!(u > 0.0)) return 0.0;
               if (x <= m) {
                 // c - x² rounded once, where 1 - x²/c would cancel (a mode next to 1).
                 const double t = vb::Divide(x * x, m);
                 return t > 0.999 ? vb::Divide(std::fma(-x, x, m), m) : 1.0 - t;
               }
               return vb::Divide(u * u, 1.0 - m);
             });
           },
       .densite =
           [](ComposanteDensite& c, double v, int16_t& e) {
             return DensiteTriangulaire(v, c.P5, e, ResteAuBout(c, v, 1));
           },
       .quantile =
           [](double p, double pc, double, double, double c, double& q, int16_t&) {
             if (p <= c) {
               q = p == c ? c : vb::Sqr(p * c);
               return true;
             }
             // Above the mode 1 - s, s = √((1 - c)(1 - p)); near the lower end
             // (c ≈ 0, p small) as (c + p(1 - c))/(1 + s), without the
             // difference that cancels its digits.
             const double s = vb::Sqr((1 - c) * pc);
             q = s > 0.999 ? (c + p * (1 - c)) / (1 + s) : 1 - s;
             return true;
           },
       .borneInf = BorneInfUnite,
       .borneSup = BorneSupUnite,
       .nonNegative = NonNegativeToujours,
       .arguments = [](double, double, double, double, double P5) { return ProbabiliteAdmise(P5); },
       .notation = [](ValeursNotation& v) { return "Triang#(" + v.f[5] + ")"; },
       .noms = {"Triangulaire", "Triangular"},
       .parametres = {.cinquieme = Partout("m&Ode")},
       .moments = Momentstri,
       .tirage = Tiragetri,
       .lecture = LectureTriangulaire},
  };
  return kFamilles;
}
