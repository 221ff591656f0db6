// Reference values: R 4.2's qt, pt, qchisq, qf, and
// quadratures of the laws' definitions in long double (a throwaway program):
// t(0.975; 10) = 2.228138852, 2·pt(−2; 10) = 0.073388035,
// s·√(10/χ²) limits of s = 0.3: 0.2096 and 0.5265 (qchisq 20.48318, 3.246973),
// √qf(0.95; 3, 20) = 1.760225, √(qchisq(0.95; 3)/3) = 1.613973, and the
// 0.025 and 0.975 quantiles of 0.8·Z + 1.25·√(χ²₁₀/10): −0.436062, 2.881038.
#include <gtest/gtest.h>

#include "app/output/result_grids.h"
#include "app/output/tests/grid_fixture.h"
#include "app/platform/runtime/runtime_error.h"

using namespace grille_test;
using Cells = std::vector<std::string>;

namespace {

// The default options with both inference labels filled in, index 0 without equality of variances
// and index 1 with it. The labels are given in lower case; the grid shows them with a capital,
// after three blanks.
OptionsResume Tout() {
  OptionsResume o;
  o.legendeInference[0] = "inférence sans égalité des variances";
  o.legendeInference[1] = "inférence avec égalité des variances";
  return o;
}

// Three comparisons of three rows each, namely title, description and inference, make ten rows
// with the header. They start at rows 1, 4 and 7.
TEST(SummaryGrid, OneDegreeOfFreedomWithEveryColumn) {
  EnregistrementGrille a = Enr(1);
  // The heading holds a mark, a code and a name: "&002B2 second" is shown as "second [B2]".
  EnregistrementGrille b = Enr(2, 1, "&002B2 second");
  b.s = 0.3;
  EnregistrementGrille z = Enr(3, 1, "&003C3 third");
  // A zero standard deviation, by which the effect cannot be divided.
  z.s = 0;
  const GrilleResultats g = ConstruitGrilleResume({a, b, z}, Contexte(), Tout());
  EXPECT_EQ(g.legende, "Résumé: Analyses univariées avec circularité");
  ASSERT_EQ(g.Lignes(), 10);
  EXPECT_EQ(Ligne(g, 0), (Cells{"Comparaison", "", "", "Effet", "Effet calibré", "Ecart-type", "Test effet nul",
                                "Test effet nul", "Test effet nul", "Test effet nul"}));
  EXPECT_EQ(Ligne(g, 1), (Cells{"first [A1]", "1 degré de liberté", "1 degré de liberté"}));
  EXPECT_EQ(g.Cellule(1, 9).fond, kBleuGrille);
  EXPECT_EQ(g.Cellule(1, 0).encre, CouleurRGB(1, 2, 3));
  EXPECT_EQ(Ligne(g, 2), (Cells{"   Analyse descriptive", "SCORE", "valeur observée", "d=2.0000", "d/s=1.2500",
                                "s=1.6000", "Statistique de test", " degrés de liberté", "Seuil bilatéral",
                                "Seuil unilatéral"}));
  EXPECT_EQ(g.Cellule(2, 6).fond, kCyanGrille);  // its inference row came
  const Cells inference = Ligne(g, 3);
  ASSERT_EQ(inference.size(), 10u);
  EXPECT_EQ(inference[0], "   Inférence avec égalité des variances");
  EXPECT_EQ(inference[2], "Intervalle");
  // The effect is 2 and t is 2, so the standard error is 1 and the limits are 2 ± 2.2281.
  EXPECT_EQ(inference[3], "[-0.2281 , 4.2281]");
  // Centred on d/s = 2/1.6 = 1.25 but not symmetric; these are the two mixture quantiles listed at
  // the top.
  EXPECT_EQ(inference[4], "[-0.4361 , 2.8810]");
  // The one-sided threshold is half the two-sided one: 0.0734 / 2 = 0.0367.
  EXPECT_EQ(Cells(inference.begin() + 6, inference.end()), (Cells{"t=2.0000", "10", "p=0.0734", "p=0.0367"}));
  // Rows that belong to an inference carry the number of their record, counted from 1; the
  // description row carries 0.
  EXPECT_EQ(g.enregistrements[3], 1);
  EXPECT_EQ(g.enregistrements[2], 0);
  // Row 6 is the inference row of the second comparison, whose s is 0.3: 0.3·√(10/20.48318) =
  // 0.2096.
  EXPECT_EQ(g.Texte(6, 5), "[0.2096 , 0.5265]");
  EXPECT_EQ(g.Texte(9, 5), "");
  EXPECT_EQ(g.Texte(9, 4), "/");  // s = 0: no calibrated effect
  EXPECT_EQ(g.colonnes, 10);
  EXPECT_EQ(g.colonnesFixes, 3);
  EXPECT_EQ(g.largeurs[3], 4 * 100 + 1900);
  EXPECT_EQ(g.largeurs[1], 900);
}

// Tests the quantile directly, with the numbers behind the first grid: 10 degrees of freedom, d =
// 2, s = 1.6 and a scale of 0.8.
TEST(SummaryGrid, CalibratedIntervalIsTheLambdaPrimeLawsQuantiles) {
  Contexte();
  const auto a = QuantileEffetCalibre(0.025, 10, 2, 1.6, 0.8, 1e-10);
  const auto b = QuantileEffetCalibre(0.975, 10, 2, 1.6, 0.8, 1e-10);
  // The function can come back without a value, so both results are checked before they are read.
  ASSERT_TRUE(a && b);
  EXPECT_NEAR(*a, -0.436062362, 1e-6);
  EXPECT_NEAR(*b, 2.881038193, 1e-6);
}

TEST(SummaryGrid, SeveralDegreesOfFreedom) {
  EnregistrementGrille r = Enr(1);
  r.qG = 3;
  r.nu = 20;
  r.c = 1;
  const GrilleResultats g = ConstruitGrilleResume({r}, Contexte(), Tout());
  ASSERT_EQ(g.Lignes(), 4);
  EXPECT_EQ(g.Texte(1, 1), "3 degrés de liberté");
  EXPECT_EQ(g.Texte(2, 3), "l=2.0000");
  EXPECT_EQ(g.Texte(2, 9), "");  // no one-sided label
  const Cells row = Ligne(g, 3);
  ASSERT_EQ(row.size(), 9u);
  // With several degrees of freedom the effect has no sign: the interval starts at 0 and only its
  // upper limit is computed, from the 0.95 quantile.
  EXPECT_EQ(row[3], "[0 , 1.7602]");
  EXPECT_EQ(row[4], "[0 , 1.6140]");
  EXPECT_EQ(row[6], "F=4.0000");
  EXPECT_EQ(row[7], "3 , 20");
  // Only the prefix is compared, as the top of the file gives no reference value for this
  // threshold.
  EXPECT_EQ(row[8].substr(0, 2), "p=");
  EXPECT_EQ(g.colonnes, 9);  // the one-sided column only with a one-degree comparison
}

TEST(SummaryGrid, OptionsChooseColumnsAndRows) {
  OptionsResume sansEffets = Tout();
  sansEffets.effet = sansEffets.effetCalibre = sansEffets.ecartType = false;
  GrilleResultats g = ConstruitGrilleResume({Enr(1)}, Contexte(), sansEffets);
  // Without the three effect columns the tests move left to column 3, and 10 - 3 leaves 7 columns.
  // The word "Intervalle" goes too, since no interval is shown, and its column gets width 0.
  EXPECT_EQ(Ligne(g, 3), (Cells{"   Inférence avec égalité des variances", "SCORE", "", "t=2.0000", "10",
                                "p=0.0734", "p=0.0367"}));
  EXPECT_EQ(g.largeurs[1], 1750);
  EXPECT_EQ(g.largeurs[2], 0);
  EXPECT_EQ(g.colonnes, 7);

  OptionsResume testsSeuls = Tout();
  testsSeuls.descriptive = false;
  testsSeuls.inference[0] = testsSeuls.inference[1] = false;
  g = ConstruitGrilleResume({Enr(1), Enr(2, 1, "&002B2 second")}, Contexte(), testsSeuls);
  // One header and two titles: with neither description nor inference rows, a comparison keeps its
  // title.
  ASSERT_EQ(g.Lignes(), 3);
  EXPECT_EQ(g.Texte(1, 0), "first [A1]");
  EXPECT_EQ(g.Texte(2, 0), "second [B2]");
  EXPECT_EQ(g.colonnes, 3);

  OptionsResume sansSeuil = Tout();
  sansSeuil.seuil = false;
  // Leaving out the threshold option removes one column of the ten; leaving out the tests as well
  // removes all four test columns, hence 6.
  EXPECT_EQ(ConstruitGrilleResume({Enr(1)}, Contexte(), sansSeuil).colonnes, 9);
  sansSeuil.tests = false;
  EXPECT_EQ(ConstruitGrilleResume({Enr(1)}, Contexte(), sansSeuil).colonnes, 6);
}

TEST(SummaryGrid, GroupsOfRows) {
  // Three plain records under one heading: one title; a problem starts a new one.
  EnregistrementGrille p = Enr(4);
  p.apresProbleme = true;
  // The second argument 0 selects the label without equality of variances.
  EnregistrementGrille sans = Enr(5, 0);
  EnregistrementGrille ajuste = Enr(6);
  ajuste.K = 1;
  EnregistrementGrille deux = Enr(7);
  deux.qG = 2;
  deux.qO = 2;  // without circularity: no rows
  OptionsResume o = Tout();
  o.descriptive = false;
  o.legendeInference[0] = "inference without equality of variances";
  o.legendeInference[1] = "inference with equality of variances";
  const GrilleResultats g =
      ConstruitGrilleResume({Enr(1), Enr(2), Enr(3), p, sans, ajuste, deux}, Contexte(1), o);
  std::vector<std::string> col0;
  for (int r = 0; r < g.Lignes(); ++r) col0.push_back(g.Texte(r, 0));
  // Each record with equality of variances gives a row with a blank label and its inference row,
  // the one without gives the inference row alone, and the last gives nothing. With the header and
  // three titles that makes 1 + 3 + 4·2 + 1 + 2 = 15 rows.
  EXPECT_EQ(col0, (Cells{"Comparison", "first [A1]", "", "   Inference with equality of variances", "",
                         "   Inference with equality of variances", "", "   Inference with equality of variances",
                         "first [A1]", "", "   Inference with equality of variances",
                         "   Inference without equality of variances", "firstadjusted [A1]", "",
                         "   Inference with equality of variances"}));
}

TEST(SummaryGrid, AFailedQuantileShowsTheMarkOfNoValue) {
  EnregistrementGrille r = Enr(1);
  // No quantile exists for zero degrees of freedom. The build must go on and put "/" in the cells
  // concerned.
  r.nu = 0;
  const GrilleResultats g = ConstruitGrilleResume({r}, Contexte(), Tout());
  for (int c : {3, 4, 5}) EXPECT_EQ(g.Texte(3, c), "/") << c;
  EXPECT_EQ(g.Texte(3, 7), "/");  // no error degrees of freedom
}

TEST(SummaryGrid, AShortHeadingAtATitleRowEndsTheBuild) {
  // The heading stops after the code, with no name behind it. The error leaves the function, so
  // the caller gets no partial grid.
  EXPECT_THROW(ConstruitGrilleResume({Enr(1, 1, "&001A1")}, Contexte(), Tout()), vb::RuntimeError);
}

}  // namespace
