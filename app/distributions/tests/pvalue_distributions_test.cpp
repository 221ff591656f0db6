#include "app/distributions/evaluation/pvalue_distributions.h"

#include <gtest/gtest.h>

#include "app/distributions/codes/distribution_codes.h"
#include "app/distributions/evaluation/one_component_evaluation.h"
#include "built_libraries.h"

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
  EXPECT_NEAR(RepartitionDistribution(std::string(Codept), 0, 0, 1, 0.3, 0, 0, 7, 1, 0, 0, 1, 1e-10, err), 0.3, 1e-7);
  EXPECT_EQ(err, 0);
  // A positive effect makes small p-values likelier.
  const double F = RepartitionDistribution(std::string(Codept), 0, 0, 1, 0.05, 0, 0, 7, 1, 2, 0, 1, 1e-10, err);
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
    EXPECT_NEAR(RepartitionDistribution(std::string(CodepF), 0, 0, 1, c.p, c.nu1, 0, c.nu2, c.c, c.lambda, 0, 1, 1e-12,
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

}  // namespace
