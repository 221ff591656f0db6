#include "app/explorer/characteristics_grid.h"

#include <gtest/gtest.h>

#include <cmath>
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

TEST(TexteAplatissementSomme, UndefinedAndNegligible) {
  EXPECT_EQ(TexteAplatissementSomme(3 * 16 + 4, 4, 4), "3.2500");  // Poisson(4): 3 + 1/4
  EXPECT_EQ(TexteAplatissementSomme(1E-20, 1, 3), TexteAplatissementSomme(0, 1, 3));
  EXPECT_EQ(TexteAplatissementSomme(1, 0, 3), "/");
  EXPECT_EQ(TexteAplatissementSomme(1, 1E200, 3), "/");
}

// A value below the precision of the decimals asked reads as an exact 0 does;
// one at or above it keeps its form.
TEST(TexteValeurGrille, BelowThePrecisionIsZero) {
  struct Cas {
    double x;
    int decimales;
    const char* texte;
  };
  const Cas cas[] = {
      {8.2585E-12, 3, "0"}, {-8.2585E-12, 3, "0"}, {0.00049, 3, "0"}, {-0.00049, 3, "0"},
      {0.0006, 3, "0"},     {0.0012, 3, "0.001"}, {0.06, 1, "0"},     {0.4, 0, "0"},
      {1.5, 3, "1.500"},    {3E-7, -4, "0"},      {2E-4, -4, "0.0002"},
  };
  for (const Cas& c : cas) EXPECT_EQ(TexteValeurGrille(c.x, c.decimales), c.texte) << c.x << " " << c.decimales;
  const LignesQuartiles q = QuartilesGrille(true, -1E-13, "0", true, 0.6744898, 3, 0);
  EXPECT_EQ(q.valeurs, "Quartiles\t0\t0\t0.674");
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

// Geometric tails q^k with q = 1/2: a tail holds at most 1E-14 from 2^-47 on
// (2^-46 = 1.42E-14), which fixes the expected ends by hand.
TEST(PlageMomentsDiscrets, WholeSupportOrAsFarAsTheTailsCount) {
  int appels = 0;
  const FonctionRepartitionEntiere geometrique = [&](double k) -> std::optional<double> {
    ++appels;
    return k < 0 ? 0 : 1 - std::pow(0.5, k + 1);
  };
  // A short support is summed whole, without asking F.
  std::optional<PlageEntiere> p = PlageMomentsDiscrets(0, 10, geometrique, 1E-14, 2500);
  ASSERT_TRUE(p);
  EXPECT_EQ(p->bas, 0);
  EXPECT_EQ(p->haut, 10);
  EXPECT_EQ(appels, 0);
  // Unbounded above, kept from 2 on: 1 - F(h) = 2^-(h+1) <= 1E-14 first at h = 46.
  p = PlageMomentsDiscrets(2, 1E308, geometrique, 1E-14, 2500);
  ASSERT_TRUE(p);
  EXPECT_EQ(p->bas, 2);
  EXPECT_EQ(p->haut, 46);

  // Two geometric tails around c, unbounded both ways: F(c - j) = 2^-(j+1) and
  // 1 - F(c + j) = 2^-(j+2), so the mass lies in [c - 45, c + 45].
  const double c = 1E6;
  const FonctionRepartitionEntiere deuxQueues = [c](double k) -> std::optional<double> {
    return k < c ? std::pow(0.5, c - k + 1) : 1 - std::pow(0.5, k - c + 2);
  };
  p = PlageMomentsDiscrets(-1E308, 1E308, deuxQueues, 1E-14, 2500);
  ASSERT_TRUE(p);
  EXPECT_EQ(p->bas, c - 45);
  EXPECT_EQ(p->haut, c + 45);
  // Far from a finite lower end the low tail is cut too.
  p = PlageMomentsDiscrets(0, 1E308, deuxQueues, 1E-14, 2500);
  ASSERT_TRUE(p);
  EXPECT_EQ(p->bas, c - 45);
  EXPECT_EQ(p->haut, c + 45);

  // More values than one call sums, or a failing F: no range.
  EXPECT_FALSE(PlageMomentsDiscrets(-1E308, 1E308, deuxQueues, 1E-14, 50));
  const FonctionRepartitionEntiere echec = [](double) -> std::optional<double> { return std::nullopt; };
  EXPECT_FALSE(PlageMomentsDiscrets(0, 1E308, echec, 1E-14, 2500));
}

// A summed value keeps the decimals its error leaves sure: an error below
// half a unit of the last decimal asked keeps them all, a larger one drops
// those it reaches, never below none.
TEST(CharacteristicsGrid, DecimalsOfASum) {
  const struct {
    double erreur;
    int16_t decimales, attendu;
  } cas[] = {{0, 8, 8}, {4E-9, 8, 8}, {6E-9, 8, 7}, {4.8E-5, 8, 4}, {0.3, 8, 0}, {1E6, 8, 0}, {1E-3, 2, 2}};
  for (const auto& c : cas) EXPECT_EQ(DecimalesSomme(c.erreur, c.decimales), c.attendu) << c.erreur;
  // A mass summed to 1 within rounding leaves a Poisson(3.7)'s sums their 8
  // decimals; 1.7E-11 away, as at a Poisson of 20000, the variance of
  // 20000 keeps none of its fourth decimal.
  const ErreursMomentsSommes petite = ErreursSommes(3.7, 3.7, 1, 40);
  EXPECT_EQ(DecimalesSomme(petite.variance, 8), 8);
  const ErreursMomentsSommes grande = ErreursSommes(20000, 20000, 1 - 1.7E-11, 2400);
  EXPECT_LT(DecimalesSomme(grande.variance, 8), 2);
  EXPECT_GE(DecimalesSomme(grande.moyenne, 8), 5);
}
