#include "app/distributions/special/binomial_saddle_point.h"

#include <cmath>
#include <limits>

#include "app/distributions/special/special_functions.h"

namespace {

constexpr double kLnDeuxPi = 1.83787706640934548356065947281;

// The remainders at the whole counts 1 … 15, each a difference of log-gamma
// values through the library: taken by the same expression at the first count
// that asks for it, then read.
struct RestesEntiers {
  double valeur[16];
  bool rempli[16];
};

}  // namespace

double ResteStirling(double n) {
  if (n >= 1.0 && n <= 15.0 && n == std::floor(n)) {
    thread_local RestesEntiers restes{};
    const int i = static_cast<int>(n);
    if (!restes.rempli[i]) {
      restes.valeur[i] = tarvo::probability::StirlingRemainder(n, LnGamma);
      restes.rempli[i] = true;
    }
    return restes.valeur[i];
  }
  return tarvo::probability::StirlingRemainder(n, LnGamma);
}

double LnProbabilitePoisson(double k, double m) { return tarvo::probability::LogPoissonTerm(k, m, LnGamma); }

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
