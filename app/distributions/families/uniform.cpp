/*
 * Gives the uniform law on [0, 1] as a family record whose functions read the standardised point.
 * FamilleUniforme writes the distribution function, its complement, the density and the quantile
 * into a record the caller has begun; code, support ends, names, moments and draw stay as the
 * caller set them.
 */
#include "app/distributions/families/uniform.h"

#include <algorithm>
#include <string>

#include "app/distributions/codes/distribution_codes.h"
#include "app/distributions/codes/family_rows.h"
#include "app/distributions/codes/notation_values.h"
#include "app/distributions/families/draw_rows.h"
#include "app/distributions/families/moment_rows.h"
#include "app/distributions/families/support_ends.h"
#include "app/distributions/special/trapped_evaluation.h"

double RepartitionUniforme(double x, int16_t& err) {
  return SousPiege(err, 1, -1.0, [&] {
    if (x < 0.0) return 0.0;
    if (x > 1.0) return 1.0;
    return x;
  });
}

// A point that rounds to x = 1 with dx = -1e-20 gives 0 + 1e-20, a tail that x alone would lose;
// the clamp keeps dx from carrying the result outside [0, 1].
double ComplementUniforme(double x, double dx) {
  if (x < 0.0) return 1.0;
  if (x > 1.0) return 0.0;
  // 1 - x exact from 1/2 on: the remainder dx then reaches the tail.
  return std::clamp((1.0 - x) - dx, 0.0, 1.0);
}

double DensiteUniforme(double x) { return x >= 0.0 && x <= 1.0 ? 1.0 : -1.0; }

void MomentsUniforme(const ParametresMoments&, EtatMoments& L, const std::vector<double>&, int16_t&) {
  // Fourth central moment: the integral of (x - 1/2)^4 over [0, 1] is 2·(1/2)^5/5 = 1/80.
  L.Central(0.5, 1.0 / 12, 0, 1.0 / 80, 4);
}

double TirageUni(TirageFamille& t) { return t.U(); }

// Works on its own copy of the record, and replaces these four functions even if the caller had
// set them.
Famille FamilleUniforme(Famille famille) {
  famille.repartition = [](ComposanteRepartition& c, int16_t& e) { return RepartitionUniforme(c.z, e); };
  famille.complement = [](ComposanteRepartition& c, int16_t&) { return ComplementUniforme(c.z, ResteAuBout(c, 1)); };
  famille.densite = [](ComposanteDensite&, double v, int16_t&) { return DensiteUniforme(v); };
  famille.quantile = [](double p, double, double, double, double, double& q, int16_t&) {
    q = p;
    return true;
  };
  return famille;
}

// The records of the laws of this file.
std::span<const Famille> FamillesUniforme() {
  // Static because the returned span only points at the array, which must outlive the call.
  static const Famille kFamilles[] = {
      FamilleUniforme({.code = CodeUni,
                       .borneInf = BorneInfUnite,
                       .borneSup = BorneSupUnite,
                       .nonNegative = NonNegativeToujours,
                       .notation = [](ValeursNotation&) { return std::string("Uni#[0,1]"); },
                       .noms = {"Uniforme", "Uniform"},
                       .moments = MomentsUniforme,
                       .tirage = TirageUni}),
  };
  return kFamilles;
}
