#include "app/distributions/families/inverse_gaussian.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "app/distributions/codes/distribution_codes.h"
#include "app/distributions/codes/family_rows.h"
#include "app/distributions/codes/notation_values.h"
#include "app/distributions/families/density_helpers.h"
#include "app/distributions/families/draw_rows.h"
#include "app/distributions/families/moment_rows.h"
#include "app/distributions/families/normal.h"
#include "app/distributions/special/trapped_evaluation.h"
#include "app/platform/runtime/checked_math.h"

namespace {

// e^b Φ(-w), w >= 0. Beyond w = 37 Φ(-w) leaves the normal doubles while e^b
// may bring the product back: there ln Φ(-w) is the asymptotic series of
// Mills' ratio, whose terms fall below 1e-17 of its sum in a few steps.
double ExpFoisQueueNormale(double b, double w, int16_t& err) {
  if (w <= 37.0) {
    const double B = RepartitionNormale(-w, err);
    if (b < kBorneExpSup) return vb::Exp(b) * B;
    // e^b overflows: the product is formed in logarithms.
    return B == 0.0 ? 0.0 : vb::Exp(std::log(B) + b);
  }
  const double u = 1.0 / (w * w);
  double somme = 1.0, terme = 1.0;
  for (int k = 1; k < 30 && std::fabs(terme) > 1e-17; ++k) {
    terme *= -(2.0 * k - 1.0) * u;
    somme += terme;
  }
  const double lnQ = -0.5 * w * w - std::log(w) - kLnRacineDeuxPi + std::log(somme);
  return ExpSousBorne(b + lnQ, 0.0);
}

// The upper tail far out, where its two terms below are nearly equal: with
// w1 = (x/μ - 1)/√x, w2 = (x/μ + 1)/√x their exponentials are equal to the
// last digit (w2² - w1² = 4/μ), so the tail is φ(w1)(R(w1) - R(w2)) for
// Mills' ratio R, from R's asymptotic series, each power's difference
// w1^-n(1 - (w1/w2)^n) formed without cancellation. For w1 >= 15.
double QueueSuperieureLointaine(double w1, double ratio) {
  const double lnRapport = std::log1p(-2.0 / (ratio + 1.0));  // ln(w1/w2)
  const double u = 1.0 / (w1 * w1);
  double somme = 0, coefficient = 1.0 / w1;  // ±(2k - 1)!!/w1^(2k+1)
  for (int k = 0; k < 60; ++k) {
    const double terme = coefficient * -std::expm1((2.0 * k + 1.0) * lnRapport);
    somme += terme;
    if (std::fabs(terme) < 1e-17 * std::fabs(somme)) break;
    coefficient *= -(2.0 * k + 1.0) * u;
  }
  return ExpSousBorne(-0.5 * w1 * w1 - kLnRacineDeuxPi + std::log(somme), 0.0);
}

// Mills' ratio R(w) = Φ(-w)/φ(w) for w >= 2 as 1/(w + c), with its continued
// fraction's tail c = 1/(w + 2/(w + 3/(w + …))) returned as well: 1 - wR =
// c/(w + c) then comes without the cancellation that costs w² of Φ's digits.
struct RapportMills {
  double R, unMoinsWR;
};
RapportMills RapportMillsFractionContinue(double w) {
  constexpr double kMinuscule = 1e-300;
  double f = w, C = w, D = 0.0;  // Lentz's method for w + 2/(w + 3/(w + …))
  for (int j = 1; j < 300; ++j) {
    const double a = j + 1.0;
    D = w + a * D;
    if (D == 0.0) D = kMinuscule;
    D = 1.0 / D;
    C = w + a / C;
    if (C == 0.0) C = kMinuscule;
    const double delta = C * D;
    f *= delta;
    if (std::fabs(delta - 1.0) < 1e-16) break;
  }
  const double c = 1.0 / f;
  return {1.0 / (w + c), c / (w + c)};
}

// The upper tail Φ(-w1) - e^(2/μ) Φ(-w2) where its terms nearly cancel, as
// φ(w1)(R(w1) - R(w2)) for Mills' ratio R (e^(2/μ) φ(w2) = φ(w1) exactly),
// the difference from R's Taylor series at w1 in h = w2 - w1: R' = wR - 1
// and R^(k+1) = w R^(k) + k R^(k-1). The recursion grows the errors of R'
// by about e^(h w1): the caller keeps h w1 below 4. phiQueue is Φ(-w1),
// which serves for R below w1 = 2.
double QueueSuperieureProche(double w1, double h, double phiQueue) {
  const double phi = std::exp(-0.5 * w1 * w1 - kLnRacineDeuxPi);
  double precedente, derivee;  // R, R'
  if (w1 >= 2.0) {
    const RapportMills r = RapportMillsFractionContinue(w1);
    precedente = r.R;
    derivee = -r.unMoinsWR;
  } else {
    precedente = phiQueue / phi;
    derivee = w1 * precedente - 1.0;
  }
  double somme = 0.0, facteur = 1.0;  // h^k / k!
  for (int k = 1; k < 100; ++k) {
    facteur *= h / k;
    const double terme = derivee * facteur;
    somme += terme;
    if (std::fabs(terme) < 1e-17 * std::fabs(somme)) break;
    const double suivante = w1 * derivee + k * precedente;
    precedente = derivee;
    derivee = suivante;
  }
  return std::max(-phi * somme, 0.0);
}

// Φ((x/μ - 1)/√x) + e^(2/μ) Φ(-(x/μ + 1)/√x), or when superieure the upper
// tail Φ(-(x/μ - 1)/√x) - e^(2/μ) Φ(-(x/μ + 1)/√x): its two terms share their
// exponent, so the difference keeps all but about log10(x/μ) of its digits.
double QueueInverseGaussienne(double x, double mu, bool superieure, int16_t& err) {
  return SousPiege(err, -1, -1.0, [&] {
    if (x <= 0.0) return superieure ? 1.0 : 0.0;
    const double s = vb::Sqr(1.0 / x);
    const double ratio = vb::Divide(x, mu);
    int16_t errA = 0, errB = 0;
    const double w = (ratio - 1.0) * s;
    // The difference of the two terms loses some w²(x/μ)/2 roundings: past
    // 1e-11 of the value the far form serves.
    if (superieure && w >= 15.0 && w * w * (ratio - 1.0) > 2e5) return QueueSuperieureLointaine(w, ratio);
    const double A = RepartitionNormale(superieure ? -w : w, errA);
    const double eB = ExpFoisQueueNormale(2.0 / mu, (ratio + 1.0) * s, errB);
    if (errA != 0 || errB != 0) {
      err = -1;
      return -1.0;
    }
    // Past 99% of A the subtraction below loses more than two digits.
    if (superieure && eB > 0.99 * A && 2.0 * s * std::fabs(w) < 4.0) return QueueSuperieureProche(w, 2.0 * s, A);
    return superieure ? std::max(A - eB, 0.0) : A + eB;
  });
}

}  // namespace

double RepartitionInverseGaussienne(double x, double mu, int16_t& err) {
  return QueueInverseGaussienne(x, mu, false, err);
}

double ComplementInverseGaussienne(double x, double mu, int16_t& err) {
  return QueueInverseGaussienne(x, mu, true, err);
}

double DensiteInverseGaussienne(double x, double m, int16_t& err) {
  if (x <= 0.0) return 0.0;
  return SousPiege(err, -1, -1.0, [&] {
    const double d = vb::Divide(x - m, m);
    const double e = -kLnRacineDeuxPi - 1.5 * vb::Log(x) - d * d * 0.5 / x;
    return ExpSousBorne(e, 0.0);
  });
}

namespace {

void MomentsIG(const ParametresMoments& parametres, EtatMoments& L, const std::vector<double>&, int16_t&) {
  const double p5 = parametres.p5, p6 = parametres.p6, p7 = parametres.p7;
  const double mu = p5;
  L.Mode((std::sqrt(1 + 2.25 * mu * mu) - 1.5 * mu) * mu * p7 + p6, true);
  L.Cumulants(mu, vb::Exp(3 * vb::Log(mu)), vb::Exp(std::log(3.0) + 5 * vb::Log(mu)),
              vb::Exp(std::log(15.0) + 7 * vb::Log(mu)));
}

double TirageIG(TirageFamille& t) {
  const double m = t.P[5];
  const double y = 2 * m * t.G(0.5);
  const double x = m + (y - vb::Sqr(y * (y + 4))) * m / 2;
  return t.U() < vb::Divide(m, m + x) ? x : vb::Divide(m * m, x);
}

}  // namespace

// The records of the laws of this file.
std::span<const Famille> FamillesInverseGaussiennes() {
  static const Famille kFamilles[] = {
      {.code = CodeIG,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             return RepartitionInverseGaussienne(c.z, Forme(c), e);
           },
       .complement =
           [](ComposanteRepartition& c, int16_t& e) {
             return ComplementInverseGaussienne(c.z, Forme(c), e);
           },
       .densite =
           [](ComposanteDensite& c, double v, int16_t& e) {
             return DensiteInverseGaussienne(v, Forme(c), e);
           },
       .borneInf = BorneInfDemiDroite,
       .borneSup = BorneSupDemiDroite,
       .nonNegative = NonNegativeToujours,
       .arguments = [](double, double, double, double, double P5) { return P5 > 0; },
       .notation = [](ValeursNotation& v) { return "InvGauss#(" + v.f[5] + ")"; },
       .noms = {"Inverse Gaussienne", "InverseGaussian"},
       .parametres = kNomsForme,
       .moments = MomentsIG,
       .tirage = TirageIG},
  };
  return kFamilles;
}
