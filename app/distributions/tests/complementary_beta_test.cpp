/*
 * Pins down a law on [0, 1] whose distribution function is the beta quantile, so that its density
 * is one over the beta density at that quantile. Distribution values are compared with closed
 * forms, directly and through the lookup by code, and the density with a closed form and a
 * numerical integral. The error flag is checked along with the values, since some refusals set it,
 * some leave it alone and one clears it.
 */
#include "app/distributions/evaluation/complementary_beta.h"

#include <gtest/gtest.h>

#include <cmath>

#include "app/distributions/evaluation/cumulative_by_code.h"
#include "app/distributions/codes/distribution_codes.h"
#include "app/distributions/evaluation/one_component_evaluation.h"
#include "built_libraries.h"

namespace {

class BetaComplementaire : public ::testing::Test {
 protected:
  void SetUp() override {
    REQUIERT_BIBLIOTHEQUES();
    InitialiseCodesDistributions();
  }
};

TEST_F(BetaComplementaire, DistributionFunctionIsTheBetaQuantile) {
  int16_t err = 0;
  // Equal shapes make the beta law symmetric about 0.5, so the median is 0.5 for each a.
  for (double a : {0.5, 2.0, 7.0}) EXPECT_NEAR(RepartitionBetaComplementaire(0.5, a, a, 1e-8, err), 0.5, 1e-9);
  // Beta(2, 1) has F(q) = q², so its quantile is √x.
  for (double x : {0.04, 0.3, 0.81}) EXPECT_NEAR(RepartitionBetaComplementaire(x, 2, 1, 1e-8, err), std::sqrt(x), 1e-9);
  EXPECT_EQ(err, 0);
  // The ends need no search: they hold even with refused shapes.
  EXPECT_EQ(RepartitionBetaComplementaire(0, -1, -1, 1e-8, err), 0);
  EXPECT_EQ(RepartitionBetaComplementaire(-3, -1, -1, 1e-8, err), 0);
  EXPECT_EQ(RepartitionBetaComplementaire(1, -1, -1, 1e-8, err), 1);
  EXPECT_EQ(err, 0);
  EXPECT_EQ(RepartitionBetaComplementaire(0.5, -1, 2, 1e-8, err), -1);
  EXPECT_EQ(err, -1);
}

TEST_F(BetaComplementaire, ReachedByCode) {
  int16_t err = 0;
  EXPECT_NEAR(
      ValeurEtStatut(RepartitionDistribution(std::string(CodeBetC), 0, 0, 1, 0.49, 2, 1, 0, 0, 0, 0, 1, 1e-8), err),
      0.7, 1e-9);
  EXPECT_EQ(err, 0);
}

TEST_F(BetaComplementaire, DensityIsTheReciprocalOfTheBetaDensity) {
  int16_t err = 0;
  // Beta(2, 1): the density of √x is 1/(2√x).
  for (double x : {0.04, 0.3, 0.81}) EXPECT_NEAR(DensiteBetaComplementaire(x, 2, 1, err), 0.5 / std::sqrt(x), 1e-7);
  // Simpson over [0.1, 0.9] against the increment of the distribution function.
  const double a = 2.5, b = 4, lo = 0.1, hi = 0.9;
  // Simpson's rule needs an even number of intervals for its 1, 4, 2, ..., 4, 1 weights.
  const int n = 200;
  double S = 0;
  for (int i = 0; i <= n; ++i) {
    const double w = (i == 0 || i == n) ? 1 : (i % 2 ? 4 : 2);
    S += w * DensiteBetaComplementaire(lo + (hi - lo) * i / n, a, b, err);
  }
  S *= (hi - lo) / (3 * n);
  const double F = RepartitionBetaComplementaire(hi, a, b, 1e-10, err) - RepartitionBetaComplementaire(lo, a, b, 1e-10, err);
  EXPECT_NEAR(S, F, 1e-6);
  EXPECT_EQ(err, 0);
}

TEST_F(BetaComplementaire, DensityEndsAndRefusals) {
  struct Case {
    double x, a, b, f;
  };
  // At x = 0 the beta density is 0 for a = 2, so its reciprocal is infinite and -1 comes back; for
  // a = 0.5 it is infinite and the reciprocal is 0. The end x = 1 mirrors this with b.
  const Case cases[] = {{0, 2, 2, -1},   {0, 0.5, 2, 0},  {1, 2, 2, -1},   {1, 2, 0.5, 0},
                        {-0.1, 2, 2, -1}, {1.1, 2, 2, -1}, {0.5, -1, -1, -1}};
  for (const Case& c : cases) {
    // Starting from 7 exposes a write of 0 as well as one of -1.
    int16_t err = 7;
    EXPECT_EQ(DensiteBetaComplementaire(c.x, c.a, c.b, err), c.f) << c.x << " " << c.a << " " << c.b;
    EXPECT_EQ(err, 7);
  }
  // One refused shape reaches the quantile search, whose failure clears the flag.
  int16_t err = 7;
  EXPECT_EQ(DensiteBetaComplementaire(0.5, -1, 2, err), -1);
  EXPECT_EQ(err, 0);
}

}  // namespace
