/*
 * Computes the Poisson law through the chi-square: the distribution function and its complement
 * are opposite tails of the same one. The probability is formed in logarithms, and the continuous
 * density is built from it. DepartPoisson and DebutPoisson with RapportPoisson serve the integer
 * quantile search, the first giving its starting shape, the other two its sum term by term. One
 * record binds all of this to the law's code.
 */
#include "app/distributions/families/poisson.h"

#include <cmath>
#include <limits>
#include <vector>

#include "app/distributions/codes/distribution_codes.h"
#include "app/distributions/codes/family_rows.h"
#include "app/distributions/codes/notation_values.h"
#include "app/distributions/families/density_helpers.h"
#include "app/distributions/families/gamma_powers.h"
#include "app/distributions/families/moment_rows.h"
#include "app/distributions/families/random_variates.h"
#include "app/distributions/special/binomial_saddle_point.h"
#include "app/distributions/special/special_functions.h"
#include "app/distributions/special/trapped_evaluation.h"
#include "app/platform/runtime/checked_math.h"

using vb::Log;
using vb::Exp;

// For x = 0 this is the tail beyond 2λ with 2 degrees of freedom, which is exp(-λ). Nothing here
// rounds x down, so a fractional x gives fractional degrees.
double RepartitionPoisson(double x, double lambda, int16_t& err) {
  if (x < 0.0) return 0.0;
  // P(χ²_(2x+2) > 2λ) directly: as 1 minus the other tail a small lower tail
  // of the count lost every digit.
  return SousPiege(err, -1, -1.0, [&] { return RepartitionKhiDeuxComplement(2.0 * lambda, 2.0 * (x + 1.0), err); });
}

double ComplementPoisson(double x, double lambda, int16_t& err) {
  if (x < 0.0) return 1.0;
  return SousPiege(err, -1, -1.0, [&] { return RepartitionKhiDeux(2.0 * lambda, 2.0 * (x + 1.0), err); });
}

void MomentsPoisson(const ParametresMoments& parametres, EtatMoments& L, const std::vector<double>&, int16_t&) {
  const double p1 = parametres.p1;
  L.Cumulants(p1, p1, p1, p1);
}

double DensitePoisson(double x, double lambda, int16_t& err) {
  if (x < 0.0) return -1.0;
  return SousPiege(err, -1, -1.0, [&] {
    // With large arguments the terms of the plain formula nearly cancel: at x = λ = 1e6 they are
    // above 1e7 while the logarithm sought is about -7.8. The test on lambda keeps a zero mean out
    // of this branch.
    if ((x >= kGrandParametre || lambda >= kGrandParametre) && lambda > 0.0)
      return Exp(LnProbabilitePoisson(x, lambda));
    return Exp(x * Log(lambda) - lambda - LnGamma(x + 1.0));
  });
}

double DensitePoissonContinue(double x, double lambda, int16_t& err) {
  // Tested before x, so a zero mean gives 0 even where x would be refused.
  if (lambda == 0.0) return 0.0;
  // The cut is at -1, not at 0 as in DensitePoisson, so a point between -1 and 0 still goes
  // through the spreading.
  if (x < -1.0) return -1.0;
  return SousPiege(err, -1, -1.0, [&] {
    return Etalement(x, kBorneInfinie, [&](double k) { return DensitePoisson(k, lambda, err); });
  });
}

namespace {

// The start and the sum of the integer quantile search.
bool DepartPoisson(double a, double, double, double& moyenne, double& ecart, double& asymetrie) {
  // Written as a negation so that a NaN is declined too.
  if (!(a > 0 && a < 1e15)) return false;
  moyenne = a;
  ecart = std::sqrt(a);
  asymetrie = 1 / ecart;
  return true;
}

bool DebutPoisson(double a, double, double, double& bas, double& haut, double& premier) {
  // The sum starts from exp(-a), about 2e-300 at the limit 690. For a = 800 it would underflow to
  // 0, and every later term, being a multiple of it, would be 0 as well.
  if (!(a > 0 && a < 690)) return false;
  bas = 0;
  haut = std::numeric_limits<double>::infinity();
  premier = std::exp(-a);
  return true;
}

// Takes the probability of k to that of k + 1: for a = 3 the ratio from 2 to 3 is 1, so both
// counts are equally likely.
double RapportPoisson(double a, double, double, double k) { return a / (k + 1); }

}  // namespace

// The records of the laws of this file.
std::span<const Famille> FamillesPoisson() {
  static const Famille kFamilles[] = {
      {.code = Code1P,
       .entiere = true,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             return RepartitionPoisson(c.z, c.P1, e);
           },
       .complement =
           [](ComposanteRepartition& c, int16_t& e) {
             return ComplementPoisson(c.z, c.P1, e);
           },
       .densite =
           [](ComposanteDensite& c, double x, int16_t& e) {
             return DensitePoisson(x, c.P1, e);
           },
       .departCompte = DepartPoisson,
       .sommeCompte = {DebutPoisson, RapportPoisson},
       .borneInf = BorneZero,
       .borneSup = BorneSupInfinie,
       .arguments = [](double P1, double, double, double, double) { return P1 >= 0; },
       .notation = [](ValeursNotation& v) { return "Poi#(" + v.s[1] + ")"; },
       .noms = {.commun = "Poisson"},
       .moments = MomentsPoisson,
       .tirageEntier =
           [](double& x, double mu, double, double, double, int32_t& seed, int16_t& err) {
             x = TirePoisson(mu, seed, err);
           }},
  };
  return kFamilles;
}
