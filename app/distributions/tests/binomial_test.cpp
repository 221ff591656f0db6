#include "app/distributions/families/binomial.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "app/distributions/special/binomial_saddle_point.h"
#include "app/distributions/special/special_functions.h"
#include "built_libraries.h"
#include "discrete_steps.h"
#include "value_rows.h"

namespace {

TEST(Binomiale, StepsAreTheProbabilities) {
  REQUIERT_BIBLIOTHEQUES();
  const PasDiscrets pairs[] = {
      {"1B", [](double x, int16_t& e) { return RepartitionBinomiale(x, 0.3, 40, e); },
       [](double x, int16_t& e) { return DensiteBinomiale(x, 0.3, 40, e); }, 0, 40},
  };
  VerifiePas(pairs);
}

// A tiny p over a huge count: 1 - p rounds, which at 1e9 trials moved F by
// 3e-8 (mpmath betainc, regularized, I_{1-p}(n - k, k + 1) at 50 digits, p
// the double nearest 1e-7).
TEST(Binomiale, TinyProbabilityOverAHugeCount) {
  REQUIERT_BIBLIOTHEQUES();
  const std::pair<double, double> cas[] = {
      {40, 7.5196330127481534751e-12}, {100, 0.52656219852999868397}, {150, 0.9999987669072086292}};
  for (const auto& [k, F] : cas) {
    int16_t err = 0;
    EXPECT_NEAR(RepartitionBinomiale(k, 1e-7, 1000000000, err) / F, 1, 1e-11) << k;
    EXPECT_EQ(err, 0);
  }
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

TEST(Binomiale, ProbabilityRows) {
  REQUIERT_BIBLIOTHEQUES();
  const LigneValeur rows[] = {
      {"B 2 .5 4", [](int16_t& e) { return DensiteBinomiale(2, 0.5, 4, e); }, 0.375, 1e-15, 0},
      {"B p=0", [](int16_t& e) { return DensiteBinomiale(0, 0, 5, e) + 10 * DensiteBinomiale(3, 0, 5, e); }, 1, 0, 0},
      {"B p=1", [](int16_t& e) { return DensiteBinomiale(5, 1, 5, e); }, 1, 0, 0},
      {"B beyond", [](int16_t& e) { return DensiteBinomiale(6, 0.5, 5, e); }, -1, 0, 0},
      {"B p>1", [](int16_t& e) { return DensiteBinomiale(2, 1.5, 5, e); }, -1, 0, -1},
      {"Ber 1", [](int16_t& e) { return DensiteBernoulli(1, 0.3, e); }, 0.3, 0, 0},
      {"Ber 0", [](int16_t& e) { return DensiteBernoulli(0, 0.3, e); }, 0.7, 0, 0},
      {"Ber .5", [](int16_t& e) { return DensiteBernoulli(0.5, 0.3, e); }, -1, 0, 0},
      {"DB", [](int16_t& e) { return DensiteDifferenceBinomiales(0, 0.5, 1, 0.5, 1, e); }, 0.5, 1e-15, 0},
      {"BinC .5", [](int16_t& e) { return DensiteBinomialeContinue(0.5, 0.5, 1, e); }, 0.5, 1e-15, 0},
      {"BinC -.5", [](int16_t& e) { return DensiteBinomialeContinue(-0.5, 0.5, 2, e); }, 0.125, 1e-15, 0},
      {"BinC -1.5", [](int16_t& e) { return DensiteBinomialeContinue(-1.5, 0.5, 2, e); }, -1, 0, 0},
      {"BinC p=0", [](int16_t& e) { return DensiteBinomialeContinue(0.3, 0, 2, e); }, 0, 0, 0},
      // Between n and n + 1 the spread falls from P(n) to 0.
      {"BinC 2.25", [](int16_t& e) { return DensiteBinomialeContinue(2.25, 0.5, 2, e); }, 0.1875, 1e-15, 0},
      {"BinC 3.5", [](int16_t& e) { return DensiteBinomialeContinue(3.5, 0.5, 2, e); }, -1, 0, 0},
      {"LB clears", [](int16_t& e) { e = -1; return LogDensiteBinomiale(1, 0.5, 2, e); }, std::log(0.5), 1e-15, 0},
  };
  VerifieLignes(rows);
}

// Exact probabilities in long double, written from the definitions.
TEST(Binomiale, ProbabilitiesAgainstDirectProducts) {
  REQUIERT_BIBLIOTHEQUES();
  int16_t err = 0;
  for (int n : {7, 60, 300}) {
    for (double p : {0.13, 0.5}) {
      for (int k : {0, n / 3, n}) {
        const long double ref = CombinaisonsLongues(n, k) * std::pow((long double)p, k) * std::pow(1.0L - p, n - k);
        if (ref < 1e-300L) continue;
        EXPECT_NEAR(DensiteBinomiale(k, p, n, err) / ref, 1.0, 1e-12) << n << " " << k;
      }
    }
  }
  EXPECT_EQ(err, 0);
}

// The difference of two binomials by brute-force convolution.
TEST(DifferenceBinomiales, ProbabilitiesAgainstConvolutionAndSumToOne) {
  REQUIERT_BIBLIOTHEQUES();
  int16_t err = 0;
  for (double x : {-6.0, 0.0, 3.0, 10.0}) {
    long double ref = 0;
    for (int i = 0; i <= 6; ++i)
      for (int j = 0; j <= 9; ++j)
        if (9 * i - 6 * j == x) ref += CombinaisonsLongues(6, i) * std::pow(0.4L, i) * std::pow(0.6L, 6 - i) * CombinaisonsLongues(9, j) * std::pow(0.7L, j) * std::pow(0.3L, 9 - j);
    if (ref == 0) {
      EXPECT_EQ(DensiteDifferenceBinomiales(x, 0.4, 6, 0.7, 9, err), 0.0) << x;
    } else {
      EXPECT_NEAR(DensiteDifferenceBinomiales(x, 0.4, 6, 0.7, 9, err) / ref, 1.0, 1e-12) << x;
    }
  }
  double sum = 0;
  for (int k = 0; k <= 16; ++k) sum += DensiteDifferenceBinomiales(k - 8, 0.3, 8, 0.6, 8, err);
  EXPECT_NEAR(sum, 1.0, 1e-13);
  EXPECT_EQ(err, 0);
}

}  // namespace
