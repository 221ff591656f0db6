/*
 * Checks the rules behind the grid's options without opening a window: how a typed guarantee or
 * number of decimals is corrected, and which data row a click in the grid stands for. Each test
 * runs a small table of inputs through one function and names the failing input in its message.
 */
#include "app/output/grid_options.h"

#include <gtest/gtest.h>

namespace {

// The sign is dropped, a low value is replaced by its complement (0.3 gives 1 − 0.3 = 0.7), and 1
// or more becomes 0.99999. The added entry has at least two decimals, so ".9" stays as typed but
// is added as "0.90". Blank input is kept and adds nothing.
TEST(GridOptions, GuaranteeCheck) {
  struct Case {
    const char* typed;
    const char* text;
    const char* added;
    bool rebuilt;
  };
  const Case cases[] = {
      {"-0.95", "0.95", "0.95", true}, {" -0.95 ", "0.95", "0.95", true}, {"0.3", "0.7", "0.70", true},
      {"1", "0.99999", "0.99999", true}, {"7", "0.99999", "0.99999", true}, {".9", ".9", "0.90", true},
      {"0.975", "0.975", "0.975", true}, {"", "", "", false}, {"  ", "  ", "", false},
  };
  for (const Case& c : cases) {
    const VerificationGarantie v = VerifieGarantie(c.typed);
    EXPECT_EQ(v.texte, c.text) << c.typed;
    EXPECT_EQ(v.ajout, c.added) << c.typed;
    EXPECT_EQ(v.reconstruit, c.rebuilt) << c.typed;
  }
}

TEST(GridOptions, DecimalsCheck) {
  // The second argument is the upper bound: 12 comes down to 10 and −1 goes up to 0. Text that is
  // no number gives 2.
  const std::pair<const char*, const char*> cases[] = {{"2.6", "3"}, {"a", "2"}, {"-1", "0"}, {"12", "10"},
                                                       {"10", "10"}, {"0", "0"},  {"", "2"}};
  for (const auto& [typed, text] : cases) EXPECT_EQ(VerifieDecimales(typed, 10), text) << typed;
}

TEST(GridOptions, RowOfferedByAClick) {
  const std::vector<std::string> col0 = {"Comparaison", "first [A1]", "   effect", "   calibrated", "second [B2]",
                                         "", "   effect"};
  // Runs parallel to col0, with 0 for a row that has no record. A click on title row 4 therefore
  // passes over the blank row 5 and offers row 6.
  const std::vector<int16_t> records = {0, 0, 1, 1, 0, 0, 2};
  struct Case {
    int clicked;
    const char* title;
    int row;
  };
  const Case cases[] = {{1, "first [A1]", 2}, {3, "first [A1]", 3}, {4, "second [B2]", 6},
                        {5, "second [B2]", 6}, {0, "Comparaison", -1}};
  for (const Case& c : cases) {
    const SelectionGrille s = SelectionneLigneGrille(col0, records, c.clicked);
    EXPECT_EQ(s.titre, c.title) << c.clicked;
    EXPECT_EQ(s.ligne, c.row) << c.clicked;
  }
  // A row without record whose next row starts a group: the record above it.
  const std::vector<std::string> anova = {"Comparaison", "a [A1]", "a [A1]", "a [A1]", "a [A1]"};
  EXPECT_EQ(SelectionneLigneGrille(anova, {0, 1, 1, 0, 0}, 3).ligne, 2);
  // Past the last row, or nothing above: none.
  EXPECT_EQ(SelectionneLigneGrille(col0, {0, 0, 0, 0, 0, 0, 0}, 5).ligne, -1);
  EXPECT_EQ(SelectionneLigneGrille(anova, {0, 0, 0, 0, 0}, 3).ligne, -1);
  EXPECT_EQ(SelectionneLigneGrille({"Comparaison"}, {0}, 0).ligne, -1);
}

}  // namespace
