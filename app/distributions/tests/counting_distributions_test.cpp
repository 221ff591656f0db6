#include "app/distributions/families/counting_distributions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "app/distributions/families/beta_binomial_distributions.h"
#include "app/distributions/families/discrete_probabilities.h"
#include "built_libraries.h"

namespace {

using Fn = std::function<double(double, int16_t&)>;

// F(k) - F(k - 1) = p(k) over the support, and F reaches 1.
struct Pair {
  const char* name;
  Fn F, p;
  int first, last;
};

// The Poisson law's lower tail was 1 minus a chi-square value near 1: 0 for
// both. References: mpmath's regularized upper incomplete gamma Q(k + 1, mu)
// at 40 digits.
TEST(DiscreteDistributionFunctions, PoissonLowerTailKeepsItsDigits) {
  REQUIERT_BIBLIOTHEQUES();
  int16_t err = -1;
  EXPECT_NEAR(RepartitionPoisson(276, 500, err) / 4.6726167072666029125e-28, 1.0, 1e-12);
  EXPECT_EQ(err, 0);
  EXPECT_NEAR(RepartitionPoisson(52, 500, err) / 2.188421244476917884e-145, 1.0, 1e-12);
  EXPECT_EQ(RepartitionPoisson(800, 500, err), 1.0);
  EXPECT_EQ(err, 0);
}

TEST(DiscreteDistributionFunctions, StepsAreTheProbabilities) {
  REQUIERT_BIBLIOTHEQUES();
  const Pair pairs[] = {
      {"1B", [](double x, int16_t& e) { return RepartitionBinomiale(x, 0.3, 40, e); },
       [](double x, int16_t& e) { return DensiteBinomiale(x, 0.3, 40, e); }, 0, 40},
      {"1BN1", [](double x, int16_t& e) { return RepartitionBinomialeNegative(x, 0.4, 3.5, e); },
       [](double x, int16_t& e) { return DensiteBinomialeNegative(x, 0.4, 3.5, e); }, 0, 120},
      {"1BN2", [](double x, int16_t& e) { return RepartitionBinomialeNegativeEssais(x, 0.4, 3, e); },
       [](double x, int16_t& e) { return DensiteBinomialeNegativeEssais(x, 0.4, 3, e); }, 3, 120},
      {"1BNMin", [](double x, int16_t& e) { return RepartitionBinomialeNegativeMinimale(x, 0.35, 6, e); },
       [](double x, int16_t& e) { return DensiteBinomialeNegativeMinimale(x, 0.35, 6, e); }, 0, 5},
      {"1G", [](double x, int16_t& e) { return RepartitionGeometrique(x, 0.2, e); },
       [](double x, int16_t& e) { return DensiteGeometrique(x, 0.2, e); }, 0, 150},
      {"1P", [](double x, int16_t& e) { return RepartitionPoisson(x, 12.5, e); },
       [](double x, int16_t& e) { return DensitePoisson(x, 12.5, e); }, 0, 60},
      {"1L", [](double x, int16_t& e) { return RepartitionSerieLogarithmique(x, 0.7, e); },
       [](double x, int16_t& e) { return DensiteSerieLogarithmique(x, 0.7, e); }, 1, 100},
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
  for (const Pair& c : pairs) {
    int16_t err = 0;
    EXPECT_EQ(c.F(c.first - 0.5, err), 0.0) << c.name;
    double previous = 0.0;
    for (int k = c.first; k <= c.last; ++k) {
      const double F = c.F(k, err);
      EXPECT_NEAR(F - previous, c.p(k, err), 1e-13) << c.name << " " << k;
      EXPECT_LE(F, 1.0) << c.name;
      previous = F;
    }
    EXPECT_NEAR(previous, 1.0, 1e-8) << c.name;  // the unbounded tails beyond the last k
    EXPECT_EQ(err, 0) << c.name;
  }
}

TEST(DiscreteDistributionFunctions, MaximumNegativeBinomialStepsAgreeWithItsProbabilities) {
  REQUIERT_BIBLIOTHEQUES();
  // Play until both sides have c: n >= 2c trials. Form 2 counts n - c (from c),
  // form 1 counts n - 2c and its distribution function is taken at x + c.
  const double p = 0.35, c = 4;
  int16_t err = 0;
  double previous = 0.0, total = 0.0;
  for (int k = 0; k <= 300; ++k) {
    const double F = RepartitionBinomialeNegativeMaximale(k, p, c, err);
    const double P = DensiteBinomialeNegativeMaximale(k, p, c, err);
    const double mass = P == -1.0 ? 0.0 : P;
    EXPECT_EQ(P == -1.0, k < c) << k;
    EXPECT_NEAR(F - previous, mass, 1e-13) << k;
    total += mass;
    previous = F;
    if (k + c <= 300) {
      EXPECT_EQ(DensiteBinomialeNegativeMaximaleDecalee(k, p, c, err), DensiteBinomialeNegativeMaximale(k + c, p, c, err));
    }
  }
  // C(2c - 1, c - 1)·2(pq)^c at the first point, half of P(X = c) among 2c trials, times 2.
  EXPECT_NEAR(DensiteBinomialeNegativeMaximale(c, p, c, err), 35 * 2 * std::pow(p * (1 - p), 4), 1e-15);
  EXPECT_NEAR(total, 1.0, 1e-12);
  EXPECT_EQ(err, 0);
}

TEST(DiscreteDistributionFunctions, EdgeRows) {
  REQUIERT_BIBLIOTHEQUES();
  int16_t err = 0;
  EXPECT_EQ(RepartitionBinomiale(5, 0.3, 5, err), 1.0);
  EXPECT_NEAR(RepartitionBinomialeNegativeEssais(4, 0.3, 4, err), std::pow(0.3, 4), 1e-16);
  EXPECT_EQ(RepartitionBinomialeNegativeMinimale(5.5, 0.3, 6, err), 1.0);
  EXPECT_EQ(RepartitionBinomialeNegativeMaximale(1e100, 0.3, 6, err), 1.0);
  // Below c - 1 the difference of the two Beta terms is negative: 0.
  EXPECT_EQ(RepartitionBinomialeNegativeMaximale(2, 0.3, 6, err), 0.0);
  EXPECT_EQ(RepartitionPonctuelle(3 - 5e-15, 3), 1.0);
  EXPECT_NEAR(RepartitionPoisson(0, 2.5, err), std::exp(-2.5), 1e-15);
  // 2.5 rounds to the even 2, 3.5 to 4.
  const double p = 0.5, P1 = -p / std::log(1 - p);
  EXPECT_NEAR(RepartitionSerieLogarithmique(2.5, p, err), P1 * (1 + p / 2), 1e-15);
  EXPECT_NEAR(RepartitionSerieLogarithmique(3.5, p, err), P1 * (1 + p / 2 + p * p / 3 + p * p * p / 4), 1e-15);
  EXPECT_EQ(RepartitionBernoulli(0.5, 0.3, err), 0.7);
  EXPECT_EQ(err, 0);
  EXPECT_EQ(RepartitionSerieLogarithmique(0.5, 0.99995, err), 0.0);
  EXPECT_EQ(err, 0);
  EXPECT_EQ(RepartitionSerieLogarithmique(3, 0.99995, err), -1.0);
  EXPECT_EQ(err, -1);
}

// At a large mean the chi-square series stopped at its term limit and F came
// out some 4e-6 off with no flag. References: 1 - P(k + 1, lambda), the sum of
// the Poisson probabilities up to k, from MPFR sums at 1400 bits.
TEST(DiscreteDistributionFunctions, PoissonAtLargeMeans) {
  REQUIERT_BIBLIOTHEQUES();
  const double cas[][3] = {{199000, 200000, 1.26614042294222743671e-02},
                           {200000, 200000, 5.00594707658765401924e-01},
                           {201000, 200000, 9.87314187253638308056e-01},
                           {2000, 2000, 5.05946700451783706434e-01}};
  for (const auto& c : cas) {
    int16_t err = -1;
    EXPECT_NEAR(RepartitionPoisson(c[0], c[1], err), c[2], 2e-15) << c[0] << " " << c[1];
    EXPECT_EQ(err, 0);
  }
}

TEST(DiscreteDistributionFunctions, MendedRows) {
  REQUIERT_BIBLIOTHEQUES();
  int16_t err = 0;
  // K = 0: all the mass at 0, a non-decreasing F.
  EXPECT_EQ(RepartitionHypergeometrique(0, 10, 3, 0, err), 1.0);
  EXPECT_EQ(RepartitionHypergeometrique(0.5, 10, 3, 0, err), 1.0);
  EXPECT_EQ(RepartitionHypergeometrique(-0.5, 10, 3, 0, err), 0.0);
  // Far in the tail of a slow series the sum stays at or below 1.
  for (double x : {1e3, 1e5, 1e6}) EXPECT_LE(RepartitionSerieLogarithmique(x, 0.9999, err), 1.0) << x;
  EXPECT_EQ(err, 0);
  EXPECT_EQ(RepartitionBetaBinomialeGeneraliseeType3(2, 1, 1, 4, 0.5, err), -1.0);
  EXPECT_EQ(err, -1);
  err = 0;
  EXPECT_NEAR(RepartitionBetaBinomialeGeneraliseeType3(2, 1, 1, 4, 0, err), 0.6, 1e-14);
  // Refused shapes even below s.
  EXPECT_EQ(RepartitionBetaBinomialeNegativeEssais(1, 0, 2, 3, err), -1.0);
  EXPECT_EQ(err, -1);
}

TEST(DiscreteDistributionFunctions, LogarithmicSeriesFarOutEndsWhereItsTermsNoLongerCount) {
  // Rounding keeps the running sum short of 1 - 1e-14 for p near 0.9999; the
  // sum must end once its terms stop changing it, not run to x = 1e12.
  for (double p : {0.5, 0.9, 0.9999}) {
    int16_t err = 0;
    const double F = RepartitionSerieLogarithmique(1e12, p, err);
    EXPECT_EQ(err, 0);
    EXPECT_NEAR(F, 1.0, 1e-12) << p;
  }
}

}  // namespace

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

TEST(DiscreteDistributionFunctions, FarOutAndUnboundedSumsReturnAtOnce) {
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
  EXPECT_NEAR(RepartitionSerieLogarithmique(kInf, 0.9, err), 1.0, 1e-12);
  EXPECT_EQ(RepartitionBetaBinomialeNegative(kInf, 0.5, 2, 3, err), 1.0);
  EXPECT_EQ(RepartitionBetaBinomialeNegativeEssais(kInf, 0.5, 2, 3, err), 1.0);
  EXPECT_EQ(RepartitionBetaBinomiale(kInf, 2, 3, 10, err), 1.0);
  EXPECT_EQ(RepartitionHypergeometrique(kInf, 30, 8, 11, err), 1.0);
  EXPECT_EQ(err, 0);
}

TEST(DiscreteDistributionFunctions, NoBoundToSumToIsRefused) {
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
      [&](int16_t& e) { return RepartitionSerieLogarithmique(nan, 0.5, e); },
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
