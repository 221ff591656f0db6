/*
 * Checks the fourteen built-in example texts against fixed expectations: line and field counts,
 * line endings, quoted lines, group layouts, names and descriptions. The tests cut a text with
 * Lines and a line with Fields, which uses the program's own splitter Chaine_Objets, so the
 * layouts are judged as that splitter reads them. The tests share no state and can run in any
 * order.
 */
#include "app/data/example_data.h"

#include <gtest/gtest.h>

#include <cmath>

#include "app/data/data_format.h"
#include "app/platform/runtime/number_text.h"
#include "app/platform/runtime/text_encoding.h"

namespace {

// Splits at CR LF only, so a lone line feed stays inside its line, where the first test looks for
// it. A final CR LF adds no empty line: "a\r\nb\r\n" and "a\r\nb" both give two lines.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find("\r\n", start);
    if (end == std::string::npos) end = text.size();
    lines.push_back(text.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

// The error code and the notice are dropped, so a badly split line shows only through the number
// or the content of its fields.
std::vector<std::string> Fields(std::string line) {
  std::vector<std::string> fields;
  int16_t n = 0, erreur = 0;
  AvisDecoupage avis;
  Chaine_Objets(line, 1, n, erreur, fields, avis);
  return fields;
}

// The whole line must match, leading and inner blanks included.
bool Holds(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

}  // namespace

TEST(ExampleData, LineCountsEndsAndFieldsOfEveryText) {
  // Texts are numbered from 1 and these arrays from 0, hence the k - 1 below.
  const int counts[NombreExemples] = {10, 33, 36, 40, 29, 34, 10, 40, 334, 334, 33, 20, 12, 17};
  const int fields[NombreExemples] = {4, 8, 9, 0, 3, 5, 5, 4, 9, 6, 7, 4, 4, 5};
  for (int k = 1; k <= NombreExemples; ++k) {
    SCOPED_TRACE(k);
    const std::string text = TexteExemple(k);
    const bool ends = text.size() >= 2 && text.compare(text.size() - 2, 2, "\r\n") == 0;
    EXPECT_EQ(ends, k >= 9 && k <= 11);
    const auto lines = Lines(text);
    EXPECT_EQ(int(lines.size()), counts[k - 1]);
    for (const std::string& line : lines) {
      EXPECT_EQ(line.find('\n'), std::string::npos);
      // A subject of text 4 runs over two lines of different lengths, such as 11 fields and then
      // 10, so no single count fits; its 0 in the table is not used.
      if (k == 4) continue;
      EXPECT_EQ(int(Fields(line).size()), fields[k - 1]) << line;
    }
  }
  // 0 and 15 lie just outside the numbers 1 to 14 and must give an empty text.
  EXPECT_EQ(TexteExemple(0), "");
  EXPECT_EQ(TexteExemple(15), "");
  // Text 4: twenty subjects of twenty values over two lines.
  EXPECT_EQ(LitSujets(TexteExemple(4), 20).sujets.size(), 20u);
}

TEST(ExampleData, QuotedLinesAndLayouts) {
  const std::pair<int, const char*> quoted[] = {
      {1, " 1 1 +1.9 +0.7"}, {1, " 9 2 +4.6  0.0"}, {2, " 1 1 1 13.0 2.3 3.9  98  92"},
      {3, "1  36 21 14  7  85 90 85 51"}, {3, "4  7  5  9   4  32 23 26 13"},
      {4, "1 14 08 11 30 26 27 26 28 50 42"}, {4, "  10 05 10 18 15 22 20 25 36 32"}, {5, "1  8  5"},
      {6, "1 19 11 18 13"}, {6, "2 15 12 -1 -1"}, {6, "3 -1 -1 15 12"}, {7, " 1   0.0   0.0   0.0   0.0"},
      {7, " 2  61.9  36.2  65.7  42.7"}, {8, "57  94 1 1"}, {9, "1  2  5  18  75  80    1 1 1"},
      {9, "1  4  6  16  97 104  173 1 2"},
      {10, "1 1  -0.3061992E+01  0.1843755E+00  0.1021695E+01  0.1950639E+00"},
      {11, "00000001  1.000000  0.5000000  1.000000  1.000000  1.000000  1.600000"},
      {12, " 1 1  6.500000000000000  8.666666666666667"}, {14, "1 1 1 4.1 3.6"}};
  for (auto [k, line] : quoted) EXPECT_TRUE(Holds(Lines(TexteExemple(k)), line)) << k << ": " << line;
  const auto four = Lines(TexteExemple(4));
  EXPECT_EQ(four[0], "1 14 08 11 30 26 27 26 28 50 42");
  EXPECT_EQ(four[1], "  10 05 10 18 15 22 20 25 36 32");

  // Groups and cells by line: the codes of each text that has them.
  auto codes = [](int k, int first, int second) {
    // Field indices start at 0, and a negative second asks for one field alone. Both indices must
    // be below the field count of that text, as the access checks no range.
    std::vector<std::string> out;
    for (const std::string& line : Lines(TexteExemple(k))) {
      auto f = Fields(line);
      out.push_back(second < 0 ? f[size_t(first)] : f[size_t(first)] + "," + f[size_t(second)]);
    }
    return out;
  };
  auto runs = [](const std::vector<std::string>& values) {
    std::vector<std::pair<std::string, int>> r;
    for (const auto& v : values) {
      // A new run is entered with 0 and counted by the next line, so 1, 1, 2 gives {1, 2} and {2,
      // 1}. A code that comes back later opens another run, so the order of the groups is tested
      // as well as their sizes.
      if (r.empty() || r.back().first != v) r.push_back({v, 0});
      ++r.back().second;
    }
    return r;
  };
  using Runs = std::vector<std::pair<std::string, int>>;
  EXPECT_EQ(runs(codes(1, 1, -1)), (Runs{{"1", 6}, {"2", 4}}));
  // The first code changes fastest, and 7 + 10 + 7 + 9 makes the 33 lines of the text.
  const Runs cells33{{"1,1", 7}, {"2,1", 10}, {"1,2", 7}, {"2,2", 9}};
  EXPECT_EQ(runs(codes(2, 1, 2)), cells33);
  EXPECT_EQ(runs(codes(11, 4, 5)), (Runs{{"1.000000,1.000000", 7}, {"2.000000,1.000000", 10},
                                         {"1.000000,2.000000", 7}, {"2.000000,2.000000", 9}}));
  EXPECT_EQ(runs(codes(3, 0, -1)), (Runs{{"1", 9}, {"2", 9}, {"3", 9}, {"4", 9}}));
  EXPECT_EQ(runs(codes(5, 0, -1)), (Runs{{"1", 17}, {"2", 12}}));
  EXPECT_EQ(runs(codes(6, 0, -1)), (Runs{{"1", 9}, {"2", 14}, {"3", 11}}));
  EXPECT_EQ(runs(codes(8, 2, 3)), (Runs{{"1,1", 10}, {"2,1", 10}, {"1,2", 10}, {"2,2", 10}}));
  // 86 + 86 + 80 + 82 makes 334, the line count of texts 9 and 10.
  const Runs cells334{{"1,1", 86}, {"2,1", 86}, {"1,2", 80}, {"2,2", 82}};
  EXPECT_EQ(runs(codes(9, 7, 8)), cells334);
  EXPECT_EQ(runs(codes(10, 0, 1)), cells334);
  EXPECT_EQ(runs(codes(12, 1, -1)), (Runs{{"1", 9}, {"2", 11}}));
  EXPECT_EQ(runs(codes(14, 0, -1)), (Runs{{"1", 5}, {"2", 3}, {"3", 3}, {"4", 6}}));

  // Text 13: 22 characters, the name in ten columns, the sex in column 11, the story from 14.
  int g[3] = {}, f[3] = {};
  const char* stories[] = {"Géant", "Ourson", "Avion"};
  bool antoine = false;
  for (const std::string& line : Lines(TexteExemple(13))) {
    EXPECT_EQ(vb::CharacterCount(line), 22u) << line;
    // This index and those of substr count bytes. They match the columns while the name before
    // them has one-byte characters; the accent of "Géant" comes later and shifts nothing before
    // it.
    const char sex = line[10];
    const std::string story = Fields(line)[2];
    EXPECT_EQ(line.substr(13, story.size()), story);
    EXPECT_NE(line.back(), ' ');
    for (int s = 0; s < 3; ++s)
      if (story == stories[s]) ++(sex == 'G' ? g : f)[s];
    EXPECT_EQ(line.substr(11, 2), "  ");
    antoine = antoine || line.substr(10) == "G  Géant  12";
  }
  EXPECT_TRUE(antoine);
  // The two rows add up to 6 + 6 = 12, the line count of text 13, so a story outside the three
  // names would leave a total short.
  EXPECT_EQ(std::vector<int>(g, g + 3), (std::vector<int>{3, 2, 1}));
  EXPECT_EQ(std::vector<int>(f, f + 3), (std::vector<int>{1, 2, 3}));
}

TEST(ExampleData, Text11IsTheDerivedProtocolOfText2) {
  const auto two = Lines(TexteExemple(2)), eleven = Lines(TexteExemple(11));
  // The loop reads both texts at the same index, so unequal lengths must end the test here.
  ASSERT_EQ(two.size(), eleven.size());
  for (size_t i = 0; i < two.size(); ++i) {
    auto a = Fields(two[i]), b = Fields(eleven[i]);
    EXPECT_EQ(vb::Val(b[0]), double(i + 1));
    EXPECT_NEAR(vb::Val(b[6]), vb::Val(a[5]) - vb::Val(a[4]), 1e-9) << two[i] << " / " << eleven[i];
    const std::string separated = "  " + b[1] + "  " + b[2];
    EXPECT_NE(eleven[i].find(separated), std::string::npos);
  }
}

TEST(ExampleData, NamesDescriptionsAndPrefixes) {
  EXPECT_EQ(NomExemple(7, 0), "AUC ");
  EXPECT_EQ(NomExemple(7, 1), "AUC");
  EXPECT_EQ(DescriptionExemple(7, 0), " (une étude de bioéquivalence)");
  EXPECT_EQ(NomExemple(8, 1), "covariate");
  EXPECT_EQ(DescriptionExemple(1, 0), "");
  // The description brings its own leading blank, so name and description join directly.
  EXPECT_EQ(NomExemple(14, 1) + DescriptionExemple(14, 1), "representants (of comparisons)");
  EXPECT_EQ(PrefixeTitreExemple(0), "Exemple de données");
  EXPECT_EQ(PrefixeTitreExemple(1), "Example of data");
  EXPECT_EQ(PrefixeTitreExemple(7), "Example of data");
}
