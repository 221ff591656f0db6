#include "app/distributions/families/generalized_lambda.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "app/distributions/codes/distribution_codes.h"
#include "app/distributions/codes/family_rows.h"
#include "app/distributions/codes/notation_values.h"
#include "app/distributions/families/distribution_cache.h"
#include "app/distributions/families/draw_rows.h"
#include "app/distributions/families/moment_rows.h"
#include "app/distributions/families/support_ends.h"
#include "app/distributions/special/special_functions.h"
#include "app/distributions/special/trapped_evaluation.h"
#include "app/platform/runtime/checked_math.h"

namespace {

// (u^λ - 1)/λ from l = ln u, ln u itself for λ = 0: expm1 keeps the digits
// where u^λ is near 1.
double TermeLambda(double l, double lambda) { return lambda == 0.0 ? l : std::expm1(lambda * l) / lambda; }

// Q = (u^λ1 - 1)/λ1 - (v^λ2 - 1)/λ2 from ln u and ln v. Where both powers
// are below 1/2 the two terms are near -1/λ1 and -1/λ2, and Q, all within
// 1e-46 of 0 at λ1 = λ2 = 1000, is lost in their difference: it is then
// u^λ1/λ1 - v^λ2/λ2 + (λ1 - λ2)/(λ1 λ2), whose constant is 0 for equal shapes.
constexpr double kLn2 = 0.69314718055994531;
double QuantileDesLogarithmes(double lnu, double lnv, double lambda1, double lambda2) {
  const double A = TermeLambda(lnu, lambda1), B = TermeLambda(lnv, lambda2);
  const bool puissancesPetites = lambda1 > 0 && lambda2 > 0 && lambda1 * lnu <= -kLn2 && lambda2 * lnv <= -kLn2;
  if (!puissancesPetites || std::fabs(A - B) >= 0x1p-10 * std::max(std::fabs(A), std::fabs(B))) return A - B;
  return (std::exp(lambda1 * lnu) / lambda1 - std::exp(lambda2 * lnv) / lambda2) +
         (lambda1 - lambda2) / (lambda1 * lambda2);
}

// u and v = 1 - u, each with its own digits, and their logarithms.
struct Inverse {
  double u, v, lnu, lnv;
};

// x + 1/λ with the rounding of 1/λ put back (fma gives 1 - λ·fl(1/λ)
// exactly): near the bound the distance is all F depends on.
double DistanceBorne(double x, double lambda) {
  const double r = 1 / lambda;
  return (x + r) + std::fma(-lambda, r, 1.0) / lambda;
}

// The t = ln u with Q(u) = x for x at most the median Q(1/2), by Newton's
// steps on t kept inside a bracket that halves where a step leaves it. Near
// the lower bound -1/λ1 (λ1 > 0) the first term is taken from the bound,
// u^λ1/λ1 - (x + dx + 1/λ1), so that F keeps its relative digits there (dx the
// remainder of a point scaled from a shifted law). -HUGE_VAL where u is below
// the doubles; nothing when the steps do not settle.
std::optional<double> LogQueueInferieure(double x, double dx, double lambda1, double lambda2) {
  const double depuisBorne = lambda1 > 0 ? DistanceBorne(x, lambda1) + dx : 0;
  // With equal positive shapes x may lie far below 1/λ1 in the body (the
  // whole law within 1e-46 of 0 at λ = 1000), where x + 1/λ1 drops it: Q is
  // then taken whole, from its powers, instead of from the bound.
  const bool depuisPuissances = lambda1 == lambda2 && lambda1 > 0 && std::fabs(x) < 0x1p-13 / lambda1;
  auto ecart = [&](double t) {
    const double lnv = std::log1p(-std::exp(t));
    if (depuisPuissances) return QuantileDesLogarithmes(t, lnv, lambda1, lambda2) - x;
    const double a = lambda1 > 0 ? std::exp(lambda1 * t) / lambda1 - depuisBorne : TermeLambda(t, lambda1) - x;
    return a - TermeLambda(lnv, lambda2);
  };
  // dQ/dt = u·Q'(u) = u^λ1 + u·(1 - u)^(λ2 - 1).
  auto pente = [&](double t) {
    return std::exp(lambda1 * t) + std::exp(t + (lambda2 - 1) * std::log1p(-std::exp(t)));
  };
  constexpr double kPlancher = -746;  // e^t is 0 below it
  double lo = kPlancher, hi = std::log(0.5);
  if (ecart(lo) >= 0) return -HUGE_VAL;
  double t;
  if (lambda1 > 0) t = std::log(lambda1 * depuisBorne) / lambda1;
  else if (lambda1 == 0) t = x;
  else t = std::log1p(lambda1 * x) / lambda1;
  if (!(t > lo && t < hi)) t = (lo + hi) / 2;
  for (int i = 0; i < 400; ++i) {
    const double h = ecart(t);
    if (h == 0) return t;
    if (h > 0) hi = t;
    else lo = t;
    double suivant = t - h / pente(t);
    if (!(suivant > lo && suivant < hi)) suivant = (lo + hi) / 2;
    if (std::fabs(suivant - t) <= 4e-16 * std::fabs(t) || hi - lo <= 4e-16 * std::fabs(t)) return suivant;
    t = suivant;
  }
  return std::nullopt;
}

// Each tail from its own side: below the median the lower tail, above it the
// upper one as the lower tail of the mirrored law (λ2, λ1) at -x.
Inverse InverseLambdaGeneralisee(double x, double dx, double lambda1, double lambda2) {
  const double l = std::log(0.5), mediane = QuantileDesLogarithmes(l, l, lambda1, lambda2);
  if (x == mediane) return {0.5, 0.5, l, l};
  const bool basse = x < mediane;
  const auto t = basse ? LogQueueInferieure(x, dx, lambda1, lambda2) : LogQueueInferieure(-x, -dx, lambda2, lambda1);
  if (!t) vb::Raise(vb::err::Overflow);
  const double petit = std::exp(*t), lnGrand = std::log1p(-petit);
  if (basse) return {petit, 1 - petit, *t, lnGrand};
  return {1 - petit, petit, lnGrand, *t};
}

// The inverse inside the support; the bounds, kept in the cache, answer
// outside it without evaluating Q.
template <class Resultat>
double SurSupport(double x, double dx, double lambda1, double lambda2, int16_t& err, double dessous, double dessus,
                  Resultat&& resultat) {
  err = 0;
  auto& g = CacheRepartition.lambdaGeneralisee;
  if (!(g.valide == -1 && g.lambda1 == lambda1 && g.lambda2 == lambda2)) {
    g.inferieure = lambda1 > 0.0 ? -1.0 / lambda1 : -kBorneInfinie;
    g.superieure = lambda2 > 0.0 ? 1.0 / lambda2 : kBorneInfinie;
    g.lambda1 = lambda1;
    g.lambda2 = lambda2;
    g.valide = -1;
  }
  // A bound ±1/λ rounded inwards leaves x at it inside, where 1 ± λx, formed
  // with one rounding, is still positive.
  if (dx != 0.0) {
    // A remainder comes only next to a finite end: the side of it is told by
    // the distance.
    if (lambda1 > 0.0 && !(DistanceBorne(x, lambda1) + dx > 0.0)) return dessous;
    if (lambda2 > 0.0 && !(DistanceBorne(-x, lambda2) - dx > 0.0)) return dessus;
  } else {
    if (x < g.inferieure || (x == g.inferieure && !(lambda1 > 0.0 && std::fma(lambda1, x, 1.0) > 0.0))) return dessous;
    if (x > g.superieure || (x == g.superieure && !(lambda2 > 0.0 && std::fma(-lambda2, x, 1.0) > 0.0))) return dessus;
  }
  return SousPiege(err, -1, -1.0, [&] { return resultat(InverseLambdaGeneralisee(x, dx, lambda1, lambda2)); });
}

}  // namespace

double QuantileLambdaGeneralisee(double p, double pc, double lambda1, double lambda2, int16_t& err) {
  return SousPiege(err, -1, 0.0, [&] {
    // Each logarithm from the smaller of p and 1 - p, which holds the digits.
    const double lnp = p <= pc ? std::log(p) : std::log1p(-pc);
    const double lnq = pc <= p ? std::log(pc) : std::log1p(-p);
    return QuantileDesLogarithmes(lnp, lnq, lambda1, lambda2);
  });
}

double QuantileLambdaGeneralisee(double p, double lambda1, double lambda2, int16_t& err) {
  return QuantileLambdaGeneralisee(p, 1 - p, lambda1, lambda2, err);
}

double RepartitionLambdaGeneralisee(double x, double lambda1, double lambda2, int16_t& err, double dx) {
  return SurSupport(x, dx, lambda1, lambda2, err, 0.0, 1.0, [](const Inverse& i) { return i.u; });
}

double ComplementLambdaGeneralisee(double x, double lambda1, double lambda2, int16_t& err, double dx) {
  return SurSupport(x, dx, lambda1, lambda2, err, 1.0, 0.0, [](const Inverse& i) { return i.v; });
}

double DensiteLambdaGeneralisee(double x, double lambda3, double lambda4, int16_t& err, double dx) {
  // At or beyond an end of the support no value, whatever the shapes (the
  // formula would give a density outside it).
  const double f = SurSupport(x, dx, lambda3, lambda4, err, -2.0, -2.0, [&](const Inverse& i) {
    // 1/Q'(u), Q'(u) = u^(λ3 - 1) + (1 - u)^(λ4 - 1), in logarithms: a tail
    // far out has a power beyond the doubles where the density is merely small.
    const double a = (lambda3 - 1) * i.lnu, b = (lambda4 - 1) * i.lnv;
    const double m = std::max(a, b);
    return std::exp(-m - std::log1p(std::exp(std::min(a, b) - m)));
  });
  return f == -2.0 ? -1.0 : f;
}

namespace {

void MomentsLG(const ParametresMoments& parametres, EtatMoments& L, const std::vector<double>&, int16_t&) {
  const double p1 = parametres.p1, p2 = parametres.p2;
  const double a = p1, b = p2, mn = std::min(a, b);
  L.forme = FormeMoments::Brute;
  if (mn > -1) L.Brut(1, vb::Divide(1, a * (a + 1)) - vb::Divide(1, b * (b + 1)) + vb::Divide(1, b) - vb::Divide(1, a));
  if (mn > -0.5)
    L.Brut(2, vb::Divide(1, b * b * (2 * b + 1)) + vb::Divide(1, a * a * (2 * a + 1)) -
                  vb::Divide(2, a * b) * FonctionBeta(a + 1, b + 1));
  if (mn > -1.0 / 3)
    L.Brut(3, vb::Divide(1, a * a * a * (3 * a + 1)) - vb::Divide(1, b * b * b * (3 * b + 1)) -
                  vb::Divide(3, a * a * b) * FonctionBeta(2 * a + 1, b + 1) +
                  vb::Divide(3, b * b * a) * FonctionBeta(a + 1, 2 * b + 1));
  if (mn > -0.25)
    L.Brut(4, vb::Divide(1, std::pow(a, 4) * (4 * a + 1)) + vb::Divide(1, std::pow(b, 4) * (4 * b + 1)) +
                  vb::Divide(6, a * a * b * b) * FonctionBeta(2 * a + 1, 2 * b + 1) -
                  vb::Divide(4, a * a * a * b) * FonctionBeta(3 * a + 1, b + 1) -
                  vb::Divide(4, b * b * b * a) * FonctionBeta(a + 1, 3 * b + 1));
}

double TirageLG(TirageFamille& t) { return QuantileLambdaGeneralisee(t.U(), t.P[1], t.P[2], t.err); }

// The remainder of a point next to a finite end -1/λ1 or 1/λ2.
double ResteLambda(const ComposanteRepartition& c) {
  return ResteAuxBouts(c, c.P1 > 0 ? -1 / c.P1 : -HUGE_VAL, c.P2 > 0 ? 1 / c.P2 : HUGE_VAL);
}
double ResteLambda(const ComposanteDensite& c, double v) {
  return ResteAuxBouts(c, v, c.P1 > 0 ? -1 / c.P1 : -HUGE_VAL, c.P2 > 0 ? 1 / c.P2 : HUGE_VAL);
}

}  // namespace

// The records of the laws of this file.
std::span<const Famille> FamillesLambdaGeneralisee() {
  static const Famille kFamilles[] = {
      {.code = CodeLG,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             return RepartitionLambdaGeneralisee(c.z, c.P1, c.P2, e, ResteLambda(c));
           },
       .complement =
           [](ComposanteRepartition& c, int16_t& e) {
             return ComplementLambdaGeneralisee(c.z, c.P1, c.P2, e, ResteLambda(c));
           },
       .densite =
           [](ComposanteDensite& c, double v, int16_t& e) {
             return DensiteLambdaGeneralisee(v, c.P1, c.P2, e, ResteLambda(c, v));
           },
       .quantile =
           [](double p, double pc, double a, double b, double, double& q, int16_t& Erreur) {
             q = QuantileLambdaGeneralisee(p, pc, a, b, Erreur);
             return true;
           },
       .borneInf =
           [](const ComposanteBorne& r) {
             if (r.s > 0) {
               if (r.a > 0) r.v(r.pos - r.s / r.a);
               else r.fixe(-kBorneInfinie);
             } else {
               if (r.b > 0) r.v(r.pos + r.s / r.b);
               else r.fixe(-kBorneInfinie);
             }
           },
       .borneSup =
           [](const ComposanteBorne& r) {
             if (r.s > 0) {
               if (r.b > 0) r.v(r.pos + r.s / r.b);
               else r.fixe(kBorneInfinie);
             } else {
               if (r.a > 0) r.v(r.pos - r.s / r.a);
               else r.fixe(kBorneInfinie);
             }
           },
       .nonNegative = NonNegativeToujours,
       .notation =
           [](ValeursNotation& v) {
             return std::string(MotsDeNotation().lambdaGeneralisee) + "#(" + v.s[1] + "," + v.s[2] + ")";
           },
       .noms = {"Lambda généralisée", "Generalized Lambda"},
       .parametres = {.premiers = kMotParametres},
       .moments = MomentsLG,
       .tirage = TirageLG},
  };
  return kFamilles;
}
