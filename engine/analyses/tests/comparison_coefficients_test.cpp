// The shape of part maps, the weights of their points and the coefficient
// columns of terms, alone and through the formula reader.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/analyses/comparison_coefficients.h"
#include "engine/analyses/tests/formula_design.h"

namespace {

using tarvo::testing::FormulaDesign;
using Map = std::vector<std::int32_t>;

class ComparisonCoefficients : public FormulaDesign {};

tarvo::PartShape Shape(const Map& map, std::int32_t n, std::int32_t K, std::int32_t T, const std::vector<double>& gw,
                       const std::vector<double>& ow, Map* u = nullptr, Map* v = nullptr) {
  tarvo::PartShape shape;
  std::vector<double> weights(static_cast<std::size_t>(n));
  Map uu(static_cast<std::size_t>(K)), vv(static_cast<std::size_t>(T));
  tarvo::CLSPRT(map.data(), n, K, T, gw.data(), ow.data(), shape, weights.data(), uu.data(), vv.data());
  if (u) *u = uu;
  if (v) *v = vv;
  return shape;
}

TEST_F(ComparisonCoefficients, ShapesOfPartMaps) {
  // One group: occasions only, whatever the parts.
  EXPECT_EQ(Shape({1, 2, 3}, 3, 1, 3, {1}, {1, 1, 1}).type, 1);
  // Each group's cells in its own part: groups, the occasions used marked 1.
  Map u, v;
  const auto groups = Shape({1, 1, 0, 2, 2, 0}, 2, 2, 3, {1, 1}, {1, 1, 1}, &u, &v);
  EXPECT_EQ(groups.type, 2);
  EXPECT_EQ(u, (Map{1, 2}));
  EXPECT_EQ(v, (Map{1, 1, 0}));
  EXPECT_EQ(groups.rows, 2);
  EXPECT_EQ(groups.cells, 2);
  // The cross pattern (1, 2) / (2, 1).
  const auto cross = Shape({1, 2, 2, 1}, 2, 2, 2, {1, 1}, {1, 1}, &u, &v);
  EXPECT_EQ(cross.type, 3);
  EXPECT_EQ(u, (Map{1, 2}));
  EXPECT_EQ(v, (Map{1, 2}));
  // The same pattern over cells of weights 1, 3 / 2, 6: the parts weigh 7 and 5.
  EXPECT_EQ(Shape({1, 2, 2, 1}, 2, 2, 2, {1, 2}, {1, 3}).type, 4);
  // Occasions compared alike in every group.
  const auto occasions = Shape({1, 2, 1, 2}, 2, 2, 2, {1, 1}, {1, 1}, &u, &v);
  EXPECT_EQ(occasions.type, 1);
  EXPECT_EQ(u, (Map{1, 1}));
  // A cell of one group alone.
  EXPECT_EQ(Shape({1, 2, 0, 1}, 2, 2, 2, {1, 1}, {1, 1}).type, 4);
}

TEST_F(ComparisonCoefficients, PointWeights) {
  const Map x{1, 1, 2, 0};
  const std::vector<double> sizes{2, 6, 5, 9};
  std::vector<double> weights(2);
  tarvo::PNTWGT(x.data(), sizes.data(), 4, 2, 1, 1, weights.data());
  EXPECT_EQ(weights, (std::vector<double>{8, 5}));
  tarvo::PNTWGT(x.data(), sizes.data(), 4, 2, 1, 0, weights.data());
  EXPECT_DOUBLE_EQ(weights[0], 4.0 / (1.0 / 2 + 1.0 / 6));
  EXPECT_DOUBLE_EQ(weights[1], 5.0);
  tarvo::PNTWGT(x.data(), sizes.data(), 4, 2, 2, 1, weights.data());
  EXPECT_EQ(weights, (std::vector<double>{6, 5}));
  // A cell of size 0 stays out of the inverse sum instead of zeroing its point.
  const std::vector<double> withEmpty{0, 4, 5, 9};
  tarvo::PNTWGT(x.data(), withEmpty.data(), 4, 2, 1, 0, weights.data());
  EXPECT_EQ(weights, (std::vector<double>{4, 5}));
}

TEST_F(ComparisonCoefficients, EqualWeightPointsGiveHelmertColumns) {
  const Reading r = Read("A", {}, {1, 2, 3}, 1);
  ASSERT_EQ(r.err, 0);
  ASSERT_EQ(r.v.size(), 6u);
  const double s = 1 / std::sqrt(3.0);
  const std::vector<double> helmert{1, -1, 0, s, s, -2 * s};
  for (std::size_t i = 0; i < 6; ++i) EXPECT_NEAR(r.v[i], helmert[i], 1e-15) << i;
}

TEST_F(ComparisonCoefficients, HelmertOptionOnPartsOfWeightsOneAndThree) {
  Design({1, 3, 4}, {1});
  tarvo::runst.gpond = 2;
  const Reading r = Read("HELA1,A2");
  ASSERT_EQ(r.err, 0);
  EXPECT_EQ(r.v, (std::vector<double>{0.75, -0.75, 0}));
}

TEST_F(ComparisonCoefficients, OccasionColumnOfAGroupComparison) {
  const Reading r = Read("A1B1,A2B1");
  ASSERT_EQ(r.err, 0);
  EXPECT_EQ(r.record.type, 2);
  EXPECT_EQ(r.v, (std::vector<double>{1, -1, 0}));
  EXPECT_EQ(r.w, (std::vector<double>{1, 0}));
}

TEST_F(ComparisonCoefficients, SizesWeighTheGroupBasis) {
  Design({4, 5, 6}, {1});
  const Reading all = Read("A");
  ASSERT_EQ(all.err, 0);
  ASSERT_EQ(all.ncgrp, 2);
  const double n[] = {4, 5, 6};
  auto product = [&](int a, int b) {
    double sum = 0;
    for (int k = 0; k < 3; ++k) sum += all.v[static_cast<std::size_t>(a * 3 + k)] * all.v[static_cast<std::size_t>(b * 3 + k)] / n[k];
    return sum;
  };
  EXPECT_NEAR(product(0, 1), 0.0, 1e-14);
  EXPECT_NEAR(product(0, 0), product(1, 1), 1e-13);
  EXPECT_GT(product(0, 0), 0.0);
  EXPECT_EQ(all.w, (std::vector<double>{1}));

  const Reading two = Read("A1,A2");
  EXPECT_EQ(two.v, (std::vector<double>{1, -1, 0}));
  EXPECT_EQ(two.w, (std::vector<double>{1}));
}

TEST_F(ComparisonCoefficients, AGroupOfWeightZeroLeavesNoInfiniteCoefficient) {
  // Groups 1 and 2 share modality 1 of A; group 1 has size 0.
  Design({0, 4, 5, 6}, {1}, {1, 1, 2, 3});
  const Reading r = Read("A");
  ASSERT_EQ(r.err, 0);
  ASSERT_EQ(r.v.size(), 8u);
  for (double x : r.v) EXPECT_TRUE(std::isfinite(x));
  for (double x : r.w) EXPECT_TRUE(std::isfinite(x));
}

TEST_F(ComparisonCoefficients, PooledGroupsShareTheirPointsCoefficient) {
  Design({2, 3, 5}, {1});
  tarvo::runst.gpond = 2;
  const Reading r = Read("A1,A2_A3");
  ASSERT_EQ(r.err, 0);
  EXPECT_DOUBLE_EQ(r.v[0], 1.0);
  EXPECT_DOUBLE_EQ(r.v[1], -3.0 / 8);
  EXPECT_DOUBLE_EQ(r.v[2], -5.0 / 8);
}

}  // namespace
