#include "app/distributions/special/simpson_rule.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "app/platform/runtime/checked_math.h"
#include "app/platform/runtime/number_text.h"
#include "app/platform/runtime/runtime_error.h"

namespace {

// y(i), with the subscript error of an index outside the array.
double Valeur(const std::vector<double>& y, int64_t i) {
  if (i < 0 || i >= static_cast<int64_t>(y.size())) vb::Raise(vb::err::Subscript);
  return y[static_cast<size_t>(i)];
}

double Simpson(double a, double b, int64_t n, const std::vector<double>& y) {
  const double h = vb::Divide(b - a, static_cast<double>(n));
  if (n % 2 == 0) {
    double even = 0.0, odd = 0.0;
    for (int64_t i = 2; i <= n; i += 2) even += Valeur(y, i);
    for (int64_t i = 3; i <= n - 1; i += 2) odd += Valeur(y, i);
    return vb::Checked((4.0 * even + Valeur(y, 1) + 2.0 * odd + Valeur(y, n + 1)) / (3.0 * n) * (b - a));
  }
  double first = 0.0;
  if (n >= 5) {
    double even = 0.0, odd = 0.0;
    for (int64_t i = 2; i <= n - 3; i += 2) even += Valeur(y, i);
    for (int64_t i = 3; i <= n - 4; i += 2) odd += Valeur(y, i);
    first = (4.0 * even + Valeur(y, 1) + 2.0 * odd + Valeur(y, n - 2)) / (3.0 * n - 9.0) * (b - 3.0 * h - a);
  }
  const double last = 3.0 * h * ((Valeur(y, n) + Valeur(y, n - 1)) * 3.0 + Valeur(y, n - 2) + Valeur(y, n + 1)) / 8.0;
  return vb::Checked(last + first);
}

// Refines the trapezoid estimate over [a, b] to level n (n = 1: the two ends;
// n >= 2: 2^(n-2) new midpoints). The count of points is a 16-bit integer, so
// from level 17 on the step is abandoned, as after any arithmetic error: the
// estimate stays as it was. Gives whether the estimate was refined.
bool EtapeTrapeze(const std::function<double(double, int16_t&)>& f, double a, double b, double& estimate, int16_t n,
                  int16_t& err) {
  try {
    if (n == 1) {
      estimate = vb::Checked(0.5 * (b - a) * (f(a, err) + f(b, err)));
      return true;
    }
    const int16_t m = vb::CInt(std::ldexp(1.0, n - 2));
    const double h = (b - a) / m;
    double x = a + 0.5 * h, sum = 0.0;
    for (int16_t j = 1; j <= m; ++j, x += h) sum += f(x, err);
    estimate = vb::Checked(0.5 * (estimate + (b - a) * sum / m));
    return true;
  } catch (const std::exception&) {
    return false;  // the estimate stays as it was
  }
}

}  // namespace

double IntegreSimpsonTableau(double a, double b, int32_t n, const std::vector<double>& y, int16_t& err) {
  try {
    return Simpson(a, b, n, y);
  } catch (const std::exception&) {
    err = -1;
    return 0.0;
  }
}

double IntegreSimpsonParMoities(const std::function<double(double, int16_t&)>& f, double a, double b, int16_t levels,
                                double& tolerance, int16_t& err) {
  tolerance = std::max(tolerance, 1e-6);
  if (levels < 1) {
    err = 22;
    return 0.0;
  }
  if (!f) {
    err = -1;
    return 0.0;
  }
  try {
    double T = 0.0, T0 = -1e30, S = 0.0, S0 = -1e30;
    for (int16_t n = 1; n <= levels; ++n) {
      const bool refined = EtapeTrapeze(f, a, b, T, n, err);
      S = vb::Checked((4.0 * T - T0) / 3.0);
      // After an abandoned step S repeats the trapezoid value and would pass the
      // test from the next level on: an integral that never settled, reported as
      // settled. Only a refined estimate may end the integration.
      if (refined && (std::fabs(S - S0) < tolerance * std::fabs(S0) || (S == 0.0 && S0 == 0.0))) return S;
      S0 = S;
      T0 = T;
    }
    err = 22;
    return S;
  } catch (const std::exception&) {
    err = -1;
    return 0.0;
  }
}
