/*
 * Checks the table of values without a window: the typed step becomes a signed one, the signed
 * step gives the rows, and headers and titles are built from plain arguments. The steps used in
 * the first test are exact in binary, so its rows can be compared with EXPECT_EQ.
 */
#include "app/explorer/value_table.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(ValeursTable, RowsByStep) {
  struct Cas {
    double x1, x2, tape;
    bool discret;
    double pas;
    std::vector<double> x;
  };
  const Cas cas[] = {
      {0, 1, 0.25, false, 0.25, {0, 0.25, 0.5, 0.75, 1}},
      {1, 0, 0.25, false, -0.25, {1, 0.75, 0.5, 0.25, 0}},
      {0, 1, 0, false, 0, {0}},
      {0, 1, -0.5, false, 0.5, {0, 0.5, 1}},
      {0, 10, 0, true, 1, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
      {0, 4, 2.5, true, 2, {0, 2, 4}},  // half to even
      {5, 2, 1, true, -1, {5, 4, 3, 2}},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(testing::Message() << c.x1 << " " << c.x2 << " " << c.tape);
    const double pas = PasTable(c.tape, c.discret, c.x1, c.x2);
    EXPECT_EQ(pas, c.pas);
    const LignesTable t = ValeursTable(c.x1, c.x2, pas, c.discret);
    EXPECT_EQ(t.x, c.x);
    EXPECT_FALSE(t.coupee);
  }
}

TEST(ValeursTable, CutAt5000Rows) {
  // The span would take 10001 rows; the cut keeps 5000 of them, so the last is 4999 * 0.0001 =
  // 0.4999.
  const LignesTable t = ValeursTable(0, 1, 0.0001, false);
  ASSERT_EQ(t.x.size(), 5000u);
  EXPECT_TRUE(t.coupee);
  EXPECT_DOUBLE_EQ(t.x.back(), 0.4999);
  EXPECT_TRUE(ValeursTable(0, 20000, 1, true).coupee);
  EXPECT_EQ(TitreTable(true, "N(0;1)"), "Table (maximum 5000)  N(0;1)");
  EXPECT_EQ(TitreTable(false, "N(0;1)"), "Table  N(0;1)");
}

TEST(EnteteTable, ByKind) {
  EXPECT_EQ(EnteteTable(0, false, "X", "0", 0), "x -> p(x)");
  EXPECT_EQ(EnteteTable(0, true, "X", "0", 0), "x -> Pr(x)");
  EXPECT_EQ(EnteteTable(9, false, "X", "0", 0), "x -> h(x)");
  EXPECT_EQ(EnteteTable(1, true, "X", "0", 0), "x -> Pr(X¤£x)");
  EXPECT_EQ(EnteteTable(3, false, "X", "0", 0), "x -> Pr(|X|<x)");
  // The fixed limit arrives as text, and the lower-case x after the sign is the row's own value.
  EXPECT_EQ(EnteteTable(6, false, "X", "0.25", 1), "x -> Pr(X<0.25 or X>x)");
  EXPECT_EQ(DebutResultatsTable("x -> p(x)") + LigneResultatsTable("0.000\t 0.399", ""),
            "\r\n   x -> p(x)\r\n\t0.000\t 0.399");
}

}  // namespace
