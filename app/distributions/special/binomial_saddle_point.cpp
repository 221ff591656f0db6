#include "app/distributions/special/binomial_saddle_point.h"

#include <cmath>
#include <limits>

#include "app/distributions/special/special_functions.h"

namespace {

constexpr double kLnRacineDeuxPi = 0.918938533204672741780329736406;
constexpr double kLnDeuxPi = 1.83787706640934548356065947281;

}  // namespace

double ResteStirling(double n) {
  // Below 15 the series has not converged; the log-gamma difference loses
  // only a few units in the last place there.
  if (n <= 15.0) return LnGamma(n + 1.0) - (n + 0.5) * std::log(n) + n - kLnRacineDeuxPi;
  constexpr double S0 = 1.0 / 12, S1 = 1.0 / 360, S2 = 1.0 / 1260, S3 = 1.0 / 1680, S4 = 1.0 / 1188;
  const double nn = n * n;
  if (n > 500) return (S0 - S1 / nn) / n;
  if (n > 80) return (S0 - (S1 - S2 / nn) / nn) / n;
  if (n > 35) return (S0 - (S1 - (S2 - S3 / nn) / nn) / nn) / n;
  return (S0 - (S1 - (S2 - (S3 - S4 / nn) / nn) / nn) / nn) / n;
}

double Deviance(double x, double M) {
  if (std::fabs(x - M) < 0.1 * (x + M)) {
    // x ln(x/M) + M - x = (x - M) v + 2x sum_j v^(2j+1)/(2j+1), v = (x - M)/(x + M)
    const double v = (x - M) / (x + M);
    double s = (x - M) * v, ej = 2.0 * x * v;
    for (int j = 1; j < 1000; ++j) {
      ej *= v * v;
      const double s1 = s + ej / (2 * j + 1);
      if (s1 == s) return s1;
      s = s1;
    }
    return s;
  }
  return x * std::log(x / M) + M - x;
}

double LnProbabiliteBinomiale(double k, double n, double p) {
  const double q = 1.0 - p;
  if (p == 0.0) return k == 0.0 ? 0.0 : -std::numeric_limits<double>::infinity();
  if (q == 0.0) return k == n ? 0.0 : -std::numeric_limits<double>::infinity();
  if (k == 0.0) return n == 0.0 ? 0.0 : n * std::log1p(-p);
  if (k == n) return n * std::log(p);
  const double lc = ResteStirling(n) - ResteStirling(k) - ResteStirling(n - k) - Deviance(k, n * p) -
                    Deviance(n - k, n * q);
  const double lf = kLnDeuxPi + std::log(k) + std::log1p(-k / n);
  return lc - 0.5 * lf;
}

double LnProbabiliteHypergeometrique(double k, double N, double n, double K) {
  const auto entier = [](double v) { return v == std::floor(v); };
  if (!(entier(k) && entier(N) && entier(n) && entier(K))) {
    // The real counts of the continuous and fiducial forms, through the gamma
    // function: n - k may exceed N - K there, beyond the binomial form's domain.
    const auto lnC = [](double u, double v) { return LnGamma(u + 1.0) - LnGamma(v + 1.0) - LnGamma(u - v + 1.0); };
    return lnC(K, k) + lnC(N - K, n - k) - lnC(N, n);
  }
  // With p = n/N the powers of p and 1 - p cancel between the three binomial
  // probabilities, which are then all near their modes.
  const double p = n / N;
  return LnProbabiliteBinomiale(k, K, p) + LnProbabiliteBinomiale(n - k, N - K, p) - LnProbabiliteBinomiale(n, N, p);
}
