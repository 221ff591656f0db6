/*
 * Checks the implication indices of a 2x2 table of counts: H, Hp, the standard errors and their
 * status flags. Each test sends one or more tables through Calcule, which fills the outputs with
 * sentinels first, so the expectations can tell a computed value from one never written.
 */
#include "app/distributions/families/implication_index.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Here an output still at -9 was left alone, and a flag still at 5 was never set.
struct Sorties {
  double SE = -9, Hp = -9, SElog = -9, SEratio = -9;
  int16_t errSE = 5, errLog = 5, errRatio = 5, err = 5;
  double H = -9;
};

Sorties Calcule(double a, double b, double c, double d) {
  Sorties o;
  o.H = CalculeIndicesImplication(a, b, c, d, o.SE, o.errSE, o.Hp, o.SElog, o.errLog, o.SEratio, o.errRatio,
                                  o.err);
  return o;
}

// References by hand from the proportions (N = 20).
TEST(CalculeIndicesImplication, IndependenceAndEmptyCounterExampleCell) {
  Sorties o = Calcule(5, 5, 5, 5);
  EXPECT_NEAR(o.H, 0.0, 1e-15);
  EXPECT_NEAR(o.SE, std::sqrt(0.05), 1e-15);           // M / ((A+B)(B+D))^3 = 1
  EXPECT_NEAR(o.SEratio, std::sqrt(2.0 * 132.0 / 360.0), 1e-15);
  EXPECT_NEAR(o.Hp, 0.0, 1e-15);
  EXPECT_NEAR(o.SElog, std::sqrt(0.05), 1e-15);        // Y = C / (B N)
  // With flags of 0, -1 or 5, a sum of 0 needs all four at 0.
  EXPECT_EQ(o.errSE + o.errLog + o.errRatio + o.err, 0);

  o = Calcule(10, 0, 5, 5);
  EXPECT_EQ(o.H, 1.0);
  EXPECT_EQ(o.SE, 0.0);                                 // M = 0
  EXPECT_NEAR(o.Hp, 19.0 / 21.0, 1e-15);                // 1 - 0.0125/(0.5 · 0.2625)
  EXPECT_NEAR(o.SElog, std::sqrt(3.95), 1e-14);         // (0.7375 · 1 + 0.25) / 0.25
  EXPECT_NEAR(o.SEratio, std::sqrt(272.0 / 990.0 + 42.0 / 30.0), 1e-15);
  EXPECT_EQ(o.errSE + o.errLog + o.errRatio + o.err, 0);
}

TEST(CalculeIndicesImplication, EmptyFirstColumnSetsTheRatioFlagOnly) {
  const Sorties o = Calcule(0, 3, 0, 2);
  EXPECT_EQ(o.SE, 0.0);
  EXPECT_EQ(o.errSE, 0);
  EXPECT_EQ(o.errRatio, -1);
  EXPECT_EQ(o.errLog, 0);
  EXPECT_EQ(o.Hp, -9);  // not written
  EXPECT_EQ(o.SElog, -9);
  EXPECT_EQ(o.err, 0);
}

TEST(CalculeIndicesImplication, UnusableTables) {
  // A zero margin a + b, then b + d, then NaN, infinity and a negative count. SE stays unwritten,
  // yet errSE is still set to 0.
  const double tables[][4] = {{0, 0, 4, 5}, {3, 0, 4, 0}, {NAN, 1, 2, 3}, {1, INFINITY, 2, 3}, {1, 2, -1, 3}};
  for (const auto& t : tables) {
    const Sorties o = Calcule(t[0], t[1], t[2], t[3]);
    EXPECT_EQ(o.H, 0.0);
    EXPECT_EQ(o.err, -1);
    EXPECT_EQ(o.SE, -9);
    EXPECT_EQ(o.errSE, 0);
  }
}

}  // namespace
