// Integration by the double-exponential (tanh-sinh) rule, for integrands
// with singular or vanishing ends.
#pragma once

#include <cmath>
#include <numbers>

// ∫ f over [a, b] by the double-exponential (tanh-sinh) rule, halving its
// step until two sums agree to the tolerance: f(y, y - a, b - y) takes the distances
// to the ends as they are computed, so that a beta factor at an end keeps its
// digits. Its points crowd at the ends, where the beta kernels are singular.
template <class Integrande>
double IntegreDoubleExponentielle(double a, double b, Integrande&& f, double tolerance = 1e-13) {
  const double h = (b - a) / 2;
  if (!(h > 0)) return 0;
  // Out to distances of 1e-300 from an end: the mass a singular end keeps
  // below a distance d is of the order of d^shape.
  constexpr double kDemiPi = std::numbers::pi / 2, kT = 6.1;
  auto terme = [&](double t) {
    const double u = kDemiPi * std::sinh(t), e = std::exp(-2 * std::fabs(u));
    const double petit = 2 * h * e / (1 + e), grand = 2 * h / (1 + e);  // distances to the near and far ends
    const double poids = h * kDemiPi * std::cosh(t) * 4 * e / ((1 + e) * (1 + e));
    if (!(petit > 0) || poids == 0) return 0.0;
    const double v = t < 0 ? f(a + petit, petit, grand) : f(b - petit, grand, petit);
    return std::isfinite(v) ? v * poids : 0.0;
  };
  double pas = 0.5, S = terme(0);
  for (double t = pas; t <= kT; t += pas) S += terme(t) + terme(-t);
  double I = S * pas;
  for (int niveau = 1; niveau <= 10; ++niveau) {
    pas /= 2;
    for (double t = pas; t <= kT; t += 2 * pas) S += terme(t) + terme(-t);
    const double J = S * pas;
    if (niveau >= 3 && std::fabs(J - I) <= tolerance * std::fabs(J)) return J;
    I = J;
  }
  return I;
}
