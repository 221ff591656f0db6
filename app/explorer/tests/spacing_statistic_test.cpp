#include "app/explorer/spacing_statistic.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(StatistiqueHn, ClosedFormsAndFailedSpacings) {
  // Four spacings of 0.25: -ln 4 - ln 0.25 = 0.
  EXPECT_NEAR(StatistiqueHn({0.0, 0.25, 0.5, 0.75}), 0.0, 1e-15);
  // Spacings 0.1 and 0.9: -ln 2 - (ln 0.1 + ln 0.9)/2.
  EXPECT_NEAR(StatistiqueHn({0.0, 0.1}), -std::log(2.0) - 0.5 * (std::log(0.1) + std::log(0.9)), 1e-15);
  // A zero spacing, a value at 1, values out of order, NaN, no value.
  EXPECT_EQ(StatistiqueHn({0.0, 0.4, 0.4}), 0.0);
  EXPECT_EQ(StatistiqueHn({0.0, 0.5, 1.0}), 0.0);
  EXPECT_EQ(StatistiqueHn({0.0, 0.6, 0.3}), 0.0);
  EXPECT_EQ(StatistiqueHn({0.0, NAN}), 0.0);
  EXPECT_EQ(StatistiqueHn({0.0}), 0.0);
}

}  // namespace
