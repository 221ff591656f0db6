#include "app/explorer/characteristics_grid.h"

#include <gtest/gtest.h>

#include <limits>

#include "app/texts/interface_words.h"

namespace {

constexpr double Infini = std::numeric_limits<double>::infinity();

TextesMoments NormaleReduite() {
  TextesMoments t;
  t.moyenne = "0.000", t.ecartType = "1.000", t.asymetrie = "0", t.aplatissement = "3.000";
  t.brut[2] = "1.000", t.brut[3] = "0", t.brut[4] = "3.000";
  t.centre[2] = "1.000", t.centre[3] = "0", t.centre[4] = "3.000";
  t.cumulant[1] = "0.000", t.cumulant[2] = "1.000", t.cumulant[3] = "0", t.cumulant[4] = "0";
  t.mode1 = "0", t.inflexion1 = "-1", t.inflexion2 = "1";
  return t;
}

TEST(LignesGrille, StandardNormalInFrench) {
  Langue = 0;
  FixeMotInfini();
  const LignesQuartiles q = QuartilesGrille(true, -0.6744898, "0.000", true, 0.6744898, 3, 0);
  const std::vector<LigneGrille> l = LignesGrille(NormaleReduite(), -Infini, Infini, 3, &q, 0);
  using S = StyleLigneGrille;
  const std::vector<std::pair<std::string, S>> attendu = {
      {"\tMinimum\tMaximum", S::Entete},
      {"Minimum/Maximum\t-infini\t+infini", S::Valeurs},
      {"\tMoyenne\tEcart-type\tSymétrie\tAplatissement", S::Entete},
      {"Moyenne,Ecart-type...\t0.000\t1.000\t0\t3.000", S::Defaut},
      {"\trang1\trang2\trang3\trang4", S::Entete},
      {"Moments absolus\t0.000\t1.000\t0\t3.000", S::Valeurs},
      {"Moments centrés\t\t1.000\t0\t3.000", S::Valeurs},
      {"Cumulants\t0.000\t1.000\t0\t0", S::Valeurs},
      {"\tMode\tPoint d'inflexion1\tPoint d'inflexion2", S::Entete},
      {"Mode\t0\t-1\t1", S::Valeurs},
      {"\tQuartile 1\tMédiane\tQuartile 3", S::Entete},
      {"Quartiles\t-0.674\t0.000\t0.674", S::Valeurs},
  };
  ASSERT_EQ(l.size(), attendu.size());
  for (size_t i = 0; i < l.size(); ++i) {
    EXPECT_EQ(l[i].texte, attendu[i].first) << i;
    EXPECT_EQ(l[i].style, attendu[i].second) << i;
  }
}

TEST(LignesGrille, ModesInflexionsAndBoundsInEnglish) {
  Langue = 1;
  FixeMotInfini();
  struct Cas {
    const char *mode1, *mode2, *inflexion1, *inflexion2, *entete, *valeurs;
  };
  const Cas cas[] = {
      {"1", "2", "", "", "\tMode 1\tMode 2", "Mode, ...\t1\t2"},
      {"", "", "2.5", "", "\tPoint of inflexion", "Point of inflexion\t2.5"},
      {"3", "", "2.5", "", "\tMode\tPoint of inflexion", "Mode\t3\t2.5"},
  };
  for (const auto& c : cas) {
    TextesMoments t;
    t.mode1 = c.mode1, t.mode2 = c.mode2, t.inflexion1 = c.inflexion1, t.inflexion2 = c.inflexion2;
    const std::vector<LigneGrille> l = LignesGrille(t, 0, Infini, 3, nullptr, 1);
    ASSERT_EQ(l.size(), 10u);
    EXPECT_EQ(l[8].texte, c.entete);
    EXPECT_EQ(l[9].texte, c.valeurs);
    EXPECT_EQ(l[1].texte, "Minimum/Maximum\t0\t+infinity");
  }
  EXPECT_EQ(LignesGrille(TextesMoments{}, 0, 10, 2, nullptr, 1).size(), 8u);  // neither mode nor inflexion
  const LignesQuartiles q = QuartilesGrille(false, 0, "4", false, 0, 3, 1);
  EXPECT_EQ(q.entete, "\tMedian");
  EXPECT_EQ(q.valeurs, "Quartiles\t4");
  Langue = 0;
  FixeMotInfini();
}

TEST(TexteAsymetrieSommee, UndefinedAndNegligible) {
  EXPECT_EQ(TexteAsymetrieSommee(4, 4, 3), "0.500");  // Poisson(4): 1/sqrt(4)
  EXPECT_EQ(TexteAsymetrieSommee(1E-20, 1, 3), TexteAsymetrieSommee(0, 1, 3));
  EXPECT_EQ(TexteAsymetrieSommee(-1E-13, 1, 3), TexteAsymetrieSommee(0, 1, 3));
  EXPECT_EQ(TexteAsymetrieSommee(1, 0, 3), "/");
  EXPECT_EQ(TexteAsymetrieSommee(1, 1E300, 3), "/");
}

TEST(LargeurColonneGrille, SharesTheRest) {
  EXPECT_EQ(LargeurColonneGrille(12600), 2500);
  EXPECT_EQ(LargeurColonneGrille(2610), 2);  // 2.5 to even
  EXPECT_EQ(LargeurColonneGrille(2614), 4);  // 3.5 to even
}

}  // namespace
