#include "app/planning/predictive_probability.h"

#include <gtest/gtest.h>

#include <cmath>

#include "app/planning/group_sizes.h"
#include "app/planning/tests/libraries.h"
#include "app/planning/tests/predictive_cases.h"

namespace {

double P(const DonneesPredictives& d, double n, double& L, int16_t& statut, int16_t& erreur) {
  statut = erreur = 0;
  return CalculeProbabilitePredictive(d, n, L, statut, erreur, [] { return false; });
}

// (A): Φ((w − d0)/b2) − Φ((−w − d0)/b2) with w = x − z_0.95·b1, b1 = √0.1,
// b2 = √0.35: 0.57607352700325 (mpmath).
TEST(CalculeProbabilitePredictive, KnownFutureVarianceNegligibleEffectIsTheNormalClosedForm) {
  double L = 0;
  int16_t s, e;
  EXPECT_NEAR(P(CasA(), 20, L, s, e), 0.57607352700325, 1e-9);
  EXPECT_NEAR(L, 1.64485362695147, 1e-8);  // z_0.95: the limit is the quantile
  EXPECT_EQ(s, 0);
  EXPECT_EQ(e, 0);
  // x at or below t·b1·s0: no future estimate can be in the set.
  DonneesPredictives d = CasA();
  d.x = 0.5;
  EXPECT_EQ(P(d, 20, L, s, e), 0);
}

// (B), mpmath: L = b1·q, q the 0.95 quantile of the noncentral t with 38
// degrees of freedom and noncentrality 0.2/b1 (findroot on its chi-square
// mixture integral): 0.743284461095305; P = K'(d0/b2; 38, 30, L/b2) with
// b2 = √0.19: 0.294423460518345. Both as computed in R. Kind 1 uses the
// 0.05 quantile: L −0.326, P 0.0318904 (published).
TEST(CalculeProbabilitePredictive, StandardisedEffectLimitAndKPrimeProbability) {
  double L = 0;
  int16_t s, e;
  DonneesPredictives d = CasB(EnonceSuperieur);
  EXPECT_NEAR(P(d, 20, L, s, e), 0.294423460518345, 5e-5);
  EXPECT_NEAR(L, 0.743284461095305, 1e-7);
  d.precision = 1e-8;
  EXPECT_NEAR(P(d, 20, L, s, e), 0.294423460518345, 1e-7);
  d = CasB(EnonceInferieur);
  EXPECT_NEAR(P(d, 20, L, s, e), 0.0318904, 5e-5);
  EXPECT_NEAR(L, -0.326, 5e-4);
}

// The fiducial-Bayesian limit solves 1 − T(y/b1) − T(−y/b1) = γ, T the
// noncentral t with q1 degrees of freedom and noncentrality x/b1; with x 0 no
// future result can lead to a negligible effect.
TEST(CalculeProbabilitePredictive, NegligibleEffectOfTheStandardisedEffect) {
  double L = 0;
  int16_t s, e;
  DonneesPredictives d = CasB(NegligeableFiducial);
  d.x = 0;
  EXPECT_EQ(P(d, 20, L, s, e), 0);
  EXPECT_EQ(s, 99);
  d = CasB(NegligeableFrequentiste);
  d.x = 0.05;  // the 0.05 quantile lies below 0
  EXPECT_EQ(P(d, 20, L, s, e), 0);
  EXPECT_EQ(s, 99);
  for (int16_t type : {NegligeableFiducial, NegligeableFrequentiste}) {
    d = CasB(type);
    d.x = 1.2;
    const double p = P(d, 20, L, s, e);
    EXPECT_GT(L, 0) << type;
    EXPECT_GT(p, 0) << type;
    EXPECT_LT(p, 1) << type;
  }
}

// (A) with the future variance estimated (q1 = 38) and the present one known:
// E_W[Φ((c − d0)/b2) − Φ((−c − d0)/b2)], c = x − t·b1·√W, W = χ²_38/38 and t
// the 0.95 quantile of Student's t with 38 degrees of freedom (mpmath quad
// over the chi-square density): 0.56448535459571.
TEST(CalculeProbabilitePredictive, EstimatedFutureVarianceNegligibleEffectIsTheMixtureIntegral) {
  DonneesPredictives d = CasA();
  d.qInfini = false;
  double L = 0;
  int16_t s, e;
  for (double precision : {1e-4, 1e-8}) {
    d.precision = precision;
    EXPECT_NEAR(P(d, 20, L, s, e), 0.56448535459571, 1e-6) << precision;
    EXPECT_NEAR(L, 1.68595446016674, 1e-8);
    EXPECT_GE(e, 0);
  }
}

TEST(CalculeProbabilitePredictive, ARunTimeFaultIsAFailure) {
  double L = 0;
  int16_t s, e;
  DonneesPredictives d = CasB(EnonceSuperieur);
  d.Sv2 = 0;  // b1 = 0 divides x
  EXPECT_EQ(P(d, 20, L, s, e), -1);
  EXPECT_EQ(e, -1);
}

// Computed in R for (A): P(59) 0.801, P(17) 0.522, P(10000) 0.9445.
TEST(RechercheEffectif, CaseAForSeveralTargets) {
  const DonneesPredictives d = CasA();
  auto probabilite = [&d](double n, double& L, int16_t& s, int16_t& e) {
    return CalculeProbabilitePredictive(d, n, L, s, e, [] { return false; });
  };
  ResultatRecherche r = RechercheEffectif(0.80, probabilite);
  EXPECT_EQ(r.issue, ResultatRecherche::Trouve);
  EXPECT_EQ(r.n, 59);
  EXPECT_NEAR(r.P, 0.801, 5e-4);
  r = RechercheEffectif(0.5, probabilite);
  EXPECT_EQ(r.n, 17);
  EXPECT_NEAR(r.P, 0.522, 5e-4);
  EXPECT_EQ(RechercheEffectif(0.99, probabilite).issue, ResultatRecherche::AuDela);
  double L;
  int16_t s = 0, e = 0;
  EXPECT_NEAR(probabilite(10000, L, s, e), 0.9445, 5e-5);
}

}  // namespace
