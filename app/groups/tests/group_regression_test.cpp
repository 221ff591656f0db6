// Reference values: the REG example (4 groups of 8, abscissae 1 to 4, means
// 2.75, 3.5, 6.25 and 9, within-group sums of squares 15.5, 6, 7.5, 12)
// fitted by hand in exact fractions: weighted least squares on the means
// (weights 8), the same as lm on the raw values; pooled s = sqrt(41/28) =
// 1.210077 on 28 df, F 126.2732 and 3.2780 as anova(lm(v ~ z + group)) gives.
#include "app/groups/group_regression.h"

#include <gtest/gtest.h>

#include <cmath>

#include "app/texts/interface_words.h"

namespace {

EntreesRegression Reg(int option, const std::string& legende = {}, int nombre = 0) {
  EntreesRegression e;
  e.structure = "g";
  e.n = {8, 8, 8, 8};
  e.y = {2.75, 3.5, 6.25, 9};
  e.s = {std::sqrt(15.5 / 7), std::sqrt(6.0 / 7), std::sqrt(7.5 / 7), std::sqrt(12.0 / 7)};
  e.z = {1, 2, 3, 4};
  e.decimales = 6;
  e.option = option;
  e.legende = legende;
  e.nombre = nombre;
  return e;
}

class GroupRegression : public ::testing::Test {
 protected:
  void SetUp() override { Langue = 0; }
};

TEST_F(GroupRegression, LinearModelOfTheRegExample) {
  const AjustementRegression r = AjusteRegression(Reg(1, "linéaire"));
  ASSERT_EQ(r.message, 0);
  EXPECT_EQ(r.titreModele, "linéaire");
  EXPECT_EQ(r.nbComposantes, 1);
  EXPECT_EQ(r.dlResiduelle, 2);
  EXPECT_NEAR(r.estimation[1], 2.15, 1e-13);
  const double ajustees[] = {2.15, 4.3, 6.45, 8.6}, contrastes[] = {-0.3, -0.1, 0.1, 0.3};
  for (int g = 1; g <= 4; ++g) {
    EXPECT_NEAR(r.moyenneAjustee[g], ajustees[g - 1], 1e-13);
    EXPECT_NEAR(r.contraste[g][1], contrastes[g - 1], 1e-15);
  }
  EXPECT_EQ(r.textesEcarts[1], "0.600000");
  EXPECT_EQ(r.textesEcarts[2], "-0.800000");
  // Sums of squares: regression 2.15^2 x 40 = 184.9, residual 194.5 - 184.9.
  EXPECT_NEAR(r.scRegression, 184.9, 1e-10);
  EXPECT_NEAR(r.scResiduelle, 9.6, 1e-10);
  // The constant term is zero up to rounding: never written as a number.
  const std::string& l = r.premiereLigneEquation;
  EXPECT_TRUE(l.empty() || l == " y = +0" || l == " y = 0") << l;
  EXPECT_EQ(r.termesEquation, "+2.150000z,");
}

TEST_F(GroupRegression, QuadraticProportionalAndInterceptModels) {
  AjustementRegression r = AjusteRegression(Reg(12, "linéaire + quadratique"));
  ASSERT_EQ(r.message, 0);
  EXPECT_EQ(r.premiereLigneEquation, " y = +2.500000");
  EXPECT_EQ(r.termesEquation, "-0.350000z,+0.500000z^2,");
  EXPECT_NEAR(r.moyenneAjustee[2], 3.8, 1e-12);
  EXPECT_EQ(r.dlResiduelle, 1);

  // Proportional: b1 = sum n z y / sum n z^2 = 64.5 / 30.
  r = AjusteRegression(Reg(9, "proportionnel"));
  ASSERT_EQ(r.message, 0);
  EXPECT_EQ(r.premiereLigneEquation, " y = +2.150000z");
  EXPECT_EQ(r.termesEquation, "");
  EXPECT_NEAR(r.moyenneAjustee[4], 4 * 2.15, 1e-12);
  EXPECT_EQ(r.dlResiduelle, 3);
  EXPECT_EQ(r.abscisseTraceMin, 0);

  r = AjusteRegression(Reg(8, "ordonnée/origine"));
  ASSERT_EQ(r.message, 0);
  EXPECT_EQ(r.textesAjustees[1], "/");
  EXPECT_EQ(r.textesEcarts[3], "/");
  EXPECT_EQ(r.termesEquation, "");
  EXPECT_EQ(r.dlResiduelle, 0);
}

TEST_F(GroupRegression, ModelTitlesAndTheSaturatedModel) {
  EXPECT_EQ(AjusteRegression(Reg(4, "", 2)).titreModele, "degré 2");
  const AjustementRegression haut = AjusteRegression(Reg(4, "", 9));
  EXPECT_EQ(haut.titreModele, "degré 3") << "reduced to k - 1";
  EXPECT_EQ(haut.degre, 3);
  EXPECT_EQ(AjusteRegression(Reg(14, "composantes 1 à", 1)).titreModele, "degré 1");
  const AjustementRegression sature = AjusteRegression(Reg(14, "composantes 1 à", 3));
  EXPECT_EQ(sature.titreModele, "composantes 1 à 3");
  EXPECT_EQ(sature.dlResiduelle, 0);
  for (int g = 1; g <= 4; ++g) EXPECT_EQ(sature.textesEcarts[g], "0");
  EXPECT_EQ(sature.textesAjustees[4], "9.000000");
  EntreesRegression e = Reg(22);
  e.degres = {true, false, true};
  const AjustementRegression liste = AjusteRegression(e);
  EXPECT_EQ(liste.titreModele, "composantes de degrés: 1 3");
  EXPECT_EQ(liste.nbComposantesChoisies, 2);
  EXPECT_EQ(liste.degre, 3);
}

TEST_F(GroupRegression, EffectsOfTheLinearFitWithEqualVariances) {
  const AjustementRegression r = AjusteRegression(Reg(1, "linéaire"));
  ASSERT_EQ(r.message, 0);
  const auto& R = r.regression;
  const auto& Q = r.residuelle;
  EXPECT_NEAR(R.ecartTypeCommun, 1.2100767, 1e-7);
  EXPECT_EQ(R.dlTest, 28);
  EXPECT_NEAR(R.b, 1 / std::sqrt(40.0), 1e-15);
  EXPECT_NEAR(R.effet, 2.15, 1e-13);
  EXPECT_NEAR(std::pow(R.effet / R.ecartTypeEffet, 2), 126.2732, 1e-4);
  EXPECT_EQ(Q.texteDl, "2");
  EXPECT_NEAR(std::pow(Q.effet / Q.ecartTypeEffet, 2), 3.2780, 1e-4);
  EXPECT_NEAR(r.correlationLineaire, std::sqrt(184.9 / 194.5), 1e-12);
  EXPECT_NEAR(r.penteDroite, 2.15, 1e-13);

  // A null hypothesis: the effect is b - h0 and the model's sum of squares follows.
  EntreesRegression e = Reg(1, "linéaire");
  e.hypo = 2;
  const AjustementRegression h = AjusteRegression(e);
  EXPECT_NEAR(h.regression.effet, 0.15, 1e-13);
  EXPECT_NEAR(h.scRegression, 0.15 * 0.15 * 40, 1e-11);

  // Two components with equal sizes: sqrt(2 SS / ((k - 1) n)).
  const AjustementRegression deux = AjusteRegression(Reg(12, "linéaire + quadratique"));
  EXPECT_NEAR(deux.regression.effet, std::sqrt(2 * deux.scRegression / (3 * 8.0)), 1e-12);
  // One residual degree of freedom: the sign opposite to the left-out cubic estimate.
  EXPECT_EQ(deux.composanteResiduelle, 3);
  EXPECT_EQ(deux.residuelle.effet > 0, deux.estimation[3] < 0);
}

TEST_F(GroupRegression, SpecificGroupsAndTheApproximation) {
  // Three equally spaced groups, linear: the middle one is left out when the box is ticked.
  EntreesRegression e;
  e.structure = "g";
  e.y = {1, 2, 4};
  e.s = {1, 3, 2};
  e.z = {1, 2, 3};
  e.n = {8, 8, 8};
  e.option = 1;
  e.specifique = true;
  AjustementRegression r = AjusteRegression(e);
  ASSERT_EQ(r.message, 0);
  EXPECT_EQ(r.regression.dlTest, 14);
  EXPECT_NEAR(r.regression.ecartTypeCommun, std::sqrt((7 * 1 + 7 * 4) / 14.0), 1e-14);
  // Without equality: nu = 2 E^2 / V + 4 from the contrast's groups (c = -1/2, 1/2).
  e.egalite = false;
  e.legendeSans = "sans";
  r = AjusteRegression(e);
  ASSERT_EQ(r.message, 0);
  const double rr = 7.0 / 5, u = 0.25 / 8;
  const double E = rr * u * (1 + 4), V = u * u * rr * rr * 2 / 3 * (1 + 16);
  EXPECT_NEAR(r.regression.dlTest, 2 * E * E / V + 4, 1e-12);
  EXPECT_EQ(r.regression.decimalesDl, 2);
  EXPECT_EQ(r.regression.texteCondition, " - sans égalité des variances");
  // A group of the contrast under 6 observations: message 320.
  e.n = {5, 8, 8};
  EXPECT_EQ(AjusteRegression(e).message, 320);
  // The middle group is outside the linear contrast but inside the residual's quadratic one.
  e.n = {8, 5, 8};
  EXPECT_EQ(AjusteRegression(e).message, 320);
}

TEST_F(GroupRegression, Stops) {
  EntreesRegression e = Reg(1);
  e.z = {1, 2, 1, 4};
  AjustementRegression r = AjusteRegression(e);
  EXPECT_EQ(r.message, 402);
  EXPECT_EQ(r.titre, 2);
  EXPECT_EQ(r.groupe, 3);
  e = Reg(22);
  EXPECT_EQ(AjusteRegression(e).message, 403);
  e = Reg(0, "moyenne");
  e.n = {8};
  e.y = {2};
  e.z = {1};
  r = AjusteRegression(e);
  EXPECT_EQ(r.message, 3);
  EXPECT_EQ(r.titre, 22);
  // A size of 0 everywhere makes a moment zero: a computing failure.
  e = Reg(1);
  e.n = {0, 0, 0, 0};
  EXPECT_EQ(AjusteRegression(e).message, 3);
}

TEST_F(GroupRegression, OccasionsComponentVariances) {
  // Two occasions, V = ((4, 1), (1, 9)): the linear contrast (-1, 1) has variance 4 - 2 + 9.
  EntreesRegression e;
  e.structure = "o";
  e.n = {5, 5};
  e.y = {1, 3};
  e.z = {1, 2};
  e.covariances = {4, 1, 9};
  e.dlq = 4;
  e.option = 1;
  const AjustementRegression r = AjusteRegression(e);
  ASSERT_EQ(r.message, 0);
  EXPECT_NEAR(r.contraste[1][1], -1, 1e-15);
  EXPECT_NEAR(r.varianceComposante[1], 11, 1e-12);
  EXPECT_NEAR(r.estimation[1], 2, 1e-15);
  EXPECT_NEAR(r.regression.ecartTypeEffet, std::sqrt(11.0 / 5), 1e-14);
  EXPECT_EQ(r.regression.dlTest, 4);
}

}  // namespace
