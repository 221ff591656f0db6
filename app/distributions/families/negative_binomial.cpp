/*
 * Computes distribution functions, upper tails, densities, moments and random draws for the
 * negative binomial laws and the geometric law, and binds them into one record per law. The
 * negative binomial tails reduce to the incomplete beta function I_p(a, b), called as
 * RepartitionBeta(p, a, b), and each variant differs mainly in what x counts: failures, trials n,
 * n - c or n - 2c. The laws in trials and the shifted maximal law therefore move x and reuse the
 * functions of another count. Numerical work runs inside SousPiege, while values outside the
 * support are mostly answered before it.
 */
#include "app/distributions/families/negative_binomial.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <string_view>
#include <vector>

#include "app/distributions/codes/distribution_codes.h"
#include "app/distributions/codes/family_rows.h"
#include "app/distributions/codes/notation_values.h"
#include "app/distributions/codes/parameter_boxes.h"
#include "app/distributions/families/beta_distribution.h"
#include "app/distributions/families/binomial.h"
#include "app/distributions/families/density_helpers.h"
#include "app/distributions/families/moment_rows.h"
#include "app/distributions/families/random_variates.h"
#include "app/distributions/special/random_generator.h"
#include "app/distributions/special/special_functions.h"
#include "app/distributions/special/trapped_evaluation.h"
#include "app/platform/runtime/checked_math.h"
#include "app/platform/runtime/number_text.h"

using vb::Divide;
using vb::Log;
using vb::Exp;

namespace {

// Both ends are allowed, and a NaN fails the comparisons, so it is refused as well.
bool Probabilite(double p) { return p >= 0.0 && p <= 1.0; }

// ln of the largest double.
constexpr double kLnPlusGrandDouble = 709.782712893384;

}  // namespace

// P(X <= x) is I_p(s, x + 1), the chance that s successes come within x + s trials. With p = 0.5,
// s = 1 and x = 1 it is I_0.5(1, 2) = 0.75.
double RepartitionBinomialeNegative(double x, double p, double s, int16_t& err) {
  if (x < 0.0) return 0.0;
  return SousPiege(err, -1, -1.0, [&] { return RepartitionBeta(p, s, x + 1.0, err); });
}

// Uses I_q(b, a) = 1 - I_p(a, b), so the shape arguments change places along with p and q. For q =
// 0.5, s = 1, x = 1 it gives I_0.5(2, 1) = 0.25, the rest of the 0.75 above.
double ComplementBinomialeNegative(double x, double q, double s, int16_t& err) {
  if (x < 0.0) return 1.0;
  return SousPiege(err, -1, -1.0, [&] { return RepartitionBeta(q, x + 1.0, s, err); });
}

double RepartitionBinomialeNegativeEssais(double x, double p, double s, int16_t& err) {
  // Trials less the s successes leave failures: s = 3 and x = 5 trials make y = 2. Fewer than s
  // trials give y below 0 and a probability of 0.
  const double y = x - s;
  if (y < 0.0) return 0.0;
  return SousPiege(err, -1, -1.0, [&] { return RepartitionBeta(p, s, y + 1.0, err); });
}

// Takes q, not p, like the function it calls; x below s becomes negative there and gives 1.
double ComplementBinomialeNegativeEssais(double x, double q, double s, int16_t& err) {
  return ComplementBinomialeNegative(x - s, q, s, err);
}

// x counts n - c, and F is the chance that both sides have at least c among x + c trials. With c =
// 1, x = 1 and p = 0.5 the two terms are 0.75 and 0.25, so F = 0.5, the chance that two trials
// differ.
double RepartitionBinomialeNegativeMaximale(double x, double p, double c, int16_t& err) {
  if (x < 0.0) return 0.0;
  if (x >= 1e100) return 1.0;
  // The law is the same with successes and failures exchanged. Counted on the
  // rarer side both tails are small in the lower tail; on the other both lie
  // near 1 and their difference cancels to 0.
  const double rare = p > 0.5 && p <= 1.0 ? 1.0 - p : p;
  return SousPiege(err, -1, -1.0, [&] {
    const double first = RepartitionBeta(rare, c, x + 1.0, err);
    const double second = RepartitionBeta(rare, x + 1.0, c, err);
    // This test must come before the subtraction: two failures of -1 would cancel to 0 and pass
    // for a probability.
    if (first == -1.0 || second == -1.0) return -1.0;
    return std::max(0.0, first - second);  // below c - 1 the variable cannot lie
  });
}

// Past x + c trials the later side is still short of c when either side is:
// the two negative binomial upper tails, added, where F subtracts.
double ComplementBinomialeNegativeMaximale(double x, double p, double c, int16_t& err) {
  // The two events summed below exclude each other only when x + c trials are enough for at least
  // one side to reach c, which holds from x = c - 1 on. At c = 1, x = 1, p = 0.5 the terms are
  // 0.25 each and the tail 0.5.
  if (x < 0.0 || x <= c - 1.0) return 1.0;  // where F is 0, its formula 0 or below
  if (x >= 1e100) return 0.0;
  return SousPiege(err, -1, -1.0, [&] {
    const double first = RepartitionBeta(p, x + 1.0, c, err);
    const double second = RepartitionBeta(1.0 - p, x + 1.0, c, err);
    // A failed term has to be caught here, since -1 added to the other tail would no longer equal
    // -1.
    if (first == -1.0 || second == -1.0) return -1.0;
    return std::min(1.0, first + second);  // below c - 1 the variable cannot lie
  });
}

// Adds the chances that either side reaches r within x + r trials. Both cannot do so while x <= r
// - 1, so nothing is counted twice; past r - 1 one side has surely finished. With r = 2, x = 0 and
// p = 0.5 each term is 0.25, so F = 0.5.
double RepartitionBinomialeNegativeMinimale(double x, double p, double r, int16_t& err) {
  if (x < 0.0) return 0.0;
  if (x > r - 1.0) return 1.0;
  return SousPiege(err, -1, -1.0, [&] { return RepartitionBeta(p, r, x + 1.0, err) + RepartitionBeta(1.0 - p, r, x + 1.0, err); });
}

// F is P(Y >= r) + P(Y <= x) for Y ~ B(x + r, p): at a whole x the upper
// tail is the binomial terms between them, summed, where 1 - F cancels.
double ComplementBinomialeNegativeMinimale(double x, double p, double r, int16_t& err) {
  if (x < 0.0) return 1.0;
  if (x >= r - 1.0) return 0.0;
  // The sum below needs a whole number of trials x + r, so a fractional x goes through F instead.
  if (x != std::floor(x)) return Complement(RepartitionBinomialeNegativeMinimale(x, p, r, err));
  return SousPiege(err, -1, -1.0, [&] {
    double sum = 0.0;
    // Runs over the counts j = r - 1 down to x + 1, where neither side has r yet. With r = 3, x =
    // 0 and p = 0.5 the terms are j = 2 and j = 1 of three trials, 0.375 each, a tail of 0.75. The
    // cost grows with r - 1 - x.
    for (double j = r - 1.0; j > x; j -= 1.0) {
      const double P = DensiteBinomiale(j, p, x + r, err);
      // A negative density is the failure value, so it ends the sum instead of being added to it.
      if (P < 0.0) return -1.0;
      sum += P;
    }
    return std::min(1.0, sum);
  });
}

double RepartitionGeometrique(double x, double p, int16_t& err) {
  // Tested before the sign of x, so a bad p is flagged even for a negative x. A NaN x needs its
  // own test because x < 0.0 is false for it.
  if (!Probabilite(p) || std::isnan(x)) {
    err = -1;  // no law: 1 - (1 - p)^(x + 1) would leave [0, 1]
    return -1.0;
  }
  if (x < 0.0) return 0.0;
  // The law exceeds x when x + 1 trials all fail: p = 0.25 and x = 1 give 1 - 0.75² = 0.4375.
  return SousPiege(err, -1, -1.0, [&] { return 1.0 - vb::Power(1.0 - p, x + 1.0); });
}

// (1 - p)^(x + 1) through log1p, which keeps the digits of a small p.
double ComplementGeometrique(double x, double p, int16_t& err) {
  if (!Probabilite(p) || std::isnan(x)) {
    err = -1;
    return -1.0;
  }
  if (x < 0.0) return 1.0;
  // At p = 1, log1p gives minus infinity and std::exp turns it into the exact tail 0.
  return SousPiege(err, -1, -1.0, [&] { return std::exp((x + 1.0) * std::log1p(-p)); });
}

double DensiteBinomialeNegativeParBinomiale(double x, double p, double r, int16_t& err) {
  if (x < 0.0) return -1.0;
  // Without this case the factor r / (x + r) would be 0 / 0.
  if (x == 0.0 && r == 0.0) return 1.0;
  // The factor keeps the arrangements whose last trial belongs to the r counted ones: for x = 2
  // and r = 3 it takes 3/5 of the 10 binomial arrangements, leaving C(4, 2) = 6.
  return SousPiege(err, -1, -1.0, [&] { return Divide(r, x + r) * DensiteBinomiale(x, p, x + r, err); });
}

double DensiteBinomialeNegative(double x, double p, double r, int16_t& err) {
  if (x < 0.0) return -1.0;
  return SousPiege(err, -1, -1.0, [&] {
    // Summing logarithms keeps large gamma values from overflowing, and LnGamma admits a
    // fractional r. For x = 2, r = 3 and p = 0.5 this is ln(6 / 32), hence 0.1875.
    return Exp(LnGamma(x + r) - LnGamma(x + 1.0) - LnGamma(r) + r * Log(p) + x * Log(1.0 - p));
  });
}

double DensiteBinomialeNegativeEssais(double n, double p, double r, int16_t& err) {
  // Fewer trials than r make the first argument negative, which yields -1 without touching err.
  return DensiteBinomialeNegative(n - r, p, r, err);
}

double DensiteBinomialeNegativeMinimale(double x, double p, double c, int16_t& err) {
  // The side that loses has at most c - 1 when the other reaches c, so the support ends there.
  if (x < 0.0 || x > c - 1.0) return -1.0;
  return SousPiege(err, -1, -1.0, [&] {
    // L is ln C(x + c - 1, c - 1): the final trial is fixed as the winner's c-th, and only the
    // earlier ones can be arranged. With c = 2, x = 1 and p = 0.5 this gives 2 · (0.125 + 0.125) =
    // 0.5.
    const double L = LogCombinaisons(vb::CLng(x + c - 1.0), vb::CLng(c - 1.0));
    const double a = vb::Power(1.0 - p, c) * vb::Power(p, x), b = vb::Power(1.0 - p, x) * vb::Power(p, c);
    // With c in the hundreds the coefficient overflows and the powers
    // underflow where their product does not: each term from its logarithm.
    const bool perdu = p > 0.0 && p < 1.0 && (a < DBL_MIN || b < DBL_MIN);
    // The direct product is kept while Exp(L) fits a double and neither term has sunk below
    // DBL_MIN. At p = 0 or 1 a zero power is exact and the other form would need the logarithm of
    // 0, so perdu stays false there.
    if (L < kLnPlusGrandDouble && !perdu) return Exp(L) * (a + b);
    return Exp(L + c * Log(1.0 - p) + x * Log(p)) + Exp(L + x * Log(1.0 - p) + c * Log(p));
  });
}

double DensiteBinomialeNegativeMaximale(double x, double p, double c, int16_t& err) {
  // The later side reaches c at trial n >= 2c, so n - c >= c: below c the
  // formula gives the minimum's probabilities, and the law would sum to 2.
  if (x < c || x > 1e100) return -1.0;
  return SousPiege(err, -1, -1.0, [&] {
    const double L = LogCombinaisons(vb::CLng(x + c - 1.0), vb::CLng(c - 1.0));
    // One term for each side finishing last, with its c-th success on the final trial. With c = 1,
    // x = 1 and p = 0.5 both are 0.25 and the density is 0.5.
    return Exp(L + c * Log(1.0 - p) + x * Log(p)) + Exp(L + c * Log(p) + x * Log(1.0 - p));
  });
}

double DensiteBinomialeNegativeMaximaleDecalee(double x, double p, double c, int16_t& err) {
  if (x < 0.0 || x > 1e100) return -1.0;
  // Here x counts n - 2c, so x = 0 becomes c, the first value of the law counted as n - c.
  return DensiteBinomialeNegativeMaximale(x + c, p, c, err);
}

double DensiteGeometrique(double x, double p, int16_t& /*never written*/) {
  if (x < 0.0) return -1.0;
  // SousPiege needs a flag to write; this local one keeps the caller's untouched, so a failure
  // shows only as the value -1.
  int16_t ignored = 0;
  // Far out, 1 - p rounded once takes x roundings into the power (1e-8 at
  // x = 3e8 for p = 1e-7): its logarithm from p itself.
  return SousPiege(ignored, -1, -1.0,
                   [&] { return x > 1e6 ? p * vb::Exp(x * std::log1p(-p)) : p * vb::Power(1.0 - p, x); });
}

double DensiteBinomialeNegativeContinue(double x, double p, double r, int16_t& err) {
  // Answered first, because the density below takes Log(p).
  if (p == 0.0) return 0.0;
  // Values from -1 up to 0 go on to Etalement, whereas the discrete density rejects every negative
  // x.
  if (x < -1.0) return -1.0;
  return SousPiege(err, -1, -1.0, [&] {
    return Etalement(x, kBorneInfinie, [&](double k) { return DensiteBinomialeNegative(k, p, r, err); });
  });
}

namespace {

// The riff-shuffle variable and the shifted maximum negative binomial, by
// rejection from the negative binomial of p or 1 - p.
int32_t TireBinomialeNegativeMinimale(double p, int32_t r, int32_t& seed, int16_t& err) {
  return static_cast<int32_t>(SousPiege(err, -1, -1.0, [&] {
    // The inner calls get their own flag, so the test in the loop sees their failures and not
    // whatever err held on entry.
    int16_t propre = 0;
    // F is the chance that the side of probability p reaches r first, so pp picks the winner with
    // its true weight; a draw is then kept only if the loser has at most r - 1. With r = 1 and p =
    // 0.7, F is 0.7. The uniform is drawn once, before the loop, since a new choice at each try
    // would change these weights.
    const double F = RepartitionBinomialeNegative(r - 1, p, r, propre);
    const double pp = TireUniforme(seed) < F ? p : 1 - p;
    for (int32_t essai = 0; essai < kEssaisMaximum; ++essai) {
      const int32_t x = TireBinomialeNegative(pp, r, seed, propre);
      if (propre < 0) break;  // a draw that fails fails every try (pp = 0)
      if (x <= r - 1) return static_cast<double>(x);
    }
    err = -1;
    return -1.0;
  }));
}

int32_t TireBinomialeNegativeMaximaleDecalee(double p, int32_t r, int32_t& seed, int16_t& err) {
  return static_cast<int32_t>(SousPiege(err, -1, -1.0, [&] {
    int16_t propre = 0;
    // The opposite weight: F is the chance that the side of probability p finishes last. With r =
    // 1 and p = 0.7 it is 0.3, the chance that the first trial goes to the other side.
    const double F = 1 - RepartitionBinomialeNegative(r - 1, p, r, propre);
    const double pp = TireUniforme(seed) < F ? p : 1 - p;
    for (int32_t essai = 0; essai < kEssaisMaximum; ++essai) {
      const int32_t x = TireBinomialeNegative(pp, r, seed, propre);
      if (propre < 0) break;  // a draw that fails fails every try (pp = 0)
      // Accepted draws are at least r, so the shifted value starts at 0.
      if (x >= r) return static_cast<double>(x - r);
    }
    err = -1;
    return -1.0;
  }));
}

std::string NotationBinNeg(ValeursNotation& v) {
  return std::string(MotsDeNotation().binNegCourt) + "#(" + v.s[1] + ";" + v.f[2] + ")";
}

std::string NotationBinNegMax(ValeursNotation& v) {
  return std::string(MotsDeNotation().binNegMax) + "(" + v.f[1] + ";" + v.s[2] + ")";
}

// G_k of the maximal and minimal negative binomial rows.
double FacteurMontant(double c, int k) {
  // The product c(c + 1)...(c + k - 1), which is 1 for k = 0: c = 3 and k = 2 give 3 · 4 = 12.
  double r = 1;
  for (int i = 0; i < k; ++i) r *= c + i;
  return r;
}

// The moment field of a record passes no code, so small wrappers such as this one fix it for the
// shared rows.
void Moments1BN1(const ParametresMoments& p, EtatMoments& L, const std::vector<double>& d, int16_t& r) {
  MomentsBinomialeNegative(Code1BN1, p, L, d, r);
}

void Moments1BN2(const ParametresMoments& p, EtatMoments& L, const std::vector<double>& d, int16_t& r) {
  MomentsBinomialeNegative(Code1BN2, p, L, d, r);
}

void MomentsBinomialeNegativeExtreme(std::string_view code, const ParametresMoments& parametres, EtatMoments& L,
                                     const std::vector<double>&, int16_t&) {
  const double p1 = parametres.p1, p2 = parametres.p2;
  const double p = p1, c = p2, q = 1 - p;
  double G[5] = {0, 0, 0, 0, 0};
  for (int k = 1; k <= 4; ++k) {
    // For k above 1 the shape c - k is held at 0, as a small c would make it negative.
    const double a = k == 1 ? c - 1 : std::max(0.0, c - k);
    int16_t f = 0;
    // The ratios belong to the two possible sides, and each beta factor restricts its side's
    // factorial moment to the law's range, up to c - 1 for the minimum and from c for the maximum.
    const double qp = std::pow(vb::Divide(q, p), k), pq = std::pow(vb::Divide(p, q), k);
    const double s = code == Code1BNMin ? qp * RepartitionBeta(p, c + k, a, f) + pq * RepartitionBeta(q, c + k, a, f)
                                        : qp * RepartitionBeta(q, a, c + k, f) + pq * RepartitionBeta(p, a, c + k, f);
    // G[k] is the factorial moment E[X(X - 1)...(X - k + 1)]. For the minimum law with c = 2 and p
    // = 0.5, G[1] = 2 · (0.125 + 0.125) = 0.5, the mean of a variable that is 0 or 1 with equal
    // chances.
    G[k] = FacteurMontant(c, k) * s;
  }
  // Turns factorial moments into raw ones. Each line builds on the previous: Y3 comes to G3 + 3·G2
  // + G1, and Y4 to G4 + 6·G3 + 7·G2 + G1.
  const double Y1 = G[1], Y2 = G[2] + Y1, Y3 = 3 * Y2 + G[3] - 2 * Y1, Y4 = 6 * Y3 + G[4] - 11 * Y2 + 6 * Y1;
  if (code == Code1BNMax1) {
    // Moves the raw moments from n - c to n - 2c by expanding E[(D + c)^k] and solving for the
    // highest power of D, so m1, m2, m3 and m4 must be computed in this order.
    const double m1 = Y1 - c, m2 = Y2 - 2 * c * m1 - c * c, m3 = Y3 - 3 * c * m2 - 3 * c * c * m1 - c * c * c;
    const double m4 = Y4 - 4 * c * m3 - 6 * c * c * m2 - 4 * c * c * c * m1 - std::pow(c, 4);
    L.Brut(1, m1), L.Brut(2, m2), L.Brut(3, m3), L.Brut(4, m4);
  } else {
    L.Brut(1, Y1), L.Brut(2, Y2), L.Brut(3, Y3), L.Brut(4, Y4);
  }
}

void Moments1BNMax1(const ParametresMoments& p, EtatMoments& L, const std::vector<double>& d, int16_t& r) {
  MomentsBinomialeNegativeExtreme(Code1BNMax1, p, L, d, r);
}

void Moments1BNMax2(const ParametresMoments& p, EtatMoments& L, const std::vector<double>& d, int16_t& r) {
  MomentsBinomialeNegativeExtreme(Code1BNMax2, p, L, d, r);
}

void Moments1BNMin(const ParametresMoments& p, EtatMoments& L, const std::vector<double>& d, int16_t& r) {
  MomentsBinomialeNegativeExtreme(Code1BNMin, p, L, d, r);
}

void Moments1G(const ParametresMoments& parametres, EtatMoments& L, const std::vector<double>&, int16_t&) {
  const double p1 = parametres.p1;
  const double p = p1, q = 1 - p;
  // The same values as the negative binomial row with n = 1: p = 0.5 gives a mean of 1, a variance
  // of 2 and central moments of 6 and 38.
  L.Central(vb::Divide(q, p), vb::Divide(q, p * p), vb::Divide((q + 1) * q, p * p * p),
            vb::Divide(9 * q * q, std::pow(p, 4)) + vb::Divide(q, p * p), 4);
}

// The start of the integer quantile search: failures before the b-th success
// of probability a (trials, b more).
template <bool essais>
bool DepartBinomialeNegative(double a, double b, double, double& moyenne, double& ecart, double& asymetrie) {
  // Written as a negation so that a NaN is refused too. a = 1 is excluded because v would be 0 and
  // the skewness would divide by it; on false the three outputs are left unwritten.
  if (!(a > 0 && a < 1 && b > 0 && b < 1e15)) return false;
  const double v = b * (1 - a);
  // With a = 0.5 and b = 4, v is 2: the mean is 4 failures or 8 trials, the deviation 2.83 and the
  // skewness 1.06.
  moyenne = v / a + (essais ? b : 0);
  ecart = std::sqrt(v) / a;
  asymetrie = (2 - a) / std::sqrt(v);
  return true;
}

}  // namespace

void MomentsBinomialeNegative(std::string_view code, const ParametresMoments& parametres, EtatMoments& L,
                              const std::vector<double>&, int16_t&) {
  const double p1 = parametres.p1, p2 = parametres.p2;
  const double p = p1, n = p2, q = 1 - p;
  // Counting trials adds the constant n to the mean and leaves the central moments alone. With n =
  // 3 and p = 0.5 the mean is 3 failures or 6 trials, and the variance is 6 in both.
  L.Central(vb::Divide(n * q, p) + (code == Code1BN2 ? n : 0), vb::Divide(n * q, p * p),
            vb::Divide(n * q * (q + 1), p * p * p), vb::Divide(n * q * (p * p + 3 * n * q + 6 * q), std::pow(p, 4)), 4);
}

namespace {

// The explorer's boxes: the minimum negative law's count c is above 1.
int LectureMinimum(BoitesLoi& b) { return b.v[2] > 1 ? 0 : 2; }

}  // namespace

// The records of the laws of this file.
std::span<const Famille> FamillesBinomialesNegatives() {
  // Built once and kept for the life of the program, as the span handed out refers to it.
  static const Famille kFamilles[] = {
      {.code = Code1BN1,
       .entiere = true,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             return RepartitionBinomialeNegative(c.z, c.P1, c.P2, e);
           },
       // From q = 1 - p, as the law's own upper tail takes it.
       .complement =
           [](ComposanteRepartition& c, int16_t& e) {
             return ComplementBinomialeNegative(c.z, 1.0 - c.P1, c.P2, e);
           },
       .densite =
           [](ComposanteDensite& c, double x, int16_t& e) {
             return DensiteBinomialeNegative(x, c.P1, c.P2, e);
           },
       .departCompte = DepartBinomialeNegative<false>,
       .borneInf = BorneZero,
       .borneSup = BorneSupInfinie,
       .arguments = [](double P1, double P2, double, double, double) { return P1 > 0 && P1 <= 1 && P2 > 0; },
       .notation = NotationBinNeg,
       .noms = {"Binomiale - Négative 1 [n-s]", "Binomial - Negative [n-a]"},
       .parametres = {.boites = {kNomPhi, {2, "s"}}},
       .moments = Moments1BN1,
       .tirageEntier =
           [](double& x, double p, double r, double, double, int32_t& seed, int16_t& err) {
             x = TireBinomialeNegative(p, CompteBinomialeNegative(r), seed, err);
           }},
      {.code = Code1BN2,
       .entiere = true,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             return RepartitionBinomialeNegativeEssais(c.z, c.P1, c.P2, e);
           },
       .complement =
           [](ComposanteRepartition& c, int16_t& e) {
             return ComplementBinomialeNegativeEssais(c.z, 1.0 - c.P1, c.P2, e);
           },
       .densite =
           [](ComposanteDensite& c, double x, int16_t& e) {
             return DensiteBinomialeNegativeEssais(x, c.P1, c.P2, e);
           },
       .departCompte = DepartBinomialeNegative<true>,
       // Trials of a fractional count s are s plus a whole number of failures.
       .origine = [](double, double P2, double, double, double) { return P2 == std::floor(P2) ? 0.0 : P2; },
       .borneInf = BorneParametreB,
       .borneSup = BorneSupInfinie,
       .arguments = [](double P1, double P2, double, double, double) { return P1 > 0 && P1 <= 1 && P2 > 0; },
       .notation = NotationBinNeg,
       .noms = {"Binomiale - Négative 2 [n]", "Binomial - Negative [n]"},
       .parametres = {.boites = {kNomPhi, {2, "a"}}},
       .moments = Moments1BN2,
       .tirageEntier =
           [](double& x, double p, double r, double, double, int32_t& seed, int16_t& err) {
             x = TireBinomialeNegativeEssais(p, CompteBinomialeNegative(r), seed, err);
           }},
      {.code = Code1BNMax1,
       .entiere = true,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             // The record's variable is n - 2c and the function expects n - c, so P2 is added:
             // with c = 3, z = 0 becomes x = 3, that is six trials.
             return RepartitionBinomialeNegativeMaximale(c.z + c.P2, c.P1, c.P2, e);
           },
       .complement =
           [](ComposanteRepartition& c, int16_t& e) {
             return ComplementBinomialeNegativeMaximale(c.z + c.P2, c.P1, c.P2, e);
           },
       .densite =
           [](ComposanteDensite& c, double x, int16_t& e) {
             // No shift here, since this density adds c itself; adding P2 as above would count it
             // twice.
             return DensiteBinomialeNegativeMaximaleDecalee(x, c.P1, c.P2, e);
           },
       .borneInf = BorneZero,
       .borneSup = BorneSupInfinie,
       .arguments =
           [](double P1, double P2, double, double, double) {
             return ProbabiliteAdmise(P1) && P2 >= 0 && NombreEntier(P2);
           },
       .notation = NotationBinNegMax,
       .noms = {"Binomiale - Négative maximale [n-2c]", "Binomial - Maximum negative [n-2c]"},
       .parametres = {.boites = {kNomPhi, {2, "c"}}},
       .moments = Moments1BNMax1,
       .tirageEntier =
           [](double& x, double p, double r, double, double, int32_t& seed, int16_t& err) {
             x = TireBinomialeNegativeMaximaleDecalee(p, VersLong(r), seed, err);
           }},
      {.code = Code1BNMax2,
       .entiere = true,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             return RepartitionBinomialeNegativeMaximale(c.z, c.P1, c.P2, e);
           },
       .complement =
           [](ComposanteRepartition& c, int16_t& e) {
             return ComplementBinomialeNegativeMaximale(c.z, c.P1, c.P2, e);
           },
       .densite =
           [](ComposanteDensite& c, double x, int16_t& e) {
             return DensiteBinomialeNegativeMaximale(x, c.P1, c.P2, e);
           },
       .borneInf = BorneParametreB,
       .borneSup = BorneSupInfinie,
       .arguments =
           [](double P1, double P2, double, double, double) {
             return ProbabiliteAdmise(P1) && P2 >= 0 && NombreEntier(P2);
           },
       .notation = NotationBinNegMax,
       .noms = {"Binomiale - Négative maximale [n-c]", "Binomial - Maximum negative [n-c]"},
       .parametres = {.boites = {kNomPhi, {2, "c"}}},
       .moments = Moments1BNMax2,
       .tirageEntier =
           [](double& x, double p, double r, double, double, int32_t& seed, int16_t& err) {
             // The draw counts n - 2c, so r is added back to return n - c.
             x = VersLong(TireBinomialeNegativeMaximaleDecalee(p, VersLong(r), seed, err) + r);
           }},
      {.code = Code1BNMin,
       .entiere = true,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             return RepartitionBinomialeNegativeMinimale(c.z, c.P1, c.P2, e);
           },
       .complement =
           [](ComposanteRepartition& c, int16_t& e) {
             return ComplementBinomialeNegativeMinimale(c.z, c.P1, c.P2, e);
           },
       .densite =
           [](ComposanteDensite& c, double x, int16_t& e) {
             return DensiteBinomialeNegativeMinimale(x, c.P1, c.P2, e);
           },
       .borneInf = BorneZero,
       .borneSup = [](const ComposanteBorne& r) { r.v(r.b - 1); },
       .arguments =
           [](double P1, double P2, double, double, double) {
             return ProbabiliteAdmise(P1) && P2 >= 0 && NombreEntier(P2);
           },
       .notation =
           [](ValeursNotation& v) {
             return std::string(MotsDeNotation().binNegMin) + "(" + v.f[1] + ";" + v.s[2] + ")";
           },
       .noms = {"Binomiale - Négative minimale (riff-shuffle)", "Binomial - Minimum negative (riff-shuffle)"},
       .parametres = {.boites = {kNomPhi, {2, "c"}}},
       .moments = Moments1BNMin,
       .tirageEntier =
           [](double& x, double p, double r, double, double, int32_t& seed, int16_t& err) {
             x = TireBinomialeNegativeMinimale(p, VersLong(r), seed, err);
           },
       .lecture = LectureMinimum},
      {.code = Code1G,
       .entiere = true,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             return RepartitionGeometrique(c.z, c.P1, e);
           },
       .complement =
           [](ComposanteRepartition& c, int16_t& e) {
             return ComplementGeometrique(c.z, c.P1, e);
           },
       .densite =
           [](ComposanteDensite& c, double x, int16_t& e) {
             return DensiteGeometrique(x, c.P1, e);
           },
       .borneInf = BorneZero,
       .borneSup = BorneSupInfinie,
       .arguments = [](double P1, double, double, double, double) { return P1 > 0 && P1 <= 1; },
       .notation = [](ValeursNotation& v) { return std::string(MotsDeNotation().geo) + "#(" + v.s[1] + ")"; },
       .noms = {"Géométrique", "Geometric"},
       .parametres = {.boites = {kNomPhi}},
       .moments = Moments1G,
       .tirageEntier =
           [](double& x, double p, double, double, double, int32_t& seed, int16_t&) {
             // Inverts the upper tail (1 - p)^k at a uniform draw. With p = 0.5 and a draw of 0.2
             // the quotient is 2.32, y is 1.32, and the next line returns 1 + 1 = 2.
             const double y = vb::Divide(vb::Log(TireUniforme(seed)), vb::Log(1 - p)) - 1;
             x = VersLong(std::floor(y) + 1);
           }},
  };
  return kFamilles;
}
