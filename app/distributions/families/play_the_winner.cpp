/*
 * Computes a discrete law on 0 to N - r - s whose terms are a power of the ratio theta, a quotient
 * of factorials and a weight, divided by their sum. A ratio of exactly 1 has a beta-binomial form,
 * and the distribution and density take it instead of summing. Elsewhere the sum of the terms is
 * kept in a cache, one group for the distribution and another for the density, and reused while
 * the parameters stay the same. Moments sum the terms afresh. Integer arithmetic is widened to 64
 * bits and checked before it returns to 32.
 */
#include "app/distributions/families/play_the_winner.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "app/distributions/codes/distribution_codes.h"
#include "app/distributions/codes/family_rows.h"
#include "app/distributions/codes/notation_values.h"
#include "app/distributions/families/beta_binomial.h"
#include "app/distributions/families/density_cache.h"
#include "app/distributions/families/distribution_cache.h"
#include "app/distributions/families/family_moments.h"
#include "app/distributions/families/moment_rows.h"
#include "app/distributions/families/random_variates.h"
#include "app/distributions/special/special_functions.h"
#include "app/distributions/special/trapped_evaluation.h"
#include "app/platform/runtime/checked_math.h"
#include "app/platform/runtime/number_text.h"
#include "app/platform/runtime/runtime_error.h"

using vb::Divide;

// The weight is 0 unless b and d differ by at most 1. Equal counts add both quotients, b = d + 1
// keeps only b/(a + b), and d = b + 1 only d/(c + d). For a = 3, b = 2, c = 1, d = 2 it is 2/5 +
// 2/3 = 1.067.
double PoidsPlayTheWinner(int32_t a, int32_t b, int32_t c, int32_t d) {
  const int64_t bd = int64_t{b} - d;
  // With b = d = 0 both quotients would be 0 everywhere; this puts the mass on the two ends of the
  // range.
  if (int64_t{b} + d == 0 && (a == 0 || c == 0)) return 1.0;
  double w = 0.0;
  if ((bd == 0 || bd == 1) && int64_t{a} + b != 0) w = static_cast<double>(b) / (static_cast<double>(a) + b);
  if ((-bd == 0 || -bd == 1) && int64_t{c} + d != 0) w += static_cast<double>(d) / (static_cast<double>(c) + d);
  return w;
}

// Raises rather than wrapping, so that parameters too large for 32 bits end as a trapped failure
// in the evaluations below.
int32_t LongPlayTheWinner(int64_t v) {
  if (v > INT32_MAX || v < INT32_MIN) vb::Raise(vb::err::Overflow);
  return static_cast<int32_t>(v);
}

// q^i · (i + r)!/i! · (c + s)!/c! · weight, not normalised. For q = 2, N = 5, r = s = 1 and i = 1,
// c is 2 and the term is 2 · 2 · 3 · 5/6 = 10; i = 0 to 3 give 5, 10, 20, 40.
double TermePlayTheWinner(int32_t i, double q, int32_t N, int32_t r, int32_t s) {
  const int32_t c = LongPlayTheWinner(int64_t{N} - i - r - s);
  // Factorials overflow a double beyond 170!, so only the difference of their logarithms is
  // exponentiated.
  const double e = LnGamma(LongPlayTheWinner(int64_t{i} + r + 1)) - LnGamma(LongPlayTheWinner(int64_t{i} + 1)) +
                   LnGamma(LongPlayTheWinner(int64_t{N} - i - r + 1)) - LnGamma(LongPlayTheWinner(int64_t{c} + 1));
  return vb::Checked(vb::Power(q, i) * vb::Exp(e) * PoidsPlayTheWinner(i, r, c, s));
}

namespace {

// The limit θ = 1 in its beta-binomial form: F, or the upper tail when superieure.
double QueuePlayTheWinnerThetaUn(int32_t x, int32_t N, int32_t r, int32_t s, bool superieure, int16_t& err) {
  const int64_t last = int64_t{N} - r - s;
  if (x < 0) return superieure ? 1.0 : 0.0;
  if (x >= last) return superieure ? 0.0 : 1.0;
  const double n = static_cast<double>(last);
  // Both tails take the same arguments, so one choice here serves the three cases below.
  const auto B = superieure ? ComplementBetaBinomiale : RepartitionBetaBinomiale;
  // Symmetric in r and s: (2, 1) and (1, 2) both give the beta-binomial with parameters 2 and 2.
  if (r != s) return B(x, std::max(r, s), std::min(r, s) + 1.0, n, err);
  // Equal counts mix two mirrored laws in halves. For r = s = 1 and N = 5 the mixture is uniform,
  // 0.25 on each of 0 to 3.
  if (r != 0) return (B(x, r, r + 1.0, n, err) + B(x, r + 1.0, r, n, err)) / 2.0;
  return 0.5;  // half the mass at each end
}

// F, or the upper tail when superieure: the terms up to x summed from 0, or
// those above x from the upper end, over the sum of all the terms, formed once
// for the parameters and stored.
double QueuePlayTheWinner(int32_t x, double theta, int32_t N, int32_t r, int32_t s, bool superieure, int16_t& err) {
  if (theta == 1.0) {
    int16_t own = 0;  // its failures show only as the value -1
    return QueuePlayTheWinnerThetaUn(x, N, r, s, superieure, own);
  }
  // Written as a negation so that a NaN is refused too.
  if (!(theta >= 0.0)) {
    err = -1;  // odds below 0 give terms of either sign: no law
    return -1.0;
  }
  return SousPiege(err, -1, -1.0, [&] {
    const int32_t last = LongPlayTheWinner(int64_t{N} - r - s);
    if (x < 0) return superieure ? 1.0 : 0.0;
    if (x >= last) return superieure ? 0.0 : 1.0;
    auto& g = CacheRepartition.playTheWinner;
    // x is not part of the key, as the stored sum covers the whole range. Parameters that are all
    // 0 never get here: last is then 0, and one of the two returns above has been taken.
    if (!(g.theta == theta && g.N == N && g.r == r && g.s == s)) {
      double C = 0.0;
      for (int32_t i = 0; i <= last; ++i) C += TermePlayTheWinner(i, theta, N, r, s);
      // The key is written only after the sum is complete; a term that raises leaves the previous
      // entry whole.
      g.theta = theta;
      g.N = N;
      g.r = r;
      g.s = s;
      g.normalisation = C;
      ++g.constructions;
    }
    // Summing the upper terms themselves keeps a small tail that 1 - F would lose to cancellation.
    double somme = 0.0;
    if (superieure)
      for (int32_t i = last; i > x; --i) somme += TermePlayTheWinner(i, theta, N, r, s);
    else
      for (int32_t i = 0; i <= x; ++i) somme += TermePlayTheWinner(i, theta, N, r, s);
    // With terms 5, 10, 20, 40 and x = 1, the lower tail is 15/75 = 0.2 and the upper 60/75 = 0.8.
    const double v = vb::Divide(somme, g.normalisation);
    // The upper terms are added in the opposite order to the stored sum, so rounding can carry the
    // quotient just past 1.
    return superieure ? std::min(1.0, v) : v;
  });
}

}  // namespace

double RepartitionPlayTheWinner(int32_t x, double theta, int32_t N, int32_t r, int32_t s, int16_t& err) {
  return QueuePlayTheWinner(x, theta, N, r, s, false, err);
}

double ComplementPlayTheWinner(int32_t x, double theta, int32_t N, int32_t r, int32_t s, int16_t& err) {
  return QueuePlayTheWinner(x, theta, N, r, s, true, err);
}

// Here s and t stand where the distribution function has r and s. The value is -1 outside the
// range, not 0.
double DensitePlayTheWinner(int32_t x, double q, int32_t N, int32_t s, int32_t t, int16_t& err) {
  if (q == 1.0) return DensitePlayTheWinnerRapportUn(x, N, s, t, err);
  return SousPiege(err, -1, -1.0, [&] {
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
    // For q = 2, N = 5, s = t = 1 and x = 1 this is 10/75 = 0.133.
    return Divide(TermePlayTheWinner(x, q, N, s, t), g.somme);
  });
}

// The same beta-binomial cases as the distribution at ratio 1, taken point by point; the mirrored
// pair is again averaged.
double DensitePlayTheWinnerRapportUn(int32_t x, int32_t N, int32_t s, int32_t t, int16_t& err) {
  const int64_t last = int64_t{N} - s - t;
  if (x < 0 || x > last) return -1.0;
  const double n = static_cast<double>(last);
  if (s != t) return DensiteBetaBinomiale(x, std::max(s, t), std::min(s, t) + 1.0, n, err);
  if (s != 0) return (DensiteBetaBinomiale(x, s, s + 1.0, n, err) + DensiteBetaBinomiale(x, s + 1.0, s, n, err)) * 0.5;
  // s = t = 0 here, so the upper end is N itself.
  return x == 0 || x == N ? 0.5 : 0.0;
}

namespace {

// Adds the raw moments of the play-the-winner law to m; err -1 on a failure.
void MomentsPlayTheWinner(double p, int32_t n, int32_t r, int32_t s, std::array<double, 5>& m, int16_t& err) {
  // Two passes, because no term can be normalised before the sum is known. Terms 5, 10, 20, 40
  // give the mean (10 + 40 + 120)/75 = 2.267. The caller must pass m zeroed; after a failure it
  // may be partly filled.
  try {
    const int32_t L = LongPlayTheWinner(int64_t{n} - r - s);
    std::vector<double> w;
    double S = 0;
    for (int32_t i = 0; i <= L; ++i) {
      w.push_back(TermePlayTheWinner(i, p, n, r, s));
      S += w.back();
    }
    for (int32_t i = 0; i <= L; ++i) {
      const double q = Divide(w[i], S);
      for (int k = 1; k <= 4; ++k) m[k] = vb::Checked(m[k] + q * std::pow(static_cast<double>(i), k));
    }
  } catch (const std::exception&) {
    err = -1;
  }
}

void Moments1PTWC(const ParametresMoments& parametres, EtatMoments& L, const std::vector<double>&, int16_t&) {
  const double p1 = parametres.p1, p2 = parametres.p2, p3 = parametres.p3, p4 = parametres.p4;
  int16_t f = 0;
  std::array<double, 5> m{};
  MomentsPlayTheWinner(p1, vb::CLng(p2), vb::CLng(p3), vb::CLng(p4), m, f);
  L.forme = FormeMoments::Brute;
  // Moments are handed on only after full success, so a partial sum never reaches L.
  if (f == 0)
    for (int i = 1; i <= 4; ++i) L.Brut(i, m[i]);
}

}  // namespace

// The records of the laws of this file.
std::span<const Famille> FamillesPlayTheWinner() {
  static const Famille kFamilles[] = {
      {.code = Code1PTWC,
       .entiere = true,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             return RepartitionPlayTheWinner(vb::CLng(c.z), c.P1, vb::CLng(c.P2), vb::CLng(c.P3), vb::CLng(c.P4), e);
           },
       .complement =
           [](ComposanteRepartition& c, int16_t& e) {
             return ComplementPlayTheWinner(vb::CLng(c.z), c.P1, vb::CLng(c.P2), vb::CLng(c.P3), vb::CLng(c.P4), e);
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
       .parametres = {.boites = {{1, "r", true}, {2, "n"}}, .seconds = Partout("n10,n20<n n20-n10=-1/0/1")},
       .moments = Moments1PTWC,
       .tirageEntier =
           [](double& x, double rapport, double N, double r, double s, int32_t& seed, int16_t& err) {
             // The general law (a ratio other than 1) has no draw.
             if (rapport != 1) {
               err = -2;
               return;
             }
             // x is written only on this path, where the ratio is 1; the refusal above leaves it
             // untouched.
             x = TirePlayTheWinnerRapportUn(VersLong(N), VersLong(r), VersLong(s), seed, err);
           }},
  };
  return kFamilles;
}
