#include "app/distributions/families/density_integration.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "app/distributions/families/jbeta.h"
#include "app/platform/runtime/checked_math.h"
#include "app/platform/runtime/number_text.h"

namespace {

double Integrande(double x, double P1, double P2, double P4, double P5, double P6, int16_t& err) {
  return DensiteJBeta(x, P1, P2, ParametreJBeta, P4, P5, P6, err);
}

// Refines the trapezoid estimate over [a, b] to level n (n = 1: the two ends;
// n >= 2: 2^(n-2) new midpoints). The count of points is a 16-bit integer, so
// from level 17 on the step is abandoned, as after any arithmetic error: the
// estimate stays as it was. Gives whether the estimate was refined.
bool EtapeTrapeze(const std::string& /*kind*/, double a, double b, double& estimate, int16_t n, double P1, double P2,
                  double /*P3*/, double P4, double P5, double P6, int16_t& err) {
  try {
    if (n == 1) {
      estimate = vb::Checked(0.5 * (b - a) * (Integrande(a, P1, P2, P4, P5, P6, err) + Integrande(b, P1, P2, P4, P5, P6, err)));
      return true;
    }
    const int16_t m = vb::CInt(std::ldexp(1.0, n - 2));
    const double h = (b - a) / m;
    double x = a + 0.5 * h, sum = 0.0;
    for (int16_t j = 1; j <= m; ++j, x += h) sum += Integrande(x, P1, P2, P4, P5, P6, err);
    estimate = vb::Checked(0.5 * (estimate + (b - a) * sum / m));
    return true;
  } catch (const std::exception&) {
    return false;  // the estimate stays as it was
  }
}

}  // namespace

double IntegreDensiteSimpson(const std::string& kind, double a, double b, double P1, double P2, double P3, double P4,
                             double P5, double P6, int16_t levels, double& tolerance, int16_t& err) {
  tolerance = std::max(tolerance, 1e-6);
  if (levels < 1) {
    err = 22;
    return 0.0;
  }
  if (kind != "BetaJ") {
    err = -1;  // no other integrand is built
    return 0.0;
  }
  try {
    double T = 0.0, T0 = -1e30, S = 0.0, S0 = -1e30;
    for (int16_t n = 1; n <= levels; ++n) {
      const bool refined = EtapeTrapeze(kind, a, b, T, n, P1, P2, P3, P4, P5, P6, err);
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
