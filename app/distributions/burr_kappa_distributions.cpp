#include "app/distributions/burr_kappa_distributions.h"

#include <cmath>

#include "app/distributions/bracket_search.h"
#include "app/distributions/burr_kappa_densities.h"
#include "app/distributions/hyperbolic_functions.h"
#include "app/distributions/trapped_evaluation.h"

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
