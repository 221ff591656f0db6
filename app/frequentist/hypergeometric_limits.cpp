/*
 * Finds limits under hypergeometric laws by searching from fiducial quantiles until the
 * probability of two opposite tails reaches a target. The limit for K walks down through whole
 * numbers in BorneAcceptationHypergeometrique, from the start and the opposite count that
 * LimiteBlakerHypergeometrique prepares. The odds-ratio limit bisects ψ in RechercheOddsRatio,
 * whose steps take their tails from TestAcceptabiliteHypergeometrique. The functions that start
 * the two searches turn exceptions into a limit of -1 with err = -1.
 */
#include "app/frequentist/hypergeometric_limits.h"

#include <cmath>
#include <exception>

#include "app/distributions/families/hypergeometric.h"
#include "app/distributions/evaluation/continuous_fiducial_distributions.h"
#include "app/distributions/evaluation/fixed_code_quantiles.h"
#include "app/frequentist/interval_lists.h"
#include "app/platform/runtime/checked_math.h"
#include "app/platform/runtime/number_text.h"
#include "app/platform/runtime/runtime_error.h"

namespace {

// Symmetric designs give exact ties between the tails (and between a sum and
// α) that rounding would break either way.
constexpr double kEgalite = 1e-12;
bool AuMoins(double a, double b) { return a >= b - kEgalite * std::fabs(b); }

double Echec(int16_t& err) {
  err = -1;
  return -1;
}

}  // namespace

double BorneAcceptationHypergeometrique(double alpha, int32_t K0, int32_t x, int32_t k, int32_t N, int32_t n,
                                        int16_t& err) {
  // The loop has no lower bound of its own. It ends because the tail up to x grows as K falls and
  // is 1 at K = x, where no more than x marked items can be drawn.
  for (int32_t K = K0;; --K) {
    auto H = [&](double y) { return RepartitionHypergeometrique(y, N, n, K, err); };
    // For whole counts L is P(X ≤ x), A is P(X ≥ k - 1) and B is P(X ≥ k): with k = 8, A begins at
    // 7 and therefore uses H(6).
    const double L = H(x), A = 1 - H(k - 2.0), B = 1 - H(k - 1.0);
    if (AuMoins(L + B, alpha)) return K;
    // The larger tail A is added only while it does not exceed the observed tail L. When x + k = n
    // + 1, the count k - 1 is n - x, the mirror image of x, and needs no such comparison.
    if (AuMoins(L + A, alpha) && (AuMoins(L, A) || x + k == n + 1)) return K;
  }
}

int32_t LimiteBlakerHypergeometrique(int16_t /*mode*/, double alpha, int32_t x, int32_t N, int32_t n,
                                     double& /*spare*/, int16_t& err) {
  try {
    if (x == n) return N;
    const ResultatLoi fiducial = QuantileHypergeometriqueFiduciaire(1 - alpha / 2, N, n, x, 0, 1e-10);
    if (fiducial.statut != statut_loi::Succes) return static_cast<int32_t>(Echec(err));
    const int32_t K0 = vb::CLng(vb::Int(fiducial.valeur));
    const ResultatLoi q = QuantileHypergeometriqueContinue(1 - alpha / 2, N, n, K0, 1e-10);
    if (q.statut != statut_loi::Succes) return static_cast<int32_t>(Echec(err));
    // Two above the whole part of the quantile under K0, so that k - 1 is the first whole count
    // beyond it: a quantile of 6.3 gives k = 8, and the tails tried start at 7 and 8.
    const int32_t k = vb::CLng(vb::Int(q.valeur)) + 2;
    return vb::CLng(BorneAcceptationHypergeometrique(alpha, K0, x, k, N, n, err));
  } catch (const std::exception&) {
    return static_cast<int32_t>(Echec(err));
  }
}

bool TestAcceptabiliteHypergeometrique(int32_t x1, int32_t k, int32_t N, int32_t m, int32_t n1, double w1,
                                       double w2, double psi, double /*tolerance*/, double& tailUpper,
                                       double& tailLower, double& sum, int16_t& err) {
  try {
    auto HC = [&](double y) { return RepartitionHypergeometriqueContinue(y, N, m, n1, psi, err); };
    // The weights shift the points where the continuous distribution function is read: w1 = 0
    // takes x1 fully into the tail, w1 = 1 stops at x1 - 1.
    tailLower = HC(x1 - w1);
    if (k <= x1) {
      tailUpper = 1 - tailLower;
      sum = 1;
      return false;
    }
    tailUpper = 1 - HC(k + w2);
    sum = tailUpper + tailLower;
    return tailUpper <= tailLower && HC(k - 1 + w2) > tailLower;
  } catch (const std::exception&) {
    err = -1;
    return false;
  }
}

namespace {

// The search of the conditional odds-ratio limit, with its state between steps.
class RechercheOddsRatio {
 public:
  RechercheOddsRatio(double alpha, double tolerance, int32_t x1, int32_t n1, int32_t x2, int32_t n2, double w1,
                     double w2, int16_t& err)
      : T_(2 * alpha), tol_(tolerance), x1_(x1), n1_(n1), N_(n1 + n2), m_(x1 + x2), w1_(w1), w2_(w2), err_(err) {}

  double Limite(double alpha, int32_t x2, int32_t n2) {
    // The first two quantiles steer the search: one without a value ends it
    // as the third's failure does.
    const ResultatLoi psi0 = QuantileHypergeometriqueNonCentreeFiduciaire(1 - alpha, x1_, x2, n1_, n2, w1_, tol_);
    const ResultatLoi q = QuantileHypergeometriqueNonCentreeContinue(1 - alpha, N_, m_, n1_, psi0.valeur, tol_);
    const ResultatLoi psi1 = QuantileHypergeometriqueNonCentreeFiduciaire(1 - 2 * alpha, x1_, x2, n1_, n2, w1_, tol_);
    if (psi0.Echoue() || q.Echoue() || psi1.statut != statut_loi::Succes) return Echec(err_);
    k_ = vb::CLng(std::ceil(q.valeur));
    // The 1 - 2α and 1 - α quantiles bracket ψ, the lower one widened by two tolerances. T is 2α
    // as well, so α = 0.05 aims at a sum of 0.1.
    psi1_ = psi1.valeur - 2 * tol_;
    g_ = psi0.valeur;
    for (;;) {
      double lo = psi1_, h = psi1_, hi = g_, mid = lo;
      // The boundary: the largest ψ at which k still matches the observed tail.
      do {
        mid = Moitie(lo, hi);
        double sum;
        const bool holds = Test(mid, sum);
        if (holds && sum > T_) return Fin(mid, hi);
        if (holds) {
          hi = h = mid;
        } else {
          g_ = lo;
          lo = mid;
        }
      } while (hi - lo >= tol_);
      double s1 = Somme(h);
      const double s2 = Somme(h + tol_);
      if (std::fabs(s1 - T_) < 100 * tol_) return (lo + hi) / 2;
      if (s2 > s1 && Somme(g_ - tol_) > Somme(g_)) {
        // The sum still rises beyond the boundary: look for where it passes T.
        hi = g_;
        do {
          mid = Moitie(lo, hi);
          const double sum = Somme(mid);
          if (sum > T_) return Fin(mid, hi);
          if (sum > s1) {
            lo = mid;
            s1 = sum;
          } else {
            hi = mid;
          }
        } while (hi - lo >= tol_);
      }
      if (--k_ < m_) return Echec(err_);
    }
  }

 private:
  bool Test(double psi, double& sum) {
    double tailUpper, tailLower;
    return TestAcceptabiliteHypergeometrique(x1_, k_, N_, m_, n1_, w1_, w2_, psi, tol_, tailUpper, tailLower, sum,
                                             err_);
  }
  double Somme(double psi) {
    double sum;
    Test(psi, sum);
    return sum;
  }
  // A tolerance finer than the spacing of doubles near ψ would never be met.
  double Moitie(double lo, double hi) {
    // The counter runs through all bisections of one search, so it limits their total and not each
    // loop. The raise reaches the caller's catch and becomes a limit of -1.
    if (halvings_ == INT16_MAX) vb::Raise(vb::err::Overflow, "halvings");
    ++halvings_;
    return (lo + hi) / 2;
  }
  // Where the sum falls to T between lo and hi.
  double Fin(double lo, double hi) {
    // Expects a sum above T at lo. Each step keeps that property by moving lo to a midpoint above
    // T and hi to the others, so the last midpoint is within one tolerance of the crossing.
    double mid;
    do {
      mid = Moitie(lo, hi);
      (Somme(mid) > T_ ? lo : hi) = mid;
    } while (hi - lo >= tol_);
    return mid;
  }

  const double T_, tol_;
  const int32_t x1_, n1_, N_, m_;
  const double w1_, w2_;
  int16_t& err_;
  int32_t k_ = 0;
  double psi1_ = 0, g_ = 0;
  int16_t halvings_ = 0;
};

}  // namespace

double LimiteOddsRatioConditionnelle(int16_t /*mode*/, double alpha, double tolerance, int32_t x1, int32_t n1,
                                     int32_t x2, int32_t n2, double w1, double w2, int16_t& err) {
  err = 0;
  // This test must come before the next one: a table with x1 = 0, x2 = 0 and w2 = 1 satisfies
  // both, and the result is 0, not 1e300.
  if (x1 == 0 && w2 == 1) return 0;
  if (x1 == n1 || x2 == 0) return kLimiteInfinie;
  try {
    RechercheOddsRatio search(alpha, tolerance, x1, n1, x2, n2, w1, w2, err);
    return vb::Checked(search.Limite(alpha, x2, n2));
  } catch (const std::exception&) {
    return Echec(err);
  }
}
