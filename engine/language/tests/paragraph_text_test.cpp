#include "engine/language/paragraph_text.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "engine/language/settings.h"
#include "engine/language/tests/paragraph_fixture.h"

namespace {

using std::int32_t;
using tarvo::parlen;
using tarvo::testing::Marks;
using tarvo::testing::Paragraph;
using tarvo::testing::SetParagraph;

struct SqueezeCase {
  const char* text;
  const char* quoted;
  int32_t first, last;
  const char* after;
};

TEST(Delmrk, SqueezesWhatTheReadersLeft) {
  const SqueezeCase cases[] = {
      // Blanks left by consumed commands around one that was not read.
      {";   ;X=A;  ;", "", 1, 12, ";X=A;"},
      // Only blanks and terminators: the whole range goes, the text after it stays.
      {"; ;;  ;$/", "", 1, 7, "$/"},
      // One terminator between two commands stays.
      {";A=1;B=2;", "", 1, 9, ";A=1;B=2;"},
      // Quoted characters go with the command's value.
      {";Y=abc;", "...^^^.", 1, 7, ";Y=;"},
      // A quoted run that reaches the end of the range.
      {";Y=abc$/", "...^^^..", 1, 6, ";Y=$/"},
      // A run at the start of the range that reaches its end goes whole.
      {"AB;  ;CD", "", 3, 6, "ABCD"},
      // Nothing outside the range changes.
      {"AB;X;  ;CD", "", 3, 8, "AB;X;CD"},
  };
  for (const auto& c : cases) {
    SetParagraph(c.text, c.quoted);
    tarvo::DELMRK(c.first, c.last);
    EXPECT_EQ(Paragraph(), c.after) << c.text;
  }
}

TEST(Delmrk, MovesTheMarksWithTheText) {
  SetParagraph(";  X=q;  tail", ".....^...^^^^");
  tarvo::DELMRK(1, 9);
  EXPECT_EQ(Paragraph(), ";X=;tail");
  EXPECT_EQ(Marks(), "....^^^^");
}

TEST(Fnddlm, FindsDelimitersOutsideQuotes) {
  SetParagraph("A;B';'C;D", "...^^^...");
  std::array<int32_t, 4> at{};
  int32_t hits = 0;
  tarvo::FNDDLM(";", 1, parlen, 0, 4, hits, at);
  EXPECT_EQ(std::vector<int32_t>(at.begin(), at.begin() + hits), (std::vector<int32_t>{2, 8}));
  tarvo::FNDDLM(";", 1, parlen, 1, 4, hits, at);
  EXPECT_EQ(std::vector<int32_t>(at.begin(), at.begin() + hits), (std::vector<int32_t>{2, 5, 8}));
  tarvo::FNDDLM(";", 1, parlen, 0, 1, hits, at);
  EXPECT_EQ(hits, 1);
  EXPECT_EQ(at[0], 2);
  // Occurrences do not overlap, and must lie wholly inside the range.
  SetParagraph("$$$/");
  tarvo::FNDDLM("$$", 1, parlen, 0, 4, hits, at);
  EXPECT_EQ(std::vector<int32_t>(at.begin(), at.begin() + hits), (std::vector<int32_t>{1}));
  tarvo::FNDDLM("$/", 1, 3, 0, 4, hits, at);
  EXPECT_EQ(hits, 0);
}

TEST(Sametx, ComparesNamesWithoutCase) {
  EXPECT_TRUE(tarvo::SAMETX("Age", "AGE"));
  EXPECT_FALSE(tarvo::SAMETX("AGE", "AGE "));
  EXPECT_TRUE(tarvo::SAMETX("    ", "    "));
  EXPECT_FALSE(tarvo::SAMETX("\xe9", "\xc9"));
  EXPECT_TRUE(tarvo::SAMETX("AGE ", "age "));
  EXPECT_FALSE(tarvo::SAMETX("AGE ", "AG  "));
}

TEST(Itotxt, WritesIntegersLeftJustified) {
  const std::pair<int32_t, const char*> cases[] = {
      {0, "0"}, {-42, "-42"}, {2147483647, "2147483647"}, {-2147483647 - 1, "-2147483648"}};
  for (const auto& [n, expected] : cases) {
    std::array<char, 12> text;
    int32_t length = -1;
    tarvo::ITOTXT(n, text, length);
    EXPECT_EQ(std::string(text.data(), length), expected);
    EXPECT_EQ(std::string(text.data() + length, text.size() - length), std::string(text.size() - length, ' '));
  }
  std::array<char, 3> narrow;
  int32_t length = 0;
  tarvo::ITOTXT(12345, narrow, length);
  EXPECT_EQ(std::string(narrow.data(), 3), "123");
  EXPECT_EQ(length, 3);
}

}  // namespace
