/*
 * Checks laws built from a Beta variable, and the logistic law, from three sides. Distribution
 * functions are compared with a closed-form polynomial at the transformed point, then with Simpson
 * sums of their own densities, and finally the densities with the Beta (2, 2) form. The integral
 * test ties each pair together, so an error in only one of the two shows up.
 */
#include "app/distributions/families/beta_transform_distributions.h"
#include "app/distributions/families/logistic.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "built_libraries.h"
#include "simpson_sum.h"
#include "value_rows.h"

namespace {

// I_x(2, 3) = 6x²(1-x)² + 4x³(1-x) + x⁴ (the binomial form of the Beta function with integer shapes).
double I23(double x) { return 6 * x * x * (1 - x) * (1 - x) + 4 * x * x * x * (1 - x) + x * x * x * x; }

TEST(BetaTransforms, EdgeRowsAndClosedForms) {
  REQUIERT_BIBLIOTHEQUES();
  int16_t err = 0;
  EXPECT_EQ(RepartitionBetaPuissance(0.25, 2, 3, 1e-15, err), 0.25);
  // The Beta point is x^(1/c): 0.25 squared is 0.0625.
  EXPECT_NEAR(RepartitionBetaPuissance(0.25, 2, 3, 0.5, err), I23(0.0625), 1e-15);
  // A negative power reverses the order, hence the complement: 4^(-1/2) = 0.5.
  EXPECT_NEAR(RepartitionBetaPuissance(4, 2, 3, -2, err), 1 - I23(0.5), 1e-15);
  EXPECT_EQ(RepartitionBetaPuissance(0, 2, 3, 0.5, err), 0.0);
  // x/(1 + x) maps 1 to 0.5.
  EXPECT_NEAR(RepartitionBetaTypeII(1, 2, 3, err), I23(0.5), 1e-15);
  EXPECT_NEAR(RepartitionBetaInverse(2, 2, 3, err), 1 - I23(0.5), 1e-15);
  EXPECT_EQ(RepartitionBetaInverse(-1, 2, 3, err), 0.0);
  EXPECT_EQ(err, 0);
}

TEST(BetaTransforms, DistributionFunctionsAreTheIntegralsOfTheirDensities) {
  REQUIERT_BIBLIOTHEQUES();
  int16_t err = 0;
  struct Row {
    const char* name;
    std::function<double(double)> f;
    double lo, x, F;
  };
  // Each sum starts where the mass below is nil or negligible: for BetP about 6y² with y = 1e-12,
  // so 6e-24. The inverse law starts at 1, its lower end.
  const Row rows[] = {
      {"BetP", [&](double t) { return DensiteBetaPuissance(t, 2, 3, 0.5, err); }, 1e-6, 0.6,
       RepartitionBetaPuissance(0.6, 2, 3, 0.5, err)},
      {"BetII", [&](double t) { return DensiteBetaTypeII(t, 2, 3, err); }, 0, 1.5, RepartitionBetaTypeII(1.5, 2, 3, err)},
      {"BetInv", [&](double t) { return DensiteBetaInverse(t, 2, 3, err); }, 1, 3, RepartitionBetaInverse(3, 2, 3, err)},
      {"lo4", [&](double t) { return DensiteLogistique(t, 2, 3, err); }, -40, 0.7, RepartitionLogistique(0.7, 2, 3, err)},
  };
  for (const Row& r : rows) EXPECT_NEAR(SommeSimpson(r.f, r.lo, r.x, 2000), r.F, 1e-8) << r.name;
  EXPECT_EQ(err, 0);
}

// Closed forms through the beta (2, 2) density 6y(1 - y).
TEST(BetaTransforms, DensityRows) {
  REQUIERT_BIBLIOTHEQUES();
  // Each value is the Beta density times the slope of the transform: BetInv at 2 gives 1.5/2² =
  // 0.375. A density of -1 marks a refused point while the flag stays 0.
  const LigneValeur rows[] = {
      // The inverse beta keeps the beta routine's -1 rather than scaling it.
      {"BetInv 0.5", [](int16_t& e) { return DensiteBetaInverse(0.5, 2, 2, e); }, -1, 0, 0},
      {"BetInv 2", [](int16_t& e) { return DensiteBetaInverse(2, 2, 2, e); }, 0.375, 1e-15, 0},
      {"BetII 1", [](int16_t& e) { return DensiteBetaTypeII(1, 2, 2, e); }, 6.0 / 16, 1e-15, 0},
      {"BetII 0 1 2", [](int16_t& e) { return DensiteBetaTypeII(0, 1, 2, e); }, 2, 1e-14, 0},
      {"BetII 0 .5 2", [](int16_t& e) { return DensiteBetaTypeII(0, 0.5, 2, e); }, -1, 0, 0},
      {"BetII below", [](int16_t& e) { return DensiteBetaTypeII(-0.5, 2, 2, e); }, -1, 0, 0},
      {"BetP", [](int16_t& e) { return DensiteBetaPuissance(0.25, 2, 2, 0.5, e); }, 0.5 * 6 * 0.0625 * 0.9375, 1e-14, 0},
  };
  VerifieLignes(rows);
}

}  // namespace
