/*
 * Computes point probabilities of integer-valued laws, many of them by adding log-gamma or
 * log-combination terms and taking the exponential last, so that large factorials cancel before
 * they can overflow. Where a support test precedes the trap, it returns without touching the flag;
 * the arithmetic then runs inside SousPiege, which turns a run-time error into -1 and sets the
 * flag. Several laws are reparametrisations of the binomial, negative binomial or beta-binomial
 * ones. The noncentral hypergeometric and play-the-winner laws divide by a sum over their whole
 * support, kept in CacheDensite between calls.
 */
#include "app/distributions/families/discrete_probabilities.h"

#include <algorithm>
#include <cmath>

#include "app/distributions/families/play_the_winner.h"
#include "app/distributions/special/binomial_saddle_point.h"
#include "app/distributions/families/density_cache.h"
#include "app/distributions/special/gauss_hypergeometric.h"
#include "app/distributions/special/rounding.h"
#include "app/distributions/special/special_functions.h"
#include "app/distributions/special/trapped_evaluation.h"
#include "app/platform/runtime/number_text.h"
#include "app/platform/runtime/runtime_error.h"

using vb::Divide;
using vb::Exp;
using vb::Log;

namespace {

// Needs 0 < p < 1, since both logs are taken even when their coefficient is 0. For n = 4, x = 2, p
// = 0.5 it gives ln 6 + 4 ln 0.5 = ln 0.375.
double LogBinomiale(double x, double p, double n) {
  return LnGamma(n + 1.0) - LnGamma(x + 1.0) - LnGamma(n - x + 1.0) + x * Log(p) + (n - x) * Log(1.0 - p);
}

// ln of C(n, x)·B(x + a, b + n - x)/B(a, b). A quick check is a = b = 1, where every whole x from
// 0 to n has probability 1/(n + 1), so 0.2 each for n = 4.
double LogBetaBinomiale(double x, double a, double b, double n) {
  return LnGamma(n + 1.0) - LnGamma(x + 1.0) - LnGamma(n - x + 1.0) + MoinsLnBeta(a, b) + LnGamma(x + a) +
         LnGamma(b + n - x) - LnGamma(a + b + n);
}

// The unnormalised weight C(N - m, n - k)·C(m, k)·psi^k. With N = 4, n = m = 2 and psi = 2 the
// weights for k = 0, 1, 2 are 1, 8 and 4, so the sum is 13 and P(1) = 8/13.
double TermeHypergeometriqueNonCentre(double k, double N, double n, double m, double lnPsi) {
  return Exp(LogCombinaisons(vb::CLng(N - m), vb::CLng(n - k)) + LogCombinaisons(vb::CLng(m), vb::CLng(k)) +
             k * lnPsi);
}

// The spread of a discrete law P between the integers, for x >= -1; P beyond
// `last` (the last support point) is 0 rather than the discrete routine's -1.
template <class Probability>
double Etalement(double x, double last, Probability P) {
  // For x in [-1, 0) the left end is the point -1 with probability 0, so the value climbs linearly
  // to P(0) as x nears 0.
  double b = -1.0, c = 0.0;
  if (x >= 0.0) {
    b = std::floor(x);
    if (b > last) return -1.0;  // beyond the spread: no value
    c = P(b);
  }
  const double next = b + 1.0 > last ? 0.0 : P(b + 1.0);
  // With P(2) = 0.4 and P(3) = 0.2, x = 2.25 gives 0.4 + 0.25·(0.2 - 0.4) = 0.35.
  return vb::Checked(c + (x - b) * (next - c));
}

}  // namespace

double DensiteBinomiale(double x, double p, double n, int16_t& err) {
  if (x < 0.0 || x > n) return -1.0;
  // At p = 0 and p = 1 the law is a single point; it is answered here because LogBinomiale would
  // take the log of 0.
  if (p == 0.0) return x == 0.0 ? 1.0 : 0.0;
  if (p == 1.0) return x == n ? 1.0 : 0.0;
  return SousPiege(err, -1, -1.0, [&] { return Exp(LogBinomiale(x, p, n)); });
}

double LogDensiteBinomiale(double x, double p, double n, int16_t& err) {
  err = 0;
  if (p < 0.0 || p > 1.0 || x < 0.0 || x > n) return -1.0;
  return SousPiege(err, -1, -1.0, [&] { return LogBinomiale(x, p, n); });
}

// Walks the first count i and solves n2·i - n1·j = x for the second, so each i contributes at most
// one pair. For n1 = 2, n2 = 3, x = 1, the quotients for i = 0, 1, 2 are -0.5, 1 and 2.5, and only
// the pair (1, 1) counts.
double DensiteDifferenceBinomiales(double x, double p1, double n1, double p2, double n2, int16_t& err) {
  return SousPiege(err, -1, -1.0, [&] {
    double sum = 0.0;
    const double last = vb::CLng(n1);  // a 32-bit count: an unbounded n1 is an overflow, not a sum for ever
    for (double i = 0.0; i <= last; i += 1.0) {
      double j;
      if (n1 == n2) {
        j = ArrondiPair(i - x);
      } else {
        const double d = Divide(ArrondiPair(i * n2) - x, n1);
        j = ArrondiPair(d);
        // Only a whole quotient is a possible count; the small tolerance absorbs the rounding of
        // the division.
        if (!(std::fabs(j - d) < 1e-14)) continue;
      }
      if (j < 0.0 || j > n2) continue;
      const double P1 = DensiteBinomiale(i, p1, n1, err), P2 = DensiteBinomiale(j, p2, n2, err);
      // Both points lie in their supports: a -1 is a failure, not a factor.
      if (P1 == -1.0 || P2 == -1.0) vb::Raise(vb::err::InvalidArgument);
      sum += P1 * P2;
    }
    return sum;
  });
}

// Here p goes with the x counted trials and 1 - p with the r others, the reverse of
// DensiteBinomialeNegative, so the two are not interchangeable for the same p.
double DensiteBinomialeNegativeParBinomiale(double x, double p, double r, int16_t& err) {
  if (x < 0.0) return -1.0;
  // x + r = 0 would make the ratio below 0/0; waiting for no event puts all the mass at 0.
  if (x == 0.0 && r == 0.0) return 1.0;
  return SousPiege(err, -1, -1.0, [&] { return Divide(r, x + r) * DensiteBinomiale(x, p, x + r, err); });
}

// C(x + r - 1, x)·p^r·(1 - p)^x through log-gamma, so r need not be whole. For r = 2, x = 1, p =
// 0.5 it gives 2·0.125 = 0.25.
double DensiteBinomialeNegative(double x, double p, double r, int16_t& err) {
  if (x < 0.0) return -1.0;
  return SousPiege(err, -1, -1.0, [&] {
    return Exp(LnGamma(x + r) - LnGamma(x + 1.0) - LnGamma(r) + r * Log(p) + x * Log(1.0 - p));
  });
}

// n counts all trials, so n - r is what the law above counts; n < r becomes a negative point and
// returns -1.
double DensiteBinomialeNegativeEssais(double n, double p, double r, int16_t& err) {
  return DensiteBinomialeNegative(n - r, p, r, err);
}

double DensiteBinomialeNegativeMinimale(double x, double p, double c, int16_t& err) {
  if (x < 0.0 || x > c - 1.0) return -1.0;
  return SousPiege(err, -1, -1.0, [&] {
    const double coefficient = Exp(LogCombinaisons(vb::CLng(x + c - 1.0), vb::CLng(c - 1.0)));
    return coefficient * (vb::Power(1.0 - p, c) * vb::Power(p, x) + vb::Power(1.0 - p, x) * vb::Power(p, c));
  });
}

double DensiteBinomialeNegativeMaximale(double x, double p, double c, int16_t& err) {
  // The later side reaches c at trial n >= 2c, so n - c >= c: below c the
  // formula gives the minimum's probabilities, and the law would sum to 2.
  if (x < c || x > 1e100) return -1.0;
  return SousPiege(err, -1, -1.0, [&] {
    const double L = LogCombinaisons(vb::CLng(x + c - 1.0), vb::CLng(c - 1.0));
    // L is added inside each exponent because the coefficient alone can exceed the double range at
    // large x while its product with the powers does not.
    return Exp(L + c * Log(1.0 - p) + x * Log(p)) + Exp(L + c * Log(p) + x * Log(1.0 - p));
  });
}

// The same law counted from 0, so x = 0 here is x = c there.
double DensiteBinomialeNegativeMaximaleDecalee(double x, double p, double c, int16_t& err) {
  if (x < 0.0 || x > 1e100) return -1.0;
  return DensiteBinomialeNegativeMaximale(x + c, p, c, err);
}

double DensitePoisson(double x, double lambda, int16_t& err) {
  if (x < 0.0) return -1.0;
  return SousPiege(err, -1, -1.0, [&] { return Exp(x * Log(lambda) - lambda - LnGamma(x + 1.0)); });
}

// The trap works on a local flag, so a failed power shows only as the value -1.
double DensiteGeometrique(double x, double p, int16_t& /*never written*/) {
  if (x < 0.0) return -1.0;
  int16_t ignored = 0;
  return SousPiege(ignored, -1, -1.0, [&] { return p * vb::Power(1.0 - p, x); });
}

// Log(1 - theta) is negative for 0 < theta < 1, which the leading minus compensates. For theta =
// 0.5, x = 1 the result is 0.5/0.6931 = 0.7213.
double DensiteSerieLogarithmique(double x, double theta, int16_t& err) {
  if (x < 1.0) return -1.0;
  return SousPiege(err, -1, -1.0, [&] { return Divide(-vb::Power(theta, x), x * Log(1.0 - theta)); });
}

double DensiteZipf(double x, double s, double n, int16_t err) {
  if (x < 0.0 || x > n) return -1.0;
  return SousPiege(err, -1, -1.0, [&] {
    int16_t harmonic = 0;
    const double H = NombreHarmoniqueGeneralise(vb::CLng(n), s, harmonic);
    if (harmonic != 0) return -1.0;
    return Divide(vb::Power(x, -s), H);
  });
}

double DensiteBernoulli(double x, double p, int16_t& /*err*/) {
  if (x == 0.0) return 1.0 - p;
  if (x == 1.0) return p;
  return -1.0;
}

// The comparison is strict, so a tolerance of 0 gives -1 even at x = a.
double DensitePonctuelle(double x, double a, double tolerance) { return std::fabs(x - a) < tolerance ? 1.0 : -1.0; }

double DensiteHypergeometrique(double x, double N, double n, double m, int16_t& err) {
  // At least n + m - N draws must be marked once the unmarked ones run out: for N = 10, n = 6, m =
  // 7 the support is 3 to 6.
  if (x < std::max(0.0, n + m - N) || x > std::min(n, m)) return 0.0;
  // With no marked item, or with nothing but marked items, only one count is possible, 0 or n;
  // these cases are settled without the log-probability routine.
  if (m == 0.0) {
    if (N <= 0.0 || n <= 0.0) return 0.0;
    return x == 0.0 ? 1.0 : 0.0;
  }
  if (m == N) {
    if (N <= 0.0 || n <= 0.0) return 0.0;
    return x == n ? 1.0 : 0.0;
  }
  return SousPiege(err, -1, -1.0, [&] {
    // Not as a sum of log-gamma values: they cancel to a few digits at large counts.
    return Exp(LnProbabiliteHypergeometrique(x, N, n, m));
  });
}

double DensiteHypergeometriqueNonCentree(double x, double N, double n, double m, double psi, int16_t& err) {
  // This path follows the central law's rule, so at psi = 1 a point outside the support gives 0,
  // while any other psi gives -1.
  if (psi == 1.0) return DensiteHypergeometrique(x, N, n, m, err);
  const double lower = std::max(0.0, n + m - N), upper = std::min(n, m);
  if (x < lower || x > upper) return -1.0;
  return SousPiege(err, -1, -1.0, [&] {
    const double lnPsi = Log(psi);
    auto& g = CacheDensite.hypergeometriqueNonCentree;
    if (!(g.psi == psi && g.N == N && g.n == n && g.m == m)) {
      double sum = 0.0;
      for (double k = lower; k <= upper; k += 1.0) sum += TermeHypergeometriqueNonCentre(k, N, n, m, lnPsi);
      // The parameters are stored only once the sum is complete: a term that raises leaves the
      // previous group intact, never new parameters with an old sum.
      g.psi = psi;
      g.N = N;
      g.n = n;
      g.m = m;
      g.somme = sum;
      ++g.constructions;
    }
    // A fractional x is answered at its rounded count, since the weights exist only at whole
    // numbers.
    return Divide(TermeHypergeometriqueNonCentre(ArrondiPair(x), N, n, m, lnPsi), g.somme);
  });
}

double DensiteHypergeometriqueNegative(double x, double N, double r, double s, int16_t& err) {
  return DensiteBetaBinomiale(x, r, s - r + 1.0, N - s, err);
}

// x includes the r items waited for, so the beta-binomial count is x - r; an x below r falls
// outside its support.
double DensiteHypergeometriqueNegativeAlternative(double x, double N, double r, double s, int16_t& err) {
  return DensiteBetaBinomiale(x - r, r, s, N - r - s, err);
}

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
  return SousPiege(err, -1, -1.0, [&] {
    int16_t series = 0;
    // x - n is zero or negative, so the series ends by itself: for n = 5, x = 3 it has powers 0 to
    // 2 of 1 - t.
    const double F = Hypergeometrique2F1Polynome(vb::CLng(x - n), vb::CLng(x + a), vb::CLng(x + a + b), 1.0 - t, series);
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
    // For n > 0 this series does not end by itself as type 1's does, so its status is raised into
    // the trap instead of letting a partial value through.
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

double DensiteBetaBinomialeNegative(double x, double a, double b, double r, int16_t& err) {
  if (x < 0.0) return -1.0;
  return SousPiege(err, -1, -1.0, [&] {
    return Exp(LnGamma(x + r) - LnGamma(r) - LnGamma(x + 1.0) + MoinsLnBeta(a, b) + LnBeta(a + r, b + x));
  });
}

// The preceding law with n = x + r substituted, which is why the support starts at r.
double DensiteBetaBinomialeNegativeEssais(double n, double a, double b, double r, int16_t& err) {
  if (n < r) return -1.0;
  return SousPiege(err, -1, -1.0, [&] {
    return Exp(LnGamma(n) - LnGamma(r) - LnGamma(n - r + 1.0) + MoinsLnBeta(a, b) + LnBeta(a + r, b + n - r));
  });
}

double DensitePlayTheWinner(int32_t x, double q, int32_t N, int32_t s, int32_t t, int16_t& err) {
  if (q == 1.0) return DensitePlayTheWinnerRapportUn(x, N, s, t, err);
  return SousPiege(err, -1, -1.0, [&] {
    // The subtraction is done in 64 bits so that extreme counts cannot wrap before the result is
    // narrowed.
    const int32_t last = LongPlayTheWinner(int64_t{N} - s - t);
    if (x < 0 || x > last) return -1.0;
    auto& g = CacheDensite.playTheWinner;
    // A stored sum of 0 is the zero-filled group of start-up (q = N = s = t = 0
    // would find it "built" and divide by it), never a law's sum: rebuilt.
    if (!(g.q == q && g.N == N && g.s == s && g.t == t) || g.somme == 0.0) {
      double sum = 0.0;
      for (int32_t i = 0; i <= last; ++i) sum += TermePlayTheWinner(i, q, N, s, t);
      g.q = q;
      g.N = N;
      g.s = s;
      g.t = t;
      g.somme = sum;
      ++g.constructions;
    }
    return Divide(TermePlayTheWinner(x, q, N, s, t), g.somme);
  });
}

double DensitePlayTheWinnerRapportUn(int32_t x, int32_t N, int32_t s, int32_t t, int16_t& err) {
  const int64_t last = int64_t{N} - s - t;
  if (x < 0 || x > last) return -1.0;
  const double n = static_cast<double>(last);
  if (s != t) return DensiteBetaBinomiale(x, std::max(s, t), std::min(s, t) + 1.0, n, err);
  // Equal counts leave neither side ahead, so the two mirrored beta-binomial laws are averaged.
  if (s != 0) return (DensiteBetaBinomiale(x, s, s + 1.0, n, err) + DensiteBetaBinomiale(x, s + 1.0, s, n, err)) * 0.5;
  return x == 0 || x == N ? 0.5 : 0.0;
}

double DensiteBinomialeContinue(double x, double p, double n, int16_t& err) {
  if (p == 0.0) return 0.0;
  if (x < -1.0) return -1.0;
  return SousPiege(err, -1, -1.0, [&] { return Etalement(x, n, [&](double k) { return DensiteBinomiale(k, p, n, err); }); });
}

double DensitePoissonContinue(double x, double lambda, int16_t& err) {
  if (lambda == 0.0) return 0.0;
  if (x < -1.0) return -1.0;
  return SousPiege(err, -1, -1.0, [&] {
    // The Poisson law has no last support point, so a very large bound takes the place of one.
    return Etalement(x, kBorneInfinie, [&](double k) { return DensitePoisson(k, lambda, err); });
  });
}

double DensiteBinomialeNegativeContinue(double x, double p, double r, int16_t& err) {
  if (p == 0.0) return 0.0;
  if (x < -1.0) return -1.0;
  return SousPiege(err, -1, -1.0, [&] {
    return Etalement(x, kBorneInfinie, [&](double k) { return DensiteBinomialeNegative(k, p, r, err); });
  });
}

double DensiteHypergeometriqueContinue(double x, double N, double n, double m, double psi, int16_t& err) {
  const double lower = std::max(0.0, n + m - N), upper = std::min(n, m);
  if (x < lower - 1.0 || x > upper) return -1.0;
  return SousPiege(err, -1, -1.0, [&] {
    double b = -1.0, c = 0.0;
    if (x >= 0.0) {
      b = std::floor(x);
      c = DensiteHypergeometriqueNonCentree(b, N, n, m, psi, err);
    }
    return c + (x - b) * (DensiteHypergeometriqueNonCentree(b + 1.0, N, n, m, psi, err) - c);
  });
}
