/*
 * Checks CalculeComparaison, which turns typed group or occasion entries into a test of means, and
 * LignesANOVA, which lays its report out as listing lines. Preset and Occasions build the entries
 * as texts, Cadres adds the frame flags derived from them, and the calculation gets a callback
 * that answers its yes/no questions. The flags are stored in the entries, so a changed comparison
 * type has to go through Cadres again before the calculation. A report holds either the full
 * results or the message and the field to focus.
 */
#include "app/groups/group_comparison.h"

#include <gtest/gtest.h>

#include <cmath>

#include "app/support/number_display.h"
#include "app/texts/effect_words.h"
#include "app/texts/interface_words.h"

// Reference values: R 4.2 from the presets' sizes, means and standard
// deviations (one-way analysis of variance by hand from the summaries, pt,
// pf); the occasions' covariances and their results from the raw reaction
// times (aov(v ~ o + Error(s/o)), cov with divisor 4), checked again with
// exact fractions.

namespace {

class Comparison : public ::testing::Test {
 protected:
  // The language, the words and the effect's notation are globals, so each test starts again from
  // French and "d"; EnglishListingWords can switch language without restoring it.
  void SetUp() override {
    Langue = 0;
    InitialiseMotsDefaut();
    NotationObservee = "d";
  }

  // The entries of preset n under its structure, with the frames that the
  // visibility table shows for them.
  static EntreesComparaison Preset(int16_t n, const std::string& structure = "g") {
    EntreesComparaison in;
    DonneesGroupes& g = in.Donnees;
    g.Structure = structure;
    // Set before the preset, because a preset may choose its own type: preset 4 does, preset 1
    // keeps what it finds. The weighting is written after it, since AppliqueExemple can empty
    // TextePoids.
    g.ChoixComparaison = 2;
    AppliqueExemple(n, g);
    g.NGrOccasions = structure == "m" ? 1 : g.NombreGroupes;
    if (structure == "m") g.TextesCoefficients[0] = "1";
    g.TextePoids = "1";
    in.TexteDecimales = "2";
    return Cadres(in);
  }
  // Changes its argument and returns the same object, so later calculations on that variable see
  // the new flags too.
  static EntreesComparaison& Cadres(EntreesComparaison& in) {
    const Visibilites v = VisibilitesGroupes(in.Donnees);
    in.CadreEgaliteVisible = v.Egalite;
    in.CadreHypotheseVisible = v.Hypothese;
    return in;
  }
  static bool Oui(int16_t, int16_t) { return true; }

  // Four occasions of five subjects: the reaction times' covariances.
  static EntreesComparaison Occasions(int k) {
    // Lower triangle with the variances on the diagonal; the zeros above it are not read. The
    // first k rows are used, so k runs from 1 to 4.
    static const double cov[4][4] = {{160.3434326171875, 0, 0, 0},
                                     {96.85732421875, 62.3406494140625, 0, 0},
                                     {34.53966064453125, 20.18843994140625, 21.3771240234375, 0},
                                     {41.97386474609375, 28.30721435546875, 38.5856201171875, 82.6642333984375}};
    static const char* moyennes[] = {"49.496875", "63.146875", "70.434375", "81.91875"};
    EntreesComparaison in;
    DonneesGroupes& g = in.Donnees;
    g.Structure = "o";
    g.NGrOccasions = g.NombreOccasions = int16_t(k);
    g.ChoixComparaison = 1;
    g.TexteDlq = "4";
    g.TextesCovariances.assign(kCasesCovariances + 1, "");
    for (int i = 1; i <= k; ++i) {
      g.TextesEffectifs[size_t(i - 1)] = "5";
      g.TextesMoyennes[size_t(i - 1)] = moyennes[i - 1];
      g.TextesEcartsTypes[size_t(i - 1)] = FormateNombreLibre(std::sqrt(cov[i - 1][i - 1]));
      for (int j = 1; j < i; ++j) g.TextesCovariances[size_t(CaseCovariance(j, i))] = FormateNombreLibre(cov[i - 1][j - 1]);
    }
    in.TexteDecimales = "2";
    return Cadres(in);
  }
};

TEST_F(Comparison, OneMeanIsTheOneSampleTTest) {
  const CompteRenduComparaison r = CalculeComparaison(Preset(1, "m"), Oui);
  ASSERT_TRUE(r.Reussi);
  EXPECT_DOUBLE_EQ(r.d, 1.58);
  EXPECT_NEAR(r.b, 0.316228, 1e-6);
  EXPECT_NEAR(r.e, 0.388959, 1e-6);
  EXPECT_NEAR(r.d / r.e, 4.062128, 1e-6);
  EXPECT_EQ(r.q2, 9);
  EXPECT_EQ(r.v, 1);
  EXPECT_EQ(r.Resultat.DlGroupes, 1);
  EXPECT_EQ(r.Resultat.DlOccasions, 1);
  EXPECT_EQ(r.Resultat.DlQ, 9);
  const auto l = LignesANOVA(r, "F=16.50   p=0.003");
  ASSERT_EQ(l.size(), 17u);
  EXPECT_EQ(l[0], "t - degrés de liberté: q=9");
  EXPECT_EQ(l[1], "t=d/e=4.06");
  EXPECT_EQ(l[2], "d=1.58");
  EXPECT_EQ(l[5], "e=bs=0.39");
  EXPECT_EQ(l[9], "===ANOVA===");
  EXPECT_EQ(l[10], "F=16.50   p=0.003 (F=t^2)");
  EXPECT_EQ(l[11], "dl1=1");
  EXPECT_EQ(l[14], "cm2=(s/a)^2=1.51");
}

// F is (d/(bs))^2: 28.315096/(0.714590 * 33.247807) = 1.19179, squared 1.42035. Twelve subjects in
// three groups leave q = 9, and sizes 3, 4 and 5 give the 3.916667 under the root as (12 -
// 50/12)/2, 50 being the sum of their squares.
TEST_F(Comparison, GlobalComparisonOfThreeGroups) {
  EntreesComparaison in = Preset(3);
  in.Donnees.ChoixComparaison = 1;
  const CompteRenduComparaison r = CalculeComparaison(Cadres(in), Oui);
  ASSERT_TRUE(r.Reussi);
  EXPECT_NEAR(r.F, 1.420354, 1e-6);
  EXPECT_EQ(r.v, 2);
  EXPECT_EQ(r.q2, 9);
  EXPECT_NEAR(r.b, 0.714590, 1e-6);
  EXPECT_NEAR(r.b, std::sqrt(2 / 3.916667), 1e-6);
  EXPECT_NEAR(r.d, 28.315096, 1e-6);
  EXPECT_NEAR(r.s, 33.247807, 1e-6);
  EXPECT_EQ(r.Resultat.DlGroupes, 2);
  EXPECT_EQ(r.ChoixEgalite, 1);
  EXPECT_EQ(*r.GrandeurEffet, "28.32");
  const auto l = LignesANOVA(r, "F=1.42   p=0.291");
  ASSERT_EQ(l.size(), 16u);
  EXPECT_EQ(l[0], "F - degrés de liberté: 2  et  q=9");
  EXPECT_EQ(l[1], "l=28.32");
  EXPECT_EQ(l[9], "F=1.42   p=0.291");

  // A weighting of 4 scales both mean squares.
  in.Donnees.TextePoids = "4";
  const CompteRenduComparaison w = CalculeComparaison(in, Oui);
  ASSERT_TRUE(w.Reussi);
  // a is 1/sqrt(4) = 0.5, so the error mean square (s/a)^2 is four times s^2. The effect's sum of
  // squares grows by the same factor, which leaves F unchanged.
  EXPECT_DOUBLE_EQ(w.a, 0.5);
  EXPECT_NEAR(w.d, r.d, 1e-9);
  EXPECT_NEAR(w.s, r.s, 1e-9);
  EXPECT_NEAR(w.F, r.F, 1e-9);
  EXPECT_NEAR(w.SC1, 4 * r.SC1, 1e-6);
  EXPECT_NEAR(w.CM2, 4 * r.CM2, 1e-6);
}

TEST_F(Comparison, EquallyWeightedMeanAndWeightingRewrittenWhenEmpty) {
  EntreesComparaison in = Preset(3);
  // A blank weighting counts as 1, and the report gives that 1 back in Poids. b is that of three
  // coefficients of 1/3: sqrt(1/3 + 1/4 + 1/5)/3 = 0.295020.
  in.Donnees.TextePoids = " ";
  const CompteRenduComparaison r = CalculeComparaison(in, Oui);
  ASSERT_TRUE(r.Reussi);
  EXPECT_NEAR(r.d, 0.083333, 1e-6);
  EXPECT_NEAR(r.b, 0.295020, 1e-6);
  EXPECT_NEAR(r.d / r.e, 0.008496, 1e-6);
  EXPECT_EQ(r.Poids, "1");
}

// Sizes 15 and 6 pool to q = 15 + 6 - 2 = 19. Without equal variances the error gets fractional
// degrees of freedom, 14.56; t becomes 2.714702 and F its square, 7.37.
TEST_F(Comparison, TwoGroupsWithAndWithoutEqualVariances) {
  EntreesComparaison in = Preset(10);
  CompteRenduComparaison r = CalculeComparaison(in, Oui);
  ASSERT_TRUE(r.Reussi);
  EXPECT_NEAR(r.d / r.e, 1.720972, 1e-6);
  EXPECT_EQ(r.q2, 19);
  EXPECT_NEAR(r.b, std::sqrt(1.0 / 15 + 1.0 / 6), 1e-15);
  EXPECT_FALSE(r.Approximation);

  in.Donnees.ChoixEgalite = 2;
  r = CalculeComparaison(in, Oui);
  ASSERT_TRUE(r.Reussi);
  EXPECT_TRUE(r.Approximation);
  EXPECT_EQ(r.ChoixEgalite, 2);
  EXPECT_NEAR(r.q2, 14.559630, 1e-6);
  EXPECT_NEAR(r.Resultat.DlQ, 14.559630, 1e-6);
  EXPECT_NEAR(r.e, 2.860977, 1e-6);
  EXPECT_NEAR(r.d / r.e, 2.714702, 1e-6);
  EXPECT_DOUBLE_EQ(r.Resultat.Echelle, r.e);
  const auto l = LignesANOVA(r, "F=7.37   p=0.016");
  const std::string X = " [approximation]";
  EXPECT_EQ(l[0], "t - degrés de liberté: q=14.56" + X);
  EXPECT_EQ(l[5], "e=" + FormateNombre(r.e, 2) + X);
  EXPECT_EQ(l[12], "dl2=14.56" + X);
  EXPECT_EQ(l[14], "cm2=" + FormateNombre(r.CM2, 2) + X);
  EXPECT_EQ(l[16].substr(l[16].size() - X.size()), X);
  // The marker belongs to lines that rest on the approximate error or its degrees of freedom;
  // these must stay free of it. Index 9, a heading in the one-mean listing, is left unchecked.
  for (int i : {1, 2, 3, 4, 6, 7, 8, 10, 11, 13, 15}) EXPECT_EQ(l[size_t(i)].find(X), std::string::npos) << i;
  // Line 14 over line 15 is the test's F.
  EXPECT_NEAR((r.SC1 / r.v) / r.CM2, r.F, 1e-9 * r.F);

  // A contrast row of size 5 cannot carry the approximation; 6 passes.
  in.Donnees.TextesEffectifs[1] = "5";
  r = CalculeComparaison(in, Oui);
  EXPECT_FALSE(r.Reussi);
  EXPECT_EQ(r.Message, 320);
  EXPECT_EQ(r.Titre, 2);
  EXPECT_EQ(r.Focus, CibleFocus::Effectif);
  // Rows count from 1 here, so index 1 is row 2. The effect size is already in the report when the
  // calculation stops.
  EXPECT_EQ(r.LigneFocus, 2);
  EXPECT_TRUE(r.GrandeurEffet.has_value());
  in.Donnees.TextesEffectifs[1] = "6";
  EXPECT_TRUE(CalculeComparaison(in, Oui).Reussi);
}

// s^2 is twice the gap between the mean variance, 81.6814, and the mean covariance, 43.4087, so
// 76.5453. With b = sqrt(1/5) this gives e = 3.912681 and F = (19.206167/3.912681)^2 = 24.0953.
// The error has 3 * 4 = 12 degrees of freedom, while DlQ keeps the subjects' 4.
TEST_F(Comparison, FourOccasionsAsTheRepeatedMeasuresAnova) {
  EntreesComparaison in = Occasions(4);
  const CompteRenduComparaison r = CalculeComparaison(in, Oui);
  ASSERT_TRUE(r.Reussi);
  EXPECT_NEAR(r.d, 19.206167, 1e-6);
  EXPECT_NEAR(r.e, 3.912681, 1e-6);
  EXPECT_NEAR(r.F, 24.0953, 1e-4);
  EXPECT_EQ(r.v, 3);
  EXPECT_EQ(r.q2, 12);
  EXPECT_EQ(r.Resultat.DlQ, 4);
  EXPECT_EQ(r.Resultat.DlOccasions, 3);
  EXPECT_EQ(r.Resultat.DlGroupes, 1);
  EXPECT_NEAR(r.b, std::sqrt(0.2), 1e-15);
  ASSERT_EQ(r.Covariances.size(), 10u);
  EXPECT_NEAR(r.Covariances[1], 96.85732421875, 1e-9);   // (2, 1)
  EXPECT_NEAR(r.Covariances[2], 62.3406494140625, 1e-9); // (2, 2)
  ASSERT_EQ(r.Diagonale.size(), 4u);
  EXPECT_EQ(r.Diagonale[1].first, 12);
  EXPECT_NEAR(LitNombre(r.Diagonale[1].second), 62.3406494140625, 1e-9);

  // Two occasions: the variance of the difference.
  const CompteRenduComparaison r2 = CalculeComparaison(Occasions(2), Oui);
  ASSERT_TRUE(r2.Reussi);
  EXPECT_NEAR(r2.s * r2.s, 160.3434326171875 + 62.3406494140625 - 2 * 96.85732421875, 1e-9);
  // With two means the effect is the signed difference, first minus second, here -13.65.
  EXPECT_DOUBLE_EQ(r2.d, 49.496875 - 63.146875);
  EXPECT_EQ(r2.Resultat.DlOccasions, 1);
  EXPECT_EQ(r2.q2, 4);
}

TEST_F(Comparison, StopsWithTheirMessagesAndFocus) {
  struct Cas {
    const char* nom;
    std::function<void(EntreesComparaison&)> change;
    int16_t message, titre;
    CibleFocus focus;
    int16_t ligne;
  };
  const Cas cas[] = {
      {"size 0", [](EntreesComparaison& in) { in.Donnees.TextesEffectifs[1] = ""; }, 310, 2, CibleFocus::Effectif, 2},
      {"coefficients 0",
       [](EntreesComparaison& in) {
         for (auto& c : in.Donnees.TextesCoefficients) c = "0";
       },
       311, 2, CibleFocus::Coefficient, 1},
      {"weighting 0", [](EntreesComparaison& in) { in.Donnees.TextePoids = "0"; }, 3, 22, CibleFocus::Aucune, 1},
      {"every size 1",
       [](EntreesComparaison& in) {
         in.Donnees.ChoixComparaison = 1;
         for (auto& n : in.Donnees.TextesEffectifs) n = "1";
         Cadres(in);
       },
       3, 22, CibleFocus::Aucune, 1},
  };
  // Each case starts from a fresh preset, so changes do not add up. An empty size counts as 0.
  // Sizes of 1 leave 3 - 3 = 0 degrees of freedom for the error and stop with the same message as
  // a zero weighting; neither names a field, and the row stays 1.
  for (const Cas& c : cas) {
    EntreesComparaison in = Preset(3);
    c.change(in);
    const CompteRenduComparaison r = CalculeComparaison(in, Oui);
    EXPECT_FALSE(r.Reussi) << c.nom;
    EXPECT_EQ(r.Message, c.message) << c.nom;
    EXPECT_EQ(r.Titre, c.titre) << c.nom;
    EXPECT_EQ(r.Focus, c.focus) << c.nom;
    EXPECT_EQ(r.LigneFocus, c.ligne) << c.nom;
  }

  // Under occasions: a size of 0 is a weight of 0, and q = 0 stops.
  EntreesComparaison o = Occasions(3);
  o.Donnees.TextesEffectifs[0] = "0";
  EXPECT_EQ(CalculeComparaison(o, Oui).Message, 309);
  o = Occasions(3);
  o.Donnees.TexteDlq = "";
  CompteRenduComparaison r = CalculeComparaison(o, Oui);
  EXPECT_EQ(r.Message, 313);
  EXPECT_EQ(r.Focus, CibleFocus::Dlq);

  // A row left out of a specific contrast is neither tested nor pooled.
  EntreesComparaison sp = Preset(3);
  sp.Donnees.ChoixComparaison = 2;
  sp.Donnees.TextesCoefficients = {"1", "-1", "0"};
  sp.Donnees.TextesEffectifs[2] = "0";
  EXPECT_TRUE(CalculeComparaison(Cadres(sp), Oui).Reussi);
  // NonSpecifique pools the error over the rows outside the contrast too, so the third row's size
  // of 0 now stops the calculation.
  sp.Donnees.NonSpecifique = true;
  EXPECT_EQ(CalculeComparaison(sp, Oui).Message, 310);
}

// Two zero standard deviations raise one question, not two. Declining stops with Message 0 and
// puts the focus on the first zero, row 2; accepting goes on to a result.
TEST_F(Comparison, QuestionsAskedOnceAndDeclined) {
  EntreesComparaison in = Preset(3);
  in.Donnees.TextesEcartsTypes[1] = "0";
  in.Donnees.TextesEcartsTypes[2] = "0";
  std::vector<std::pair<int16_t, int16_t>> posees;
  auto non = [&](int16_t q, int16_t t) {
    posees.emplace_back(q, t);
    return false;
  };
  CompteRenduComparaison r = CalculeComparaison(in, non);
  EXPECT_FALSE(r.Reussi);
  EXPECT_EQ(r.Message, 0);
  EXPECT_EQ(r.Focus, CibleFocus::EcartType);
  EXPECT_EQ(r.LigneFocus, 2);
  posees.clear();
  auto oui = [&](int16_t q, int16_t t) {
    posees.emplace_back(q, t);
    return true;
  };
  EXPECT_TRUE(CalculeComparaison(in, oui).Reussi);
  ASSERT_EQ(posees.size(), 1u);
  EXPECT_EQ(posees[0], std::make_pair(int16_t(5), int16_t(11)));

  // All covariances 0: declining opens the panel.
  EntreesComparaison o = Occasions(3);
  for (auto& t : o.Donnees.TextesCovariances) t.clear();
  posees.clear();
  r = CalculeComparaison(o, non);
  EXPECT_FALSE(r.Reussi);
  EXPECT_EQ(r.Focus, CibleFocus::Covariances);
  ASSERT_EQ(posees.size(), 1u);
  EXPECT_EQ(posees[0].second, 12);
}

TEST_F(Comparison, EnglishListingWords) {
  Langue = 1;
  // The words are filled in for the current language, so Langue has to change first.
  InitialiseMotsDefaut();
  EntreesComparaison in = Preset(3);
  in.Donnees.ChoixComparaison = 1;
  const auto l = LignesANOVA(CalculeComparaison(Cadres(in), Oui), "F=1.42   p=0.291");
  EXPECT_EQ(l[0], "F - degrees of freedom: 2  and  q=9");
  EXPECT_EQ(l[10], "df1=2");
  EXPECT_EQ(l[12].substr(0, 6), "ms1=(l");
  EXPECT_EQ(l[14].substr(0, 4), "ss1=");
}

}  // namespace
