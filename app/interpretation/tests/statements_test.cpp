// The three statements on a distribution: limits to guarantees, guarantees to
// limits, the unit of the limits, absolute parameters and the statuses of the
// evaluations.
#include "app/interpretation/statements.h"

#include <gtest/gtest.h>

#include <cmath>

#include "app/distributions/codes/distribution_codes.h"
#include "app/distributions/tests/built_libraries.h"
#include "app/interpretation/tests/student_effect.h"

namespace {

// δ = 1.2 + 0.5·T, T Student on 10 degrees of freedom; mpmath at 30 digits
// (R's pt and qt give the same digits).
constexpr double kG1 = 0.0924971398851493;    // pt(-1.4) - pt(-3.4): |δ| < 0.5
constexpr double kF05 = 0.0958826760973183;   // pt(-1.4): δ < 0.5
constexpr double kF2 = 0.929659121371841;     // pt(1.6): δ < 2
constexpr double kQ95Sym = 2.10641390527393;  // F(x) - F(-x) = 0.95
constexpr double kQ05 = 0.293769438594162;    // 1.2 + 0.5·qt(0.05)
constexpr double kQ025 = 0.0859305740068626;  // 1.2 + 0.5·qt(0.025)
constexpr double kQ975 = 2.31406942599314;    // 1.2 + 0.5·qt(0.975)
constexpr double kF003 = 0.0206697810313268;  // pt(-2.34)

class Statements : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(BibliothequesConstruites());
    InitialiseCodesDistributions();
  }
  ResultatsEnonces Calcule(const DonneesEnonces& d) {
    ResultatsEnonces r;
    CalculeEnonces(d, ev_, r);
    return r;
  }
  EvaluateurParCode ev_;
};

TEST_F(Statements, OneLimitGivesTheThreeGuarantees) {
  DonneesEnonces d = Student();
  d.ModeLimite = true;
  d.Limite1 = "0.5";
  const ResultatsEnonces r = Calcule(d);
  EXPECT_NEAR(r.GarantieEnonce[1], kG1, 1e-6);
  EXPECT_NEAR(r.GarantieEnonce[2], 1 - kF05, 1e-6);
  // The interval from the limit to its mirror about the observed effect.
  EXPECT_NEAR(r.GarantieEnonce[3], 1 - 2 * kF05, 1e-6);
  EXPECT_DOUBLE_EQ(r.LimInf[3], 0.5);
  EXPECT_DOUBLE_EQ(r.LimSup[3], 1.9);
  EXPECT_EQ(r.LimInf[1], -0.5);
  EXPECT_EQ(r.LimInf[2], -1e300);
  EXPECT_NEAR(r.ProbaSousLimite, kF05, 1e-6);
  EXPECT_NEAR(r.ProbaSurLimite, 1 - kF05, 1e-6);
  EXPECT_EQ(r.ProbaEntreLimites, -1);
  EXPECT_EQ(r.SigneEnonce2, ">");
  EXPECT_TRUE(r.Enonces12);
  for (int k = 1; k <= 3; ++k) EXPECT_EQ(r.Statut[k], 0) << k;
  // A limit of 2 beyond the observed effect.
  d.Limite1 = "2";
  const ResultatsEnonces r2 = Calcule(d);
  EXPECT_NEAR(r2.GarantieEnonce[2], 1 - kF2, 1e-6);
  EXPECT_DOUBLE_EQ(r2.LimInf[3], 0.4);
  EXPECT_DOUBLE_EQ(r2.LimSup[3], 2);
}

TEST_F(Statements, AGuaranteeGivesTheLimits) {
  DonneesEnonces d = Student();
  d.Proba = "0.95";
  const ResultatsEnonces r = Calcule(d);
  EXPECT_EQ(r.Precision, 1e-9);
  EXPECT_NEAR(r.LimSup[1], kQ95Sym, 1e-6);
  EXPECT_NEAR(r.LimInf[1], -kQ95Sym, 1e-6);
  EXPECT_NEAR(r.LimSup[2], kQ05, 1e-6);
  EXPECT_EQ(r.LimInf[2], -1e300);
  EXPECT_NEAR(r.LimInf[3], kQ025, 1e-6);
  EXPECT_NEAR(r.LimSup[3], kQ975, 1e-6);
  for (int k = 1; k <= 3; ++k) EXPECT_EQ(r.GarantieEnonce[k], 0.95) << k;
  EXPECT_EQ(r.ProbaSousLimite, 0);
}

// Limits typed in units of s = 2: 0.25 and 1 mean 0.5 and 2.
TEST_F(Statements, TwoLimitsInUnitsOfS) {
  DonneesEnonces d = Student();
  d.ModeLimite = true;
  d.DeuxLimites = true;
  d.Limite1 = "0.25";
  d.Limite2 = "1";
  d.Exprimer = true;
  d.Fonction = 2;
  d.EcartTypeS = 2;
  const ResultatsEnonces r = Calcule(d);
  EXPECT_EQ(r.UniteExpression, "s");
  EXPECT_DOUBLE_EQ(r.LimInf[3], 0.5);
  EXPECT_DOUBLE_EQ(r.LimSup[3], 2);
  EXPECT_NEAR(r.ProbaSousLimite, kF05, 1e-6);
  EXPECT_NEAR(r.ProbaEntreLimites, kF2 - kF05, 1e-6);
  EXPECT_NEAR(r.ProbaSurLimite, 1 - kF2, 1e-6);
  EXPECT_EQ(r.LimiteBasse, 0.5);
  EXPECT_EQ(r.LimiteHaute, 2);
  EXPECT_NEAR(r.GarantieEnonce[3], kF2 - kF05, 1e-6);

  // "%": 1.5 means 0.03.
  d.DeuxLimites = false;
  d.Limite1 = "1.5";
  d.Pourcent = true;
  const ResultatsEnonces p = Calcule(d);
  EXPECT_EQ(p.UniteExpression, "%s");
  EXPECT_DOUBLE_EQ(p.LimSup[1], 0.03);
  EXPECT_NEAR(p.ProbaSousLimite, kF003, 1e-6);

  // A factor of 0 computes nothing.
  d.Fonction = 1;
  d.FonctionX = "0";
  const ResultatsEnonces z = Calcule(d);
  EXPECT_TRUE(z.FacteurNul);
  EXPECT_EQ(z.GarantieEnonce[1], 0);
  EXPECT_EQ(z.LimSup[1], 0);
}

TEST_F(Statements, AnEmptySecondLimitMeansOne) {
  DonneesEnonces d = Student();
  d.ModeLimite = true;
  d.DeuxLimites = true;
  d.Limite1 = "0.5";
  d.Limite2 = "  ";
  const ResultatsEnonces r = Calcule(d);
  EXPECT_FALSE(r.DeuxLimites);
  EXPECT_DOUBLE_EQ(r.LimSup[3], 1.9);
}

// A distribution on [0, 10] with F(x) = x/10, reporting the status it is given.
class Uniforme : public EvaluateurEnonces {
 public:
  double Repartition(const LoiMelange&, double x, int16_t sym, double, int16_t& statut) override {
    statut = statutF;
    if (statutF == -1) return -1;
    const auto F = [](double v) { return std::clamp(v / 10, 0.0, 1.0); };
    return sym == -1 ? F(x) - F(-x) : F(x);
  }
  double Quantile(const LoiMelange&, double p, int16_t, double, int16_t& statut) override {
    statut = 0;
    return 10 * p;
  }
  int16_t statutF = 0;
};

DonneesEnonces Absolue(int16_t mode) {
  DonneesEnonces d = Student();
  d.ModeDistribution = mode;
  d.MelangeP = Un(3);
  d.MinimaDistri = {0, 0, 0};
  d.ModeLimite = true;
  return d;
}

TEST(StatementsRules, AbsoluteParameters) {
  Uniforme u;
  ResultatsEnonces r;
  DonneesEnonces d = Absolue(1);
  d.Limite1 = "-4";
  CalculeEnonces(d, u, r);
  EXPECT_EQ(r.Limite1, "4");
  EXPECT_EQ(r.LimSup[1], 4);
  EXPECT_EQ(r.LimInf[1], 0);
  EXPECT_DOUBLE_EQ(r.GarantieEnonce[1], 0.4);
  EXPECT_DOUBLE_EQ(r.GarantieEnonce[2], 0.6);
  // Equal limits run the interval from the bottom of the support.
  d.DeuxLimites = true;
  d.Limite2 = "4";
  CalculeEnonces(d, u, r);
  EXPECT_EQ(r.LimInf[3], 0);
  EXPECT_EQ(r.LimSup[3], 4);
  EXPECT_DOUBLE_EQ(r.GarantieEnonce[3], 0.4);

  // Mode 2 with one limit: from x to the quantile at 1 - F(x).
  d = Absolue(2);
  d.Limite1 = "3";
  CalculeEnonces(d, u, r);
  EXPECT_DOUBLE_EQ(r.LimInf[3], 3);
  EXPECT_DOUBLE_EQ(r.LimSup[3], 7);
  EXPECT_DOUBLE_EQ(r.GarantieEnonce[3], 0.4);
  EXPECT_EQ(r.SigneEnonce2, ">");
}

TEST(StatementsRules, StatusesOfTheEvaluations) {
  Uniforme u;
  ResultatsEnonces r;
  DonneesEnonces d = Student();
  d.ModeLimite = true;
  d.Limite1 = "3";
  u.statutF = 22;
  CalculeEnonces(d, u, r);
  for (int k = 1; k <= 3; ++k) EXPECT_EQ(r.Statut[k], 22) << k;
  EXPECT_DOUBLE_EQ(r.GarantieEnonce[2], 0.7);
  // A failure leaves every statement that depends on it without a guarantee.
  u.statutF = -1;
  CalculeEnonces(d, u, r);
  for (int k = 1; k <= 3; ++k) {
    EXPECT_EQ(r.Statut[k], -1) << k;
    EXPECT_EQ(r.GarantieEnonce[k], -1) << k;
  }
  EXPECT_EQ(r.ProbaSousLimite, -1);
}

// An effect observed below 0 is stated on the other side.
TEST(StatementsRules, ANegativeEffectTurnsStatementTwo) {
  Uniforme u;
  ResultatsEnonces r;
  DonneesEnonces d = Student();
  d.MelangeD = Un(-1);
  d.ModeLimite = true;
  d.Limite1 = "3";
  CalculeEnonces(d, u, r);
  EXPECT_EQ(r.SigneEnonce2, "<");
  EXPECT_DOUBLE_EQ(r.GarantieEnonce[2], 0.3);
  EXPECT_DOUBLE_EQ(r.LimInf[3], -5);
  EXPECT_DOUBLE_EQ(r.LimSup[3], 3);
}

}  // namespace
