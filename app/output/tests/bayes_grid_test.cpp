// References (R, and quadratures of the laws' definitions in long double by a
// throwaway program): t(0.975; 10) = 2.228138852, t(0.95; 10) = 1.812461123;
// the root of pt(x − 2; 10) − pt(−x − 2; 10) = 0.95 is 3.813502713; the
// quantiles of 0.8·Z + 1.25·√(χ²₁₀/10) at 0.025, 0.05 and 0.975 are
// −0.436062, −0.170728 and 2.881038, and of 0.8·Z − 1.25·√(χ²₁₀/10) at 0.95
// is 0.170728.
#include <gtest/gtest.h>

#include "app/output/result_grids.h"
#include "app/output/tests/grid_fixture.h"

using namespace grille_test;
using Cells = std::vector<std::string>;

namespace {

// Both legends are given in lower case; the grid prints them with three blanks in front and the
// first letter raised. The index is the record's E: 0 without equality of the variances, 1 with
// it. The other options keep their defaults.
OptionsBayes Tout() {
  OptionsBayes o;
  o.legendeInference[0] = "inférence sans égalité des variances";
  o.legendeInference[1] = "inférence avec égalité des variances";
  return o;
}

// Seven rows come from two records: the column heading in row 0, then for each record a title row,
// an effect row and a calibrated row. The second record differs by its heading and by d = −2,
// which turns the one-sided statements round.
TEST(BayesGrid, EffectAndCalibratedEffectRows) {
  EnregistrementGrille negatif = Enr(2, 1, "&002B2 second");
  negatif.d = -2;
  const GrilleResultats g = ConstruitGrilleBayes({Enr(1), negatif}, Contexte(), Tout());
  EXPECT_EQ(g.legende, "Inférence bayésienne - Comparaisons à un degré de liberté (analyses univariées)");
  ASSERT_EQ(g.Lignes(), 7);
  EXPECT_EQ(Ligne(g, 0), (Cells{"Comparaison", "", "", "Distribution fiducio-bayésienne",
                                "Distribution fiducio-bayésienne", "Distribution fiducio-bayésienne", "",
                                "Garantie = 0.9500", "Garantie = 0.9500", "Garantie = 0.9500"}));
  EXPECT_EQ(g.Cellule(0, 8).fond, kCyanGrille);
  EXPECT_EQ(Ligne(g, 1), (Cells{"first [A1]", "1 degré de liberté", "1 degré de liberté", "valeur observée",
                                "echelle", "dl", "Pr(delta>0)", "intervalle", "notable", "négligeable"}));
  EXPECT_EQ(g.Cellule(1, 9).fond, kBleuGrille);
  const Cells effet = Ligne(g, 2);
  ASSERT_EQ(effet.size(), 10u);
  EXPECT_EQ(Cells(effet.begin(), effet.begin() + 6), (Cells{"   Inférence avec égalité des variances", "SCORE",
                                                            "effet", "2.0000", "1.0000", "10"}));
  EXPECT_EQ(effet[6], "0.9633");  // 1 − 0.073388/2
  // Limits are d ± t·e: 2 ± 2.2281 gives −0.2281 and 4.2281. The notable limit is one-sided, 2 −
  // 1.8125 = 0.1875, and the negligible one is the root 3.8135 quoted at the top.
  EXPECT_EQ(effet[7], "-0.2281<delta<4.2281");
  EXPECT_EQ(effet[8], "delta>0.1875");
  EXPECT_EQ(effet[9], "|delta|<3.8135");
  // The row carries the record's number R, and the calibrated row below carries the same one.
  EXPECT_EQ(g.enregistrements[2], 1);
  EXPECT_TRUE(g.fusionColonnes[6]);

  const Cells calibre = Ligne(g, 3);
  ASSERT_EQ(calibre.size(), 10u);
  // The calibrated effect is d / s = 2 / 1.6 = 1.25 and its scale is c = 0.8, while the
  // probability is that of the effect row.
  EXPECT_EQ(Cells(calibre.begin() + 2, calibre.begin() + 7), (Cells{"effet calibré", "1.2500", "0.8000", "10",
                                                                    "0.9633"}));
  EXPECT_EQ(calibre[7], "-0.4361<deltacal<2.8810");
  EXPECT_EQ(calibre[8], "deltacal>-0.1707");
  // Only the 11 characters of the prefix are compared, as no reference value is given for this
  // limit.
  EXPECT_EQ(calibre[9].substr(0, 11), "|deltacal|<");
  EXPECT_EQ(g.enregistrements[3], 1);

  // Row 4 is the second record's title row, so its column heading follows the sign of d.
  EXPECT_EQ(g.Texte(4, 6), "Pr(delta<0)");
  EXPECT_EQ(g.Texte(5, 8), "delta<-0.1875");
  EXPECT_EQ(g.Texte(6, 8), "deltacal<0.1707");
  EXPECT_EQ(g.colonnesFixes, 3);
}

TEST(BayesGrid, ReinterpretationOfTheTest) {
  ContexteGrille ctx = Contexte();
  // A fixed p value of 0.04 shows the conversion by itself: 1 − 0.04 / 2 = 0.98.
  ctx.TestSignification = [](double, double, double, double, double, int16_t) { return 0.04; };
  const GrilleResultats g = ConstruitGrilleBayes({Enr(1)}, ctx, Tout());
  EXPECT_EQ(g.Texte(2, 6), "0.9800");
  EnregistrementGrille sansEchelle = Enr(1);
  // With a zero scale the stub would still return 0.04, so the "/" in column 6 comes from the grid
  // itself.
  sansEchelle.e = 0;
  const GrilleResultats z = ConstruitGrilleBayes({sansEchelle}, ctx, Tout());
  EXPECT_EQ(z.Texte(2, 6), "/");
  EXPECT_EQ(z.Texte(2, 7), "/");
  EXPECT_EQ(z.Texte(2, 8), "/");
  EXPECT_EQ(z.Texte(2, 9), "/");

  // No error degrees of freedom: the quantile routines fail, and the cells say so.
  EnregistrementGrille sansDl = Enr(1);
  sansDl.nu = 0;
  const GrilleResultats f = ConstruitGrilleBayes({sansDl}, ctx, Tout());
  for (int c : {7, 8, 9}) {
    EXPECT_EQ(f.Texte(2, c), "/") << c;
    EXPECT_EQ(f.Texte(3, c), "/") << c;
  }
}

TEST(BayesGrid, OptionsAndRecordsWithoutRows) {
  OptionsBayes sansLimites = Tout();
  // Dropping both effects takes away the three limit columns, 10 − 3 = 7, and with them the
  // "Garantie" heading; dropping the threshold as well leaves 6.
  sansLimites.effet = sansLimites.effetCalibre = false;
  GrilleResultats g = ConstruitGrilleBayes({Enr(1)}, Contexte(), sansLimites);
  EXPECT_EQ(g.colonnes, 7);
  EXPECT_EQ(g.Texte(0, 7), "");
  sansLimites.seuil = false;
  g = ConstruitGrilleBayes({Enr(1)}, Contexte(), sansLimites);
  EXPECT_EQ(g.colonnes, 6);
  EXPECT_EQ(Ligne(g, 1).size(), 6u);

  // Three records that give no row: more than one degree of freedom in qG, two variables, and a
  // heading without numbers. Only the column heading remains.
  EnregistrementGrille plusieurs = Enr(2);
  plusieurs.qG = 2;
  EnregistrementGrille multivariee = Enr(3);
  multivariee.variables1 = 2;
  EnregistrementGrille sansNombres = Enr(4);
  sansNombres.avecNombres = false;
  EXPECT_EQ(ConstruitGrilleBayes({plusieurs, multivariee, sansNombres}, Contexte(), Tout()).Lignes(), 1);

  // Without equality of the variances: an effect row only, under no title.
  g = ConstruitGrilleBayes({Enr(5, 0)}, Contexte(), Tout());
  ASSERT_EQ(g.Lignes(), 2);
  EXPECT_EQ(g.Texte(1, 0), "   Inférence sans égalité des variances");
  EXPECT_EQ(g.Texte(1, 2), "effet");
  EXPECT_EQ(g.enregistrements[1], 5);
  OptionsBayes sansB0 = Tout();
  // Index 0 switches off the rows of records with E = 0, so this record leaves nothing.
  sansB0.inference[0] = false;
  EXPECT_EQ(ConstruitGrilleBayes({Enr(5, 0)}, Contexte(), sansB0).Lignes(), 1);
}

}  // namespace
