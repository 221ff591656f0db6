/*
 * Computes cumulative probabilities, moments, notation and integer draws for laws that count
 * successes, failures or trials, plus the one-point law. The cumulative functions settle points
 * outside the support first, then reduce to an incomplete beta, a chi-square tail, a power or a
 * summed series, with SousPiege turning a run-time error into -1 and the flag -1. The moment
 * routines hand raw moments, central moments or cumulants to an EtatMoments, whichever is simplest
 * for the law. The table at the end joins these pieces into one record per law; its lambdas pick
 * the parameters and apply the shifts between variants that count from different origins.
 */
#include "app/distributions/families/counting_distributions.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

#include "app/distributions/families/beta_distribution.h"
#include "app/distributions/families/discrete_probabilities.h"
#include "app/distributions/codes/distribution_codes.h"
#include "app/distributions/codes/family_rows.h"
#include "app/distributions/families/library_distributions.h"
#include "app/distributions/codes/notation_values.h"
#include "app/distributions/families/moment_rows.h"
#include "app/distributions/families/random_variates.h"
#include "app/distributions/special/random_generator.h"
#include "app/distributions/special/rounding.h"
#include "app/distributions/special/trapped_evaluation.h"
#include "app/platform/runtime/checked_math.h"
#include "app/platform/runtime/number_text.h"

namespace {

// A partial sum of the logarithmic series at or above this value ends the summation and is
// reported as exactly 1.
constexpr double kPresqueUn = 0.99999999999999;

// Both comparisons are false for a NaN, so a NaN p is refused along with values outside [0, 1].
bool Probabilite(double p) { return p >= 0.0 && p <= 1.0; }

}  // namespace

// P(X <= x) is the beta distribution function at 1 - p with parameters n - x and x + 1. For n = 2,
// p = 0.5, x = 1 this is I_0.5(1, 2) = 1 - 0.25 = 0.75, which is the chance of not getting two
// successes.
double RepartitionBinomiale(double x, double p, int32_t n, int16_t& err) {
  if (x < 0.0) return 0.0;
  // Must come before the beta call: at x = n its first parameter n - x would be 0, and beyond n
  // negative.
  if (x >= static_cast<double>(n)) return 1.0;
  return SousPiege(err, -1, -1.0, [&] { return RepartitionBeta(1.0 - p, n - x, x + 1.0, err); });
}

// x counts the failures before the s-th success. At most x failures means at least s successes in
// s + x trials, hence I_p(s, x + 1); with s = 1 and x = 0 it reduces to p.
double RepartitionBinomialeNegative(double x, double p, double s, int16_t& err) {
  if (x < 0.0) return 0.0;
  return SousPiege(err, -1, -1.0, [&] { return RepartitionBeta(p, s, x + 1.0, err); });
}

// Same law as RepartitionBinomialeNegative, but x counts the trials, successes included. Taking s
// off gives the failures, so fewer than s trials has probability 0.
double RepartitionBinomialeNegativeEssais(double x, double p, double s, int16_t& err) {
  const double y = x - s;
  if (y < 0.0) return 0.0;
  return SousPiege(err, -1, -1.0, [&] { return RepartitionBeta(p, s, y + 1.0, err); });
}

// With n the trials needed until successes and failures both number at least c, x is n - c. The
// first beta is the chance of at least c successes in n trials; the second takes away the cases
// with fewer than c failures. For c = 1, p = 0.5, x = 1, so two trials, 0.75 - 0.25 = 0.5.
double RepartitionBinomialeNegativeMaximale(double x, double p, double c, int16_t& err) {
  if (x < 0.0) return 0.0;
  if (x >= 1e100) return 1.0;
  return SousPiege(err, -1, -1.0, [&] {
    const double first = RepartitionBeta(p, c, x + 1.0, err);
    const double second = RepartitionBeta(p, x + 1.0, c, err);
    // The -1 must be caught before the subtraction: two failures would give 0 and a failed second
    // term would add 1, and both could pass for a result.
    if (first == -1.0 || second == -1.0) return -1.0;
    return std::max(0.0, first - second);  // below c - 1 the variable cannot lie
  });
}

// Here the trials stop when either successes or failures reach r, and x is n - r. The two beta
// terms are the chances that one side or the other has got there. For r = 2, p = 0.5, x = 0 each
// is 0.25, so two trials are enough with probability 0.5.
double RepartitionBinomialeNegativeMinimale(double x, double p, double r, int16_t& err) {
  if (x < 0.0) return 0.0;
  // By 2r - 1 trials one side must have reached r, so x = r - 1 already gives 1. Past it both
  // sides can have r, the two events overlap and their sum would exceed 1.
  if (x > r - 1.0) return 1.0;
  return SousPiege(err, -1, -1.0, [&] { return RepartitionBeta(p, r, x + 1.0, err) + RepartitionBeta(1.0 - p, r, x + 1.0, err); });
}

// x counts the failures before the first success: more than x of them means x + 1 failures in a
// row. With p = 0.25 and x = 1 the result is 1 - 0.75^2 = 0.4375. The parameter test comes before
// the support test, so a refused p is flagged even for a negative x.
double RepartitionGeometrique(double x, double p, int16_t& err) {
  if (!Probabilite(p) || std::isnan(x)) {
    err = -1;  // no law: 1 - (1 - p)^(x + 1) would leave [0, 1]
    return -1.0;
  }
  if (x < 0.0) return 0.0;
  return SousPiege(err, -1, -1.0, [&] { return 1.0 - vb::Power(1.0 - p, x + 1.0); });
}

// Uses the identity between a Poisson count and a chi-square with 2(x + 1) degrees of freedom. For
// x = 0 and lambda = 1 it is the chance that a chi-square with 2 degrees exceeds 2, e^-1 or about
// 0.368.
double RepartitionPoisson(double x, double lambda, int16_t& err) {
  if (x < 0.0) return 0.0;
  // P(χ²_(2x+2) > 2λ) directly: as 1 minus the other tail a small lower tail
  // of the count lost every digit.
  return SousPiege(err, -1, -1.0, [&] { return RepartitionKhiDeuxComplement(2.0 * lambda, 2.0 * (x + 1.0), err); });
}

// Sums the terms -p^k / (k ln(1 - p)) from k = 1. A point below 1 gives 0 before p is looked at;
// from 1 on, a p above 0.9999 is refused, since the terms shrink by a ratio that tends to p and
// would take very long to fade.
double RepartitionSerieLogarithmique(double x, double p, int16_t& err) {
  if (x < 1.0) return 0.0;
  if (std::isnan(x) || p > 0.9999) {
    err = -1;
    return -1.0;
  }
  return SousPiege(err, -1, -1.0, [&] {
    // The term for k = 1. With p = 0.5 it is 0.5 / 0.6931, about 0.7213; the recurrence below then
    // gives 0.1803 for k = 2, and the sum reaches 0.9017.
    double P = vb::Checked(p * vb::Divide(-1.0, vb::Log(1.0 - p)));
    double sum = P;
    if (x > 1.0) {
      const double m = ArrondiPair(x);
      // k and m are doubles, so a huge x needs no conversion to an integer type; the loop then
      // ends through one of the two tests on the sum rather than at m.
      for (double k = 2.0; k <= m && sum < kPresqueUn; k += 1.0) {
        P = vb::Checked((k - 1.0) * p * P / k);
        // The terms only fall: one that leaves the sum as it is ends it, where
        // rounding keeps the sum short of 1 - 1e-14 for up to x steps.
        if (sum + P == sum) break;
        sum += P;
      }
    }
    return sum >= kPresqueUn ? 1.0 : sum;
  });
}

// The step at 0 has height 1 - p and the one at 1 brings the total to 1. As in
// RepartitionGeometrique, p is tested before x, so a refused p is flagged wherever the point lies.
double RepartitionBernoulli(double x, double p, int16_t& err) {
  if (!Probabilite(p) || std::isnan(x)) {
    err = -1;
    return -1.0;
  }
  if (x < 0.0) return 0.0;
  if (x >= 1.0) return 1.0;
  return 1.0 - p;
}

// The tolerance lets a point that rounding left just short of a count as having reached it. It is
// absolute: for a = 1000 it is below half the spacing of doubles, and the test becomes exactly x
// >= a.
double RepartitionPonctuelle(double x, double a) { return x >= a - 1e-14 ? 1.0 : 0.0; }

namespace {

std::string NotationBinNeg(ValeursNotation& v) {
  return std::string(MotsDeNotation().binNegCourt) + "#(" + v.s[1] + ";" + v.f[2] + ")";
}

std::string NotationBinNegMax(ValeursNotation& v) {
  return std::string(MotsDeNotation().binNegMax) + "(" + v.f[1] + ";" + v.s[2] + ")";
}

// G_k of the maximal and minimal negative binomial rows.
double FacteurMontant(double c, int k) {
  // The rising product c(c + 1)…(c + k - 1), which is 1 for k = 0; c = 3 and k = 2 give 3 * 4 =
  // 12.
  double r = 1;
  for (int i = 0; i < k; ++i) r *= c + i;
  return r;
}

// A variable worth 0 or 1 equals its own powers, so its raw moments are all p. The third and
// fourth are left out at p = 0 and p = 1, where the variance is 0.
void Moments1Ber(const ParametresMoments& parametres, EtatMoments& L, const std::vector<double>&, int16_t&) {
  const double p1 = parametres.p1;
  L.Brut(1, p1);
  L.Brut(2, p1);
  if (p1 != 0 && p1 != 1) L.Brut(3, p1), L.Brut(4, p1);
}

void Moments1BN1(const ParametresMoments& p, EtatMoments& L, const std::vector<double>& d, int16_t& r) {
  MomentsBinomialeNegative(Code1BN1, p, L, d, r);
}

void Moments1BN2(const ParametresMoments& p, EtatMoments& L, const std::vector<double>& d, int16_t& r) {
  MomentsBinomialeNegative(Code1BN2, p, L, d, r);
}

// Works on Y = n - c, the scale of the minimal law and of the second maximal one. G[k] is the
// factorial moment E[Y(Y - 1)…(Y - k + 1)]: that of an ordinary negative binomial, c(c + 1)…(c + k
// - 1)(q/p)^k, cut by a beta term to the part of the support that belongs to this law, plus the
// same with p and q exchanged.
void MomentsBinomialeNegativeExtreme(std::string_view code, const ParametresMoments& parametres, EtatMoments& L,
                                     const std::vector<double>&, int16_t&) {
  const double p1 = parametres.p1, p2 = parametres.p2;
  const double p = p1, c = p2, q = 1 - p;
  double G[5] = {0, 0, 0, 0, 0};
  for (int k = 1; k <= 4; ++k) {
    // Taking k factors off Y moves the cut from c to c - k, which is held at 0 once k passes c:
    // for c = 3 the four values are 2, 1, 0, 0.
    const double a = k == 1 ? c - 1 : std::max(0.0, c - k);
    int16_t f = 0;
    const double qp = std::pow(vb::Divide(q, p), k), pq = std::pow(vb::Divide(p, q), k);
    // The minimum keeps Y < c and the maximum Y >= c, so the two branches use opposite beta tails.
    // For the minimum with c = 2, p = 0.5, k = 1 each beta is 0.5^3 = 0.125, s is 0.25 and G[1] is
    // 0.5, the mean of a Y that is 0 or 1 with equal chances.
    const double s = code == Code1BNMin ? qp * RepartitionBeta(p, c + k, a, f) + pq * RepartitionBeta(q, c + k, a, f)
                                        : qp * RepartitionBeta(q, a, c + k, f) + pq * RepartitionBeta(p, a, c + k, f);
    G[k] = FacteurMontant(c, k) * s;
  }
  // Turns factorial moments into raw ones by expanding the products, for instance Y(Y - 1)(Y - 2)
  // = Y^3 - 3Y^2 + 2Y. Each line of the chain needs the lower orders first.
  const double Y1 = G[1], Y2 = G[2] + Y1, Y3 = 3 * Y2 + G[3] - 2 * Y1, Y4 = 6 * Y3 + G[4] - 11 * Y2 + 6 * Y1;
  if (code == Code1BNMax1) {
    // This variant counts n - 2c, which is Y - c. Expanding (X + c)^k and solving for the top
    // power gives each moment from the shifted ones already found, so the order m1 to m4 matters.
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

// Mean and central moments of the failure count. For p = 0.5 they are 1, 2, 6 and 36 + 2 = 38.
void Moments1G(const ParametresMoments& parametres, EtatMoments& L, const std::vector<double>&, int16_t&) {
  const double p1 = parametres.p1;
  const double p = p1, q = 1 - p;
  L.Central(vb::Divide(q, p), vb::Divide(q, p * p), vb::Divide((q + 1) * q, p * p * p),
            vb::Divide(9 * q * q, std::pow(p, 4)) + vb::Divide(q, p * p), 4);
}

// The raw moments follow from the sums of p^k, k p^k and k^2 p^k, multiplied by w = -1/ln(1 - p).
// With p = 0.5, w is about 1.4427 and the first two are 1.4427 and 2.885.
void Moments1L(const ParametresMoments& parametres, EtatMoments& L, const std::vector<double>&, int16_t&) {
  const double p1 = parametres.p1;
  const double p = p1, w = vb::Divide(-1, vb::Log(1 - p));
  L.Brut(1, vb::Divide(w * p, 1 - p));
  L.Brut(2, vb::Divide(w * p, (1 - p) * (1 - p)));
  L.Brut(3, vb::Divide(w * p * (p + 1), std::pow(1 - p, 3)));
}

void Moments1Pt(const ParametresMoments& parametres, EtatMoments& L, const std::vector<double>&, int16_t&) {
  const double p1 = parametres.p1;
  // Each call after the first reads the L.m entry of the order below it, so these calls must stay
  // in this sequence.
  L.Brut(1, p1), L.Brut(2, p1 * L.m[1]), L.Brut(3, p1 * L.m[2]), L.Brut(4, p1 * L.m[3]);
}

}  // namespace

// p1 is the success probability and p2 the number of trials. For 4 trials at 0.5 the variance v is
// 1, the third central moment 0 and the fourth 1 * (1 - 1.5) + 3 = 2.5.
void MomentsBinomiale(const ParametresMoments& parametres, EtatMoments& L, const std::vector<double>&, int16_t&) {
  const double p1 = parametres.p1, p2 = parametres.p2;
  const double q = 1 - p1, v = p2 * p1 * q;
  L.Central(p2 * p1, v, v * (q - p1), v * (1 - 6 * p1 * q) + 3 * v * v, 4);
}

// The code changes the mean alone: counting trials instead of failures adds n and leaves the
// central moments as they are. With p = 0.5 and n = 3 the mean is 6 for Code1BN2 and 3 for another
// code.
void MomentsBinomialeNegative(std::string_view code, const ParametresMoments& parametres, EtatMoments& L,
                              const std::vector<double>&, int16_t&) {
  const double p1 = parametres.p1, p2 = parametres.p2;
  const double p = p1, n = p2, q = 1 - p;
  L.Central(vb::Divide(n * q, p) + (code == Code1BN2 ? n : 0), vb::Divide(n * q, p * p),
            vb::Divide(n * q * (q + 1), p * p * p), vb::Divide(n * q * (p * p + 3 * n * q + 6 * q), std::pow(p, 4)), 4);
}

// The cumulants of a Poisson law all equal its mean, which spares writing out the central moments.
void MomentsPoisson(const ParametresMoments& parametres, EtatMoments& L, const std::vector<double>&, int16_t&) {
  const double p1 = parametres.p1;
  L.Cumulants(p1, p1, p1, p1);
}

// The records of the laws of this file.
std::span<const Famille> FamillesComptage() {
  // Built once, on the first call, and kept until the program ends, so the returned span stays
  // valid for its callers.
  static const Famille kFamilles[] = {
      {.code = Code1Ber,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             return RepartitionBernoulli(c.z, c.P1, e);
           },
       .densite =
           [](ComposanteDensite& c, double x, int16_t& e) {
             return DensiteBernoulli(x, c.P1, e);
           },
       .borneInf = BorneZero,
       .borneSup = BorneUn,
       .notation = [](ValeursNotation& v) { return "Bern#(" + v.f[1] + ")"; },
       .noms = {"Bernoulli", "Bernoulli"},
       .moments = Moments1Ber,
       .tirageEntier =
           [](int32_t& x, double p, double, double, double, int32_t& seed, int16_t&) {
             // A uniform draw up to p gives 1: with p = 0.3, a draw of 0.2 gives 1 and 0.7 gives
             // 0.
             x = TireUniforme(seed) > p ? 0 : 1;
           }},
      {.code = Code1B,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             // The number of trials is held as a double in the component and must become an
             // integer here; the density takes it unconverted.
             return RepartitionBinomiale(c.z, c.P1, vb::CLng(c.P2), e);
           },
       .densite =
           [](ComposanteDensite& c, double x, int16_t& e) {
             return DensiteBinomiale(x, c.P1, c.P2, e);
           },
       .borneInf = BorneZero,
       .borneSup = BorneParametreB,
       .notation = [](ValeursNotation& v) { return "Bin#(" + v.f[1] + ";" + v.s[2] + ")"; },
       .noms = {"Binomiale", "Binomial"},
       .moments = MomentsBinomiale,
       .tirageEntier =
           [](int32_t& x, double p, double n, double, double, int32_t& seed, int16_t& err) {
             x = TireBinomiale(p, VersLong(n), seed, err);
           }},
      {.code = Code1BN1,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             return RepartitionBinomialeNegative(c.z, c.P1, c.P2, e);
           },
       .densite =
           [](ComposanteDensite& c, double x, int16_t& e) {
             return DensiteBinomialeNegative(x, c.P1, c.P2, e);
           },
       .borneInf = BorneZero,
       .borneSup = BorneSupInfinie,
       .notation = NotationBinNeg,
       .noms = {"Binomiale - Négative 1 [n-s]", "Binomial - Negative [n-a]"},
       .moments = Moments1BN1,
       .tirageEntier =
           [](int32_t& x, double p, double r, double, double, int32_t& seed, int16_t& err) {
             x = TireBinomialeNegative(p, VersLong(r), seed, err);
           }},
      {.code = Code1BN2,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             return RepartitionBinomialeNegativeEssais(c.z, c.P1, c.P2, e);
           },
       .densite =
           [](ComposanteDensite& c, double x, int16_t& e) {
             return DensiteBinomialeNegativeEssais(x, c.P1, c.P2, e);
           },
       .borneInf = BorneParametreB,
       .borneSup = BorneSupInfinie,
       .notation = NotationBinNeg,
       .noms = {"Binomiale - Négative 2 [n]", "Binomial - Negative [n]"},
       .moments = Moments1BN2,
       .tirageEntier =
           [](int32_t& x, double p, double r, double, double, int32_t& seed, int16_t& err) {
             x = TireBinomialeNegativeEssais(p, VersLong(r), seed, err);
           }},
      {.code = Code1BNMax1,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             // This law's point is n - 2c while the function expects n - c, so c is added back.
             // The next record passes its point unshifted.
             return RepartitionBinomialeNegativeMaximale(c.z + c.P2, c.P1, c.P2, e);
           },
       .densite =
           [](ComposanteDensite& c, double x, int16_t& e) {
             return DensiteBinomialeNegativeMaximaleDecalee(x, c.P1, c.P2, e);
           },
       .borneInf = BorneZero,
       .borneSup = BorneSupInfinie,
       .notation = NotationBinNegMax,
       .noms = {"Binomiale - Négative maximale [n-2c]", "Binomial - Maximum negative [n-2c]"},
       .moments = Moments1BNMax1,
       .tirageEntier =
           [](int32_t& x, double p, double r, double, double, int32_t& seed, int16_t& err) {
             x = TireBinomialeNegativeMaximaleDecalee(p, VersLong(r), seed, err);
           }},
      {.code = Code1BNMax2,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             return RepartitionBinomialeNegativeMaximale(c.z, c.P1, c.P2, e);
           },
       .densite =
           [](ComposanteDensite& c, double x, int16_t& e) {
             return DensiteBinomialeNegativeMaximale(x, c.P1, c.P2, e);
           },
       .borneInf = BorneParametreB,
       .borneSup = BorneSupInfinie,
       .notation = NotationBinNegMax,
       .noms = {"Binomiale - Négative maximale [n-c]", "Binomial - Maximum negative [n-c]"},
       .moments = Moments1BNMax2,
       .tirageEntier =
           [](int32_t& x, double p, double r, double, double, int32_t& seed, int16_t& err) {
             // The draw is on the n - 2c scale; adding r moves it to this law's n - c.
             x = VersLong(TireBinomialeNegativeMaximaleDecalee(p, VersLong(r), seed, err) + r);
           }},
      {.code = Code1BNMin,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             return RepartitionBinomialeNegativeMinimale(c.z, c.P1, c.P2, e);
           },
       .densite =
           [](ComposanteDensite& c, double x, int16_t& e) {
             return DensiteBinomialeNegativeMinimale(x, c.P1, c.P2, e);
           },
       .borneInf = BorneZero,
       .borneSup = [](const ComposanteBorne& r) { r.v(r.b - 1); },
       .notation =
           [](ValeursNotation& v) {
             return std::string(MotsDeNotation().binNegMin) + "(" + v.f[1] + ";" + v.s[2] + ")";
           },
       .noms = {"Binomiale - Négative minimale (riff-shuffle)", "Binomial - Minimum negative (riff-shuffle)"},
       .moments = Moments1BNMin,
       .tirageEntier =
           [](int32_t& x, double p, double r, double, double, int32_t& seed, int16_t& err) {
             x = TireBinomialeNegativeMinimale(p, VersLong(r), seed, err);
           }},
      {.code = Code1G,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             return RepartitionGeometrique(c.z, c.P1, e);
           },
       .densite =
           [](ComposanteDensite& c, double x, int16_t& e) {
             return DensiteGeometrique(x, c.P1, e);
           },
       .borneInf = BorneZero,
       .borneSup = BorneSupInfinie,
       .notation = [](ValeursNotation& v) { return std::string(MotsDeNotation().geo) + "#(" + v.s[1] + ")"; },
       .noms = {"Géométrique", "Geometric"},
       .moments = Moments1G,
       .tirageEntier =
           [](int32_t& x, double p, double, double, double, int32_t& seed, int16_t&) {
             // Inversion of the geometric law: the count is at least k when the uniform draw is at
             // most (1 - p)^k, so it is the whole part of ln U / ln(1 - p). With p = 0.5 and U =
             // 0.3 the ratio is 1.737, y is 0.737 and the count 1.
             const double y = vb::Divide(vb::Log(TireUniforme(seed)), vb::Log(1 - p)) - 1;
             x = VersLong(std::floor(y) + 1);
           }},
      {.code = Code1L,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             return RepartitionSerieLogarithmique(c.z, c.P1, e);
           },
       .densite =
           [](ComposanteDensite& c, double x, int16_t& e) {
             return DensiteSerieLogarithmique(x, c.P1, e);
           },
       .borneInf = BorneZero,
       .borneSup = BorneSupInfinie,
       .notation =
           [](ValeursNotation& v) { return std::string(MotsDeNotation().logarithmique) + "#(" + v.s[1] + ")"; },
       .noms = {"Série logarithmique", "Logarithmic series"},
       .moments = Moments1L},
      {.code = Code1Pt,
       .repartition =
           [](ComposanteRepartition& c, int16_t&) {
             return RepartitionPonctuelle(c.z, c.P1);
           },
       .densite =
           [](ComposanteDensite& c, double x, int16_t&) {
             return DensitePonctuelle(x, c.P1, c.pas);
           },
       .borneInf = [](const ComposanteBorne& r) { *r.B = std::min(*r.B, r.a) - 1; },
       .borneSup = [](const ComposanteBorne& r) { *r.B = std::max(*r.B, r.a) + 1; },
       .notation = [](ValeursNotation& v) { return "Ponctuelle#(" + v.f[1] + ")"; },
       .noms = {"Ponctuelle", "Point mass"},
       .moments = Moments1Pt,
       .tirageEntier =
           [](int32_t&, double, double, double, double, int32_t&, int16_t& err) {
             // The output integer is left unwritten here, so a caller has to look at the flag
             // before using it.
             err = -22;  // a point mass is not drawn: its value is known
           }},
      {.code = Code1P,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             return RepartitionPoisson(c.z, c.P1, e);
           },
       .densite =
           [](ComposanteDensite& c, double x, int16_t& e) {
             return DensitePoisson(x, c.P1, e);
           },
       .borneInf = BorneZero,
       .borneSup = BorneSupInfinie,
       .notation = [](ValeursNotation& v) { return "Poi#(" + v.s[1] + ")"; },
       .noms = {.commun = "Poisson"},
       .moments = MomentsPoisson,
       .tirageEntier =
           [](int32_t& x, double mu, double, double, double, int32_t& seed, int16_t& err) {
             x = TirePoisson(mu, seed, err);
           }},
  };
  return kFamilles;
}
