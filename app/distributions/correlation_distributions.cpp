/*
 * Computes the distribution functions of the simple correlation, of the multiple correlation and
 * of its square by carrying the point to a K-prime or K-square law, and gives the records of the
 * three laws. The rows of the records hand their component's parameters to these functions under a
 * private flag, while the densities come from another header. A refused parameter or a caught
 * exception leaves -1 both as the value and in the flag.
 */
#include "app/distributions/correlation_distributions.h"

#include <cmath>
#include <exception>

#include "app/distributions/correlation_densities.h"
#include "app/distributions/distribution_codes.h"
#include "app/distributions/family_rows.h"
#include "app/distributions/hyperbolic_functions.h"
#include "app/distributions/library_distributions.h"
#include "app/distributions/noncentral_distributions.h"
#include "app/distributions/notation_values.h"
#include "app/platform/runtime/checked_math.h"

using vb::Divide;

double RepartitionCorrelationCarreMultiple(double x, double p, double n, double rho2, double& precision,
                                           int16_t& err) {
  // The three degrees of freedom must be positive, hence p > 1 and n > p; p = 3 and n = 13 give 2,
  // 12 and 10. The test precedes those on x, so bad parameters fail even outside the support.
  double nu1 = p - 1, nu2 = n - 1, nu3 = n - p;
  if (nu1 <= 0 || nu2 <= 0 || nu3 <= 0) {
    err = -1;
    return -1;
  }
  if (x <= 0) return 0;
  if (x >= 1) return 1;
  try {
    // The square becomes a variance ratio, its odds times nu3/nu1: x = 0.5 with nu1 = 2 and nu3 =
    // 10 gives y = 5. The tests on x above keep 1 - x from being 0.
    const double y = vb::Checked((x / (1 - x)) * (nu3 / nu1));
    const double lambda = vb::Checked(Divide(nu2 * rho2, 1 - rho2));
    return RepartitionKDeux(y, nu1, nu2, nu3, lambda, precision, err);
  } catch (const std::exception&) {
    err = -1;
    return -1;
  }
}

// Squaring keeps the order of points between 0 and 1, so F at x is that of the square at x²; the
// sign of rho is lost. Outside that range the answer comes before p and n are checked.
double RepartitionCorrelationMultiple(double x, double p, double n, double rho, double& precision, int16_t& err) {
  if (x <= 0) return 0;
  if (x >= 1) return 1;
  return RepartitionCorrelationCarreMultiple(x * x, p, n, rho * rho, precision, err);
}

// err must come in clear: with nu1 above 10000, a -1 already in it would be read below as a
// failure of the K-prime routine.
double RepartitionCorrelationSimple(double r, double nu1, double nu2, double rho, double& precision, int16_t& err) {
  if (nu1 <= 0 || nu2 <= 0) {
    err = -1;
    return -1;
  }
  try {
    double F;
    if (r <= -1) F = 0;
    else if (r >= 1) F = 1;
    else {
      // The usual t of a correlation: r = 0.6 with nu2 = 16 gives 0.6 · √(16/0.64) = 3.
      const double t = r * vb::Sqr(Divide(nu2, 1 - r * r));
      const double delta = rho * vb::Sqr(Divide(nu1, 1 - rho * rho));
      F = RepartitionKPrime(t, nu1, nu2, delta, precision, err);
    }
    // The normal law of Fisher's transform of r stands in only where the K-prime routine failed at
    // a large nu1. With rho = 0 its mean is 0 and sigma is 1/√(m + 1).
    if (nu1 > 10000 && err == -1) {
      const double m = nu1 + 2;
      const double mu = ArgumentTangenteHyperbolique(rho, err) - 2.5 * rho / m;
      const double sigma = 1 / vb::Sqr(2.5 * (1 - rho * rho) + m - 1.5);
      F = RepartitionNormale(Divide(ArgumentTangenteHyperbolique(r, err) - mu, sigma), err);
    }
    return vb::Checked(F);
  } catch (const std::exception&) {
    err = -1;
    return -1;
  }
}

namespace {

// The multiple correlation laws, after the name of the statistic.
std::string NotationCorrelationMultiple(const ValeursNotation& v, const char* tete) {
  // The numbers written are nu1, nu2 and nu3 of the distribution function, not p and n: 3 and 13
  // appear as 2;12,10.
  return tete + v.court(v.a[1] - 1) + ";" + v.court(v.a[2] - 1) + "," + v.court(v.a[2] - v.a[1]) + "#(" + v.f[5] +
         ")";
}

}  // namespace

// The records of the laws of this file.
std::span<const Famille> FamillesCorrelation() {
  // Static, so that the span returned stays valid after the call.
  static const Famille kFamilles[] = {
      {.code = CodeR,
       .repartition =
           [](ComposanteRepartition& c, int16_t&) {
             return SansDrapeau([&](int16_t& p) {
               // The routine takes its accuracy by reference; the copy keeps c.acc unchanged.
               double precision = c.acc;
               return RepartitionCorrelationSimple(c.z, c.P2, c.P3, c.P5, precision, p);
             });
           },
       .densite =
           [](ComposanteDensite& c, double v, int16_t&) {
             // With false, a flag of 22 does not mark the curve as non-convergent.
             return DrapeauPrive(c, false, [&](int16_t& p) {
               return DensiteCorrelationSimple(v, c.P2, c.P3, c.P5, c.A1, c.A2, c.A3, c.var, p);
             });
           },
       .borneInf = [](const ComposanteBorne& r) { r.v(r.s > 0 ? r.pos - r.s : r.pos + r.s); },
       .borneSup = [](const ComposanteBorne& r) { r.v(r.s > 0 ? r.pos + r.s : r.pos - r.s); },
       .notation = [](const ValeursNotation& v) { return "r-K#@'{" + v.s[2] + "," + v.s[3] + "#(" + v.f[5] + ")"; },
       .noms = {"Corrélation - R simple", "Correlation - Simple R"}},
      {.code = CodeRM,
       .repartition =
           [](ComposanteRepartition& c, int16_t&) {
             return SansDrapeau([&](int16_t& p) {
               double precision = c.acc;
               return RepartitionCorrelationMultiple(c.z, c.P1, c.P2, c.P5, precision, p);
             });
           },
       .densite =
           [](ComposanteDensite& c, double v, int16_t&) {
             return DrapeauPrive(c, false, [&](int16_t& p) {
               return DensiteCorrelationMultiple(v, c.P1, c.P2, c.P5, p);
             });
           },
       .borneInf = BorneInfUnite,
       .borneSup = BorneSupUnite,
       .notation = [](const ValeursNotation& v) { return NotationCorrelationMultiple(v, "R-K#{"); },
       .noms = {"Corrélation - R multiple", "Correlation - Multiple R"}},
      {.code = CodeR2M,
       .repartition =
           [](ComposanteRepartition& c, int16_t&) {
             return SansDrapeau([&](int16_t& p) {
               double precision = c.acc;
               return RepartitionCorrelationCarreMultiple(c.z, c.P1, c.P2, c.P5, precision, p);
             });
           },
       .densite =
           [](ComposanteDensite& c, double v, int16_t&) {
             return DrapeauPrive(c, false, [&](int16_t& p) {
               return DensiteCorrelationCarreMultiple(v, c.P1, c.P2, c.P5, p);
             });
           },
       .borneInf = BorneInfUnite,
       .borneSup = BorneSupUnite,
       .notation = [](const ValeursNotation& v) { return NotationCorrelationMultiple(v, "R}2-K#@2{"); },
       .noms = {"Corrélation - R carré multiple", "Correlation - Multiple R square"}},
  };
  return kFamilles;
}
