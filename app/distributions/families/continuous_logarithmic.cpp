#include "app/distributions/families/continuous_logarithmic.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "app/distributions/codes/distribution_codes.h"
#include "app/distributions/codes/family_rows.h"
#include "app/distributions/codes/notation_values.h"
#include "app/distributions/codes/parameter_boxes.h"
#include "app/distributions/families/draw_rows.h"
#include "app/distributions/families/moment_rows.h"
#include "app/distributions/families/support_ends.h"
#include "app/distributions/special/bracket_search.h"
#include "app/distributions/special/trapped_evaluation.h"
#include "app/platform/runtime/checked_math.h"

namespace {

// The integral of ln y from u to v, v ln v - u ln u - (v - u). For v near u
// it is d ln u + u h(d/u) with h(t) = (1 + t) log1p(t) - t summed as
// t^2/2 - t^3/6 + … = Σ (-t)^n/(n(n - 1)): the plain form would cancel the
// digits of a small d.
double IntegraleLog(double u, double v, double d) {
  if (d < 0.1 * u) {
    const double t = d / u;
    double puissance = t * t, h = 0.0;
    for (int n = 2; n < 40; ++n, puissance *= -t) {
      const double terme = puissance / (n * (n - 1.0));
      h += terme;
      if (std::fabs(terme) < 1e-17 * h) break;
    }
    return d * vb::Log(u) + u * h;
  }
  return v * vb::Log(v) - u * vb::Log(u) - d;
}

// The lower or the upper tail at x + dx; the smaller of the two is the one
// computed. Next to an end x - a or b - x is exact, and the remainder dx of a
// point scaled from a shifted law carries the rest of the distance.
double QueueLogarithmiqueContinue(double x, double dx, double a, double b, bool superieure, int16_t& err) {
  return SousPiege(err, -1, -1.0, [&] {
    if (!((x - a) + dx > 0.0)) return superieure ? 1.0 : 0.0;
    if (!((b - x) - dx > 0.0)) return superieure ? 0.0 : 1.0;
    const double a1 = a == 0.0 ? 1e-300 : a;
    const double total = IntegraleLog(a1, b, b - a1);
    const double F = vb::Divide(IntegraleLog(a1, x, (x - a1) + dx), total);
    if (F <= 0.5) return superieure ? 1.0 - F : F;
    const double G = vb::Divide(IntegraleLog(x, b, (b - x) - dx), total);
    return superieure ? G : 1.0 - G;
  });
}

}  // namespace

double RepartitionLogarithmiqueContinue(double x, double a, double b, int16_t& err, double dx) {
  return QueueLogarithmiqueContinue(x, dx, a, b, false, err);
}

double ComplementLogarithmiqueContinue(double x, double a, double b, int16_t& err, double dx) {
  return QueueLogarithmiqueContinue(x, dx, a, b, true, err);
}

double QuantileLogarithmiqueContinue(double p, double a, double b, double& tolerance, int16_t& err) {
  return RechercheQuantileEncadree(p, a, b, tolerance, err,
                                   [&](double x) { return RepartitionLogarithmiqueContinue(x, a, b, err); });
}

double DensiteLogarithmiqueContinue(double x, double a, double b, int16_t& err, double dx) {
  // The remainder dx of a point at an end tells on which side of it the point lies.
  if (!((x - a) + dx >= 0.0 && (b - x) - dx >= 0.0) || (a == 0.0 && x <= 0.0)) return -1.0;
  if (a == 0.0) a = 1e-300;
  return SousPiege(err, -1, -1.0,
                   [&] { return vb::Divide(vb::Log(x), (vb::Log(b) - 1.0) * b - (vb::Log(a) - 1.0) * a); });
}

namespace {

// Newton steps from q on the smaller tail, each exact to its last digits: in
// the tails the bracketing search meets p only within p/10 (and not at all
// below 1e-100, where the steps start from the tail's first term instead).
double AffineQuantile(double q, double p, double pc, double a, double b) {
  const bool haut = p > 0.5;
  for (int i = 0; i < 60; ++i) {
    int16_t e = 0;
    const double f = DensiteLogarithmiqueContinue(q, a, b, e);
    const double ecart = haut ? pc - ComplementLogarithmiqueContinue(q, a, b, e)
                              : RepartitionLogarithmiqueContinue(q, a, b, e) - p;
    if (e != 0 || !(f > 0)) break;
    // Halfway to the end the step would cross, where the density is small.
    double suivant = q - ecart / f;
    if (suivant <= a) suivant = (q + a) / 2;
    if (suivant >= b) suivant = (q + b) / 2;
    if (std::fabs(suivant - q) <= 1e-16 * std::fabs(q)) return suivant;
    q = suivant;
  }
  return q;
}

double TirageLQ(TirageFamille& t) {
  double tolerance = 1e-8;
  return QuantileLogarithmiqueContinue(t.U(), t.P[1], t.P[2], tolerance, t.err);
}

// The explorer's boxes: equal ends move the lower one down by 1 (not below
// 0), and ends typed in the wrong order are swapped.
int LectureLogarithmiqueContinue(BoitesLoi& b) {
  if (b.v[1] == b.v[2]) {
    b.v[1] = PlusGrand(0, b.v[2] - 1);
    b.Param[1] = FormateSansExposant(b.v[1], 15);
  }
  if (b.v[2] < b.v[1]) {
    std::swap(b.Param[1], b.Param[2]);
    std::swap(b.v[1], b.v[2]);
  }
  return 0;
}

}  // namespace

// The records of the laws of this file.
std::span<const Famille> FamillesLogarithmiqueContinue() {
  static const Famille kFamilles[] = {
      {.code = CodeLQ,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             return RepartitionLogarithmiqueContinue(c.z, c.P1, c.P2, e, ResteAuxBouts(c, c.P1, c.P2));
           },
       .complement =
           [](ComposanteRepartition& c, int16_t& e) {
             return ComplementLogarithmiqueContinue(c.z, c.P1, c.P2, e, ResteAuxBouts(c, c.P1, c.P2));
           },
       .densite =
           [](ComposanteDensite& c, double v, int16_t& e) {
             return DensiteLogarithmiqueContinue(v, c.P1, c.P2, e, ResteAuxBouts(c, v, c.P1, c.P2));
           },
       .quantile =
           [](double p, double pc, double a, double b, double, double& q, int16_t& Erreur) {
             double tolerance = 1e-10;
             int16_t recherche = 0;
             q = QuantileLogarithmiqueContinue(p, a, b, tolerance, recherche);
             if (recherche != 0) {
               // Deep in the lower tail the search refuses (below 1e-100, or
               // where the quantile is a to the last digit): the tail's first
               // term, (x - a)(-ln a)/total, or x(1 - ln x)/total from 0,
               // starts the steps; a start that rounds to a is the answer.
               // Only where the density is a density: ln x < 0 on [a, b].
               if (!(p < kQueueQuantile) || !(b <= 1.0)) {
                 Erreur = recherche;
                 return true;
               }
               const double a1 = a == 0.0 ? 1e-300 : a;
               const double total = (vb::Log(a1) - 1.0) * a1 - (vb::Log(b) - 1.0) * b;
               const double m = p * total;
               q = a == 0.0 ? m / (1.0 - std::log(m)) : a - m / std::log(a);
               if (!(m > 0.0) || !(q < b)) {
                 Erreur = recherche;
                 return true;
               }
               if (!(q > a)) {
                 q = a;
                 return true;
               }
             }
             // In the tails only: there the search's tolerance is 10% of p.
             if (EnQueue(p, pc) && q > a && q < b) q = AffineQuantile(q, p, pc, a, b);
             return true;
           },
       .borneInf = [](const ComposanteBorne& r) { BorneAffine(r, r.a, r.b); },
       .borneSup = [](const ComposanteBorne& r) { BorneAffine(r, r.a, r.b); },
       // ln y keeps one sign on [a, b] only on one side of 1: across 1 the
       // formula changes sign and is no density.
       .arguments = [](double P1, double P2, double, double,
                       double) { return P1 >= 0 && P1 < P2 && (P2 <= 1 || P1 >= 1); },
       .notation = [](ValeursNotation&) { return std::string(MotsDeNotation().logarithmique) + "#[0,1]"; },
       .noms = {"Logarithmique - Continue", "Logarithmic - Continuous"},
       .parametres = {.boites = {{1, "a"}, {2, "b"}}},
       .moments = SansMoments,
       .tirage = TirageLQ,
       .lecture = LectureLogarithmiqueContinue},
  };
  return kFamilles;
}
