#include "app/distributions/normal_transforms.h"

#include <algorithm>
#include <cmath>

#include "app/distributions/closed_form_distributions.h"
#include "app/distributions/library_distributions.h"
#include "app/distributions/trapped_evaluation.h"

namespace {

// The chi-square value, complemented for a negative power. A failed chi-square
// stays the failure -1 (its complement 2 would read as a value).
double Complete(double chi, double power, int16_t err) {
  if (err == -1) return -1.0;
  return power > 0.0 ? chi : 1.0 - chi;
}

}  // namespace

double RepartitionLognormale(double x, double sigma, int16_t& err) {
  return SousPiege(err, -1, -1.0, [&] {
    if (x <= 0.0) return 0.0;
    return RepartitionNormale(vb::Divide(vb::Log(x), sigma), err);
  });
}

double RepartitionLogitNormale(double x, double mu, double sigma, int16_t& err) {
  return SousPiege(err, -1, -1.0, [&] {
    if (x <= 0.0) return 0.0;
    if (x >= 1.0) return 1.0;
    return RepartitionNormale(vb::Divide(vb::Log(x) - vb::Log(1.0 - x) - mu, sigma), err);
  });
}

double RepartitionBirnbaumSaunders(double x, double a, int16_t& err) {
  return SousPiege(err, -1, -1.0, [&] {
    if (x <= 0.0) return 0.0;
    const double r = vb::Sqr(x);
    return RepartitionNormale(vb::Divide(r - 1.0 / r, a), err);
  });
}

double QuantileBirnbaumSaunders(double p, double a, int16_t& err) {
  return SousPiege(err, -1, -1.0, [&] {
    const double w = a * QuantileNormale(p, err);
    const double s = w + vb::Sqr(vb::Checked(w * w) + 4.0);
    return s * s / 4.0;
  });
}

double RepartitionInverseGaussienne(double x, double mu, int16_t& err) {
  return SousPiege(err, -1, -1.0, [&] {
    if (x <= 0.0) return 0.0;
    const double s = vb::Sqr(1.0 / x);
    const double ratio = vb::Divide(x, mu);
    int16_t errA = 0, errB = 0;
    const double A = RepartitionNormale((ratio - 1.0) * s, errA);
    const double B = RepartitionNormale(-(ratio + 1.0) * s, errB);
    if (errA != 0 || errB != 0) {
      err = -1;
      return -1.0;
    }
    const double b = 2.0 / mu;
    if (b < kBorneExpSup) return A + vb::Exp(b) * B;
    // e^b overflows: the product is formed in logarithms.
    if (B == 0.0) return A;
    return A + vb::Exp(std::log(B) + b);
  });
}

double RepartitionGammaPuissance(double x, double shape, double power, int16_t& err) {
  return SousPiege(err, -1, -1.0, [&] {
    if (x <= 0.0) return 0.0;
    const double t = std::min(std::log(2.0) + vb::Divide(vb::Log(x), power), kBorneExpSup);
    const double y = std::exp(t);
    const double chi = RepartitionKhiDeux(y, 2.0 * shape, err);
    return Complete(chi, power, err);
  });
}

double RepartitionGammaPuissanceDouble(double x, double shape, double power, int16_t& err) {
  return SousPiege(err, -1, -1.0, [&] {
    if (x == 0.0) return 0.5;
    if (power != 0.0) {
      const double sign = x > 0.0 ? 1.0 : -1.0;
      const double f = RepartitionGammaPuissance(std::fabs(x), shape, power, err);
      return f == -1.0 ? -1.0 : 0.5 + sign * f / 2.0;
    }
    if (x <= -1.0) return 0.0;
    if (x >= 1.0) return 1.0;
    return (x + 1.0) / 2.0;
  });
}

double RepartitionPuissanceKhiDeux(double x, double df, double power, double scale, int16_t& err) {
  return SousPiege(err, -1, -1.0, [&] {
    if (x <= 0.0) return 0.0;
    const double t = std::min(vb::Divide(vb::Log(x) - vb::Log(scale), power), kBorneExpSup);
    const double y = std::exp(t);
    const double chi = RepartitionKhiDeux(y, df, err);
    return Complete(chi, power, err);
  });
}

double RepartitionErreur(double x, double q, int16_t& err) {
  return SousPiege(err, -1, -1.0, [&] {
    if (q < 0.0) {
      err = -1;
      return -1.0;
    }
    if (q <= 1e-14) return RepartitionUniforme(x, err);
    if (q == 1.0) return RepartitionNormale(x, err);
    if (q == 2.0) return RepartitionLaplace(x / 2.0, err);
    const double h = q / 2.0;
    return RepartitionGammaPuissanceDouble(vb::Divide(x, vb::Power(2.0, h)), h, h, err);
  });
}
