/*
 * Gives the noncentral laws their cheap answers, their fallback and their small tails. A caller
 * tries the moments first (Queues, then MemeAsymetrie against a simpler law), then Bibliotheque,
 * and turns to Repli once something has thrown. QueueDirecte afterwards judges whether the
 * resulting F leaves the tail asked enough digits, and otherwise runs a direct sum, such as
 * SommeMelange over PoidsMelange weights. Nothing is shared between calls but the caller's err: 22
 * marks an approximate value and -1 a failure.
 */
#include "app/distributions/evaluation/noncentral_cascade.h"

#include <cmath>
#include <exception>

#include "app/distributions/evaluation/distribution_moments.h"
#include "app/distributions/evaluation/moment_approximation.h"
#include "app/distributions/special/elemfn_library.h"
#include "engine/numlib/probability/saddle_point_terms.h"

namespace noncentrees {

double Bibliotheque(int32_t code, int16_t& err, double x1, double x2, double x3, double x4, double x5, double x6) {
  const ElemfnResult r = AppelleElemfn(code, kLimiteIterations, x1, x2, x3, x4, x5, x6);
  // Overwrites whatever flag came in, so a 22 has to be set after this call, not before.
  err = r.status > 0 ? -1 : 0;
  return r.value;
}

MomentsLoi MomentsDe(const char* code, double P1, double P2, double P3, double P4, double P5) {
  return MomentsDistribution(code, "", 0, P1, P2, P3, P4, P5, 0, 1);
}

std::optional<double> Queues(const MomentsLoi& m, double x, double k, double K, bool borneBassePositive) {
  if (m.moyenne.statut != statut_loi::Succes || m.variance.statut != statut_loi::Succes) return std::nullopt;
  const double s = std::sqrt(m.variance.valeur);
  const double L = m.moyenne.valeur - k * s, U = m.moyenne.valeur + K * s;
  // With mean 1, sd 0.1 and k = 20, L is -1: a caller that asks for a nonnegative bound gets no
  // lower cut.
  if (x < L && (!borneBassePositive || L >= 0)) return 0.0;
  if (x > U) return 1.0;
  return std::nullopt;
}

bool MemeAsymetrie(const MomentsLoi& a, const MomentsLoi& b, double ecart) {
  return a.asymetrie.statut == statut_loi::Succes && b.asymetrie.statut == statut_loi::Succes &&
         a.variance.valeur != 0 && b.variance.valeur != 0 &&
         std::fabs(a.asymetrie.valeur - b.asymetrie.valeur) < ecart;
}

double Repli(double x, const char* code, double P1, double P2, double P3, double P4, double P5, int16_t& err) {
  int16_t propre = 0;
  const double v = RepartitionApprochee(x, code, P1, P2, P3, P4, P5, kToleranceAsymetrie, propre);
  if (propre == -1) {
    err = -1;
    return -1;
  }
  err = 22;
  return v;
}

void Marque22(int16_t& err) {
  // A failure outranks the approximation mark.
  if (err != -1) err = 22;
}

double PoidsMelange::Log(double j) const {
  if (c > 0) return tarvo::probability::LogPoissonTerm(j, c, [](double x) { return std::lgamma(x); });
  // Taken apart because lnq is -infinity for the single-weight mixture, and 0 times that would be
  // NaN.
  if (j == 0) return h * ln1q;
  return j * lnq + std::lgamma(j + h) - std::lgamma(h) - std::lgamma(j + 1) + h * ln1q;
}

double PoidsMelange::LogRapport(double j) const {
  if (c > 0) return std::log(c / (j + 1));
  return lnq + std::log((j + h) / (j + 1));
}

double PoidsMelange::RapportMajorant(double j) const {
  if (c > 0) return c / (j + 2);
  // For h > 1 the factor (k + h)/(k + 1) falls with k, so k = j + 1 bounds it; for h < 1 it rises
  // towards 1, hence the max.
  return std::exp(lnq) * std::max(1.0, (j + 1 + h) / (j + 2));
}

double PoidsMelange::Mode() const {
  if (c > 0) return std::floor(c);
  const double q = std::exp(lnq);
  return std::max(0.0, std::floor((h - 1) * q / std::exp(ln1q)));
}

double SommeLog(double a, double b) {
  if (a < b) std::swap(a, b);
  // Two zero terms would otherwise give -infinity minus itself, a NaN.
  return b == -HUGE_VAL ? a : a + std::log1p(std::exp(b - a));
}

std::optional<double> SommeMelange(const PoidsMelange& w, FormeTermes forme, int64_t termes,
                                   const std::function<double(double j)>& lnTerme) {
  constexpr double kPasse = -46.051701859880914;  // ln 1e-20
  constexpr double kReste = -39.143946580898274;  // ln 1e-17
  if (!std::isfinite(w.c) || !std::isfinite(w.h) || std::isnan(w.lnq) || std::isnan(w.ln1q)) return std::nullopt;
  double j0 = 0;
  const double mode = w.Mode();
  if (forme == FormeTermes::Croissants && mode > 199 && mode < 1e15 && w.Log(0) < kPasse) {
    double bas = 0, haut = mode;
    // Weights rise up to the mode, so W_0 to W_milieu total at most (milieu + 1) W_milieu; bas
    // always meets the 1e-20 limit.
    while (bas + 1 < haut) {
      const double milieu = std::floor((bas + haut) / 2);
      (w.Log(milieu) + std::log(milieu + 1) < kPasse ? bas : haut) = milieu;
    }
    j0 = bas;
  }
  // The sum is S·e^M.
  double M = -HUGE_VAL, S = 0, lnW = w.Log(j0), lnBorne = 0, precedent = -HUGE_VAL;
  for (double j = j0; j < j0 + static_cast<double>(termes); ++j) {
    const double lnT = lnTerme(j);
    // Rounding may put the logarithm of a ratio near 1 slightly above 0.
    if (std::isnan(lnT) || lnT > 1e-12) return std::nullopt;
    // A bell's term that underflows without having risen: the beta ratios of
    // these sums then fall from their first term on, and all that follows is
    // 0 as well.
    if (forme == FormeTermes::EnCloche && lnT == -HUGE_VAL && !(precedent < lnT))
      return S > 0 ? std::exp(M + std::log(S)) : 0.0;
    if (forme == FormeTermes::EnCloche && lnT < precedent) lnBorne = lnT;
    precedent = lnT;
    const double terme = lnW + lnT;
    if (terme > M) {
      // Rescales to the new largest term, so sums below the doubles survive: from M = -800, S = 1,
      // a term of -798 gives S = 1 + e^-2.
      S = S * std::exp(M - terme) + 1;
      M = terme;
    } else if (terme > -HUGE_VAL) {
      S += std::exp(terme - M);
    }
    // The weight beyond j: a geometric series past the mode, at most 1 before it.
    const double lnSuivant = lnW + w.LogRapport(j), r = w.RapportMajorant(j);
    // For a Poisson mean of 2 at j = 4, r = 2/6, so the weight beyond is at most 1.5 W_5.
    const double lnMasse = r < 1 ? std::min(0.0, lnSuivant - std::log1p(-r)) : 0.0;
    if (lnSuivant == -HUGE_VAL) return S > 0 ? std::exp(M + std::log(S)) : 0.0;
    if (S > 0 && lnMasse + lnBorne < M + std::log(S) + kReste) return std::exp(M + std::log(S));
    lnW = lnSuivant;
  }
  return std::nullopt;
}

double QueueDirecte(double F, bool superieure, int16_t entree, int16_t& err,
                    const std::function<std::optional<double>()>& somme) {
  const bool echec = err == -1 || F < 0 || F > 1;
  const double queue = superieure ? 1 - F : F;
  // An upper tail of 1e-20 leaves F rounded to 1 and 1 - F at 0, which falls through to the sum.
  if (!echec && queue >= kQueueRelative) return queue;
  try {
    if (const auto G = somme()) {
      err = entree;
      return *G;
    }
  } catch (const std::exception&) {
    // A sum that overflows leaves F's own answer below.
  }
  if (echec) {
    err = -1;
    return -1;
  }
  return queue;
}

double Complement(double v, bool echange) { return echange ? 1 - v : v; }

void BornePrecision(double& precision) {
  if (precision >= 1 || precision <= 1e-14) precision = 1e-13;
}

}  // namespace noncentrees
