/*
 * Prints descriptive statistics for small prepared designs and compares the listing text exactly,
 * blanks included. The design tests fill the engine's shared globals through Design, adjust a
 * language, a page length or a count, and then print; the printing reads those globals, so the
 * order matters. Tests that loop over cases rebuild the fixture between passes. The last test
 * needs no design: it hands its own arrays straight to the table printer and checks how wide
 * tables are split.
 */
#include "engine/analyses/basic_statistics.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/analyses/tests/prepared_design.h"

namespace {

using Lines = std::vector<std::string>;

class BasicStatistics : public tarvo::testing::PreparedDesign {
 protected:
  // Design must have run first, because the last argument is worked out from the factor count it
  // leaves: 1 with at least one G factor, 0 with none.
  Lines Print() {
    tarvo::ZepBst(tarvo::lstunt, 1, tarvo::dsgn.ngfact > 0 ? 1 : 0);
    return ListingLines();
  }
  // GoogleTest calls SetUp once per test, so a loop inside one test repeats the cycle by hand. The
  // line counts and positions checked hold for the output of a single pass.
  void Fresh() {
    TearDown();
    SetUp();
  }
};

TEST_F(BasicStatistics, FirstGroupInBothBuilds) {
  const Lines french = {
      " ",
      "              ******************************",
      "              ***  STATISTIQUES DE BASE  ***",
      "              ******************************",
      " ",
      "",
      "GROUPE #  1: (FACT1   =f1c1    ) (FACT2   =f2c1    )",
      "===========",
      "grp1    ",
      "Effectif =    11",
      " ",
      "    DEP1             Moyenne     Ecart-type        Minimum        Maximum",
      "    ========         -------     ----------        -------        -------",
      "       t1           1.500000       2.250000      -1.000000       100.0000    ",
      "       t2           2.500000       2.250000      -1.000000       100.0000    "};
  // Lines not replaced below, the figures among them, must be the same in both languages.
  Lines english = french;
  // The stars follow the title's width: 26 for the English one, 30 for the French.
  english[1] = english[3] = "              **************************";
  english[2] = "              ***  BASIC STATISTICS  ***";
  english[6] = "GROUP #   1: (FACT1   =f1c1    ) (FACT2   =f2c1    )";
  english[9] = "Count =    11";
  english[11] = "    DEP1                Mean       Std dev.        Minimum        Maximum";
  english[12] = "    ========            ----       --------        -------        -------";
  for (const auto language : {tarvo::EngineLanguage::French, tarvo::EngineLanguage::English}) {
    Fresh();
    tarvo::engineLanguage = language;
    Design(2, 2, 1, 0, 2);
    Lines lines = Print();
    // One page line, 15 lines up to the end of the first group, then 10 for the second group with
    // its leading blank line.
    ASSERT_EQ(lines.size(), 26u);
    EXPECT_EQ(lines[0].substr(0, 5), "\fPage");
    EXPECT_EQ(Lines(lines.begin() + 1, lines.begin() + 16), language == tarvo::EngineLanguage::French ? french : english);
    EXPECT_EQ(lines[16], "");
    // Both "GROUPE #  2:" and "GROUP #   2:" take 12 characters, so cutting them off lets one
    // check serve both languages.
    EXPECT_EQ(lines[17].substr(12), " (FACT1   =f1c2    ) (FACT2   =f2c1    )");
  }
}

// The group lines of 4 and 7 G factors, and the room a group asks for: 9
// lines with up to 6 factors, 10 with 7 to 9.
TEST_F(BasicStatistics, GroupLinesOfManyFactors) {
  // Factors are printed three to a line, the second trio beside the underline: 4 factors take two
  // lines and 7 take three, before the group's label.
  const struct {
    int factors;
    Lines group;
    bool newPage;
  } cases[] = {
      {4,
       {"GROUPE #  1: (FACT1   =f1c1    ) (FACT2   =f2c1    ) (FACT3   =f3c1    )",
        "===========  (FACT4   =f4c1    )", "grp1    "},
       false},
      {7,
       {"GROUPE #  1: (FACT1   =f1c1    ) (FACT2   =f2c1    ) (FACT3   =f3c1    )",
        "===========  (FACT4   =f4c1    ) (FACT5   =f5c1    ) (FACT6   =f6c1    )",
        "             (FACT7   =f7c1    )", "grp1    "},
       true}};
  for (const auto& c : cases) {
    Fresh();
    Design(c.factors, 1, 1, 0, 1);
    // That leaves 15 - 6 = 9 lines: just enough for the group of 4 factors, one too few for the
    // group of 7.
    tarvo::lstctl.pageLength = 15;  // 6 lines used after the heading
    const Lines lines = Print();
    const auto at = std::find(lines.begin(), lines.end(), c.group.front());
    ASSERT_NE(at, lines.end()) << c.factors;
    EXPECT_EQ(Lines(at, at + static_cast<std::ptrdiff_t>(c.group.size())), c.group);
    // A blank line comes just before the group, so a page break shows two lines above it.
    EXPECT_EQ(at[-2].substr(0, 5) == "\fPage", c.newPage) << c.factors;
  }
}

TEST_F(BasicStatistics, IncompleteMeasureAndNoFactor) {
  Design(0, 1, 1, 0, 3);
  tarvo::labg[1] = tarvo::MakeName("");
  // The count 10 differs from the group's 11, so the whole t2 row becomes dots while t1 and t3
  // keep their figures.
  tarvo::ctab[2] = 10;  // one value missing at the second occasion of the group of 11
  const Lines lines = Print();
  ASSERT_EQ(lines.size(), 17u);
  EXPECT_EQ(Lines(lines.begin() + 6, lines.end()),
            (Lines{"", "GROUPE #  1", "===========", "        ", "Effectif =    11", " ",
                   "    DEP1             Moyenne     Ecart-type        Minimum        Maximum",
                   "    ========         -------     ----------        -------        -------",
                   "       t1           1.500000       2.250000      -1.000000       100.0000    ",
                   "       t2            .......        .......        .......        .......",
                   "       t3           3.500000       2.250000      -1.000000       100.0000    "}));
}

TEST_F(BasicStatistics, TableInBlocksOfThePrintWidth) {
  std::string columns;
  for (int j = 1; j <= 9; ++j) columns += "col" + std::to_string(j) + "    ";
  const std::string rows = "first   a very long label";
  // Each row is stored with 10 values but only 9 are printed. The unused 0 shows up, or shifts the
  // second row, if stride and column count are confused.
  const std::vector<double> x = {1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 0};
  // The index reorders labels only: the first row of values takes label 2, whose text starts at
  // the ninth character of the label string.
  const std::int32_t index[] = {2, 1};  // the long label first, cut to 8
  tarvo::ZepTab(tarvo::lstunt, 1, columns.data(), x.data(), 10, 2, 9, rows.data(), index, 8, 8);
  const Lines lines = ListingLines();
  // Four columns fit the width, so nine columns give blocks of 4, 4 and 1, each repeating the row
  // labels.
  EXPECT_EQ(lines,
            (Lines{"           col1          col2          col3          col4    ",
                   "           --------      --------      --------      --------",
                   "a very l   1.000000      2.000000      3.000000      4.000000    ",
                   "first      10.00000      20.00000      30.00000      40.00000    ",
                   "                   ",
                   "           col5          col6          col7          col8    ",
                   "           --------      --------      --------      --------",
                   "a very l   5.000000      6.000000      7.000000      8.000000    ",
                   "first      50.00000      60.00000      70.00000      80.00000    ",
                   "                   ",
                   "           col9    ",
                   "           --------",
                   "a very l   9.000000    ",
                   "first      90.00000    "}));
}

}  // namespace
