#include "app/distributions/families/beta_mbinomial.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "app/distributions/families/density_cache.h"
#include "app/distributions/families/distribution_cache.h"
#include "built_libraries.h"
#include "simpson_sum.h"

namespace {

TEST(BetaMBinomial, DistributionFunctionIsContinuousAcrossCellsAndKeepsItsTable) {
  REQUIERT_BIBLIOTHEQUES();
  auto& g = CacheRepartition.betaMBinomiale;
  g = {};  // a zero-filled group, as at start-up
  int16_t err = 0;
  EXPECT_EQ(RepartitionBetaMBinomiale(0, 0, 0, 0, 0, err), 0.0);
  EXPECT_EQ(RepartitionBetaMBinomiale(1, 0, 0, 0, 0, err), 1.0);
  EXPECT_EQ(g.constructions, 0);
  // a = b = n = 0 is one cell with a uniform kernel: F(x) = x; its stored sum 0
  // does not pass for a built table.
  EXPECT_NEAR(RepartitionBetaMBinomiale(0.3, 0, 0, 0, 0, err), 0.3, 1e-15);
  EXPECT_EQ(g.constructions, 1);
  const double a = 1.5, b = 2.5, n = 5;
  for (int k = 1; k <= 5; ++k) {
    const double edge = k / (n + 1);
    const double below = RepartitionBetaMBinomiale(edge - 1e-12, a, b, n, 0, err);
    const double above = RepartitionBetaMBinomiale(edge + 1e-12, a, b, n, 0, err);
    EXPECT_NEAR(below, above, 1e-10) << k;
  }
  EXPECT_EQ(g.constructions, 2);
  EXPECT_NEAR(RepartitionBetaMBinomiale(0.999999, a, b, n, 5, err), 1.0, 1e-9);
  RepartitionBetaMBinomiale(0.5, a, b, 6, 0, err);  // only n changes
  EXPECT_EQ(g.constructions, 3);
  EXPECT_EQ(err, 0);
  // The distribution function is the integral of the density (the same cells).
  const auto f = [&](double x) {
    int16_t e = 0;
    return DensiteBetaMBinomiale(x, a, b, n, e);
  };
  const double I = SommeSimpson(f, 1e-13, 1.0 / 6 - 1e-13, 2000) + SommeSimpson(f, 1.0 / 6 + 1e-13, 0.3, 2000);
  EXPECT_NEAR(RepartitionBetaMBinomiale(0.3, a, b, n, 0, err), I, 1e-10);
}

// The negative form is the law of its own density, on the density's cells
// ((a + 1)/(i + a + 2), (a + 1)/(i + a + 1)]: F rises from 0 to 1 and is the
// density's integral over its whole mass, here by Simpson sums cell by cell
// (the masses of the cells fall as i^(-1-t): past 300 they hold 1e-25 of it).
TEST(BetaMBinomial, NegativeFormIsTheIntegralOfItsDensity) {
  REQUIERT_BIBLIOTHEQUES();
  const double a = 2, b = 3, t = 12;
  int16_t err = 0;
  const auto f = [&](double x) { return DensiteBetaMBinomialeNegative(x, a, b, t, err); };
  auto cellule = [&](int i, double lo, double hi) {
    const double bas = (a + 1) / (i + a + 2), haut = i == 0 ? 0.99999999999999 : (a + 1) / (i + a + 1);
    lo = std::max(lo, bas), hi = std::min(hi, haut);
    return hi > lo ? SommeSimpson(f, lo + 1e-15, hi - 1e-15, 200) : 0.0;
  };
  double total = 0, dessus = 0;
  for (int i = 0; i <= 300; ++i) total += cellule(i, 0, 1), dessus += cellule(i, 0.5, 1);
  EXPECT_NEAR(total, 1, 1e-9);
  EXPECT_NEAR(1 - RepartitionBetaMBinomialeNegative(0.5, a, b, t, 0, err), dessus, 1e-9);
  double precedent = 0;
  for (double x : {1e-15, 1e-5, 0.01, 0.2, 0.5, 0.75, 0.9, 0.999, 1.0}) {
    const double F = RepartitionBetaMBinomialeNegative(x, a, b, t, 0, err);
    EXPECT_GE(F, precedent) << x;
    precedent = F;
  }
  EXPECT_EQ(precedent, 1.0);
  EXPECT_EQ(RepartitionBetaMBinomialeNegative(0, a, b, t, 0, err), 0.0);
  EXPECT_EQ(err, 0);
}

TEST(BetaMBinomial, DensityTableIsKeptAndIntegratesToOne) {
  REQUIERT_BIBLIOTHEQUES();
  int16_t err = 0;
  // n = 0: one cell, the Beta(a + 1, b + 1) density.
  for (double x : {0.1, 0.5, 0.9}) {
    const double a = 1.5, b = 0.7;
    const double beta = std::exp(a * std::log(x) + b * std::log(1 - x) + std::lgamma(a + b + 2) - std::lgamma(a + 1) -
                                 std::lgamma(b + 1));
    EXPECT_NEAR(DensiteBetaMBinomiale(x, a, b, 0, err) / beta, 1.0, 1e-13) << x;
  }
  auto& g = CacheDensite.betaMBinomiale;
  const int64_t before = g.constructions;
  const double a = 1.5, b = 2, n = 4;
  double total = 0;
  for (int k = 0; k <= 4; ++k) {
    total += SommeSimpson([&](double x) { return DensiteBetaMBinomiale(x, a, b, n, err); }, k / 5.0 + 1e-13,
                     (k + 1) / 5.0 - 1e-13, 2000);
  }
  EXPECT_NEAR(total, 1.0, 1e-9);
  EXPECT_EQ(g.constructions, before + 1);
  DensiteBetaMBinomiale(0.5, a, b, 5, err);
  EXPECT_EQ(g.constructions, before + 2);
  EXPECT_EQ(DensiteBetaMBinomiale(1e-15, a, b, n, err), -1.0);
  EXPECT_EQ(DensiteBetaMBinomiale(1.0, a, b, n, err), -1.0);
  EXPECT_EQ(DensiteBetaMBinomialeOrdre3(1.0, a, b, n, err), -1.0);
  EXPECT_EQ(err, 0);
}

// The nested orders as written, over the order-1 routine that rebuilds its one
// table at every change of (a, b, n).
double OrdreParReconstruction(int k, double x, double a, double b, double n) {
  int16_t err = 0;
  if (k == 1) return DensiteBetaMBinomiale(x, a, b, n, err);
  double M = 0;
  for (int i = 0; i <= n; ++i) {
    const double v = OrdreParReconstruction(k - 1, x, a + i, b + n - i, n);
    if (!(v > M)) break;
    M = v;
  }
  return M;
}

TEST(BetaMBinomial, NestedOrdersWithKeptTablesEqualTheRebuiltValues) {
  REQUIERT_BIBLIOTHEQUES();
  for (double x : {0.15, 0.5, 0.85}) {
    int16_t err = 0;
    EXPECT_EQ(DensiteBetaMBinomialeOrdre2(x, 1, 2, 3, err), OrdreParReconstruction(2, x, 1, 2, 3)) << x;
    EXPECT_EQ(DensiteBetaMBinomialeOrdre3(x, 1, 2, 3, err), OrdreParReconstruction(3, x, 1, 2, 3)) << x;
    EXPECT_EQ(err, 0);
  }
  // A second pass finds every table it needs.
  const int64_t built = TablesBetaMBinomialeConstruites();
  int16_t err = 0;
  DensiteBetaMBinomialeOrdre3(0.5, 1, 2, 3, err);
  EXPECT_EQ(TablesBetaMBinomialeConstruites(), built);
}

TEST(BetaMBinomial, NegativeDensityEnds) {
  REQUIERT_BIBLIOTHEQUES();
  int16_t err = 7;
  EXPECT_EQ(DensiteBetaMBinomialeNegative(0, 3, 1, 2, err), 0.0);
  EXPECT_EQ(DensiteBetaMBinomialeNegative(0, 1, 1, 2, err), -1.0);
  EXPECT_EQ(DensiteBetaMBinomialeNegative(0, 3, 0, 2, err), -1.0);
  // x = 0.5, a = 1: q = 1/3 <= 0.5, then q = 2/4 <= 0.5, then q = 3/5: cell 2;
  // exp(3 ln 0.5 - ln B(2, 3) + 3 ln 0.5) with t = 2, b = 1, B(2, 3) = 1/12,
  // over the law's mass 0.14259854127852119 (mpmath as below).
  EXPECT_NEAR(DensiteBetaMBinomialeNegative(0.5, 1, 1, 2, err), 1.3148802106872748, 1e-12);
  // Short of the ends the law still has its mass (its density was cut at 1e-14
  // and 1 - 1e-14): at 1e-20 cell 0's kernel x^(a + t) (1 - x)^b/B(a + 1, 1)
  // over the mass of (0.5, 1.5, 2), 0.076786763513207148075 (betainc at 25
  // digits over its cells).
  EXPECT_NEAR(DensiteBetaMBinomialeNegative(1e-20, 0.5, 1.5, 2, err), 1.9534616792932071208e-49, 1e-12 * 1.95e-49);
  EXPECT_EQ(err, 7);
}

// The negative form's density is its law's: the kernel of the cell of x over
// the mass that F divides by, so that it integrates to 1 and F is its
// integral (it was the bare kernel, of mass 0.0038 at (2, 3, 5)). mpmath at
// 30 digits: the kernel of the cell the density's search finds, over the
// quad integrals of the kernels on cells 0 to 2000, the midpoint sums of
// cells 2001 to 100000 (1e-15 of the mass) and the quad of cell 0's kernel
// below the last cell.
TEST(BetaMBinomial, NegativeDensityIsNormalised) {
  REQUIERT_BIBLIOTHEQUES();
  const struct {
    double x, d;
  } rows[] = {{0.05, 9.6586047125415900e-4}, {0.2, 0.16069383329485689}, {0.5, 1.9145560787176629},
              {0.9, 0.37508146680906308},    {0.999, 7.7872919547977682e-7}};
  for (const auto& r : rows) {
    int16_t err = 0;
    EXPECT_NEAR(DensiteBetaMBinomialeNegative(r.x, 2, 3, 5, err), r.d, 1e-12 * r.d) << r.x;
  }
}

}  // namespace
