/*
 * Checks the rules that act on the group entries: filling in a preset, deriving coefficients,
 * correcting the decimals, shortening covariances and deciding which frames show. Entries are kept
 * as texts, so results are compared as texts, such as "5/12", rather than as numbers. Several
 * tests reuse one DonneesGroupes, and their later checks depend on what earlier steps left in it.
 */
#include "app/groups/group_entries.h"

#include <gtest/gtest.h>

#include <tuple>

namespace {

TEST(GroupEntries, PresetsOverwriteTheirRowsOnly) {
  DonneesGroupes d;
  d.NombreGroupes = 5;
  d.ChoixComparaison = 4;
  d.TexteHypo = "2";
  d.TextePoids = "3";
  d.ChoixEgalite = 2;
  d.TextesEffectifs[1] = "7";
  AppliqueExemple(1, d);
  EXPECT_EQ(d.TextesEffectifs[0], "10");
  EXPECT_EQ(d.TextesMoyennes[0], "1.58");
  EXPECT_EQ(d.TextesEcartsTypes[0], "1.22999548327987");
  EXPECT_EQ(d.TextesEffectifs[1], "7");
  EXPECT_EQ(d.NombreGroupes, 5);
  EXPECT_EQ(d.ChoixComparaison, 4);
  EXPECT_EQ(d.TexteHypo, "");
  EXPECT_EQ(d.TextePoids, "");
  EXPECT_EQ(d.ChoixEgalite, 1);

  // The same entries go on to presets 4 and 10, which shows what a preset leaves alone: after 10,
  // the third size is still the 8 that preset 4 wrote.
  AppliqueExemple(4, d);
  EXPECT_EQ(d.NombreGroupes, 3);
  EXPECT_EQ(d.NombreOccasions, 1);
  EXPECT_EQ(d.ChoixComparaison, 2);
  EXPECT_EQ(d.TextesEffectifs[0], "83");
  EXPECT_EQ(d.TextesEffectifs[2], "8");
  EXPECT_EQ(d.TextesCoefficients[1], "51/59");
  EXPECT_EQ(d.TextesCoefficients[2], "8/59");
  EXPECT_TRUE(d.NonSpecifique);
  AppliqueExemple(10, d);
  EXPECT_FALSE(d.NonSpecifique);
  EXPECT_EQ(d.TextesEffectifs[2], "8");  // beyond the preset's count

  DonneesGroupes vide;
  AppliqueExemple(0, vide);
  AppliqueExemple(11, vide);
  EXPECT_EQ(vide.ChoixEgalite, 1);
  EXPECT_EQ(vide.TextesEffectifs[0], "");
}

// Type 4 weights by size over the first NGrOccasions rows: 5 + 3 + 4 = 12, with the fourth size
// left out. A size that is not a number counts as 0, hence 0/9 from 5 + 0 + 4. Under occasions the
// same type gives equal shares.
TEST(GroupEntries, DerivedCoefficientsOfTheTwoMeans) {
  DonneesGroupes d;
  d.Structure = "g";
  d.NGrOccasions = 3;
  d.TextesEffectifs = {"5", "3", "4", "9"};
  EXPECT_EQ(CoefficientsDerives(d, 4), (std::vector<std::string>{"5/12", "3/12", "4/12"}));
  EXPECT_EQ(CoefficientsDerives(d, 3), (std::vector<std::string>{"1/3", "1/3", "1/3"}));
  d.TextesEffectifs[1] = "x";
  EXPECT_EQ(CoefficientsDerives(d, 4)[1], "0/9");
  d.Structure = "o";
  EXPECT_EQ(CoefficientsDerives(d, 4), (std::vector<std::string>{"1/3", "1/3", "1/3"}));
  EXPECT_TRUE(CoefficientsDerives(d, 2).empty());
}

// Numbers are held to 0..8 and halves go to the even neighbour, 2.5 to 2 but 3.5 to 4. Empty text
// passes DecimalesCorrigees unchanged and becomes 0 in DecimalesEnSortant.
TEST(GroupEntries, DecimalsBoxRules) {
  const std::pair<const char*, const char*> cas[] = {{"12", "8"}, {"-3", "0"}, {"abc", "2"}, {"", ""},
                                                     {"2.5", "2"}, {"3.5", "4"}, {"5", "5"}};
  for (const auto& [in, out] : cas) EXPECT_EQ(DecimalesCorrigees(in), out) << in;
  EXPECT_EQ(DecimalesEnSortant(""), "0");
  EXPECT_EQ(DecimalesEnSortant("x"), "0");
  EXPECT_EQ(DecimalesEnSortant("4"), "4");
}

// Texts over 19 characters are rewritten with 12 decimals and a three-digit exponent. The
// correlation is 3/sqrt(4 * 9) = 0.5; a variance of 0 or less, or a result beyond 1 such as 7/6,
// gives "/", while exactly -1 is kept.
TEST(GroupEntries, LongCovarianceTextsAndCorrelations) {
  EXPECT_EQ(RaccourcitCovariance("0.123456789012345678"), "1.234567890123E-001");
  EXPECT_EQ(RaccourcitCovariance("0,12345678901234567"), "0,12345678901234567");  // 19 characters
  EXPECT_EQ(RaccourcitCovariance("-1234567890123456789"), "-1.234567890123E+018");
  EXPECT_EQ(TexteCorrelation(3, 4, 9), "0.5");
  EXPECT_EQ(TexteCorrelation(7, 4, 9), "/");
  EXPECT_EQ(TexteCorrelation(1, 0, 9), "/");
  EXPECT_EQ(TexteCorrelation(1, -4, 9), "/");
  EXPECT_EQ(TexteCorrelation(-6, 4, 9), "-1");
}

TEST(GroupEntries, VisibilityTable) {
  DonneesGroupes d;
  d.Structure = "o";
  d.NGrOccasions = d.NombreOccasions = 3;
  d.ChoixComparaison = 1;
  Visibilites v = VisibilitesGroupes(d);
  EXPECT_TRUE(v.Circularite);
  EXPECT_TRUE(v.Covariances);
  EXPECT_FALSE(v.EcartsTypesActifs);
  EXPECT_TRUE(v.Dlq);
  EXPECT_FALSE(v.Ponderation);
  d.NGrOccasions = d.NombreOccasions = 2;
  EXPECT_FALSE(VisibilitesGroupes(d).Circularite);
  d.NGrOccasions = d.NombreOccasions = 1;
  EXPECT_FALSE(VisibilitesGroupes(d).Covariances);
  EXPECT_TRUE(VisibilitesGroupes(d).EcartsTypesActifs);

  // Equality of variances under S<G>: (groups, type) -> shown.
  d.Structure = "g";
  const std::tuple<int16_t, int16_t, bool> egalite[] = {{2, 1, true}, {2, 3, true}, {3, 1, false},
                                                       {3, 2, true}, {1, 2, false}, {1, 1, false}};
  for (const auto& [n, t, shown] : egalite) {
    d.NGrOccasions = d.NombreGroupes = n;
    d.ChoixComparaison = t;
    EXPECT_EQ(VisibilitesGroupes(d).Egalite, shown) << n << " " << t;
  }
  // Still one group and type 1, from the last row of the table; the checks under "m" start from
  // these values too.
  EXPECT_TRUE(VisibilitesGroupes(d).Ponderation);
  d.Structure = "m";
  v = VisibilitesGroupes(d);
  EXPECT_FALSE(v.CadreGroupes);
  EXPECT_TRUE(v.Hypothese);
  EXPECT_FALSE(v.Coefficients);
  EXPECT_EQ(TexteStructure("g", 3), "S<G3>");
  EXPECT_EQ(TexteStructure("o", 4), "SxO4");
}

}  // namespace
