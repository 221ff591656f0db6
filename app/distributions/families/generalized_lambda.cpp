#include "app/distributions/families/generalized_lambda.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/distributions/codes/distribution_codes.h"
#include "app/distributions/codes/family_rows.h"
#include "app/distributions/codes/notation_values.h"
#include "app/distributions/families/distribution_cache.h"
#include "app/distributions/families/draw_rows.h"
#include "app/distributions/families/moment_rows.h"
#include "app/distributions/special/special_functions.h"
#include "app/distributions/special/trapped_evaluation.h"
#include "app/platform/runtime/checked_math.h"

namespace {

// sign(λ)·exp(λ ln u - ln |λ|) - 1/λ, that is (u^λ - 1)/λ; ln u for λ = 0.
double TermeLambda(double u, double lambda) {
  if (lambda == 0.0) return vb::Log(u);
  if (u == 0.0) return -1.0 / lambda;
  const double sign = lambda > 0.0 ? 1.0 : -1.0;
  return sign * vb::Exp(lambda * vb::Log(u) - std::log(std::fabs(lambda))) - 1.0 / lambda;
}

}  // namespace

double QuantileLambdaGeneralisee(double p, double lambda1, double lambda2, int16_t& err) {
  return SousPiege(err, -1, 0.0, [&] {
    const double a = TermeLambda(p, lambda1);
    const double b = TermeLambda(1.0 - p, lambda2);
    return a - b;
  });
}

double RepartitionLambdaGeneralisee(double x, double lambda1, double lambda2, int16_t& err) {
  err = 0;
  auto& g = CacheRepartition.lambdaGeneralisee;
  if (!(g.valide == -1 && g.lambda1 == lambda1 && g.lambda2 == lambda2)) {
    g.inferieure = lambda1 > 0.0 ? -1.0 / lambda1 : -kBorneInfinie;
    g.superieure = lambda2 > 0.0 ? 1.0 / lambda2 : kBorneInfinie;
    g.lambda1 = lambda1;
    g.lambda2 = lambda2;
    g.valide = -1;
  }
  if (x <= g.inferieure) return 0.0;
  if (x >= g.superieure) return 1.0;
  return SousPiege(err, -1, -1.0, [&] {
    double lo = 0.0, hi = 1.0, p = 0.5;
    int16_t qerr = 0;
    double q = QuantileLambdaGeneralisee(p, lambda1, lambda2, qerr);
    // Newton's steps on Q from where the halvings stop, 1e-9 from x: that
    // would leave F 1e-9 off and its differences 1e-4; Q' = u^(λ1 - 1) +
    // (1 - u)^(λ2 - 1), kept inside the halvings' bracket.
    auto affine = [&](double u) {
      for (int i = 0; i < 8; ++i) {
        const double pente = vb::Power(u, lambda1 - 1.0) + vb::Power(1.0 - u, lambda2 - 1.0);
        int16_t propre = 0;
        const double v = QuantileLambdaGeneralisee(u, lambda1, lambda2, propre);
        if (propre != 0 || !(pente > 0)) break;
        const double suivant = std::clamp(u - (v - x) / pente, lo, hi);
        if (suivant == u) break;
        u = suivant;
      }
      return u;
    };
    for (int halvings = 1;; ++halvings) {
      if (qerr != 0) {
        err = -1;
        return -1.0;
      }
      if (std::fabs(q - x) < 1e-9) return affine(p);
      if (x <= q) {
        hi = p;
      } else {
        lo = p;
      }
      if (halvings >= 10000) break;
      p = (lo + hi) / 2.0;
      q = QuantileLambdaGeneralisee(p, lambda1, lambda2, qerr);
    }
    // A relative test for large |x|: the halvings end where Q's own rounding
    // keeps q from x; a negative x must not pass it by its sign.
    if (std::fabs(q - x) < 1e-9 * std::fabs(x)) return affine(p);
    err = -1;
    return -1.0;
  });
}

double DensiteLambdaGeneralisee(double x, double lambda3, double lambda4, int16_t& err) {
  err = 0;
  return SousPiege(err, -1, -1.0, [&] {
    const double u = RepartitionLambdaGeneralisee(x, lambda3, lambda4, err);
    if (err != 0) {
      err = -1;
      return -1.0;
    }
    // u is exactly 0 or 1 only at or beyond an end of the support: no value
    // there, whatever the shapes (the formula would give a density outside it).
    if (u == 0.0 || u == 1.0) return -1.0;
    if (lambda3 != 0.0 && lambda4 != 0.0)
      return 1.0 / (vb::Power(u, lambda3 - 1.0) + vb::Power(1.0 - u, lambda4 - 1.0));
    if (lambda3 != 0.0) return 1.0 / (vb::Power(u, lambda3 - 1.0) + 1.0 / (1.0 - u));
    if (lambda4 != 0.0) return 1.0 / (vb::Power(1.0 - u, lambda4 - 1.0) + 1.0 / u);
    return u * (1.0 - u);
  });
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

}  // namespace

// The records of the laws of this file.
std::span<const Famille> FamillesLambdaGeneralisee() {
  static const Famille kFamilles[] = {
      {.code = CodeLG,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             return RepartitionLambdaGeneralisee(c.z, c.P1, c.P2, e);
           },
       .densite =
           [](ComposanteDensite& c, double v, int16_t& e) {
             return DensiteLambdaGeneralisee(v, c.P1, c.P2, e);
           },
       .quantile =
           [](double p, double, double a, double b, double, double& q, int16_t& Erreur) {
             q = QuantileLambdaGeneralisee(p, a, b, Erreur);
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
       .moments = MomentsLG,
       .tirage = TirageLG},
  };
  return kFamilles;
}
