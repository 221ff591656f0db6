/*
 * Tests distribution functions that are finite sums: differences of binomials, the noncentral
 * hypergeometric law, play-the-winner, Zipf and the empirical laws. Expected values come from
 * direct long double sums, exact references or small hand-worked samples. The play-the-winner and
 * Zipf tests also read the construction counters in the shared CacheRepartition, comparing them
 * with their value on entry because other calls may have raised them before.
 */
#include "app/distributions/evaluation/finite_sum_distributions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "app/distributions/families/hypergeometric.h"
#include "app/distributions/families/discrete_probabilities.h"
#include "app/distributions/families/distribution_cache.h"
#include "built_libraries.h"

namespace {

// Binomial probability in long double from the product form of C(n, k).
long double Binomiale(int k, int n, long double p) {
  long double c = 1.0L;
  // Multiplying before dividing keeps every partial product a whole number: C(5, 2) goes 1, 1·4/1
  // = 4, 4·5/2 = 10.
  for (int i = 1; i <= k; ++i) c = c * (n - k + i) / i;
  return c * std::pow(p, k) * std::pow(1.0L - p, n - k);
}

TEST(FiniteSumDistributions, DifferenceOfBinomialsAgainstConvolution) {
  REQUIERT_BIBLIOTHEQUES();
  struct Case {
    int n1, n2;
    double p1, p2;
  };
  for (const Case c : {Case{5, 5, 0.3, 0.6}, Case{3, 4, 0.45, 0.2}, Case{7, 2, 0.8, 0.5}}) {
    // Largest absolute value of the difference on its integer scale: 5 for n1 = n2 = 5, but 12 for
    // sizes 3 and 4. The loop goes one step past each end, where F must be 0 and 1.
    const int M = c.n1 == c.n2 ? c.n1 : c.n1 * c.n2;
    for (int x = -M - 1; x <= M + 1; ++x) {
      long double F = 0.0L;  // n2·X1 - n1·X2 <= x (X1 - X2 when n1 = n2)
      for (int i = 0; i <= c.n1; ++i)
        for (int j = 0; j <= c.n2; ++j) {
          // Unequal sizes compare the proportions i/n1 and j/n2 times n1·n2, which keeps d an
          // integer: i = j = 1 with sizes 3 and 4 gives 4 - 3 = 1.
          const int d = c.n1 == c.n2 ? i - j : c.n2 * i - c.n1 * j;
          if (d <= x) F += Binomiale(i, c.n1, c.p1) * Binomiale(j, c.n2, c.p2);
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
TEST(FiniteSumDistributions, DifferenceOfBinomialsLowerTailKeepsItsDigits) {
  REQUIERT_BIBLIOTHEQUES();
  int16_t err = 0;
  // Dividing by the reference makes the tolerance relative; an absolute 1e-13 would accept 0 for a
  // value near 1e-25.
  EXPECT_NEAR(RepartitionDifferenceBinomiales(-12, 0.9, 20, 0.1, 20, err) / 3.401745422413348e-25, 1.0, 1e-12);
  // With sizes 20 and 25 the argument is on the scale n1·n2 = 500, so -250 means a difference in
  // proportions of -0.5.
  EXPECT_NEAR(RepartitionDifferenceBinomiales(-250, 0.9, 20, 0.1, 25, err) / 4.904697888272952e-25, 1.0, 1e-12);
  EXPECT_EQ(err, 0);
}

TEST(FiniteSumDistributions, NoncentralHypergeometricAgainstFisherWeights) {
  REQUIERT_BIBLIOTHEQUES();
  // N = 20, r = 7, s = 9, ψ = 2.5: weights C(s, k) C(N - s, r - k) ψ^k on k = 0 .. 7.
  const int N = 20, r = 7, s = 9;
  const long double psi = 2.5L;
  std::vector<long double> w;
  long double total = 0.0L;
  for (int k = 0; k <= 7; ++k) {
    // a is C(s, k) and b is C(N - s, r - k). For k = 2 they are C(9, 2) = 36 and C(11, 5) = 462,
    // and the weight is 36·462·2.5² = 103950.
    long double a = 1.0L, b = 1.0L;
    for (int i = 1; i <= k; ++i) a = a * (s - k + i) / i;
    for (int i = 1; i <= r - k; ++i) b = b * (N - s - (r - k) + i) / i;
    w.push_back(a * b * std::pow(psi, k));
    total += w.back();
  }
  long double F = 0.0L;
  for (int k = 0; k <= 7; ++k) {
    int16_t err = 0;
    const long double P = w[k] / total;
    // F still holds the sum below k here, so the mid-p value is F + P/2; adding P first would
    // count the point one and a half times.
    EXPECT_NEAR(RepartitionMidPHypergeometriqueNonCentree(k, N, r, s, 2.5, err), static_cast<double>(F + P / 2), 1e-13);
    F += P;
    EXPECT_NEAR(RepartitionHypergeometriqueNonCentree(k, N, r, s, 2.5, err), static_cast<double>(F), 1e-13) << k;
    EXPECT_EQ(err, 0);
  }
  int16_t err = 0;
  // At min(r, s) the mid-p form is 1 - P/2, below 1.
  EXPECT_NEAR(RepartitionMidPHypergeometriqueNonCentree(7, N, r, s, 2.5, err),
              static_cast<double>(1.0L - w[7] / total / 2), 1e-13);
  EXPECT_EQ(RepartitionMidPHypergeometriqueNonCentree(7.5, N, r, s, 2.5, err), 1.0);
  // With ψ = 1 the weights are those of the central law, and the two functions must agree to the
  // last bit.
  for (double x : {0.0, 2.0, 5.0})
    EXPECT_EQ(RepartitionHypergeometriqueNonCentree(x, N, r, s, 1.0, err), RepartitionHypergeometrique(x, N, r, s, err));
  for (double psi0 : {0.0, -1.0}) {
    // Clearing the flag before each call keeps the first refusal from standing in for the second.
    err = 0;
    EXPECT_EQ(RepartitionHypergeometriqueNonCentree(2, N, r, s, psi0, err), -1.0);
    EXPECT_EQ(err, -1);
    err = 0;
    EXPECT_EQ(RepartitionMidPHypergeometriqueNonCentree(2, N, r, s, psi0, err), -1.0);
    EXPECT_EQ(err, -1);
  }
}

TEST(FiniteSumDistributions, PlayTheWinnerNormaliserIsKept) {
  REQUIERT_BIBLIOTHEQUES();
  auto& g = CacheRepartition.playTheWinner;
  const int64_t before = g.constructions;
  const int32_t N = 14, r = 2, s = 3;
  double previous = 0.0;
  for (int32_t x = 0; x <= N - r - s; ++x) {
    int16_t err = 0;
    const double F = RepartitionPlayTheWinner(x, 0.7, N, r, s, err);
    // The step of F at x must equal the density there, which ties the two functions together
    // without an outside reference.
    EXPECT_NEAR(F - previous, DensitePlayTheWinner(x, 0.7, N, r, s, err), 1e-13) << x;
    EXPECT_EQ(err, 0);
    previous = F;
  }
  EXPECT_NEAR(previous, 1.0, 1e-15);
  // Ten values of x, each asked of both F and the density, cost one construction in all. This
  // needs a cache that does not already hold these parameters.
  EXPECT_EQ(g.constructions, before + 1);
  int16_t err = 0;
  // A new probability forces one more construction, and the second call at 0.8 reuses it.
  RepartitionPlayTheWinner(3, 0.8, N, r, s, err);
  RepartitionPlayTheWinner(4, 0.8, N, r, s, err);
  EXPECT_EQ(g.constructions, before + 2);
  // θ = 1 with r = s = 0: half the mass at each end.
  for (int32_t x = 0; x < 9; ++x) EXPECT_EQ(RepartitionPlayTheWinner(x, 1.0, 9, 0, 0, err), 0.5);
  EXPECT_EQ(RepartitionPlayTheWinner(9, 1.0, 9, 0, 0, err), 1.0);
  EXPECT_EQ(RepartitionPlayTheWinner(-1, 0.7, N, r, s, err), 0.0);
}

TEST(FiniteSumDistributions, ZipfRoundsToEvenAndKeepsItsNormaliser) {
  REQUIERT_BIBLIOTHEQUES();
  // Generalised harmonic sum, so that F(x) = H(x, s) / H(n, s) for a whole x.
  auto H = [](int n, double s) {
    long double h = 0.0L;
    for (int k = 1; k <= n; ++k) h += std::pow(static_cast<long double>(k), -s);
    return h;
  };
  auto& g = CacheRepartition.zipf;
  const int64_t before = g.constructions;
  int16_t err = 0;
  // The tie 2.5 goes to the even 2, while 2.7 on the next line goes to 3.
  EXPECT_NEAR(RepartitionZipf(2.5, 1.5, 10, err), static_cast<double>(H(2, 1.5) / H(10, 1.5)), 1e-14);
  EXPECT_NEAR(RepartitionZipf(2.7, 1.5, 10, err), static_cast<double>(H(3, 1.5) / H(10, 1.5)), 1e-14);
  EXPECT_NEAR(RepartitionZipf(7, 1.5, 10, err), static_cast<double>(H(7, 1.5) / H(10, 1.5)), 1e-14);
  EXPECT_EQ(err, 0);
  EXPECT_EQ(g.constructions, before + 1);
  // 10.5 lies above the last value 10 and -0.5 below the first value 1, so the results are exactly
  // 1 and 0.
  EXPECT_EQ(RepartitionZipf(10.5, 1.5, 10, err), 1.0);
  EXPECT_EQ(RepartitionZipf(-0.5, 1.5, 10, err), 0.0);
  err = -1;  // a flag set on entry gives the failure
  EXPECT_EQ(RepartitionZipf(3, 1.5, 10, err), -1.0);
  EXPECT_EQ(err, -1);
}

TEST(FiniteSumDistributions, EmpiricalStepsCountTies) {
  const std::vector<double> v = {0, 1, 2, 2, 2, 5};  // element 0 unused
  struct Row {
    double x, F;
  };
  // The sample is 1, 2, 2, 2, 5: at x = 2 four of the five values are <= x, hence 0.8, and nothing
  // changes until 5.
  for (const Row row : {Row{0.5, 0.0}, Row{1.0, 0.2}, Row{1.5, 0.2}, Row{2.0, 0.8}, Row{4.9, 0.8}, Row{5.0, 1.0}}) {
    int16_t err = 0;
    EXPECT_EQ(RepartitionEmpirique(row.x, v, err), row.F) << row.x;
  }
  // Smoothed: 1/4 spread evenly over each of the four gaps (1,2], two empty
  // ones at the tie (a jump of 1/2 at 2), (2,5].
  for (const Row row : {Row{0.5, 0.0}, Row{1.0, 0.0}, Row{1.5, 0.125}, Row{1.75, 0.1875}, Row{2.0, 0.75},
                        Row{3.5, 0.875}, Row{5.0, 1.0}}) {
    int16_t err = 0;
    // At 1.75 three quarters of the first gap give 0.75/4 = 0.1875; at 3.5 half of the last gap
    // gives 0.75 + 0.125 = 0.875.
    EXPECT_NEAR(RepartitionEmpiriqueLissee(row.x, v, err), row.F, 1e-15) << row.x;
  }
  int16_t err = 0;
  // A vector holding only the unused element 0 is an empty sample and is refused.
  EXPECT_EQ(RepartitionEmpirique(1.0, {0.0}, err), -1.0);
  EXPECT_EQ(err, -1);
}

}  // namespace
