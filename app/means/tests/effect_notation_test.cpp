/*
 * Checks the text that names the distribution of an effect, a deviation, a ratio or a limit. The
 * function under test finds the family by comparing the symbol with notation words held in global
 * variables, then writes the law with its degrees of freedom, location and scale. The fixture
 * therefore sets those words first, and the tests compare whole strings, markup included.
 */
#include "app/means/effect_notation.h"

#include <gtest/gtest.h>

#include "app/texts/effect_words.h"

namespace {

// Degrees of freedom that count as infinite: with them the Student rows turn into normal ones and
// the F rows into chi rows.
constexpr double kInf = 1E10;

class EffectNotation : public ::testing::Test {
 protected:
  // The words are globals that a test may overwrite, so they are set again before each test and no
  // change leaks into the next.
  void SetUp() override {
    // The default notation: δ true, d observed.
    NotationVraie = "¤d";
    NotationObservee = "d";
    NotationVraieStandardisee = "¤d/¤s";
    NotationObserveeStandardisee = "d/s";
    NotationDifference = "|¤d-d|";
  }
};

struct Cas {
  const char* symbole;
  double P, Q, R, A;
  const char* attendu;
};

// AvecSymbole -1, D 1.5, E 0.25, Dec 2; the texts follow the rows of the table of families.
TEST_F(EffectNotation, EveryFamilyRow) {
  // The scale 0.25 multiplies A in several rows: A 2 becomes the location 0.50, and A −0.6 becomes
  // 0.15 with its sign moved out in front of the law. An A of 0 is written "0", without decimals.
  // The rows for "t" cross finite and infinite Q and R, since each pair selects another law.
  const Cas cas[] = {
      {"¤d", 3, 12, 20, 0, "¤d# ~ t#{12#(1.50,0.25}2#)"},
      {"¤d", 3, kInf, 20, 0, "¤d# ~ N#(1.50,0.25}2#)"},
      {"d", 3, 12, 20, 0, "d# ~ t#{12#(1.50,0.25}2#)"},
      {"¤z", 3, 12, 20, 0, "¤z# ~ 0.25F#@1/2{3,12"},
      {"¤z", 3, kInf, 20, 0, "¤z# ~ 0.25¤j{3"},
      {"¤z=|¤d-d|", 3, 12, 20, 0, "¤z=|¤d-d|# ~ 0.25F#@1/2{3,12"},
      {"¤l", 3, 12, 20, 0.8, "¤l# ~ 0.25¤Y{3,12#(0.80)"},
      {"¤s", 3, 12, 20, 0, "¤s# ~ 0.25¤j@-1{12"},
      {"¤s}2#", 3, 12, 20, 0, "¤s}2## ~ 0.25¤j#@-2{12"},
      {"¤d/¤s", 3, 12, 20, 2, "¤d/¤s# ~ ¤L#@'{12#(0.50,0.25}2#)"},
      {"¤d/¤s", 3, kInf, 20, 2, "¤d/¤s# ~ N#(0.50,0.25}2#)"},
      {"¤z/¤s", 3, 12, 20, 0, "¤z/¤s# ~ 0.25¤j{3"},
      {"¤z|¤S", 3, 12, 20, 0, "¤z|¤S# ~ 0.25¤j{3"},
      {"¤z/¤s=|¤d-d|/¤s", 3, 12, 20, 0, "¤z/¤s=|¤d-d|/¤s# ~ 0.25¤j{3"},
      {"¤z|S", 3, 12, 20, 1, "¤z|S# ~ 0.25¤Y{3,12#(1.00)"},
      {"¤l/¤s", 3, 12, 20, 1, "¤l/¤s# ~ 0.25¤L#{3,12#(1.00)"},
      {"¤l|¤S", 3, kInf, 20, 1, "¤l|¤S# ~ 0.25¤L#{3,{¤¥##(1.00)"},
      {"¤l|S", 3, 12, 20, 1, "¤l|S# ~ 0.25¤Y{3,12#(1.00)"},
      {"¤r", 3, 12, 20, 0.5, "¤r# ~ r-K#@'{12,20#(0.50)"},
      {"s", 3, 12, 20, 0, "s# ~ 0.25F#@1/2{3,12"},
      {"s}2#", 3, 12, 20, 0, "s}2## ~ 0.25F#{3,12"},
      {"d/s", 3, 12, 20, 2, "d/s# ~ K#@'{12,20#(0.50,0.25}2#)"},
      {"t", 3, 12, 20, 0, "t# ~ N#(0,0.25}2#)"},
      {"t", 3, 12, kInf, 2, "t# ~ ¤L#@'{12#(0.50,0.25}2#)"},
      {"t", 3, kInf, 20, 2, "t# ~ t#@'{20#(0.50,0.25}2#)"},
      {"t", 3, kInf, kInf, 2, "t# ~ N#(0.50,0.25}2#)"},
      {"L{0.90#", 3, 12, 20, -0.6, "L{0.90## ~ 1.50 - K#@'{12,20#(0.15,0.25}2#)"},
      {"L}0.10#", 3, 12, 20, 0.6, "L}0.10## ~ 1.50 + K#@'{12,20#(0.15,0.25}2#)"},
      {"$d", 3, 12, 20, 0, "d# ~ N#(1.50,0.25}2#)"},
      {"$m", 3, 12, 20, 0, "m# ~ N#(1.50,0.25}2#)"},
      {"$s", 3, 12, 20, 0, "s# ~ 0.25¤j{12"},
      {"$t", 3, 12, 20, 0, "t# ~ t#{12"},
      {"£t", 3, 12, 20, 0, "t# ~ t#{12"},
      {"£t", 3, 12, 20, 2, "t# ~ t#@'{12#(0.50,0.25}2#)"},
      {"$L{0.90#", 3, 12, 20, -0.6, "L{0.90## ~ 1.50 - ¤L@'{12#(0.15,0.25}2#)"},
      {"$L}0.90#", 3, 12, 20, 0, "L}0.90## ~ 1.50 + ¤L@'{12#(0,0.25}2#)"},
      {"¤x", 3, 12, 20, 0, ""},
      {"T", 3, 12, 20, 0, ""},  // the comparison is case-sensitive
  };
  for (const Cas& c : cas)
    EXPECT_EQ(NotationDistributionEffet(-1, c.symbole, c.P, c.Q, c.R, c.A, 1.5, 0.25, 2), c.attendu) << c.symbole;
}

TEST_F(EffectNotation, WithoutSymbolAndWithOtherNotationWords) {
  // A first argument of 0 leaves out both the symbol and the tilde.
  EXPECT_EQ(NotationDistributionEffet(0, "¤d", 3, 12, 20, 0, 1.5, 0.25, 2), "t#{12#(1.50,0.25}2#)");
  EXPECT_EQ(NotationDistributionEffet(0, "£t", 3, 12, 20, 0, 1.5, 0.25, 2), "t#{12");
  EXPECT_EQ(NotationDistributionEffet(0, "¤q", 3, 12, 20, 0, 1.5, 0.25, 2), "");
  // The degrees of freedom show at most Dec decimals, the location exactly Dec.
  EXPECT_EQ(NotationDistributionEffet(-1, "¤d", 3, 12.5, 20, 0, 1.5, 0.25, 3), "¤d# ~ t#{12.5#(1.500,0.250}2#)");
  // The words are read at the call: another letter for the true effect.
  NotationVraie = "¤m";
  // The old letter now matches no family and gives an empty text.
  EXPECT_EQ(NotationDistributionEffet(-1, "¤d", 3, 12, 20, 0, 1.5, 0.25, 2), "");
  EXPECT_EQ(NotationDistributionEffet(-1, "¤m", 3, 12, 20, 0, 1.5, 0.25, 2), "¤m# ~ t#{12#(1.50,0.25}2#)");
}

}  // namespace
