#include "app/proportions/table_statistics.h"

#include <gtest/gtest.h>

#include "app/texts/interface_words.h"

namespace {

// Counts 3, 5, 2, 7. References worked in exact fractions with Python
// (expected counts R*C/N, rates (n-e)/e, contributions (n-e)^2/(e N)); the
// chi-square 0.4761574 and corrected 0.02459491 agree with R's chisq.test.
const EffectifsTableau kExemple{3, 5, 2, 7};

void ExpectCells(const TableauStatistique& t, const std::array<double, 4>& v, double tol, int k) {
  EXPECT_NEAR(t.T[0][0], v[0], tol) << "k " << k;
  EXPECT_NEAR(t.T[0][1], v[1], tol) << "k " << k;
  EXPECT_NEAR(t.T[1][0], v[2], tol) << "k " << k;
  EXPECT_NEAR(t.T[1][1], v[3], tol) << "k " << k;
}

TEST(TableStatistics, TheTenStatisticsOfTheExample) {
  struct Cas {
    int16_t k;
    bool pourcent;
    std::array<double, 4> cells;
  };
  for (const Cas& c : {
           Cas{1, false, {3, 5, 2, 7}},
           Cas{2, true, {300.0 / 17, 500.0 / 17, 200.0 / 17, 700.0 / 17}},
           Cas{3, false, {2.3529411764705883, 5.647058823529412, 2.6470588235294117, 6.352941176470588}},
           Cas{4, false, {2.3529411764705883 / 17, 5.647058823529412 / 17, 2.6470588235294117 / 17, 6.352941176470588 / 17}},
           Cas{5, false, {0.275, -0.11458333333333333, -0.24444444444444444, 0.10185185185185185}},
           Cas{6, false, {0.11458333333333333, -0.275, -0.10185185185185185, 0.24444444444444444}},
           Cas{7, false, {0.010467128027681662, 0.004361303344867359, 0.009304113802383699, 0.0038767140843265413}},
           Cas{8, true, {37.37024221453287, 15.570934256055363, 33.21799307958477, 13.84083044982699}},
           Cas{9, true, {37.5, 62.5, 22.22222222222222, 77.77777777777777}},
           Cas{10, false, {0.6, 5.0 / 12, 0.4, 7.0 / 12}},
       }) {
    const auto t = CalculeStatistiqueTableau(c.k, kExemple, c.pourcent);
    ASSERT_TRUE(t) << "k " << c.k;
    ExpectCells(*t, c.cells, 1e-12, c.k);
    if (c.k >= 5 && c.k <= 8) {
      EXPECT_NEAR(t->phiDeux, 0.028009259259259258, 1e-14) << c.k;
      EXPECT_NEAR(t->khiDeuxCorrige, 0.0245949074074074074, 1e-14) << c.k;
      EXPECT_EQ(t->signe, 1);
    }
  }
}

TEST(TableStatistics, MarginsAsCountsOrShares) {
  const auto compte = CalculeStatistiqueTableau(3, kExemple, true);
  ASSERT_TRUE(compte);
  EXPECT_EQ(compte->T[0][2], 8);
  EXPECT_EQ(compte->T[2][1], 12);
  EXPECT_EQ(compte->T[2][2], 17);
  const auto lignes = CalculeStatistiqueTableau(9, kExemple, true);
  ASSERT_TRUE(lignes);
  EXPECT_EQ(TextesTableau(*lignes, 9, 3, true),
            (std::array<std::string, 9>{"37.500%", "62.500%", "22.222%", "77.778%", "47.059%", "52.941%", "29.412%",
                                        "70.588%", "100.000%"}));
  // Counts always without decimals; "%" only where the statistic allows it.
  const auto effectifs = CalculeStatistiqueTableau(1, kExemple, true);
  EXPECT_EQ(TextesTableau(*effectifs, 1, 3, true),
            (std::array<std::string, 9>{"3", "5", "2", "7", "8", "9", "5", "12", "17"}));
  const auto frequences = CalculeStatistiqueTableau(2, kExemple, false);
  EXPECT_EQ(TextesTableau(*frequences, 2, 3, false)[8], "1.000");
}

TEST(TableStatistics, PhiSquareCaptionInBothLanguages) {
  const auto t = CalculeStatistiqueTableau(5, kExemple, false);
  ASSERT_TRUE(t);
  EXPECT_EQ(TexteCPhi2(*t, 3, false),
            "r = 0.167   phi-deux = r^2 = 0.028" + SautLigne + "khi-deux = 0.476  khi-deux  corrigé = 0.025");
  EXPECT_EQ(TexteCPhi2(*t, 3, true), "r = 0.167   phi-square = r^2 = 0.028" + SautLigne +
                                         "chi-square = 0.476  chi-square  corrected = 0.025");
  // n(1,1) below its expected count: r is negative, for rates and contributions alike.
  for (int16_t k : {5, 6, 7, 8}) {
    const auto inverse = CalculeStatistiqueTableau(k, {2, 7, 3, 5}, false);
    ASSERT_TRUE(inverse);
    EXPECT_EQ(TexteCPhi2(*inverse, 3, false).substr(0, 10), "r = -0.167") << k;
  }
}

TEST(TableStatistics, DivisionsByZeroStopTheUpdate) {
  struct Cas {
    EffectifsTableau n;
    std::vector<int16_t> echouent, reussissent;
  };
  for (const Cas& c : {Cas{{0, 0, 0, 0}, {2, 3, 4, 5, 6, 7, 8, 9, 10}, {1}},
                       Cas{{3, 5, 0, 0}, {5, 6, 7, 8}, {1, 2, 3, 4, 9, 10}},
                       Cas{{3, 0, 2, 0}, {5, 6, 7, 8}, {1, 2, 3, 4, 9, 10}},
                       Cas{{1, 1, 1, 1}, {8}, {1, 2, 3, 4, 5, 6, 7, 9, 10}}}) {
    for (int16_t k : c.echouent) EXPECT_FALSE(CalculeStatistiqueTableau(k, c.n, false)) << k << " " << c.n[2];
    for (int16_t k : c.reussissent) EXPECT_TRUE(CalculeStatistiqueTableau(k, c.n, false)) << k << " " << c.n[2];
  }
  // The empty row and column show 0; a full column shows 100%.
  const auto ligne = CalculeStatistiqueTableau(9, {3, 5, 0, 0}, false);
  EXPECT_EQ(ligne->T[1][0], 0);
  EXPECT_EQ(ligne->T[1][1], 0);
  const auto colonne = CalculeStatistiqueTableau(10, {3, 0, 2, 0}, false);
  EXPECT_EQ(colonne->T[0][1], 0);
  EXPECT_EQ(colonne->T[1][1], 0);
  const auto pleine = CalculeStatistiqueTableau(9, {3, 0, 2, 0}, true);
  EXPECT_EQ(TextesTableau(*pleine, 9, 3, true)[0], "100.000%");
  EXPECT_EQ(TextesTableau(*CalculeStatistiqueTableau(1, {0, 0, 0, 0}, false), 1, 3, false),
            (std::array<std::string, 9>{"0", "0", "0", "0", "0", "0", "0", "0", "0"}));
}

TEST(TableStatistics, NoAssociationGivesNoCorrectedChiSquare) {
  // The uncorrected chi-square is 0; the correction stops at 0 instead of giving 1.
  const auto t = CalculeStatistiqueTableau(7, {1, 1, 1, 1}, false);
  ASSERT_TRUE(t);
  ExpectCells(*t, {0, 0, 0, 0}, 0, 7);
  EXPECT_EQ(TexteCPhi2(*t, 3, false), "r = 0   phi-deux = r^2 = 0" + SautLigne + "khi-deux = 0  khi-deux  corrigé = 0");
}

TEST(TableStatistics, TwoSampleListOfTheExample) {
  const std::vector<std::string> francais{
      "  3   5",
      "  2   7",
      "",
      "f1 = 0.375",
      "f1/(1-f1) = 0.600",
      "f2 = 0.222",
      "f2/(1-f2) = 0.286",
      "",
      "différence",
      "  f1-f2 = 0.153",
      "risque relatif",
      "  f1/f2 = 1.688",
      "rapport des cotes",
      "  (f1/(1-f1))/(f2/(1-f2)) = 2.100",
      "Yule",
      "  (f1/(1-f1))-(f2/(1-f2))/(f1/(1-f1))+(f2/(1-f2)) = 0.355",
      "coefficient de corrélation: équipondéré",
      "  (f1-f2)/racine((f1+f2)(1-f1+1-f2)) = 0.167",
      "",
      "coefficient de corrélation  r = 0.167",
      "carré-moyen de contingence  phi-deux = r^2 = 0.028",
      "khi-deux = 0.476",
      "khi-deux corrigé= 0.025",
  };
  EXPECT_EQ(ListeDeuxEchantillons(kExemple, 3, false), francais);
  const auto anglais = ListeDeuxEchantillons(kExemple, 5, true);
  ASSERT_EQ(anglais.size(), francais.size());
  EXPECT_EQ(anglais[9], "  f1-f2 = 0.15278");
  EXPECT_EQ(anglais[16], "correlation coefficient: unweighted");
  EXPECT_EQ(anglais[17], "  (f1-f2)/racine((f1+f2)(1-f1+1-f2)) = 0.16692");
  EXPECT_EQ(anglais[19], "correlation coefficient  r = 0.16736");
  EXPECT_EQ(anglais[20], "mean square contingency  phi-square = r^2 = 0.02801");
  EXPECT_EQ(anglais[21], "chi-square = 0.47616");
  EXPECT_EQ(anglais[22], "chi-square corrected= 0.02459");
  // Counts keep at most d decimals, trailing zeros dropped.
  EXPECT_EQ(ListeDeuxEchantillons({2.5, 1, 0, 4}, 3, false)[0], "  2.5   1");
}

TEST(TableStatistics, TwoSampleListEdgeCases) {
  using L = std::vector<std::string>;
  EXPECT_EQ(ListeDeuxEchantillons({0, 0, 0, 0}, 3, false), (L{"  0   0", "  0   0", ""}));
  EXPECT_EQ(ListeDeuxEchantillons({3, 5, 0, 0}, 3, false),
            (L{"  3   5", "  0   0", "", "f1 = 0.375", "f1/(1-f1) = 0.600"}));
  // Both proportions 1: no odds, no odds ratio, no unweighted coefficient, no r.
  EXPECT_EQ(ListeDeuxEchantillons({3, 0, 2, 0}, 3, false),
            (L{"  3   0", "  2   0", "", "f1 = 1.000", "f2 = 1.000", "", "différence", "  f1-f2 = 0",
               "risque relatif", "  f1/f2 = 1.000", ""}));
  const auto negatif = ListeDeuxEchantillons({2, 7, 3, 5}, 3, false);
  EXPECT_EQ(negatif[negatif.size() - 4], "coefficient de corrélation  r = -0.167");
  EXPECT_EQ(ListeDeuxEchantillons({1, 1, 1, 1}, 3, false).back(), "khi-deux corrigé= 0");
}

}  // namespace
