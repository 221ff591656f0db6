/*
 * Checks the curves of φ1 against φ2 on which a parameter keeps a given value, and the inverse
 * task of solving for one proportion from the other. Expected points come from closed forms,
 * symmetry and round trips. The last test covers parameter ranges and the colour sequence.
 */
#include "app/proportions/limit_curves.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

constexpr int32_t kN = 100;

TEST(CourbesLimites, DifferenceRatioAndTheDiagonals) {
  const std::vector<double> d = CalculeCourbeLimite(1, 0.2, kN, 1, 1);
  ASSERT_EQ(d.size(), size_t(kN) + 2);
  // Entry i + 1 holds φ1 at φ2 = i / kN, so this is φ2 = 0, and entry 81 is φ2 = 0.8 with φ1 = 0.8
  // + 0.2. One step further φ1 would pass 1, which is marked by -1.
  EXPECT_DOUBLE_EQ(d[1], 0.2);
  EXPECT_DOUBLE_EQ(d[81], 1);  // φ2 = 0.8
  EXPECT_EQ(d[82], -1);        // nothing beyond
  const std::vector<double> r = CalculeCourbeLimite(2, 2, kN, 1, 1);
  EXPECT_DOUBLE_EQ(r[51], 1);
  EXPECT_EQ(r[52], -1);
  // Odds ratio 1, Q 0 and the correlation 0 are the diagonal.
  for (auto [type, L] : {std::pair<int16_t, double>{3, 1}, {6, 0}, {4, 0}}) {
    const std::vector<double> c = CalculeCourbeLimite(type, L, kN, 10, 30);
    for (int i = 0; i <= kN; ++i) EXPECT_NEAR(c[size_t(i) + 1], double(i) / kN, 1e-12) << type << " " << i;
  }
}

// ρ = 0.3 with equal weights at φ2 = 0.5: φ1 = 0.5 + √(0.09/1.09); with the
// weights 10 and 30: 0.5 + √(0.0225/0.193125) (closed forms of the quadratic).
TEST(CourbesLimites, CorrelationAndItsMirror) {
  const std::vector<double> c = CalculeCourbeLimite(4, 0.3, kN, 1, 1);
  EXPECT_NEAR(c[51], 0.5 + std::sqrt(0.09 / 1.09), 1e-12);
  const std::vector<double> m = CalculeCourbeLimite(4, -0.3, kN, 1, 1);
  for (int i = 0; i <= kN; ++i) {
    // Exchanging successes and failures changes the sign of the correlation, so the point at 1 -
    // φ2 must be 1 - φ1, and gaps must match gaps.
    const double a = c[size_t(i) + 1], b = m[size_t(kN - i) + 1];
    if (a == -1) EXPECT_EQ(b, -1) << i;
    else EXPECT_NEAR(b, 1 - a, 1e-12) << i;
  }
  EXPECT_NEAR(CalculeCourbeLimite(5, 0.3, kN, 10, 30)[51], 0.5 + std::sqrt(0.0225 / 0.193125), 1e-12);
}

TEST(CourbesLimites, SolvedProportions) {
  struct Cas {
    // connu tells which proportion v is, and attendu is the other one. For type 3, φ2 = 0.5 and
    // ratio 3 give odds of 3, so 0.75; -1 means no valid proportion, as with 0.2 - 0.3.
    int16_t type, connu;
    double v, L, attendu;
  };
  const double r4 = 0.5 + std::sqrt(0.09 / 1.09), r5 = 0.5 + std::sqrt(0.0225 / 0.193125);
  const Cas cas[] = {
      {1, 2, 0.5, 0.1, 0.6},  {1, 1, 0.2, 0.3, -1},      {2, 2, 0.3, 2, 0.6},     {2, 1, 0.6, 2, 0.3},
      {3, 2, 0.5, 3, 0.75},   {3, 1, 0.75, 3, 0.5},      {6, 2, 0.5, 0.5, 0.75},  {6, 1, 0.75, 0.5, 0.5},
      {4, 2, 0.5, 0.3, r4},   {4, 1, r4, 0.3, 0.5},      {4, 2, 0.5, -0.3, 1 - r4}, {4, 1, 1 - r4, -0.3, 0.5},
      {2, 1, 0.5, 0, -1},  // a division by 0
  };
  for (const Cas& c : cas) EXPECT_NEAR(ResoutPhi(c.type, c.connu, c.v, c.L, 1, 1), c.attendu, 1e-12) << c.type;
  EXPECT_NEAR(ResoutPhi(5, 2, 0.5, 0.3, 10, 30), r5, 1e-12);
  // φ2 from φ1 with the groups exchanged gives the φ2 back.
  EXPECT_NEAR(ResoutPhi(5, 1, r5, 0.3, 10, 30), 0.5, 1e-12);
}

TEST(CourbesLimites, RangesAndColourCycle) {
  EXPECT_EQ(BornesLimiteParametre(1), (std::pair<double, double>{-1, 1}));
  EXPECT_EQ(BornesLimiteParametre(3), (std::pair<double, double>{0, 1e10}));
  EXPECT_EQ(BornesLimiteParametre(5), (std::pair<double, double>{-1e9, 1e10}));
  std::vector<int> couleurs;
  int16_t c = 0;
  for (int i = 0; i < 15; ++i) couleurs.push_back(c = CouleurSuivante(c, false));
  // The cycle skips 11 and returns to 1 after 14; 15 comes only from the flag.
  EXPECT_EQ(couleurs, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 13, 14, 1, 2}));
  EXPECT_EQ(CouleurSuivante(3, true), 15);
  EXPECT_EQ(CouleurSuivante(15, false), 1);
}

}  // namespace
