#include "app/distributions/evaluation/likelihood_band.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <utility>


namespace {

// Steck's determinant: P = n!·det M, M(i, j) = (U(i) - L(j))_+^(j-i+1)/(j-i+1)!
// for j >= i - 1 (an entry 1 for j = i - 1) and 0 below.
double Steck(int n, const std::vector<double>& L, const std::vector<double>& U) {
  std::vector<std::vector<long double>> M(n, std::vector<long double>(n, 0));
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j) {
      const int e = j - i + 1;
      if (e < 0) continue;
      const long double base = std::max(0.0, U[i] - L[j]);
      M[i - 1][j - 1] = e == 0 ? 1 : std::pow(base, e) / std::tgamma(e + 1.0L);
    }
  long double det = 1;
  for (int c = 0; c < n; ++c) {
    int p = c;
    for (int r = c + 1; r < n; ++r)
      if (std::fabs(M[r][c]) > std::fabs(M[p][c])) p = r;
    if (M[p][c] == 0) return 0;
    if (p != c) std::swap(M[p], M[c]), det = -det;
    det *= M[c][c];
    for (int r = c + 1; r < n; ++r) {
      const long double f = M[r][c] / M[c][c];
      for (int k = c; k < n; ++k) M[r][k] -= f * M[c][k];
    }
  }
  return static_cast<double>(det * std::tgamma(n + 1.0L));
}

TEST(BandeNoe, SmallCases) {
  std::vector<double> L = {0, 0.2, 0}, U = {0, 0.7, 0};
  EXPECT_DOUBLE_EQ(ProbabiliteBandeNoe(1, L, U), 0.5);
  L = {0, 0, 0};
  U = {0, 1, 0};
  EXPECT_DOUBLE_EQ(ProbabiliteBandeNoe(1, L, U), 1);
  L = {0, 0, 0, 0};
  U = {0, 1, 1, 0};
  EXPECT_DOUBLE_EQ(ProbabiliteBandeNoe(2, L, U), 1);
  // Not admissible: L(1) > U(1), a decreasing lower limit, L above U.
  for (auto [l, u] : {std::pair{std::vector<double>{0, 0.5, 0.6, 0}, std::vector<double>{0, 0.4, 0.9, 0}},
                      std::pair{std::vector<double>{0, 0.3, 0.2, 0}, std::vector<double>{0, 0.5, 0.9, 0}},
                      std::pair{std::vector<double>{0, 0.1, 0.8, 0}, std::vector<double>{0, 0.5, 0.7, 0}}})
    EXPECT_EQ(ProbabiliteBandeNoe(2, l, u), 0);
}

TEST(BandeNoe, AgreesWithSteck) {
  std::mt19937 gen(20261215);
  std::uniform_real_distribution<double> unif(0, 1);
  for (int n = 1; n <= 6; ++n) {
    for (int rep = 0; rep < 20; ++rep) {
      std::vector<double> l(n), u(n);
      for (auto& v : l) v = unif(gen) * 0.6;
      std::sort(l.begin(), l.end());
      for (int i = 0; i < n; ++i) u[i] = std::min(1.0, l[i] + 0.15 + 0.5 * unif(gen));
      std::sort(u.begin(), u.end());
      std::vector<double> L(n + 2, 0), U(n + 2, 0);
      for (int i = 0; i < n; ++i) L[i + 1] = l[i], U[i + 1] = std::max(u[i], l[i]);
      std::vector<double> Lc = L, Uc = U;
      EXPECT_NEAR(ProbabiliteBandeNoe(static_cast<int16_t>(n), L, U), Steck(n, Lc, Uc), 1e-12) << n << " " << rep;
    }
  }
}

TEST(BandeNoe, EmpiricalFunctionAndCriterion) {
  const std::vector<double> a = {0, 1, 2, 3, 4, 1e100};
  int16_t err = 0;
  EXPECT_EQ(RepartitionEmpiriqueBande(1, a, err), 0.25);  // a value equal to a(1) counts
  EXPECT_EQ(RepartitionEmpiriqueBande(3.5, a, err), 0.75);
  EXPECT_EQ(RepartitionEmpiriqueBande(0.5, a, err), 0);
  EXPECT_EQ(RepartitionEmpiriqueBande(4, a, err), 1);
  EXPECT_EQ(err, 0);
  EXPECT_DOUBLE_EQ(CritereDivergence(0.5, 0.3, 2.5, 4, a), -0.3);
  EXPECT_NEAR(CritereDivergence(0.9, 0.3, 2.5, 4, a), 0.5 * std::log(5.0 / 9) + 0.5 * std::log(5.0) - 0.3, 1e-15);
  // Mended: the ends keep their one term (written as 0 and -λ).
  EXPECT_NEAR(CritereDivergence(0.9, 0.3, 4, 4, a), -std::log(0.9) - 0.3, 1e-15);
  EXPECT_NEAR(CritereDivergence(0.9, 0.3, 0.5, 4, a), -std::log(0.1) - 0.3, 1e-15);
}

TEST(BandeConfiance, ThresholdsGiveTheCoverage) {
  std::vector<double> sample = {0};
  for (int i = 1; i <= 10; ++i) sample.push_back(0.3 + 0.17 * i + 0.01 * i * i);
  BandeConfiance b;
  AvisCalcul avis;
  ASSERT_TRUE(CalculeBandesConfiance(sample, b, avis));
  std::vector<double> a = sample;
  a.push_back(1e100);
  for (int m = 2; m <= 10; ++m)
    EXPECT_LT(std::fabs(ErreurCouverture(b.lambda[m], 1, 0.05, static_cast<int16_t>(m), a)), 1e-6) << m;
  for (int i = 1; i <= 10; ++i) {
    EXPECT_GT(b.L[i], 0);
    EXPECT_LT(b.L[i], b.U[i]);
    EXPECT_LT(b.U[i], 1);
  }
}

// One value: U(1) = 1 - e^-3.7 solves -ln(1 - p) = 3.7, and the band covers
// with probability 1 - 2e^-3.7 ≈ 0.9506.
// Mended: with the coverage taken over the whole sample the threshold search
// of some m lost its bracket and the band of 50 values ended with message 11.
TEST(BandeConfiance, FiftyValues) {
  std::vector<double> sample(51, 0.0);
  for (int i = 1; i <= 50; ++i) sample[i] = 0.5 + i + 0.01 * i * i;
  BandeConfiance b;
  AvisCalcul avis;
  ASSERT_TRUE(CalculeBandesConfiance(sample, b, avis));
  for (int m = 2; m <= 50; ++m) EXPECT_LE(b.lambda[m], b.lambda[m - 1]) << m;
  for (int i = 2; i <= 50; ++i) EXPECT_LE(b.U[i - 1], b.U[i]) << i;
}

TEST(BandeConfiance, OneValue) {
  BandeConfiance b;
  AvisCalcul avis;
  ASSERT_TRUE(CalculeBandesConfiance({0, 2.5}, b, avis));
  EXPECT_EQ(b.lambda[1], 3.7);
  EXPECT_NEAR(b.U[1], 1 - std::exp(-3.7), 1e-9);
  EXPECT_NEAR(b.L[1], std::exp(-3.7), 1e-9);
}

// Mended: with a tied largest value Fn = 1 at the last step and the search
// had no bracket, which put -1 among the limits.
TEST(BandeConfiance, TiedLargestValue) {
  BandeConfiance b;
  AvisCalcul avis;
  ASSERT_TRUE(CalculeBandesConfiance({0, 1, 2, 3, 4, 5, 5}, b, avis));
  for (int i = 1; i <= 6; ++i) {
    EXPECT_GT(b.L[i], 0) << i;
    EXPECT_LE(b.L[i], b.U[i]) << i;
    EXPECT_LT(b.U[i], 1) << i;
  }
}

// The follower sees shares that grow from 0 towards 1; a stop leaves no band
// and no message, and the same sample then gives the full band.
TEST(BandeConfiance, FollowerAndStop) {
  std::vector<double> sample(31, 0.0);
  for (int i = 1; i <= 30; ++i) sample[i] = 0.5 + i + 0.01 * i * i;
  std::vector<double> parts;
  BandeConfiance complete;
  AvisCalcul avis;
  ASSERT_TRUE(CalculeBandesConfiance(sample, complete, avis, [&](double part) {
    parts.push_back(part);
    return true;
  }));
  ASSERT_FALSE(parts.empty());
  EXPECT_GE(parts.front(), 0);
  EXPECT_LT(parts.back(), 1);
  EXPECT_TRUE(std::is_sorted(parts.begin(), parts.end()));
  BandeConfiance arretee;
  int appels = 0;
  EXPECT_FALSE(CalculeBandesConfiance(sample, arretee, avis, [&](double) { return ++appels < 40; }));
  EXPECT_EQ(appels, 40);
  EXPECT_TRUE(arretee.lambda.empty());
  EXPECT_TRUE(arretee.U.empty());
  EXPECT_TRUE(avis.empty());
  BandeConfiance encore;
  ASSERT_TRUE(CalculeBandesConfiance(sample, encore, avis));
  EXPECT_EQ(encore.U, complete.U);
  EXPECT_EQ(encore.lambda, complete.lambda);
}

}  // namespace
