#include "app/data/data_conversion.h"

#include <gtest/gtest.h>

TEST(DataConversion, LineRules) {
  struct Case {
    const char* line;
    int16_t comma, character;
    const char* converted;
  };
  const Case cases[] = {
      {"1\t2,5\tx", 1, 1, "1 2.5 "},
      {"1E306 3.2E-4", 0, 1, "1306 3.2-4"},
      {"1E306 3.2E-4", 0, 3, "10306 3.20-4"},
      {"1E306", 0, 2, "1 306"},
      {"1;2", 0, 0, "1 2"},
      {"1,5x", 0, 1, "1,5"},  // a kept comma survives the removal of other characters
      {"1,5", 2, 0, "1 5"},
      {"1,5 abc", -1, 0, "1,5 abc"},
      {"é1 kg", 0, 3, "01 00"},  // one character, one replacement
      {"é1", 0, 1, "1"},
      {"1\r2", 0, 2, "1 2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(ConvertitLigne(c.line, c.comma, c.character), c.converted);
  }
}

TEST(DataConversion, HeaderAndBlankLines) {
  const std::string text = "10 20\r\n30 40\r\n\t;\t\r\n   \r\n\r\n50 60";
  EXPECT_EQ(ConvertitTexte(text, 1, 0, true, 2), "50 60\r\n");
  for (int16_t lines : {0, -3}) EXPECT_EQ(ConvertitTexte(text, 1, 0, true, lines), "10 20\r\n30 40\r\n50 60\r\n");
  EXPECT_EQ(ConvertitTexte(text, 1, 0, false, 2), "10 20\r\n30 40\r\n50 60\r\n");
  EXPECT_EQ(ConvertitTexte("nom;age;poids\r\n1;25;70,5\r\n", 1, 1, true, 1), "1 25 70.5\r\n");
  EXPECT_EQ(ConvertitTexte("a\nb\n", 0, 1, false, 0), "");
  EXPECT_EQ(ConvertitTexte("", 1, 1, true, 5), "");
}
