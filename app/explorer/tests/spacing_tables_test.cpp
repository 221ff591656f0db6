#include "app/explorer/spacing_tables.h"

#include <gtest/gtest.h>

namespace {

const std::string kZeros = "\t0\t0\t0\t0\t0\t0\t0\t0\t0\r\n";

// Shapes from mpmath with π² = 9.869604401089338: m = 2 0.5303727787,
// m = 3 1.050429931, m = 20 9.837077995; twice them for the phi-square table.
TEST(TablesEspacement, GammaAndPhiSquareLines) {
  EXPECT_EQ(LigneTableGamma(2), "2\t0.53037" + kZeros);
  EXPECT_EQ(LigneTableGamma(3), "3\t1.05043" + kZeros);
  EXPECT_EQ(LigneTableGamma(20), "20\t9.83708" + kZeros);
  EXPECT_EQ(LigneTablePhi2(2), "2\t1.060746" + kZeros);
  EXPECT_EQ(LigneTablePhi2(3), "3\t2.100860" + kZeros);
  EXPECT_NEAR(FormeGammaMoran(2, 9.869604401089338), 0.5303727787, 1e-10);
}

}  // namespace
