/*
 * Pins the edge results of the bounded exponential, power, affine map and rounding, with 1e308 and
 * -1e308 standing for the infinities.
 */
#include "app/distributions/special/guarded_functions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "app/platform/runtime/runtime_error.h"

namespace {

const double kNaN = std::numeric_limits<double>::quiet_NaN();

// The cap acts before overflow: e^709.78271, about 1.798e308, is still a finite double yet gives
// 1e308, while e^709, about 8.2e307, passes unchanged.
TEST(ExpBornee, Bounds) {
  EXPECT_EQ(ExpBornee(-745.0), 0.0);
  EXPECT_EQ(ExpBornee(709.78271), 1e308);
  EXPECT_EQ(ExpBornee(709.0), std::exp(709.0));
  EXPECT_EQ(ExpBornee(kNaN), 0.0);
}

TEST(PuissanceBornee, Rows) {
  struct Row {
    double x, r, value;
  };
  // Power 0 gives 1 at x = 0 but 0 at the infinite end.
  const Row rows[] = {
      {0, -2, 1e308}, {0, 0, 1}, {0, 3, 0}, {1e308, 0, 0}, {1e308, 2, 1e308}, {-1, 2, 0}, {1e200, 2, 1e308},
      {1, 5, 1},      {4, 0.5, 2}, {1e-200, 4, 0},
  };
  for (const Row& r : rows) EXPECT_EQ(PuissanceBornee(r.x, r.r, 1e308), r.value) << r.x << " " << r.r;
}

TEST(TransformationAffine, OverflowGivesTheInfiniteEnds) {
  struct Row {
    double x, b, a, value;
  };
  // With a = 0 the result is b even at an infinite x; a negative a swaps the ends.
  const Row rows[] = {
      {1e308, 0, 10, 1e308},  {-1e308, 0, 10, -1e308}, {1e308, 5, 0, 5},       {2, 1, 3, 7},
      {1e308, 0, -10, -1e308}, {-1e308, 0, -10, 1e308}, {kNaN, 0, 2, -1e308},
  };
  for (const Row& r : rows) EXPECT_EQ(TransformationAffine(r.x, r.b, r.a), r.value) << r.x << " " << r.a;
}

TEST(ArrondiEntier, HalvesUpwards) {
  EXPECT_EQ(ArrondiEntier(2.5), 3);
  EXPECT_EQ(ArrondiEntier(-2.5), -2);
  EXPECT_EQ(ArrondiEntier(2.4999), 2);
  EXPECT_THROW(ArrondiEntier(3e9), vb::RuntimeError);
  EXPECT_THROW(ArrondiEntier(kNaN), vb::RuntimeError);
}

}  // namespace
