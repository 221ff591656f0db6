/*
 * Bisects over integers for the binomial quantile and reduces the gamma, beta and chi-type
 * quantiles to calls on searches kept elsewhere. The binomial search needs both the distribution
 * function and the density at its midpoint, since the density gives the neighbouring cumulative
 * value without a second sum. The two chi-type routines take a chi-square quantile and map it
 * through a square root, and an arithmetic error on the way becomes a failed result.
 */
#include "app/distributions/evaluation/quantile_routines.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <stdexcept>
#include <string>

#include "app/distributions/codes/distribution_codes.h"
#include "app/distributions/evaluation/fixed_code_quantiles.h"
#include "app/distributions/evaluation/one_component_evaluation.h"
#include "app/distributions/families/binomial.h"
#include "app/platform/runtime/checked_math.h"

namespace {

constexpr double kProbabiliteNulle = 1e-13;
constexpr double kProbabiliteUn = 0.9999999999999;
constexpr int kEtapesBisection = 1001;

bool Probabilite(double p) { return p >= 0.0 && p <= 1.0; }  // false for NaN

}  // namespace

int32_t QuantileBinomiale(double p, double pi, int32_t n, int16_t& err) {
  if (!Probabilite(p) || !Probabilite(pi) || n < 0) {
    err = -1;
    return -1;
  }
  // These early answers leave err as the caller passed it, so it should be 0 on entry.
  if (p <= kProbabiliteNulle) return 0;
  if (p >= kProbabiliteUn) return n;
  try {
    const double nn = static_cast<double>(n);
    if (DensiteBinomiale(0.0, pi, nn, err) >= p) return 0;
    if (DensiteBinomiale(nn, pi, nn, err) >= 1.0 - p) return n;
    int32_t lo = 1, hi = n - 1;
    for (int step = 0; step < kEtapesBisection; ++step) {
      const auto mid = static_cast<int32_t>(std::floor((static_cast<double>(lo) + hi) / 2.0));
      const double F = RepartitionBinomiale(mid, pi, n, err);
      if (err < 0) break;
      if (F >= p) {
        // F minus the density at mid is P(X <= mid - 1), so mid is the answer when that falls
        // below p. With n = 2, pi = 0.5 and p = 0.5, mid is 1, F is 0.75 and 0.75 - 0.5 = 0.25 is
        // below p, which gives 1.
        if (F - DensiteBinomiale(mid, pi, nn, err) < p) return mid;
        hi = std::max(lo, mid - 1);
      } else {
        if (F + DensiteBinomiale(mid + 1.0, pi, nn, err) >= p) return mid + 1;
        lo = std::min(hi, mid + 1);
      }
    }
  } catch (const std::exception&) {
  }
  err = -1;
  return -1;
}

ResultatLoi QuantileGamma(double p, double shape, double accuracy) {
  return QuantileDistribution(0, {.Tdis = std::string(CodeGamma), .P = {.P2 = shape}, .E = 1e300}, 0, p, accuracy);
}

ResultatLoi QuantileBeta(double p, double a, double b, double accuracy) {
  return QuantileDistribution(0, {.Tdis = std::string(CodeBet), .P = {.P1 = a, .P2 = b}, .E = 1}, 0, p, accuracy);
}

ResultatLoi QuantilePhiInverse(double p, double c, double nu, double accuracy) {
  try {
    // The mapped variable falls as the chi-square rises, so its p-quantile comes from the opposite
    // tail: p = 0.95 asks for the 5% chi-square point.
    const ResultatLoi q = QuantileKhiDeux(1 - p, 1, nu, accuracy);
    if (q.Echoue()) throw std::runtime_error("chi-square quantile");
    return {vb::Checked(c * vb::Sqr(vb::Divide(nu, q.valeur))), q.statut};
  } catch (const std::exception&) {
    return {-1, statut_loi::Echec};
  }
}

ResultatLoi QuantilePhi(double p, double c, double nu, double accuracy) {
  try {
    const ResultatLoi q = QuantileKhiDeux(p, 1, nu, accuracy);
    if (q.Echoue()) throw std::runtime_error("chi-square quantile");
    return {vb::Checked(c * vb::Sqr(vb::Divide(q.valeur, nu))), q.statut};
  } catch (const std::exception&) {
    return {-1, statut_loi::Echec};
  }
}
