/*
 * Checks that AjusteBornesZero moves a bound to zero, in place, only when it is strictly nearer to
 * zero than a fifth of the other bound: 0.1 with 1 becomes 0, while 0.3 with 1 stays.
 */
#include "app/plotting/abscissa_helpers.h"

#include <gtest/gtest.h>

namespace {

struct Cas {
  double min, max, attenduMin, attenduMax;
};

TEST(AjusteBornesZero, MovesABoundToZeroOnlyWhenZeroIsClose) {
  const Cas cas[] = {
      {0.1, 1, 0, 1},      {0.3, 1, 0.3, 1},   {0.2, 1, 0.2, 1},  // 0.2 is not below 0.2·1
      {-10, -1, -10, 0},   {-3, -1, -3, -1},   {-5, -1, -5, -1},  // -1 is not above 0.2·(-5)
      {-1, 2, -1, 2},      {0, 2, 0, 2},       {-2, 0, -2, 0},
      {0.1, 2, 0, 2},      {-3, -0.2, -3, 0},  {0.5, 2, 0.5, 2},
  };
  for (const Cas& c : cas) {
    double a = c.min, b = c.max;
    AjusteBornesZero(a, b);
    EXPECT_EQ(a, c.attenduMin) << c.min << " " << c.max;
    EXPECT_EQ(b, c.attenduMax) << c.min << " " << c.max;
  }
}

}  // namespace
