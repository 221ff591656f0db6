#include "app/distributions/special/binomial_saddle_point.h"

#include <cmath>
#include <limits>

#include "app/distributions/special/double_double.h"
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

namespace {

using dd::SommeExacte;

// (k + j)·p to some 1e-30 relative: the mean of each deviance rounded to a
// double is off by up to 1e-16 of itself, which the deviance multiplies by
// (mean - count)/mean, some 1e-16·sqrt(n): 1e-9 of the probability at 1e14.
dd::Valeur MoyenneExacte(double k, double j, double p, double pBas) {
  const double pk = k * p, pj = j * p;
  const dd::Valeur s = SommeExacte(pk, pj);
  return {s.hi, s.lo + std::fma(k, p, -pk) + std::fma(j, p, -pj) + (k + j) * pBas};
}

// Below it the rounded means cost the probability less than 1e-13
// (1e-16·sqrt(n)).
constexpr double kGrandCompte = 1048576;

// x ln(x/m) + m - x at m = m.hi + m.lo, to first order in m.lo.
double DevianceExacte(double x, dd::Valeur m) { return Deviance(x, m.hi) + (m.hi - x) / m.hi * m.lo; }

}  // namespace

double LnTermeBinomial(double k, double j, double p) {
  if (p == 0.0) return k == 0.0 ? 0.0 : -std::numeric_limits<double>::infinity();
  if (p == 1.0) return j == 0.0 ? 0.0 : -std::numeric_limits<double>::infinity();
  if (k == 0.0) return j == 0.0 ? 0.0 : j * std::log1p(-p);
  if (j == 0.0) return k * std::log(p);
  const double n = k + j;
  double lc;
  if (n < kGrandCompte) {
    const double q = 1.0 - p;
    lc = ResteStirling(n) - ResteStirling(k) - ResteStirling(j) - Deviance(k, n * p) - Deviance(j, n * q);
  } else {
    // 1 - p exactly, as q + qBas.
    const dd::Valeur q = SommeExacte(1.0, -p);
    lc = ResteStirling(n) - ResteStirling(k) - ResteStirling(j) - DevianceExacte(k, MoyenneExacte(k, j, p, 0.0)) -
         DevianceExacte(j, MoyenneExacte(k, j, q.hi, q.lo));
  }
  // ln(k j / n), without 1 - k/n where j is far below k (1e-16·n/j).
  const double lf = kLnDeuxPi + std::log(k) + (1024 * j < k ? std::log(j / n) : std::log1p(-k / n));
  return lc - 0.5 * lf;
}

double LnProbabiliteBinomiale(double k, double n, double p) { return LnTermeBinomial(k, n - k, p); }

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
