#include "app/distributions/families/hypergeometric.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string_view>
#include <vector>

#include "app/distributions/codes/distribution_codes.h"
#include "app/distributions/codes/family_rows.h"
#include "app/distributions/codes/notation_values.h"
#include "app/distributions/codes/parameter_boxes.h"
#include "app/distributions/families/beta_binomial.h"
#include "app/distributions/families/density_cache.h"
#include "app/distributions/families/moment_rows.h"
#include "app/distributions/families/random_variates.h"
#include "app/distributions/special/binomial_saddle_point.h"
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

// A term that failed (-1, its flag set) fails the sum: added in, it would give
// a "probability" below 0.
double Terme(double P) {
  if (P == -1.0) vb::Raise(vb::err::InvalidArgument);
  return P;
}

// A sum of probabilities rounded above 1 is 1: a plotted ordinate above 1 is dropped.
double AuPlusUn(double sum) { return std::min(1.0, sum); }

// Whole counts of a proper population: 0 < K < N and 0 <= n <= N.
bool ComptesEntiers(double N, double n, double K) {
  return N == std::floor(N) && n == std::floor(n) && K == std::floor(K) && N > 0.0 && n >= 0.0 && n <= N &&
         K > 0.0 && K < N;
}

// ln of the smallest normal double: a term below it has lost its digits.
constexpr double kLnPlusPetitNormal = -708.3964185322641;

// The sum from the lower end of the support, one term per unit, for the real
// counts of the continuous and fiducial forms (whose terms, through the gamma
// function, need not add up to 1 over the support: the complement takes the
// terms beyond it, AuDelaDeLaSomme below).
double SommeDepuisLaBorne(double x, double N, double n, double K, double lower) {
  const double lnP = LnProbabiliteHypergeometrique(lower, N, n, K);
  double P = vb::Exp(lnP);
  double sum = P;
  if (x == lower) return P;
  // P(lower) underflows long before the counts are large, and every term
  // after it with it: then the sum starts at its last term, in logarithms,
  // and goes down to lower.
  if (lnP < kLnPlusPetitNormal && lower == std::floor(lower)) {
    const double t = ArrondiPair(x - 1.0) + 1.0;
    P = vb::Exp(LnProbabiliteHypergeometrique(t, N, n, K));
    sum = P;
    for (double i = t; i > lower; i -= 1.0) {
      P = vb::Checked(P * i * Divide(N - K - n + i, (n - i + 1.0) * (K - i + 1.0)));
      sum += P;
    }
    return AuPlusUn(sum);
  }
  for (double i = ArrondiPair(lower); i <= ArrondiPair(x - 1.0); i += 1.0) {
    P = vb::Checked(P * Divide(n - i, i + N + 1.0 - K - n) * (K - i) / (i + 1.0));
    sum += P;
  }
  return AuPlusUn(sum);
}

// 1 - F at a fractional count K of marked units (N and n whole), where F
// sums the terms from lower to j0: the terms of Vandermonde's identity
// Σ_{k=0..n} C(K, k) C(N - K, n - k) = C(N, n), which holds at any real K,
// outside [lower, j0]; beyond the support they are generalized binomial
// coefficients of either sign. NaN where their signs would cancel the sum's
// digits (then 1 - F is as good).
double AuDelaDeLaSomme(double j0, double N, double n, double K, double lower) {
  double G = 0.0, absolus = 0.0;
  if (j0 + 1.0 <= n) {
    double P = vb::Exp(LnProbabiliteHypergeometrique(j0 + 1.0, N, n, K));
    for (double k = j0 + 1.0;; k += 1.0) {
      G += P;
      absolus += std::fabs(P);
      if (k >= n || P == 0.0) break;
      P = vb::Checked(P * (K - k) * (n - k) / ((k + 1.0) * (N - K - n + k + 1.0)));
    }
  }
  if (lower > 0.0) {
    double P = vb::Exp(LnProbabiliteHypergeometrique(lower, N, n, K));
    for (double k = lower; k > 0.0 && P != 0.0; k -= 1.0) {
      P = vb::Checked(P * k * (N - K - n + k) / ((K - k + 1.0) * (n - k + 1.0)));
      G += P;
      absolus += std::fabs(P);
    }
  }
  if (!(G >= 0.0) || absolus > 1e3 * G) return std::nan("");
  return std::min(G, 1.0);
}

}  // namespace

namespace {

// F, or the upper tail when superieure: both from the one tail summed, the
// smaller, which the other takes as its complement.
double QueueHypergeometrique(double x, double N, double n, double K, bool superieure, int16_t& err) {
  // Beyond 2^53 the counts are no longer whole in a double and the ratios of
  // successive probabilities lose their meaning.
  constexpr double kPlusGrandEntierExact = 9007199254740992.0;
  if (std::isnan(x) || !(std::fabs(N) <= kPlusGrandEntierExact && std::fabs(n) <= kPlusGrandEntierExact &&
                         std::fabs(K) <= kPlusGrandEntierExact)) {
    err = -1;  // no bound to sum to
    return -1.0;
  }
  return SousPiege(err, -1, -1.0, [&] {
    const double lower = std::max(0.0, std::floor(K) + n - N);
    const double upper = std::min(std::floor(K) + 1.0, n);
    // F at the ends, exact: the upper tail is its complement there.
    const auto fin = [&](double F) { return superieure ? 1.0 - F : F; };
    if (x < lower) return fin(0.0);
    if (x >= upper) return fin(1.0);
    if (K == 0.0 && N > 0.0 && n > 0.0) return fin(1.0);  // all the mass at 0, and x >= 0 here
    if (K == N) {
      if (N <= 0.0 || n <= 0.0) return fin(0.0);
      return fin(x == n ? 1.0 : 0.0);
    }
    // The last index summed: x itself at whole x, as the one-step recurrence from lower reaches it.
    const double t = x == lower ? lower : std::max(lower, ArrondiPair(x - 1.0) + 1.0);
    if (!ComptesEntiers(N, n, K)) {
      const bool direct = superieure && N == std::floor(N) && n == std::floor(n) && n >= 0.0 && K > 0.0 && K < N;
      const double G = direct ? AuDelaDeLaSomme(t, N, n, K, lower) : std::nan("");
      return std::isnan(G) ? fin(SommeDepuisLaBorne(x, N, n, K, lower)) : G;
    }
    const double top = std::min(std::floor(K), n);
    if (t >= top) return fin(1.0);
    // Each tail is summed from t away from the mode, where the terms fall, and
    // started in logarithms: P(lower) underflows long before the counts are large.
    const double mode = std::clamp(std::floor((n + 1.0) * (K + 1.0) / (N + 2.0)), lower, top);
    const bool gauche = t <= mode;
    double i = gauche ? t : t + 1.0;
    double P = vb::Exp(LnProbabiliteHypergeometrique(i, N, n, K));
    double sum = P;
    if (gauche) {
      for (; i > lower && P > 1e-17 * sum; i -= 1.0) {
        P *= i * (N - K - n + i) / ((n - i + 1.0) * (K - i + 1.0));
        sum += P;
      }
      const double F = AuPlusUn(sum);
      return superieure ? 1.0 - F : F;
    }
    for (; i < top && P > 1e-17 * sum; i += 1.0) {
      P *= (n - i) * (K - i) / ((i + 1.0) * (N - K - n + i + 1.0));
      sum += P;
    }
    return superieure ? std::min(sum, 1.0) : std::max(0.0, 1.0 - sum);
  });
}

}  // namespace

double RepartitionHypergeometrique(double x, double N, double n, double K, int16_t& err) {
  return QueueHypergeometrique(x, N, n, K, false, err);
}

double ComplementHypergeometrique(double x, double N, double n, double K, int16_t& err) {
  return QueueHypergeometrique(x, N, n, K, true, err);
}

double RepartitionHypergeometriqueNegative(double x, double N, double r, double s, int16_t& err) {
  return RepartitionBetaBinomiale(x, r, s - r + 1.0, N - s, err);
}

double RepartitionHypergeometriqueNegativeAlternative(double x, double N, double r, double s, int16_t& err) {
  return RepartitionBetaBinomiale(x - r, r, s, N - r - s, err);
}

double ComplementHypergeometriqueNegative(double x, double N, double r, double s, int16_t& err) {
  return ComplementBetaBinomiale(x, r, s - r + 1.0, N - s, err);
}

double ComplementHypergeometriqueNegativeAlternative(double x, double N, double r, double s, int16_t& err) {
  return ComplementBetaBinomiale(x - r, r, s, N - r - s, err);
}

namespace {

// F, or the upper tail when superieure: the terms up to x summed from the
// lower end, or those above x from the upper end, smallest first.
double QueueHypergeometriqueNonCentree(double x, double N, double r, double s, double psi, bool superieure,
                                       int16_t& err) {
  if (!(psi > 0.0) || std::isnan(x)) {
    err = -1;
    return -1.0;
  }
  if (psi == 1.0)
    return superieure ? ComplementHypergeometrique(x, N, r, s, err) : RepartitionHypergeometrique(x, N, r, s, err);
  const double lo = std::max(0.0, r + s - N), hi = std::min(r, s);
  if (x < lo) return superieure ? 1.0 : 0.0;
  if (x >= hi) return superieure ? 0.0 : 1.0;
  return SousPiege(err, -1, -1.0, [&] {
    double S = 0.0;
    if (superieure)
      for (double k = hi; k > x; k -= 1.0) S += Terme(DensiteHypergeometriqueNonCentree(k, N, r, s, psi, err));
    else
      for (double k = lo; k <= x; k += 1.0) S += Terme(DensiteHypergeometriqueNonCentree(k, N, r, s, psi, err));
    return superieure ? AuPlusUn(S) : S;
  });
}

}  // namespace

double RepartitionHypergeometriqueNonCentree(double x, double N, double r, double s, double psi, int16_t& err) {
  return QueueHypergeometriqueNonCentree(x, N, r, s, psi, false, err);
}

double ComplementHypergeometriqueNonCentree(double x, double N, double r, double s, double psi, int16_t& err) {
  return QueueHypergeometriqueNonCentree(x, N, r, s, psi, true, err);
}

double RepartitionMidPHypergeometriqueNonCentree(double x, double N, double r, double s, double psi, int16_t& err) {
  if (!(psi > 0.0) || std::isnan(x)) {
    err = -1;
    return -1.0;
  }
  return SousPiege(err, -1, -1.0, [&] {
    if (psi == 1.0)
      return Terme(RepartitionHypergeometrique(x - 1.0, N, r, s, err)) + Terme(DensiteHypergeometrique(x, N, r, s, err)) * 0.5;
    const double lo = std::max(0.0, r + s - N), hi = std::min(r, s);
    if (x < lo) return 0.0;
    if (x > hi) return 1.0;
    double F = 0.0;
    for (double k = lo; k <= x - 1.0; k += 1.0) F += Terme(DensiteHypergeometriqueNonCentree(k, N, r, s, psi, err));
    return F + Terme(DensiteHypergeometriqueNonCentree(x, N, r, s, psi, err)) * 0.5;
  });
}

namespace {

double LnTermeHypergeometriqueNonCentre(double k, double N, double n, double m, double lnPsi) {
  return LogCombinaisons(vb::CLng(N - m), vb::CLng(n - k)) + LogCombinaisons(vb::CLng(m), vb::CLng(k)) + k * lnPsi;
}

// The term of k over e^decalage.
double TermeHypergeometriqueNonCentre(double k, double N, double n, double m, double lnPsi, double decalage) {
  return Exp(LnTermeHypergeometriqueNonCentre(k, N, n, m, lnPsi) - decalage);
}

}  // namespace

double DensiteHypergeometrique(double x, double N, double n, double m, int16_t& err) {
  if (x < std::max(0.0, n + m - N) || x > std::min(n, m)) return 0.0;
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
  if (psi == 1.0) return DensiteHypergeometrique(x, N, n, m, err);
  const double lower = std::max(0.0, n + m - N), upper = std::min(n, m);
  if (x < lower || x > upper) return -1.0;
  return SousPiege(err, -1, -1.0, [&] {
    const double lnPsi = Log(psi);
    auto& g = CacheDensite.hypergeometriqueNonCentree;
    if (!(g.psi == psi && g.N == N && g.n == n && g.m == m)) {
      // The terms leave the doubles at large counts or odds (C(900, 300)·7.3^100
      // is e^770): they are then taken over the largest, which keeps them all
      // in range where they matter.
      double plusGrand = -std::numeric_limits<double>::infinity();
      for (double k = lower; k <= upper; k += 1.0)
        plusGrand = std::max(plusGrand, LnTermeHypergeometriqueNonCentre(k, N, n, m, lnPsi));
      const double decalage = std::fabs(plusGrand) > 700.0 ? plusGrand : 0.0;
      double sum = 0.0;
      for (double k = lower; k <= upper; k += 1.0)
        sum += TermeHypergeometriqueNonCentre(k, N, n, m, lnPsi, decalage);
      g.psi = psi;
      g.N = N;
      g.n = n;
      g.m = m;
      g.decalage = decalage;
      g.somme = sum;
      ++g.constructions;
    }
    return Divide(TermeHypergeometriqueNonCentre(ArrondiPair(x), N, n, m, lnPsi, g.decalage), g.somme);
  });
}

double DensiteHypergeometriqueNegative(double x, double N, double r, double s, int16_t& err) {
  return DensiteBetaBinomiale(x, r, s - r + 1.0, N - s, err);
}

double DensiteHypergeometriqueNegativeAlternative(double x, double N, double r, double s, int16_t& err) {
  return DensiteBetaBinomiale(x - r, r, s, N - r - s, err);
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

namespace {

void BorneSupHypergeometriqueNegative(const ComposanteBorne& r) { r.v(r.a - r.c); }

std::string NotationHypNeg(ValeursNotation& v) {
  return std::string(MotsDeNotation().hypNeg) + "#(" + v.s[1] + "," + v.s[3] + ";" + v.s[2] + ")";
}

void Moments1HG(const ParametresMoments& parametres, EtatMoments& L, const std::vector<double>&, int16_t&) {
  const double p1 = parametres.p1, p2 = parametres.p2, p3 = parametres.p3;
  const double N = p1, n = p2, K = p3;
  const double v = (1 - vb::Divide(K, N)) * vb::Divide(K, N) * n * vb::Divide(N - n, N - 1);
  const double s = vb::Sqr(v);
  L.Central(vb::Divide(n * K, N), v, vb::Divide(std::pow(v, 1.5) * (N - 2 * n) * (1 - 2 * K / N), s * (N - 2)), 0, 3);
}

void Moments1HGNa(const ParametresMoments& parametres, EtatMoments& L, const std::vector<double>&, int16_t&) {
  const double p1 = parametres.p1, p2 = parametres.p2, p3 = parametres.p3;
  const double m1 = vb::Divide(p1 * p2, p2 + p3);
  const double m2 = m1 * (vb::Divide((p1 + 1) * (p2 + 1), p2 + p3 + 1) - 1);
  const double R3 = vb::Divide((p1 + 2) * (p1 + 1) * (p2 + 2) * (p2 + 1) * m1, (p2 + p3 + 2) * (p2 + p3 + 1));
  L.Brut(1, m1), L.Brut(2, m2), L.Brut(3, R3 - 3 * m2 - 2 * m1);
}

void MomentsHypergeometriqueNegative(std::string_view code, const ParametresMoments& parametres, EtatMoments& L,
                                     const std::vector<double>&, int16_t&) {
  const double p1 = parametres.p1, p2 = parametres.p2, p3 = parametres.p3;
  const double mo = vb::Divide(p1 - p3, vb::Divide(p3 - p2 + 1, p2) + 1) + (code == Code1HGN2 ? p2 : 0);
  L.Central(mo,
            vb::Exp(vb::Log(p1 - p3) + vb::Log(p2) + vb::Log(p3 - p2 + 1) + vb::Log(p1 + 1) - 2 * vb::Log(p3 + 1) -
                    vb::Log(p3 + 2)),
            0, 0, 2);
}

void Moments1HGN1(const ParametresMoments& p, EtatMoments& L, const std::vector<double>& d, int16_t& r) {
  MomentsHypergeometriqueNegative(Code1HGN1, p, L, d, r);
}

void Moments1HGN2(const ParametresMoments& p, EtatMoments& L, const std::vector<double>& d, int16_t& r) {
  MomentsHypergeometriqueNegative(Code1HGN2, p, L, d, r);
}

// The start and the sum of the integer quantile search: marked units in a
// sample of n from a population of N with K marked.
bool DepartHypergeometrique(double N, double n, double K, double& moyenne, double& ecart, double& asymetrie) {
  if (!(N > 2 && N < 1e15 && n > 0 && n < N && K > 0 && K < N)) return false;
  moyenne = n * K / N;
  ecart = std::sqrt(moyenne * (1 - K / N) * (N - n) / (N - 1));
  asymetrie = (N - 2 * K) * (N - 2 * n) * std::sqrt(N - 1) / ((N - 2) * std::sqrt(n * K * (N - K) * (N - n)));
  return true;
}

bool DebutHypergeometrique(double N, double n, double K, double& bas, double& haut, double& premier) {
  const auto entier = [](double v) { return v == std::floor(v); };
  if (!(N > 0 && N <= 1e15 && n > 0 && n < N && K > 0 && K < N && entier(N) && entier(n) && entier(K)))
    return false;
  bas = std::max(0.0, n + K - N);
  haut = std::min(n, K);
  // P(bas) is C(N − K, n)/C(N, n) at bas = 0 and C(K, N − n)/C(N, N − n) above.
  const double A = bas == 0 ? N - K : K, facteurs = bas == 0 ? n : N - n;
  if (facteurs > kTermesSomme) return false;
  premier = 1;
  for (double i = 0; i < facteurs && premier >= kPlusPetitPremier; i += 1) premier *= (A - i) / (N - i);
  return true;
}

double RapportHypergeometrique(double N, double n, double K, double k) {
  return (K - k) * (n - k) / ((k + 1) * (N - K - n + k + 1));
}

// The explorer's boxes: a sample of at least one smaller than its population
// (box 2), and marked individuals no more than the population (the marked
// box: 4, or 3 beside a noncentrality).
int LectureHypergeometrique(BoitesLoi& b) {
  if (!(1 <= b.v[2] && b.v[2] < b.v[1])) return 2;
  return b.v[3] > b.v[1] ? 4 : 0;
}
// A noncentrality of 0 or less is read as 0.0001.
int LectureHypergeometriqueNonCentree(BoitesLoi& b) {
  if (!(1 <= b.v[2] && b.v[2] < b.v[1])) return 2;
  if (b.v[3] > b.v[1]) return 3;
  if (!(b.v[5] > 0)) {
    b.v[5] = 0.0001;
    b.NonCentre[1] = "0.0001";
  }
  return 0;
}
// The alternative negative law: r1 < N and 1 <= r2 <= N - r1.
int LectureHypergeometriqueNegativeA(BoitesLoi& b) {
  if (!(b.v[2] < b.v[1])) return 2;
  return 1 <= b.v[3] && b.v[3] <= b.v[1] - b.v[2] ? 0 : 3;
}
// The other negative laws: 1 <= M <= N and 1 <= s <= M.
int LectureHypergeometriqueNegative(BoitesLoi& b) {
  if (!(1 <= b.v[3] && b.v[3] <= b.v[1])) return 3;
  return 1 <= b.v[2] && b.v[2] <= b.v[3] ? 0 : 2;
}

}  // namespace

// The records of the laws of this file.
std::span<const Famille> FamillesHypergeometriques() {
  static const Famille kFamilles[] = {
      {.code = Code1HG,
       .entiere = true,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             return RepartitionHypergeometrique(c.z, c.P1, c.P2, c.P3, e);
           },
       .complement =
           [](ComposanteRepartition& c, int16_t& e) {
             return ComplementHypergeometrique(c.z, c.P1, c.P2, c.P3, e);
           },
       .densite =
           [](ComposanteDensite& c, double x, int16_t& e) {
             return DensiteHypergeometrique(x, c.P1, c.P2, c.P3, e);
           },
       .departCompte = DepartHypergeometrique,
       .sommeCompte = {DebutHypergeometrique, RapportHypergeometrique},
       .borneInf = BorneInfHypergeometrique,
       .borneSup = BorneSupHypergeometrique,
       // A sample and a count of marked units within the population.
       .arguments = [](double N, double n, double K, double, double) { return n >= 0 && n <= N && K >= 0 && K <= N; },
       .notation = [](ValeursNotation& v) { return "Hyp#(" + v.s[1] + "," + v.s[3] + ";" + v.s[2] + ")"; },
       .noms = {"Hypergéométrique", "Hypergeometric"},
       .parametres = {.boites = {{1, "N"}, {2, "n"}, {3, "M"}}, .premiers = Partout("n<N  M<N")},
       .moments = Moments1HG,
       .tirageEntier =
           [](double& x, double N, double n, double K, double, int32_t& seed, int16_t&) {
             double succes = 0;
             const int32_t tirages = VersLong(n);
             for (int32_t i = 1; i <= tirages; ++i) {
               if (TireUniforme(seed) < vb::Divide(K - succes, N - i + 1)) succes += 1;
             }
             x = VersLong(succes);
           },
       .lecture = LectureHypergeometrique},
      {.code = Code1HGNa,
       .entiere = true,
       .etendue = {.largeSelonP2 = true},
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             return RepartitionHypergeometriqueNegativeAlternative(c.z, c.P1, c.P2, c.P3, e);
           },
       .complement =
           [](ComposanteRepartition& c, int16_t& e) {
             return ComplementHypergeometriqueNegativeAlternative(c.z, c.P1, c.P2, c.P3, e);
           },
       .densite =
           [](ComposanteDensite& c, double x, int16_t& e) {
             return DensiteHypergeometriqueNegativeAlternative(x, c.P1, c.P2, c.P3, e);
           },
       .borneInf = BorneParametreB,
       .borneSup = BorneSupHypergeometriqueNegative,
       .arguments =
           [](double P1, double P2, double P3, double, double) {
             return NombreEntier(P1) && NombreEntier(P2) && NombreEntier(P3) && P1 >= 0 && P2 >= 0 && P3 >= 0;
           },
       .notation =
           [](ValeursNotation& v) {
             return std::string(MotsDeNotation().hypNeg) + "#(" + v.s[1] + ";" + v.s[2] + "," + v.s[3] + ")";
           },
       .noms = {"Hypergéométrique - Négative [alternative]", "Hypergeometric - Negative (alternative)"},
       .parametres = {.boites = {{1, "N"}, {2, "r1"}, {3, "r2"}}, .premiers = Partout("r1<N  r1<=r2<=N-r1")},
       .moments = Moments1HGNa,
       .tirageEntier =
           [](double& x, double N, double a, double b, double, int32_t& seed, int16_t&) {
             int16_t propre = 0;
             x = VersLong(TireBetaBinomiale(a, b, N - a - b, seed, propre) + a);
           },
       .lecture = LectureHypergeometriqueNegativeA},
      {.code = Code1HGN1,
       .entiere = true,
       .etendue = {.largeSelonP2 = true},
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             return RepartitionHypergeometriqueNegative(c.z, c.P1, c.P2, c.P3, e);
           },
       .complement =
           [](ComposanteRepartition& c, int16_t& e) {
             return ComplementHypergeometriqueNegative(c.z, c.P1, c.P2, c.P3, e);
           },
       .densite =
           [](ComposanteDensite& c, double x, int16_t& e) {
             return DensiteHypergeometriqueNegative(x, c.P1, c.P2, c.P3, e);
           },
       .borneInf = BorneZero,
       .borneSup = BorneSupHypergeometriqueNegative,
       .arguments =
           [](double P1, double P2, double P3, double, double) {
             return NombreEntier(P1) && NombreEntier(P2) && NombreEntier(P3) && P2 > 0 && P2 <= P3 && P3 <= P1;
           },
       .notation = NotationHypNeg,
       .noms = {"Hypergéométrique - Négative [n-a]", "Hypergeometric - Negative [n-a]"},
       .parametres = {.boites = {{1, "N"}, {2, "s"}, {3, "M"}}, .premiers = Partout("M<N  0<s<=M")},
       .moments = Moments1HGN1,
       .tirageEntier =
           [](double& x, double N, double a, double b, double, int32_t& seed, int16_t&) {
             int16_t propre = 0;
             x = TireBetaBinomiale(a, b - a + 1, N - b, seed, propre);
           },
       .lecture = LectureHypergeometriqueNegative},
      {.code = Code1HGN2,
       .entiere = true,
       .etendue = {.largeSelonP2 = true},
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             return RepartitionHypergeometriqueNegative(c.z - c.P2, c.P1, c.P2, c.P3, e);
           },
       .complement =
           [](ComposanteRepartition& c, int16_t& e) {
             return ComplementHypergeometriqueNegative(c.z - c.P2, c.P1, c.P2, c.P3, e);
           },
       .densite =
           [](ComposanteDensite& c, double x, int16_t& e) {
             return DensiteHypergeometriqueNegative(x - c.P2, c.P1, c.P2, c.P3, e);
           },
       .borneInf = BorneParametreB,
       .borneSup = [](const ComposanteBorne& r) { r.v(r.a + r.b - r.c); },
       .arguments =
           [](double P1, double P2, double P3, double, double) {
             return NombreEntier(P1) && NombreEntier(P2) && NombreEntier(P3) && P2 > 0 && P2 <= P3 && P3 <= P1;
           },
       .notation = NotationHypNeg,
       .noms = {"Hypergéométrique - Négative [n]", "Hypergeometric - Negative [n]"},
       .parametres = {.boites = {{1, "N"}, {2, "s"}, {3, "M"}}, .premiers = Partout("M<N  0<s<=M")},
       .moments = Moments1HGN2,
       .tirageEntier =
           [](double& x, double N, double a, double b, double, int32_t& seed, int16_t&) {
             int16_t propre = 0;
             x = VersLong(TireBetaBinomiale(a, b - a + 1, N - b, seed, propre) + a);
           },
       .lecture = LectureHypergeometriqueNegative},
      {.code = Code1HGNC,
       .entiere = true,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             return RepartitionHypergeometriqueNonCentree(c.z, c.P1, c.P2, c.P3, NonCentralite(c), e);
           },
       .complement =
           [](ComposanteRepartition& c, int16_t& e) {
             return ComplementHypergeometriqueNonCentree(c.z, c.P1, c.P2, c.P3, NonCentralite(c), e);
           },
       .densite =
           [](ComposanteDensite& c, double x, int16_t& e) {
             return DensiteHypergeometriqueNonCentree(x, c.P1, c.P2, c.P3, NonCentralite(c), e);
           },
       .borneInf = BorneInfHypergeometrique,
       .borneSup = BorneSupHypergeometrique,
       .arguments =
           [](double P1, double P2, double P3, double, double P5) {
             return NombreEntier(P1) && NombreEntier(P2) && NombreEntier(P3) && P2 >= 0 && P2 <= P1 && P3 >= 0 &&
                    P3 <= P1 && P5 >= 0;
           },
       .notation =
           [](ValeursNotation& v) {
             return "Hyp-nc#(" + v.s[1] + "," + v.s[3] + ";" + v.s[2] + "|" + v.f[5] + ")";
           },
       .noms = {"Hypergéométrique - Non-centrée", "Hypergeometric - Noncentral"},
       .parametres = {.boites = {{1, "N"}, {2, "n"}, {3, "M"}}, .premiers = Partout("n<N  M<N"),
                      .cinquieme = kMotExcentricite},
       .lecture = LectureHypergeometriqueNonCentree},
  };
  return kFamilles;
}
