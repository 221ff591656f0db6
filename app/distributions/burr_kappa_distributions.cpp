#include "app/distributions/burr_kappa_distributions.h"

#include <cmath>

#include "app/distributions/bracket_search.h"
#include "app/distributions/burr_kappa_densities.h"
#include "app/distributions/closed_form_distributions.h"
#include "app/distributions/distribution_codes.h"
#include "app/distributions/family_rows.h"
#include "app/distributions/hyperbolic_functions.h"
#include "app/distributions/trapped_evaluation.h"
#include "app/platform/runtime/checked_math.h"

using vb::Exp;
using vb::Power;

double RepartitionBurrTypeII(double x, double k, int16_t& err) {
  return SousPiege(err, -1, -1.0, [&] { return Power(1.0 + Exp(-x), -k); });
}

double RepartitionBurrTypeIII(double x, double c, double k, int16_t& err) {
  return SousPiege(err, -1, -1.0, [&] { return x <= 0.0 ? 0.0 : Power(1.0 + Power(x, -c), -k); });
}

double RepartitionBurrTypeIV(double x, double c, double k, int16_t& err) {
  return SousPiege(err, -1, -1.0, [&] {
    if (x <= 0.0) return 0.0;
    if (x >= c) return 1.0;
    return Power(1.0 + Power((c - x) / x, vb::Divide(1.0, c)), -k);
  });
}

double RepartitionBurrTypeV(double x, double c, double k, int16_t& err) {
  return SousPiege(err, -1, -1.0, [&] {
    if (x <= -kDemiPi) return 0.0;
    if (x >= kDemiPi) return 1.0;
    return Power(1.0 + c * Exp(-std::tan(x)), -k);
  });
}

double RepartitionBurrTypeVI(double x, double c, double k, int16_t& err) {
  return SousPiege(err, -1, -1.0, [&] {
    const double s = SinusHyperbolique(x, err);
    return Power(1.0 + c * Exp(-k * s), -k);
  });
}

double RepartitionBurrTypeVII(double x, double k, int16_t& err) {
  return SousPiege(err, -1, -1.0, [&] {
    const double t = TangenteHyperbolique(x, err);
    return Power((1.0 + t) / 2.0, k);
  });
}

double RepartitionBurrTypeVIII(double x, double k, int16_t& err) {
  return SousPiege(err, -1, -1.0, [&] { return Power(2.0 / kPi * std::atan(Exp(x)), k); });
}

double RepartitionBurrTypeIX(double x, double c, double k, int16_t& err) {
  return SousPiege(err, -1, -1.0,
                   [&] { return 1.0 - vb::Divide(2.0, c * (Power(1.0 + Exp(x), k) - 1.0) + 2.0); });
}

double RepartitionBurrTypeX(double x, double r, int16_t& err) {
  return SousPiege(err, -1, -1.0, [&] { return x <= 0.0 ? 0.0 : Power(1.0 - std::exp(-x * x), r); });
}

double RepartitionBurrTypeXI(double x, double r, int16_t& err) {
  return SousPiege(err, -1, -1.0, [&] {
    if (x <= 0.0) return 0.0;
    if (x >= 1.0) return 1.0;
    return Power(x - (0.5 / kPi) * std::sin(kDeuxPi * x), r);
  });
}

double RepartitionBurrTypeXII(double x, double c, double k, int16_t& err) {
  return SousPiege(err, -1, -1.0, [&] { return x <= 0.0 ? 0.0 : 1.0 - Power(1.0 + Power(x, c), -k); });
}

double QuantileBurrTypeXI(double p, double r, double& tolerance, int16_t& err) {
  return RechercheQuantileEncadree(p, 0.0, 1.0, tolerance, err,
                                   [&](double x) { return RepartitionBurrTypeXI(x, r, err); });
}

double RepartitionKappa(double x, double h, double k, int16_t& err) {
  return SousPiege(err, -1, -1.0, [&] {
    double lower = 0.0, upper = 0.0;
    int16_t lowerInfinite = 0, upperInfinite = 0;
    BornesKappa(h, k, lower, lowerInfinite, upper, upperInfinite);
    if (x <= lower) return 0.0;
    if (x >= upper) return 1.0;
    if (h != 0.0 && k != 0.0) return Power(1.0 - h * Power(1.0 - k * x, 1.0 / k), 1.0 / h);
    if (h != 0.0) return Power(1.0 - h * Exp(-x), 1.0 / h);
    if (k != 0.0) return Exp(-Power(1.0 - k * x, 1.0 / k));
    return Exp(-Exp(-x));
  });
}

double QuantileKappa(double p, double h, double k, int16_t& err) {
  return SousPiege(err, -1, -1.0, [&] {
    if (h != 0.0 && k != 0.0) return (1.0 - Power((1.0 - Power(p, h)) / h, k)) / k;
    if (h != 0.0) return vb::Log(vb::Divide(h, 1.0 - Power(p, h)));
    if (k != 0.0) return (1.0 - Power(-vb::Log(p), k)) / k;
    return -vb::Log(-vb::Log(p));
  });
}

namespace {

// p^(-1/b) - 1, the kernel of the quantiles of Burr types II to VI.
double NoyauBurr(double p, double b) { return vb::Power(p, vb::Divide(-1.0, b)) - 1; }

}  // namespace

// The records of the laws of this file.
std::span<const Famille> FamillesBurrKappa() {
  static const Famille kFamilles[] = {
      {.code = Codekap,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             return RepartitionKappa(c.z, c.P1, c.P2, e);
           },
       .densite =
           [](ComposanteDensite& c, double v, int16_t& e) {
             return DensiteKappa(v, c.P1, c.P2, e);
           },
       .quantile =
           [](double p, double a, double b, double, double& q, int16_t& Erreur) {
             q = QuantileKappa(p, a, b, Erreur);
             return true;
           }},
      FamilleUniforme({.typeBurr = 1}),
      {.typeBurr = 2,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             return RepartitionBurrTypeII(c.z, c.P2, e);
           },
       .densite =
           [](ComposanteDensite& c, double v, int16_t& e) {
             return DensiteBurrTypeII(v, c.P2, e);
           },
       .quantile =
           [](double p, double, double b, double, double& q, int16_t&) {
             q = -vb::Log(NoyauBurr(p, b));
             return true;
           }},
      {.typeBurr = 3,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             return RepartitionBurrTypeIII(c.z, c.P1, c.P2, e);
           },
       .densite =
           [](ComposanteDensite& c, double v, int16_t& e) {
             return DensiteBurrTypeIII(v, c.P1, c.P2, e);
           },
       .quantile =
           [](double p, double a, double b, double, double& q, int16_t&) {
             q = vb::Power(NoyauBurr(p, b), vb::Divide(-1.0, a));
             return true;
           }},
      {.typeBurr = 4,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             return RepartitionBurrTypeIV(c.z, c.P1, c.P2, e);
           },
       .densite =
           [](ComposanteDensite& c, double v, int16_t& e) {
             return DensiteBurrTypeIV(v, c.P1, c.P2, e);
           },
       .quantile =
           [](double p, double a, double b, double, double& q, int16_t&) {
             q = vb::Divide(a, vb::Power(NoyauBurr(p, b), a) + 1);
             return true;
           }},
      {.typeBurr = 5,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             return RepartitionBurrTypeV(c.z, c.P1, c.P2, e);
           },
       .densite =
           [](ComposanteDensite& c, double v, int16_t& e) {
             return DensiteBurrTypeV(v, c.P1, c.P2, e);
           },
       .quantile =
           [](double p, double a, double b, double, double& q, int16_t&) {
             q = std::atan(-vb::Log(vb::Divide(NoyauBurr(p, b), a)));
             return true;
           }},
      {.typeBurr = 6,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             return RepartitionBurrTypeVI(c.z, c.P1, c.P2, e);
           },
       .densite =
           [](ComposanteDensite& c, double v, int16_t& e) {
             return DensiteBurrTypeVI(v, c.P1, c.P2, e);
           },
       .quantile =
           [](double p, double a, double b, double, double& q, int16_t& Erreur) {
             q = ArgumentSinusHyperbolique(vb::Divide(-vb::Log(vb::Divide(NoyauBurr(p, b), a)), b), Erreur);
             return true;
           }},
      {.typeBurr = 7,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             return RepartitionBurrTypeVII(c.z, c.P2, e);
           },
       .densite =
           [](ComposanteDensite& c, double v, int16_t& e) {
             return DensiteBurrTypeVII(v, c.P2, e);
           },
       .quantile =
           [](double p, double, double b, double, double& q, int16_t& Erreur) {
             q = ArgumentTangenteHyperbolique(2 * vb::Power(p, vb::Divide(1.0, b)) - 1, Erreur);
             return true;
           }},
      {.typeBurr = 8,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             return RepartitionBurrTypeVIII(c.z, c.P2, e);
           },
       .densite =
           [](ComposanteDensite& c, double v, int16_t& e) {
             return DensiteBurrTypeVIII(v, c.P2, e);
           },
       .quantile =
           [](double p, double, double b, double, double& q, int16_t&) {
             q = vb::Log(std::tan(vb::Power(p, vb::Divide(1.0, b)) * kDemiPi));
             return true;
           }},
      {.typeBurr = 9,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             return RepartitionBurrTypeIX(c.z, c.P1, c.P2, e);
           },
       .densite =
           [](ComposanteDensite& c, double v, int16_t& e) {
             return DensiteBurrTypeIX(v, c.P1, c.P2, e);
           },
       .quantile =
           [](double p, double a, double b, double, double& q, int16_t&) {
             q = vb::Log(vb::Power(vb::Divide(vb::Divide(2 * p, 1 - p), a) + 1, vb::Divide(1.0, b)) - 1);
             return true;
           }},
      {.typeBurr = 10,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             return RepartitionBurrTypeX(c.z, c.P2, e);
           },
       .densite =
           [](ComposanteDensite& c, double v, int16_t& e) {
             return DensiteBurrTypeX(v, c.P2, e);
           },
       .quantile =
           [](double p, double, double b, double, double& q, int16_t&) {
             q = vb::Sqr(-vb::Log(1 - vb::Power(p, vb::Divide(1.0, b))));
             return true;
           }},
      {.typeBurr = 11,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             return RepartitionBurrTypeXI(c.z, c.P2, e);
           },
       .densite =
           [](ComposanteDensite& c, double v, int16_t& e) {
             return DensiteBurrTypeXI(v, c.P2, e);
           },
       .quantile =
           [](double p, double, double b, double, double& q, int16_t& Erreur) {
             double tolerance = 1e-10;
             q = QuantileBurrTypeXI(p, b, tolerance, Erreur);
             return true;
           }},
      {.typeBurr = 12,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             return RepartitionBurrTypeXII(c.z, c.P1, c.P2, e);
           },
       .densite =
           [](ComposanteDensite& c, double v, int16_t& e) {
             return DensiteBurrTypeXII(v, c.P1, c.P2, e);
           },
       .quantile =
           [](double p, double a, double b, double, double& q, int16_t&) {
             q = vb::Power(vb::Power(1 - p, vb::Divide(-1.0, b)) - 1, vb::Divide(1.0, a));
             return true;
           }},
  };
  return kFamilles;
}
