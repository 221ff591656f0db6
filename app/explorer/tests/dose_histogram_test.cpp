/*
 * Checks the texts of a dose range's bounds, then the curves computed from fine class counts. The
 * fixture's counts feed each kind of curve: 1 density, 2 distribution function, 3 its complement,
 * 4 cumulative hazard and 5 hazard. Points are read from index 1.
 */
#include "app/explorer/dose_histogram.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

TEST(BornesDosesTest, FewestDecimalsThatSeparateTheMark) {
  struct Cas {
    double inf, sup, repere;
    int16_t limite, decimales;
    const char *texteInf, *texteSup;
  };
  // In the first row one decimal would write 1.25 like one of its bounds, so two are needed.
  const Cas cas[] = {
      {1.2, 1.3, 1.25, 0, 2, "1.20", "1.30"},
      {0, 1, 0.5, 0, 0, "0", "1"},  // 0.5 with no decimals is written 5.0000E-01
      {0, 1, 5, 0, 0, "0", "1"},          // the mark beyond the range asks for nothing more
      {0, 1, 1, 0, 0, "0", "1"},          // nor the mark on a bound
      {1, 1 + 1e-12, 1, 3, 10, "1.0000000000", "1.0000000000"},  // nothing fits up to 9
  };
  for (const Cas& c : cas) {
    const BornesDoses b = TextesBornesDoses(c.inf, c.sup, c.repere, false, c.limite);
    EXPECT_EQ(b.decimales, c.decimales) << c.inf << " " << c.sup;
    EXPECT_EQ(b.inf, c.texteInf);
    EXPECT_EQ(b.sup, c.texteSup);
  }
  const BornesDoses entiers = TextesBornesDoses(2, 12, 5, true, 3);
  EXPECT_EQ(entiers.inf, "2");
  EXPECT_EQ(entiers.sup, "12");
}

// Four draws on [0, 1]: one below the range, two in fine class 3, one in 4.
class HistogrammeDosesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    C.assign(801, 0.0);
    C[0] = 1;
    C[3] = 2;
    C[4] = 1;
  }
  HistogrammeDoses Genre(int16_t genre) const { return CalculeHistogrammeDoses(C, genre, 4, 400, 0.0025, false, 0); }
  std::vector<double> C;
};

TEST_F(HistogrammeDosesTest, DensityAndDistributionFunction) {
  const HistogrammeDoses d = Genre(1);
  ASSERT_EQ(d.points.size(), 401u);
  // Point j gathers fine classes 2j - 1 and 2j: classes 1 and 2 are empty, 3 and 4 hold three
  // draws. The draw in C[0] adds no density.
  EXPECT_EQ(d.points[1], 0);
  EXPECT_DOUBLE_EQ(d.points[2], 300);  // (2 + 1) / (4 × 0.0025)
  EXPECT_DOUBLE_EQ(d.maximum, 300);

  const HistogrammeDoses F = Genre(2), S = Genre(3);
  ASSERT_EQ(F.points.size(), 402u);
  // The function starts with the share below the range, 1/4, so point j + 1 includes classes up to
  // 2j and one more point is needed than for the density.
  EXPECT_EQ(F.points[1], 0.25);
  EXPECT_EQ(F.points[2], 0.25);
  EXPECT_EQ(F.points[3], 1);
  EXPECT_EQ(F.points[401], 1);
  for (size_t j = 1; j < F.points.size(); ++j) EXPECT_EQ(S.points[j], 1 - F.points[j]);
  EXPECT_EQ(F.maximum, 1);
}

TEST_F(HistogrammeDosesTest, HazardsFromTheShiftedCumulativeShares) {
  // Cumulative shares 0.25, 0.75, then 1 from point 3 on.
  const HistogrammeDoses h = Genre(5), H = Genre(4);
  EXPECT_EQ(h.points[1], 0);
  EXPECT_DOUBLE_EQ(h.points[2], 1200);  // 300 / (1 - 0.75)
  // Once the share reaches 1 nothing is left to divide by or take the logarithm of; -1 marks such
  // points and does not enter the maximum.
  EXPECT_EQ(h.points[3], -1);
  EXPECT_EQ(h.points[400], -1);
  EXPECT_DOUBLE_EQ(h.maximum, 1200);
  EXPECT_DOUBLE_EQ(H.points[1], -std::log(0.75));
  EXPECT_DOUBLE_EQ(H.points[2], -std::log(0.25));
  EXPECT_EQ(H.points[3], -1);
  EXPECT_DOUBLE_EQ(H.maximum, -std::log(0.25));
}

TEST_F(HistogrammeDosesTest, DiscreteClassesAndMissingCounts) {
  const HistogrammeDoses d = CalculeHistogrammeDoses(C, 1, 4, 800, 0, true, 2);
  ASSERT_EQ(d.points.size(), 801u);
  EXPECT_EQ(d.points[3], 0.25);  // 2 / (4 × 2)
  // Discrete classes are not paired and the function is not shifted: point 3 already includes
  // class 3, (1 + 2) / 4.
  const HistogrammeDoses F = CalculeHistogrammeDoses(C, 2, 4, 800, 0, true, 2);
  EXPECT_EQ(F.points[1], 0.25);
  EXPECT_EQ(F.points[3], 0.75);
  EXPECT_EQ(F.points[4], 1);
  // No counts held: every value that reads them stays 0.
  const HistogrammeDoses vide = CalculeHistogrammeDoses({}, 1, 4, 400, 0.0025, false, 0);
  EXPECT_EQ(vide.maximum, 0);
  EXPECT_EQ(vide.points.size(), 401u);
}

}  // namespace
