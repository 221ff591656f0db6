/*
 * Carries r to a Student-like ratio, and R² to an F-like one, evaluates the K-prime or K-square
 * density there and multiplies by the derivative of the transform. The density of R is taken from
 * that of R² at r². The ends are settled before any transform, as 1 - r² or 1 - x is a divisor.
 */
#include "app/distributions/evaluation/correlation_densities.h"

#include <cmath>
#include <exception>
#include <limits>

#include "app/distributions/evaluation/noncentral_densities.h"
#include "app/distributions/families/gamma_powers.h"
#include "app/distributions/special/gamma_bessel.h"
#include "app/distributions/special/special_functions.h"
#include "app/distributions/special/trapped_evaluation.h"

using vb::Divide;
using vb::Log;

namespace {

// An argument that rounding has pushed up to 1e-12 past 1 still counts as the end.
constexpr double kBorneUn = 1.000000000001;

}  // namespace

double DensiteCorrelationSimple(double r, double nu1, double nu2, double rho, double loc, double scale, double dfa,
                                double var, int16_t& err) {
  if (nu1 <= 0 || nu2 <= 0) {
    err = -1;
    return -1;
  }
  // The density has its value short of ±1 (large near 1 when ρ is): only
  // the ends themselves are 0, or infinite when ν2 <= 2.
  if (r <= -1 || r >= 1) {
    if (std::fabs(r) > kBorneUn) return -1;
    return nu2 > 2 ? 0.0 : -1.0;
  }
  return SousPiege(err, -1, -1.0, [&] {
    // Near ±1 the product keeps the digits 1 - r² loses to the rounding of r².
    const double u = std::fabs(r) < 0.9999 ? 1 - r * r : (1 - r) * (1 + r);
    // Sqr is the square root: r = 0.6 with ν2 = 16 gives u = 0.64, t = 3 and J = dt/dr = 4 / 0.512
    // = 7.8125.
    const double t = r * vb::Sqr(nu2 / u);
    const double J = std::sqrt(nu2) * std::pow(u, -1.5);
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
    // J is dy/dx: p = 3, n = 13 and x = 0.5 give y = 5 and J = 5 / 0.25 = 20.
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
  // r < 0.9999 keeps r² below the upper cut-off of the R² density; 2r is the derivative of r².
  const double D = DensiteCorrelationCarreMultiple(r * r, p, n, rho * rho, err);
  return D <= 0 ? 0.0 : 2 * r * D;
}
