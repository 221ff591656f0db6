#include "app/explorer/calculation_inputs.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

constexpr double Infini = std::numeric_limits<double>::infinity();

TEST(LitTroncature, ReadOrderedAndWhole) {
  Troncature t = LitTroncature(true, "5", true, "2");
  EXPECT_EQ(t.bas, 2);
  EXPECT_EQ(t.haut, 5);
  EXPECT_TRUE(t.echangees);
  t = LitTroncature(false, "5", true, "2");
  EXPECT_EQ(t.bas, -1E308);
  EXPECT_EQ(t.haut, 2);
  EXPECT_FALSE(t.echangees);
  t = LitTroncature(true, "2.5", true, "3.5");
  TroncatureEntiere(t);
  EXPECT_EQ(t.bas, 2);  // half to even
  EXPECT_EQ(t.haut, 4);
  t = LitTroncature(false, "", false, "");
  TroncatureEntiere(t);
  EXPECT_EQ(t.bas, -2147483648.0);
  EXPECT_EQ(t.haut, 2147483647.0);
}

TEST(AppliqueSupport, BoundsOutsideAreDropped) {
  // A gamma law on [0, inf): a left bound of -1 goes, its box showing 0.
  Troncature t = LitTroncature(true, "-1", false, "");
  TroncatureSupport r = AppliqueSupport(t, 0, Infini);
  EXPECT_TRUE(r.gaucheAbandonnee);
  EXPECT_FALSE(t.gauche);
  EXPECT_EQ(t.bas, 0);
  // Left dropped onto a right bound at the same place: both go.
  t = LitTroncature(true, "-1", true, "0");
  r = AppliqueSupport(t, 0, Infini);
  EXPECT_FALSE(t.droite);
  EXPECT_EQ(t.haut, 1E308);
  // Right at or below the lower end, or beyond the upper end.
  t = LitTroncature(false, "", true, "0");
  EXPECT_TRUE(AppliqueSupport(t, 0, 1).droiteAbandonnee);
  EXPECT_EQ(t.haut, 1);
  t = LitTroncature(true, "1", true, "2");
  r = AppliqueSupport(t, 0, 1);
  EXPECT_TRUE(r.gaucheAbandonnee);  // left at the upper end
  EXPECT_TRUE(r.droiteAbandonnee);
  t = LitTroncature(true, "0", true, "0.5");
  r = AppliqueSupport(t, -Infini, Infini);
  EXPECT_FALSE(r.gaucheAbandonnee || r.droiteAbandonnee);
  EXPECT_TRUE(t.gauche && t.droite);
}

TEST(RefusTransformation, DomainOfV) {
  EXPECT_EQ(RefusTransformation("X=arcsinus(V) [-1<=V<=1]", -Infini, Infini), 10);
  EXPECT_EQ(RefusTransformation("X=arcsinus(V) [-1<=V<=1]", 0, 1), 0);
  EXPECT_EQ(RefusTransformation("X=log[(1-sqr(1-V))/(1+sqr(1-V))] [-1<=V<=1]", -2, 1), 10);
  EXPECT_EQ(RefusTransformation("X=double(V) (V>ZERO)", -Infini, Infini), 9);
  EXPECT_EQ(RefusTransformation("X=double(V) (V>ZERO)", 0, Infini), 0);
  EXPECT_EQ(RefusTransformation("X=V^2", -Infini, Infini), 0);
}

TEST(Standardise, ChiSquareTwoDegrees) {
  // Chi-square with 2 df: mean 2, variance 4.
  const std::optional<Standardisation> s = Standardise(0, 1, 2, 4, false, false);
  ASSERT_TRUE(s);
  EXPECT_EQ(s->position, "-1");
  EXPECT_EQ(s->echelle, "0.5");
  EXPECT_FALSE(Standardise(0, 1, 0, 0, false, false));
  EXPECT_FALSE(Standardise(0, 1, 0, 1, true, false));  // Cauchy: no mean
  EXPECT_FALSE(Standardise(0, 1, 0, 1, false, true));
}

}  // namespace
