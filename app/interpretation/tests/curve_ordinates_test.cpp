// The ordinates of the interpretation window's curves: which column a curve
// shows, its points and its text table.
#include "app/interpretation/curve_ordinates.h"

#include <gtest/gtest.h>

#include "app/support/tests/exported_text.h"

#include <algorithm>
#include <string>

#include "app/platform/runtime/runtime_error.h"

namespace {

// n points; column 1 holds i / 1000, column 2 its negative.
OrdonneesInterpretation Points(size_t n) {
  // One element more than the points, because the curve data count from 1 and element 0 is left at
  // zero.
  OrdonneesInterpretation o(n + 1, std::array<double, 4>{});
  for (size_t i = 1; i <= n; ++i) o[i] = {0, double(i) / 1000, -double(i) / 1000, 0};
  return o;
}

TEST(CurveOrdinates, OnlyTheIntervalCurveShowsTheDeviation) {
  EXPECT_EQ(ColonneCourbe(3, true), 2);
  EXPECT_EQ(ColonneCourbe(3, false), 1);
  EXPECT_EQ(ColonneCourbe(1, true), 1);
  EXPECT_EQ(ColonneCourbe(2, true), 1);
  // The bounds are handed through as given, not derived from the ordinates, and element 0 is
  // absent from the values.
  const PointsLecture p = PointsCourbe(Points(3), 2, -1, 2);
  EXPECT_EQ(p.valeurs, (std::vector<double>{-0.001, -0.002, -0.003}));
  EXPECT_EQ(p.min, -1);
  EXPECT_EQ(p.max, 2);
  // An empty set is accepted here; only building the table from it throws.
  EXPECT_TRUE(PointsCourbe({}, 1, 0, 1).valeurs.empty());
}

TEST(CurveOrdinates, TextTableFromTheSmallestAbscissaToTheLargest) {
  const std::vector<std::string> l = LignesCRLF(TableCourbe(PointsCourbe(Points(2500), 1, -1, 1.5), 2));
  ASSERT_EQ(l.size(), 2500u);
  EXPECT_EQ(l.front(), "-1  0.001000");
  EXPECT_EQ(l.back(), "1.5  2.500000");
  // Point 834 lies at -1 + 2.5 * 833 / 2499 = -1/6.
  const std::string x = l[833].substr(0, l[833].find(' '));
  // -1/6 has no finite decimal form, so this caps the printed decimals while the next check still
  // demands close accuracy.
  EXPECT_LE(x.size() - x.find('.') - 1, 20u) << x;
  EXPECT_NEAR(std::stod(x), -1.0 / 6, 1e-14);
  for (const std::string& s : l) {
    const size_t blancs = s.find("  ");
    ASSERT_NE(blancs, std::string::npos) << s;
    // Exactly two blanks in the whole line means the separator is the only spacing, with no
    // padding around either number.
    ASSERT_EQ(std::count(s.begin(), s.end(), ' '), 2) << s;
    ASSERT_EQ(s.size() - s.find('.', blancs) - 1, 6u) << s;
  }
  EXPECT_EQ(TableCourbe(PointsCourbe(Points(3), 2, 0, 1), 2), "0  -0.001000\r\n0.5  -0.002000\r\n1  -0.003000\r\n");
  // Asking for 2 decimals above still prints six, whereas 8 prints eight.
  EXPECT_EQ(TableCourbe(PointsCourbe(Points(2), 1, 0, 1), 8), "0  0.00100000\r\n1  0.00200000\r\n");
}

TEST(CurveOrdinates, OnePointGivesNoTable) {
  // The abscissas are spaced by the range over the point count less one, which is 0 for a single
  // point.
  EXPECT_THROW(TableCourbe(PointsCourbe(Points(1), 1, 0, 1), 2), vb::RuntimeError);
  EXPECT_THROW(TableCourbe(PointsCourbe({}, 1, 0, 1), 2), vb::RuntimeError);
}

}  // namespace
