#include "app/distributions/families/wilks_u.h"

#include <gtest/gtest.h>

#include <cmath>

#include "app/distributions/families/beta_distribution.h"
#include "built_libraries.h"

namespace {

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

}  // namespace
