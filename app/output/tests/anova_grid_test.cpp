#include <gtest/gtest.h>

#include "app/platform/runtime/number_text.h"
#include "app/output/result_grids.h"
#include "app/output/tests/grid_fixture.h"

using namespace grille_test;
using Cells = std::vector<std::string>;

namespace {

OptionsAnova Tout() {
  OptionsAnova o;
  o.legendeSC = "somme-des-carrés";
  o.legendeCM = "carré-moyen";
  o.legendeCorrection = "corrections circularité";
  return o;
}

// MSc = (2/0.8)² = 6.25, MSe = 1.6² = 2.56, F = 2.44140625.
TEST(AnovaGrid, ComparisonAndErrorRows) {
  const GrilleResultats g = ConstruitGrilleAnova({Enr(1)}, Contexte(), Tout());
  EXPECT_EQ(g.legende, "ANOVA");
  ASSERT_EQ(g.Lignes(), 3);
  EXPECT_EQ(Ligne(g, 0), (Cells{"Comparaison", "", "Variable", "Source", "dl", "Somme-des-carrés",
                                "Carré-moyen", "Rapport F", "Degrés de liberté", "Seuil bilatéral"}));
  EXPECT_EQ(g.Cellule(0, 9).fond, kBleuGrille);
  // No regression or adjusted record: the analysis column is hidden and empty.
  EXPECT_EQ(Ligne(g, 1), (Cells{"first [A1]", "", "SCORE", "Comparaison", "1", "6.2500", "6.2500"}));
  const Cells erreur = Ligne(g, 2);
  ASSERT_EQ(erreur.size(), 10u);
  EXPECT_EQ(Cells(erreur.begin() + 3, erreur.end() - 1),
            (Cells{"Adjointe", "10", "25.6000", "2.5600", "F=2.4414", "1 , 10"}));
  EXPECT_NEAR(vb::StrtodC(erreur[9].substr(2).c_str()), TestUsuel(2, 1, 2.44140625, 1, 10, 1), 5e-5);
  EXPECT_EQ(g.enregistrements, (std::vector<int16_t>{0, 1, 1}));
  EXPECT_EQ(g.largeurs[1], 0);
  EXPECT_EQ(g.colonnes, 10);
  EXPECT_EQ(g.colonnesFixes, 4);
}

TEST(AnovaGrid, OptionsChooseTheRows) {
  OptionsAnova sansF = Tout();
  sansF.rapportF = false;
  GrilleResultats g = ConstruitGrilleAnova({Enr(1), Enr(2)}, Contexte(), sansF);
  EXPECT_EQ(g.Lignes(), 3);
  EXPECT_EQ(g.Texte(2, 3), "Comparaison");
  EXPECT_EQ(g.colonnes, 7);
  sansF.sc = sansF.cm = false;
  g = ConstruitGrilleAnova({Enr(1), Enr(2)}, Contexte(), sansF);
  EXPECT_EQ(g.Lignes(), 1);
  EXPECT_EQ(g.colonnesFixes, 2);
  EXPECT_EQ(g.largeurs[3], 0);
  EXPECT_EQ(g.largeurs[4], 0);

  // Without equality of the variances no rows, unless a Scheffé test goes with it.
  EnregistrementGrille sans = Enr(3, 0);
  EXPECT_EQ(ConstruitGrilleAnova({sans}, Contexte(), Tout()).Lignes(), 1);
  sans.scheffe = TestScheffe{2, 30, 4.5, 0.0123};
  g = ConstruitGrilleAnova({sans}, Contexte(), Tout());
  ASSERT_EQ(g.Lignes(), 2);
  EXPECT_EQ(Ligne(g, 1), (Cells{"first [A1]", "", "SCORE", "Scheffé  ", "Scheffé  ", "Scheffé  ", "Scheffé  ",
                                "F=4.5000", "2 , 30", "p=0.0123"}));
  EXPECT_EQ(g.Cellule(1, 3).fond, kJauneGrille);
  EXPECT_EQ(g.Cellule(1, 4).alignement, kDroiteCentre);
  OptionsAnova sansScheffe = Tout();
  sansScheffe.scheffe = false;
  EXPECT_EQ(ConstruitGrilleAnova({sans}, Contexte(), sansScheffe).Lignes(), 1);
}

TEST(AnovaGrid, CircularityCorrections) {
  EnregistrementGrille a = Enr(1);
  a.qO = 3;
  a.C = 1;
  a.gg = CorrectionGrille{1.5, 2.5, 0.25};
  a.hf = CorrectionGrille{1.75, 2.75, -1};
  EnregistrementGrille b = a;  // without its own correction lines
  b.R = 2;
  b.gg.reset();
  b.hf.reset();
  EnregistrementGrille c = Enr(3);  // one occasion: no corrections
  c.gg = a.gg;
  const GrilleResultats g = ConstruitGrilleAnova({a, b, c}, Contexte(), Tout());
  ASSERT_EQ(g.Lignes(), 11);
  const std::string L = "Corrections circularité: ";
  EXPECT_EQ(Ligne(g, 3), (Cells{"first [A1]", "", "SCORE", "", L + "Greenhouse-Geisser  ",
                                L + "Greenhouse-Geisser  ", L + "Greenhouse-Geisser  ", L + "Greenhouse-Geisser  ",
                                "1.50 , 2.50", "p=0.2500"}));
  EXPECT_EQ(g.Texte(4, 4), L + "Huynh-Feldt corrigé  ");
  EXPECT_EQ(g.Texte(4, 9), "/");
  EXPECT_EQ(g.Cellule(3, 3).fond, kVertGrille);
  EXPECT_TRUE(g.fusionLignes[3]);
  EXPECT_EQ(g.enregistrements[3], 0);
  EXPECT_EQ(g.Texte(7, 8), "/");  // the second record has no values of its own
  EXPECT_EQ(g.Texte(7, 9), "/");
  EXPECT_EQ(g.Texte(8, 9), "/");
  EXPECT_EQ(g.Texte(10, 3), "Adjointe");  // the third: no correction rows

  const GrilleResultats en = ConstruitGrilleAnova({a}, Contexte(1), [] {
    OptionsAnova o = Tout();
    o.legendeCorrection = "corrections circularity";
    return o;
  }());
  EXPECT_EQ(en.Texte(4, 4), "Corrections circularity: corrected Huynh-Feldt  ");
}

TEST(AnovaGrid, WholeSetsOfVariablesAndKinds) {
  struct Case {
    const char* V;
    int16_t K, langue;
    const char* variable;
    const char* analyse;
    const char* titre;
  };
  const Case cases[] = {
      {"&d", 0, 0, "variables", "MANOVA", "first [A1]"},
      {"&d", 1, 0, "variables", "MANOCOVA", "first [A1]"},
      {"&c", -1, 1, "covariables", "MANOCOVA", "Regression coefficients"},
      {"&m", 0, 0, "toutes", "MANOVA", "first [A1]"},
      {"&m", 0, 1, "all", "MANOVA", "first [A1]"},
      {"&x1", 1, 0, "&x", "ANOCOVA", "first [A1]"},
  };
  for (const Case& k : cases) {
    EnregistrementGrille r = Enr(1);
    r.V = k.V;
    r.K = k.K;
    // An adjusted record keeps the analysis column.
    EnregistrementGrille ajuste = Enr(2);
    ajuste.K = 1;
    const GrilleResultats g = ConstruitGrilleAnova({r, ajuste}, Contexte(k.langue), Tout());
    ASSERT_EQ(g.Lignes(), 5) << k.V;
    EXPECT_EQ(g.Texte(0, 1), k.langue == 0 ? "Analyse" : "Analysis");
    EXPECT_EQ(g.Texte(1, 0), k.titre) << k.V;
    EXPECT_EQ(g.Texte(1, 1), k.analyse) << k.V;
    EXPECT_EQ(g.Texte(1, 2), k.variable) << k.V;
  }
}

}  // namespace
