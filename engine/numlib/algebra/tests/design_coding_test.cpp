// Reference values: the orthogonal polynomials of the equally spaced
// abscissae 1..5 in closed form (t = x - 3): P1 = t, P2 = t^2 - 2,
// P3 = t^3 - 3.4 t; contrasts from their definitions; the cell numbers and
// renumberings worked by hand.
#include "engine/numlib/algebra/design_coding.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <vector>

#include "engine/runtime/run_stop.h"
#include "engine/runtime/units.h"

namespace {

using std::int32_t;
using Vec = std::vector<double>;

constexpr int32_t kN = 5;
const Vec kX{1, 2, 3, 4, 5};
const Vec kOnes(kN, 1.0);

double p1(double x) { return x - 3; }
double p2(double x) { return (x - 3) * (x - 3) - 2; }
double p3(double x) { return std::pow(x - 3, 3) - 3.4 * (x - 3); }

double column(const Vec& r, int col, int i) { return r[(i - 1) + (col - 1) * kN]; }

double dot(const Vec& r, int c1, int c2) {
  double s = 0;
  for (int i = 1; i <= kN; ++i) s += column(r, c1, i) * column(r, c2, i);
  return s;
}

Vec polort(int32_t D, int32_t d1, int32_t m, int32_t f, int32_t g, const Vec& w = kOnes) {
  Vec r(static_cast<size_t>(kN) * (D + 1), -99.0);
  int32_t out = -1;
  tarvo::PolOrt(D, d1, m, f, g, kN, kX.data(), w.data(), 0, 0, out, r.data());
  EXPECT_EQ(out, 0);
  return r;
}

TEST(PolOrt, OneChosenDegreeGivesTheRegressionColumn) {
  const Vec r = polort(3, 3, 1, 0, 0);
  for (int i = 1; i <= kN; ++i) {
    EXPECT_DOUBLE_EQ(column(r, 1, i), 1.0);
    EXPECT_NEAR(column(r, 2, i), p1(kX[i - 1]), 1e-14);  // raw, not chosen
    EXPECT_NEAR(column(r, 3, i), p2(kX[i - 1]), 1e-13);
    EXPECT_NEAR(column(r, 4, i), p3(kX[i - 1]) / 14.4, 1e-14);
  }
  // Its products with data that are P3 itself give the coefficient 1.
  double b = 0;
  for (int i = 1; i <= kN; ++i) b += column(r, 4, i) * p3(kX[i - 1]);
  EXPECT_NEAR(b, 1.0, 1e-13);
}

TEST(PolOrt, TrendColumnsAreOrthogonal) {
  // Degrees 1 and 2 chosen together: unit columns (W = 1, count = 2).
  const Vec r = polort(2, 2, 2, 0, 0);
  EXPECT_NEAR(dot(r, 2, 2), 1.0, 1e-14);
  EXPECT_NEAR(dot(r, 3, 3), 1.0, 1e-14);
  EXPECT_NEAR(dot(r, 2, 3), 0.0, 1e-14);
  EXPECT_NEAR(column(r, 2, 5), 2.0 / std::sqrt(10.0), 1e-14);

  // Unequal weights: weighted orthogonality of the raw polynomials.
  const Vec w{1, 2, 3, 2, 5};
  const Vec raw = polort(3, 3, 1, 0, 0, w);
  for (int a = 1; a <= 3; ++a)
    for (int b = a + 1; b <= 3; ++b) {
      double s = 0;
      for (int i = 1; i <= kN; ++i) s += w[i - 1] * column(raw, a, i) * column(raw, b, i);
      EXPECT_NEAR(s, 0.0, 1e-12) << a << b;
    }

  // Degrees other than 2 (1 and 3), scaled by -sqrt(count / sum of weights).
  const Vec other = polort(3, 2, -1, 0, 0);
  const double scale = -std::sqrt(2.0 / 5.0);
  for (int i = 1; i <= kN; ++i) {
    EXPECT_NEAR(column(other, 2, i), scale * p1(kX[i - 1]) / std::sqrt(10.0), 1e-14);
    EXPECT_NEAR(column(other, 4, i), scale * p3(kX[i - 1]) / std::sqrt(14.4), 1e-14);
    EXPECT_NEAR(column(other, 3, i), p2(kX[i - 1]), 1e-13);
  }
}

TEST(PolOrt, MeanSlopeThroughOriginAndIntercept) {
  const Vec w{1, 2, 3, 2, 2};
  const Vec mean = polort(2, 0, 1, 0, 0, w);
  double sum = 0;
  for (int i = 1; i <= kN; ++i) sum += column(mean, 1, i);
  EXPECT_NEAR(sum, 1.0, 1e-15);
  EXPECT_EQ(column(mean, 2, 1), -99.0);  // nothing else changes

  const Vec slope = polort(1, 1, 1, 1, 0, w);
  double swx2 = 0;
  for (int i = 0; i < kN; ++i) swx2 += w[i] * kX[i] * kX[i];
  for (int i = 1; i <= kN; ++i) EXPECT_DOUBLE_EQ(column(slope, 2, i), kX[i - 1] * w[i - 1] / swx2);

  // Through the origin with m <= 0: the intercept column is orthogonal to x.
  const Vec intercept = polort(2, 1, 0, 1, 1, w);
  double sx = 0;
  for (int i = 1; i <= kN; ++i) {
    sx += kX[i - 1] * column(intercept, 1, i);
    EXPECT_EQ(column(intercept, 2, i), kX[i - 1]);
  }
  EXPECT_NEAR(sx, 0.0, 1e-13);
}

TEST(PolOrt, RecordsTheWorkOnTheScratchUnit) {
  auto& units = tarvo::fio::units();
  units.openScratch(41, tarvo::fio::Form::Unformatted);
  Vec r(static_cast<size_t>(kN) * 3);
  int32_t out = -1;
  tarvo::PolOrt(2, 2, 1, 0, 0, kN, kX.data(), kOnes.data(), 1, 41, out, r.data());
  EXPECT_EQ(out, 2);  // the ones and the one chosen column
  auto& unit = units[41];
  unit.rewind();
  Vec w(kN), c1(1), c2(2), c3(3), data(2 * kN);
  int32_t D = 0, d1 = 0;
  bool uc = false;
  unit.readUnformatted({std::span<double>(w)});
  unit.readUnformatted({D, d1, uc});
  unit.readUnformatted({std::span<double>(c1)});
  unit.readUnformatted({std::span<double>(c2)});
  unit.readUnformatted({std::span<double>(c3)});
  unit.readUnformatted({std::span<double>(data)});
  EXPECT_EQ(w, kOnes);
  EXPECT_EQ(D, 2);
  EXPECT_EQ(d1, 2);
  EXPECT_TRUE(uc);
  EXPECT_EQ(c1, Vec{1.0});
  EXPECT_EQ(c2, (Vec{-3.0, 1.0}));
  EXPECT_NEAR(c3[0], 7.0, 1e-13);  // (x - 3)^2 - 2 = x^2 - 6x + 7
  EXPECT_NEAR(c3[1], -6.0, 1e-13);
  EXPECT_EQ(c3[2], 1.0);
  for (int i = 0; i < kN; ++i) {
    EXPECT_EQ(data[i], 1.0);
    EXPECT_NEAR(data[kN + i], p2(kX[i]), 1e-13);  // before the weighting
  }
  units.close(41);
}

TEST(BasCon, HelmertAndWeightedBases) {
  Vec c(9, -7.0);
  tarvo::BasCon(3, 3, 1, kOnes.data(), c.data());
  const double s3 = std::sqrt(3.0);
  const Vec helmert{1, -1, 0, 1 / s3, 1 / s3, -2 / s3};
  for (int i = 0; i < 6; ++i) EXPECT_NEAR(c[i], helmert[i], 1e-15);

  // Equal weights give the same basis.
  Vec e(6);
  tarvo::BasCon(3, 3, 0, kOnes.data(), e.data());
  for (int i = 0; i < 6; ++i) EXPECT_NEAR(e[i], helmert[i], 1e-15);

  for (int32_t h : {0, 1}) {
    Vec two(2, 0.0);
    const Vec w{3.0, 5.0};
    tarvo::BasCon(2, 2, h, w.data(), two.data());
    EXPECT_EQ(two, (Vec{1.0, -1.0}));
    // A single point: the column (1), the row below it left alone.
    Vec one(2, -7.0);
    tarvo::BasCon(1, 2, h, w.data(), one.data());
    EXPECT_EQ(one, (Vec{1.0, -7.0}));
  }

  // Weighted basis: every column sums to zero; leading dimension respected.
  const Vec w{1, 2, 3, 4};
  Vec wc(5 * 3, -7.0);
  tarvo::BasCon(4, 5, 0, w.data(), wc.data());
  for (int j = 0; j < 3; ++j) {
    double sum = 0;
    for (int i = 0; i < 4; ++i) sum += wc[i + 5 * j];
    EXPECT_NEAR(sum, 0.0, 1e-14);
    EXPECT_EQ(wc[4 + 5 * j], -7.0);
  }
}

TEST(KronCol, ExpandsColumnsModalityMajor) {
  Vec a{1, 2, 3, 4, 5, 6, 0, 0, 0, 0, 0, 0};  // 3 x 2, room for 4 columns
  const Vec d{1, 10, 100, 2, 20, 200};         // 3 x 2
  tarvo::KronCol(a.data(), d.data(), 3, 2, 2);
  EXPECT_EQ(a, (Vec{1, 20, 300, 4, 50, 600, 2, 40, 600, 8, 100, 1200}));

  Vec same{1, 2, 3, 4};
  const Vec ones{1, 1};
  tarvo::KronCol(same.data(), ones.data(), 2, 2, 1);
  EXPECT_EQ(same, (Vec{1, 2, 3, 4}));

  // The second factor's columns stored right after the first's.
  Vec inPlace{1, 2, 10, 100};
  tarvo::KronCol(inPlace.data(), inPlace.data() + 2, 1, 2, 2);
  EXPECT_EQ(inPlace, (Vec{10, 20, 100, 200}));
}

TEST(Rescal, WeightsAndInvalidMode) {
  const Vec wg{1, 3, 4}, wo{2, 2};
  const int32_t gidx[] = {1, 2, 3}, oidx[] = {1, 2};
  const Vec gsize{2, 2, 2}, osize{4, 1};
  Vec cg(3), co{1, 1, 5, 5};  // co: 2 occasions x 2 columns
  tarvo::Rescal(1, 3, 2, 1, 2, wg.data(), wo.data(), 1, 1, 0, 1, gidx, oidx, gsize.data(),
                osize.data(), cg.data(), co.data(), nullptr, nullptr);
  EXPECT_EQ(cg, (Vec{0.125, 0.375, 0.5}));
  EXPECT_EQ(co, (Vec{0.5, 2, 2.5, 10}));

  // Mode 4 on a 2 x 3 cell matrix; a cell with index 0 stays as it was.
  const int32_t cidx[] = {1, 2, 0, 3, 4, 5};
  const Vec csize{1, 2, 4, 8, 16};
  Vec cells(6, 1.0);
  tarvo::Rescal(4, 3, 2, 0, 0, wg.data(), wo.data(), 1, 1, 0, 0, gidx, oidx, gsize.data(),
                osize.data(), cg.data(), cells.data(), cidx, csize.data());
  EXPECT_EQ(cells, (Vec{2, 1, 1, 1.5, 1, 0.5}));

  try {
    tarvo::Rescal(5, 3, 2, 1, 2, wg.data(), wo.data(), 1, 1, 0, 0, gidx, oidx, gsize.data(),
                  osize.data(), cg.data(), co.data(), nullptr, nullptr);
    FAIL() << "no stop";
  } catch (const tarvo::RunStop& stop) {
    EXPECT_EQ(stop.code(), 99);
  }
}

TEST(ColDis, BlockOfColumnsAlreadyPresent) {
  const Vec b{1, 2, 3, 4, 5, 6};  // 2 x 3
  const Vec last{3, 4, 5, 6.0000001};
  EXPECT_EQ(tarvo::ColDis(last.data(), b.data(), 2, 2, 3, 1e-6), 1);
  EXPECT_EQ(tarvo::ColDis(last.data(), b.data(), 2, 2, 3, 1e-9), 0);
  EXPECT_EQ(tarvo::ColDis(last.data(), b.data(), 2, 2, 2, 1e-6), 0);  // beyond the first nb
  EXPECT_EQ(tarvo::ColDis(b.data(), last.data(), 2, 3, 2, 1.0), 0);   // na > nb
}

TEST(IdxPro, CellNumbersOfAProduct) {
  int32_t l1[] = {1, 2, 1, 2}, l2[] = {1, 1, 2, 2};
  int32_t ncell = -1, ok = -1, full = -1;
  tarvo::IdxPro(l1, l2, 4, 2, 2, ncell, ok, full);
  EXPECT_EQ(std::vector<int32_t>(l1, l1 + 4), (std::vector<int32_t>{1, 2, 3, 4}));
  EXPECT_EQ(ncell, 4);
  EXPECT_EQ(ok, 1);
  EXPECT_EQ(full, 1);

  int32_t m1[] = {0, 2, 1}, m2[] = {2, 0, 1};
  tarvo::IdxPro(m1, m2, 3, 2, 2, ncell, ok, full);
  EXPECT_EQ(std::vector<int32_t>(m1, m1 + 3), (std::vector<int32_t>{0, 0, 1}));
  EXPECT_EQ(ok, 0);  // (0, 2) clears ok; (2, 0) would not
  EXPECT_EQ(ncell, 1);
  EXPECT_EQ(full, 0);

  int32_t k1[] = {2}, k2[] = {0};
  tarvo::IdxPro(k1, k2, 1, 2, 2, ncell, ok, full);
  EXPECT_EQ(k1[0], 0);
  EXPECT_EQ(ok, 1);
}

TEST(RENUMC, ConsecutiveCodes) {
  int32_t a[] = {3, 5, 12};
  int32_t count = -1, last = -1;
  tarvo::RENUMC(a, 3, 0, 10, count, last);
  EXPECT_EQ(std::vector<int32_t>(a, a + 3), (std::vector<int32_t>{1, 2, 3}));
  EXPECT_EQ(last, 3);
  EXPECT_EQ(count, 3);

  int32_t b[] = {3, 25};
  tarvo::RENUMC(b, 2, 0, 10, count, last);
  EXPECT_EQ(std::vector<int32_t>(b, b + 2), (std::vector<int32_t>{1, 23}));
  EXPECT_EQ(last, 1);
  EXPECT_EQ(count, 2);

  int32_t c[] = {7, 2, 7, 9};  // codes at or below base stay
  tarvo::RENUMC(c, 4, 2, 100, count, last);
  EXPECT_EQ(std::vector<int32_t>(c, c + 4), (std::vector<int32_t>{3, 2, 3, 4}));
  EXPECT_EQ(last, 4);
  EXPECT_EQ(count, 3);
}

}  // namespace
