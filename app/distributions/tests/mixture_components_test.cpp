/*
 * Checks how typed rows of mixture components become numeric arrays: ticked rows are packed
 * together from index 1 and their texts evaluated. Each test edits a Table, passes it through
 * Convertit and reads the Sortie, whose starting values reveal whether the call wrote anything.
 */
#include "app/distributions/evaluation/mixture_components.h"

#include <gtest/gtest.h>

namespace {

struct BoiteTexte {
  std::string text;
  std::string Text() const { return text; }
  void SetText(const std::string& t) { text = t; }
};

struct Table {
  std::vector<int16_t> ticks{0, 0, 0, 0, 0};
  std::vector<std::string> poids{"", "", "", "", ""};
  std::vector<std::string> p[7];
  Table() {
    for (auto& v : p) v = {"", "1", "2,5", "3*2", "4"};
  }
};

// The 9 in slot 1 is a marker: weights still equal to {0, 9} after a call were left untouched.
struct Sortie {
  std::vector<double> poids{0, 9};
  std::vector<double> p[7];
  int16_t count = 0, last = 0;
  Sortie() {
    for (auto& v : p) v = {0, 9};
  }
};

void Convertit(Table& t, Sortie& s) {
  BoiteTexte scratch;
  std::array<const std::vector<std::string>*, 7> textes;
  std::array<std::vector<double>*, 7> valeurs;
  for (size_t k = 0; k < 7; ++k) {
    textes[k] = &t.p[k];
    valeurs[k] = &s.p[k];
  }
  ConvertitComposantesMelange(4, s.count, s.last, scratch, t.ticks, t.poids, textes, s.poids, valeurs);
}

TEST(ConvertitComposantesMelange, TickedRowsWithNormalisedWeights) {
  Table t;
  t.ticks = {0, 0, 1, 0, -1};
  t.poids = {"", "5", "1/3", "7", "2/3"};
  Sortie s;
  // The count is added to, not reset: 1 plus the two ticked rows gives 3. A tick of -1 selects its
  // row just as 1 does.
  s.count = 1;
  Convertit(t, s);
  EXPECT_EQ(s.count, 3);
  EXPECT_EQ(s.last, 4);
  ASSERT_EQ(s.poids.size(), 3u);
  EXPECT_DOUBLE_EQ(s.poids[1], 1.0 / 3);
  EXPECT_DOUBLE_EQ(s.poids[2], 2.0 / 3);
  EXPECT_EQ(s.p[0][1], 2.5);  // a comma is the decimal point
  // Row 4 is the second ticked row, so its "4" lands at index 2.
  EXPECT_EQ(s.p[6][2], 4);
}

TEST(ConvertitComposantesMelange, OneRowWeighsOneAndNoRowChangesNothing) {
  Table t;
  Sortie s;
  Convertit(t, s);
  EXPECT_EQ(s.count, 0);
  EXPECT_EQ(s.poids, std::vector<double>({0, 9}));
  t.ticks = {0, 0, 0, 1, 0};
  // A lone row needs no weight text: the empty one becomes 1.
  t.poids[3] = "";
  Convertit(t, s);
  EXPECT_EQ(s.poids, std::vector<double>({0, 1}));
  EXPECT_EQ(s.p[3][1], 6);  // a product
  EXPECT_EQ(s.last, 3);
}

TEST(ConvertitComposantesMelange, SeveralRowsOfZeroWeightAreRefused) {
  Table t;
  t.ticks = {0, 1, 1, 0, 0};
  t.poids = {"", "0", "x", "", ""};
  Sortie s;
  Convertit(t, s);
  EXPECT_EQ(s.count, 0);
  EXPECT_EQ(s.last, 0);
  EXPECT_EQ(s.poids, std::vector<double>({0, 9}));
}

}  // namespace
