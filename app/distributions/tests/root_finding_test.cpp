#include "app/distributions/evaluation/root_finding.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/distributions/evaluation/noncentral_student.h"
#include "built_libraries.h"

namespace {

TEST(RacineBrent, SquareRootOfTwoWithinItsStoppingRule) {
  int calls = 0;
  bool epuise = false;
  const double r = RacineBrent([&](double x) { ++calls; return x * x - 2.0; }, 0.0, 2.0, 1e-20, epuise);
  EXPECT_NEAR(r, std::sqrt(2.0), 1.7e-7);
  EXPECT_LT(calls, 100);
  EXPECT_FALSE(epuise);
}

TEST(RacineBrent, UnbracketedEndsAndZeroEnds) {
  int calls = 0;
  bool epuise = false;
  const auto f = [&](double x) { ++calls; return x * x + 1.0; };
  EXPECT_EQ(RacineBrent(f, -1.0, 3.0, 1e-10, epuise), -1.0);
  EXPECT_EQ(calls, 2);  // only the two ends
  EXPECT_EQ(RacineBrent(f, 0.5, 0.5, 1e-10, epuise), -1.0);
  EXPECT_EQ(RacineBrent([](double x) { return x * (x - 1.0); }, 0.0, 1.0, 1e-10, epuise), 1.0);
  EXPECT_FALSE(epuise);
}

TEST(RacineBrent, IterationLimitGivesZeroAndSaysSo) {
  // A jump with no zero and no tolerance: the bracket shrinks towards 0 while
  // the stopping width shrinks with |b|.
  bool epuise = false;
  const double r = RacineBrent([](double x) { return x <= 0.0 ? -1.0 : 1.0; }, -1.0, 3.0, 0.0, epuise);
  EXPECT_EQ(r, 0.0);
  EXPECT_TRUE(epuise);
  EXPECT_STREQ(kTexteBrentEpuise, "Maximum number of iterations exceeded in zbrent");
}

// Pr(|L + s·T| < d) for T ~ Student(1), the Cauchy law: (atan((d - L)/s) -
// atan((-d - L)/s)) / π.
double PCauchy(double L, double d, double s) {
  return (std::atan((d - L) / s) - std::atan((-d - L) / s)) / std::acos(-1.0);
}

// Its root in L >= 0 by bisection: P falls on [0, ∞).
double RacineCauchy(double t, double d, double s) {
  double lo = 0.0, hi = 1e3;
  for (int i = 0; i < 200; ++i) {
    const double mid = 0.5 * (lo + hi);
    (PCauchy(mid, d, s) > t ? lo : hi) = mid;
  }
  return 0.5 * (lo + hi);
}

TEST(LimiteValeurAbsolueStudent, FindsTheLimitOnEitherSideOfTheStart) {
  REQUIERT_BIBLIOTHEQUES();
  const double d = 1.0, s = 1.0;
  // P(L0 = 2) = 0.1476: t' = 0.05 lies beyond L0, t' = 0.3 between 0 and L0
  // (P(0) = 0.5), t' = 0.6 above P(0): no limit.
  for (double t : {0.05, 0.3}) {
    double target = 1.0 - t;
    const double L = LimiteValeurAbsolueStudent(d, s, 1.0, target, 1e-12);
    EXPECT_NEAR(target, t, 1e-15);
    EXPECT_NEAR(L, RacineCauchy(t, d, s), 1e-9) << t;
  }
  double target = 0.4;
  EXPECT_EQ(LimiteValeurAbsolueStudent(d, s, 1.0, target, 1e-12), 0.0);
  EXPECT_NEAR(target, 0.6, 1e-15);
}

TEST(LimiteValeurAbsolueStudent, StartWithinToleranceAndFailures) {
  REQUIERT_BIBLIOTHEQUES();
  double target = 1.0 - PCauchy(3.5, 2.5, 2.0);
  EXPECT_EQ(LimiteValeurAbsolueStudent(2.5, 2.0, 1.0, target, 1e-9), 3.5);
  target = 0.3;
  EXPECT_EQ(LimiteValeurAbsolueStudent(1.0, 0.0, 1.0, target, 1e-9), 0.0);  // s = 0
  EXPECT_DOUBLE_EQ(target, 0.7);
}

TEST(LimiteValeurAbsolueStudentNonCentree, ReachesTheTarget) {
  REQUIERT_BIBLIOTHEQUES();
  const double d = 3.0, s = 1.5, nu = 12.0;
  const auto P = [&](double delta) {
    double precision = 1e-7;
    int16_t err = 0;
    const double t0 = d / s;
    return 1.0 - RepartitionStudentNonCentree(t0, nu, delta, precision, err) +
           RepartitionStudentNonCentree(-t0, nu, delta, precision, err);
  };
  // P is least at δ = 0 (about 0.069) and 0.5 near δ = t0 = 2.
  for (double target : {0.2, 0.95}) {
    const double limit = LimiteValeurAbsolueStudentNonCentree(d, s, nu, target, 1e-9);
    ASSERT_NE(limit, 0.0) << target;
    EXPECT_NEAR(P(limit / s), target, 1e-9) << target;
  }
  // Below P(0): the unit steps never bracket it.
  EXPECT_EQ(LimiteValeurAbsolueStudentNonCentree(d, s, nu, 0.05, 1e-9), 0.0);
  // Within tolerance at the start: t0·s itself.
  EXPECT_EQ(LimiteValeurAbsolueStudentNonCentree(d, s, nu, 0.5, 1.0), d);
  EXPECT_EQ(LimiteValeurAbsolueStudentNonCentree(d, 0.0, nu, 0.5, 1e-9), 0.0);
}

}  // namespace
