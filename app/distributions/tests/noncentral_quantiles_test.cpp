// Quantiles of the noncentral laws where the series behind their distribution
// functions cannot carry the accuracy asked (a large noncentrality), in both
// tails, and the correlation laws' failures, which their routines report into
// a flag of their own. The references are from mpmath at 34 to 45 digits,
// for the double nearest each point and probability (1 - p exact in
// doubles): the Lambda-prime law P(Z + δ·s <= x), s = √(χ²_ν/ν), and the
// noncentral t P((Z + δ)/s <= x) by quad of Φ against the χ²_ν density in
// ln u, around the mode of the integrand; a quantile by the secant on the
// logarithm of the tail on its side of the median. The correlation laws:
// the sample correlation of n normal pairs by quad of its exact density
// (n - 2) Γ(n - 1) (1 - ρ²)^((n-1)/2) (1 - r²)^((n-4)/2) ₂F₁(½, ½; n - ½;
// (1 + ρr)/2) / (√(2π) Γ(n - ½) (1 - ρr)^(n - 3/2)) at 40 digits, in the
// logarithm of the distance to the nearer end; the squared multiple
// correlation by its K-square law, a negative binomial mixture of
// regularized beta ratios at 34 digits.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>

#include "app/distributions/codes/distribution_codes.h"
#include "app/distributions/evaluation/one_component_evaluation.h"
#include "built_libraries.h"
#include "law_operations.h"

namespace {

struct Point {
  const char* code;
  std::array<double, 7> P;  // P1 … P4, the noncentrality, the location, the scale
  double x;                 // the point of F, or the probability of Q
  double attendu;
};

double F(const Point& r, int16_t& e) {
  return ValeurEtStatut(
      RepartitionDistribution(r.code, 0, 0, 0, r.x, r.P[0], r.P[1], r.P[2], r.P[3], r.P[4], r.P[5], r.P[6], 1e-10), e);
}

double Q(const Point& r, int16_t& e) {
  return ValeurEtStatut(
      QuantileDistribution(0, {.Tdis = r.code, .P = {r.P[0], r.P[1], r.P[2], r.P[3], r.P[4], r.P[5], r.P[6]}}, 0, r.x,
                           1e-10),
      e);
}

// The quantile search asks F at a hundredth of the accuracy: there the
// Lambda-prime series fails on its rounding charge at δ = 10 from ν = 20 on
// and at δ = 100, above the median as well as below it, and the quantiles
// were refused (or met at 1e-8 after a relaxed accuracy).
TEST(NoncentralQuantiles, LargeNoncentralityInBothTails) {
  REQUIERT_BIBLIOTHEQUES();
  InitialiseCodesDistributions();
  const Point kQuantiles[] = {
      {"Lp", {0, 20, 0, 0, 10, 0, 1}, 1e-3, 4.4003197942637364},
      {"Lp", {0, 200, 0, 0, 10, 0, 1}, 1e-10, 2.9093493190490742},
      {"Lp", {0, 0.5, 0, 0, 5, 0, 1}, 1e-300, -36.966644096382771},
      {"Lp", {0, 1, 0, 0, -5, 0, 1}, 1e-100, -108.63940416906185},
      {"Lp", {0, 0.5, 0, 0, 5, 0, 1}, 0.99999999999999989, 57.853271587663934},
      {"Lp", {0, 1, 0, 0, 100, 0, 1}, 0.5, 67.452347384052151},
      // Placed at 3 and scaled by -2: the upper tail of the law at 1e-300.
      {"Lp", {0, 7.3, 0, 0, 5, 3, -2}, 1e-300, -155.08244915295326},
      {"tnc", {0, 1e3, 0, 0, 100, 0, 1}, 1e-30, 76.678496811696570},
      {"tnc", {0, 1e3, 0, 0, 100, 0, 1}, 0.5, 100.03195611744916},
      {"tnc", {0, 1e3, 0, 0, 100, 0, 1}, 0.99999999999999989, 123.50607468065982},
  };
  for (const Point& r : kQuantiles) {
    int16_t e = 0;
    const double v = Q(r, e);
    EXPECT_EQ(e, 0) << r.code << " at p = " << r.x << ", nu = " << r.P[1] << ", delta = " << r.P[4];
    EXPECT_NEAR(v, r.attendu, 1e-11 * std::fabs(r.attendu)) << r.code << " at p = " << r.x << ", nu = " << r.P[1];
  }
  // The distribution functions at those points: the Lambda-prime law above
  // its median, the noncentral t's lower tail.
  const Point kRepartitions[] = {
      {"Lp", {0, 7.3, 0, 0, 100, 0, 1}, 110, 0.70828845441625316},
      {"Lp", {0, 7.3, 0, 0, 100, 0, 1}, 150, 0.97449537968550245},
      {"tnc", {0, 1e3, 0, 0, 100, 0, 1}, 79, 2.2718924754642285e-24},
      {"tnc", {0, 1e3, 0, 0, 100, 0, 1}, 85, 3.0079388487142084e-12},
  };
  for (const Point& r : kRepartitions) {
    int16_t e = 0;
    const double v = F(r, e);
    EXPECT_EQ(e, 0) << r.code << " at " << r.x;
    EXPECT_NEAR(v, r.attendu, 1e-11 * r.attendu) << r.code << " at " << r.x;
  }
}

// The simple correlation's K-prime series fails at a large noncentrality (ρ
// near 1): its integral holds the law there. Its values at n = 3, 4 and 50
// had been 3e-2 to 1 off, with the flag 0. P2 = n - 1 and P3 = n - 2.
TEST(CorrelationLaws, LargeCorrelationFromTheKPrimeIntegral) {
  REQUIERT_BIBLIOTHEQUES();
  InitialiseCodesDistributions();
  const Point kPoints[] = {
      {"R", {0, 2, 1, 0, 0.999, 0, 1}, 0.99999, 0.90056948291385506},
      {"R", {0, 2, 1, 0, 0.99999, 0, 1}, 0.99999, 0.2928967448836461},
      {"R", {0, 3, 2, 0, 0.999, 0, 1}, -0.99999, 7.5962518877322699e-11},
      {"R", {0, 4, 3, 0, 0.99999, 0, 1}, 0.99999, 0.38128289228367117},
      {"R", {0, 49, 48, 0, 0.999, 0, 1}, -0.999, 1.8511726317959353e-147},
      {"R", {0, 49, 48, 0, 0.999, 0, 1}, 0.999, 0.47116395218207516},
      {"R", {0, 49, 48, 0, 0.999, 0, 1}, 0.9999, 0.99999999999972991},
      {"R", {0, 49, 48, 0, 0.99999, 0, 1}, 0.99999, 0.4711352240239265},
  };
  for (const Point& r : kPoints) {
    int16_t e = 0;
    const double v = F(r, e);
    EXPECT_EQ(e, 0) << "n = " << r.P[1] + 1 << ", rho = " << r.P[4] << " at " << r.x;
    EXPECT_NEAR(v, r.attendu, 1e-10 * r.attendu) << "n = " << r.P[1] + 1 << ", rho = " << r.P[4] << " at " << r.x;
  }
}

// The simple correlation's density short of ±1, from 0.9999 on, had been 0
// (large near 1 when ρ is). The references at the doubles of r and ρ.
TEST(CorrelationLaws, DensityNearTheEnds) {
  REQUIERT_BIBLIOTHEQUES();
  InitialiseCodesDistributions();
  const Point kPoints[] = {
      {"R", {0, 4, 3, 0, 0.9, 0, 1}, 0.9999, 1.061680553792869},
      {"R", {0, 4, 3, 0, 0.9, 0, 1}, 0.99999, 0.33669441002381904},
      {"R", {0, 4, 3, 0, 0.9, 0, 1}, -0.99999, 1.0571736882010137e-5},
      {"R", {0, 4, 3, 0, -0.5, 0, 1}, -0.99999, 0.018454448692618076},
      {"R", {0, 9, 8, 0, 0.9, 0, 1}, 0.9999, 1.5814296681419352e-6},
      {"R", {0, 9, 8, 0, 0.3, 0, 1}, 0.99999, 1.1919942666673215e-13},
      {"R", {0, 49, 48, 0, 0, 0, 1}, -0.9999, 2.3038773056212769e-85},
  };
  for (const Point& r : kPoints) {
    const operations_loi::Valeur d = operations_loi::D(r.code, r.P, r.x);
    EXPECT_TRUE(d.ok) << "n = " << r.P[1] + 1 << ", rho = " << r.P[4] << " at " << r.x;
    EXPECT_NEAR(d.v, r.attendu, 1e-10 * r.attendu) << "n = " << r.P[1] + 1 << ", rho = " << r.P[4] << " at " << r.x;
  }
  // At the ends themselves: 0 from five pairs on.
  EXPECT_EQ(operations_loi::D("R", {0, 4, 3, 0, 0.9, 0, 1}, 1).v, 0);
}

// A failure that the correlation routines report into their own flag ends
// the evaluation: the squared multiple correlation of 3 variables and 50
// observations at ρ² = 0.999 gave 5.23e-14 (true 5.6019e-14) and 0.99933
// (true 1 - 6.4e-13) with the flag 0. Refused, or right.
TEST(CorrelationLaws, FailuresReachTheCaller) {
  REQUIERT_BIBLIOTHEQUES();
  InitialiseCodesDistributions();
  const Point kPoints[] = {
      {"R2M", {3, 50, 0, 0, 0.999, 0, 1}, 0.99, 5.6018860924877532e-14},
      {"R2M", {3, 50, 0, 0, 0.999, 0, 1}, 0.9999, 0.99999999999936002},
  };
  for (const Point& r : kPoints) {
    int16_t e = 0;
    const double v = F(r, e);
    if (e == -1) continue;
    EXPECT_NEAR(v, r.attendu, 1e-9 * r.attendu) << r.code << " at " << r.x << ", flag " << e;
  }
}

}  // namespace
