#include "app/distributions/closed_form_distributions.h"

#include <cmath>

#include "app/distributions/continuous_densities.h"
#include "app/distributions/distribution_cache.h"
#include "app/distributions/distribution_codes.h"
#include "app/distributions/family_rows.h"
#include "app/distributions/trapped_evaluation.h"
#include "app/platform/runtime/checked_math.h"

namespace {
constexpr double kPlusPetitExposant = -744.4400719213809907;
}

double RepartitionTriangulaire(double x, double c, int16_t& err) {
  return SousPiege(err, 1, -1.0, [&] {
    if (x <= 0.0) return 0.0;
    if (x >= 1.0) return 1.0;
    if (x <= c) return vb::Divide(x * x, c);
    return 1.0 - vb::Divide((1.0 - x) * (1.0 - x), 1.0 - c);
  });
}

double RepartitionUniforme(double x, int16_t& err) {
  return SousPiege(err, 1, -1.0, [&] {
    if (x < 0.0) return 0.0;
    if (x > 1.0) return 1.0;
    return x;
  });
}

double RepartitionParetoTypeI(double x, double a, int16_t& err) {
  return SousPiege(err, 1, -1.0, [&] { return x <= 1.0 ? 0.0 : 1.0 - vb::Exp(-a * vb::Log(x)); });
}

double RepartitionParetoTypeII(double x, double a, int16_t& err) {
  return SousPiege(err, 1, -1.0, [&] { return x <= 0.0 ? 0.0 : 1.0 - vb::Exp(-a * vb::Log(1.0 + x)); });
}

double RepartitionLaplace(double x, int16_t& err) {
  return SousPiege(err, -1, -1.0, [&] {
    if (std::fabs(x) < 1e-14) return 0.5;
    if (x < -30.0) return 0.0;
    if (x > 100.0) return 1.0;
    if (x >= 0.0) return 1.0 - vb::Exp(-x) / 2.0;
    return vb::Exp(x) / 2.0;
  });
}

double RepartitionFonctionPuissance(double x, double a, int16_t& err) {
  return SousPiege(err, -1, -1.0, [&] {
    if (x <= 0.0) return 0.0;
    if (x >= 1.0) return 1.0;
    const double d = a * vb::Log(x);
    return d < kPlusPetitExposant ? 0.0 : vb::Exp(d);
  });
}

double RepartitionValeurExtremeTypeI(double x, int16_t& err) {
  return SousPiege(err, -1, -1.0, [&] { return x < -kBorneExpSup ? 0.0 : std::exp(-vb::Exp(-x)); });
}

double RepartitionValeurExtremeTypeIII(double x, double a, int16_t& err) {
  // exp of a large negative number underflows to 0, which is the value.
  return SousPiege(err, -1, -1.0, [&] { return x >= 0.0 ? 1.0 : std::exp(-vb::Power(-x, a)); });
}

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
    g.inferieure = lambda1 > 0.0 ? -1.0 / lambda1 : -kInfini;
    g.superieure = lambda2 > 0.0 ? 1.0 / lambda2 : kInfini;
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
    for (int halvings = 1;; ++halvings) {
      if (qerr != 0) {
        err = -1;
        return -1.0;
      }
      if (std::fabs(q - x) < 1e-9) return p;
      if (x <= q) {
        hi = p;
      } else {
        lo = p;
      }
      if (halvings >= 10000) break;
      p = (lo + hi) / 2.0;
      q = QuantileLambdaGeneralisee(p, lambda1, lambda2, qerr);
    }
    if (std::fabs(q - x) / x < 1e-9) return p;  // a relative test for large x
    err = -1;
    return -1.0;
  });
}

Famille FamilleUniforme(Famille famille) {
  famille.repartition = [](ComposanteRepartition& c, int16_t& e) { return RepartitionUniforme(c.z, e); };
  famille.densite = [](ComposanteDensite&, double v, int16_t&) { return DensiteUniforme(v); };
  famille.quantile = [](double p, double, double, double, double& q, int16_t&) {
    q = p;
    return true;
  };
  return famille;
}

// The records of the laws of this file.
std::span<const Famille> FamillesFormeExplicite() {
  static const Famille kFamilles[] = {
      {.code = CodeFP,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             return RepartitionFonctionPuissance(c.z, c.P5, e);
           },
       .densite =
           [](ComposanteDensite& c, double v, int16_t& e) {
             return DensiteFonctionPuissance(v, c.P5, e);
           },
       .quantile =
           [](double p, double, double, double c, double& q, int16_t&) {
             q = vb::Power(p, vb::Divide(1.0, c));
             return true;
           }},
      {.code = CodeLa,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             return RepartitionLaplace(c.z, e);
           },
       .densite =
           [](ComposanteDensite&, double v, int16_t& e) {
             return DensiteLaplace(v, e);
           },
       .quantile =
           [](double p, double, double, double, double& q, int16_t&) {
             q = p == 0.5 ? 0 : (p > 0.5 ? -vb::Log(2 * (1 - p)) : vb::Log(2 * p));
             return true;
           }},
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
           [](double p, double a, double b, double, double& q, int16_t& Erreur) {
             q = QuantileLambdaGeneralisee(p, a, b, Erreur);
             return true;
           }},
      {.code = Codepar1,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             return RepartitionParetoTypeI(c.z, c.P1, e);
           },
       .densite =
           [](ComposanteDensite& c, double v, int16_t& e) {
             return DensiteParetoTypeI(v, c.P1, e);
           },
       .quantile =
           [](double p, double a, double, double, double& q, int16_t&) {
             q = vb::Power(1 - p, vb::Divide(-1.0, a));
             return true;
           }},
      {.code = Codepar2,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             return RepartitionParetoTypeII(c.z, c.P1, e);
           },
       .densite =
           [](ComposanteDensite& c, double v, int16_t& e) {
             return DensiteParetoTypeII(v, c.P1, e);
           },
       .quantile =
           [](double p, double a, double, double, double& q, int16_t&) {
             q = vb::Power(1 - p, vb::Divide(-1.0, a)) - 1;
             return true;
           }},
      {.code = Codetri,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             return RepartitionTriangulaire(c.z, c.P5, e);
           },
       .densite =
           [](ComposanteDensite& c, double v, int16_t& e) {
             return DensiteTriangulaire(v, c.P5, e);
           },
       .quantile =
           [](double p, double, double, double c, double& q, int16_t&) {
             q = p == c ? c : (p > c ? 1 - vb::Sqr((1 - c) * (1 - p)) : vb::Sqr(p * c));
             return true;
           }},
      FamilleUniforme({.code = CodeUni}),
      {.code = CodeVal1,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             return RepartitionValeurExtremeTypeI(c.z, e);
           },
       .densite =
           [](ComposanteDensite&, double v, int16_t& e) {
             return DensiteValeurExtremeTypeI(v, e);
           },
       .quantile =
           [](double p, double, double, double, double& q, int16_t&) {
             q = -vb::Log(-vb::Log(p));
             return true;
           }},
      {.code = CodeVal3,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             return RepartitionValeurExtremeTypeIII(c.z, c.P2, e);
           },
       .densite =
           [](ComposanteDensite& c, double v, int16_t& e) {
             return DensiteGammaPuissance(-v, 1, vb::Divide(1, c.P2), e);
           },
       .quantile =
           [](double p, double, double b, double, double& q, int16_t&) {
             q = -vb::Power(-vb::Log(p), vb::Divide(1.0, b));
             return true;
           }},
      {.code = CodeGum,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             return Complement(RepartitionValeurExtremeTypeI(-c.z, e));
           },
       .densite =
           [](ComposanteDensite&, double v, int16_t& e) {
             return DensiteValeurExtremeTypeI(-v, e);
           },
       .quantile =
           [](double p, double, double, double, double& q, int16_t&) {
             q = vb::Log(-vb::Log(1 - p));
             return true;
           }},
  };
  return kFamilles;
}
