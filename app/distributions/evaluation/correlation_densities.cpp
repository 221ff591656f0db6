#include "app/distributions/evaluation/correlation_densities.h"

#include <cmath>
#include <exception>
#include <limits>

#include "app/distributions/evaluation/moment_approximation.h"
#include "app/distributions/evaluation/noncentral_densities.h"
#include "app/distributions/families/gamma_powers.h"
#include "app/distributions/special/gamma_bessel.h"
#include "app/distributions/special/special_functions.h"
#include "app/distributions/special/trapped_evaluation.h"

using vb::Divide;
using vb::Log;

namespace {

constexpr double kBorneUn = 1.000000000001;

// The scaled chi-square of the fit, with 22; -1 with -1 when it fails.
double RepliKhiDeux(double x, double loc, double scale, double dfa, int16_t& err) {
  return SousPiege(err, -1, -1.0, [&] {
    const double v = DensiteKhiDeuxEchelle((x - loc) * (scale < 0 ? -1 : 1), dfa, Divide(std::fabs(scale), dfa), err);
    if (err != -1) err = 22;
    return v;
  });
}

// e^E keeps its relative digits above this.
constexpr double kBorneExpNormale = -708;

// e^E when the Bessel function was computed and E does not underflow.
template <class Exposant>
double Bessel(double x, double loc, double scale, double dfa, int16_t& err, Exposant exposant) {
  try {
    bool valable = false;
    const double E = exposant(valable);
    if (valable && E >= kBorneExpInf) return vb::Checked(std::exp(E));
  } catch (const std::exception&) {
  }
  return RepliKhiDeux(x, loc, scale, dfa, err);
}

}  // namespace

double DensiteCorrelationSimple(double r, double nu1, double nu2, double rho, double loc, double scale, double dfa,
                                double var, int16_t& err) {
  if (nu1 <= 0 || nu2 <= 0) {
    err = -1;
    return -1;
  }
  if (r <= -0.9999 || r >= 0.9999) {
    if (std::fabs(r) > kBorneUn) return -1;
    return nu2 > 2 ? 0.0 : -1.0;
  }
  return SousPiege(err, -1, -1.0, [&] {
    const double t = r * vb::Sqr(nu2 / (1 - r * r));
    const double J = std::sqrt(nu2) * std::pow(1 - r * r, -1.5);
    const double delta = rho * vb::Sqr(Divide(nu1, 1 - rho * rho));
    const double K = DensiteKPrime(t, delta, nu1, nu2, loc, scale, dfa, var, err);
    if (err == -1) {
      err = 0;
      return -1.0;
    }
    return K < 0 ? 0.0 : K * J;
  });
}

double DensiteCorrelationCarreMultiple(double x, double p, double n, double rho2, int16_t& err) {
  const double p1 = p - 1, d = n - p;
  if (p1 <= 0 || d <= 0) {
    err = -1;
    return -1;
  }
  if (x <= 0) return p1 < 3 ? -1.0 : 0.0;
  if (x >= 0.9999) return (p1 + 3 < n && x <= kBorneUn) ? 0.0 : -1.0;
  return SousPiege(err, -1, -1.0, [&] {
    const double y = (x / (1 - x)) * (d / p1), J = (d / p1) / ((1 - x) * (1 - x));
    const double theta = Divide((n - 1) * rho2, 1 - rho2);
    double nu2 = n - 1, nu3 = d;
    const double K = DensiteKDeux(y, p1, nu2, nu3, theta, 0, 0, 0, err);
    return K < 0 ? 0.0 : K * J;
  });
}

double DensiteCorrelationMultiple(double r, double p, double n, double rho, int16_t& err) {
  if (r <= 0) return p < 3 ? -1.0 : 0.0;
  if (r >= 0.9999) return (p + 2 < n && r <= kBorneUn) ? 0.0 : -1.0;
  const double D = DensiteCorrelationCarreMultiple(r * r, p, n, rho * rho, err);
  return D <= 0 ? 0.0 : 2 * r * D;
}

double DensiteBesselType1(double x, double m, double c, double loc, double scale, double dfa, int16_t& err) {
  err = 0;
  if (c == 0 || c == 1) return DensiteKhiDeuxEchelle(x, m, 1, err);
  if (c == 0.5) return DensiteKhiDeuxEchelle(x, 2 * m, 0.5, err);
  if (x <= 0) return m <= 1 ? -1.0 : 0.0;  // next to 0, once 0 up to 1e-14, its value
  return Bessel(x, loc, scale, dfa, err, [&](bool& valable) {
    const double u = 1 - c, A = std::fabs(Divide(4 * u * c, u - c)), B = std::fabs(Divide(u + c, u - c));
    const double h = (m - 1) / 2, ent = std::floor(h);
    int16_t f = 0;
    const double I = BesselI(x / A, static_cast<int32_t>(ent), h - ent, f);
    valable = f == 0;
    if (!valable) return 0.0;
    return (h + 0.5) * Log(std::fabs(1 - B * B)) + h * Log(x) + 0.5 * std::log(kPiEcrit) - h * std::log(2.0) -
           (h + 1) * Log(A) - LnGamma(h + 0.5) - B * x / A + Log(I);
  });
}

double DensiteBesselType2(double x, double m, double c, double, double, double, int16_t& err) {
  err = 0;
  if (c == 0) return DensiteKhiDeuxEchelle(x, m, 1, err);
  // The Bessel K form where it has its digits: c > 0 (below 0 the law is a
  // sum of two chi-squares, which the form does not describe), x not 0, and
  // K and the result in the normal range. Elsewhere the integral over the
  // second chi-square, the derivative of the law's F, not the approximation.
  if (c > 0 && x != 0) {
    try {
      const double A = Divide(4 * c * (c + 1), 2 * c + 1), B = Divide(-1, 2 * c + 1);
      const double h = (m - 1) / 2, ent = std::floor(h);
      int16_t f = 0;
      const double K = BesselK(std::fabs(x / A), static_cast<int32_t>(ent), h - ent, f);
      if (f == 0 && K >= std::numeric_limits<double>::min()) {
        const double E = (h + 0.5) * Log(std::fabs(1 - B * B)) + h * Log(std::fabs(x)) - 0.5 * std::log(kPiEcrit) -
                         h * std::log(2.0) - (h + 1) * Log(A) - LnGamma(h + 0.5) - B * x / A + Log(K);
        if (E >= kBorneExpNormale) return vb::Checked(std::exp(E));
      }
    } catch (const std::exception&) {
    }
  }
  return LoiBesselType2(x, m, c, NoyauBessel2::Densite, err);
}
