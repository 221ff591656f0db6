/*
 * Computes distribution functions that are finite sums or counts: the difference of two binomials,
 * the noncentral hypergeometric with its mid-P form, play-the-winner, Zipf and the empirical laws.
 * Arguments beyond the support mostly return 0 or 1 at once, and the sums run inside SousPiege,
 * which turns a raised error into -1 with err set. Play-the-winner and Zipf keep their last
 * normalising constant in CacheRepartition, so repeated calls with the same parameters skip that
 * work. The table at the end ties these functions to codes, bounds, names, moments and draws.
 */
#include "app/distributions/evaluation/finite_sum_distributions.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "app/distributions/families/beta_binomial.h"
#include "app/distributions/families/hypergeometric.h"
#include "app/distributions/families/play_the_winner.h"
#include "app/distributions/families/beta_distribution.h"
#include "app/distributions/families/continuous_densities.h"
#include "app/distributions/families/discrete_probabilities.h"
#include "app/distributions/families/distribution_cache.h"
#include "app/distributions/codes/distribution_codes.h"
#include "app/distributions/families/draw_rows.h"
#include "app/distributions/codes/family_rows.h"
#include "app/distributions/codes/notation_values.h"
#include "app/distributions/families/moment_rows.h"
#include "app/distributions/evaluation/quantile_by_code.h"
#include "app/distributions/families/family_moments.h"
#include "app/distributions/families/random_variates.h"
#include "app/distributions/special/random_generator.h"
#include "app/distributions/special/rounding.h"
#include "app/distributions/special/special_functions.h"
#include "app/distributions/special/trapped_evaluation.h"
#include "app/platform/runtime/checked_math.h"
#include "app/platform/runtime/number_text.h"
#include "app/platform/runtime/runtime_error.h"

namespace {

// A term that failed (-1, its flag set) fails the sum: added in, it would give
// a "probability" below 0.
double Terme(double P) {
  // The raise is meant to be caught by the SousPiege around the caller's sum, so Terme must be
  // used inside such a block.
  if (P == -1.0) vb::Raise(vb::err::InvalidArgument);
  return P;
}

// VB's Mod: the remainder takes the sign of the dividend.
bool Multiple(double d, double n) { return std::fmod(d, n) == 0.0; }

// P(X >= k) for X binomial (n, p) from its own side, I_p(k, n - k + 1): as 1
// minus the distribution function a small upper tail lost its digits.
double QueueBinomiale(double k, double p, int32_t n, int16_t& err) {
  // These two exits also keep the beta parameters k and n - k + 1 above 0. For k = 1, n = 3 and p
  // = 0.5 the call gives I_0.5(1, 3) = 1 - 0.5^3 = 0.875.
  if (k <= 0.0) return 1.0;
  if (k > n) return 0.0;
  return RepartitionBeta(p, k, n - k + 1.0, err);
}

double RepartitionPlayTheWinnerThetaUn(int32_t x, int32_t N, int32_t r, int32_t s, int16_t& err);

}  // namespace

// Sums over the first count i the probability of i times the probability that the second count is
// large enough. With equal sizes x is a difference of counts. Otherwise it is on the scale i*n2 -
// j*n1, where j is the second count, so that the comparison stays in whole numbers and the
// extremes are -n1*n2 and n1*n2.
double RepartitionDifferenceBinomiales(double x, double p1, double n1, double p2, double n2, int16_t& err) {
  const bool egaux = n1 == n2;
  const double M = egaux ? n1 : ArrondiPair(n1 * n2);
  if (x < -M) return 0.0;
  if (x >= M) return 1.0;
  // A trapped error also sets the flag, and so does a failing term: -1 alone, or
  // a sum that took a -1 in, would pass for a probability with a clear flag.
  return SousPiege(err, -1, -1.0, [&] {
    // A NaN fails both range tests above and would otherwise reach the loop.
    if (std::isnan(x)) vb::Raise(vb::err::InvalidArgument);
    const double m1 = vb::CLng(n1);
    const int32_t m2 = vb::CLng(n2);
    double F = 0.0;
    bool failed = false;
    auto terme = [&](double P, double T) {
      // The failure is noted before the product is formed, because two failed factors of -1 would
      // multiply to a plausible 1.
      if (P == -1.0 || T == -1.0) failed = true;
      return P * T;
    };
    for (double i = 0.0; i <= m1; i += 1.0) {
      double T = 1.0;  // P(X2 >= the count that keeps the difference at most x)
      if (egaux) {
        const double d = ArrondiPair(i - x);
        // The second count would have to exceed its maximum. d grows with i, so the remaining
        // terms are 0 as well.
        if (d > m1) break;
        if (d != 0.0) T = QueueBinomiale(d, p2, m2, err);
      } else {
        const double d = ArrondiPair(ArrondiPair(i * n2) - x);
        if (d > M) break;
        if (d != 0.0) {
          // Looks for the smallest j with j*n1 >= d, that is d / n1 rounded up; q is one less.
          // With n1 = 2, n2 = 3, x = 1 and i = 2, d is 5, q is 2 and j must be at least 3. With i
          // = 1, d is 2, an exact multiple, so q drops from 1 to 0 and j = 1 is enough.
          double q = std::floor(vb::Divide(d, n1));
          if (Multiple(d, m1)) q -= 1.0;
          T = QueueBinomiale(q + 1.0, p2, m2, err);
        }
      }
      F += terme(DensiteBinomiale(i, p1, n1, err), T);
    }
    if (failed) vb::Raise(vb::err::InvalidArgument);
    return F;
  });
}

double RepartitionHypergeometriqueNonCentree(double x, double N, double r, double s, double psi, int16_t& err) {
  // Written as a negation so that a NaN psi is refused along with zero and negative values.
  if (!(psi > 0.0) || std::isnan(x)) {
    err = -1;
    return -1.0;
  }
  if (psi == 1.0) return RepartitionHypergeometrique(x, N, r, s, err);
  // The support runs from lo to hi. With N = 10, r = 7 and s = 6, at least 7 + 6 - 10 = 3 and at
  // most 6.
  const double lo = std::max(0.0, r + s - N), hi = std::min(r, s);
  if (x < lo) return 0.0;
  if (x >= hi) return 1.0;
  return SousPiege(err, -1, -1.0, [&] {
    double F = 0.0;
    // The sum starts at lo, not at 0, and for a fractional x it stops at the last whole step below
    // it.
    for (double k = lo; k <= x; k += 1.0) F += Terme(DensiteHypergeometriqueNonCentree(k, N, r, s, psi, err));
    return F;
  });
}

// P(X < x) plus half of P(X = x).
double RepartitionMidPHypergeometriqueNonCentree(double x, double N, double r, double s, double psi, int16_t& err) {
  if (!(psi > 0.0) || std::isnan(x)) {
    err = -1;
    return -1.0;
  }
  return SousPiege(err, -1, -1.0, [&] {
    // For odds 1 the central law does the work, and its own functions deal with an x outside the
    // support.
    if (psi == 1.0)
      return Terme(RepartitionHypergeometrique(x - 1.0, N, r, s, err)) + Terme(DensiteHypergeometrique(x, N, r, s, err)) * 0.5;
    const double lo = std::max(0.0, r + s - N), hi = std::min(r, s);
    if (x < lo) return 0.0;
    // Strictly above hi, unlike the ordinary distribution function: at x = hi only half of the
    // last probability counts, so the result is still below 1.
    if (x > hi) return 1.0;
    double F = 0.0;
    // Whole terms up to x - 1, then half of the term at x. With lo = 3 and x = 5, the terms for 3
    // and 4 count in full and the one for 5 by half.
    for (double k = lo; k <= x - 1.0; k += 1.0) F += Terme(DensiteHypergeometriqueNonCentree(k, N, r, s, psi, err));
    return F + Terme(DensiteHypergeometriqueNonCentree(x, N, r, s, psi, err)) * 0.5;
  });
}

// Adds unnormalised terms from 0 to x and divides by their total over 0 to N - r - s. Odds of
// exactly 1 have a closed form and skip the sum.
double RepartitionPlayTheWinner(int32_t x, double theta, int32_t N, int32_t r, int32_t s, int16_t& err) {
  if (theta == 1.0) {
    int16_t own = 0;  // its failures show only as the value -1
    return RepartitionPlayTheWinnerThetaUn(x, N, r, s, own);
  }
  if (!(theta >= 0.0)) {
    err = -1;  // odds below 0 give terms of either sign: no law
    return -1.0;
  }
  return SousPiege(err, -1, -1.0, [&] {
    // The subtraction is done in 64 bits, so it cannot overflow before the result is narrowed.
    const int32_t last = LongPlayTheWinner(int64_t{N} - r - s);
    if (x < 0) return 0.0;
    if (x >= last) return 1.0;
    auto& g = CacheRepartition.playTheWinner;
    double C = 0.0;
    // All four parameters must match for the stored total to apply. With last = 5 and x = 2, a
    // match needs 3 terms instead of 6.
    if (g.theta == theta && g.N == N && g.r == r && g.s == s) {
      for (int32_t i = 0; i <= x; ++i) C += TermePlayTheWinner(i, theta, N, r, s);
      return vb::Divide(C, g.normalisation);
    }
    double Cx = 0.0;
    for (int32_t i = 0; i <= last; ++i) {
      C += TermePlayTheWinner(i, theta, N, r, s);
      // One pass yields both the partial sum and the total. The exits above guarantee 0 <= x <
      // last, so i does meet x.
      if (i == x) Cx = C;
    }
    // The key and the total are written only after the whole loop has succeeded. An error raised
    // in a term therefore leaves the previous entry intact, with its key still matching its total.
    g.theta = theta;
    g.N = N;
    g.r = r;
    g.s = s;
    g.normalisation = C;
    ++g.constructions;
    return vb::Divide(Cx, C);
  });
}

namespace {

// The law for odds 1, a beta-binomial on 0 to N - r - s.
double RepartitionPlayTheWinnerThetaUn(int32_t x, int32_t N, int32_t r, int32_t s, int16_t& err) {
  const int64_t last = int64_t{N} - r - s;
  if (x < 0) return 0.0;
  if (x >= last) return 1.0;
  const double n = static_cast<double>(last);
  // The larger of r and s is the first parameter and the smaller plus 1 the second, so r and s can
  // be exchanged: (2, 5) and (5, 2) both give parameters 5 and 3.
  if (r != s) return RepartitionBetaBinomiale(x, std::max(r, s), std::min(r, s) + 1.0, n, err);
  // With r = s the law is the even mixture of the two mirrored beta-binomials. The case 0 is kept
  // apart because it would make one parameter 0.
  if (r != 0) return (RepartitionBetaBinomiale(x, r, r + 1.0, n, err) + RepartitionBetaBinomiale(x, r + 1.0, r, n, err)) / 2.0;
  return 0.5;  // half the mass at each end
}

}  // namespace

// The ratio of two generalised harmonic numbers, up to x and up to n. For s = 1, n = 3 and x = 2
// it is 1.5 / (11/6) = 9/11, about 0.818.
double RepartitionZipf(double x, double s, double n, int16_t& err) {
  if (x < 0.0) return 0.0;
  if (x > n) return 1.0;
  return SousPiege(err, -1, -1.0, [&] {
    auto& g = CacheRepartition.zipf;
    if (!(g.s == s && g.n == n)) {
      // A separate status decides whether the cache is filled, so a failed sum never replaces the
      // stored constant.
      int16_t own = 0;
      const double H = NombreHarmoniqueGeneralise(vb::CLng(n), s, own);
      if (own == 0) {
        g.s = s;
        g.n = n;
        g.harmonique = H;
        ++g.constructions;
      } else {
        err = own;
      }
    }
    if (err == 0) {
      const double Hx = NombreHarmoniqueGeneralise(vb::CLng(x), s, err);
      if (err == 0) return vb::Divide(Hx, g.harmonique);
    }
    err = -1;
    return -1.0;
  });
}

// The share of the values that are at most x. The values start at v[1], slot 0 is not one of them,
// and they must be in ascending order.
double RepartitionEmpirique(double x, const std::vector<double>& v, int16_t& err) {
  if (v.size() < 2) {
    err = -1;  // no v(1): a subscript error, trapped
    return -1.0;
  }
  if (x < v[1]) return 0.0;
  if (x >= v.back()) return 1.0;
  // Counts the values up to the first one above x, so ties count together. For the values 1, 2, 2,
  // 5 and x = 2, k is 3 and the result 3/4.
  const auto k = std::find_if(v.begin() + 1, v.end(), [x](double u) { return u > x; }) - (v.begin() + 1);
  return static_cast<double>(k) / static_cast<double>(v.size() - 1);
}

// Spreads equal mass over each gap between neighbouring values, which makes the function piecewise
// linear. It needs ascending values from v[1] on, and at least two of them.
double RepartitionEmpiriqueLissee(double x, const std::vector<double>& v, int16_t& err) {
  if (v.size() < 3) {
    err = -1;  // no gap to spread mass over
    return -1.0;
  }
  if (x <= v[1]) return 0.0;
  if (x >= v.back()) return 1.0;
  // v(k) <= x < v(k+1): k - 1 whole gaps below, then the share of this one.
  const auto k = std::find_if(v.begin() + 1, v.end(), [x](double u) { return u > x; }) - (v.begin() + 1);
  // haut is above x and bas is not, so the division cannot be by 0. For the values 1, 3, 7 and x =
  // 5, k is 2 and the result is (1 + 2/4) / 2 = 0.75.
  const double bas = v[static_cast<size_t>(k)], haut = v[static_cast<size_t>(k) + 1];
  return (static_cast<double>(k - 1) + (x - bas) / (haut - bas)) / static_cast<double>(v.size() - 2);
}

namespace {

// The empirical laws run from the first to the last of their values.
void BorneInfEmpirique(const ComposanteBorne& r) { r.fixe(r.param1->at(1)); }
void BorneSupEmpirique(const ComposanteBorne& r) { r.fixe(r.param1->back()); }

void Moments1Zi(const ParametresMoments& parametres, EtatMoments& L, const std::vector<double>&, int16_t&) {
  const double p1 = parametres.p1, p2 = parametres.p2;
  std::array<double, 5> E{};
  std::array<int16_t, 5> fE{};
  // Orders 1 to 4 start out marked as failed, and only those whose flag is 0 after the call are
  // recorded.
  fE = {0, -1, -1, -1, -1};
  MomentsZipf(p1, p2, E, fE);
  L.forme = FormeMoments::Brute;
  for (int i = 1; i <= 4; ++i)
    if (fE[i] == 0) L.Brut(i, E[i]);
}

void Moments1PTWC(const ParametresMoments& parametres, EtatMoments& L, const std::vector<double>&, int16_t&) {
  const double p1 = parametres.p1, p2 = parametres.p2, p3 = parametres.p3, p4 = parametres.p4;
  int16_t f = 0;
  std::array<double, 5> m{};
  MomentsPlayTheWinner(p1, vb::CLng(p2), vb::CLng(p3), vb::CLng(p4), m, f);
  L.forme = FormeMoments::Brute;
  // One flag covers all four orders, so either all of them are recorded or none.
  if (f == 0)
    for (int i = 1; i <= 4; ++i) L.Brut(i, m[i]);
}

// Raw moments of orders 1 and 2 from the data, which start at index 1. Code1EL averages over the
// values, the other code over the gaps between them.
void MomentsEmpirique(std::string_view code, const ParametresMoments&, EtatMoments& L,
                      const std::vector<double>& donnees, int16_t&) {
  const int64_t n = static_cast<int64_t>(donnees.size()) - 1;
  double s1 = 0, s2 = 0;
  if (code == Code1EL) {
    for (int64_t i = 1; i <= n; ++i) s1 += donnees[i], s2 += donnees[i] * donnees[i];
    L.Brut(1, vb::Divide(s1, static_cast<double>(n)));
    L.Brut(2, vb::Divide(s2, static_cast<double>(n)));
  } else {
    for (int64_t i = 2; i <= n; ++i) {
      // Each gap is a uniform law on a to b, with mean (a+b)/2 and mean square (b^3 - a^3) / (3(b
      // - a)). For the values 1, 3, 7 the gap means are 2 and 5, so the mean is 3.5, not the plain
      // average 11/3.
      const double a = donnees[i - 1], b = donnees[i];
      s1 += (a + b) / 2;
      s2 += vb::Divide(b * b * b - a * a * a, 3 * (b - a));
    }
    // n values leave n - 1 gaps, hence the divisor.
    L.Brut(1, vb::Divide(s1, static_cast<double>(n - 1)));
    L.Brut(2, vb::Divide(s2, static_cast<double>(n - 1)));
  }
}

// This function and the next fix the code, because the moments field of a record takes no code
// argument.
void Moments1EL(const ParametresMoments& p, EtatMoments& L, const std::vector<double>& d, int16_t& r) {
  MomentsEmpirique(Code1EL, p, L, d, r);
}

void MomentsEL(const ParametresMoments& p, EtatMoments& L, const std::vector<double>& d, int16_t& r) {
  MomentsEmpirique(CodeEL, p, L, d, r);
}

// Draws by asking the quantile routine for the law CodeEL at u. That law reads only param1, so the
// other parameters and data vectors are filled with constants.
double TirageEL(TirageFamille& t) {
  const double u = t.U();
  int32_t pas = 0;
  int16_t propre = 0;
  const std::vector<double> un{0, 1}, zero{0, 0};
  return CalculeQuantile(pas, std::string(CodeEL), 0, "", 1, 0, 0, 0, 0, 0, u, un, t.param1, zero, zero, zero, zero,
                         zero, un, 0, 1, 1e-6, propre);
}

}  // namespace

// The records of the laws of this file.
std::span<const Famille> FamillesSommesFinies() {
  // The lambdas map the general fields of a component to the argument list of each law.
  // Whole-number parameters travel as doubles and are converted here.
  static const Famille kFamilles[] = {
      {.code = CodeEL,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             // param1 points to the data and is dereferenced directly, so it must be set before an
             // empirical law is evaluated.
             return RepartitionEmpiriqueLissee(c.z, *c.param1, e);
           },
       .densite =
           [](ComposanteDensite& c, double v, int16_t& e) {
             return DensiteEmpiriqueLissee(v, *c.param1, e);
           },
       .borneInf = BorneInfEmpirique,
       .borneSup = BorneSupEmpirique,
       .notation = [](ValeursNotation&) { return std::string("Distribution empirique lissée"); },
       .noms = {.commun = "Empirique lissée"},
       .moments = MomentsEL,
       .tirage = TirageEL},
      {.code = Code1HGNC,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             // The odds ratio comes from P5, not P4; the density below and the notation take it
             // from the same place.
             return RepartitionHypergeometriqueNonCentree(c.z, c.P1, c.P2, c.P3, c.P5, e);
           },
       .densite =
           [](ComposanteDensite& c, double x, int16_t& e) {
             return DensiteHypergeometriqueNonCentree(x, c.P1, c.P2, c.P3, c.P5, e);
           },
       .borneInf = BorneInfHypergeometrique,
       .borneSup = BorneSupHypergeometrique,
       .notation =
           [](ValeursNotation& v) {
             return "Hyp-nc#(" + v.s[1] + "," + v.s[3] + ";" + v.s[2] + "|" + v.f[5] + ")";
           },
       .noms = {"Hypergéométrique - Non-centrée", "Hypergeometric - Noncentral"}},
      {.code = Code1Zi,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             // The law starts at 1, but RepartitionZipf returns 0 by itself only for x below 0, so
             // the stretch from 0 to 1 is settled here.
             return c.z < 1 ? 0.0 : RepartitionZipf(c.z, c.P1, c.P2, e);
           },
       .densite =
           [](ComposanteDensite& c, double x, int16_t& e) {
             return DensiteZipf(x, c.P1, c.P2, e);
           },
       .borneInf = BorneUn,
       .borneSup = BorneParametreB,
       .notation = [](ValeursNotation& v) { return "Zipf#(" + v.f[1] + ";" + v.s[2] + ")"; },
       .noms = {.commun = "Zipf"},
       .moments = Moments1Zi,
       .tirageEntier =
           [](int32_t& x, double s, double n, double, double, int32_t& seed, int16_t& err) {
             // The record holds s before n, while TireZipf takes n first.
             x = TireZipf(VersLong(n), s, seed, err);
           }},
      {.code = Code1PTWC,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             return RepartitionPlayTheWinner(vb::CLng(c.z), c.P1, vb::CLng(c.P2), vb::CLng(c.P3), vb::CLng(c.P4), e);
           },
       .densite =
           [](ComposanteDensite& c, double x, int16_t& e) {
             return DensitePlayTheWinner(vb::CLng(x), c.P1, vb::CLng(c.P2), vb::CLng(c.P3), vb::CLng(c.P4), e);
           },
       .borneInf = BorneZero,
       .borneSup = [](const ComposanteBorne& r) { r.v(r.b - r.c - r.e); },
       .notation =
           [](ValeursNotation& v) {
             return "PTWC(" + v.f[1] + ";" + v.s[2] + "|" + v.s[3] + "," + v.s[4] + ")";
           },
       .noms = {.anglais = "Play-the-winner - Conditional", .commun = "Play-the-winner - Conditionnelle"},
       .moments = Moments1PTWC,
       .tirageEntier =
           [](int32_t& x, double rapport, double N, double r, double s, int32_t& seed, int16_t& err) {
             // The general law (a ratio other than 1) has no draw.
             if (rapport != 1) {
               // The early return leaves x and seed as they were, so the caller must look at err
               // before using x.
               err = -2;
               return;
             }
             x = TirePlayTheWinnerRapportUn(VersLong(N), VersLong(r), VersLong(s), seed, err);
           }},
      {.code = Code1EL,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             return RepartitionEmpirique(c.z, *c.param1, e);
           },
       .densite =
           [](ComposanteDensite& c, double x, int16_t& e) {
             return DensiteEmpirique(x, *c.param1, e);
           },
       .borneInf = BorneInfEmpirique,
       .borneSup = BorneSupEmpirique,
       .notation = [](ValeursNotation&) { return std::string("Distribution empirique"); },
       .noms = {.commun = "Empirique"},
       .moments = Moments1EL},
  };
  return kFamilles;
}
