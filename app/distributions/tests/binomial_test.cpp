#include "app/distributions/families/binomial.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "app/distributions/special/binomial_saddle_point.h"
#include "app/distributions/special/special_functions.h"
#include "built_libraries.h"
#include "discrete_steps.h"

namespace {

TEST(Binomiale, StepsAreTheProbabilities) {
  REQUIERT_BIBLIOTHEQUES();
  const PasDiscrets pairs[] = {
      {"1B", [](double x, int16_t& e) { return RepartitionBinomiale(x, 0.3, 40, e); },
       [](double x, int16_t& e) { return DensiteBinomiale(x, 0.3, 40, e); }, 0, 40},
  };
  VerifiePas(pairs);
}

TEST(Binomiale, EdgeRows) {
  REQUIERT_BIBLIOTHEQUES();
  int16_t err = 0;
  EXPECT_EQ(RepartitionBinomiale(5, 0.3, 5, err), 1.0);
  EXPECT_EQ(RepartitionBernoulli(0.5, 0.3, err), 0.7);
  EXPECT_EQ(err, 0);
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

// Binomial probability in long double from the product form of C(n, k).
long double BinomialeLongue(int k, int n, long double p) {
  long double c = 1.0L;
  for (int i = 1; i <= k; ++i) c = c * (n - k + i) / i;
  return c * std::pow(p, k) * std::pow(1.0L - p, n - k);
}

TEST(DifferenceBinomiales, AgainstConvolution) {
  REQUIERT_BIBLIOTHEQUES();
  struct Case {
    int n1, n2;
    double p1, p2;
  };
  for (const Case c : {Case{5, 5, 0.3, 0.6}, Case{3, 4, 0.45, 0.2}, Case{7, 2, 0.8, 0.5}}) {
    const int M = c.n1 == c.n2 ? c.n1 : c.n1 * c.n2;
    for (int x = -M - 1; x <= M + 1; ++x) {
      long double F = 0.0L;  // n2·X1 - n1·X2 <= x (X1 - X2 when n1 = n2)
      for (int i = 0; i <= c.n1; ++i)
        for (int j = 0; j <= c.n2; ++j) {
          const int d = c.n1 == c.n2 ? i - j : c.n2 * i - c.n1 * j;
          if (d <= x) F += BinomialeLongue(i, c.n1, c.p1) * BinomialeLongue(j, c.n2, c.p2);
        }
      int16_t err = 0;
      EXPECT_NEAR(RepartitionDifferenceBinomiales(x, c.p1, c.n1, c.p2, c.n2, err), static_cast<double>(F), 1e-13)
          << c.n1 << " " << c.n2 << " x=" << x;
      EXPECT_EQ(err, 0);
    }
  }
  int16_t err = 0;
  EXPECT_EQ(RepartitionDifferenceBinomiales(-3.5, 0.3, 3, 0.6, 3, err), 0.0);
  EXPECT_EQ(RepartitionDifferenceBinomiales(3, 0.3, 3, 0.6, 3, err), 1.0);
}

// Each term's binomial tail P(X2 >= k) from its own side: as 1 minus the
// distribution function a small lower tail of the difference kept only 1e-16
// absolute. References: the convolution summed in exact rationals (Python
// fractions), p1 = 9/10, p2 = 1/10.
TEST(DifferenceBinomiales, LowerTailKeepsItsDigits) {
  REQUIERT_BIBLIOTHEQUES();
  int16_t err = 0;
  EXPECT_NEAR(RepartitionDifferenceBinomiales(-12, 0.9, 20, 0.1, 20, err) / 3.401745422413348e-25, 1.0, 1e-12);
  EXPECT_NEAR(RepartitionDifferenceBinomiales(-250, 0.9, 20, 0.1, 25, err) / 4.904697888272952e-25, 1.0, 1e-12);
  EXPECT_EQ(err, 0);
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
