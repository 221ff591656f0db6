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
  const MomentsLoi r = MomentsDistribution(code, "", 0, P1, P2, P3, 0, P5, 0, 1);
  return {r.moyenne.valeur, r.variance.valeur, r.mu3.valeur, r.asymetrie.valeur};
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

}  // namespace
