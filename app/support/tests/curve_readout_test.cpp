#include "app/support/curve_readout.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The standard normal density on 2500 points over [-4, 4].
PointsLecture Normale() {
  PointsLecture p;
  p.min = -4, p.max = 4;
  for (int i = 0; i < 2500; ++i) {
    const double x = -4 + 8.0 * i / 2499;
    p.valeurs.push_back(std::exp(-x * x / 2) / std::sqrt(2 * M_PI));
  }
  return p;
}

TEST(IndexLecture, EdgesAndHalfWay) {
  EXPECT_EQ(IndexLecture(-0.2, 2500), 1);
  EXPECT_EQ(IndexLecture(0, 2500), 1);
  EXPECT_EQ(IndexLecture(1, 2500), 2500);
  EXPECT_EQ(IndexLecture(1.3, 2500), 2500);
  EXPECT_EQ(IndexLecture(0.5 / 2499, 2500), 1);      // exactly half-way: the lower point
  EXPECT_EQ(IndexLecture(0.5001 / 2499, 2500), 2);
  EXPECT_EQ(IndexLecture(0.5, 3), 2);
  EXPECT_EQ(IndexLecture(0.25, 3), 1);                // u = 1.5
}

TEST(TexteLecture, AbscissaAndOrdinate) {
  PointsLecture p = Normale();
  // The point at 1.5 lies 5.5/8 of the way; R dnorm(1.5) = 0.1295176.
  const double xs = 5.5 / 8;
  const int i = IndexLecture(xs, 2500);
  p.valeurs[size_t(i - 1)] = 0.1295176;
  p.min = 1.5 - 8.0 * (i - 1) / 2499;  // so that this point is exactly 1.5
  p.max = p.min + 8;
  EXPECT_EQ(TexteLecture(p, xs, "p(x)", 3, 3).value_or(""), "x=1.5  p(x)=0.130");
  EXPECT_EQ(TexteLecture(p, xs, "p(x)", 3, 5).value_or(""), "x=1.5  p(x)=0.12952");
  p.valeurs[size_t(i - 1)] = -1;
  EXPECT_EQ(TexteLecture(p, xs, "p(x)", 3, 3).value_or(""), "x=1.5  ");
  EXPECT_FALSE(TexteLecture(PointsLecture{}, 0.5, "p(x)", 3, 3));
}

TEST(TableTexteCourbe, OneLinePerPoint) {
  const PointsLecture p = Normale();
  for (int decimales : {3, 8}) {
    const std::string t = TableTexteCourbe(p, decimales);
    size_t lignes = 0;
    for (size_t i = t.find("\r\n"); i != std::string::npos; i = t.find("\r\n", i + 2)) ++lignes;
    EXPECT_EQ(lignes, 2500u);
    const std::string premiere = t.substr(0, t.find("\r\n"));
    // R dnorm(-4) = 0.0001338302
    EXPECT_EQ(premiere, decimales == 3 ? "-4  0.000134" : "-4  0.00013383");
  }
}

}  // namespace
