// The normalisation of the interpretation window's typed numbers.
#include "app/interpretation/input_rules.h"

#include <gtest/gtest.h>

namespace {

TEST(Probabilite, TypedTextsBecomeUsableProbabilities) {
  struct Cas {
    const char* tape;
    int d;
    const char* montre;
    // True where the typed value itself was kept, false where a bound took its place.
    bool ajoute;
    int decimales;  // 0: unchanged
  };
  const Cas cas[] = {
      {"0", 2, "0.01", false, 0},       {"", 2, "0.01", false, 0},         {"abc", 2, "0.01", false, 0},
      {"0", 4, "0.0001", false, 0},     {"1", 2, "0.99", false, 0},        {"1.5", 2, "0.99", false, 0},
      {"7", 3, "0.999", false, 0},      {"-0.9", 2, "0.90", true, 0},      {"-0.95", 2, "0.95", true, 0},
      {".95", 2, "0.95", true, 0},      {".9", 2, "0.90", true, 0},        {" 0.9 ", 2, "0.90", true, 0},
      {"0.9995", 2, "0.9995", true, 4}, {"0.975", 3, "0.975", true, 0},
      // A quotient keeps its value; without a point all its characters count.
      {"1/2", 2, "1/2", true, 3},       {"1/2", 3, "1/2", true, 0},        {"9/10", 2, "9/10", true, 4},
  };
  for (const Cas& c : cas) {
    const ProbabiliteNormalisee r = NormaliseProbabilite(c.tape, c.d);
    EXPECT_EQ(r.texte, c.montre) << c.tape;
    EXPECT_EQ(r.ajoute, c.ajoute) << c.tape;
    // value_or(0) lets 0 in the table stand for an absent count.
    EXPECT_EQ(r.decimales.value_or(0), c.decimales) << c.tape;
  }
}

// A number outside the range goes to the maximum, even from below: 1 in the range 2 to 9 gives 9.
// Only an accepted number moves the slider, and a text without digits empties the box.
TEST(Decimales, BoxesKeepAWholeNumberInTheirRange) {
  struct Cas {
    const char* tape;
    int minimum, maximum;
    const char* montre;
    int ascenseur;  // -1: left alone
  };
  const Cas cas[] = {
      {"1", 2, 9, "9", -1}, {"0", 2, 9, "9", -1}, {"9", 0, 8, "8", -1}, {"5", 2, 9, "5", 5},
      {"03", 0, 8, "3", 3}, {"0", 0, 8, "0", 0},  {"", 2, 9, "", -1},   {"a", 0, 8, "", -1},
  };
  for (const Cas& c : cas) {
    const DecimalesNormalisees r = NormaliseDecimales(c.tape, c.minimum, c.maximum);
    EXPECT_EQ(r.texte, c.montre) << c.tape;
    EXPECT_EQ(r.ascenseur.value_or(-1), c.ascenseur) << c.tape;
  }
  EXPECT_EQ(ValeurDecimales(""), 0);
  EXPECT_EQ(ValeurDecimales("7"), 7);
}

// The second argument is the box: the default is 2 for box 1, where 0 is refused too, and 0 for
// box 2.
TEST(Decimales, LeavingAnEmptyBoxRestoresItsDefault) {
  EXPECT_EQ(DecimalesParDefaut("", 1), "2");
  EXPECT_EQ(DecimalesParDefaut("0", 1), "2");
  EXPECT_EQ(DecimalesParDefaut("", 2), "0");
  EXPECT_EQ(DecimalesParDefaut("4", 1), "4");
  EXPECT_EQ(DecimalesParDefaut("4", 2), "4");
}

TEST(Decimales, NewCountsRewriteTheProbabilityAndTheLimits) {
  // 0.999 with two decimals would read 1.
  EXPECT_EQ(ProbabiliteArrondie(0.999, 2), "0.99");
  EXPECT_EQ(ProbabiliteArrondie(0.95, 3), "0.950");
  EXPECT_EQ(ProbabiliteArrondie(0.5, 3), "0.500");
  EXPECT_EQ(ProbabiliteArrondie(0.99995, 4), "0.9999");
  EXPECT_EQ(LimiteArrondie("0.5", 3), "0.500");
  EXPECT_EQ(LimiteArrondie("2", 3), "2.000");
  EXPECT_EQ(LimiteArrondie("", 3), "0");
  // -1.25 is exact in binary, so this is a true tie, and it must round away from zero.
  EXPECT_EQ(LimiteArrondie("-1.25", 1), "-1.3");
}

// A count comes back only when the text has more decimals than the limits show: 0.125 asks for 3
// when 2 are shown, and for nothing when 3 are.
TEST(Limites, TypedDecimalsRaiseTheLimitsDecimals) {
  EXPECT_EQ(DecimalesPourLimite("0.125", 2).value_or(0), 3);
  EXPECT_FALSE(DecimalesPourLimite("0.125", 3));
  EXPECT_FALSE(DecimalesPourLimite("  ", 0));
  EXPECT_EQ(DecimalesPourLimite(" -0.5 ", 0).value_or(0), 1);
  // Without a point every character counts.
  EXPECT_EQ(DecimalesPourLimite("12", 1).value_or(0), 2);
  EXPECT_FALSE(DecimalesPourLimite("12", 3));
  // All characters after the point count, here the four of "5e-3"; the accented letter below
  // counts as one although UTF-8 stores it in two bytes.
  EXPECT_EQ(DecimalesTapees("1.5e-3"), 4);
  EXPECT_EQ(DecimalesTapees("0.é"), 1);
}

TEST(Unite, TheLabelBesideTheLimits) {
  struct Cas {
    bool pourcent;
    int fonction;
    const char* etiquette;
    const char* unite;
  };
  const Cas cas[] = {
      {false, 1, "¤d#", "x"},     {true, 1, "¤d#", "%x"},         {false, 2, "¤d#", "s"},
      {false, 2, "¤s}2#", "s}2"}, {true, 2, "s}2#", "%s@2{0"},    {true, 0, "¤d#", "%"},
      {false, 0, "¤d#", ""},
  };
  for (const Cas& c : cas) EXPECT_EQ(TexteUnite(c.pourcent, c.fonction, c.etiquette), c.unite) << c.unite;
}

}  // namespace
