#include "app/distributions/families/binomial.h"

#include <cmath>
#include <cstdint>
#include <vector>

#include "app/distributions/codes/distribution_codes.h"
#include "app/distributions/codes/family_rows.h"
#include "app/distributions/codes/notation_values.h"
#include "app/distributions/families/beta_distribution.h"
#include "app/distributions/families/density_helpers.h"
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

using vb::Divide;
using vb::Log;
using vb::Exp;

namespace {

// VB's Mod: the remainder takes the sign of the dividend.
bool Multiple(double d, double n) { return std::fmod(d, n) == 0.0; }

// P(X >= k) for X binomial (n, p) from its own side, I_p(k, n - k + 1): as 1
// minus the distribution function a small upper tail lost its digits.
double QueueBinomiale(double k, double p, int32_t n, int16_t& err) {
  if (k <= 0.0) return 1.0;
  if (k > n) return 0.0;
  return RepartitionBeta(p, k, n - k + 1.0, err);
}

bool Probabilite(double p) { return p >= 0.0 && p <= 1.0; }

}  // namespace

double RepartitionBinomiale(double x, double p, int32_t n, int16_t& err) {
  if (x < 0.0) return 0.0;
  if (x >= static_cast<double>(n)) return 1.0;
  return SousPiege(err, -1, -1.0, [&] {
    const double q = 1.0 - p;
    const double F = RepartitionBeta(q, n - x, x + 1.0, err);
    // The ratio is the law's at 1 - q, which a small p misses by the rounding
    // of 1 - p; at a huge n that moves F by more than its own digits (1e-7
    // and 1e9 trials: 3e-8). The slope of F in p, -p^x (1-p)^(n-x-1)/B(n-x, x+1),
    // carries it back: to first order, all that a rounding leaves. The slope
    // needs few digits: the C library's log-gamma serves.
    const double ecart = p - (1.0 - q);
    if (ecart == 0.0 || err != 0 || F < 0.0) return F;
    const double lnB = std::lgamma(n - x) + std::lgamma(x + 1.0) - std::lgamma(n + 1.0);
    const double pente = std::exp(x * std::log(p) + (n - x - 1.0) * std::log1p(-p) - lnB);
    return std::min(1.0, std::max(0.0, F - ecart * pente));
  });
}

double ComplementBinomiale(double x, double p, int32_t n, int16_t& err) {
  if (x < 0.0) return 1.0;
  if (x >= static_cast<double>(n)) return 0.0;
  return SousPiege(err, -1, -1.0, [&] { return RepartitionBeta(p, x + 1.0, n - x, err); });
}

namespace {

// The step function 1 - p on [0, 1), or its upper tail p itself, which
// 1 - (1 - p) loses below 1e-16.
double QueueBernoulli(double x, double p, bool superieure, int16_t& err) {
  if (!Probabilite(p) || std::isnan(x)) {
    err = -1;
    return -1.0;
  }
  if (x < 0.0) return superieure ? 1.0 : 0.0;
  if (x >= 1.0) return superieure ? 0.0 : 1.0;
  return superieure ? p : 1.0 - p;
}

}  // namespace

double RepartitionBernoulli(double x, double p, int16_t& err) { return QueueBernoulli(x, p, false, err); }

double ComplementBernoulli(double x, double p, int16_t& err) { return QueueBernoulli(x, p, true, err); }

double RepartitionDifferenceBinomiales(double x, double p1, double n1, double p2, double n2, int16_t& err) {
  const bool egaux = n1 == n2;
  const double M = egaux ? n1 : ArrondiPair(n1 * n2);
  if (x < -M) return 0.0;
  if (x >= M) return 1.0;
  // A trapped error also sets the flag, and so does a failing term: -1 alone, or
  // a sum that took a -1 in, would pass for a probability with a clear flag.
  return SousPiege(err, -1, -1.0, [&] {
    if (std::isnan(x)) vb::Raise(vb::err::InvalidArgument);
    const double m1 = vb::CLng(n1);
    const int32_t m2 = vb::CLng(n2);
    double F = 0.0;
    bool failed = false;
    auto terme = [&](double P, double T) {
      if (P == -1.0 || T == -1.0) failed = true;
      return P * T;
    };
    for (double i = 0.0; i <= m1; i += 1.0) {
      double T = 1.0;  // P(X2 >= the count that keeps the difference at most x)
      if (egaux) {
        const double d = ArrondiPair(i - x);
        if (d > m1) break;
        if (d != 0.0) T = QueueBinomiale(d, p2, m2, err);
      } else {
        const double d = ArrondiPair(ArrondiPair(i * n2) - x);
        if (d > M) break;
        if (d != 0.0) {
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

namespace {

double LogBinomiale(double x, double p, double n) {
  return LnGamma(n + 1.0) - LnGamma(x + 1.0) - LnGamma(n - x + 1.0) + x * Log(p) + (n - x) * Log(1.0 - p);
}

}  // namespace

double DensiteBinomiale(double x, double p, double n, int16_t& err) {
  if (x < 0.0 || x > n) return -1.0;
  if (p == 0.0) return x == 0.0 ? 1.0 : 0.0;
  if (p == 1.0) return x == n ? 1.0 : 0.0;
  return SousPiege(err, -1, -1.0, [&] {
    return Exp(n >= kGrandParametre ? LnProbabiliteBinomiale(x, n, p) : LogBinomiale(x, p, n));
  });
}

double LogDensiteBinomiale(double x, double p, double n, int16_t& err) {
  err = 0;
  if (p < 0.0 || p > 1.0 || x < 0.0 || x > n) return -1.0;
  return SousPiege(err, -1, -1.0, [&] { return LogBinomiale(x, p, n); });
}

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

double DensiteBernoulli(double x, double p, int16_t& /*err*/) {
  if (x == 0.0) return 1.0 - p;
  if (x == 1.0) return p;
  return -1.0;
}

double DensiteBinomialeContinue(double x, double p, double n, int16_t& err) {
  if (p == 0.0) return 0.0;
  if (x < -1.0) return -1.0;
  return SousPiege(err, -1, -1.0, [&] { return Etalement(x, n, [&](double k) { return DensiteBinomiale(k, p, n, err); }); });
}

namespace {

void Moments1Ber(const ParametresMoments& parametres, EtatMoments& L, const std::vector<double>&, int16_t&) {
  const double p1 = parametres.p1;
  L.Brut(1, p1);
  L.Brut(2, p1);
  if (p1 != 0 && p1 != 1) L.Brut(3, p1), L.Brut(4, p1);
}

// The start and the sum of the integer quantile search: successes in b trials
// of probability a.
bool DepartBinomiale(double a, double b, double, double& moyenne, double& ecart, double& asymetrie) {
  if (!(a > 0 && a < 1 && b >= 1 && b < 1e15)) return false;
  moyenne = b * a;
  ecart = std::sqrt(moyenne * (1 - a));
  asymetrie = (1 - 2 * a) / ecart;
  return true;
}

bool DebutBinomiale(double a, double b, double, double& bas, double& haut, double& premier) {
  // The count is a 32-bit integer in the distribution function.
  if (!(a > 0 && a < 1 && b >= 1 && b <= INT32_MAX && b == std::floor(b))) return false;
  const double exposant = b * std::log1p(-a);
  if (!(exposant > -690)) return false;
  bas = 0;
  haut = b;
  premier = std::exp(exposant);
  return true;
}

double RapportBinomiale(double a, double b, double, double k) { return (b - k) / (k + 1) * (a / (1 - a)); }

}  // namespace

void MomentsBinomiale(const ParametresMoments& parametres, EtatMoments& L, const std::vector<double>&, int16_t&) {
  const double p1 = parametres.p1, p2 = parametres.p2;
  const double q = 1 - p1, v = p2 * p1 * q;
  L.Central(p2 * p1, v, v * (q - p1), v * (1 - 6 * p1 * q) + 3 * v * v, 4);
}

// The records of the laws of this file.
std::span<const Famille> FamillesBinomiales() {
  static const Famille kFamilles[] = {
      {.code = Code1Ber,
       .entiere = true,
       .etendue = {.largeSelonP2 = true},
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             return RepartitionBernoulli(c.z, c.P1, e);
           },
       .complement =
           [](ComposanteRepartition& c, int16_t& e) {
             return ComplementBernoulli(c.z, c.P1, e);
           },
       .densite =
           [](ComposanteDensite& c, double x, int16_t& e) {
             return DensiteBernoulli(x, c.P1, e);
           },
       .borneInf = BorneZero,
       .borneSup = BorneUn,
       .arguments = [](double P1, double, double, double, double) { return ProbabiliteAdmise(P1); },
       .notation = [](ValeursNotation& v) { return "Bern#(" + v.f[1] + ")"; },
       .noms = {"Bernoulli", "Bernoulli"},
       .parametres = {.boites = {kNomPhi}},
       .moments = Moments1Ber,
       .tirageEntier =
           [](double& x, double p, double, double, double, int32_t& seed, int16_t&) {
             x = TireUniforme(seed) > p ? 0 : 1;
           }},
      {.code = Code1B,
       .entiere = true,
       .etendue = {.largeSelonP2 = true},
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             return RepartitionBinomiale(c.z, c.P1, vb::CLng(c.P2), e);
           },
       .complement =
           [](ComposanteRepartition& c, int16_t& e) {
             return ComplementBinomiale(c.z, c.P1, vb::CLng(c.P2), e);
           },
       .densite =
           [](ComposanteDensite& c, double x, int16_t& e) {
             return DensiteBinomiale(x, c.P1, c.P2, e);
           },
       .departCompte = DepartBinomiale,
       .sommeCompte = {DebutBinomiale, RapportBinomiale},
       .borneInf = BorneZero,
       .borneSup = BorneParametreB,
       .arguments =
           [](double P1, double P2, double, double, double) {
             return ProbabiliteAdmise(P1) && P2 >= 0 && NombreEntier(P2);
           },
       .notation = [](ValeursNotation& v) { return "Bin#(" + v.f[1] + ";" + v.s[2] + ")"; },
       .noms = {"Binomiale", "Binomial"},
       .parametres = {.boites = {kNomPhi, {2, "n"}}},
       .moments = MomentsBinomiale,
       .tirageEntier =
           [](double& x, double p, double n, double, double, int32_t& seed, int16_t& err) {
             x = TireBinomiale(p, VersLong(n), seed, err);
           }},
  };
  return kFamilles;
}
