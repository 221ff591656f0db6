#include "app/distributions/families/jbeta.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "app/distributions/families/beta_distribution.h"
#include "app/distributions/families/density_cache.h"
#include "app/distributions/families/distribution_cache.h"
#include "app/distributions/evaluation/one_component_evaluation.h"
#include "built_libraries.h"
#include "simpson_sum.h"

namespace {

// P(Bin(6, x) <= 2) by its three terms.
double B62(double x) {
  const double q = 1 - x;
  return std::pow(q, 6) + 6 * x * std::pow(q, 5) + 15 * x * x * std::pow(q, 4);
}

TEST(JBetaDensity, FormsOfTheExtraParameter) {
  REQUIERT_BIBLIOTHEQUES();
  const double a = 2, b = 3, m = 6, r = 2, s = 2;  // ρ = 1/3
  int16_t err = 0;
  for (double x : {0.05, 0.3, 0.7, 0.95}) {
    const double beta = DensiteBeta(x, a, b, err);
    EXPECT_NEAR(DensiteJBeta(x, a, b, 0, m, r, s, err), beta, 1e-15 * beta) << x;
    const double one = DensiteJBeta(x, a, b, 1, m, r, s, err);
    EXPECT_NEAR(DensiteJBeta(x, a, b, -0.5, m, r, s, err), (one + beta) / 2, 1e-14) << x;
    const double w = 1 + B62(x) / 3;
    EXPECT_NEAR(DensiteJBeta(x, a, b, 2, m, r, s, err), beta * w * w, 1e-13) << x;
  }
  EXPECT_NEAR(SommeSimpson([&](double x) { return DensiteJBeta(x, a, b, 1, m, r, s, err); }, 0, 1, 2000), 1.0, 1e-12);
  EXPECT_EQ(err, 0);
  // The finite ends of a = 1 and b = 1: 1/B(1, 3) = 3 and 1/B(3, 1) = 3.
  EXPECT_NEAR(DensiteJBeta(0, 1, 3, 0, m, r, s, err), 3.0, 1e-14);
  EXPECT_NEAR(DensiteJBeta(1, 3, 1, 0, m, r, s, err), 3.0, 1e-14);
  EXPECT_EQ(DensiteJBeta(0, 0.5, 3, 0, m, r, s, err), -1.0);
  EXPECT_EQ(DensiteJBeta(1, 3, 2, 1, m, r, s, err), 0.0);
  EXPECT_EQ(err, 0);
  for (auto [mm, ss] : {std::pair{6.0, -1.0}, std::pair{0.0, 2.0}}) {
    err = 0;
    EXPECT_EQ(DensiteJBeta(0.3, a, b, 1, mm, r, ss, err), -1.0);
    EXPECT_EQ(err, -1);
  }
}

TEST(JBetaDensity, NormaliserIsKeptAcrossOtherForms) {
  REQUIERT_BIBLIOTHEQUES();
  const auto& g = CacheDensite.jBeta;
  int16_t err = 0;
  const double first = DensiteJBeta(0.4, 2.5, 1.5, 1, 8, 3, 4, err);
  const int64_t built = g.constructions;
  DensiteJBeta(0.4, 2.5, 1.5, 0, 8, 3, 4, err);
  DensiteJBeta(0.4, 2.5, 1.5, 3, 8, 3, 4, err);
  EXPECT_EQ(DensiteJBeta(0.4, 2.5, 1.5, 1, 8, 3, 4, err), first);
  EXPECT_EQ(g.constructions, built);
}

TEST(DensityIntegration, LevelsToleranceAndTheAbandonedSteps) {
  REQUIERT_BIBLIOTHEQUES();
  ParametreJBeta = 0.0;
  int16_t err = 0;
  double tolerance = 1e-9;
  EXPECT_EQ(IntegreDensiteSimpson("BetaJ", 0, 1, 2, 3, 0, 6, 2, 2, 0, tolerance, err), 0.0);
  EXPECT_EQ(err, 22);
  EXPECT_EQ(tolerance, 1e-6);
  // A zero integrand (a = 2 within 1e-13 of 0) settles at level 3: S = 1e30/3, then 0, then 0.
  err = 0;
  EXPECT_EQ(IntegreDensiteSimpson("BetaJ", 0, 1e-14, 2, 3, 0, 6, 2, 2, 2, tolerance, err), 0.0);
  EXPECT_EQ(err, 22);
  err = 0;
  EXPECT_EQ(IntegreDensiteSimpson("BetaJ", 0, 1e-14, 2, 3, 0, 6, 2, 2, 3, tolerance, err), 0.0);
  EXPECT_EQ(err, 0);
  // A smooth Beta(2, 3) density integrates to 1.
  EXPECT_NEAR(IntegreDensiteSimpson("BetaJ", 0, 1, 2, 3, 0, 6, 2, 2, 20, tolerance, err), 1.0, 1e-6);
  EXPECT_EQ(err, 0);
  // a = 0.5 does not settle by level 16; levels 17 on keep the trapezoid value,
  // so the last Simpson value is the level-16 trapezoid (2^15 intervals, with
  // the -1 of the end x = 0 taken as an ordinate).
  const double h = 1.0 / 32768;
  double T = 0.5 * (DensiteJBeta(0, 0.5, 2, 0, 6, 2, 2, err) + DensiteJBeta(1, 0.5, 2, 0, 6, 2, 2, err));
  for (int i = 1; i < 32768; ++i) T += DensiteJBeta(i * h, 0.5, 2, 0, 6, 2, 2, err);
  T *= h;
  err = 0;
  const double at20 = IntegreDensiteSimpson("BetaJ", 0, 1, 0.5, 2, 0, 6, 2, 2, 20, tolerance, err);
  EXPECT_EQ(err, 22);
  EXPECT_NEAR(at20, T, 1e-12);
  err = 0;
  EXPECT_EQ(IntegreDensiteSimpson("BetaJ", 0, 1, 0.5, 2, 0, 6, 2, 2, 17, tolerance, err), at20);
  EXPECT_EQ(err, 22);
}

// I_x(2, 3) = 6x²(1-x)² + 4x³(1-x) + x⁴ (the binomial form of the Beta function with integer shapes).
double IBeta23(double x) { return 6 * x * x * (1 - x) * (1 - x) + 4 * x * x * x * (1 - x) + x * x * x * x; }

TEST(JBetaDistribution, EndsNeedNoIntegrationAndTheNormaliserIsKept) {
  REQUIERT_BIBLIOTHEQUES();
  ParametreJBeta = 0.0;  // the Beta law: F is I_x(2, 3)
  auto& g = CacheRepartition.jBeta;
  const int64_t before = g.integrations;
  double tolerance = 0.0;
  int16_t err = 0;
  EXPECT_EQ(RepartitionJBeta(0, 2, 3, 6, 2, 2, 20, tolerance, err), 0.0);
  EXPECT_EQ(RepartitionJBeta(1, 2, 3, 6, 2, 2, 20, tolerance, err), 1.0);
  EXPECT_EQ(g.integrations, before);
  EXPECT_NEAR(RepartitionJBeta(0.3, 2, 3, 6, 2, 2, 20, tolerance, err), IBeta23(0.3), 1e-6);
  EXPECT_EQ(g.integrations, before + 2);
  EXPECT_GE(tolerance, 1e-6);
  tolerance = 0.0;
  EXPECT_NEAR(RepartitionJBeta(0.6, 2, 3, 6, 2, 2, 20, tolerance, err), IBeta23(0.6), 1e-6);
  EXPECT_EQ(g.integrations, before + 3);  // the kept normaliser
  EXPECT_EQ(err, 0);
  // A tolerance left raised integrates the normaliser again.
  RepartitionJBeta(0.6, 2, 3, 6, 2, 2, 20, tolerance, err);
  EXPECT_EQ(g.integrations, before + 5);
}

// Both tails integrated directly where they are small, at c = 1 and c = 0.5
// (the law's own normaliser or none), through the evaluation by code: the
// scale -1 asks P(X > 1 - 1e-9). mpmath quad at 50 digits of x^(a-1) (1 -
// x)^(b-1) (1 + ρ B(x))^c over the tail and over (0, 1), B the binomial
// distribution function at s = 1 for 4 trials, ρ = 2/4. Under the density's
// pole at 0 (a = 0.5) the integration stops at its level limit, which the
// result tells with its value.
TEST(JBetaDistribution, BothTailsIntegratedDirectly) {
  REQUIERT_BIBLIOTHEQUES();
  struct Cas {
    double c, P1, x, P7, attendu;
    int16_t statut;
  };
  for (const Cas& k :
       {Cas{1, 2, 1e-10, 1, 7.1999999990400005e-20, 0}, Cas{1, 2, -(1 - 1e-9), -1, 3.1999997260934659e-27, 0},
        Cas{0.5, 2, -(1 - 1e-9), -1, 3.583726817989997e-27, 0},
        Cas{1, 0.5, 1e-12, 1, 1.9719676628518257e-6, statut_loi::Approche}}) {
    ParametreJBeta = k.c;
    const ResultatLoi F = RepartitionDistribution("BetJ", 0, 0, 0, k.x, k.P1, 3, 4, 2, 1, 0, k.P7, 1e-10);
    EXPECT_EQ(F.statut, k.statut) << k.c << ' ' << k.x;
    EXPECT_NEAR(F.valeur, k.attendu, 1e-11 * k.attendu) << k.c << ' ' << k.x;
  }
  ParametreJBeta = 0.0;
}

// The quantile searched on that distribution function keeps its flag: the
// value it returns inverts F, and says it was found on approximate values.
TEST(JBetaDistribution, TheQuantileKeepsTheFlagOfItsDistributionFunction) {
  REQUIERT_BIBLIOTHEQUES();
  ParametreJBeta = 1;
  const double p = 1.9719676628518257e-6;  // F at 1e-12, as above
  const ResultatLoi Q =
      QuantileDistribution(0, {.Tdis = "BetJ", .P = {.P1 = 0.5, .P2 = 3, .P3 = 4, .P4 = 2, .P5 = 1}}, 0, p, 1e-10);
  EXPECT_EQ(Q.statut, statut_loi::Approche);
  EXPECT_NEAR(Q.valeur, 1e-12, 1e-15);
  ParametreJBeta = 0.0;
}

// The density and the quantile in both tails at c = 1, against mpmath at 40
// digits: x^(a-1) (1 - x)^(b-1) (1 + ρ B(x)) over B(a, b) + ρ Σ_{i<=s} C(m,
// i) B(a + i, b + m - i), B the binomial distribution function at s for m
// trials, ρ = r/m; the quantiles by findroot on the logarithm of its quad
// over the tail (the upper one at 1 minus the double 0.99999999).
TEST(JBetaDistribution, DensityAndQuantileInBothTails) {
  REQUIERT_BIBLIOTHEQUES();
  ParametreJBeta = 1;
  struct Cas {
    double a, b, m, r, s;
    double D[3];   // at 1e-6, 0.3, 0.999999
    double Q[2];   // at 1e-8 and 0.99999999
  };
  for (const Cas& k : {Cas{2, 3, 4, 2, 1, {1.4399971199985599444e-5, 1.8710395200000000039, 9.5999904005521079498e-12},
                           {3.726872562137859532706e-5, 0.9985374561757120391505}},
                       Cas{3, 2, 10, 5, 4, {1.5791395251533740902e-11, 0.94502696656220608633, 1.0527586307061721e-5},
                           {0.001238895511256732996658, 0.9999564124177975735634}}}) {
    const double x[3] = {1e-6, 0.3, 0.999999};
    for (int i = 0; i < 3; ++i) {
      int16_t err = 0;
      EXPECT_NEAR(DensiteJBeta(x[i], k.a, k.b, 1, k.m, k.r, k.s, err), k.D[i], 1e-12 * k.D[i]) << k.a << ' ' << x[i];
      EXPECT_EQ(err, 0);
    }
    const double p[2] = {1e-8, 0.99999999};
    for (int i = 0; i < 2; ++i) {
      const ResultatLoi Q = QuantileDistribution(
          0, {.Tdis = "BetJ", .P = {.P1 = k.a, .P2 = k.b, .P3 = k.m, .P4 = k.r, .P5 = k.s}}, 0, p[i], 1e-10);
      EXPECT_EQ(Q.statut, 0) << k.a << ' ' << p[i];
      // 1e-9 in the tail, whose local power is a or b.
      EXPECT_NEAR(Q.valeur, k.Q[i], (i == 0 ? 1e-9 / k.a * k.Q[i] : 1e-9 / k.b * (1 - k.Q[i]))) << k.a << ' ' << p[i];
    }
  }
  ParametreJBeta = 0.0;
}

}  // namespace
