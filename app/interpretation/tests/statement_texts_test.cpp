// The texts of a run of the statements, from limits and guarantees set by
// hand: the forms of the three statements by mode, the approximation mark, the
// failure text, the summary lines and the interval kinds with their marks.
#include "app/interpretation/statement_texts.h"

#include <gtest/gtest.h>

#include "app/interpretation/tests/student_effect.h"

namespace {

class StatementTexts : public ::testing::Test {
 protected:
  StatementTexts() {
    d_.ModeDistribution = 1;
    d_.MelangeP = Un(1);
    d_.EtiquetteParametre = "¤d";
    d_.MinimaDistri = {0, -1e300, -1e300};
    d_.MaximaDistri = {0, 1e300, 1e300};
    d_.DecimalesProbabilites = 2;
    t_.DecimalesLimites = 3;
    t_.EtiquetteEcart = "¤d";
    t_.MinAbscisses = {0, -1, -1, -1};
    t_.MaxAbscisses = {0, 3, 3, 3};
    t_.MotGarantie = "guarantee";
    t_.SigneEchelleInverse = "=";
    t_.CalculImpossible = "unable to compute";
    r_.Enonces12 = true;
    r_.LimInf = {0, -0.5, -1e300, 0.5};
    r_.LimSup = {0, 0.5, 0.5, 1.9};
    r_.GarantieEnonce = {0, 0.0925, 0.9041, 0.8082};
  }
  TextesEnonces Ecrit() const { return EcritTextesEnonces(d_, r_, t_); }
  DonneesEnonces d_;
  ResultatsEnonces r_;
  DonneesTextes t_;
};

TEST_F(StatementTexts, ASignedEffect) {
  const TextesEnonces x = Ecrit();
  EXPECT_EQ(x.Enonce[1], "|¤d|<0.500");
  EXPECT_EQ(x.Enonce[2], "¤d>0.500");
  EXPECT_EQ(x.Enonce[3], "0.500<¤d#<1.900");
  EXPECT_EQ(x.Garantie[1], "guarantee=0.09");
  EXPECT_EQ(x.Garantie[2], "guarantee=0.90");
  EXPECT_EQ(x.Garantie[3], "guarantee=0.81");
  // Negligible between -x and x, notable to the end of the curve.
  EXPECT_EQ(x.TypesIntervalle, (std::array<int16_t, 4>{0, 3, 2, 3}));
  EXPECT_EQ(x.Limites1[2], 0.5);
  EXPECT_EQ(x.Limites2[2], 3);
  // Marks on the 0 to 1 scale of the range -1 to 3.
  EXPECT_DOUBLE_EQ(x.MarqueDebut[1], 0.125);
  EXPECT_DOUBLE_EQ(x.MarqueFin[1], 0.375);
  EXPECT_DOUBLE_EQ(x.MarqueDebut[2], 0.375);
  EXPECT_DOUBLE_EQ(x.MarqueFin[2], 1);
  EXPECT_DOUBLE_EQ(x.MarqueDebut[3], 0.375);
  EXPECT_DOUBLE_EQ(x.MarqueFin[3], 0.725);

  // After a negative observed effect the notable side is below the limit.
  r_.SigneEnonce2 = "<";
  const TextesEnonces n = Ecrit();
  EXPECT_EQ(n.Enonce[2], "¤d<0.500");
  EXPECT_EQ(n.TypesIntervalle[2], 1);
  EXPECT_EQ(n.Limites1[2], -1e300);
  EXPECT_DOUBLE_EQ(n.MarqueDebut[2], 0);
  EXPECT_DOUBLE_EQ(n.MarqueFin[2], 0.375);
}

TEST_F(StatementTexts, LimitsInUnitsOfAFactor) {
  r_.FacteurExpression = 2;
  r_.UniteExpression = "s";
  r_.LimiteBasse = 0.5;
  r_.LimiteHaute = 2;
  r_.ProbaSousLimite = 0.0959;
  r_.ProbaEntreLimites = 0.8338;
  r_.ProbaSurLimite = 0.0703;
  d_.Exprimer = true;
  const TextesEnonces x = Ecrit();
  EXPECT_EQ(x.Enonce[3], "0.250s<¤d#<0.950s");
  EXPECT_EQ(x.Resume[1], "Pr(¤d<0.250s) = 0.10");
  EXPECT_EQ(x.Resume[2], "Pr(0.250s<¤d<1.000s) = 0.83");
  EXPECT_EQ(x.Resume[3], "Pr(¤d>1.000s) = 0.07");
  // The interval data stay in the parameter's own units.
  EXPECT_EQ(x.Limites2[3], 1.9);
  // A probability left at -1 or 0 has no line.
  r_.ProbaEntreLimites = -1;
  r_.ProbaSurLimite = 0;
  const TextesEnonces y = Ecrit();
  EXPECT_EQ(y.Resume[2], "");
  EXPECT_EQ(y.Resume[3], "");
}

// Each approximate evaluation marks only its own statement.
TEST_F(StatementTexts, ApproximationsAndFailures) {
  r_.Statut[2] = 22;
  r_.StatutSup3 = 22;
  const TextesEnonces a = Ecrit();
  EXPECT_EQ(a.Garantie[1], "guarantee=0.09");
  EXPECT_EQ(a.Garantie[2], "guarantee=0.90 [A]");
  EXPECT_EQ(a.Garantie[3], "guarantee=0.81 [A]");
  EXPECT_EQ(a.Enonce[2], "¤d>0.500");

  // A failed evaluation or quantile: the failure text, no guarantee, and the
  // curve's interval kind stays 0.
  r_ = ResultatsEnonces{.LimInf = r_.LimInf, .LimSup = r_.LimSup, .GarantieEnonce = {0, 0.95, 0.95, 0.95}};
  r_.Enonces12 = true;
  r_.StatutSup1 = -1;
  r_.StatutInf3 = -1;
  const TextesEnonces e = Ecrit();
  EXPECT_EQ(e.Enonce[1], "unable to compute");
  EXPECT_EQ(e.Garantie[1], "");
  EXPECT_EQ(e.Enonce[3], "unable to compute");
  EXPECT_EQ(e.Garantie[3], "");
  EXPECT_EQ(e.Garantie[2], "guarantee=0.95");
  EXPECT_EQ(e.TypesIntervalle, (std::array<int16_t, 4>{0, 0, 2, 0}));
  EXPECT_FALSE(e.Marque[1]);
  EXPECT_FALSE(e.Marque[3]);
  r_.GarantieEnonce[2] = -1;
  EXPECT_EQ(Ecrit().Enonce[2], "unable to compute");
}

TEST_F(StatementTexts, TheFormsOfTheIntervalStatement) {
  // An absolute effect: the interval on the deviation's label, from the lower
  // limit only with two limits.
  d_.MelangeP = Un(3);
  t_.EtiquetteEcart = "¤f";
  r_.LimInf[3] = 0.2;
  EXPECT_EQ(Ecrit().Enonce[3], "¤f<1.900");
  r_.DeuxLimites = true;
  EXPECT_EQ(Ecrit().Enonce[3], "0.200<¤f<1.900");
  // Its negligible statement has no bars and shades from the start.
  EXPECT_EQ(Ecrit().Enonce[1], "¤d<0.500");
  EXPECT_EQ(Ecrit().TypesIntervalle[1], 1);
  // The standard deviation.
  d_.ModeDistribution = 2;
  d_.MelangeP = Un(1);
  d_.EtiquetteParametre = "¤s";
  const TextesEnonces s = Ecrit();
  EXPECT_EQ(s.Enonce[3], "0.200<¤s<1.900");
  EXPECT_EQ(s.Enonce[1], "¤s<0.500");
  EXPECT_EQ(s.TypesIntervalle[1], 1);
  // Several variables: only the interval statement.
  r_.Enonces12 = false;
  const TextesEnonces v = Ecrit();
  EXPECT_EQ(v.Enonce[1], "");
  EXPECT_EQ(v.Garantie[2], "");
  EXPECT_EQ(v.TypesIntervalle, (std::array<int16_t, 4>{0, 0, 0, 3}));
}

TEST_F(StatementTexts, MarksAtTheEdgesOfTheCurve) {
  // A zero span counts as 1.
  t_.MinAbscisses[3] = t_.MaxAbscisses[3] = 0.5;
  r_.LimInf[3] = 0.7;
  const TextesEnonces z = Ecrit();
  EXPECT_TRUE(z.Marque[3]);
  EXPECT_NEAR(z.MarqueDebut[3], 0.2, 1e-12);
  // An interval reduced to one edge of the curve has no mark (it would be a dot).
  t_.MinAbscisses[3] = -1;
  t_.MaxAbscisses[3] = 3;
  r_.LimInf[3] = -5;
  r_.LimSup[3] = -1;
  EXPECT_FALSE(Ecrit().Marque[3]);
  r_.LimInf[3] = 3;
  r_.LimSup[3] = 5;
  const TextesEnonces h = Ecrit();
  EXPECT_FALSE(h.Marque[3]);
  EXPECT_EQ(h.TypesIntervalle[3], 3);
  // The interval data are kept inside the distribution's bounds.
  d_.MinimaDistri = {0, 0, 0.6};
  d_.MaximaDistri = {0, 0.4, 4.5};
  const TextesEnonces b = Ecrit();
  EXPECT_EQ(b.Limites1[1], 0);
  EXPECT_EQ(b.Limites2[1], 0.4);
  EXPECT_EQ(b.Limites1[3], 3);
  EXPECT_EQ(b.Limites2[3], 4.5);
  EXPECT_EQ(b.Limites1[2], 0.5);
  EXPECT_EQ(b.Limites2[2], 0.4);
}

}  // namespace
