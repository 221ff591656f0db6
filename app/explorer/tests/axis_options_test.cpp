/*
 * Checks the history list, the bounds and the integer rounding of the axis options through typed
 * texts and their expected results.
 */
#include "app/explorer/axis_options.h"

#include <gtest/gtest.h>

namespace {

// A listed entry of equal value gives way to the text as typed, so "1/4" takes the place of
// "0.25". In the last row twelve entries are already listed, so the new one makes "13" drop off.
TEST(ReconstruitHistorique, LatestFirstNoTwinAtMostTwelve) {
  struct Cas {
    const char* texte;
    std::vector<std::string> entrees;
    const char* attendu;
  };
  const Cas cas[] = {
      {".5", {}, "0.5"},
      {" 2 ", {"0.5"}, "2,0.5"},
      {"0.5", {"2", "0.5", "3"}, "0.5,2,3"},  // the same value once, at the front
      {".5", {"0.5"}, ".5"},                   // already listed: written as typed
      {"0,5", {"2"}, "0.5,2"},                 // one entry, not "0" and "5"
      {"1/4", {"0.25", "1"}, "1/4,1"},
      {"", {"", "3"}, ",3"},
      {"12", {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "13"}, "12,1,2,3,4,5,6,7,8,9,10,11"},
  };
  for (const auto& c : cas) EXPECT_EQ(ReconstruitHistorique(c.texte, c.entrees), c.attendu) << c.texte;
}

// Rows with ordonnee set go to BornesOrdonnee, which takes no personnalise flag. Reversed bounds
// come back in order, "-0.2" as an ordinate comes back as 0.2, and "1/2" and "2*3" are worked out
// to 0.5 and 6.
TEST(BornesOptions, ByMode) {
  struct Cas {
    bool ordonnee, personnalise;
    const char *min, *max;
    bool annule;
    double bas, haut;
  };
  const Cas cas[] = {
      {false, true, "5", "2", false, 2, 5},      {false, true, "-1", "1", false, -1, 1},
      {false, false, "5", "2", false, 0, 0},     {false, true, "3", "3", true, 3, 3},  // equal: cancelled
      {false, true, "1/2", "2*3", false, 0.5, 6}, {true, true, "0.9", "0.1", false, 0.1, 0.9},
      {true, true, "-0.2", "0.5", false, 0.2, 0.5}, {true, true, "", "", true, 0, 0},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(testing::Message() << c.min << " " << c.max);
    const BornesOptions b = c.ordonnee ? BornesOrdonnee(c.min, c.max) : BornesAbscisse(c.personnalise, c.min, c.max);
    EXPECT_EQ(b.annule, c.annule);
    EXPECT_EQ(b.min, c.bas);
    EXPECT_EQ(b.max, c.haut);
  }
  EXPECT_EQ(OrdonneeMaxAbscisse(true, "-0.4"), 0.4);
  EXPECT_EQ(OrdonneeMaxAbscisse(false, "0.4"), 0);
}

// -2.5 going to -3 tells rounding down from cutting off the decimals. A result that is not
// negative carries a blank where the sign would stand, and unreadable text counts as 0.
TEST(BorneEntiereOptions, RoundsDownWithASignColumn) {
  EXPECT_EQ(BorneEntiereOptions("2.7"), " 2");
  EXPECT_EQ(BorneEntiereOptions("-2.5"), "-3");
  EXPECT_EQ(BorneEntiereOptions("abc"), " 0");
}

}  // namespace
