// Noncentral beta distribution function. References: the Poisson mixture
// sum_j e^-c c^j/j! I_x(a + j, b) in MPFR at 256 bits, each ratio by its
// hypergeometric series, and the noncentral chi-square limit likewise.
#include <gtest/gtest.h>

#include <limits>

#include "engine/numlib/probability/incomplete_beta.h"
#include "numlibs/elemfn/noncentral_beta.h"

namespace {

using tarvo::BncDis;

TEST(BncDis, MatchesHighPrecisionValuesWithinTheAccuracyAsked) {
  struct Case {
    double x, a, b, lambda, p;
  };
  const Case cases[] = {
      {0.5, 2, 3, 5, 0.32287747614908142166},     {0.3, 1.5, 4, 10, 0.054344368193302225835},
      {0.8, 5, 2, 20, 0.15964799619950378231},    {0.6, 10, 10, 40, 0.035514631665942192460},
      {0.2, 0.5, 0.5, 1, 0.19182856779350334862}, {0.004, 3, 500, 3, 0.13692759369753796213},
  };
  for (const double eps : {1e-13, 1e-7}) {
    for (const Case& c : cases) {
      std::int32_t ierr = -5;
      EXPECT_NEAR(BncDis(c.x, c.a, c.b, c.lambda, eps, 20000, ierr), c.p, eps) << c.x;
      EXPECT_EQ(ierr, 0);
    }
  }
}

// Noncentralities whose Poisson weights peak far from j = 0; lambda = 1e5 needs
// about 50000 terms below its largest weight, more than the program's 20000.
// References from the same mixture summed in mpmath (40 digits) over the mode
// plus or minus 40 standard deviations of the weights. The rounding measure, the
// sum of j times each term, grows with lambda: 1e-9 is within reach of them all.
TEST(BncDis, LargeNoncentralitiesWithinTheAccuracyAsked) {
  struct Case {
    double x, a, b, lambda, p;
  };
  const Case cases[] = {
      {0.99, 2, 3, 1000, 0.12131327244746567208},
      {0.997, 2, 3, 1000, 0.80583007606933353847},
      {448.0 / 468.0, 2, 10, 400, 0.58515756033812459478},
      {0.92, 30, 2, 200, 0.00029586339503140990919},
      {0.95, 0.5, 40, 2000, 0.037127383489735166597},
      {0.999, 5, 50, 1e5, 0.47815177299716803401},
  };
  for (const double eps : {1e-9, 1e-6}) {
    for (const Case& c : cases) {
      std::int32_t ierr = -5;
      EXPECT_NEAR(BncDis(c.x, c.a, c.b, c.lambda, eps, 20000, ierr), c.p, eps) << c.lambda;
      EXPECT_EQ(ierr, 0) << c.lambda;
    }
  }
}

// Points far in a tail of a law with a large noncentrality, where the weights
// near the largest one fall too slowly for a walk: the value is 0 or 1 within the
// accuracy at once. Below: X <= 0.5 needs a chi-square with 6 degrees of freedom
// to pass one with noncentrality 1e6, about e^-250000. Above: X > 1 - 1e-11 needs
// Z below about 1e-11 (1e8 + 4), and P(chi2_6 <= 1e-3) = 1 - e^(-z/2)(1 + z/2 + z^2/8)
// at z = 1e-3 is about 2.1e-11.
TEST(BncDis, FarTailsOfLargeNoncentralitiesNeedNoWalk) {
  std::int32_t ierr = -5;
  EXPECT_EQ(BncDis(0.5, 2, 3, 1e6, 1e-10, 20000, ierr), 0.0);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(BncDis(0.5, 2, 3, 1e15, 1e-13, 20000, ierr), 0.0);
  EXPECT_EQ(ierr, 0);
  EXPECT_NEAR(BncDis(1.0 - 1e-11, 2, 3, 1e8, 1e-6, 20000, ierr), 1.0, 1e-6);
  EXPECT_EQ(ierr, 0);
}

TEST(BncDis, WithoutNoncentralityIsTheIncompleteBetaRatio) {
  for (double x : {0.05, 0.4, 0.93}) {
    for (double a : {0.7, 3.0}) {
      std::int32_t ierr = -5, betaErr = 0;
      EXPECT_EQ(BncDis(x, a, 2.5, 0.0, 1e-10, 20000, ierr), tarvo::BetaIx(x, a, 2.5, betaErr));
      EXPECT_EQ(ierr, 0);
    }
  }
}

TEST(BncDis, LargeSecondShapeTendsToTheNoncentralChiSquareLaw) {
  // 2b x/(1 - x) = 8 with a = 2, lambda = 5: P(chi'2(4, 5) <= 8) = 0.49334686662606028547;
  // the series at b = 1e5 gives 0.49334512463735188926.
  std::int32_t ierr = -5;
  EXPECT_NEAR(BncDis(8.0 / (4e6 + 8.0), 2, 2e6, 5, 1e-12, 20000, ierr), 0.49334686662606028547,
              1e-12);
  EXPECT_EQ(ierr, 0);
  EXPECT_NEAR(BncDis(8.0 / (2e5 + 8.0), 2, 1e5, 5, 1e-12, 20000, ierr), 0.49334512463735188926,
              1e-12);
  EXPECT_EQ(ierr, 0);
  BncDis(8.0 / (4e6 + 8.0), 2e6, 2e6, 5, 1e-8, 20000, ierr);  // both large: the limit too
  EXPECT_EQ(ierr, 0);
}

TEST(BncDis, EndsOfTheInterval) {
  std::int32_t ierr = -5;
  EXPECT_EQ(BncDis(0.0, 2, 3, 5, 1e-10, 20000, ierr), 0.0);
  EXPECT_EQ(BncDis(1e-16, 2, 3, 5, 1e-10, 20000, ierr), 0.0);
  EXPECT_EQ(BncDis(1.0, 2, 3, 5, 1e-10, 20000, ierr), 1.0);
  EXPECT_EQ(BncDis(1.0 - 1e-16, 2, 3, 5, 1e-10, 20000, ierr), 1.0);
  EXPECT_EQ(ierr, 0);
}

TEST(BncDis, RefusesBadArguments) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  struct Bad {
    double x, a, b, lambda, eps;
  };
  const Bad cases[] = {{-0.1, 2, 3, 5, 1e-10}, {1.1, 2, 3, 5, 1e-10},  {0.5, 0, 3, 5, 1e-10},
                       {0.5, 2, -1, 5, 1e-10}, {0.5, 2, 3, -1, 1e-10}, {0.5, 2, 3, 5, 1},
                       {0.5, 2, 3, 5, 1e-20},  {nan, 2, 3, 5, 1e-10},  {0.5, nan, 3, 5, 1e-10},
                       {0.5, 2, 3, nan, 1e-10}, {0.5, 2, 3, inf, 1e-10}, {0.5, inf, 3, 5, 1e-10}};
  for (const Bad& c : cases) {
    std::int32_t ierr = 0;
    EXPECT_EQ(BncDis(c.x, c.a, c.b, c.lambda, c.eps, 20000, ierr), 0.0);
    EXPECT_EQ(ierr, 1);
  }
}

TEST(BncDis, ReportsEachFailure) {
  std::int32_t ierr = 0;
  // One term only.
  const double partial = BncDis(0.5, 2, 3, 10, 1e-10, 0, ierr);
  EXPECT_EQ(ierr, 2);
  EXPECT_GT(partial, 0.0);
  // The rounding charge reaches half of 1e-15.
  BncDis(0.5, 2, 3, 10, 1e-15, 20000, ierr);
  EXPECT_EQ(ierr, 3);
  // The limit law cannot reach 1e-15 near 1.
  BncDis(0.9, 2, 2e6, 5, 1e-15, 20000, ierr);
  EXPECT_EQ(ierr, 4);
  EXPECT_EQ(BncDis(0.5, 2e6, 10, 5, 1e-10, 20000, ierr), 0.0);
  EXPECT_EQ(ierr, 6);
}

}  // namespace
