/*
 * Compares the statistics list, line by line, with the text expected in French and English. Base
 * gives one set of observed and theoretical values, Debut the lines common to the model cases, and
 * Avec appends the lines that depend on the model flags. The second test changes one value at a
 * time from Base to cover moments that cannot be shown and other numbers of decimals.
 */
#include "app/sampling/statistics_list.h"

#include <gtest/gtest.h>

namespace {

using Lignes = std::vector<std::string>;

// Mean 0.5, standard deviation 0.5 (variance 0.25), skewness -0.25 observed;
// theoretical mean 0.5, variance 0.25, third moment -0.03125 (skewness
// -0.03125 / 0.25^1.5 = -0.25).
StatistiquesListe Base() {
  StatistiquesListe s;
  s.MoyOb = 0.5;
  s.EtyOb = 0.5;
  s.M = -0.25;
  s.TM1 = 0.5;
  s.TM2 = 0.25;
  s.TM3 = -0.03125;
  // The three variances differ so that a swapped one shows in the text; 2 is also the mean of 1
  // and 3, as the wording about the two variances needs.
  s.VPar = 2;
  s.VPar1 = 1;
  s.VPar2 = 3;
  s.Cexac = "(ici distribution exacte)";
  return s;
}

// Eleven lines: three groups of a title with its observed and theoretical values, a rule of 45
// dashes and the heading of the distribution. A minus sign takes one of the padding spaces, so the
// digits start in the same column with or without it.
Lignes Debut(int16_t langue) {
  if (langue == 0)
    return {"moyenne", " observée   0.500", " théorique   0.500", "écart-type", " observé     0.500",
            " théorique   0.500", "coefficient d'assymétrie", " observé    -0.250", " théorique  -0.250",
            std::string(45, '-'), "distribution théorique:"};
  return {"mean", " observed     0.500", " theoretical   0.500", "standard deviation", " observed     0.500",
          " theoretical   0.500", "skewness", " observed    -0.250", " theoretical  -0.250",
          std::string(45, '-'), "theoretical distribution:"};
}

Lignes Avec(Lignes debut, const Lignes& fin) {
  debut.insert(debut.end(), fin.begin(), fin.end());
  return debut;
}

TEST(StatisticsList, ModelLinesByFlagsInBothLanguages) {
  struct Cas {
    int16_t NumCourb, Ctcentr, CVaregale;
    double VPar;
    Lignes francais, anglais;
  };
  const std::string c = "(ici distribution exacte)";
  // NumCourb at 1 gives the normal model. At 0 the model is equinormal, and Ctcentr at -1 ends the
  // description there; otherwise CVaregale chooses between the common variance and the mean of the
  // two variances.
  const Cas cas[] = {
      {1, 0, 0, 2, {" sous le modèle normal", c}, {" under the normal model", c}},
      {0, -1, 0, 2, {" sous le modèle équinormal", c}, {" under the equinormal model", c}},
      {0, 0, -1, 2,
       {" sous le modèle équinormal", " avec variance égale", " à la variance commune", "    (2.000)",
        " des distributions parentes", c},
       {" under the equinormal model", " with variance equal", " to the common variance", "    (2.000)",
        " of the parent distributions", c}},
      {0, 0, 0, 2,
       {" sous le modèle équinormal", " avec variance égale", " à la moyenne", "    (2.000)", " des deux variances",
        "    (1.000", "     3.000)", " des distributions parentes", c},
       {" under the equinormal model", " with variance equal", " to the mean", "    (2.000)", " of the two variances",
        "    (1.000", "     3.000)", " of the parent distributions", c}},
      // No positive common variance: no variance line after the mean's.
      {0, 0, 0, 0,
       {" sous le modèle équinormal", " avec variance égale", " à la moyenne", " des deux variances", "    (1.000",
        "     3.000)", " des distributions parentes", c},
       {" under the equinormal model", " with variance equal", " to the mean", " of the two variances", "    (1.000",
        "     3.000)", " of the parent distributions", c}},
  };
  for (const Cas& k : cas) {
    // Each case starts from a fresh Base, so no flag carries over from the case before.
    StatistiquesListe s = Base();
    s.NumCourb = k.NumCourb;
    s.Ctcentr = k.Ctcentr;
    s.CVaregale = k.CVaregale;
    s.VPar = k.VPar;
    EXPECT_EQ(LignesStatistiques(s, 3, 0), Avec(Debut(0), k.francais)) << k.NumCourb << k.Ctcentr << k.CVaregale;
    EXPECT_EQ(LignesStatistiques(s, 3, 1), Avec(Debut(1), k.anglais)) << k.NumCourb << k.Ctcentr << k.CVaregale;
  }
}

TEST(StatisticsList, MissingTheoreticalMomentsAndDecimals) {
  StatistiquesListe s = Base();
  s.NumCourb = 1;
  s.Cexac.clear();
  // Error codes of either sign replace the moment with a backslash. The standard deviation comes
  // from TM2 alone and is still written.
  s.ErreurtM1 = -1;
  s.ErreurtM3 = 1;
  Lignes l = LignesStatistiques(s, 3, 0);
  EXPECT_EQ(l[2], " théorique  \\");
  EXPECT_EQ(l[5], " théorique   0.500");
  EXPECT_EQ(l[8], " théorique  \\");
  // An empty note still takes the last line.
  EXPECT_EQ(l.back(), "");
  // The eleven common lines, one model line and the note.
  EXPECT_EQ(l.size(), 13u);

  // A zero or negative variance: no skewness, and no standard deviation below zero.
  s = Base();
  s.NumCourb = 1;
  // The skewness divides by TM2^1.5, so a zero variance leaves it blank while the standard
  // deviation, sqrt(0), can still be written.
  s.TM2 = 0;
  l = LignesStatistiques(s, 3, 1);
  // FormateNombre writes a zero as "0" whatever the decimals.
  EXPECT_EQ(l[5], " theoretical   0");
  EXPECT_EQ(l[8], " theoretical  ");
  s.TM2 = -1;
  l = LignesStatistiques(s, 3, 1);
  EXPECT_EQ(l[5], " theoretical  ");
  EXPECT_EQ(l[8], " theoretical  ");

  s = Base();
  s.NumCourb = 1;
  l = LignesStatistiques(s, 5, 0);
  EXPECT_EQ(l[1], " observée   0.50000");
  EXPECT_EQ(l[7], " observé    -0.25000");
  // At one decimal, -0.25 is a tie and is written -0.3, away from zero.
  l = LignesStatistiques(s, 1, 0);
  EXPECT_EQ(l[8], " théorique  -0.3");
}

}  // namespace
