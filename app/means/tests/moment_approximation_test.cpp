#include "app/means/moment_approximation.h"

#include <gtest/gtest.h>

namespace {

// k·F(f·b, Dl): mean k·Dl/(Dl − 2), variance 2k²Dl²(C + Dl − 2)/(C(Dl − 2)²(Dl − 4)).
void ExpectMomentsOfScaledF(double C, double Dl, double k, double mean, double variance) {
  EXPECT_NEAR(k * Dl / (Dl - 2), mean, 1e-11 * mean);
  EXPECT_NEAR(2 * k * k * Dl * Dl * (C + Dl - 2) / (C * (Dl - 2) * (Dl - 2) * (Dl - 4)), variance, 1e-11 * variance);
}

// References: the steps in exact rational arithmetic (Python fractions);
// mean B and variance V are the closed forms of the matched law.
TEST(MomentApproximation, MatchesMeanAndVarianceWithAScaledF) {
  double Dl = 0, k = 0;
  EXPECT_NEAR(ApproximeParMoments(2, 5.5, 2, 1, 1, Dl, k), 0.8362248438584317, 1e-13);
  EXPECT_NEAR(Dl, 4.381818181818182, 1e-13);  // 241/55
  EXPECT_NEAR(k, 4.783402489626556, 1e-13);
  ExpectMomentsOfScaledF(4, Dl, k, 8.8, 647.1771428571428);

  EXPECT_NEAR(ApproximeParMoments(2, 10, 2, 3, 1, Dl, k), 8.376536312849161, 1e-12);
  EXPECT_NEAR(Dl, 8.067796610169491, 1e-13);
  EXPECT_NEAR(k, 4.297719087635054, 1e-13);
  ExpectMomentsOfScaledF(4, Dl, k, 5.714285714285714, 40.40816326530612);
}

TEST(MomentApproximation, FailuresLeaveTheDegreesOfFreedom) {
  double Dl = 7, k = 0;
  EXPECT_EQ(ApproximeParMoments(2, 5, 2, 1, 1, Dl, k), -1);  // a − b = 3
  EXPECT_EQ(k, -1);
  EXPECT_EQ(Dl, 7);
  k = 0;
  // f·b = 0: the logarithm of 0 is the run-time error that ends the match.
  EXPECT_EQ(ApproximeParMoments(0, 5.5, 2, 1, 1, Dl, k), -1);
  EXPECT_EQ(k, -1);
  EXPECT_EQ(Dl, 7);
  k = 0;
  EXPECT_EQ(ApproximeParMoments(2, 5.5, 2, 1, 0, Dl, k), -1);  // r / s with s = 0
  EXPECT_EQ(k, -1);
}

}  // namespace
