#include "app/texts/interface_words.h"

#include <gtest/gtest.h>

namespace {

void StartIn(int16_t language) {
  Langue = language;
  LangueMotsCles = language;
  InitialiseMotsDefaut();
  InitialiseMotsCles();
}

TEST(InterfaceWords, EnglishKeywordsReplaceTheFrenchOnes) {
  StartIn(1);
  EXPECT_EQ(MotsCles[1], "$PROBLEM");
  EXPECT_EQ(MotsCles[52], "STATISTICS");  // set in French first, then overwritten
  EXPECT_EQ(MotsCles[12], "f&Ree");
  EXPECT_EQ(MotsCles[66], "al&L");
  EXPECT_EQ(MotsCles[79], "LIMITS");
  EXPECT_EQ(NomSansNom, "untitled");
  EXPECT_EQ(MotEt, " and ");
  EXPECT_EQ(MotSecours, "help");
  EXPECT_EQ(AbregeDegresLiberte, "df");
  EXPECT_EQ(MotGrandeur, ":magnitude");
}

TEST(InterfaceWords, SwitchingBackRestoresEveryFrenchText) {
  StartIn(0);
  const auto french = MotsCles;
  const std::string words[] = {NomSansNom, MotStandard, MotGenerale, MotCorrelation, MotEt, MotSecours};
  StartIn(1);
  StartIn(0);
  EXPECT_EQ(MotsCles, french);
  const std::string again[] = {NomSansNom, MotStandard, MotGenerale, MotCorrelation, MotEt, MotSecours};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(words[i], again[i]);
  EXPECT_EQ(MotsCles[35], "créer");
  EXPECT_EQ(MotsCles[52], "STATISTIQUES");
  EXPECT_EQ(MotEt, " et ");
  EXPECT_EQ(MotGenerale, "générale");
  EXPECT_EQ(AbregeDegresLiberte, "dl");
  EXPECT_EQ(MotGrandeur, ":grandeur");
}

TEST(InterfaceWords, TwentyEightWordsAreTheSameInBothLanguages) {
  StartIn(0);
  const auto french = MotsCles;
  StartIn(1);
  int same = 0;
  for (int n = 1; n <= NombreMotsCles; ++n) {
    EXPECT_FALSE(MotsCles[n].empty()) << n;
    if (MotsCles[n] == french[n]) ++same;
  }
  EXPECT_EQ(same, 28);
  EXPECT_EQ(MotsCles[63], "&Normal");
  EXPECT_EQ(MotStandard, "Standard");
}

}  // namespace
