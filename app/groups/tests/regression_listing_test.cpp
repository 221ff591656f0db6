// Reference values: the REG example (4 groups of 8, abscissae 1 to 4, means
// 2.75, 3.5, 6.25 and 9), as R 4.2 gives them: anova(lm(v ~ z + group)) on
// the raw values (pooled s = sqrt(41/28) on 28 df, regression SS 184.9,
// residual SS 9.6) and lm on the means with weights 8 (quadratic SS 8, cubic
// SS 8/5); checked again with exact fractions in python. The degrees of
// freedom and scale without equal variances from exact fractions and mpmath.
#include "app/groups/regression_listing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "app/support/number_display.h"
#include "app/texts/effect_words.h"
#include "app/texts/interface_words.h"

namespace {

constexpr double kPoole = 1.2100767390069630;  // sqrt(41/28)

// The words and the notation are globals shared by the tests, so they are set again before each
// one. Langue comes before InitialiseMotsDefaut because the default words depend on it.
class RegressionListing : public ::testing::Test {
 protected:
  void SetUp() override {
    Langue = 0;
    InitialiseMotsDefaut();
    // The expected labels, such as t=d/e= and cm1=(d/ab)^2=, are spelled with this d.
    NotationObservee = "d";
  }

  // Each deviation is sqrt(SS/7), so 7 s^2 gives back the within-group sums of squares, 41 in all
  // on 4 x 7 = 28 df. The linear contrast of four equally spaced groups has no zero coefficient,
  // so specifique leaves no group out and the 28 df stand.
  static EntreesRegression Reg(int option, const std::string& legende) {
    EntreesRegression e;
    e.structure = "g";
    e.n = {8, 8, 8, 8};
    e.y = {2.75, 3.5, 6.25, 9};
    e.s = {std::sqrt(15.5 / 7), std::sqrt(6.0 / 7), std::sqrt(7.5 / 7), std::sqrt(12.0 / 7)};
    e.z = {1, 2, 3, 4};
    e.dlq = 0;
    e.decimales = 4;
    e.option = option;
    e.legende = legende;
    e.specifique = true;
    e.legendeSans = "sans";
    return e;
  }
  static LibellesListeRegression Libelles() {
    return {"moyenne", "linéaire", "moyennes observées", "moyennes ajustées", "résiduelle"};
  }
  // Matches whole lines and returns the first match, or l.size() when there is none; a caller must
  // check the result before using it as an index.
  static size_t Position(const std::vector<std::string>& l, const std::string& ligne) {
    return size_t(std::find(l.begin(), l.end(), ligne) - l.begin());
  }
  static bool Contient(const std::vector<std::string>& l, const std::string& ligne) {
    return Position(l, ligne) < l.size();
  }
};

TEST_F(RegressionListing, LinearFitOfTheRegExample) {
  const EntreesRegression e = Reg(1, "linéaire");
  const AjustementRegression r = AjusteRegression(e);
  ASSERT_EQ(r.message, 0);
  // The F and p texts are handed in ready made. The listing places them and adds (F=t^2) when the
  // effect has one degree of freedom.
  const auto l = LignesListeRegression(e, r, Libelles(), "F=126.2732   p=0.000", "F=3.2780   p=0.053");
  EXPECT_EQ(l[0], "plus...");
  EXPECT_EQ(l[1], "+++ linéaire +++");  // the linear model has no least-squares-line block
  EXPECT_TRUE(Contient(l, "      +2.150000z"));
  EXPECT_TRUE(Contient(l, "degrés de liberté t: 28"));
  // 184.9 / (41/28) = 126.2732, and t is its root.
  EXPECT_TRUE(Contient(l, "t=d/e=" + FormateNombre(std::sqrt(126.27317073170731), 4)));
  EXPECT_TRUE(Contient(l, "F=126.2732   p=0.000 (F=t^2)"));
  EXPECT_TRUE(Contient(l, "dl1= 1"));
  EXPECT_TRUE(Contient(l, "dl2= 28"));
  // b is 1/sqrt(40), where 40 = 8 x (2.25 + 0.25 + 0.25 + 2.25) is the weighted sum of squares of
  // the centred abscissae.
  EXPECT_TRUE(Contient(l, "e=bs=" + FormateNombre(kPoole / std::sqrt(40.0), 4)));
  EXPECT_TRUE(Contient(l, "cm1=(d/ab)^2=" + FormateNombre(184.9, 4)));
  const size_t forme = Position(l, "forme linéaire:");
  ASSERT_LT(forme + 4, l.size());
  // These are the coefficients that turn the means into the effect: -0.3 x 2.75 - 0.1 x 3.5 + 0.1
  // x 6.25 + 0.3 x 9 = 2.15.
  EXPECT_EQ(l[forme + 1], "-0.300000000");
  EXPECT_EQ(l[forme + 2], "-0.100000000");
  EXPECT_EQ(l[forme + 3], "0.100000000");
  EXPECT_EQ(l[forme + 4], "0.300000000");
  // The residual: two degrees of freedom, no "t=" line, no blank after "=", no linear form.
  const size_t res = Position(l, "+++ résiduelle +++");
  ASSERT_LT(res + 2, l.size());
  EXPECT_GT(res, forme);
  EXPECT_EQ(l[res + 1], "degrés de liberté F: 2  et  28");
  // With several components the effect is a magnitude, the root of the residual sum of squares
  // over all 32 observations.
  EXPECT_EQ(l[res + 2], "l=" + FormateNombre(std::sqrt(9.6 / 32), 4));
  EXPECT_EQ(l[res + 10], "F=3.2780   p=0.053");
  EXPECT_EQ(l[res + 11], "dl1=2");
  EXPECT_EQ(l[res + 12], "dl2=28");
  // 9.6 / 2 = 4.8, which over 41/28 gives the F of 3.2780.
  EXPECT_EQ(l[res + 13], "cm1=(l/ab)^2=" + FormateNombre(4.8, 4));
  EXPECT_EQ(l.back(), "sc2=" + FormateNombre(41.0, 4));  // 28 (s/a)^2 with a = 1

  CadreResultatRegression c = TextesCadreRegression(e, r, false);
  EXPECT_EQ(c.EtiEffet, "effet");
  EXPECT_EQ(c.EtiCal, "effet cal.");
  EXPECT_EQ(c.GrandeurEffet, "2.1500");
  EXPECT_EQ(c.EcartType, FormateNombre(kPoole, 4));
  // The last argument selects the residual. Its two degrees of freedom give an effect without
  // sign, so the label gains MotGrandeur.
  c = TextesCadreRegression(e, r, true);
  EXPECT_EQ(c.EtiEffet, "effet" + MotGrandeur);
  EXPECT_EQ(c.EffetCal, FormateNombre(std::sqrt(0.3) / kPoole, 4));
}

TEST_F(RegressionListing, OtherModels) {
  EntreesRegression e = Reg(12, "linéaire+quadratique");
  AjustementRegression r = AjusteRegression(e);
  ASSERT_EQ(r.message, 0);
  auto l = LignesListeRegression(e, r, Libelles(), "F=x", "F=y");
  // A model other than the linear one is preceded by the block of the least-squares line, which
  // moves its own heading down to index 8.
  EXPECT_EQ(l[1], "+++ linéaire (droite de régression) +++");
  EXPECT_EQ(l[3], "      +2.150000z");
  EXPECT_EQ(l[4], " coefficient de corrélation linéaire");
  EXPECT_EQ(l[8], "+++ linéaire+quadratique +++");
  EXPECT_EQ(l[9], " y = +2.500000");
  EXPECT_EQ(l[10], "      -0.350000z");
  EXPECT_EQ(l[11], "      +0.500000z^2");
  EXPECT_EQ(l[12], "- moyennes observées");
  EXPECT_EQ(l[13], "   moyenne = 5.3750");
  EXPECT_TRUE(Contient(l, "degrés de liberté F: 2  et  28"));
  // 192.9 is the linear 184.9 plus the quadratic 8; the total is 194.5.
  EXPECT_TRUE(Contient(l, "  r^2 = v'/v = " + FormateNombre(192.9 / 194.5, 4)));
  // Only the residual (the cubic, 1 df) has a linear form: its effect over
  // the cubic estimate (-1/3) times the contrast (-1, 3, -3, 1)/6.
  const size_t forme = Position(l, "forme linéaire:");
  ASSERT_LT(forme + 4, l.size());
  EXPECT_GT(forme, Position(l, "+++ résiduelle +++"));
  // sqrt(0.05) is the size of the cubic effect, from 1.6 / 32. It is taken with the sign opposite
  // to the estimate -1/3, so dividing by the estimate and multiplying by -1/6 gives +3/6.
  EXPECT_EQ(l[forme + 1], FormateNombre(std::sqrt(0.05) * 3 / 6, 9));
  EXPECT_EQ(l[forme + 2], FormateNombre(-std::sqrt(0.05) * 9 / 6, 9));
  EXPECT_TRUE(Contient(l, "F=y (F=t^2)"));
  EXPECT_TRUE(Contient(l, "dl1=1"));

  // Proportional: no explained-variance line in the means block, "v'/v" alone.
  e = Reg(9, "proportionnelle");
  r = AjusteRegression(e);
  l = LignesListeRegression(e, r, Libelles(), "", "");
  EXPECT_TRUE(Contient(l, "  v'/v = " + FormateNombre(r.rapportVariances, 4)));
  EXPECT_EQ(std::count(l.begin(), l.end(), " proportion de variance expliquée"), 1);

  // Intercept: no equation, no means block, no residual.
  e = Reg(8, "ordonnée/origine");
  r = AjusteRegression(e);
  l = LignesListeRegression(e, r, Libelles(), "", "");
  EXPECT_FALSE(Contient(l, "- moyennes observées"));
  EXPECT_FALSE(Contient(l, "+++ résiduelle +++"));
  // With no residual degree of freedom the frame shows a slash in place of a number.
  EXPECT_EQ(TextesCadreRegression(e, r, true).GrandeurEffet, "/");
  EXPECT_EQ(TextesCadreRegression(e, r, true).EcartType, "/");

  // The component list holding degree 1 alone lists no least-squares line.
  e = Reg(22, "");
  e.degres = {true, false, false};
  r = AjusteRegression(e);
  ASSERT_EQ(r.message, 0);
  l = LignesListeRegression(e, r, Libelles(), "", "");
  EXPECT_EQ(l[1], "+++ composantes de degrés: 1 +++");
}

TEST_F(RegressionListing, WithoutEqualVariances) {
  EntreesRegression e = Reg(1, "linéaire");
  e.egalite = false;
  const AjustementRegression r = AjusteRegression(e);
  ASSERT_EQ(r.message, 0);
  // ecart is the error of the effect itself; with pooled variances it would be 1.2101 / sqrt(40) =
  // 0.1913 on 28 df.
  const double nu = 10.5466339916390370, ecart = 0.229948654953985777;
  ASSERT_NEAR(r.regression.dlTest, nu, 1e-10);
  const auto l = LignesListeRegression(e, r, Libelles(), "", "");
  EXPECT_TRUE(Contient(l, "degrés de liberté t: 10.55 [approximation]"));
  EXPECT_TRUE(Contient(l, "e=" + FormateNombre(ecart, 4) + " [approximation]"));
  EXPECT_TRUE(Contient(l, "dl2= 10.55 [approximation]"));
  // The second mean square keeps its label and carries the ratio.
  const double m2 = kPoole * kPoole * r.regression.rapportApproximation;
  EXPECT_TRUE(Contient(l, "cm2=(s/a)^2=" + FormateNombre(m2, 4) + " [approximation]"));
  // The sum of squares is rebuilt from the unrounded degrees of freedom, not from the printed
  // 10.55.
  EXPECT_TRUE(Contient(l, "sc2=" + FormateNombre(nu * m2, 4) + " [approximation]"));
  // The residual (2 df) stays pooled.
  EXPECT_TRUE(Contient(l, "dl2=28"));

  const TransmissionRegression t = TransmetRegression(r, false, "résiduelle");
  EXPECT_EQ(t.ChoixEgalite, 2);
  // No common deviation exists here, so the field stays empty and Echelle carries the whole error
  // of the effect.
  EXPECT_FALSE(t.EcartType);
  EXPECT_NEAR(t.Echelle, ecart, 1e-9);
  EXPECT_NEAR(t.DlErreur, nu, 1e-9);
  EXPECT_EQ(t.Description, "linéaire (1 dl) - sans égalité des variances");
}

TEST_F(RegressionListing, HandOverOfTheLinearFit) {
  const AjustementRegression r = AjusteRegression(Reg(1, "linéaire"));
  TransmissionRegression t = TransmetRegression(r, false, "résiduelle");
  EXPECT_EQ(t.ChoixEgalite, 1);
  ASSERT_TRUE(t.EcartType);
  EXPECT_NEAR(*t.EcartType, kPoole, 1e-12);
  // With a common deviation, Echelle is only the factor b: 1.2101 x 0.1581 gives the same 0.1913
  // error that the listing prints as e.
  EXPECT_NEAR(t.Echelle, 1 / std::sqrt(40.0), 1e-12);
  EXPECT_EQ(t.DlGroupes, 1);
  EXPECT_EQ(t.DlOccasions, 1);
  EXPECT_NEAR(t.Effet, 2.15, 1e-12);
  EXPECT_EQ(t.DlErreur, 28);
  EXPECT_EQ(t.Description, "linéaire (1 dl)");
  t = TransmetRegression(r, true, "résiduelle");
  EXPECT_EQ(t.DlGroupes, 2);
  // The squared ratio of effect to scale is the mean square: 0.3 / 0.0625 = 4.8.
  EXPECT_NEAR(t.Echelle, 0.25, 1e-12);  // sqrt(2/32)
  EXPECT_NEAR(t.Effet, std::sqrt(0.3), 1e-12);
  EXPECT_EQ(t.Description, "résiduelle/linéaire (2 dl)");
}

TEST_F(RegressionListing, EnglishWords) {
  Langue = 1;
  // Changing Langue alone is not enough: the default words have to be loaded again for the new
  // language.
  InitialiseMotsDefaut();
  const EntreesRegression e = Reg(12, "linear+quadratic");
  const AjustementRegression r = AjusteRegression(e);
  const auto l = LignesListeRegression(e, r, {"mean", "linear", "observed means", "adjusted means", "residual"}, "", "");
  EXPECT_EQ(l[0], "more...");
  EXPECT_EQ(l[1], "+++ linear (regression line) +++");
  // English also changes the symbol of the abscissa, from z to x.
  EXPECT_EQ(l[3], "      +2.150000x");
  EXPECT_TRUE(Contient(l, "degrees of freedom F: 2  and  28"));
  EXPECT_TRUE(Contient(l, "- correlation r = " + FormateNombre(r.correlationAjustement, 4)));
  EXPECT_TRUE(Contient(l, "ss1=" + FormateNombre(192.9, 4)));
  EXPECT_TRUE(Contient(l, "df1=1"));
  // The model has two components, so even its own frame, not just the residual's, is labelled as a
  // magnitude.
  EXPECT_EQ(TextesCadreRegression(e, r, false).EtiCal, "cal. effect" + MotGrandeur);
  // Puts the French words back for tests that do not go through this fixture's SetUp.
  Langue = 0;
  InitialiseMotsDefaut();
}

}  // namespace
