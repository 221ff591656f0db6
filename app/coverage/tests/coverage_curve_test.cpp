/*
 * Checks the curve drawn from a coverage grid, its read-out and table, and the corrections of the
 * inputs. The grids are constant, so each expected value can be worked out by hand from the two
 * miss probabilities 0.01 and 0.03.
 */
#include "app/coverage/coverage_curve.h"

#include <gtest/gtest.h>

#include "app/coverage/coverage_inputs.h"

namespace {

// 501 points where the lower limit misses with probability 0.01 and the upper one with 0.03.
ResultatsGrille Constante(size_t N = 501) { return ResultatsGrille(N, {0.01, 0.03}); }

// Both sides together miss with probability 0.04, hence a coverage of 0.96 against the nominal 1 -
// 2 * 0.025 = 0.95. Passing bas and haut as -1 asks for the automatic range, which is written back
// into them and reused by the next calls.
TEST(CoverageCurve, ValuesRangeAndNominalLine) {
  double bas = -1, haut = -1;
  CourbeCouvertureTracee c = ValeursCourbeCouverture(Constante(), 1, 3, 0.025, false, false, bas, haut);
  ASSERT_EQ(c.valeurs.size(), 501u);
  for (double v : c.valeurs) EXPECT_DOUBLE_EQ(v, 0.96);
  EXPECT_DOUBLE_EQ(c.bas, 0.94);
  EXPECT_DOUBLE_EQ(c.haut, 1);
  EXPECT_DOUBLE_EQ(c.reference, 0.95);
  EXPECT_EQ(c.genre, 11);
  // The automatic range is kept on the error scale.
  EXPECT_DOUBLE_EQ(bas, 0);
  EXPECT_DOUBLE_EQ(haut, 0.05);

  // The third argument picks the side: 1 gives 1 - 0.01 = 0.99, and 2 below gives 1 - 0.03 = 0.97
  // against 1 - 0.025.
  c = ValeursCourbeCouverture(Constante(), 1, 1, 0.025, true, true, bas, haut);
  EXPECT_DOUBLE_EQ(c.valeurs[0], 0.99);
  EXPECT_EQ(c.reference, 1e100);
  EXPECT_EQ(c.genre, 12);
  c = ValeursCourbeCouverture(Constante(), 1, 2, 0.025, false, false, bas, haut);
  EXPECT_DOUBLE_EQ(c.valeurs[0], 0.97);
  EXPECT_DOUBLE_EQ(c.reference, 0.975);
  // Error and deviation plot the error.
  for (int16_t taux : {0, 2}) {
    // Without this reset the range kept by the previous call would be taken as given.
    bas = haut = -1;
    c = ValeursCourbeCouverture(Constante(), taux, 3, 0.025, false, false, bas, haut);
    EXPECT_DOUBLE_EQ(c.valeurs[0], 0.04);
    EXPECT_DOUBLE_EQ(c.bas, 0);
    EXPECT_DOUBLE_EQ(c.haut, 0.06);
    EXPECT_DOUBLE_EQ(c.reference, 0.05);
  }

  // A point not computed stays -1 and takes no part in the range.
  ResultatsGrille R = Constante(3);
  R[1] = {-1, -1};
  double b2 = -1, h2 = -1;
  c = ValeursCourbeCouverture(R, 1, 3, 0.025, false, false, b2, h2);
  EXPECT_EQ(c.valeurs[1], -1);
  EXPECT_DOUBLE_EQ(h2, 0.05);
}

// Bounds chosen on the coverage scale are stored as errors, so 0.9 to 1 becomes 0 to 0.1, with the
// ends swapped; on the error scale they are stored as they are.
TEST(CoverageCurve, BoundsChosenInTheDialog) {
  double bas = -1, haut = -1;
  BornesChoisiesCouverture(1, 0.9, 1, bas, haut);
  EXPECT_DOUBLE_EQ(bas, 0);
  EXPECT_DOUBLE_EQ(haut, 0.1);
  const CourbeCouvertureTracee c = ValeursCourbeCouverture(Constante(), 1, 3, 0.025, false, false, bas, haut);
  EXPECT_DOUBLE_EQ(c.bas, 0.9);
  EXPECT_DOUBLE_EQ(c.haut, 1);
  EXPECT_DOUBLE_EQ(bas, 0);
  BornesChoisiesCouverture(0, 0.02, 0.08, bas, haut);
  EXPECT_DOUBLE_EQ(bas, 0.02);
  EXPECT_DOUBLE_EQ(haut, 0.08);
}

TEST(CoverageCurve, ReadOutAndTable) {
  std::vector<double> v(501, 0.96);
  EXPECT_EQ(ReleveCouverture(0.5, 0.01, 0.99, v, "phi", "couverture"), "phi=0.5  couverture=0.9600");
  // Clamped to the grid, and to the nearest point.
  EXPECT_EQ(ReleveCouverture(-3, 0.01, 0.99, v, "phi", "couverture"), "phi=0.01  couverture=0.9600");
  // The grid step is 0.98 / 500 = 0.00196, and 0.6 of a step rounds up to point 1, at 0.01196.
  EXPECT_EQ(ReleveCouverture(0.01 + 0.98 * 0.6 / 500, 0.01, 0.99, v, "phi", "c"), "phi=0.01196  c=0.9600");
  // Point 250 lies at 0.01 + 250 * 0.00196 = 0.5, the value read next.
  v[250] = -1;
  EXPECT_EQ(ReleveCouverture(0.5, 0.01, 0.99, v, "phi", "couverture"), "phi=0.5  ");

  const std::string t = TableCourbeCouverture(0.01, 0.99, std::vector<double>(501, 0.96));
  EXPECT_EQ(t.substr(0, t.find("\r\n")), "0.01  0.960000");
  EXPECT_EQ(t.substr(t.size() - 16), "0.99  0.960000\r\n");
  EXPECT_EQ(TableCourbeCouverture(10, 20, {0.5, -1}), "10  0.500000\r\n20  -1.000000\r\n");
}

TEST(CoverageInputs, LevelAndGridCorrections) {
  std::optional<std::string> t;
  EXPECT_EQ(CorrigeNiveau(0.5, t), 0.4999);
  EXPECT_EQ(t, "0.4999");
  for (double a : {0.0, -1.0}) {
    EXPECT_EQ(CorrigeNiveau(a, t), 0.00001);
    EXPECT_EQ(t, "0.00001");
  }
  // t still holds the text of the loop above, so this also checks that it is cleared.
  EXPECT_EQ(CorrigeNiveau(0.025, t), 0.025);
  EXPECT_FALSE(t);

  GrilleCouverture g{0, 1.2, 0.5};
  CorrigeGrille(1, 1, g);
  EXPECT_EQ(g.a, 0.01);
  EXPECT_EQ(g.texteA, "0.01");
  EXPECT_EQ(g.b, 0.99);
  EXPECT_EQ(g.texteB, "0.99");
  EXPECT_FALSE(g.texteC);

  // The difference with c = 0.3.
  g = {-0.5, 0.9, 0.3};
  // The limits are -c = -0.3 and 1 - c = 0.7, each moved inward by 0.001.
  CorrigeGrille(1, 3, g);
  EXPECT_EQ(g.texteA, "-0.299");
  EXPECT_EQ(g.texteB, "0.699");
  g = {-0.1, 0.5, 0.3};
  CorrigeGrille(1, 3, g);
  EXPECT_EQ(g.a, -0.1);
  EXPECT_FALSE(g.texteA);
  EXPECT_FALSE(g.texteB);

  // The ratio with c = 0.4: b up to 1/c.
  g = {0.5, 3, 0.4};
  CorrigeGrille(1, 2, g);
  EXPECT_EQ(g.texteB, "2.499");
  // Poisson rates have no upper bound; c not above 0 becomes 0.01.
  g = {2, 5, 0};
  CorrigeGrille(3, 1, g);
  EXPECT_FALSE(g.texteB);
  EXPECT_EQ(g.texteC, "0.01");
}

}  // namespace
