#include "app/distributions/evaluation/pvalue_distributions.h"

#include <gtest/gtest.h>

#include "app/distributions/codes/distribution_codes.h"
#include "app/distributions/evaluation/one_component_evaluation.h"
#include "built_libraries.h"
#include "simpson_sum.h"

namespace {

class PValeurs : public ::testing::Test {
 protected:
  void SetUp() override {
    REQUIERT_BIBLIOTHEQUES();
    InitialiseCodesDistributions();
  }
};

TEST_F(PValeurs, EndsNeedNoCall) {
  // Refused degrees of freedom would fail any call.
  int16_t err = 0;
  EXPECT_EQ(RepartitionPValeurTConditionnelle(0, -1, 0, 0, 1e-10, err), 0);
  EXPECT_EQ(RepartitionPValeurTPredictive(1, -1, -1, 0, 0, 1e-10, err), 1);
  EXPECT_EQ(RepartitionPValeurFConditionnelle(-0.5, -1, -1, 0, 0, 1e-10, err), 0);
  EXPECT_EQ(RepartitionPValeurFPredictive(2, -1, -1, -1, 0, 0, 1e-10, err), 1);
  EXPECT_EQ(err, 0);
}

TEST_F(PValeurs, UniformUnderTheNullHypothesis) {
  for (double p : {0.01, 0.3, 0.5, 0.8, 0.97}) {
    int16_t err = 0;
    EXPECT_NEAR(RepartitionPValeurTConditionnelle(p, 7, 1, 0, 1e-12, err), p, 1e-8) << p;
    EXPECT_NEAR(RepartitionPValeurFConditionnelle(p, 3, 12, 1, 0, 1e-12, err), p, 1e-8) << p;
    EXPECT_EQ(err, 0);
  }
}

TEST_F(PValeurs, ReachedByCode) {
  int16_t err = 0;
  // "pt": P3 = ν, P4 = c, P5 = δ.
  EXPECT_NEAR(
      ValeurEtStatut(RepartitionDistribution(std::string(Codept), 0, 0, 1, 0.3, 0, 0, 7, 1, 0, 0, 1, 1e-10), err), 0.3,
      1e-7);
  EXPECT_EQ(err, 0);
  // A positive effect makes small p-values likelier.
  const double F =
      ValeurEtStatut(RepartitionDistribution(std::string(Codept), 0, 0, 1, 0.05, 0, 0, 7, 1, 2, 0, 1, 1e-10), err);
  EXPECT_GT(F, 0.3);
  EXPECT_LT(F, 1);
}

// "pF": 1 - F'(q/c; nu1, nu2, lambda) with q the central F quantile at 1 - p,
// computed with mpmath at 40 digits (quantile by findroot on betainc, the
// noncentral F as the Poisson mixture of regularized incomplete betas). By
// code the first degrees of freedom are P1 and the second P3.
TEST_F(PValeurs, FTestSamplingLawIsTheNoncentralF) {
  struct Cas {
    double p, nu1, nu2, c, lambda, F;
  };
  const Cas cas[] = {
      {0.05, 3, 12, 1.5, 2.5, 0.33853255704759469754},
      {0.3, 3, 12, 1.5, 2.5, 0.7241295557216313911},
      {0.6, 5, 20, 1, 4, 0.86094749620576650941},
  };
  for (const Cas& c : cas) {
    int16_t err = 0;
    EXPECT_NEAR(RepartitionPValeurFConditionnelle(c.p, c.nu1, c.nu2, c.c, c.lambda, 1e-12, err), c.F, 1e-8) << c.p;
    EXPECT_EQ(err, 0);
    EXPECT_NEAR(ValeurEtStatut(RepartitionDistribution(std::string(CodepF), 0, 0, 1, c.p, c.nu1, 0, c.nu2, c.c,
                                                       c.lambda, 0, 1, 1e-12),
                               err),
                c.F, 1e-8)
        << c.p;
    EXPECT_EQ(err, 0);
  }
}

TEST_F(PValeurs, FailuresGiveMinusOne) {
  struct Case {
    const char* what;
    double (*f)(int16_t&);
  };
  const Case cases[] = {
      {"pt c = 0", [](int16_t& e) { return RepartitionPValeurTConditionnelle(0.3, 7, 0, 1, 1e-10, e); }},
      {"pt nu = 0", [](int16_t& e) { return RepartitionPValeurTConditionnelle(0.3, 0, 1, 1, 1e-10, e); }},
      {"ptK c = 0", [](int16_t& e) { return RepartitionPValeurTPredictive(0.3, 5, 7, 0, 1, 1e-10, e); }},
      {"pF c = 0", [](int16_t& e) { return RepartitionPValeurFConditionnelle(0.3, 3, 7, 0, 1, 1e-10, e); }},
      {"pF nu = 0", [](int16_t& e) { return RepartitionPValeurFConditionnelle(0.3, 0, 7, 1, 1, 1e-10, e); }},
      {"pFK c = 0", [](int16_t& e) { return RepartitionPValeurFPredictive(0.3, 3, 5, 7, 0, 0.5, 1e-10, e); }},
  };
  for (const Case& c : cases) {
    int16_t err = 0;
    EXPECT_EQ(c.f(err), -1) << c.what;
    EXPECT_EQ(err, -1) << c.what;
  }
}

// loc, scale, dfa, var that keep the noncentral densities on their series.
constexpr double L0 = 0, S0 = 0, D1 = 1, V0 = 0;

TEST_F(PValeurs, DensitiesAreUniformUnderTheNullHypothesis) {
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

TEST_F(PValeurs, DensitiesIntegrateToTheirIncrements) {
  // Only the t form: the noncentral F density and the Psi-square distribution
  // function read λ on different scales (they agree at λ = 0 only).
  const double a = 0.05, b = 0.6;
  int16_t err = 0;
  const double t = SommeSimpson([&](double p) { return DensitePValeurTEchantillonnage(p, 1.2, 7, 1.1, L0, S0, D1, V0, err); },
                           a, b, 2000);
  const double Ft = RepartitionPValeurTConditionnelle(b, 7, 1.1, 1.2, 1e-12, err) -
                    RepartitionPValeurTConditionnelle(a, 7, 1.1, 1.2, 1e-12, err);
  EXPECT_NEAR(t, Ft, 5e-6);  // both sides carry the Student quantile's search error
  EXPECT_EQ(err, 0);
}

// Mended: an inner -1 (here the quantile's, for ν = 0) is passed on rather
// than entering the quotient.
TEST_F(PValeurs, DensityInnerFailureIsMinusOne) {
  int16_t err = 0;
  EXPECT_EQ(DensitePValeurTEchantillonnage(0.3, 1, 0, 1, L0, S0, D1, V0, err), -1);
  err = 0;
  EXPECT_EQ(DensitePValeurFEchantillonnage(0.3, 1, 0, 12, 1, L0, S0, D1, err), -1);
  err = 4;
  EXPECT_EQ(DensitePValeurTEchantillonnage(0.3, 1, 7, 0, L0, S0, D1, V0, err), -1);  // s = 0: run-time error
  EXPECT_EQ(err, 0);
}

}  // namespace
