#include "app/distributions/families/wilks_u.h"

#include <gtest/gtest.h>

#include <cmath>

#include "app/distributions/families/beta_distribution.h"
#include "built_libraries.h"
#include "tail_rows.h"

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

// The smaller tail at p = 2, q = 3, n = 10 from the regularized incomplete beta
// in mpmath at 50 digits: I_{nu/(z+nu)}(nu/2, A/2) below, I_{z/(z+nu)}(A/2, nu/2) above.
TEST(RepartitionUWilks, BothTails) {
  REQUIERT_BIBLIOTHEQUES();
  const LigneQueue rows[] = {
      {"0.4", [](int16_t& e) { return RepartitionUWilks(0.4, 2, 3, 10, 0, e); }, false, 0.12395864223701912},
      {"0.05", [](int16_t& e) { return RepartitionUWilks(0.05, 2, 3, 10, 0, e); }, false, 1.3099120084375792e-5},
      {"1e-3", [](int16_t& e) { return RepartitionUWilks(1e-3, 2, 3, 10, 0, e); }, false, 6.2260266807797951e-14},
      {"0.999", [](int16_t& e) { return RepartitionUWilks(0.999, 2, 3, 10, 0, e); }, true, 2.7427883628322319e-8},
  };
  VerifieQueues(rows);
}

// Outside (0, 1) F is 0 or 1, where the logarithm and the power failed (and
// with them the quantile searches that touch an end), and its complement 1
// or 0; parameters that make no law still fail there.
TEST(RepartitionUWilks, EndsOfTheSupport) {
  REQUIERT_BIBLIOTHEQUES();
  for (double x : {-2.5, 0.0}) {
    int16_t err = 0;
    EXPECT_EQ(RepartitionUWilks(x, 2, 3, 10, 0, err), 0.0) << x;
    EXPECT_EQ(ComplementUWilks(x, 2, 3, 10, err), 1.0) << x;
    EXPECT_EQ(err, 0);
  }
  for (double x : {1.0, 7.0}) {
    int16_t err = 0;
    EXPECT_EQ(RepartitionUWilks(x, 2, 3, 10, 0, err), 1.0) << x;
    EXPECT_EQ(ComplementUWilks(x, 2, 3, 10, err), 0.0) << x;
    EXPECT_EQ(err, 0);
  }
  int16_t err = 0;
  EXPECT_EQ(RepartitionUWilks(-1, 1, 2, 10, 0, err), -1.0);  // p² + q² = 5
  EXPECT_EQ(err, 1);
}

}  // namespace
