/*
 * Checks the exact text of the value table and of the pointer read-out on a small table whose
 * points lie at 0, 0.5 and 1, including the pointer's rounding and missing values.
 */
#include "app/mixtures/curve_panel_rules.h"

#include <gtest/gtest.h>

#include "app/platform/runtime/runtime_error.h"

namespace {

// Three points from 0 to 1, two curves: 0.25 and 1 at the middle.
ValeursTracees Table() { return {{}, {0, 0, -1}, {0, 0.25, 1}, {0, 2, 0.125}}; }

TEST(TableValeursCourbes, OneLineAPointWithoutHeading) {
  EXPECT_EQ(TableValeursCourbes(Table(), 0, 1),
            "0  0  -1.000000\r\n0.5  0.250000  1.000000\r\n1  2.000000  0.125000\r\n");
  // Element 0 does not count, so this table holds a single point.
  EXPECT_THROW(TableValeursCourbes({{}, {0, 1}}, 0, 1), vb::RuntimeError);
  EXPECT_THROW(TableValeursCourbes({}, 0, 1), vb::RuntimeError);
}

TEST(LectureCourbes, NearestPointWithTheHalfGoingDown) {
  const ValeursTracees v = Table();
  EXPECT_EQ(LectureCourbes(0.5, v, 0, 1, "p(x)", 3), "x=0.5  p(x)=0.250 | 1.000");
  struct Cas {
    double X;
    int16_t decimales;
    const char* texte;
  };
  // X = 0.25 is halfway between points 1 and 2 and takes the lower; 0.2501 takes the upper. -3 and
  // 7 fall back on the end points.
  for (const Cas& c : {Cas{-3, 3, "x=0  p(x)=0"}, Cas{0.25, 3, "x=0  p(x)=0"}, Cas{0.2501, 3, "x=0.5  p(x)=0.250 | 1.000"},
                       Cas{7, 0, "x=1  p(x)=2.000 | 0.125"}, Cas{0.75, 1, "x=0.5  p(x)=0.250 | 1.000"}})
    EXPECT_EQ(LectureCourbes(c.X, v, 0, 1, "p(x)", c.decimales), c.texte) << c.X;
  // Point 1 holds 0 and a missing value: 0 is read, -1 left out.
  EXPECT_EQ(LectureCourbes(0, {{}, {0, -1, -2}, {0, 1, 1}}, 0, 1, "p(x)", 3), "x=0  ");
  // The abscissa keeps 5 decimals because decimales exceeds 2.
  EXPECT_EQ(LectureCourbes(0, {{}, {0, 1.23456, 0}, {0, 1, 1}}, 0.123456, 1, "Pr(X<x)", 5),
            "x=0.12346  Pr(X<x)=1.235 | 0");
}

}  // namespace
