#include "app/proportions/table_entry.h"

#include <gtest/gtest.h>

TEST(TableEntry, MarginsOfCountsAndPoissonRates) {
  const MargesTableau b = CalculeMarges(3, 7, 5, 5, false);
  EXPECT_EQ(*b.g1, "10");
  EXPECT_EQ(*b.g2, "10");
  EXPECT_EQ(b.n1, "8");
  EXPECT_EQ(b.n0, "12");
  EXPECT_EQ(*b.n, "20");
  const MargesTableau p = CalculeMarges(3, 7, 5, 5, true);
  EXPECT_EQ(*p.g1, "0.4286");
  EXPECT_EQ(*p.g2, "1.0000");
  EXPECT_EQ(*p.n, "0.6667");
  EXPECT_EQ(p.n1, "8");
  // A zero number of observations leaves its label alone.
  const MargesTableau z = CalculeMarges(3, 0, 0, 0, true);
  EXPECT_FALSE(z.g1.has_value());
  EXPECT_FALSE(z.g2.has_value());
  EXPECT_FALSE(z.n.has_value());
}

TEST(TableEntry, CellsOrderedByImplication) {
  // Cells v1w1, v1w0, v0w1, v0w0 = 10, 2, 3, 5.
  const std::array<double, 4> attendus[] = {{2, 10, 5, 3}, {3, 5, 10, 2}, {10, 2, 3, 5}, {5, 3, 2, 10}};
  for (int16_t k = 0; k < 4; ++k) EXPECT_EQ(OrdonneImplication(k, 10, 2, 3, 5), attendus[k]) << k;
}
