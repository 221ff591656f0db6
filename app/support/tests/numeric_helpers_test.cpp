#include "app/support/numeric_helpers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "app/platform/runtime/runtime_error.h"

namespace {

TEST(SelectionneRang, DocumentedExamples) {
  for (auto [k, expected] : {std::pair{3, 3.0}, std::pair{1, 1.0}, std::pair{5, 5.0}}) {
    std::vector<double> v{0, 5, 1, 4, 2, 3};  // position 0 takes no part
    EXPECT_EQ(SelectionneRangDouble(k, v), expected) << k;
    EXPECT_EQ(v[0], 0);
  }
  std::vector<double> one{9, 7};
  EXPECT_EQ(SelectionneRangDouble(1, one), 7);
  std::vector<double> two{0, 8, 2};
  EXPECT_EQ(SelectionneRangDouble(2, two), 8);
  EXPECT_EQ(two, (std::vector<double>{0, 2, 8}));  // swapped in place
}

TEST(SelectionneRang, AgreesWithASortOnEveryRank) {
  std::mt19937 gen(7);
  std::uniform_int_distribution<int> draw(0, 30);  // many ties
  for (int size : {3, 4, 10, 57, 200}) {
    std::vector<double> values(size + 1);
    for (int i = 1; i <= size; ++i) values[i] = draw(gen);
    std::vector<double> sorted(values.begin() + 1, values.end());
    std::sort(sorted.begin(), sorted.end());
    for (int k = 1; k <= size; ++k) {
      std::vector<double> work = values;
      ASSERT_EQ(SelectionneRangDouble(k, work), sorted[k - 1]) << size << " " << k;
      std::vector<double> rest(work.begin() + 1, work.end());
      std::sort(rest.begin(), rest.end());
      ASSERT_EQ(rest, sorted);  // every value still there once
    }
    std::vector<float> singles(values.begin(), values.end());
    EXPECT_EQ(SelectionneRangSimple(size / 2 + 1, singles), sorted[size / 2]);
  }
}

TEST(SelectionneRang, FailuresGiveZero) {
  std::vector<double> v{0, 5, 1, 4};
  EXPECT_EQ(SelectionneRangDouble(0, v), 0);
  EXPECT_EQ(SelectionneRangDouble(4, v), 0);
  std::vector<double> empty;
  EXPECT_EQ(SelectionneRangDouble(1, empty), 0);
  std::vector<float> nan{0, NAN, NAN, NAN, 1, NAN};
  SelectionneRangSimple(2, nan);  // ends, whatever it returns
}

TEST(TrieCroissant, StableAndLeavesPositionZero) {
  std::vector<double> v{99, 3, 1, 2, 1};
  TrieCroissant(v);
  EXPECT_EQ(v, (std::vector<double>{99, 1, 1, 2, 3}));
  // Stability: equal keys keep their order (told apart by the sign of zero).
  std::vector<double> z{0, 1, 0.0, -0.0, 0.0, -1};
  TrieCroissant(z);
  EXPECT_EQ(z[1], -1);
  EXPECT_FALSE(std::signbit(z[2]));
  EXPECT_TRUE(std::signbit(z[3]));
  EXPECT_FALSE(std::signbit(z[4]));
  std::vector<double> empty;
  TrieCroissant(empty);
}

TEST(RacinesSecondDegre, DocumentedExamples) {
  struct Case {
    double a, b, c, r1, r2;
  };
  for (const Case& c : {Case{1, -3, 2, 1, 2}, Case{1, 2, 1, -1, -1}, Case{0, 1, 1, -1, -1},
                        Case{-1, 3, -2, 2, 1}, Case{1, 0, 1, -1, -1}}) {
    double r1 = 0, r2 = 0;
    RacinesSecondDegre(c.a, c.b, c.c, r1, r2);
    EXPECT_EQ(r1, c.r1) << c.a << " " << c.b << " " << c.c;
    EXPECT_EQ(r2, c.r2) << c.a << " " << c.b << " " << c.c;
  }
  double r1 = 0, r2 = 0;
  RacinesSecondDegre(1e300, 1e300, -1, r1, r2);  // b^2 overflows: swallowed
  EXPECT_EQ(r1, -1);
  EXPECT_EQ(r2, -1);
}

TEST(CalculeRangClasse, DocumentedExamples) {
  struct Case {
    double x, width;
    int32_t rank;
  };
  for (const Case& c : {Case{3, 0, 0}, Case{2, 2, 1}, Case{1.9, 2, 0}, Case{4, 2, 1},
                        Case{5, 2, 2}, Case{7, 2, 4}, Case{0.3, 0.5, 0}, Case{0.5, 0.5, 1},
                        Case{1.0, 0.5, 1}, Case{1.2, 0.5, 2}, Case{1.25, 0.5, 2},
                        Case{1.3, 0.5, 3}, Case{1.75, 0.5, 4}}) {
    EXPECT_EQ(CalculeRangClasse(c.x, c.width), c.rank) << c.x << " " << c.width;
  }
}

TEST(CalculeRangClasse, RatioBeyondALongIsAnOverflow) {
  try {
    CalculeRangClasse(1e12, 1e-3);
    FAIL();
  } catch (const vb::RuntimeError& e) {
    EXPECT_EQ(e.number(), vb::err::Overflow);
  }
}

TEST(AjusteBornesZero, MovesABoundToZeroOnlyWhenZeroIsClose) {
  const struct {
    double min, max, attenduMin, attenduMax;
  } cas[] = {
      {0.1, 1, 0, 1},      {0.3, 1, 0.3, 1},   {0.2, 1, 0.2, 1},  // 0.2 is not below 0.2·1
      {-10, -1, -10, 0},   {-3, -1, -3, -1},   {-5, -1, -5, -1},  // -1 is not above 0.2·(-5)
      {-1, 2, -1, 2},      {0, 2, 0, 2},       {-2, 0, -2, 0},
      {0.1, 2, 0, 2},      {-3, -0.2, -3, 0},  {0.5, 2, 0.5, 2},
  };
  for (const auto& c : cas) {
    double a = c.min, b = c.max;
    AjusteBornesZero(a, b);
    EXPECT_EQ(a, c.attenduMin) << c.min << " " << c.max;
    EXPECT_EQ(b, c.attenduMax) << c.min << " " << c.max;
  }
}

}  // namespace
