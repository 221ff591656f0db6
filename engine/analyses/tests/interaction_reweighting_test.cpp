// The reweighting of one side's columns at the end of an interaction formula.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "engine/analyses/interaction_reweighting.h"
#include "engine/analyses/tests/formula_design.h"

namespace {

using Vec = std::vector<double>;
using Index = std::vector<std::int32_t>;

class InteractionReweighting : public tarvo::testing::FormulaDesign {};

// Sum over the points of c(k, a) c(k, b) / wp(k), reading each point at its first cell.
double WeightedProduct(const Vec& C, const Index& x, const Vec& wp, std::size_t N, int a, int b) {
  std::vector<bool> seen(wp.size(), false);
  double sum = 0;
  for (std::size_t i = 0; i < N; ++i) {
    const int k = x[i];
    if (k < 1 || seen[static_cast<std::size_t>(k - 1)]) continue;
    seen[static_cast<std::size_t>(k - 1)] = true;
    sum += C[static_cast<std::size_t>(a) * N + i] * C[static_cast<std::size_t>(b) * N + i] / wp[static_cast<std::size_t>(k - 1)];
  }
  return sum;
}

TEST_F(InteractionReweighting, EqualPointWeightsUnderTheSumFlagLeaveTheColumns) {
  const Index x{1, 1, 2, 2, 3, 3};
  const Vec s(6, 4.0);
  Vec C{1, 1, -1, -1, 0, 0, 1, 1, 1, 1, -2, -2};
  const Vec before = C;
  std::int32_t error = -1;
  tarvo::ZepOVW(C.data(), x.data(), s.data(), 6, 2, 3, 3, 1, 2, 0, 1, error);
  EXPECT_EQ(error, 0);
  EXPECT_EQ(C, before);
}

TEST_F(InteractionReweighting, OneTermGetsTheWeightedBasisOfItsPoints) {
  // Sizes 2, 6 on point 1 and 5 on point 2; point 3 on the last cell; cell 4 in no point.
  const Index x{1, 1, 2, 0, 3};
  const Vec s{2, 6, 5, 9, 4};
  Vec C(10, 7.0);
  std::int32_t error = -1;
  tarvo::ZepOVW(C.data(), x.data(), s.data(), 5, 2, 3, 3, 1, 1, 0, 0, error);
  EXPECT_EQ(error, 0);
  const Vec wp{4.0 / (1.0 / 2 + 1.0 / 6), 5, 4};
  EXPECT_NEAR(WeightedProduct(C, x, wp, 5, 0, 1), 0.0, 1e-14);
  EXPECT_NEAR(WeightedProduct(C, x, wp, 5, 0, 0), WeightedProduct(C, x, wp, 5, 1, 1), 1e-13);
  EXPECT_EQ(C[3], 0.0);
  EXPECT_EQ(C[8], 0.0);
  EXPECT_EQ(C[0], C[1]);
  // Equal sizes without the sum flag are still reweighted: the columns are rewritten.
  const Index y{1, 2, 3};
  Vec D{1, -1, 0, 1, 1, -2};
  tarvo::ZepOVW(D.data(), y.data(), Vec{3, 3, 3}.data(), 3, 2, 3, 3, 1, 1, 0, 0, error);
  EXPECT_EQ(error, 0);
  EXPECT_NE(D, (Vec{1, -1, 0, 1, 1, -2}));
  EXPECT_NEAR(D[0] + D[1] + D[2], 0.0, 1e-14);
}

TEST_F(InteractionReweighting, OneTermWithTheSideOptionAndTwoPoints) {
  const Index x{1, 2, 3};
  const Vec s{1, 2, 3};
  Vec C{1, -1, 0, 1, 1, -2};
  const Vec before = C;
  std::int32_t error = -1;
  tarvo::ZepOVW(C.data(), x.data(), s.data(), 3, 2, 3, 2, 1, 1, 1, 1, error);
  EXPECT_EQ(C, before);
  Vec two{5, 5, 5, 9, 9, 9};
  tarvo::ZepOVW(two.data(), Index{1, 2, 2}.data(), Vec{1, 2, 3}.data(), 3, 1, 2, 3, 1, 1, 0, 1, error);
  EXPECT_EQ(error, 0);
  EXPECT_EQ((Vec{two[0], two[1], two[2]}), (Vec{1, -1, -1}));
  EXPECT_EQ((Vec{two[3], two[4], two[5]}), (Vec{9, 9, 9}));
}

TEST_F(InteractionReweighting, ProductColumnsBecomeOrthogonalWithOneNorm) {
  // 6 points over 8 cells (two cells share point 2, one cell has none), random columns.
  const Index x{1, 2, 2, 3, 0, 4, 5, 6};
  const Vec s{3, 1, 4, 1, 5, 9, 2, 6};
  std::mt19937 random(7);
  std::uniform_real_distribution<double> value(-3.0, 3.0);
  for (std::int32_t sum : {0, 1}) {
    const std::int32_t m = 3;
    Vec C(8 * m);
    for (int j = 0; j < m; ++j) {
      Vec atPoint(6);
      for (double& a : atPoint) a = 100 * value(random);
      for (std::size_t i = 0; i < 8; ++i) C[static_cast<std::size_t>(j) * 8 + i] = x[i] > 0 ? atPoint[static_cast<std::size_t>(x[i] - 1)] : 1;
    }
    std::int32_t error = -1;
    tarvo::ZepOVW(C.data(), x.data(), s.data(), 8, m, 6, 6, 1, 2, 0, sum, error);
    ASSERT_EQ(error, 0);
    const Vec wp = sum != 0 ? Vec{3, 5, 1, 9, 2, 6} : Vec{3, 4.0 / (1.0 + 0.25), 1, 9, 2, 6};
    const double h = WeightedProduct(C, x, wp, 8, 0, 0);
    for (int a = 0; a < m; ++a)
      for (int b = 0; b < m; ++b)
        EXPECT_NEAR(WeightedProduct(C, x, wp, 8, a, b) / h, a == b ? 1.0 : 0.0, 1e-12) << a << b << sum;
    for (int j = 0; j < m; ++j) EXPECT_EQ(C[static_cast<std::size_t>(j) * 8 + 4], 0.0);
  }
}

TEST_F(InteractionReweighting, RedundantProductColumnsAreAnError) {
  const Index x{1, 2, 3};
  const Vec s{1, 2, 3};
  Vec C{1, -1, 0, 2, -2, 0};
  std::int32_t error = 0;
  tarvo::ZepOVW(C.data(), x.data(), s.data(), 3, 2, 3, 3, 1, 2, 0, 0, error);
  EXPECT_EQ(error, 2);
}

TEST_F(InteractionReweighting, ACellOfSizeZeroCarriesNoWeight) {
  // Point 1 holds cells of sizes 0 and 4: its weight is 4, as if the empty cell were not there.
  const Index x{1, 1, 2, 3};
  Vec C{1, 1, -1, 0, 1, 1, 1, -2};
  std::int32_t error = -1;
  tarvo::ZepOVW(C.data(), x.data(), Vec{0, 4, 5, 6}.data(), 4, 2, 3, 3, 1, 2, 0, 0, error);
  ASSERT_EQ(error, 0);
  for (double c : C) EXPECT_TRUE(std::isfinite(c));
  const Vec wp{4, 5, 6};
  EXPECT_NEAR(WeightedProduct(C, x, wp, 4, 0, 1), 0.0, 1e-14);
  EXPECT_NEAR(WeightedProduct(C, x, wp, 4, 0, 0), WeightedProduct(C, x, wp, 4, 1, 1), 1e-13);
}

// Two group factors, A of 2 and C of 3 modalities, crossed in 6 groups of unequal sizes.
TEST_F(InteractionReweighting, AnInteractionOfTwoGroupFactors) {
  const std::vector<double> sizes{2, 3, 5, 7, 4, 6};
  Design(sizes, {1});
  tarvo::dsgn.ngfact = tarvo::dsgn.ngfac1 = 2;
  tarvo::gstr = {0, 1, 2, 1, 2, 1, 2, 1, 1, 2, 2, 3, 3};
  tarvo::gmod = {0, 2, 3};
  tarvo::letfac['C'] = 2;
  const Reading r = Read("A.C", {}, {1, 2, 3}, 0, 1);
  ASSERT_EQ(r.err, 0) << r.log;
  ASSERT_EQ(r.ncgrp, 2);
  EXPECT_EQ(r.record.type, 2);
  Index x(6);
  for (std::size_t k = 0; k < 6; ++k) x[k] = static_cast<std::int32_t>(k + 1);
  EXPECT_NEAR(WeightedProduct(r.v, x, sizes, 6, 0, 1), 0.0, 1e-14);
  EXPECT_NEAR(WeightedProduct(r.v, x, sizes, 6, 0, 0), WeightedProduct(r.v, x, sizes, 6, 1, 1), 1e-13);
  // Still interaction contrasts: zero within each modality of C, and of A.
  for (std::size_t j = 0; j < 2; ++j) {
    for (std::size_t c = 0; c < 3; ++c) EXPECT_NEAR(r.v[j * 6 + 2 * c] + r.v[j * 6 + 2 * c + 1], 0.0, 1e-14);
    EXPECT_NEAR(r.v[j * 6] + r.v[j * 6 + 2] + r.v[j * 6 + 4], 0.0, 1e-14);
  }
}

}  // namespace
