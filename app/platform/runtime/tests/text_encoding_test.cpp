#include "app/platform/runtime/text_encoding.h"

#include <gtest/gtest.h>

namespace {

TEST(TextEncoding, Windows1252RoundTrip) {
  // Every byte except the five undefined ones maps to a character and back.
  std::string all;
  for (int b = 1; b < 256; ++b) all += static_cast<char>(b);
  EXPECT_EQ(vb::ToWindows1252(vb::FromWindows1252(all)), all);
  EXPECT_EQ(vb::FromWindows1252("\x80\x9C\xE9\xB5"), "€œéµ");
  EXPECT_EQ(vb::ToWindows1252("αβ ≤"), "?? ?");
}

TEST(TextEncoding, FirstCharacterOutsideWindows1252) {
  // Characters of two, three and four bytes; an invalid byte and the page's
  // own characters are passed over.
  struct Case {
    std::string_view text;
    size_t at;
    std::string_view character;
  } cases[] = {{"é€œ", std::string_view::npos, ""},
               {"ab\xFFΩx", 3, "Ω"},
               {"é≤", 2, "≤"},
               {"€ 😀", 4, "😀"}};
  for (const Case& c : cases) {
    const vb::CharacterAt found = vb::FirstOutsideWindows1252(c.text);
    EXPECT_EQ(found.at, c.at) << c.text;
    EXPECT_EQ(found.character, c.character) << c.text;
  }
}

TEST(TextEncoding, FileTextIsUtf8WhenValidElseWindows1252) {
  EXPECT_EQ(vb::DecodeFileText("caf\xC3\xA9"), "café");
  EXPECT_EQ(vb::DecodeFileText("caf\xE9"), "café");
  EXPECT_EQ(vb::DecodeFileText("\xEF\xBB\xBFok"), "ok");
  EXPECT_FALSE(vb::IsValidUtf8("\xC0\xAF"));      // overlong "/"
  EXPECT_FALSE(vb::IsValidUtf8("\xED\xA0\x80"));  // surrogate
  EXPECT_FALSE(vb::IsValidUtf8("\xE2\x82"));      // cut short
  EXPECT_EQ(vb::CharacterCount("entrée €"), 8u);
}

}  // namespace
