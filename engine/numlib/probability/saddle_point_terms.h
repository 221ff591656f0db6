// The terms of Loader's saddle-point form of binomial and Poisson
// probabilities (C. Loader, 2000, "Fast and accurate computation of binomial
// probabilities"): the Stirling remainder and the deviance, which stay small
// where differences of log-gamma values would cancel, and the Poisson term
// they make. The engine's noncentral chi-square and the program's binomial,
// hypergeometric and noncentral chi-square forms share them.
#pragma once

#include <cmath>
#include <numbers>

namespace tarvo::probability {

// ln a! - ln(sqrt(2 pi a) (a/e)^a), for a > 0. Below 15 the series has not
// converged; the difference of lnGamma(a + 1), the caller's log-gamma, loses
// only a few units in the last place there.
template <class LnGamma>
double StirlingRemainder(double a, LnGamma lnGamma) {
  constexpr double kLnSqrtTwoPi = 0.918938533204672741780329736406;
  if (a <= 15.0) return lnGamma(a + 1.0) - (a + 0.5) * std::log(a) + a - kLnSqrtTwoPi;
  constexpr double S0 = 1.0 / 12, S1 = 1.0 / 360, S2 = 1.0 / 1260, S3 = 1.0 / 1680, S4 = 1.0 / 1188;
  const double aa = a * a;
  if (a > 500) return (S0 - S1 / aa) / a;
  if (a > 80) return (S0 - (S1 - S2 / aa) / aa) / a;
  if (a > 35) return (S0 - (S1 - (S2 - S3 / aa) / aa) / aa) / a;
  return (S0 - (S1 - (S2 - (S3 - S4 / aa) / aa) / aa) / aa) / a;
}

// a ln(a/m) + m - a, for a >= 0 and m > 0, without the cancellation near a = m.
inline double Deviance(double a, double m) {
  if (std::fabs(a - m) < 0.1 * (a + m)) {
    // (a - m) v + 2a sum_i v^(2i+1)/(2i+1), v = (a - m)/(a + m)
    const double v = (a - m) / (a + m);
    double s = (a - m) * v, e = 2.0 * a * v;
    for (int i = 1; i < 1000; ++i) {
      e *= v * v;
      const double next = s + e / (2 * i + 1);
      if (next == s) break;
      s = next;
    }
    return s;
  }
  return a * std::log(a / m) + m - a;
}

// ln(m^a e^-m / Gamma(a + 1)) for a >= 0 and m > 0, lnGamma as above.
template <class LnGamma>
double LogPoissonTerm(double a, double m, LnGamma lnGamma) {
  if (a == 0.0) return -m;
  return -(StirlingRemainder(a, lnGamma) + Deviance(a, m)) - 0.5 * std::log(2.0 * std::numbers::pi * a);
}

}  // namespace tarvo::probability
