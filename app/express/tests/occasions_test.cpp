/*
 * Checks the helpers that build texts for the occasions: structures from the four templates, the
 * count of typed ranks, default names and tool tips. The structure cases sit on both sides of the
 * count where the full list gives way to the compact form.
 */
#include "app/express/occasions.h"

#include <gtest/gtest.h>

namespace {

TEST(Occasions, TemplatesWriteTheLevelsInFullOrInCompactForm) {
  struct Cas {
    int gabarit;
    int32_t n;
    const char* structure;
  };
  // Template 1 lists levels in full up to 19 and uses the compact form from 20. Templates 2 and 3
  // are still in full at 30 and compact at 32. Template 4 repeats one half: 40 occasions give "1 >
  // 20" twice.
  const Cas cas[] = {
      {1, 4, "1,2,3,4"},       {1, 6, "1,2,3,4,5,6"},     {1, 40, "1 > 40"},
      {2, 4, "1,2,1,2"},       {2, 6, "1,2,1,2,1,2"},     {2, 40, "20 * (1,2)"},
      {3, 4, "1,1 , 2,2"},     {3, 6, "1,1,1 , 2,2,2"},   {3, 40, "20 * 1 , 20 * 2"},
      {4, 4, "1,2 , 1,2"},     {4, 6, "1,2,3 , 1,2,3"},   {4, 40, "1 > 20 , 1 > 20"},
      {1, 1, "1"},             {1, 19, "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19"},
      {1, 20, "1 > 20"},       {2, 32, "16 * (1,2)"},     {3, 2, "1 , 2"},
      {3, 32, "16 * 1 , 16 * 2"}, {4, 32, "1 > 16 , 1 > 16"},
      {2, 30, "1,2,1,2,1,2,1,2,1,2,1,2,1,2,1,2,1,2,1,2,1,2,1,2,1,2,1,2,1,2"},
      {3, 30, "1,1,1,1,1,1,1,1,1,1,1,1,1,1,1 , 2,2,2,2,2,2,2,2,2,2,2,2,2,2,2"},
  };
  for (const Cas& c : cas) {
    const StructureGabarit g = StructureDuGabarit(c.gabarit, c.n);
    EXPECT_FALSE(g.impair);
    EXPECT_EQ(g.structure.value_or("<none>"), c.structure) << c.gabarit << " " << c.n;
  }
}

TEST(Occasions, PairingTemplatesRefuseAnOddCount) {
  for (int gabarit : {2, 3, 4}) {
    const StructureGabarit g = StructureDuGabarit(gabarit, 3);
    EXPECT_TRUE(g.impair);
    EXPECT_FALSE(g.structure);
  }
  // Template 1 has nothing to pair, so 3 is accepted. Templates 0 and 5 lie just outside the range
  // 1 to 4 and give no structure.
  EXPECT_FALSE(StructureDuGabarit(1, 3).impair);
  EXPECT_FALSE(StructureDuGabarit(0, 4).structure);
  EXPECT_FALSE(StructureDuGabarit(5, 4).structure);
}

TEST(Occasions, RanksAreCountedAndEmptyCountsOne) {
  EXPECT_EQ(CompteRangs("5,2,7"), 3);
  EXPECT_EQ(CompteRangs("5,7"), 2);
  // The gap between two commas is not counted, although a wholly empty text counts as one.
  EXPECT_EQ(CompteRangs("5,,7"), 2);
  EXPECT_EQ(CompteRangs(""), 1);
  EXPECT_EQ(CompteRangs("12"), 1);
}

TEST(Occasions, DefaultNamesOfVariablesAndCovariables) {
  EXPECT_EQ(NomsVariablesDefaut(3), "var1,var2,var3");
  EXPECT_EQ(NomsVariablesDefaut(1), "variable");
  EXPECT_EQ(NomsVariablesDefaut(0), "");
  EXPECT_EQ(NomsCovariablesDefaut(2), "covar1,covar2");
  EXPECT_EQ(NomsCovariablesDefaut(1), "covar");
  EXPECT_EQ(NomsCovariablesDefaut(0), "");
}

TEST(Occasions, ToolTipsQuoteTheCounts) {
  // The first factor is the larger of the last two counts, not their sum: 2 and 0 give 2, and 1
  // and 3 give 3. Spaces around a count are dropped.
  EXPECT_EQ(InfoBulleRangsOccasions("4", "2", "0"),
            "liste des rangs des 2\u00D74 occasions dans le fichier de données séparés par une virgule");
  EXPECT_EQ(InfoBulleRangsOccasions(" 4 ", "1", "3"),
            "liste des rangs des 3\u00D74 occasions dans le fichier de données séparés par une virgule");
  // The structure box reads a product typed in a count.
  EXPECT_EQ(InfoBulleStructure("6", "2*2", "0"), "liste des modalités associées à chacune des 2*2\u00D76 occasions");
  EXPECT_EQ(InfoBulleNomsVariables(2, "3"), "noms des 3 covariables séparés par une virgule (facultatif)");
  EXPECT_EQ(InfoBulleLabelsOccasions("5"), "labels des 5 occasions séparés par une virgule (facultatif)");
}

}  // namespace
