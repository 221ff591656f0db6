// The columns of a regression term over the orthogonal polynomials of its points.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/analyses/analysis_state.h"
#include "engine/analyses/polynomial_columns.h"
#include "engine/analyses/tests/formula_design.h"
#include "engine/runtime/units.h"

namespace {

using Vec = std::vector<double>;
using Index = std::vector<std::int32_t>;

class PolynomialColumns : public tarvo::testing::FormulaDesign {};

// The orthogonal polynomials of degrees 1 to 3 on four equally spaced
// points (the columns of R's contr.poly(4) up to their scale).
const Vec kTrends[] = {{-3, -1, 1, 3}, {1, -1, -1, 1}, {-1, 3, -3, 1}};

struct Columns {
  std::int32_t components = 0, status = -1;
  Vec C, other;
};

// Four points at 1 .. 4 over five cells, the last one in no point.
Columns Regression(std::int32_t d, std::int32_t kind, std::int32_t N = 4) {
  Columns r;
  r.C.assign(5 * 4, 99.0);
  r.other.assign(3, 99.0);
  const Vec x{1, 2, 3, 4}, w(4, 1.0);
  const Index index = N == 4 ? Index{1, 2, 3, 4, 0} : Index{1, 2, 0, 0, 0};
  tarvo::ZepReg(d, kind, 0, 0, 5, 4, 3, N, x.data(), index.data(), Index{0, 1, 2}.data(), w.data(), r.C.data(),
                r.other.data(), r.components, r.status);
  return r;
}

// Column j of the result is proportional to the trend of the degree given.
void ExpectTrend(const Columns& r, int j, int degree) {
  const Vec& t = kTrends[degree - 1];
  const double scale = r.C[static_cast<std::size_t>(j) * 5] / t[0];
  for (std::size_t i = 0; i < 4; ++i) EXPECT_NEAR(r.C[static_cast<std::size_t>(j) * 5 + i], scale * t[i], 1e-13) << j << " " << degree;
  EXPECT_EQ(r.C[static_cast<std::size_t>(j) * 5 + 4], 0.0);
}

TEST_F(PolynomialColumns, KindsChooseTheirDegrees) {
  struct Case {
    std::int32_t d, kind;
    std::vector<int> degrees;
  };
  const Case cases[] = {{2, 1, {2}}, {2, 2, {1, 2}}, {2, -1, {1, 3}}, {1, -2, {2, 3}}, {3, -1, {1, 2}}};
  for (const Case& c : cases) {
    const Columns r = Regression(c.d, c.kind);
    ASSERT_EQ(r.components, static_cast<std::int32_t>(c.degrees.size())) << c.d << c.kind;
    for (std::size_t j = 0; j < c.degrees.size(); ++j) ExpectTrend(r, static_cast<int>(j), c.degrees[j]);
    EXPECT_EQ(r.other, (Vec{0.0, 1.0, -1.0}));
    EXPECT_EQ(r.status, 0);
  }
  // Equal weights: the columns written are orthogonal.
  const Columns all = Regression(2, -1);
  double cross = 0;
  for (std::size_t i = 0; i < 4; ++i) cross += all.C[i] * all.C[5 + i];
  EXPECT_NEAR(cross, 0.0, 1e-13);
  // Nothing is left of the residual of degree 1 over two points.
  const Columns none = Regression(1, -1, 2);
  EXPECT_EQ(none.components, 0);
  EXPECT_EQ(none.C[0], 99.0);
}

TEST_F(PolynomialColumns, PartitionRecordsThePolynomialsOnUnitFour) {
  auto& units = tarvo::fio::units();
  units.openScratch(4, tarvo::fio::Form::Unformatted);
  tarvo::popts.partfl = 1;
  const Columns r = Regression(2, 2);
  EXPECT_EQ(r.components, 2);
  EXPECT_EQ(r.status, 3);  // the ones and the two columns chosen
  auto& unit = units[4];
  unit.rewind();
  Vec w(4);
  unit.readUnformatted({std::span<double>(w)});
  EXPECT_EQ(w, Vec(4, 1.0));
  units.close(4);
  tarvo::popts.partfl = 0;
}

TEST_F(PolynomialColumns, ThroughTheFormulaReader) {
  Design({1, 1, 1, 1}, {1});
  const Reading linear = Read("LINA", {}, {1, 2, 3, 4});
  ASSERT_EQ(linear.err, 0);
  ASSERT_EQ(linear.ncgrp, 1);
  const double scale = linear.v[0] / -3;
  for (std::size_t k = 0; k < 4; ++k) EXPECT_NEAR(linear.v[k], scale * kTrends[0][k], 1e-13);
  const Reading residual = Read("-LINA", {}, {1, 2, 3, 4});
  ASSERT_EQ(residual.err, 0);
  EXPECT_EQ(residual.ncgrp, 2);
  EXPECT_EQ(residual.record.regressionKind, -1);
  EXPECT_EQ(residual.record.dfProduct, 2);
}

}  // namespace
