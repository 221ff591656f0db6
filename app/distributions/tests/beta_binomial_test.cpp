#include "app/distributions/families/beta_binomial.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "app/distributions/families/hypergeometric.h"
#include "built_libraries.h"
#include "discrete_steps.h"
#include "value_rows.h"

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

TEST(BetaBinomiale, StepsAreTheProbabilities) {
  REQUIERT_BIBLIOTHEQUES();
  const PasDiscrets pairs[] = {
      {"1BB", [](double x, int16_t& e) { return RepartitionBetaBinomiale(x, 2.5, 1.5, 30, e); },
       [](double x, int16_t& e) { return DensiteBetaBinomiale(x, 2.5, 1.5, 30, e); }, 0, 30},
      {"1BB1", [](double x, int16_t& e) { return RepartitionBetaBinomialeGeneraliseeType1(x, 2, 3, 9, 0.4, e); },
       [](double x, int16_t& e) { return DensiteBetaBinomialeGeneraliseeType1(x, 2, 3, 9, 0.4, e); }, 0, 9},
      {"1BB2", [](double x, int16_t& e) { return RepartitionBetaBinomialeGeneraliseeType2(x, 2, 3, 9, 0.4, e); },
       [](double x, int16_t& e) { return DensiteBetaBinomialeGeneraliseeType2(x, 2, 3, 9, 0.4, e); }, 0, 9},
      {"1BBN2", [](double x, int16_t& e) { return RepartitionBetaBinomialeNegativeEssais(x, 6, 2, 3, e); },
       [](double x, int16_t& e) { return DensiteBetaBinomialeNegativeEssais(x, 6, 2, 3, e); }, 3, 200},
      {"1BBN1", [](double x, int16_t& e) { return RepartitionBetaBinomialeNegative(x, 6, 2, 3, e); },
       [](double x, int16_t& e) { return DensiteBetaBinomialeNegative(x, 6, 2, 3, e); }, 0, 200},
      {"1BBN1 s = 2.5", [](double x, int16_t& e) { return RepartitionBetaBinomialeNegative(x, 6, 2, 2.5, e); },
       [](double x, int16_t& e) { return DensiteBetaBinomialeNegative(x, 6, 2, 2.5, e); }, 0, 200},
  };
  VerifiePas(pairs);
}

TEST(BetaBinomiale, MendedRows) {
  REQUIERT_BIBLIOTHEQUES();
  int16_t err = 0;
  EXPECT_EQ(RepartitionBetaBinomialeGeneraliseeType3(2, 1, 1, 4, 0.5, err), -1.0);
  EXPECT_EQ(err, -1);
  err = 0;
  EXPECT_NEAR(RepartitionBetaBinomialeGeneraliseeType3(2, 1, 1, 4, 0, err), 0.6, 1e-14);
  // Refused shapes even below s.
  EXPECT_EQ(RepartitionBetaBinomialeNegativeEssais(1, 0, 2, 3, err), -1.0);
  EXPECT_EQ(err, -1);
  // A fractional s: its sum took the ratios of rounded trials and stayed near
  // 0.988 for ever at (60, 2.5, 3.5). mpmath at 50 digits: the sum of the
  // three terms, and 1 minus quad of I_{1-p}(11, 4.5) against the Beta(2, 3)
  // density of p (hyp3f2 of the tail agrees).
  err = 0;
  EXPECT_NEAR(RepartitionBetaBinomialeNegative(2, 60, 2.5, 3.5, err), 0.99810870898464264526, 1e-13);
  EXPECT_NEAR(RepartitionBetaBinomialeNegative(9999, 60, 2.5, 3.5, err), 1.0, 1e-14);
  EXPECT_NEAR(RepartitionBetaBinomialeNegative(10, 2, 3, 4.5, err), 0.66319591480881803462, 1e-14);
  EXPECT_NEAR(RepartitionBetaBinomialeNegativeEssais(14.5, 2, 3, 4.5, err), 0.66319591480881803462, 1e-14);
  EXPECT_EQ(err, 0);
}

TEST(BetaBinomiale, FarOutAndUnboundedSumsReturnAtOnce) {
  REQUIERT_BIBLIOTHEQUES();
  // Beta-negative-binomial F in failures, (x; a, b, s): MPFR at 200 bits as
  // 1 - sum_{j<s} C(x+s, j) B(j+a, x+s-j+b) / B(a, b) (at least s successes in the
  // first x + s trials); at x = 1000 the direct MPFR sum of the law agrees to 20 digits.
  struct Row {
    double x, a, b, s, F;
  };
  const Row rows[] = {
      {1000, 0.5, 2, 3, 0.92141855950318559669},
      {300000, 0.5, 2, 3, 0.9954493604057026846},
      {1e12, 0.5, 2, 3, 0.9999975074867721717},
      {1e12, 0.1, 1, 1, 0.9399738244575703379},
      {1e12, 2, 3, 4, 1.0},
  };
  for (const Row& r : rows) {
    int16_t err = 0;
    EXPECT_NEAR(RepartitionBetaBinomialeNegative(r.x, r.a, r.b, r.s, err), r.F, 1e-13) << r.x << " " << r.a;
    EXPECT_NEAR(RepartitionBetaBinomialeNegativeEssais(r.x + r.s, r.a, r.b, r.s, err), r.F, 1e-13) << r.x;
    EXPECT_EQ(err, 0);
  }
  int16_t err = 0;
  // 1e12 - 7 failures with s = 7 (MPFR as above).
  EXPECT_NEAR(RepartitionBetaBinomialeNegativeEssais(1e12, 0.5, 2, 7, err), 0.99999610155352959915, 1e-13);
  // A fractional s has no urn: the sum ends once its falling terms stop counting.
  EXPECT_NEAR(RepartitionBetaBinomialeNegative(1e12, 3, 2, 2.5, err), 1.0, 1e-11);
  EXPECT_EQ(RepartitionBetaBinomialeNegative(kInf, 0.5, 2, 3, err), 1.0);
  EXPECT_EQ(RepartitionBetaBinomialeNegativeEssais(kInf, 0.5, 2, 3, err), 1.0);
  EXPECT_EQ(RepartitionBetaBinomiale(kInf, 2, 3, 10, err), 1.0);
  EXPECT_EQ(err, 0);
}

TEST(BetaBinomiale, NoBoundToSumToIsRefused) {
  REQUIERT_BIBLIOTHEQUES();
  const double nan = std::nan("");
  const std::function<double(int16_t&)> calls[] = {
      [&](int16_t& e) { return RepartitionBetaBinomiale(nan, 2, 3, 10, e); },
      [&](int16_t& e) { return RepartitionBetaBinomiale(1e12, 2, 3, kInf, e); },
      [&](int16_t& e) { return RepartitionBetaBinomialeGeneraliseeType1(nan, 2, 3, 9, 0.4, e); },
      [&](int16_t& e) { return RepartitionBetaBinomialeGeneraliseeType2(1e12, 2, 3, nan, 0.4, e); },
      [&](int16_t& e) { return RepartitionBetaBinomialeGeneraliseeType2(1e12, 2, 3, kInf, 0.4, e); },
      [&](int16_t& e) { return RepartitionBetaBinomialeNegative(nan, 6, 2, 3, e); },
      [&](int16_t& e) { return RepartitionBetaBinomialeNegativeEssais(nan, 6, 2, 3, e); },
      // a failed first probability is not summed on to x
      [&](int16_t& e) { return RepartitionBetaBinomialeNegative(1e12, nan, 2, 3, e); },
  };
  int row = 0;
  for (const auto& call : calls) {
    int16_t err = 0;
    EXPECT_EQ(call(err), -1.0) << row;
    EXPECT_EQ(err, -1) << row;
    ++row;
  }
}

TEST(BetaBinomiale, ProbabilityRows) {
  REQUIERT_BIBLIOTHEQUES();
  const LigneValeur rows[] = {
      {"BB3 t=0", [](int16_t& e) { return DensiteBetaBinomialeGeneraliseeType3(2, 1, 1, 4, 0, e); }, 0.2, 1e-14, 0},
      // No type 3 law exists for t != 0: refused rather than 0 everywhere.
      {"BB3 t=.5", [](int16_t& e) { return DensiteBetaBinomialeGeneraliseeType3(2, 1, 1, 4, 0.5, e); }, -1, 0, -1},
      // ln Γ(0) appears twice and cancels: group 5 of the special betas.
      {"LBB k=0", [](int16_t& e) { return LogDensiteBetaBinomiale(0, 0, 18, 17, e); }, 0, 0, 0},
  };
  VerifieLignes(rows);
}

// a = 2, b = 3: C(n,k) B(k+2, n-k+3)/B(2,3) with B(i,j) = (i-1)!(j-1)!/(i+j-1)!;
// the generalized types sum to 1.
TEST(BetaBinomiale, ProbabilitiesAgainstDirectProductsAndSumToOne) {
  REQUIERT_BIBLIOTHEQUES();
  int16_t err = 0;
  auto B = [](int i, int j) { return std::exp(std::lgamma((long double)i) + std::lgamma((long double)j) - std::lgamma((long double)i + j)); };
  for (int k : {0, 5, 49}) {
    const long double bb = CombinaisonsLongues(50, k) * B(k + 2, 50 - k + 3) / B(2, 3);
    EXPECT_NEAR(DensiteBetaBinomiale(k, 2, 3, 50, err) / bb, 1.0, 1e-12) << k;
  }
  double type1 = 0, type2 = 0;
  for (int k = 0; k <= 9; ++k) {
    type1 += DensiteBetaBinomialeGeneraliseeType1(k, 2, 3, 9, 0.4, err);
    type2 += DensiteBetaBinomialeGeneraliseeType2(k, 2, 3, 9, 0.4, err);
  }
  EXPECT_NEAR(type1, 1.0, 1e-13);
  EXPECT_NEAR(type2, 1.0, 1e-13);
  EXPECT_EQ(err, 0);
}

// Type 1 at fractional shapes is the binomial law of n trials at (1 - g)p, p
// Beta(a, b), as at whole ones (its polynomial rounded x + a and x + a + b,
// so that the terms were another law's and did not add up to 1): mpmath quad
// at 40 digits of C(n, x)((1 - g)p)^x (1 - (1 - g)p)^(n - x) against the
// Beta(2.5, 3.7) density, n = 9, g = 0.4; both tails summed directly.
TEST(BetaBinomiale, GeneralizedTypeOneAtFractionalShapes) {
  REQUIERT_BIBLIOTHEQUES();
  const double a = 2.5, b = 3.7, n = 9, g = 0.4;
  const struct {
    int x;
    double p;
  } probabilites[] = {{0, 0.15004375323496544}, {3, 0.18195329769082042}, {9, 1.0253798848033178e-4}};
  int16_t err = 0;
  for (const auto& r : probabilites)
    EXPECT_NEAR(DensiteBetaBinomialeGeneraliseeType1(r.x, a, b, n, g, err), r.p, 1e-12 * r.p) << r.x;
  double somme = 0;
  for (int k = 0; k <= 9; ++k) somme += DensiteBetaBinomialeGeneraliseeType1(k, a, b, n, g, err);
  EXPECT_NEAR(somme, 1.0, 1e-13);
  EXPECT_NEAR(RepartitionBetaBinomialeGeneraliseeType1(2, a, b, n, g, err), 0.61680716858414504, 1e-12);
  EXPECT_NEAR(ComplementBetaBinomialeGeneraliseeType1(6, a, b, n, g, err), 0.0075785595997117402, 1e-12 * 0.0076);
  EXPECT_NEAR(ComplementBetaBinomialeGeneraliseeType1(8, a, b, n, g, err), 1.0253798848033178e-4, 1e-12 * 1e-4);
  EXPECT_EQ(err, 0);
}

// Type 1 at 200 trials, where the alternating terms of its polynomial cancel
// (the probability at 100 came out -3.4e59, and at g = 0.9 six digits off):
// mpmath quad at 40 digits of C(n, x)((1 - g)p)^x (1 - (1 - g)p)^(n - x)
// against the Beta(2.5, 3.7) density; the tail P(X >= 150) summed from them.
TEST(BetaBinomiale, GeneralizedTypeOneAtManyTrials) {
  REQUIERT_BIBLIOTHEQUES();
  const double a = 2.5, b = 3.7, n = 200;
  const struct {
    double g, x, p;
  } probabilites[] = {{0.1, 5, 9.585374644571511e-4},
                      {0.1, 100, 7.789023579506346e-3},
                      {0.1, 190, 1.2777702375780971e-8},
                      {0.9, 5, 8.257286268907590e-2}};
  int16_t err = 0;
  for (const auto& r : probabilites)
    EXPECT_NEAR(DensiteBetaBinomialeGeneraliseeType1(r.x, a, b, n, r.g, err), r.p, 1e-11 * r.p) << r.g << " " << r.x;
  EXPECT_NEAR(ComplementBetaBinomialeGeneraliseeType1(149, a, b, n, 0.1, err), 1.1220719824192616e-2, 1e-11 * 0.0112);
  EXPECT_EQ(err, 0);
}

// The upper tail summed from the law's upper end, where P(n) is e^-30092:
// from a first term of 0 every term stayed 0, and the negative
// hypergeometric (N = 1e5, r = 3, s = 5e4, this law's a = 3, b = 49998, n =
// 5e4) had an upper tail of 0 and its quantiles above 1/2 at 0. References:
// the sums of the probabilities C(n, k) B(k + a, n - k + b) / B(a, b) by mpmath
// at 50 digits. The log-gammas of P(0) near 1e5 leave some 1e-10 of the value.
TEST(BetaBinomiale, UpperTailWhereTheFarEndUnderflows) {
  REQUIERT_BIBLIOTHEQUES();
  int16_t err = 0;
  EXPECT_NEAR(ComplementBetaBinomiale(0, 3, 49998, 50000, err), 0.87500375003750037500375, 1e-9);
  EXPECT_NEAR(ComplementBetaBinomiale(2, 3, 49998, 50000, err), 0.5, 1e-9);
  EXPECT_NEAR(RepartitionBetaBinomiale(49997, 49998, 3, 50000, err), 0.5, 1e-9);
  EXPECT_NEAR(ComplementHypergeometriqueNegative(1, 100000, 3, 50000, err), 0.6875037500937526250768773, 1e-9);
  EXPECT_EQ(err, 0);
}

// Far out in failures: the probabilities, whose pairs of log-gammas near 1e6
// kept nine digits, and F over 1e8 failures at a fractional s, summed one by
// one until it took a second a call. References: Γ(x + s)/(Γ(s) x!)·B(a + s,
// b + x)/B(a, b) in mpmath at 60 digits, and for the tails its terms summed
// by Euler-Maclaurin (mpmath nsum) from x + 1 on.
TEST(BetaBinomiale, NegativeBinomialFarOutAgainstExactSums) {
  REQUIERT_BIBLIOTHEQUES();
  const LigneValeur rows[] = {
      {"P(689966)", [](int16_t& e) { return DensiteBetaBinomialeNegative(689966, 45, 2.5, 3.5, e); },
       1.4823021165914508595e-205, 1e-13 * 1.48e-205, 0},
      {"P(896940)", [](int16_t& e) { return DensiteBetaBinomialeNegative(896940, 10, 4, 1, e); },
       3.4330791471441632063e-56, 1e-13 * 3.43e-56, 0},
      {"trials P(896941)", [](int16_t& e) { return DensiteBetaBinomialeNegativeEssais(896941, 10, 4, 1, e); },
       3.4330791471441632063e-56, 1e-13 * 3.43e-56, 0},
      {"F(1e6)", [](int16_t& e) { return RepartitionBetaBinomialeNegative(1e6, 0.7, 1.3, 2.5, e); },
       0.99985891607999127488, 1e-15, 0},
      {"F(1e8)", [](int16_t& e) { return RepartitionBetaBinomialeNegative(1e8, 0.7, 1.3, 2.5, e); },
       0.99999438333274211548, 1e-15, 0},
      {"trials F(1e8 + s)", [](int16_t& e) { return RepartitionBetaBinomialeNegativeEssais(1e8 + 2.5, 0.7, 1.3, 2.5, e); },
       0.99999438333274211548, 1e-15, 0},
      {"P(X > 1e8)", [](int16_t& e) { return ComplementBetaBinomialeNegative(1e8, 0.7, 1.3, 2.5, e); },
       5.6166672578845208437e-6, 1e-13 * 5.6e-6, 0},
  };
  VerifieLignes(rows);
}

}  // namespace
