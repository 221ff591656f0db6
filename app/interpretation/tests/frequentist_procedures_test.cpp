// The frequentist procedures: tests of a negligible, non-negligible and
// notable effect for typed limits, confidence intervals for a chosen
// guarantee, their texts in both languages and the failures of the
// evaluations.
#include "app/interpretation/frequentist_procedures.h"

#include <gtest/gtest.h>

#include <cmath>

#include "app/distributions/codes/distribution_codes.h"
#include "app/distributions/tests/built_libraries.h"
#include "app/interpretation/tests/student_effect.h"

namespace {

// Reference values from mpmath at 30 digits: Student's t by the regularized
// incomplete beta, the F law likewise; Lambda-prime P(Z + t√(W/ν) <= x) and
// the noncentral t P((Z + δ)/√(W/ν) <= x) by quadrature over W ~ χ²(ν);
// quantiles by findroot. ν = 10 throughout.
constexpr double kP14 = 0.191765352194636557;   // 2·pt(-1.4)
constexpr double kP16 = 0.0703408786281587004;  // pt(-1.6)
constexpr double kP24 = 0.0373156460619571295;  // 2·pt(-2.4)
constexpr double kNeg95 = 2.10623056140583789;  // qt(0.95)·0.5 + 1.2
// Absolute effect, q = 2, F = 3, scale 0.5 (observed √1.5·0.5):
constexpr double kF03 = 0.686725001022103501;  // limit 0.3: 1 - pf(0.3903, 2, 10)
constexpr double kF10 = 0.149307180925697808;  // limit 1: (1 - pf(1.2020, 1, 10))/2
// Calibrated effect, t' = 2.5, scale 0.4:
constexpr double kC05 = 0.254607152261282401;  // limit 0.5: Lp(1.25; 2.5) + tnc(0; 1.25)
constexpr double kC15 = 0.125688428401603975;  // limit 1.5: 1 - Lp(3.75; 2.5)
constexpr double kC95 = 1.73025195946122132;   // 0.4 × the 0.95 quantile of Lp(2.5)

// The Student effect with its label and a guarantee.
DonneesEnonces EffetStudent() {
  DonneesEnonces d = Student();
  d.EtiquetteParametre = "¤d";
  d.Proba = "0.90";
  return d;
}

ContexteFrequentiste Contexte(int16_t langue = 0) {
  ContexteFrequentiste c;
  c.Langue = langue;
  c.DecimalesDistribution = 2;
  c.DecimalesLimites = 3;
  c.MotNegligeable = langue == 0 ? "négligeable?" : "negligible?";
  c.MotNotable = "notable?";
  c.CalculImpossible = langue == 0 ? "calcul impossible" : "unable to compute";
  return c;
}

// Statement results as CalculeEnonces leaves them, for the cases its
// distributions do not cover.
ResultatsEnonces Limite(double x) {
  ResultatsEnonces r;
  r.LimSup[1] = x;
  r.Precision = 0.01;
  r.ProbaDonnee = 0.9;
  return r;
}

// The evaluations by code, one of them failing on demand.
class Defaillant : public EvaluateurFrequentiste {
 public:
  double Repartition(const std::string& code, double x, const ParametresLoi& p, double precision,
                     int16_t& statut) override {
    if (code == echec) return statut = -1, -1;
    return vrai.Repartition(code, x, p, precision, statut);
  }
  double Quantile(const std::string& code, double proba, double bas, double haut, const ParametresLoi& p,
                  double precision, int16_t& statut) override {
    if (code == echec && proba == probaEchec) return statut = -1, -1;
    return vrai.Quantile(code, proba, bas, haut, p, precision, statut);
  }
  double QuantilePsi(double proba, double echelle, double dl1, double dl2, double tiers, double precision,
                     int16_t& statut) override {
    if (echec == "ps2") return statut = -1, -1;
    return vrai.QuantilePsi(proba, echelle, dl1, dl2, tiers, precision, statut);
  }
  std::string echec;
  double probaEchec = -1;
  EvaluateurFrequentisteParCode vrai;
};

class Frequentist : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(BibliothequesConstruites());
    InitialiseCodesDistributions();
  }
  ResultatsFrequentistes Calcule(const DonneesEnonces& d, const ContexteFrequentiste& c = Contexte()) {
    CalculeEnonces(d, enonces_, r_);
    return Calcule(d, r_, c);
  }
  ResultatsFrequentistes Calcule(const DonneesEnonces& d, const ResultatsEnonces& r,
                                 const ContexteFrequentiste& c = Contexte()) {
    ResultatsFrequentistes f;
    CalculeFrequentistes(d, r, c, ev_, f);
    return f;
  }
  EvaluateurParCode enonces_;
  ResultatsEnonces r_;
  Defaillant ev_;
};

TEST_F(Frequentist, TestsForTypedLimits) {
  struct Cas {
    const char* limite;
    double p;
    bool significatif;
    const char* freq[5];
  };
  const Cas cas[] = {
      // Above the limit: is the effect not negligible? p = Pr(|T| > 1.4).
      {"0.5",
       kP14,
       false,
       {"", "test: non négligeable? H{0#: |¤d|<0.500", "    t=1.40  p=0.19", "test: notable? H{0#: ¤d<0.500",
        "    t=1.40  p=0.10"}},
      // Below it: is it negligible? p = Pr(|T| > 1.6)/2, significant at 0.90.
      {"2",
       kP16,
       true,
       {"", "test: négligeable? H{0#: |¤d|>2.000", "    t=1.60  p=0.07", "test: notable? H{0#: ¤d<2.000",
        "    t=-1.60  p=0.93"}},
      // A limit of 0 tests equality and is never coloured.
      {"0",
       kP24,
       false,
       {"", "test: non négligeable? H{0#: |¤d|=0", "    t=2.40  p=0.04", "test: notable? H{0#: ¤d<0",
        "    t=2.40  p=0.02"}},
  };
  for (const Cas& c : cas) {
    DonneesEnonces d = EffetStudent();
    d.ModeLimite = true;
    d.Limite1 = c.limite;
    const ResultatsFrequentistes f = Calcule(d);
    EXPECT_NEAR(f.PValeurTest, c.p, 1e-5) << c.limite;
    EXPECT_EQ(f.StatutTest, 0) << c.limite;
    EXPECT_EQ(f.Significatif, c.significatif) << c.limite;
    EXPECT_TRUE(f.CouleurNotable);
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(f.Freq[k], c.freq[k]) << c.limite << " Freq(" << k << ")";
  }
}

TEST_F(Frequentist, ColourAndUnitsOfTheTest) {
  DonneesEnonces d = EffetStudent();
  d.ModeLimite = true;
  d.Limite1 = "2";
  // At a probability of one half or below the p-value is never coloured.
  d.Proba = "0.5";
  EXPECT_FALSE(Calcule(d).Significatif);
  // p = 0.0703 is significant at 0.90, not at 0.95.
  d.Proba = "0.95";
  EXPECT_FALSE(Calcule(d).Significatif);
  // Limits in units of s = 2 are shown in those units.
  d.Proba = "0.90";
  d.Limite1 = "1";
  d.Exprimer = true;
  d.Fonction = 2;
  d.EcartTypeS = 2;
  const ResultatsFrequentistes f = Calcule(d);
  EXPECT_NEAR(f.PValeurTest, kP16, 1e-5);
  EXPECT_EQ(f.Freq[1], "test: négligeable? H{0#: |¤d|>1.000s");
  EXPECT_EQ(f.Freq[3], "test: notable? H{0#: ¤d<1.000s");
}

TEST_F(Frequentist, IntervalsForAGuarantee) {
  DonneesEnonces d = EffetStudent();
  d.Proba = "0.95";
  ResultatsFrequentistes f = Calcule(d);
  EXPECT_NEAR(f.LimiteNegligeable, kNeg95, 1e-6);
  EXPECT_EQ(f.Freq[1], "intervalle de confiance 1-¤a=0.95");
  EXPECT_EQ(f.Freq[2], "· pour |¤d|: négligeable? [0 , 2.106]");
  EXPECT_EQ(f.Freq[3], "· pour |¤d|: non négligeable? [0.086 , infini[");
  EXPECT_EQ(f.Freq[4], "· pour ¤d: notable? [0.294 , infini[");
  EXPECT_TRUE(f.CouleurNotable);
  EXPECT_FALSE(f.Significatif);

  ContexteFrequentiste c = Contexte(1);
  c.SigneEchelleInverse = ">";
  f = Calcule(d, c);
  EXPECT_EQ(f.Freq[1], "confidence interval 1-¤a>0.95");
  EXPECT_EQ(f.Freq[2], "· for |¤d|: negligible? [0 , 2.106]");
  EXPECT_EQ(f.Freq[3], "· for |¤d|: non negligible? [0.086 , infinity[");

  // A negative effect: the notable limit bounds it from above.
  d.MelangeD = Un(-1.2);
  f = Calcule(d);
  EXPECT_EQ(f.Freq[3], "· pour |¤d|: non négligeable? [0.086 , infini[");
  EXPECT_EQ(f.Freq[4], "· pour ¤d: notable? ]-infini , -0.294]");

  // An interval around 0 leaves no non-negligible part above 0.
  d.MelangeD = Un(0.3);
  f = Calcule(d);
  EXPECT_NEAR(f.LimiteNegligeable, kNeg95 - 0.9, 1e-6);
  EXPECT_EQ(f.LimiteNonNegligeable, 0);
  EXPECT_EQ(f.Freq[3], "· pour |¤d|: non négligeable? [0 , infini[");
}

// q = 2: the effect is a root mean square, its statistic an F.
TEST_F(Frequentist, AbsoluteEffect) {
  DonneesEnonces d = EffetStudent();
  d.MelangeP = Un(2);
  d.MelangeA = Un(3);
  d.ModeLimite = true;
  ResultatsFrequentistes f = Calcule(d, Limite(0.3));
  EXPECT_NEAR(f.EffetAbsoluObserve, std::sqrt(1.5) * 0.5, 1e-12);
  EXPECT_NEAR(f.PValeurTest, kF03, 1e-5);
  EXPECT_EQ(f.Freq[1], "test: non négligeable? H{0#: ¤d<0.300");
  EXPECT_EQ(f.Freq[2], "    F=0.39  p=0.69");
  // No notable test for an absolute effect.
  EXPECT_EQ(f.Freq[3], "");
  EXPECT_EQ(f.Freq[4], "");
  EXPECT_FALSE(f.CouleurNotable);
  f = Calcule(d, Limite(1));
  EXPECT_NEAR(f.PValeurTest, kF10, 1e-5);
  EXPECT_EQ(f.Freq[1], "test: négligeable? H{0#: ¤d>1.000");
  EXPECT_EQ(f.Freq[2], "    F=0.60  p=0.15");

  // Guarantee: N is the observed effect less the interval's upper limit.
  d.ModeLimite = false;
  ResultatsEnonces r = Limite(0);
  r.Precision = 1e-9;
  r.ProbaDonnee = r.GarantieEnonce[1] = 0.95;
  r.LimSup[3] = 0.2;
  f = Calcule(d, r);
  EXPECT_NEAR(f.LimiteNonNegligeable, std::sqrt(1.5) * 0.5 - 0.2, 1e-12);
  // The negligible limit: the one-sided Student quantile over √q.
  EXPECT_NEAR(f.LimiteNegligeable, (kNeg95 - 1.2) / std::sqrt(2) + std::sqrt(1.5) * 0.5, 1e-6);
  EXPECT_EQ(f.Freq[4], "");
}

// Calibrated effect t' = 2.5 with scale 0.4.
TEST_F(Frequentist, CalibratedEffect) {
  DonneesEnonces d = EffetStudent();
  d.ModeDistribution = 3;
  d.MelangeA = Un(2.5);
  d.MelangeE = Un(0.4);
  d.ModeLimite = true;
  ResultatsEnonces r = Limite(0.5);
  r.Precision = 1e-8;
  r.LimSup[2] = 0.5;
  r.GarantieEnonce[2] = 0.9;
  ResultatsFrequentistes f = Calcule(d, r);
  EXPECT_NEAR(f.PValeurTest, kC05, 1e-6);
  EXPECT_EQ(f.Freq[1], "test: non négligeable? H{0#: |¤d|<0.500");
  EXPECT_EQ(f.Freq[2], "    t'=2.50  p=0.25");
  EXPECT_EQ(f.Freq[4], "    t'=2.50  p=0.10");
  // At the window's accuracy of 0.01.
  EXPECT_NEAR(Calcule(d, Limite(0.5)).PValeurTest, kC05, 0.01);
  r.LimSup[1] = 1.5;
  f = Calcule(d, r);
  EXPECT_NEAR(f.PValeurTest, kC15, 1e-6);
  EXPECT_EQ(f.Freq[1], "test: négligeable? H{0#: |¤d|>1.500");

  // Not available for an absolute calibrated effect beyond the limit.
  d.MelangeP = Un(2);
  d.MelangeA = Un(12.5);
  f = Calcule(d, Limite(0.5));
  EXPECT_EQ(f.StatutTest, 1);
  EXPECT_EQ(f.Freq[2], "    F'=6.25  procédure non disponible");
  f = Calcule(d, Limite(0.5), Contexte(1));
  EXPECT_EQ(f.Freq[2], "    F'=6.25  unavailable procedure");

  // Guarantee 0.95: the negligible limit is the Lambda-prime quantile.
  d.MelangeP = Un(1);
  d.MelangeA = Un(2.5);
  d.ModeLimite = false;
  r = Limite(0);
  r.Precision = 1e-9;
  r.ProbaDonnee = r.GarantieEnonce[1] = 0.95;
  r.LimInf[3] = 0.4;
  r.LimSup[3] = 1.6;
  r.LimSup[2] = 0.5;
  f = Calcule(d, r);
  EXPECT_NEAR(f.LimiteNegligeable, kC95, 1e-6);
  EXPECT_EQ(f.Freq[2], "· pour |¤d|: négligeable? [0 , 1.730]");
  EXPECT_EQ(f.Freq[3], "· pour |¤d|: non négligeable? [0.400 , infini[");
  EXPECT_EQ(f.Freq[4], "· pour ¤d: notable? [0.500 , infini[");
  // The quantile at 1 - g fails the non-negligible part only.
  ev_.echec = "Lp";
  ev_.probaEchec = 1 - 0.95;
  f = Calcule(d, r);
  EXPECT_EQ(f.Freq[2], "· pour |¤d|: négligeable? [0 , 1.730]");
  EXPECT_EQ(f.Freq[3], "calcul impossible");
}

TEST_F(Frequentist, FailedEvaluations) {
  DonneesEnonces d = EffetStudent();
  d.ModeLimite = true;
  d.Limite1 = "2";
  ev_.echec = "psi";
  ResultatsFrequentistes f = Calcule(d);
  EXPECT_EQ(f.StatutTest, -1);
  EXPECT_EQ(f.Freq[2], "    t=1.60  calcul impossible");
  EXPECT_FALSE(f.Significatif);
  // A failed notable statement leaves out its test.
  ResultatsEnonces r = r_;
  r.Statut[2] = -1;
  f = Calcule(d, r);
  EXPECT_EQ(f.Freq[3], "");
  EXPECT_EQ(f.Freq[4], "");

  d.ModeLimite = false;
  d.Proba = "0.95";
  ev_.echec = "ps2";
  f = Calcule(d);
  EXPECT_EQ(f.StatutNegligeable, -1);
  EXPECT_EQ(f.Freq[2], "calcul impossible");
  EXPECT_EQ(f.Freq[3], "· pour |¤d|: non négligeable? [0.086 , infini[");
  r = r_;
  r.StatutSup2 = -1;
  EXPECT_EQ(Calcule(d, r).Freq[4], "");
}

TEST_F(Frequentist, NothingForAStandardDeviation) {
  DonneesEnonces d = EffetStudent();
  d.ModeDistribution = 2;
  d.ModeLimite = true;
  const ResultatsFrequentistes f = Calcule(d, Limite(0.5));
  for (int k = 1; k <= 4; ++k) EXPECT_EQ(f.Freq[k], "") << k;
  EXPECT_FALSE(f.Significatif);
}

}  // namespace
