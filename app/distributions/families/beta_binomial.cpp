#include "app/distributions/families/beta_binomial.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

#include "app/distributions/codes/distribution_codes.h"
#include "app/distributions/codes/family_rows.h"
#include "app/distributions/codes/notation_values.h"
#include "app/distributions/families/density_helpers.h"
#include "app/distributions/families/moment_rows.h"
#include "app/distributions/families/random_variates.h"
#include "app/distributions/special/gauss_hypergeometric.h"
#include "app/distributions/special/random_generator.h"
#include "app/distributions/special/rounding.h"
#include "app/distributions/special/special_functions.h"
#include "app/distributions/special/trapped_evaluation.h"
#include "app/platform/runtime/checked_math.h"
#include "app/platform/runtime/number_text.h"
#include "app/platform/runtime/runtime_error.h"

using vb::Log;
using vb::Exp;

using vb::Divide;

namespace {

constexpr double kPresqueUn = 0.99999999999999;

// ln of the smallest normal double.
constexpr double kLnPlusPetitNormal = -708.3964185322641;

// A sum of probabilities rounded above 1 is 1: a plotted ordinate above 1 is dropped.
double AuPlusUn(double sum) { return std::min(1.0, sum); }

using DensiteGeneralisee = double (*)(double, double, double, double, double, int16_t&);

// F of a generalized type, or its upper tail when superieure: the terms above
// x rounded summed from n down, so that a small tail keeps its digits.
double SommeGeneralisee(double x, double a, double b, double n, double g, int16_t& err, DensiteGeneralisee f,
                        bool superieure = false) {
  if (g == 0.0) {
    int16_t own = 0;  // a failure here shows only in the value
    return superieure ? ComplementBetaBinomiale(x, a, b, n, own) : RepartitionBetaBinomiale(x, a, b, n, own);
  }
  if (std::isnan(x) || !std::isfinite(n)) {
    err = -1;  // no bound to sum to: refused rather than summed for ever or not at all
    return -1.0;
  }
  if (x < 0.0) return superieure ? 1.0 : 0.0;
  if (x > n) return superieure ? 0.0 : 1.0;
  return SousPiege(err, -1, -1.0, [&] {
    double sum = 0.0;
    const double m = ArrondiPair(x);
    const double debut = superieure ? m + 1.0 : 0.0, fin = superieure ? n : m;
    for (double i = debut; i <= fin; i += 1.0) {
      int16_t flag = 0;
      const double p = f(superieure ? fin + debut - i : i, a, b, n, g, flag);
      if (flag != 0 || p < 0.0) {
        err = flag != 0 ? flag : -1;  // a term below 0 is no probability (shapes out of range)
        return -1.0;
      }
      sum += p;
    }
    return AuPlusUn(sum);
  });
}

double Type3(double x, double a, double b, double n, double t, int16_t& err) {
  return DensiteBetaBinomialeGeneraliseeType3(vb::CLng(x), a, b, n, t, err);
}

// More terms than this are not summed one by one: the far tail of the
// beta-negative-binomial falls like a power of the count, so its sum may stay
// short of 1 - 1e-14 for up to x steps.
constexpr double kTermesDirects = 100000.0;

// ln Γ(w + d) - ln Γ(w) for w, w + d >= 1000 by Stirling's series, arranged so
// that the two large logarithms do not cancel (a difference of LnGamma values
// keeps only a few digits near 1e12); d is passed apart, as w + d has lost it.
double DifferenceLnGammaGrands(double w, double d) {
  auto reste = [](double v) {
    const double v2 = v * v;
    return (1.0 / 12.0 - (1.0 / 360.0 - 1.0 / (1260.0 * v2)) / v2) / v;
  };
  return d * std::log(w) + (w + d - 0.5) * std::log1p(d / w) - d + reste(w + d) - reste(w);
}

// ln Γ(w + d) - ln Γ(w), by Stirling's series where both are large.
double DifferenceLnGamma(double w, double d) {
  return std::min(w, w + d) >= 1000.0 ? DifferenceLnGammaGrands(w, d) : LnGamma(w + d) - LnGamma(w);
}

// P(Y < s) for Y beta-binomial (a, b, n) and a whole s: s terms from P(Y = 0),
// scaled where P(Y = 0) lies below the doubles while a later term does not.
double MoinsDeSSucces(double n, double a, double b, double s) {
  const double lnRapport = std::min(n + b, n + a + b) >= 1000.0 ? DifferenceLnGammaGrands(n + a + b, -a)
                                                               : LnGamma(n + b) - LnGamma(n + a + b);
  // Γ(a + b)/Γ(b) by Stirling at a large b, whose log-gammas would cancel.
  const double lnP0 = std::min(b, a + b) >= 1000.0 ? lnRapport + DifferenceLnGammaGrands(b, a)
                                                   : lnRapport + LnGamma(a + b) - LnGamma(b);
  const double echelle = lnP0 < kLnPlusPetitNormal ? kLnPlusPetitNormal - lnP0 : 0.0;
  double P = vb::Exp(lnP0 + echelle);
  double below = P;
  for (double j = 0.0; j + 1.0 < s; j += 1.0) {
    P = vb::Checked(P * (n - j) / (j + 1.0) * (j + a) / (n - j - 1.0 + b));
    below += P;
  }
  return echelle == 0.0 ? below : vb::Exp(std::log(below) - echelle);
}

// F at X failures for a whole number s of successes, through the urn: X failures
// or fewer means at least s successes among the first X + s trials, so
// F = 1 - P(Y < s) for Y beta-binomial (a, b, X + s); s terms instead of X.
double BetaBinomialeNegativeParUrne(double X, double a, double b, double s) {
  return std::clamp(1.0 - MoinsDeSSucces(X + s, a, b, s), 0.0, 1.0);
}

bool Entier(double s) { return s >= 1.0 && s == std::floor(s); }

// A count of trials s + k of a fractional s, moved and scaled and back, may
// come a rounding short of itself: it still counts as that trial.
double JeuEssais(double x) { return 1e-12 * (1.0 + std::fabs(x)); }

// Fewer trials than s, with the slack of a fractional s.
bool AvantS(double x, double s) { return Entier(s) ? x < s : x < s - JeuEssais(s); }

// The failures that F sums up to where its last trial is last (x + s - 1 for x
// failures, x - 1 for x trials): the bounds of a whole s rounded, and the
// failures of a fractional s; its trials lie between the integers, where a
// rounded bound would take a trial above x, so they count up to x.
double DerniersEchecs(double s, double last, bool essais) {
  if (Entier(s)) return ArrondiPair(last) - s + 1.0;
  return essais ? std::floor(last + 1.0 - s + JeuEssais(last)) : ArrondiPair(last + 1.0 - s);
}

// The recurrence of the beta-negative-binomial in trials from P(first) over
// i = first .. last; the sum has no end, so it stops at 1 once it reaches 1 - 1e-14.
// A long sum with a whole s goes through the urn; with any other s it ends once
// the terms fall and one no longer changes it.
double QueueBetaBinomialeNegative(double k, double a, double b, double s);

double SommeBetaBinomialeNegative(double P, double a, double b, double s, double first, double last, bool essais) {
  const bool entier = Entier(s);
  // A fractional s counts its trials from s itself: rounded to whole counts,
  // the ratios were those of other trials, and the sum stayed near 0.99.
  const double start = entier ? ArrondiPair(first) : first;
  const double termes = DerniersEchecs(s, last, essais);
  const double failures = start + termes - s;
  const bool longue = termes > kTermesDirects;
  if (longue && entier && s < failures) return BetaBinomialeNegativeParUrne(failures, a, b, s);
  // A fractional s has no urn, and its terms fall like a power of the count:
  // one step per failure is a second per 1e8, where the upper tail's series
  // stops after a few terms.
  if (longue && !entier) {
    const double Q = QueueBetaBinomialeNegative(failures + 1.0, a, b, s);
    if (Q <= 0.5) return 1.0 - Q;
  }
  double sum = P;
  for (double j = 0.0; j < termes; j += 1.0) {
    const double i = start + j;
    const double next = vb::Checked(P * (b + i - s) / (a + b + i) * i / (i - s + 1.0));
    if (longue && next <= P && sum + next == sum) break;
    P = next;
    sum += P;
    if (sum >= kPresqueUn) return 1.0;
  }
  return AuPlusUn(sum);
}

// P(X >= k) in failures, k whole, from P(k) on: the terms summed directly
// while their power-law remainder, about P(j)·j/a, still counts, then the
// rest of the series in its transformed form (a 3F2 at 1 taken by Thomae's
// relation), whose terms fall fast once k is large against (a + b)·|1 - s|:
// P(X >= K) = Γ(a + s) Γ(a + b) / (Γ(s) Γ(a + 1) Γ(b)) · Γ(b + K)/Γ(a + b + K)
//             · 3F2(1 - s, a + b, a; a + 1, a + b + K; 1).
// NaN where neither converges within its bound of terms.
double QueueBetaBinomialeNegative(double k, double a, double b, double s) {
  // The log-gammas paired, so that large shapes do not cancel their digits.
  const double lnRapports = DifferenceLnGamma(s, a) + DifferenceLnGamma(b, a);
  const double lnConstante = lnRapports - LnGamma(a + 1.0);
  const double K = std::max(k, std::ceil(4.0 * (std::fabs(1.0 - s) + 1.0) * (a + b)));
  if (K - k > 10.0 * kTermesDirects) return std::nan("");
  double direct = 0.0;
  if (K > k) {
    double P = vb::Exp(DifferenceLnGamma(k + 1.0, s - 1.0) - DifferenceLnGamma(b + k, a + s) + lnRapports - LnGamma(a));
    for (double j = k; j < K; j += 1.0) {
      direct += P;
      if (P * j <= 1e-17 * a * direct) return direct;
      P = vb::Checked(P * (j + s) * (j + b) / ((j + 1.0) * (a + b + s + j)));
    }
  }
  double u = 1.0, serie = 1.0, plusGrand = 1.0;
  for (double j = 0.0;; j += 1.0) {
    if (j > kTermesDirects) return std::nan("");
    u *= (1.0 - s + j) * (a + b + j) * (a + j) / ((a + 1.0 + j) * (a + b + K + j) * (j + 1.0));
    serie += u;
    plusGrand = std::max(plusGrand, std::fabs(u));
    if (std::fabs(u) <= 1e-17 * std::fabs(serie)) break;
  }
  // Terms of either sign far above their sum would have cancelled its digits.
  if (!(serie > 0.0) || plusGrand > 1e3 * serie) return std::nan("");
  return direct + vb::Exp(lnConstante - DifferenceLnGamma(b + K, a) + std::log(serie));
}

// P(X > m) for m failures, m whole, as F's sum up to them: through the urn
// where s is whole (fewer than s successes in the first m + s trials), or b,
// the law being the same with s and b exchanged; otherwise the sum above, and
// 1 - F where it does not converge (a tail near the body).
template <class Repartition>
double ComplementBetaBinomialeNegativeEchecs(double m, double a, double b, double s, int16_t& err, Repartition F) {
  return SousPiege(err, -1, -1.0, [&] {
    if (Entier(s)) return std::min(1.0, MoinsDeSSucces(m + s, a, b, s));
    if (Entier(b)) return std::min(1.0, MoinsDeSSucces(m + b, a, s, b));
    const double Q = QueueBetaBinomialeNegative(m + 1.0, a, b, s);
    return std::isnan(Q) ? Complement(F()) : std::min(1.0, Q);
  });
}

// x for which the beta-negative-binomial sums are not formed: NaN is refused,
// +infinity holds the whole mass. Gives true with the answer in F.
bool BorneBetaBinomialeNegative(double x, int16_t& err, double& F) {
  if (std::isnan(x)) {
    err = -1;
    F = -1.0;
    return true;
  }
  F = 1.0;
  return std::isinf(x);
}

}  // namespace

double RepartitionBetaBinomiale(double x, double a, double b, double n, int16_t& err) {
  if (std::isnan(x) || !std::isfinite(n)) {
    err = -1;  // no bound to sum to
    return -1.0;
  }
  if (x < 0.0) return 0.0;
  if (x > n) return 1.0;
  return SousPiege(err, -1, -1.0, [&] {
    const double lnP0 = LnGamma(a) + LnGamma(b + n) - LnGamma(a + b + n) + MoinsLnBeta(a, b);
    // Where P(0) leaves the doubles (the mass far from 0, at large counts) the
    // terms are carried over e^echelle, which the loop raises as they grow:
    // from a P(0) of 0 every term and the sum would stay 0.
    constexpr double kPlancherExp = -700.0, kRemise = 1e250, kLnRemise = 575.64627324851146;
    const bool echelonne = lnP0 < kPlancherExp;
    double echelle = echelonne ? lnP0 : 0.0;
    const auto vraie = [&](double s) {
      return !echelonne ? s : s > 0.0 ? ExpSousBorne(echelle + std::log(s), 0.0) : 0.0;
    };
    double P = vb::Exp(lnP0 - echelle);
    double sum = P;
    if (x != 0.0) {
      const double m = ArrondiPair(x - 1.0);
      for (double i = 0.0; i <= m; i += 1.0) {
        P = vb::Checked(P * Divide(i + a, b + n - i - 1.0) * (n - i) / (i + 1.0));
        sum += P;
        if (echelonne && P > kRemise) {
          P /= kRemise;
          sum /= kRemise;
          echelle += kLnRemise;
        }
        if (vraie(sum) > kPresqueUn) return 1.0;
      }
    }
    return vraie(sum);
  });
}

// n - X follows the law of the exchanged shapes: at a whole x the upper tail
// is its F at n - x - 1, summed from this law's upper end.
double ComplementBetaBinomiale(double x, double a, double b, double n, int16_t& err) {
  if (std::isnan(x) || !std::isfinite(n)) {
    err = -1;
    return -1.0;
  }
  if (x < 0.0) return 1.0;
  if (x >= n) return 0.0;
  if (x != std::floor(x)) return Complement(RepartitionBetaBinomiale(x, a, b, n, err));
  return RepartitionBetaBinomiale(n - x - 1.0, b, a, n, err);
}

double RepartitionBetaBinomialeGeneraliseeType1(double x, double a, double b, double n, double g, int16_t& err) {
  return SommeGeneralisee(x, a, b, n, g, err, DensiteBetaBinomialeGeneraliseeType1);
}

double RepartitionBetaBinomialeGeneraliseeType2(double x, double a, double b, double n, double g, int16_t& err) {
  return SommeGeneralisee(x, a, b, n, g, err, DensiteBetaBinomialeGeneraliseeType2);
}

double RepartitionBetaBinomialeGeneraliseeType3(double x, double a, double b, double n, double g, int16_t& err) {
  if (g != 0.0) {
    err = -1;  // no law of this type is defined for g != 0
    return -1.0;
  }
  return SommeGeneralisee(x, a, b, n, g, err, Type3);
}

double ComplementBetaBinomialeGeneraliseeType1(double x, double a, double b, double n, double g, int16_t& err) {
  return SommeGeneralisee(x, a, b, n, g, err, DensiteBetaBinomialeGeneraliseeType1, true);
}

double ComplementBetaBinomialeGeneraliseeType2(double x, double a, double b, double n, double g, int16_t& err) {
  return SommeGeneralisee(x, a, b, n, g, err, DensiteBetaBinomialeGeneraliseeType2, true);
}

double ComplementBetaBinomialeGeneraliseeType3(double x, double a, double b, double n, double g, int16_t& err) {
  if (g != 0.0) {
    err = -1;
    return -1.0;
  }
  return SommeGeneralisee(x, a, b, n, g, err, Type3, true);
}

double RepartitionBetaBinomialeNegativeEssais(double x, double a, double b, double s, int16_t& err) {
  if (!(a > 0.0 && b > 0.0)) {
    err = -1;
    return -1.0;
  }
  if (AvantS(x, s)) return 0.0;
  if (double F; BorneBetaBinomialeNegative(x, err, F)) return F;
  return SousPiege(err, -1, -1.0, [&] {
    const double P = DensiteBetaBinomialeNegativeEssais(s, a, b, s, err);
    if (x == s || P == -1.0) return P;  // a failed start is not summed on
    return SommeBetaBinomialeNegative(P, a, b, s, s, x - 1.0, true);
  });
}

double RepartitionBetaBinomialeNegative(double x, double a, double b, double s, int16_t& err) {
  if (x < 0.0) return 0.0;
  if (double F; BorneBetaBinomialeNegative(x, err, F)) return F;
  return SousPiege(err, -1, -1.0, [&] {
    const double P = DensiteBetaBinomialeNegative(0.0, a, b, s, err);
    if (x == 0.0 || P == -1.0) return P;  // a failed start is not summed on
    return SommeBetaBinomialeNegative(P, a, b, s, s, x + s - 1.0, false);
  });
}

double ComplementBetaBinomialeNegative(double x, double a, double b, double s, int16_t& err) {
  if (x < 0.0) return 1.0;
  if (double F; BorneBetaBinomialeNegative(x, err, F)) return Complement(F);
  return ComplementBetaBinomialeNegativeEchecs(DerniersEchecs(s, x + s - 1.0, false), a, b, s, err,
                                               [&] { return RepartitionBetaBinomialeNegative(x, a, b, s, err); });
}

double ComplementBetaBinomialeNegativeEssais(double x, double a, double b, double s, int16_t& err) {
  if (!(a > 0.0 && b > 0.0)) {
    err = -1;
    return -1.0;
  }
  if (AvantS(x, s)) return 1.0;
  if (double F; BorneBetaBinomialeNegative(x, err, F)) return Complement(F);
  return ComplementBetaBinomialeNegativeEchecs(x == s ? 0.0 : DerniersEchecs(s, x - 1.0, true), a, b, s, err,
                                               [&] { return RepartitionBetaBinomialeNegativeEssais(x, a, b, s, err); });
}

namespace {

double LogBetaBinomiale(double x, double a, double b, double n) {
  return LnGamma(n + 1.0) - LnGamma(x + 1.0) - LnGamma(n - x + 1.0) + MoinsLnBeta(a, b) + LnGamma(x + a) +
         LnGamma(b + n - x) - LnGamma(a + b + n);
}

}  // namespace

double DensiteBetaBinomiale(double x, double a, double b, double n, int16_t& err) {
  if (x < 0.0 || x > n) return -1.0;
  return SousPiege(err, -1, -1.0, [&] { return Exp(LogBetaBinomiale(x, a, b, n)); });
}

double LogDensiteBetaBinomiale(double x, double a, double b, double n, int16_t& err) {
  if (x < 0.0 || x > n) return -1.0;
  return SousPiege(err, -1, -1.0, [&] { return LogBetaBinomiale(x, a, b, n); });
}

double DensiteBetaBinomialeGeneraliseeType1(double x, double a, double b, double n, double t, int16_t& err) {
  if (x < 0.0 || x > n) return -1.0;
  if (t == 0.0) return DensiteBetaBinomiale(x, a, b, n, err);
  if (t == 1.0) return x == 0.0 ? 1.0 : 0.0;  // every trial fails, where ln(1 - t) has no value
  return SousPiege(err, -1, -1.0, [&] {
    int16_t series = 0;
    const double F = Hypergeometrique2F1Polynome(vb::CLng(x - n), x + a, x + a + b, 1.0 - t, series);
    if (series != 0) vb::Raise(vb::err::InvalidArgument);
    return F * Exp(LnGamma(n + 1.0) - LnGamma(x + 1.0) - LnGamma(n - x + 1.0) + LnGamma(a + b) - LnGamma(a) +
                   LnGamma(x + a) - LnGamma(x + a + b) + x * Log(1.0 - t));
  });
}

double DensiteBetaBinomialeGeneraliseeType2(double x, double a, double b, double n, double t, int16_t& err) {
  if (x < 0.0 || x > n) return -1.0;
  if (t == 0.0) return DensiteBetaBinomiale(x, a, b, n, err);
  return SousPiege(err, -1, -1.0, [&] {
    int16_t status = 0;
    const double F = Hypergeometrique2F1(n, x + a, a + b + n, t, status);
    if (status != 0) vb::Raise(vb::err::InvalidArgument);
    return F * Exp(LnGamma(n + 1.0) - LnGamma(x + 1.0) - LnGamma(n - x + 1.0) + MoinsLnBeta(a, b) +
                   LnGamma(x + a) + LnGamma(n - x + b) - LnGamma(a + b + n) + x * Log(1.0 - t));
  });
}

double DensiteBetaBinomialeGeneraliseeType3(int32_t x, double a, double b, double n, double t, int16_t& err) {
  if (x < 0 || x > n) return -1.0;
  if (t == 0.0) return DensiteBetaBinomiale(x, a, b, n, err);
  err = -1;  // no law of this type is defined for t != 0
  return -1.0;
}

namespace {

// ln P of many failures, x + 1 = w and x + b = v both large: lnΓ(x + r) -
// lnΓ(x + 1) and lnΓ(b + x) - lnΓ(a + b + r + x) by Stirling's series, where
// the pairs of large log-gammas would keep few digits (1e-9 near x = 1e6).
bool EchecsNombreux(double w, double v, double r) { return std::min({w, w + r - 1.0, v}) >= 1000.0; }

double LogBetaBinomialeNegativeLoin(double w, double v, double a, double b, double r) {
  return DifferenceLnGamma(w, r - 1.0) - LnGamma(r) + MoinsLnBeta(a, b) + LnGamma(a + r) -
         DifferenceLnGamma(v, a + r);
}

}  // namespace

double DensiteBetaBinomialeNegative(double x, double a, double b, double r, int16_t& err) {
  if (x < 0.0) return -1.0;
  return SousPiege(err, -1, -1.0, [&] {
    if (EchecsNombreux(x + 1.0, b + x, r)) return Exp(LogBetaBinomialeNegativeLoin(x + 1.0, b + x, a, b, r));
    return Exp(LnGamma(x + r) - LnGamma(r) - LnGamma(x + 1.0) + MoinsLnBeta(a, b) + LnBeta(a + r, b + x));
  });
}

double DensiteBetaBinomialeNegativeEssais(double n, double a, double b, double r, int16_t& err) {
  if (n < r) return -1.0;
  return SousPiege(err, -1, -1.0, [&] {
    if (EchecsNombreux(n - r + 1.0, b + n - r, r))
      return Exp(LogBetaBinomialeNegativeLoin(n - r + 1.0, b + n - r, a, b, r));
    return Exp(LnGamma(n) - LnGamma(r) - LnGamma(n - r + 1.0) + MoinsLnBeta(a, b) + LnBeta(a + r, b + n - r));
  });
}

namespace {

void BorneParametreC(const ComposanteBorne& r) { r.v(r.c); }

// The negative beta-binomial laws have no family name: their captions open
// with the parenthesis.
std::string NotationBetaBinNeg(ValeursNotation& v) { return "#(" + v.s[1] + "," + v.s[2] + ";" + v.s[3] + ")"; }

// The generalized beta-binomial laws, after their type.
std::string NotationBetaBinGeneralisee(const ValeursNotation& v, const char* tete) {
  return tete + std::string(MotsDeNotation().betaBin) + "#(" + v.s[1] + "," + v.s[2] + ";" + v.s[3] + ";" + v.f[5] +
         ")";
}

void Moments1BB(const ParametresMoments& parametres, EtatMoments& L, const std::vector<double>&, int16_t&) {
  const double p1 = parametres.p1, p2 = parametres.p2, p3 = parametres.p3;
  const double a = p1, b = p2, n = p3;
  L.Central(
      vb::Divide(n, vb::Divide(b, a) + 1),
      vb::Exp(vb::Log(n) + vb::Log(a) + vb::Log(b) + vb::Log(a + n + b) - 2 * vb::Log(a + b) - vb::Log(a + b + 1)), 0,
      0, 2);
}

void Moments1BB1(const ParametresMoments& parametres, EtatMoments& L, const std::vector<double>&, int16_t&) {
  const double p1 = parametres.p1, p2 = parametres.p2, p3 = parametres.p3, p5 = parametres.p5;
  L.Brut(1, (1 - p5) * vb::Divide(p3, vb::Divide(p2, p1) + 1));
  L.Brut(2, ((1 - p5) * (p3 - 1) * vb::Divide(p1 + 1, p1 + p2 + 1) + 1) * L.m[1]);
}

void Moments1BB2(const ParametresMoments& parametres, EtatMoments& L, const std::vector<double>&, int16_t&) {
  const double p1 = parametres.p1, p2 = parametres.p2, p3 = parametres.p3, p5 = parametres.p5;
  int16_t f1 = 0, f2 = 0, f3 = 0;
  const double r = vb::Divide(p1, p1 + p2), t = (1 - p5) * p3;
  L.forme = FormeMoments::Brute;
  const double s1 = Hypergeometrique2F1Serie(1, p1 + 1, p1 + p2 + 1, p5, f1);
  if (f1 != 0) return;
  L.Brut(1, r * t * s1);
  const double s2 = Hypergeometrique2F1Serie(2, p1 + 1, p1 + p2 + 2, p5, f2);
  const double s3 = Hypergeometrique2F1Serie(2, p1 + 2, p1 + p2 + 2, p5, f3);
  if (f2 != 0 || f3 != 0) return;
  L.Brut(2, r * t * vb::Divide(p2, p1 + p2 + 1) * s2 + t * t * r * vb::Divide(p1 + 1, p1 + p2 + 1) * s3);
}

void MomentsBetaBinomialeNegative(std::string_view code, const ParametresMoments& parametres, EtatMoments& L,
                                  const std::vector<double>&, int16_t&) {
  const double p1 = parametres.p1, p2 = parametres.p2, p3 = parametres.p3;
  L.forme = FormeMoments::Centree;
  L.moyenne = vb::Checked(vb::Divide((p1 + p2 - 1) * p3, p1 - 1) - (code == Code1BBN1 ? p3 : 0));
  if (p1 > 1) L.f[1] = statut_loi::Succes;
  L.variance = vb::Exp(vb::Log(p3) + vb::Log(p2) + vb::Log(p1 + p3 - 1) + vb::Log(p1 + p2 - 1) - 2 * vb::Log(p1 - 1) -
                       vb::Log(p1 - 2));
  L.f[2] = statut_loi::Succes;
}

void Moments1BBN1(const ParametresMoments& p, EtatMoments& L, const std::vector<double>& d, int16_t& r) {
  MomentsBetaBinomialeNegative(Code1BBN1, p, L, d, r);
}

void Moments1BBN2(const ParametresMoments& p, EtatMoments& L, const std::vector<double>& d, int16_t& r) {
  MomentsBetaBinomialeNegative(Code1BBN2, p, L, d, r);
}

}  // namespace

// The records of the laws of this file.
std::span<const Famille> FamillesBetaBinomiales() {
  static const Famille kFamilles[] = {
      {.code = Code1BB,
       .entiere = true,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             return RepartitionBetaBinomiale(c.z, c.P1, c.P2, c.P3, e);
           },
       .complement =
           [](ComposanteRepartition& c, int16_t& e) {
             return ComplementBetaBinomiale(c.z, c.P1, c.P2, c.P3, e);
           },
       .densite =
           [](ComposanteDensite& c, double x, int16_t& e) {
             return DensiteBetaBinomiale(x, c.P1, c.P2, c.P3, e);
           },
       .borneInf = BorneZero,
       .borneSup = BorneParametreC,
       .arguments =
           [](double P1, double P2, double P3, double, double) {
             return P1 > 0 && P2 > 0 && P3 >= 0 && NombreEntier(P3);
           },
       .notation =
           [](ValeursNotation& v) {
             return std::string(MotsDeNotation().betaBin) + "#(" + v.s[1] + "," + v.s[2] + ";" + v.s[3] + ")";
           },
       .noms = {"Bêta - Binomiale", "Beta - Binomial"},
       .parametres = {.boites = {{1, "a", true}, {2, "b", true}, {3, "n"}}},
       .moments = Moments1BB},
      {.code = Code1BB1,
       .entiere = true,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             return RepartitionBetaBinomialeGeneraliseeType1(c.z, c.P1, c.P2, c.P3, c.P5, e);
           },
       .complement =
           [](ComposanteRepartition& c, int16_t& e) {
             return ComplementBetaBinomialeGeneraliseeType1(c.z, c.P1, c.P2, c.P3, c.P5, e);
           },
       .densite =
           [](ComposanteDensite& c, double x, int16_t& e) {
             return DensiteBetaBinomialeGeneraliseeType1(x, c.P1, c.P2, c.P3, c.P5, e);
           },
       .borneInf = BorneZero,
       .borneSup = BorneParametreC,
       // g takes the success probability p of each trial to (1 - g)p.
       .arguments =
           [](double P1, double P2, double P3, double, double P5) {
             return P1 > 0 && P2 > 0 && P3 >= 0 && NombreEntier(P3) && P5 >= 0 && P5 <= 1;
           },
       .notation = [](ValeursNotation& v) { return NotationBetaBinGeneralisee(v, "G{1#"); },
       .noms = {"Bêta-Binomiale - Généralisée Type 1", "Beta-Binomial - Generalized Type 1"},
       .parametres = {.boites = {{1, "a", true}, {2, "b", true}, {3, "n"}}, .cinquieme = kMotForme},
       .moments = Moments1BB1},
      {.code = Code1BB2,
       .entiere = true,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             return RepartitionBetaBinomialeGeneraliseeType2(c.z, c.P1, c.P2, c.P3, c.P5, e);
           },
       .complement =
           [](ComposanteRepartition& c, int16_t& e) {
             return ComplementBetaBinomialeGeneraliseeType2(c.z, c.P1, c.P2, c.P3, c.P5, e);
           },
       .densite =
           [](ComposanteDensite& c, double x, int16_t& e) {
             return DensiteBetaBinomialeGeneraliseeType2(x, c.P1, c.P2, c.P3, c.P5, e);
           },
       .borneInf = BorneZero,
       .borneSup = BorneParametreC,
       .arguments =
           [](double P1, double P2, double P3, double, double) {
             return P1 > 0 && P2 > 0 && P3 >= 0 && NombreEntier(P3);
           },
       .notation = [](ValeursNotation& v) { return NotationBetaBinGeneralisee(v, "G{2#"); },
       .noms = {"Bêta-Binomiale - Généralisée Type 2", "Beta-Binomial - Generalized Type 2"},
       .parametres = {.boites = {{1, "a", true}, {2, "b", true}, {3, "n"}}, .cinquieme = kMotForme},
       .moments = Moments1BB2},
      {.code = Code1BB3,
       .entiere = true,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             return RepartitionBetaBinomialeGeneraliseeType3(c.z, c.P1, c.P2, c.P3, c.P5, e);
           },
       .complement =
           [](ComposanteRepartition& c, int16_t& e) {
             return ComplementBetaBinomialeGeneraliseeType3(c.z, c.P1, c.P2, c.P3, c.P5, e);
           },
       .densite =
           [](ComposanteDensite& c, double x, int16_t& e) {
             return DensiteBetaBinomialeGeneraliseeType3(vb::CLng(x), c.P1, c.P2, c.P3, c.P5, e);
           },
       .borneInf = BorneZero,
       .borneSup = BorneParametreC,
       .arguments =
           [](double P1, double P2, double P3, double, double) {
             return P1 > 0 && P2 > 0 && P3 >= 0 && NombreEntier(P3);
           },
       .notation = [](ValeursNotation& v) { return NotationBetaBinGeneralisee(v, "G{3#"); },
       .noms = {"Bêta-Binomiale - Généralisée Type 3", "Beta-Binomial - Generalized Type 3"},
       .parametres = {.boites = {{1, "a", true}, {2, "b", true}, {3, "n"}}, .cinquieme = kMotForme},
       .moments = SansMoments},
      {.code = Code1BBN1,
       .entiere = true,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             return RepartitionBetaBinomialeNegative(c.z, c.P1, c.P2, c.P3, e);
           },
       .complement =
           [](ComposanteRepartition& c, int16_t& e) {
             return ComplementBetaBinomialeNegative(c.z, c.P1, c.P2, c.P3, e);
           },
       .densite =
           [](ComposanteDensite& c, double x, int16_t& e) {
             return DensiteBetaBinomialeNegative(x, c.P1, c.P2, c.P3, e);
           },
       .borneInf = BorneZero,
       .borneSup = BorneSupInfinie,
       .arguments = [](double P1, double P2, double P3, double, double) { return P1 > 0 && P2 > 0 && P3 > 0; },
       .notation = NotationBetaBinNeg,
       .noms = {"Bêta - Binomiale-Négative 1 [n-s]", "Beta - Negative-Binomial 1 [n-s]"},
       .parametres = {.boites = {{1, "a", true}, {2, "b", true}, {3, "s"}}},
       .moments = Moments1BBN1},
      {.code = Code1BBN2,
       .entiere = true,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             return RepartitionBetaBinomialeNegativeEssais(c.z, c.P1, c.P2, c.P3, e);
           },
       .complement =
           [](ComposanteRepartition& c, int16_t& e) {
             return ComplementBetaBinomialeNegativeEssais(c.z, c.P1, c.P2, c.P3, e);
           },
       .densite =
           [](ComposanteDensite& c, double x, int16_t& e) {
             return DensiteBetaBinomialeNegativeEssais(x, c.P1, c.P2, c.P3, e);
           },
       .origine = [](double, double, double P3, double, double) { return Entier(P3) ? 0.0 : P3; },
       .borneInf = BorneParametreC,
       .borneSup = BorneSupInfinie,
       .arguments = [](double P1, double P2, double P3, double, double) { return P1 > 0 && P2 > 0 && P3 > 0; },
       .notation = NotationBetaBinNeg,
       .noms = {"Bêta - Binomiale-Négative 2 [n]", "Beta - Negative-Binomial 2 [n]"},
       .parametres = {.boites = {{1, "a", true}, {2, "b", true}, {3, "s"}}},
       .moments = Moments1BBN2},
  };
  return kFamilles;
}

ResultatLoi TireBetaBinomialeParCode(const std::string& code, double par1, double par2, double par3,
                                     double par4, double par5, double par6, double par7, int32_t& seed) {
  // Parameters a law drawn here does not have fail as its distribution function fails.
  if (code == Code1BB || code == Code1BBN1 || code == Code1BBN2) {
    for (const Famille& famille : FamillesBetaBinomiales()) {
      if (famille.code == code && !ComposanteAdmise(famille, par1, par2, par3, par4, par5, par6, par7))
        return {-1, statut_loi::Echec};
    }
  }
  int16_t err = statut_loi::Succes;
  const double k = SousPiege(err, statut_loi::Echec, 0.0, [&] {
    if (code == Code1BB) return static_cast<double>(TireBetaBinomiale(par1, par2, par3, seed, err));
    if (code == Code1BBN1 || code == Code1BBN2) {
      const double p = TireBetaIntervalle(0, 1, par1, par2, seed, err);
      return code == Code1BBN1 ? static_cast<double>(TireBinomialeNegative(p, CompteBinomialeNegative(par3), seed, err))
                               : TireBinomialeNegativeEssais(p, CompteBinomialeNegative(par3), seed, err);
    }
    // "1BB1", "1BB2", "1BB3" have no draw: refused rather than a 0 passed off as one.
    err = statut_loi::Refus;
    return 0.0;
  });
  return {k, err};
}
