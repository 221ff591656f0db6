#include "app/distributions/evaluation/bessel_laws.h"

#include <gtest/gtest.h>

#include <cmath>

#include "app/distributions/families/gamma_powers.h"
#include "built_libraries.h"

namespace {

TEST(RepartitionBessel, Reductions) {
  REQUIERT_BIBLIOTHEQUES();
  int16_t err = -1, e = 0;
  EXPECT_DOUBLE_EQ(RepartitionBesselType1(2.5, 3, 0.5, err), RepartitionKhiDeux(5, 6, e));
  EXPECT_EQ(err, 0);
  EXPECT_DOUBLE_EQ(RepartitionBesselType1(2.5, 3, 1, err), RepartitionKhiDeux(2.5, 3, e));
  EXPECT_DOUBLE_EQ(RepartitionBesselType2(2.5, 3, 0, err), RepartitionKhiDeux(2.5, 3, e));
  // At c = -1 type 2 is its second chi-square alone.
  EXPECT_NEAR(RepartitionBesselType2(2.5, 3, -1, err), RepartitionKhiDeux(2.5, 3, e), 1e-15);
  EXPECT_EQ(err, 0);
}

// Type 2, (1 + c)·S - c·T with S and T χ²(n), is exact in both tails, flag 0,
// and its density is F's derivative. mpmath at 40 digits: tanh-sinh
// quadrature of the closed-form density (rates l = 1/(2(1 + c)), m = 1/(2c),
// k = n/2) (lm)^k/(√π Γ(k)) (|z|/(l+m))^(k-1/2) e^((m-l)z/2) K_(k-1/2)((l+m)|z|/2)
// from -∞ to x (F) or from x to ∞ (1 - F), the far tails over panels of width
// 2 (two of them checked again as the integral over T of S's incomplete gamma
// ratio); n = 0.6 has a density infinite at 0.
TEST(RepartitionBessel, TypeTwoIsExactInBothTails) {
  REQUIERT_BIBLIOTHEQUES();
  struct Cas {
    double n, c, x;
    char quoi;  // F, Q (1 - F) or D
    double attendu;
  };
  const Cas cas[] = {
      {3, 0.5, -60, 'F', 9.7342786422997639733e-27}, {3, 0.5, -2.5, 'F', 0.02465678982569262631},
      {3, 0.5, 0, 'F', 0.19550110947788532096},      {3, 0.5, 7, 'Q', 0.13569028636382883201},
      {3, 0.5, 25, 'Q', 0.00054816970131166450641},  {3, 0.5, 300, 'Q', 2.7451019092110901684e-43},
      {3, 0.5, -60, 'D', 9.6559160039702528884e-27}, {3, 0.5, 0, 'D', 0.13783222385544801238},
      {3, 0.5, 300, 'D', 9.1052061825016074532e-44}, {5.1, 0.3, -40, 'F', 8.1564904453740583261e-29},
      {5.1, 0.3, -2, 'F', 0.0066232224439098169606}, {5.1, 0.3, 0.5, 'Q', 0.90035377755852469353},
      {5.1, 0.3, 400, 'Q', 1.632202759279073851e-64}, {5.1, 0.3, -40, 'D', 1.3292100038367778032e-28},
      {5.1, 0.3, 0.5, 'D', 0.078901154354653734737}, {0.6, 2, -150, 'F', 1.0176981921811302151e-18},
      {0.6, 2, -3, 'F', 0.086842803511903254606},    {0.6, 2, 0.5, 'Q', 0.35726905060131343636},
      {0.6, 2, 200, 'Q', 8.0393235373436464619e-17}, {0.6, 2, 0.01, 'D', 1.2766801054776780908},
      {0.6, 2, -3, 'D', 0.032915538200614701097},
  };
  for (const Cas& c : cas) {
    int16_t err = 0;
    const double v = c.quoi == 'F'   ? RepartitionBesselType2(c.x, c.n, c.c, err)
                     : c.quoi == 'Q' ? ComplementBesselType2(c.x, c.n, c.c, err)
                                     : DensiteBesselType2(c.x, c.n, c.c, 0, 0, 0, err);
    EXPECT_EQ(err, 0) << c.n << " " << c.c << " " << c.x << " " << c.quoi;
    EXPECT_NEAR(v / c.attendu, 1, 1e-10) << c.n << " " << c.c << " " << c.x << " " << c.quoi;
  }
  // Infinite at 0 up to one degree of freedom: no value there.
  int16_t e0 = 0;
  EXPECT_EQ(DensiteBesselType2(0, 0.6, 2, 0, 0, 0, e0), -1);
  // Between -1 and 0 both scales are positive: type 1 at -c, exact on its own.
  for (double x : {0.2, 3.0, 40.0}) {
    int16_t e1 = 0, e2 = 0;
    EXPECT_NEAR(RepartitionBesselType2(x, 3, -0.3, e2) / RepartitionBesselType1(x, 3, 0.3, e1), 1, 1e-12) << x;
    EXPECT_NEAR(ComplementBesselType2(x, 3, -0.3, e2) / ComplementBesselType1(x, 3, 0.3, e1), 1, 1e-12) << x;
    EXPECT_EQ(e1 + e2, 0);
  }
}

// Type 1 between its reductions, 0.3·U + 0.7·V with U and V χ²(3), is its
// exact negative binomial mixture of gamma ratios in both tails, flag 0; the
// smallest values keep their digits. mpmath at 60 digits: quad over V of the
// χ² tail of U at (x - 0.7·V)/0.3, regularized incomplete gamma.
TEST(RepartitionBessel, TypeOneIsItsExactMixtureInBothTails) {
  REQUIERT_BIBLIOTHEQUES();
  struct Cas {
    double x, c, attendu;
    bool superieure;
  };
  const Cas cas[] = {
      {2.5, 0.3, 0.47456437852069558, false},    {5e-15, 0.3, 2.706075027728068e-44, false},
      {5e-15, 0.0, 9.403159725795924e-23, false}, {5e-15, 0.5, 2.0833333333333255e-44, false},
      {25, 0.3, 1.9311502449951908e-7, true},
  };
  for (const Cas& k : cas) {
    int16_t err = -1;
    const double v = k.superieure ? ComplementBesselType1(k.x, 3, k.c, err) : RepartitionBesselType1(k.x, 3, k.c, err);
    EXPECT_EQ(err, 0) << k.x << ' ' << k.c;
    EXPECT_NEAR(v, k.attendu, 1e-12 * k.attendu) << k.x << ' ' << k.c;
  }
}

}  // namespace
