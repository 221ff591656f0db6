/*
 * Checks the helpers around a posterior curve: fallback plotting range, end labels, marks of a
 * statement along the axis, the text table of points and the parameters that have no interval
 * list. All are called directly with small inputs.
 */
#include "app/proportions/posterior_curve.h"

#include <gtest/gtest.h>

namespace {

TEST(PosteriorCurve, FallbackRangesByCode) {
  struct Cas {
    const char* code;
    double m, s, Inf, min, max;
  };
  for (const Cas& c : {Cas{"Bet", 0.3, 0.1, 0, 0, 1}, Cas{"bbd", 0.5, 0.3, -1, -0.4, 1},
                       Cas{"bbd", -0.2, 0.1, -1, -0.5, 0.1}, Cas{"bbr", 0.5, 0.3, 0, 0, 1.4},
                       Cas{"bbo", 3, 0.5, 0, 1.5, 4.5}}) {
    // The range is m - 3s to m + 3s cut at the support, so 0.5 and 0.3 for bbd give -0.4 to 1. Bet
    // takes its whole 0 to 1.
    double min = 7, max = 8;
    EtendueRepli(c.code, c.m, c.s, c.Inf, min, max);
    EXPECT_NEAR(min, c.min, 1e-12) << c.code << c.m;
    EXPECT_NEAR(max, c.max, 1e-12) << c.code << c.m;
  }
  double min = 7, max = 8;
  // A code without a fallback must leave both ends as they were, hence the recognisable 7 and 8.
  EtendueRepli("Gamma", 1, 1, 0, min, max);
  EXPECT_EQ(min, 7);
  EXPECT_EQ(max, 8);
}

TEST(PosteriorCurve, EndLabelsNeverReadAsTheBound) {
  // Small magnitudes take the exponent form; what matters is not reading "0".
  EXPECT_EQ(LibelleExtremite(0.00004, 0, 3), "4.E-05");
  EXPECT_EQ(LibelleExtremite(0.25, 0, 3), "0.25");
  // Two decimals would round this to the bound 1, so more digits are kept.
  EXPECT_EQ(LibelleExtremite(0.9999, 1, 2), "0.9999");
  EXPECT_EQ(LibelleExtremite(1, 1, 3), "1");
  EXPECT_EQ(LibelleExtremite(0.5, 1e100, 3), "0.5");
}

TEST(PosteriorCurve, StatementMarksClippedToTheRange) {
  using M = std::vector<std::pair<double, double>>;
  // Marks are fractions of the range: 0.5 out of 0 to 2 is 0.25. With true the outside is marked,
  // in up to two pieces, and an empty piece is dropped.
  EXPECT_EQ(MarquesEnonce(0, 0.5, false, 0, 2), (M{{0, 0.25}}));
  EXPECT_EQ(MarquesEnonce(-1, 3, false, 0, 2), (M{{0, 1}}));
  EXPECT_EQ(MarquesEnonce(0.5, 1.5, true, 0, 2), (M{{0, 0.25}, {0.75, 1}}));
  EXPECT_EQ(MarquesEnonce(-1, 1, true, 0, 2), (M{{0.5, 1}}));
  EXPECT_EQ(MarquesEnonce(1, 1, false, 0, 2), M{});
  EXPECT_EQ(MarquesEnonce(0, 1, false, 1, 1), M{});
}

TEST(PosteriorCurve, TextTableRows) {
  // Entry 0 is not a point, so three rows are expected; a vector with nothing else gives an empty
  // text.
  const std::vector<double> y{0, 0.1, 0.123456789, 0.3};
  EXPECT_EQ(TableTexteCourbe(0, 1, y, 2), "0  0.100000\r\n0.5  0.123457\r\n1  0.300000\r\n");
  EXPECT_EQ(TableTexteCourbe(0, 1, y, 8), "0  0.10000000\r\n0.5  0.12345679\r\n1  0.30000000\r\n");
  EXPECT_EQ(TableTexteCourbe(0, 1, {0}, 2), "");
}

TEST(PosteriorCurve, NoListForParametersWithoutOne) {
  ChoixIntervalles c;
  c.unGroupe = false;
  for (int16_t k : {3, 4, 9, 10, 11, 12, 13, 14}) {
    c.parametre = k;
    EXPECT_EQ(ListeIntervallesFrequentistes(c, 4, 0.9, {3, 7, 5, 5}, 3, 2, false), "") << k;
  }
  c.unGroupe = true;
  c.modele = 1;
  c.parametre = 2;
  EXPECT_EQ(ListeIntervallesFrequentistes(c, 0, 0.9, {3, 7, 0, 0}, 3, 2, false), "");
}

}  // namespace
