/*
 * Prints the interpretation of a design through ZepInt and compares the listing line by line.
 * Design from the base fixture fills the global tables, a test may then alter single entries, and
 * Print runs the routine and returns the listing lines. Section and Has pick out the part a test
 * is about, so it does not depend on what is printed before. A second case in the same test goes
 * through TearDown and SetUp first, because line positions are counted from the start of a
 * listing.
 */
#include "engine/analyses/design_interpretation.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/analyses/tests/prepared_design.h"

namespace {

using tarvo::dirst;
using tarvo::dsgn;
using Lines = std::vector<std::string>;

class Interpretation : public tarvo::testing::PreparedDesign {
 protected:
  // The caller states through complete whether the table has no empty cell. The default of 1 suits
  // designs whose counts are left as built.
  Lines Print(int complete = 1, int paginate = 1) {
    tarvo::ZepInt(tarvo::lstunt, paginate, dirst.gsymb.data(), dirst.osymb.data(), dirst.covuni, complete);
    return ListingLines();
  }
  // The lines from the one that begins with title, count of them.
  static Lines Section(const Lines& lines, const std::string& title, std::size_t count) {
    // A missing title gives an empty result, and a listing that ends early gives fewer lines than
    // asked. Tests that index into the result therefore check its size first.
    const auto at = std::find(lines.begin(), lines.end(), title);
    if (at == lines.end()) return {};
    return Lines(at, at + static_cast<std::ptrdiff_t>(std::min<std::size_t>(count, lines.end() - at)));
  }
  static bool Has(const Lines& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  }
};

// Two G factors in 3 groups, a dependent variable and a covariate at two
// occasions; the second group has no value at the second occasion.
TEST_F(Interpretation, WholeListingInBothBuilds) {
  // Objects start at OBJ3 because the first two are the G factors. The total of 36 adds the group
  // counts 11, 12 and 13, and the weight total of 1.5 adds 1 and 0.5.
  const Lines french = {
      " ", "********************************", "***  INTERPRETATION DU PLAN  ***", "********************************", " ",
      "COVARIABLES: COV2    ",
      " ", "Correspondance OBJETS / OCCASIONS et VARIABLES:",
      "",
      "Objet   |OBJ3    |OBJ4    |OBJ5    |OBJ6    |",
      "--------|--------|--------|--------|--------|",
      "Occasion|    1   |    2   |    1   |    2   |",
      "O-label |t1      |t2      |t1      |t2      |",
      "Variable|DEP1    |DEP1    |COV2    |COV2    |",
      " ", "Structure des OCCASIONS:",
      "",
      "        | o  1   | o  2   |",
      "--------|--------|--------|",
      "Poids   |   1.000|   0.500|",
      "O-label |t1      |t2      |",
      "TEMPS   | t  1   | t  2   |",
      " ", "Structure des GROUPES:",
      "",
      "        | g  1   | g  2   | g  3   |",
      "--------|--------|--------|--------|",
      "Effectif|     11.|     12.|     13.|",
      "G-label |grp1    |grp2    |grp3    |",
      "FACT1   | a  1   | a  2   | a  1   |",
      "        |f1c1    |f1c2    |f1c1    |",
      "FACT2   | b  1   | b  1   | b  2   |",
      "        |f2c1    |f2c1    |f2c2    |",
      " ", "Effectif total:       36.   Poids total des occasions:  1.500000    ",
      " ", "Composition GROUPES * OCCASIONS:",
      "",
      "        |t1      |t2      |",
      "--------|--------|--------|",
      "grp1    | XXXXXX | XXXXXX |",
      "grp2    | XXXXXX |   --   |",
      "grp3    | XXXXXX | XXXXXX |"};
  Lines english = french;
  // Each number is a position in the French listing, counted from 0. Lines not named here have to
  // be the same in both languages, including the COVARIABLES line.
  const std::pair<std::size_t, std::string> changed[] = {
      {1, "*******************************"},
      {2, "***  DESIGN INTERPRETATION  ***"},
      {3, "*******************************"},
      {7, "Correspondence OBJECTS / OCCASIONS and VARIABLES:"},
      {9, "Object  |OBJ3    |OBJ4    |OBJ5    |OBJ6    |"},
      {15, "Structure of OCCASIONS:"},
      {19, "Weight  |   1.000|   0.500|"},
      {23, "Structure of GROUPS:"},
      {27, "Count   |     11.|     12.|     13.|"},
      {34, "Total count:       36.   Sum of occasion weights:  1.500000    "},
      {36, "Composition GROUPS * OCCASIONS:"}};
  for (const auto& [line, text] : changed) english[line] = text;
  for (const auto language : {tarvo::EngineLanguage::French, tarvo::EngineLanguage::English}) {
    TearDown();
    SetUp();
    tarvo::engineLanguage = language;
    Design(2, 3, 1, 1, 2);
    tarvo::at[2] = 0.5;
    // Every group has four measures, two variables at two occasions, so the entries of group 2
    // start after entry 4.
    tarvo::ctab[2 + 4] = 0;  // the second group, measure (1, 2)
    // complete is passed as 0 to agree with the count just cleared.
    const Lines lines = Print(0);
    EXPECT_EQ(lines, language == tarvo::EngineLanguage::French ? french : english);
  }
}

TEST_F(Interpretation, CompositionOfCompleteDesigns) {
  // Ten groups at seven occasions make 70 cells, and the complete table is replaced by one
  // sentence. The 64 cells of the next design are still printed in full.
  Design(1, 10, 1, 0, 7);
  Lines lines = Print(1);
  // Nine lines are asked for but three come back, which also shows that nothing follows the
  // sentence.
  EXPECT_EQ(Section(lines, "Composition GROUPES * OCCASIONS:", 9),
            (Lines{"Composition GROUPES * OCCASIONS:", " ", "Le tableau est COMPLET (aucune case vide)."}));
  TearDown();
  SetUp();
  Design(1, 8, 1, 0, 8);
  lines = Print(1);
  const Lines table = Section(lines, "Composition GROUPES * OCCASIONS:", 23);
  // The 23 lines are the title and a blank, then 10 lines for the first block, a blank, and 10 for
  // the second. Each block has a header, a rule and eight groups.
  ASSERT_EQ(table.size(), 23u);  // two blocks of 7 and 1 occasions, 8 groups each
  EXPECT_EQ(table[2], "        |t1      |t2      |t3      |t4      |t5      |t6      |t7      |");
  EXPECT_EQ(table[4], "grp1    | XXXXXX | XXXXXX | XXXXXX | XXXXXX | XXXXXX | XXXXXX | XXXXXX |");
  EXPECT_EQ(table[11], "grp8    | XXXXXX | XXXXXX | XXXXXX | XXXXXX | XXXXXX | XXXXXX | XXXXXX |");
  EXPECT_EQ(table[13], "        |t8      |");
  EXPECT_EQ(table[14], "--------|--------|");
  EXPECT_EQ(table[22], "grp8    | XXXXXX |");
  EXPECT_FALSE(Has(lines, "Le tableau est COMPLET (aucune case vide)."));
}

TEST_F(Interpretation, OccasionsInBlocksOfThePrintWidth) {
  Design(0, 1, 1, 0, 20);
  const Lines lines = Print();
  const Lines section = Section(lines, "Structure des OCCASIONS:", 19);
  ASSERT_EQ(section.size(), 19u);
  EXPECT_EQ(section[2], "        | o  1   | o  2   | o  3   | o  4   | o  5   | o  6   | o  7   |");
  EXPECT_EQ(section[8], "        | o  8   | o  9   | o 10   | o 11   | o 12   | o 13   | o 14   |");
  EXPECT_EQ(section[14], "        | o 15   | o 16   | o 17   | o 18   | o 19   | o 20   |");
  EXPECT_EQ(section[18], "TEMPS   | t 15   | t 16   | t 17   | t 18   | t 19   | t 20   |");
  // Beyond 20 cells a row goes on in a record of its own from its 21st cell.
  TearDown();
  SetUp();
  Design(0, 1, 1, 0, 22);
  // A width of 256 has room for all 22 cells, so the break after the 20th comes from the limit on
  // cells in a record and not from the page.
  tarvo::lstctl.width = 256;
  const Lines wide = Section(Print(), "Structure des OCCASIONS:", 4);
  ASSERT_EQ(wide.size(), 4u);
  EXPECT_EQ(wide[2].size(), 9u + 20 * 9);
  EXPECT_EQ(wide[3], "o 21   | o 22   |");
}

TEST_F(Interpretation, CovariatesMeasuredOnce) {
  Design(0, 1, 2, 1, 3, true);
  // Two dependent variables at three occasions and one covariate make seven objects. The covariate
  // has a single column, shown under occasion 1.
  const Lines objects = Section(Print(), "Correspondance OBJETS / OCCASIONS et VARIABLES:", 7);
  EXPECT_EQ(objects, (Lines{"Correspondance OBJETS / OCCASIONS et VARIABLES:", "",
                            "Objet   |OBJ1    |OBJ2    |OBJ3    |OBJ4    |OBJ5    |OBJ6    |OBJ7    |",
                            "--------|--------|--------|--------|--------|--------|--------|--------|",
                            "Occasion|    1   |    2   |    3   |    1   |    2   |    3   |    1   |",
                            "O-label |t1      |t2      |t3      |t1      |t2      |t3      |t1      |",
                            "Variable|DEP1    |DEP1    |DEP1    |DEP2    |DEP2    |DEP2    |COV3    |"}));
}

TEST_F(Interpretation, OneOccasionAndOneGroup) {
  Design(0, 1, 1, 0, 1);
  tarvo::labt[1] = tarvo::MakeName("");
  const Lines lines = Print();
  // The line with the totals is the last one. With a single occasion and a single group, the
  // structure and composition tables are left out.
  ASSERT_EQ(lines.size(), 15u);
  EXPECT_EQ(lines[10], "Occasion|    1   |");
  EXPECT_EQ(lines[14], "Effectif total:       11.   Poids total des occasions:  1.000000    ");
  for (const char* absent : {"Structure des OCCASIONS:", "Structure des GROUPES:", "Composition GROUPES * OCCASIONS:"})
    EXPECT_FALSE(Has(lines, absent)) << absent;
}

TEST_F(Interpretation, CategoryPositionsHeldToTheNameTable) {
  Design(2, 2, 1, 0, 1);
  tarvo::gcod[1] = 0;    // factor 1 of the first group: before the table
  // Codes are stored two to a group, so entry 2 + 2 is the second factor of group 2.
  tarvo::gcod[2 + 2] = 5;  // factor 2 of the second group: past its end
  const Lines groups = Section(Print(), "Structure des GROUPES:", 10);
  ASSERT_EQ(groups.size(), 10u);
  // The position before the table prints its nearest name, f1c1, and the position past the end
  // prints f2c2. Rows 7 and 9 are the name rows under FACT1 and FACT2.
  EXPECT_EQ(groups[7], "        |f1c1    |f1c2    |");
  EXPECT_EQ(groups[9], "        |f2c1    |f2c2    |");
}

TEST_F(Interpretation, FactorRowsGoOnOnTheNextPageInPairs) {
  Design(4, 2, 1, 0, 1);
  // From 21 used lines, three pairs reach 27. A fourth pair would need 29 and pass the length of
  // 28, so both of its rows move together and a level is never parted from its category name.
  tarvo::lstctl.pageLength = 28;
  const Lines lines = Print(1);
  const Lines groups = Section(lines, "Structure des GROUPES:", 16);
  ASSERT_EQ(groups.size(), 16u);
  // 21 lines are used when the factor rows begin: three pairs fill the
  // page, the fourth follows on a new one without the block's header.
  EXPECT_EQ(groups[6], "FACT1   | a  1   | a  2   |");
  EXPECT_EQ(groups[11], "        |f3c1    |f3c1    |");
  // Only the form feed and the word are compared; the rest of the page heading is not part of this
  // test.
  EXPECT_EQ(groups[12].substr(0, 5), "\fPage");
  EXPECT_EQ(groups[13], "FACT4   | d  1   | d  1   |");
  EXPECT_EQ(groups[14], "        |f4c1    |f4c1    |");
}

}  // namespace
