#include "app/distributions/families/elementary_distributions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "app/distributions/families/beta_distribution.h"
#include "built_libraries.h"

namespace {

TEST(RepartitionGompertz, Rows) {
  REQUIERT_BIBLIOTHEQUES();
  int16_t err = 7;
  // Below the support a distribution function is 0 (not -1, which a reversed
  // scale would turn into a probability of 1), and the flag is left alone.
  EXPECT_EQ(RepartitionGompertz(-1.0, 2.0, err), 0.0);
  EXPECT_EQ(RepartitionGompertz(800.0, 2.0, err), 1.0);
  EXPECT_NEAR(RepartitionGompertz(0.5, 2.0, err), 1 - std::exp(-2.0 * (std::exp(0.5) - 1)), 1e-15);
  EXPECT_EQ(err, 7);
  // A very large c is the exponential law 1 - e^(-cx).
  EXPECT_NEAR(RepartitionGompertz(1e-14, 2e14, err), 1 - std::exp(-2.0), 1e-13);
  EXPECT_EQ(err, 0);
}

TEST(RepartitionLogarithmiqueContinue, FormulaAndZeroLowerEnd) {
  int16_t err = 0;
  // g(y) = y(1 - ln y): on [1, e], g(1) = 1 and g(e) = 0, so F(x) = 1 - g(x).
  const double e = std::exp(1.0);
  EXPECT_NEAR(RepartitionLogarithmiqueContinue(2.0, 1.0, e, err), 1 - 2 * (1 - std::log(2.0)), 1e-15);
  EXPECT_EQ(RepartitionLogarithmiqueContinue(1.0, 1.0, e, err), 0.0);
  EXPECT_EQ(RepartitionLogarithmiqueContinue(3.0, 1.0, e, err), 1.0);
  // a = 0 is taken as 1e-300: F(x) = x(1 - ln x)/(b(1 - ln b)) to rounding.
  EXPECT_NEAR(RepartitionLogarithmiqueContinue(0.2, 0.0, 0.5, err),
              0.2 * (1 - std::log(0.2)) / (0.5 * (1 - std::log(0.5))), 1e-15);
  EXPECT_EQ(err, 0);
}

TEST(QuantileLogarithmiqueContinue, SearchEndsAndTolerance) {
  int16_t err = 0;
  double tolerance = 1e-12;
  const double e = std::exp(1.0);
  for (double p : {0.1, 0.5, 0.93}) {
    const double x = QuantileLogarithmiqueContinue(p, 1.0, e, tolerance, err);
    EXPECT_NEAR(RepartitionLogarithmiqueContinue(x, 1.0, e, err), p, 1e-12) << p;
  }
  EXPECT_EQ(err, 0);
  EXPECT_EQ(tolerance, 1e-12);
  // The ends of the law's own interval, whatever [a, b] is.
  EXPECT_EQ(QuantileLogarithmiqueContinue(0.0, 0.2, 0.7, tolerance, err), 0.2);
  EXPECT_EQ(QuantileLogarithmiqueContinue(1.0, 0.2, 0.7, tolerance, err), 0.7);
  tolerance = 0.01;
  QuantileLogarithmiqueContinue(0.001, 0.2, 0.7, tolerance, err);
  EXPECT_EQ(tolerance, 0.0001);
  tolerance = 0.01;
  EXPECT_EQ(QuantileLogarithmiqueContinue(1e-102, 0.2, 0.7, tolerance, err), -1.0);
  EXPECT_EQ(err, -1);
}

TEST(RepartitionUWilks, FormulaAndFailure) {
  REQUIERT_BIBLIOTHEQUES();
  int16_t err = 7;
  // p = 2, q = 3: A = 6, t = √(32/8) = 2, λ = 1, m = n + 1.
  const double n = 10, x = 0.4;
  const double nu = 2 * (n + 1) - 2, z = (std::pow(x, -0.5) - 1) * nu, y = z / (z + nu);
  int16_t betaErr = 0;
  const double expected = 1 - RepartitionBeta(y, 3.0, nu / 2, betaErr);
  EXPECT_NEAR(RepartitionUWilks(x, 2, 3, n, 0, err), expected, 1e-15);
  EXPECT_EQ(err, 0);
  EXPECT_EQ(RepartitionUWilks(x, 1, 2, n, 0, err), -1.0);  // p² + q² = 5
  EXPECT_EQ(err, 1);
  // q = 0 asks the beta for a zero shape: its failure stays -1, not 1 - (-1).
  EXPECT_EQ(RepartitionUWilks(x, 2, 0, n, 0, err), -1.0);
  EXPECT_EQ(err, -1);
}

TEST(RepartitionRapportNormales, NotAvailable) {
  int16_t err = 0;
  EXPECT_EQ(RepartitionRapportNormales(0.3, 1, 2, err), -1.0);
  EXPECT_EQ(err, -1);
}

}  // namespace
