#include "app/distributions/evaluation/derived_densities.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "app/distributions/codes/distribution_codes.h"
#include "app/distributions/special/library_calls.h"
#include "app/distributions/evaluation/pvalue_distributions.h"
#include "built_libraries.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

class DensitesDerivees : public ::testing::Test {
 protected:
  void SetUp() override {
    REQUIERT_BIBLIOTHEQUES();
    InitialiseCodesDistributions();
  }
};

double Simpson(const std::function<double(double)>& f, double a, double b, int n) {
  double S = f(a) + f(b);
  for (int i = 1; i < n; ++i) S += (i % 2 ? 4 : 2) * f(a + (b - a) * i / n);
  return S * (b - a) / (3 * n);
}

// loc, scale, dfa, var that keep the noncentral densities on their series.
constexpr double L0 = 0, S0 = 0, D1 = 1, V0 = 0;

TEST_F(DensitesDerivees, PValuesAreUniformUnderTheNullHypothesis) {
  for (double p : {0.02, 0.4, 0.9}) {
    int16_t err = 0;
    EXPECT_NEAR(DensitePValeurTEchantillonnage(p, 0, 7, 1, L0, S0, D1, V0, err), 1, 1e-7) << p;
    EXPECT_NEAR(DensitePValeurTPredictive(p, 0, 5, 7, 1, L0, S0, D1, V0, err), 1, 1e-7) << p;
    EXPECT_NEAR(DensitePValeurFEchantillonnage(p, 0, 3, 12, 1, L0, S0, D1, err), 1, 1e-6) << p;
    EXPECT_NEAR(DensitePValeurFPredictive(p, 0, 3, 8, 12, 1, L0, S0, D1, err), 1, 1e-6) << p;
    EXPECT_EQ(err, 0);
  }
  for (double p : {0.0, 1.0}) {
    int16_t err = 5;
    EXPECT_EQ(DensitePValeurTEchantillonnage(p, 1, 7, 1, L0, S0, D1, V0, err), -1);
    EXPECT_EQ(DensitePValeurFPredictive(p, 1, 3, 8, 12, 1, L0, S0, D1, err), -1);
    EXPECT_EQ(err, 5);
  }
}

TEST_F(DensitesDerivees, PValueDensitiesIntegrateToTheirIncrements) {
  // Only the t form: the noncentral F density and the Psi-square distribution
  // function read λ on different scales (they agree at λ = 0 only).
  const double a = 0.05, b = 0.6;
  int16_t err = 0;
  const double t = Simpson([&](double p) { return DensitePValeurTEchantillonnage(p, 1.2, 7, 1.1, L0, S0, D1, V0, err); },
                           a, b, 2000);
  const double Ft = RepartitionPValeurTConditionnelle(b, 7, 1.1, 1.2, 1e-12, err) -
                    RepartitionPValeurTConditionnelle(a, 7, 1.1, 1.2, 1e-12, err);
  EXPECT_NEAR(t, Ft, 5e-6);  // both sides carry the Student quantile's search error
  EXPECT_EQ(err, 0);
}

// Mended: an inner -1 (here the quantile's, for ν = 0) is passed on rather
// than entering the quotient.
TEST_F(DensitesDerivees, PValueInnerFailureIsMinusOne) {
  int16_t err = 0;
  EXPECT_EQ(DensitePValeurTEchantillonnage(0.3, 1, 0, 1, L0, S0, D1, V0, err), -1);
  err = 0;
  EXPECT_EQ(DensitePValeurFEchantillonnage(0.3, 1, 0, 12, 1, L0, S0, D1, err), -1);
  err = 4;
  EXPECT_EQ(DensitePValeurTEchantillonnage(0.3, 1, 7, 0, L0, S0, D1, V0, err), -1);  // s = 0: run-time error
  EXPECT_EQ(err, 0);
}

// References: ∫_u^1 f1(u/t) f2(t)/t dt by composite Gauss-Legendre in long
// double (throwaway program); Beta(2, 1)·U(0, 1) has the density 2(1 - u).
TEST_F(DensitesDerivees, ProductOfBetas) {
  struct Case {
    double u, a1, b1, a2, b2, f;
  };
  const Case cases[] = {{0.3, 2.5, 1.5, 3, 2, 1.97954910025709}, {0.6, 2.5, 1.5, 3, 2, 1.00816372266924},
                        {0.2, 4, 3, 1.5, 2.5, 2.54302557878137}, {0.35, 2, 1, 1, 1, 1.3}};
  for (const Case& c : cases) EXPECT_NEAR(DensiteProduitBetas(c.u, c.a1, c.b1, c.a2, c.b2), c.f, 1e-10) << c.u;
  EXPECT_NEAR(Simpson([](double u) { return DensiteProduitBetas(u, 2.5, 1.5, 3, 2); }, 1e-9, 1 - 1e-9, 2000), 1, 1e-6);
  EXPECT_EQ(DensiteProduitBetas(0, 2.5, 1.5, 3, 2), -1);
  EXPECT_EQ(DensiteProduitBetas(1, 2.5, 1.5, 3, 2), -1);
}

TEST_F(DensitesDerivees, RatiosIntegrateToOne) {
  // x = t/(1 - t) maps (0, 1) onto (0, ∞).
  auto surUn = [](const std::function<double(double)>& f) {
    return Simpson([&](double t) { return t <= 0 || t >= 1 ? 0 : f(t / (1 - t)) / ((1 - t) * (1 - t)); }, 0, 1, 4000);
  };
  EXPECT_NEAR(surUn([](double x) { return DensiteRapportDirichlet(x, 3, 4); }), 1, 1e-6);
  // Mended: written with +ln Γ(c) the paired ratio integrated to Γ(c)² (36 here).
  EXPECT_NEAR(surUn([](double x) { return DensiteRapportApparie(x, 2, 3, 4, 5); }), 1, 1e-6);
  // The beta-prime density of b and c: x^(b-1)(1+x)^-(b+c)/B(b, c), B(3, 4) = 1/60.
  EXPECT_NEAR(DensiteRapportApparie(0.5, 2, 3, 4, 5), 60 * 0.25 * std::pow(1.5, -7.0), 1e-12);
  EXPECT_EQ(DensiteRapportApparie(0, 2, 3, 4, 5), -1);
  EXPECT_EQ(DensiteRapportDirichlet(-1, 3, 4), -1);
}

// References: ∫ |y| φ2(x·y, y) dy by composite Gauss-Legendre in long double
// over ±40 deviations (throwaway program).
struct RapportNormal {
  double x, muX, muY, sX, sY, rho, f;
};
const RapportNormal kRapports[] = {{0.5, 1, 2, 1, 1, 0, 0.71646331470369},
                                   {0.5, 1, 2, 1, 1, 0.5, 0.92914036680094},
                                   {1.3, 1, 1, 2, 0.5, 0.5, 0.22778994649794},
                                   {-0.7, 0.3, 1.5, 1, 2, -0.4, 0.19330646592304}};

TEST_F(DensitesDerivees, NormalRatioSeries) {
  for (const RapportNormal& r : kRapports) {
    const auto f = DensiteRapportNormales(r.x, r.muX, r.muY, r.sX, r.sY, r.rho);
    ASSERT_TRUE(f.has_value());
    EXPECT_NEAR(*f, r.f, 1e-7) << r.x;
  }
  // Mended: both means 0 is the single term j = 0, the Cauchy-type density.
  for (double x : {0.0, 2.0, -3.5}) EXPECT_NEAR(*DensiteRapportNormales(x, 0, 0, 1, 1, 0), 1 / (kPi * (1 + x * x)), 1e-14);
  EXPECT_EQ(*DensiteRapportNormales(0.5, 1, 2, 1, 1, 1), -1);
  EXPECT_EQ(*DensiteRapportNormales(0.5, 1, 2, 0, 1, 0), -1);
  // Mended: the series had no cap; far from 0 it needs more than 5000 terms.
  EXPECT_EQ(*DensiteRapportNormales(1, 2000, 2000, 1, 1, 0), -1);
}

TEST_F(DensitesDerivees, NormalRatioThroughTheLibrary) {
  SetNratcalcFolder(TARVO_BIN_DIR);
  for (const RapportNormal& r : kRapports) {
    const int64_t avant = NombreAppels(BibliothequeNumerique::Nratcalc, 0);
    int16_t err = 7;
    const auto f = DensiteRapportNormalesDll(r.x, r.muX / r.sX, r.muY / r.sY, r.sX, r.sY, r.rho, err);
    ASSERT_TRUE(f.has_value());
    EXPECT_EQ(err, 0);
    EXPECT_EQ(NombreAppels(BibliothequeNumerique::Nratcalc, 0), avant + 1);
    // The series stops at its first term below 1e-8, which leaves some 1e-9.
    EXPECT_NEAR(*f, *DensiteRapportNormales(r.x, r.muX, r.muY, r.sX, r.sY, r.rho), 2e-9) << r.x;
  }
  int16_t err = 0;
  EXPECT_FALSE(DensiteRapportNormalesDll(1, 1, 1, 1, 1, 1.5, err).has_value());
  EXPECT_EQ(err, 1);
}

TEST(DensitesDeriveesSansBibliotheque, MissingLibraryGivesMinusOne) {
  SetNratcalcFolder("/nonexistent");
  int16_t err = 7;
  const auto f = DensiteRapportNormalesDll(0.5, 1, 2, 1, 1, 0, err);
  ASSERT_TRUE(f.has_value());
  EXPECT_EQ(*f, -1);
  EXPECT_EQ(err, 7);
  SetNratcalcFolder(TARVO_BIN_DIR);
}

}  // namespace
