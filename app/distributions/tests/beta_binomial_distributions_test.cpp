#include "app/distributions/families/beta_binomial_distributions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "app/distributions/special/binomial_saddle_point.h"
#include "app/distributions/special/special_functions.h"
#include "app/distributions/families/discrete_probabilities.h"
#include "built_libraries.h"

namespace {

// Exact rational sums of C(K, k) C(N - K, n - k) / C(N, n) over k <= x (Python
// integers), converted with mpmath at 40 digits. The first cases start far
// below the double range at P(lower); the last lie in the far lower tail.
TEST(Hypergeometrique, LargeCountsAgainstExactSums) {
  REQUIERT_BIBLIOTHEQUES();
  struct Cas {
    double x, N, n, K, F;
  };
  const Cas cas[] = {
      {600, 10000, 2000, 3000, 0.51175012264351169553},
      {540, 9000, 1800, 2700, 0.5123854259399277563},
      {2450, 1e6, 5000, 500000, 0.080217917561413755951},
      {2500, 1e6, 5000, 500000, 0.50565577088647695546},
      {2560, 1e6, 5000, 500000, 0.95687755444434597744},
      {20000, 1e6, 100000, 200000, 0.50192820878656379935},
      {2350, 1e6, 5000, 500000, 0.000011161154585387535735},
      {19500, 1e6, 100000, 200000, 0.000014996259425187575394},
  };
  for (const Cas& c : cas) {
    int16_t err = 0;
    const double F = RepartitionHypergeometrique(c.x, c.N, c.n, c.K, err);
    EXPECT_EQ(err, 0);
    // Relative in the lower tail, where the sum is accurate to its last digits.
    EXPECT_NEAR(F, c.F, std::min(1e-12, 1e-10 * c.F)) << c.x << " of " << c.N;
  }
}

TEST(Hypergeometrique, ProbabilitiesAgainstExactRatios) {
  REQUIERT_BIBLIOTHEQUES();
  // C(K, x) C(N - K, n - x) / C(N, n) as exact Python integers, converted with mpmath.
  struct Cas {
    double x, N, n, K, P;
  };
  const Cas cas[] = {
      {600, 10000, 2000, 3000, 0.021760503978064082817},
      {2500, 1e6, 5000, 500000, 0.011311541772953910915},
      {19500, 1e6, 100000, 200000, 5.4233406595263335858e-7},
  };
  for (const Cas& c : cas) {
    int16_t err = 0;
    EXPECT_NEAR(DensiteHypergeometrique(c.x, c.N, c.n, c.K, err) / c.P, 1, 1e-12) << c.x;
    EXPECT_EQ(err, 0);
  }
}

TEST(Hypergeometrique, SmallCasesAndRefusals) {
  REQUIERT_BIBLIOTHEQUES();
  int16_t err = 0;
  // (3; 10, 5, 3) is summed over the whole support: 1.
  EXPECT_NEAR(RepartitionHypergeometrique(3, 10, 5, 3, err), 1, 1e-15);
  // F(1; 10, 3, 4) = (C(6,3) + 4 C(6,2))/C(10,3) = (20 + 60)/120.
  EXPECT_NEAR(RepartitionHypergeometrique(1, 10, 3, 4, err), 80.0 / 120, 1e-15);
  EXPECT_NEAR(RepartitionHypergeometrique(0, 10, 3, 4, err), 20.0 / 120, 1e-15);
  EXPECT_EQ(err, 0);
  // Counts no longer whole in a double: a failure, never a 0 that reads as a probability.
  EXPECT_EQ(RepartitionHypergeometrique(1e15, 1e17, 2e15, 5e16, err), -1);
  EXPECT_EQ(err, -1);
}

// ln of binomial probabilities from mpmath at 40 digits (log of binomial(n, k)
// p^k (1 - p)^(n - k)): a million trials, where log-gamma sums lose digits.
TEST(PointSelle, BinomialLogProbabilities) {
  REQUIERT_BIBLIOTHEQUES();
  struct Cas {
    double k, n, p, lnP;
  };
  const Cas cas[] = {
      {300000, 1e6, 0.3, -7.0463702515465391},
      {299000, 1e6, 0.3, -9.4278820097710016837},
      {0, 50, 0.1, -5.2680257828913150614},
      {7, 20, 0.25, -2.1856362231477385446},
  };
  for (const Cas& c : cas) EXPECT_NEAR(LnProbabiliteBinomiale(c.k, c.n, c.p), c.lnP, 1e-12) << c.k;
}

// ln n! − ln(√(2πn) (n/e)^n) from mpmath at 40 digits, to the few units in the
// last place of ln n! that the difference loses. The whole counts up to 15 are
// kept after their first use: every read, first or later, is the bit of the
// expression itself.
TEST(PointSelle, StirlingRemainderAtWholeCounts) {
  REQUIERT_BIBLIOTHEQUES();
  const std::pair<double, double> cas[] = {
      {1, 0.08106146679532725822}, {2, 0.041340695955409294094}, {7, 0.011896709945891770095},
      {15, 0.005554733551962801371}};
  for (const auto& [n, reste] : cas) EXPECT_NEAR(ResteStirling(n), reste, 1e-14) << n;
  for (int passe = 0; passe < 2; ++passe) {
    for (double n : {1.0, 2.0, 3.0, 7.0, 14.0, 15.0, 0.5, 7.5, 15.5, 16.0, 40.0}) {
      EXPECT_EQ(ResteStirling(n), tarvo::probability::StirlingRemainder(n, LnGamma)) << n;
    }
  }
}

}  // namespace
