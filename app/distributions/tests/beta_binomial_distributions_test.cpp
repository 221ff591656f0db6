#include "app/distributions/families/beta_binomial_distributions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

#include "app/distributions/special/binomial_saddle_point.h"
#include "app/distributions/families/discrete_probabilities.h"
#include "built_libraries.h"
#include "discrete_steps.h"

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

}  // namespace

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
      {"1HG", [](double x, int16_t& e) { return RepartitionHypergeometrique(x, 30, 8, 11, e); },
       [](double x, int16_t& e) { return DensiteHypergeometrique(x, 30, 8, 11, e); }, 0, 8},
      {"1HGN", [](double x, int16_t& e) { return RepartitionHypergeometriqueNegative(x, 20, 3, 7, e); },
       [](double x, int16_t& e) { return DensiteHypergeometriqueNegative(x, 20, 3, 7, e); }, 0, 13},
      {"1HGNa", [](double x, int16_t& e) { return RepartitionHypergeometriqueNegativeAlternative(x, 20, 3, 7, e); },
       [](double x, int16_t& e) { return DensiteHypergeometriqueNegativeAlternative(x, 20, 3, 7, e); }, 3, 13},
  };
  VerifiePas(pairs);
}

TEST(BetaBinomiale, MendedRows) {
  REQUIERT_BIBLIOTHEQUES();
  int16_t err = 0;
  // K = 0: all the mass at 0, a non-decreasing F.
  EXPECT_EQ(RepartitionHypergeometrique(0, 10, 3, 0, err), 1.0);
  EXPECT_EQ(RepartitionHypergeometrique(0.5, 10, 3, 0, err), 1.0);
  EXPECT_EQ(RepartitionHypergeometrique(-0.5, 10, 3, 0, err), 0.0);
  EXPECT_EQ(err, 0);
  EXPECT_EQ(RepartitionBetaBinomialeGeneraliseeType3(2, 1, 1, 4, 0.5, err), -1.0);
  EXPECT_EQ(err, -1);
  err = 0;
  EXPECT_NEAR(RepartitionBetaBinomialeGeneraliseeType3(2, 1, 1, 4, 0, err), 0.6, 1e-14);
  // Refused shapes even below s.
  EXPECT_EQ(RepartitionBetaBinomialeNegativeEssais(1, 0, 2, 3, err), -1.0);
  EXPECT_EQ(err, -1);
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
  EXPECT_EQ(RepartitionHypergeometrique(kInf, 30, 8, 11, err), 1.0);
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
      [&](int16_t& e) { return RepartitionHypergeometrique(nan, 30, 8, 11, e); },
      [&](int16_t& e) { return RepartitionHypergeometrique(1e12, kInf, kInf, kInf, e); },
  };
  int row = 0;
  for (const auto& call : calls) {
    int16_t err = 0;
    EXPECT_EQ(call(err), -1.0) << row;
    EXPECT_EQ(err, -1) << row;
    ++row;
  }
}

}  // namespace
