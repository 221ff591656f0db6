#include "app/distributions/evaluation/implication_distribution.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/distributions/evaluation/cumulative_by_code.h"
#include "app/distributions/codes/distribution_codes.h"
#include "app/distributions/special/integration_precision.h"
#include "built_libraries.h"
#include "law_operations.h"

namespace {

class Implication : public ::testing::Test {
 protected:
  void SetUp() override {
    REQUIERT_BIBLIOTHEQUES();
    InitialiseCodesDistributions();
  }
};

TEST_F(Implication, OneAtOneAndTheStepCountRaised) {
  int32_t n = 3;
  double lo = 7, hi = 7;
  int16_t err = 0;
  EXPECT_EQ(RepartitionImplication(1, -1, -1, -1, -1, n, 0.001, lo, hi, err), 1);
  EXPECT_EQ(n, 3);
  EXPECT_EQ(lo, 7);
  RepartitionImplication(0.1, 3, 2, 4, 5, n, 0.001, lo, hi, err);
  EXPECT_EQ(n, 10);
  EXPECT_EQ(err, 0);
}

// F (lower) and 1 - F (upper) in both tails, relative. mpmath at 30 digits:
// for each (U, W) the event is a range of V between the roots of the quadratic
// (w' + (1 - w')v)(u + (1 - u)v) - v/(1 - x) in v, w' = (1 - u)w, so the
// reference integrates V's beta ratio over U and W by tanh-sinh quadrature,
// the other order from the routine's. The first rows, from a separate
// long-double program (600-panel Gauss-Legendre a side over U and V with the
// binomial sum of I_y), agree to 1e-12.
TEST_F(Implication, AgainstIndependentIntegralsInBothTails) {
  struct Case {
    double P1, P2, P3, P4, x;
    bool superieure;
    double attendu, tolerance;
  };
  const Case cases[] = {
      {6, 2, 3, 5, -0.5, false, 0.253271474905, 1e-11},
      {6, 2, 3, 5, 0.6, false, 0.999966414795, 1e-11},
      {4, 1, 2, 7, -0.5, false, 0.79438197201787139334, 1e-11},
      {4, 1, 2, 7, 0.2, false, 0.997317346606, 1e-11},
      {10, 20, 15, 50, -30, false, 1.7346941433971175598e-46, 1e-9},
      {10, 20, 15, 50, -2.5, false, 6.3999457125440626176e-9, 1e-9},
      {10, 20, 15, 50, -1, false, 0.0055805020642452628753, 1e-9},
      {10, 20, 15, 50, 0, false, 0.84872515338664282489, 1e-9},
      {10, 20, 15, 50, 0.2, false, 0.96777844830887463094, 1e-9},
      {10, 20, 15, 50, 0.5, true, 0.00063779554705049159168, 1e-9},
      {10, 20, 15, 50, 0.9, true, 1.3182426669196111797e-10, 1e-9},
      {0.5, 1.5, 0.7, 2.5, -5, false, 0.013250161221205600474, 1e-9},
      {0.5, 1.5, 0.7, 2.5, -0.5, false, 0.30032434896845931028, 1e-9},
      {0.5, 1.5, 0.7, 2.5, 0.5, true, 0.30987358955575291564, 1e-9},
      {0.5, 1.5, 0.7, 2.5, 0.95, true, 0.091102284625561958747, 1e-9},
      {3, 2, 4, 5, -0.7, false, 0.10508185567685190335, 1e-9},
      {3, 2, 4, 5, 0.4, false, 0.95509817701092726719, 1e-9},
      // Deep tails, the same integral with each level divided by a first
      // estimate of itself (mpmath's quad stops at an absolute error, which
      // at 1e-30 and below is no test at all), at the doubles x.
      {5, 3, 4, 6, 0.99999813781970792, true, 1.000000000037377473660768e-30, 1e-9},
      {5, 3, 4, 6, 0.99999999, true, 4.465709889603531583794874e-42, 1e-9},
      {5, 3, 4, 6, 0.9999999999, true, 4.46571157682573150177435e-52, 1e-9},
      {10, 20, 15, 50, -100, false, 3.619626493988628370455236e-69, 1e-9},
      {5, 3, 4, 6, -1e20, false, 1.31260606060606060584756e-237, 1e-9},
  };
  for (const Case& c : cases) {
    int16_t err = 0;
    double F;
    if (c.superieure) {
      F = ComplementImplication(c.x, c.P1, c.P2, c.P3, c.P4, err);
    } else {
      int32_t n = 10;
      double lo = 0, hi = 0;
      F = RepartitionImplication(c.x, c.P1, c.P2, c.P3, c.P4, n, 0.001, lo, hi, err);
      EXPECT_LE(lo, F);
      EXPECT_LE(F, hi);
    }
    EXPECT_EQ(err, 0);
    EXPECT_NEAR(F / c.attendu, 1, c.tolerance) << c.P1 << " " << c.x << " " << c.superieure;
    // The other tail is the complement.
    int16_t e = 0;
    int32_t n = 10;
    double lo = 0, hi = 0;
    const double autre = c.superieure ? RepartitionImplication(c.x, c.P1, c.P2, c.P3, c.P4, n, 0.001, lo, hi, e)
                                      : ComplementImplication(c.x, c.P1, c.P2, c.P3, c.P4, e);
    EXPECT_NEAR(F + autre, 1, 1e-12) << c.P1 << " " << c.x;
  }
}

TEST_F(Implication, ShapesOutsideTheirDomainAreRefused) {
  for (double bad : {0.0, -1.0, std::nan(""), double(INFINITY), 1e300}) {
    int32_t n = 10;
    double lo = 5, hi = 5;
    int16_t err = 0;
    EXPECT_EQ(RepartitionImplication(0.2, 3, 2, bad, 5, n, 0.001, lo, hi, err), -1);
    EXPECT_EQ(err, -1);
    err = 0;
    EXPECT_EQ(ComplementImplication(0.2, bad, 2, 3, 5, err), -1);
    EXPECT_EQ(err, -1);
  }
}

TEST_F(Implication, ByCodeWithItsDefaultStepsAndBounds) {
  int32_t pas = 0;
  int16_t err = 0;
  PrecisionInfRepartition = PrecisionSupRepartition = 0;
  const double F = ValeurEtStatut(
      CalculeRepartition(pas,
                         {std::string(Codeimp), "", 1, 0, 0, 0, 0, 0,
                          {{0, 1}, {0, 6}, {0, 2}, {0, 3}, {0, 5}, {0, 0}, {0, 0}, {0, 1}}, 0, 1},
                         -0.5, 0, 0.001),
      err);
  EXPECT_EQ(pas, 10);
  EXPECT_EQ(err, 0);
  EXPECT_NEAR(F, 0.253271474905, 1e-11);
  EXPECT_LE(PrecisionInfRepartition, F);
  EXPECT_GE(PrecisionSupRepartition, F);
  EXPECT_GT(PrecisionInfRepartition, 0);
}

// The law's operations describe one law: its draws follow F (Kolmogorov
// distance at the 0.1 % level, at every 40th order statistic of 1000 draws,
// F being a double integral), its quantile inverts F in both tails in relative
// terms, and the upper tail taken through a negative scale is the complement.
TEST_F(Implication, DrawsQuantilesAndBothTailsAgreeWithF) {
  namespace op = operations_loi;
  // Each quantile searches over some fifteen double integrals: one law has them.
  struct Cas {
    op::Parametres p;
    bool quantiles;
  };
  for (const Cas& c : {Cas{{10, 20, 15, 50, 0, 0, 1}, true}, Cas{{3, 2, 4, 5, 0, 0, 1}, false}}) {
    const op::Parametres& p = c.p;
    SCOPED_TRACE(p[0]);
    int32_t seed = -4321;
    std::vector<double> x;
    for (int i = 0; i < 1000; ++i) {
      const op::Valeur t = op::Tirage("imp", p, seed);
      ASSERT_TRUE(t.ok);
      x.push_back(t.v);
    }
    std::sort(x.begin(), x.end());
    double d = 0;
    for (size_t i = 19; i < x.size(); i += 40) {
      const op::Valeur F = op::F("imp", p, x[i]);
      ASSERT_TRUE(F.ok);
      d = std::max({d, std::fabs((i + 1) / 1000.0 - F.v), std::fabs(F.v - i / 1000.0)});
    }
    EXPECT_LT(d, 1.9495 / std::sqrt(1000.0));
    if (!c.quantiles) continue;
    op::Parametres miroir = p;
    miroir[6] = -1;
    for (double prob : {1e-6, 0.5, 1 - 1e-6}) {
      const op::Valeur q = op::Q("imp", p, prob);
      ASSERT_TRUE(q.ok) << prob;
      const op::Valeur F = op::F("imp", p, q.v), S = op::F("imp", miroir, -q.v);
      ASSERT_TRUE(F.ok && S.ok) << prob;
      EXPECT_NEAR(F.v + S.v, 1, 1e-12) << prob;
      if (prob < 0.5) EXPECT_NEAR(F.v / prob, 1, 1e-6) << prob;
      else EXPECT_NEAR(S.v / (1 - prob), 1, 1e-6) << prob;
    }
  }
}

}  // namespace
