/*
 * Checks how observations, an optional initial distribution and optional future data are turned
 * into the laws of the curves drawn. A CalculFinal carries the inputs and is changed on the way:
 * the checks correct values and raise flags in it, the combination adds the final d, b, q and s,
 * and the capping follows. The descriptions then write codes, parameters and titles into a shared
 * DistributionsEffet. The steps must run in that order, so the tests go through the fixture's
 * Execute, except where a single check or the correlation is tested alone.
 */
#include "app/means/final_distribution.h"

#include <gtest/gtest.h>

#include <cmath>

#include "app/distributions/codes/distribution_codes.h"
#include "app/distributions/tests/built_libraries.h"
#include "app/texts/effect_words.h"
#include "app/texts/interface_words.h"

namespace {

class FinalDistribution : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure in SetUp keeps googletest from running the test body, which needs these
    // libraries.
    ASSERT_TRUE(BibliothequesConstruites());
    InitialiseCodesDistributions();
    NotationVraie = "¤d";
    NotationObservee = "d";
    NotationVraieStandardisee = "¤d/¤s";
    NotationObserveeStandardisee = "d/s";
    NotationDifference = "|¤d-d|";
    IntituleEffet = "effet";
    IntituleEcart = "écart";
    MentionCohen = "";
    MotGrandeur = ":grandeur";
    mots_ = {"effet", " par ", "écart", "écart-type", "variance", " données futures"};
  }
  // Mode 8, one variable, one degree of freedom: d 1.5, s 2, q 10, b 0.5.
  static CalculFinal Fiducial() {
    // The scale of the effect is s·b = 2 · 0.5 = 1, so the expected location 1.5 is also the ratio
    // of effect to scale.
    CalculFinal c;
    c.ModeEntree = 8;
    c.d = 1.5;
    c.s = 2;
    c.q = 10;
    c.b = 0.5;
    c.v = c.w = c.R = 1;
    return c;
  }
  // The steps of a run in their order; the failure of a check, if any.
  Echec Execute(CalculFinal& c, std::array<std::string, 5>* tags = nullptr, double* t = nullptr) {
    // Clears what an earlier run in the same test left, such as codes, titles and drawing flags.
    r_.Renouvelle();
    Echec echec = VerifieObservations(c, r_);
    if (echec()) return echec;
    if (c.Initiale) {
      echec = VerifieInitiale(c, r_);
      if (echec()) return echec;
    }
    VerifieFutur(c);
    // Message 0 marks a combination that could not be made, as distinct from the −1 of checks that
    // passed.
    if (!Combine(c, r_)) return {0, Echec::Aucune};
    ElargitEtPlafonne(c);
    const auto fin = TagsFinals(c, r_, "infini");
    if (tags) *tags = fin;
    double rapport = 0;
    DecritCourbe1(c, r_, mots_, rapport);
    if (t) *t = rapport;
    // The flags are indexed by curve number, so entry 0 belongs to no curve. They are requests: a
    // curve that cannot be described comes back as false in CourbesAffichees.
    DecritCourbes235(c, r_, mots_, {false, true, true, true});
    return echec;
  }
  DistributionsEffet r_;
  MotsCourbes mots_;
};

TEST_F(FinalDistribution, FiducialFromTheObservationsAlone) {
  CalculFinal c = Fiducial();
  std::array<std::string, 5> tags;
  ASSERT_FALSE(Execute(c, &tags)());
  EXPECT_EQ(tags[1], "1.5");
  EXPECT_EQ(tags[2], "2");
  EXPECT_EQ(tags[3], "10");
  EXPECT_EQ(tags[4], "0.5");
  EXPECT_EQ(r_.CodesFinales[1], "tg");
  const auto& f1 = r_.Finale1.P;
  EXPECT_EQ(f1[1], 1);
  EXPECT_EQ(f1[2], 10);
  EXPECT_EQ(f1[6], 1.5);
  EXPECT_EQ(f1[7], 1);
  EXPECT_EQ(r_.CodesObservations[1], "tg");
  EXPECT_EQ(r_.ParametresObservations[1].P[1], 0);
  EXPECT_EQ(r_.ParametresObservations[1].P[7], 1);
  EXPECT_EQ(r_.CodesFinales[2], "phinv");
  EXPECT_EQ(r_.Finale2.P[2], 10);
  EXPECT_EQ(r_.Finale2.P[7], 2);
  EXPECT_EQ(r_.CodesFinales[3], "Lp");
  EXPECT_EQ(r_.Finale3.P[1], 1);
  EXPECT_EQ(r_.Finale3.P[5], 1.5);
  EXPECT_EQ(r_.Finale3.P[7], 0.5);
  // The square of 1.5 / 1, the final effect over its scale.
  EXPECT_EQ(r_.RapportFinal, 2.25);
  EXPECT_EQ(r_.TitresCourbes[1], "effet ¤d");
  EXPECT_EQ(r_.TitresCourbes[2], "écart-type ¤s");
  EXPECT_EQ(r_.TitresCourbes[4], "écart ¤z=|¤d-d|");
  EXPECT_EQ(r_.FacteursFinales[3], 1);
  EXPECT_EQ((std::array<bool, 4>{false, true, true, true}), r_.CourbesAffichees);
  // The variance chosen for curve 2.
  c = Fiducial();
  // For the variance the scale is squared too: 2² = 4.
  c.EcartTypeChoisi = false;
  Execute(c);
  EXPECT_EQ(r_.CodesFinales[2], "ph2Inv");
  EXPECT_EQ(r_.Finale2.P[7], 4);
}

// The conjugate normal–inverse-gamma posterior: 1/b′² = 1/b² + 1/b0²,
// q′ = q + q0 + 1, q′s′² = qs² + q0s0² + (d − d0)²/(b² + b0²). With d 1,
// b 0.5, s 2, q 10 and d0 0, b0 1, s0 2, q0 5: d′ 0.8, b′ = 1/√5, q′ 16,
// s′ = √3.8, e′ = s′b′ = √0.76, r′ = 0.8/√0.76.
TEST_F(FinalDistribution, BayesianCombination) {
  // The weights are 1/b² = 4 and 1/b0² = 1, so d′ = (4 · 1 + 1 · 0) / 5 = 0.8. The sum of squares
  // is 40 + 20 + 1/1.25 = 60.8, and 60.8 / 16 = 3.8.
  CalculFinal c = Fiducial();
  c.d = 1;
  c.Initiale = true;
  c.d0 = 0;
  c.b0 = 1;
  c.s0 = 2;
  c.q0 = 5;
  c.b0Saisi = c.s0Saisi = true;
  ASSERT_FALSE(Execute(c)());
  EXPECT_NEAR(c.dF, 0.8, 1e-15);
  EXPECT_NEAR(c.bF, 1 / std::sqrt(5.0), 1e-15);
  EXPECT_EQ(c.qF, 16);
  EXPECT_NEAR(c.sF, std::sqrt(3.8), 1e-14);
  EXPECT_EQ(r_.Finale1.P[2], 16);
  EXPECT_NEAR(r_.Finale1.P[6], 0.8, 1e-15);
  EXPECT_NEAR(r_.Finale1.P[7], std::sqrt(0.76), 1e-14);
  EXPECT_NEAR(r_.Finale3.P[5], 0.8 / std::sqrt(0.76), 1e-13);
  EXPECT_EQ(r_.CodesInitiales[1], "tg");
  EXPECT_EQ(r_.Initiale1.P[2], 5);
  EXPECT_EQ(r_.Initiale1.P[6], 0);
  // The initial scale is s0·b0 = 2 · 1.
  EXPECT_EQ(r_.Initiale1.P[7], 2);
}

TEST_F(FinalDistribution, KnownVarianceAndCappedValues) {
  // A q at the ceiling is shown as the word for infinity, while the law itself receives 1e10
  // degrees of freedom. With the variance known, the standard deviation curve is not drawn.
  CalculFinal c = Fiducial();
  c.VarianceConnue = true;
  c.q = kPlafond;
  std::array<std::string, 5> tags;
  Execute(c, &tags);
  EXPECT_EQ(tags[3], "infini");
  EXPECT_EQ(r_.Finale1.P[2], 1e10);
  EXPECT_FALSE(r_.CourbesAffichees[2]);
  // With both columns b is capped at 1e100 for the combination.
  c = Fiducial();
  c.b = 2e100;
  c.Initiale = true;
  c.b0 = c.s0 = 1;
  c.q0 = 5;
  c.b0Saisi = c.s0Saisi = true;
  Execute(c);
  EXPECT_TRUE(c.bPlafonne);
  EXPECT_FALSE(c.b0Plafonne);
  // q0 below −DlComparaison is raised to it, and a negative q0 nulls s0.
  c = Fiducial();
  // Three variables put the floor at −3, so −7 is raised to −3. It is still negative, which is why
  // s0 goes to 0 as well.
  c.v = 3;
  c.Initiale = true;
  c.b0 = c.s0 = 1;
  c.q0 = -7;
  c.b0Saisi = c.s0Saisi = true;
  Execute(c);
  EXPECT_TRUE(c.q0Releve);
  EXPECT_EQ(c.q0, -3);
  EXPECT_TRUE(c.s0Annule);
  EXPECT_EQ(c.s0, 0);
}

// One set of observations with the message number and input box expected from the check; −1 with
// Aucune means that nothing failed.
struct CasEchec {
  const char* nom;
  bool egalite;
  int16_t mode;
  double b, q, s, R;
  bool initiale;
  int16_t message;
  Echec::Boite boite;
};

TEST_F(FinalDistribution, ChecksAndTheLastFailureWins) {
  // The first two rows differ only in q: with q 0 as well, message 21 on Don3 replaces 23 on Don4,
  // so a later check overwrites an earlier one. Mode 7 changes the message but not the box. The
  // last row shows that an initial distribution makes s 0 acceptable.
  const CasEchec cas[] = {
      {"unequal, b 0", false, 8, 0, 10, 2, 1, false, 23, Echec::Don4},
      {"unequal, b 0, q 0", false, 8, 0, 0, 2, 1, false, 21, Echec::Don3},
      {"mode 7, unequal, b 0", false, 7, 0, 10, 2, 1, false, 22, Echec::Don4},
      {"equal, several variables, b 0", true, 8, 0, 10, 2, 2, false, 22, Echec::Don4},
      {"s 0", true, 8, 0.5, 10, 0, 1, false, 24, Echec::Don2},
      {"equal, q 0 and s 0", true, 8, 0.5, 0, 0, 1, false, 24, Echec::Don2},
      {"s 0 with an initial distribution", true, 8, 0.5, 10, 0, 1, true, -1, Echec::Aucune},
  };
  for (const CasEchec& k : cas) {
    CalculFinal c = Fiducial();
    c.EgaliteSupposee = k.egalite;
    c.EgaliteRefusee = !k.egalite;
    c.ModeEntree = k.mode;
    c.b = k.b;
    c.q = k.q;
    c.s = k.s;
    c.R = k.R;
    c.Initiale = k.initiale;
    const Echec e = VerifieObservations(c, r_);
    EXPECT_EQ(e.Message, k.message) << k.nom;
    EXPECT_EQ(e.Cible, k.boite) << k.nom;
  }
  // b0 typed as 0.
  CalculFinal c = Fiducial();
  c.Initiale = true;
  c.b0Saisi = true;
  c.s0 = 1;
  c.s0Saisi = true;
  EXPECT_EQ(VerifieInitiale(c, r_).Cible, Echec::Init4);
  // Neither column.
  c = Fiducial();
  c.Observations = false;
  EXPECT_EQ(Execute(c).Message, 0);
}

TEST_F(FinalDistribution, UndefinedEffectKeepsTheStandardDeviation) {
  CalculFinal c = Fiducial();
  // With one variable b 0 is no failure, unlike the row with several variables above: the effect
  // is shown as "/" and only curve 2 remains.
  c.b = 0;
  std::array<std::string, 5> tags;
  ASSERT_FALSE(Execute(c, &tags)());
  EXPECT_EQ(tags[1], "/");
  EXPECT_EQ(tags[4], "0");
  EXPECT_EQ((std::array<bool, 4>{false, false, true, false}), r_.CourbesAffichees);
  // A negative q and a negative d of a norm are made positive.
  c = Fiducial();
  c.q = -10;
  // Three variables make the effect a norm, which cannot be negative.
  c.v = 3;
  c.d = -3;
  Execute(c);
  EXPECT_TRUE(c.qCorrige);
  EXPECT_TRUE(c.dCorrige);
  EXPECT_EQ(c.q, 10);
}

// qt(0.95, 10) = 1.812461122811676 (R); P5 = (bf/b′)·tp with b′ = √(0.5² + 0.5²).
TEST_F(FinalDistribution, PredictiveLimits) {
  // Choice 3 is the upper limit and 2 the lower. The final b is √0.5, so the scale is 2 · √0.5 =
  // √2, and the shift is ±1.8125 · 0.5 / 0.7071, about ±1.2816.
  for (int16_t choix : {3, 2}) {
    CalculFinal c = Fiducial();
    c.Predictive = true;
    c.bf = 0.5;
    c.qf = 10;
    c.p = 0.95;
    c.TexteProba = "0.95";
    // The title completes this ending with "érieure".
    c.FinOption = choix == 3 ? "sup" : "inf";
    c.ChoixPrediction = choix;
    std::array<std::string, 5> tags;
    Execute(c, &tags);
    EXPECT_NEAR(c.bF, std::sqrt(0.5), 1e-15);
    EXPECT_NEAR(r_.Finale1.P[7], std::sqrt(2.0), 1e-14);
    EXPECT_EQ(r_.CodesFinales[3], "Kp");
    const auto& f3 = r_.Finale3.P;
    EXPECT_EQ(f3[2], 10);
    EXPECT_EQ(f3[3], 10);
    const double signe = choix == 3 ? 1 : -1;
    EXPECT_NEAR(f3[5], signe * 1.812461122811676 * 0.5 / std::sqrt(0.5), 1e-8);
    EXPECT_EQ(f3[6], 1.5);
    EXPECT_NEAR(f3[7], std::sqrt(2.0), 1e-14);
    EXPECT_EQ(r_.SymbolesCourbes[3], choix == 3 ? "L}0.95#" : "L{0.95#");
    EXPECT_EQ(r_.TitresCourbes[3], std::string("limite ") + (choix == 3 ? "sup" : "inf") +
                                       "érieure pour  L" + (choix == 3 ? "}" : "{") + "0.95# données futures");
  }
  // A future q below 1 leaves curves 2 and 3 undrawn.
  CalculFinal c = Fiducial();
  c.Predictive = true;
  c.bf = 1;
  c.qf = 0.5;
  Execute(c);
  EXPECT_EQ(r_.CodesFinales[2], "psi");
  EXPECT_EQ((std::array<bool, 4>{false, true, false, false}), r_.CourbesAffichees);
}

// Case B, v 3: m = 3, Q″ = Q = 10, e′ = 1, (d′/e′)² = 9. Case A, v 2, R 2
// (circularity): m = 4, Q = 10, M = 2; with d = Q − M = 8, B = mQ/(d − 1) = 40/7,
// V = 2mQ²(d + A − 1)(Q + 1)/((d − 1)²(d − 3)d) = 79200/1960,
// D = 2((m − 2)B² + 2mV)/(mV − 2B²), S = B(D − 2)/D, ratio m·9/S.
TEST_F(FinalDistribution, NormsExactAndByMoments) {
  CalculFinal c = Fiducial();
  c.v = 3;
  c.d = 3;
  Execute(c);
  EXPECT_EQ(r_.CodesFinales[1], "psi");
  // A reference into r_, so after each later Execute it reads the values of the newest run.
  const auto& f1 = r_.Finale1.P;
  EXPECT_EQ(f1[1], 3);
  EXPECT_EQ(f1[2], 10);
  // Three variables times the squared ratio: 3 · (3 / 1)² = 27.
  EXPECT_NEAR(f1[5], 27, 1e-12);
  EXPECT_EQ(f1[7], 1);
  EXPECT_EQ(r_.CodesFinales[3], "L");
  EXPECT_NEAR(r_.Finale3.P[5], 27, 1e-12);
  EXPECT_EQ(r_.Finale3.P[7], 0.5);
  EXPECT_EQ(r_.TitresCourbes[1], "effet:grandeur ¤l");

  // In numbers B is 5.714, V 40.41, D 8.068 and S 4.298, which makes the final ratio 36 / S about
  // 8.38.
  const double B = 40.0 / 7, V = 79200.0 / 1960;
  const double D = 2 * (2 * B * B + 8 * V) / (4 * V - 2 * B * B), S = B * (D - 2) / D;
  std::array<std::string, 6> titres;
  // The first run only records the titles; the second compares its own with them.
  for (int run = 0; run < 2; ++run) {
    c = Fiducial();
    c.v = 2;
    c.R = 2;
    c.d = 3;
    c.b = 1;
    Execute(c);
    EXPECT_EQ(r_.CodesFinales[1], "psi");
    EXPECT_EQ(f1[1], 4);
    EXPECT_NEAR(f1[2], D, 1e-12);
    EXPECT_NEAR(f1[2], 8.067797, 1e-6);
    EXPECT_EQ(f1[5], 0);
    EXPECT_NEAR(f1[7], std::sqrt(S / 4), 1e-12);
    EXPECT_NEAR(r_.RapportFinal, 36 / S, 1e-12);
    EXPECT_EQ(r_.CodesFinales[3], "phi");
    EXPECT_EQ(r_.Finale3.P[1], 4);
    EXPECT_EQ(r_.Finale3.P[2], 4);
    EXPECT_EQ(r_.Finale3.P[7], 1);
    // The legends of curves 4 and 5 do not grow from run to run.
    if (run == 1) { EXPECT_EQ(r_.TitresCourbes, titres); }
    titres = r_.TitresCourbes;
  }
  EXPECT_EQ(titres[4], titres[1]);
  EXPECT_EQ(titres[5], titres[3]);
  // Q − M ≤ 3: the moments cannot be matched, curves 1 and 3 are not drawn.
  c.q = 5;
  Execute(c);
  EXPECT_FALSE(r_.CourbesAffichees[1]);
  EXPECT_FALSE(r_.CourbesAffichees[3]);
}

TEST_F(FinalDistribution, CorrelationDescriptor) {
  // No run comes first here: the correlation fills curve 3 by itself, and −0.999 reaches the law
  // unchanged.
  DecritCorrelation(3, -0.999, "corrélation", r_, {false, false, false, true});
  EXPECT_EQ(r_.CodesFinales[3], "R");
  EXPECT_EQ(r_.Finale3.P[2], 1);
  EXPECT_EQ(r_.Finale3.P[3], 2);
  EXPECT_EQ(r_.Finale3.P[5], -0.999);
  EXPECT_EQ(r_.TitresCourbes[3], "corrélation ¤r");
  EXPECT_EQ((std::array<bool, 4>{false, false, false, true}), r_.CourbesAffichees);
}

}  // namespace
