#include "app/distributions/evaluation/bessel_laws.h"
#include "app/distributions/evaluation/correlation_densities.h"
#include "app/distributions/evaluation/moment_approximation.h"

#include <gtest/gtest.h>

#include <cmath>

#include "app/distributions/families/beta_distribution.h"
#include "app/distributions/evaluation/distribution_moments.h"
#include "app/distributions/families/gamma_powers.h"
#include "built_libraries.h"

namespace {

struct Moments3 {
  double m = 0, v = 0, m3 = 0, g = 0;
};
Moments3 De(const char* code, double P1, double P2, double P3, double P5) {
  Moments3 r;
  int16_t a, b, c;
  MomentsDistribution(code, "", 0, P1, P2, P3, 0, P5, 0, 1, r.m, r.v, r.m3, r.g, a, b, c);
  return r;
}

// The scaled chi-square fit written out: f = 2v²/μ3, ν = 8v³/μ3².
double FitKhiDeux(double x, const Moments3& m) {
  const double f = 2 * m.v * m.v / m.m3, nu = 8 * m.v * m.v * m.v / (m.m3 * m.m3);
  int16_t e = 0;
  const double p = RepartitionKhiDeux((x - (m.m - f)) * nu / f, nu, e);
  return f < 0 ? 1 - p : p;
}

TEST(RepartitionApprochee, NormalChiSquareAndFailures) {
  REQUIERT_BIBLIOTHEQUES();
  int16_t err = 0;
  // A symmetric law: the normal fit, and with a tolerance of 0 the chi-square
  // fit divides by μ3 = 0.
  const double sd = std::sqrt(120.0);  // "DGP" with p5 = 2: variance Γ(6)/Γ(2)
  EXPECT_NEAR(RepartitionApprochee(3, "DGP", 0, 0, 0, 0, 2, 0.001, err), 0.5 * std::erfc(-3 / sd / std::sqrt(2.0)),
              1e-14);
  EXPECT_EQ(err, 0);
  EXPECT_EQ(RepartitionApprochee(3, "DGP", 0, 0, 0, 0, 2, 0, err), 0);
  EXPECT_EQ(err, -1);

  // A skewness equal to the tolerance takes the chi-square branch.
  const Moments3 k = De("ki2nc", 4, 1, 0, 3);
  err = 0;
  EXPECT_NEAR(RepartitionApprochee(6, "ki2nc", 4, 1, 0, 0, 3, k.g, err), FitKhiDeux(6, k), 1e-14);
  const double normale = 0.5 * std::erfc(-(6 - k.m) / std::sqrt(k.v) / std::sqrt(2.0));
  EXPECT_NEAR(RepartitionApprochee(6, "ki2nc", 4, 1, 0, 0, 3, k.g * (1 + 1e-12), err), normale, 1e-14);

  // A negative third moment: the reflected chi-square.
  const Moments3 l = De("Lp", 0, 5, 0, -3);
  ASSERT_LT(l.m3, 0);
  EXPECT_NEAR(RepartitionApprochee(-2.5, "Lp", 0, 5, 0, 0, -3, 0.001, err), FitKhiDeux(-2.5, l), 1e-14);
  EXPECT_GT(RepartitionApprochee(-2, "Lp", 0, 5, 0, 0, -3, 0.001, err),
            RepartitionApprochee(-3, "Lp", 0, 5, 0, 0, -3, 0.001, err));

  // K-square beyond 1e10 third degrees of freedom: the chi-square fit.
  const Moments3 k2 = De("K2", 3, 8, 2e10, 2);
  EXPECT_NEAR(RepartitionApprochee(1.5, "K2", 3, 8, 2e10, 0, 2, 0.001, err), FitKhiDeux(1.5, k2), 1e-9);
}

TEST(RepartitionApprochee, CentralRows) {
  REQUIERT_BIBLIOTHEQUES();
  int16_t err = 0, e = 0;
  EXPECT_NEAR(RepartitionApprochee(1.3, "ki2nc", 4, 1, 0, 0, 0, 0.001, err), RepartitionKhiDeux(5.2, 4, e), 1e-15);
  // F(3, 7) at 1.3: I_u(1.5, 3.5), u = 3.9/10.9.
  EXPECT_NEAR(RepartitionApprochee(1.3, "K2", 3, 5, 7, 0, 0, 0.001, err), RepartitionBeta(3.9 / 10.9, 1.5, 3.5, e),
              1e-14);
  EXPECT_NEAR(RepartitionApprochee(1.3, "Fnc", 3, 7, 0, 0, 0, 0.001, err), RepartitionBeta(3.9 / 10.9, 1.5, 3.5, e),
              1e-14);
  EXPECT_NEAR(RepartitionApprochee(1.3, "Lp", 0, 5, 0, 0, 0, 0.001, err), 0.5 * std::erfc(-1.3 / std::sqrt(2.0)),
              1e-15);
}

TEST(CalculeParametresApproximation, FitOfTheFTypeMatchesTheMoments) {
  REQUIERT_BIBLIOTHEQUES();
  // Location + scale·F(ν, m) with m = 30 has the mean, variance and μ3 of K²(4, 10, 30, 3).
  double loc = 0, s = 0, nu = 0, mo = 0, va = 0;
  CalculeParametresApproximation("K2", 0.001, 4, 10, 30, 0, 3, loc, s, nu, mo, va);
  const Moments3 k = De("K2", 4, 10, 30, 3);
  const Moments3 f = De("F", nu, 30, 0, 0);
  EXPECT_NEAR(loc + s * f.m, k.m, 1e-10);
  EXPECT_NEAR(s * s * f.v, k.v, 1e-10);
  EXPECT_NEAR(s * s * s * f.m3, k.m3, 1e-9);
}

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
