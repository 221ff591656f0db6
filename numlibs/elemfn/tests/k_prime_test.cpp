// K-prime distribution function. References: the double expectation of
// Phi(x S2/sqrt(nu2) - delta S1/sqrt(nu1)) over two independent chi laws, by
// nested exp-sinh quadrature in MPFR at 128 bits (steps 1/32 and 1/64 agree to
// 1e-18); the published five-digit values agree with them.
#include <gtest/gtest.h>

#include <limits>

#include "numlibs/elemfn/k_prime.h"
#include "numlibs/elemfn/lambda_prime.h"
#include "numlibs/elemfn/student.h"

namespace {

using tarvo::KpDis;

struct Case {
  double x, nu1, nu2, delta, p;
};

const Case kCases[] = {
    {1.5, 5, 8, 1, 0.67459381104908280006},
    {1, 8, 5, 1.5, 0.32540618895091719994},      // the symmetric case of the first
    {-0.5, 4, 10, 1.2, 0.067845014315582103020},  // negative signed point
    {0.7, 6, 3, -0.8, 0.90875443272762881376},    // negative delta
    {5, 10, 12, 4, 0.72372626260309056152},       // starts at the mode of the weights
    {-2, 3, 6, -2.5, 0.59373160928385981703},
};

TEST(KpDis, MatchesHighPrecisionValuesWithinTheAccuracyAsked) {
  for (const double eps : {1e-10, 1e-6}) {
    for (const Case& c : kCases) {
      std::int32_t ierr = -5;
      EXPECT_NEAR(KpDis(c.x, c.nu1, c.nu2, c.delta, eps, 20000, ierr), c.p, eps) << c.x;
      EXPECT_LE(ierr, 0);
    }
  }
}

TEST(KpDis, HasTheSymmetryOfTheLaw) {
  for (const Case& c : kCases) {
    std::int32_t ierr = -5, mirrorErr = -5;
    const double mirror = KpDis(c.delta, c.nu2, c.nu1, c.x, 1e-10, 20000, mirrorErr);
    EXPECT_NEAR(KpDis(c.x, c.nu1, c.nu2, c.delta, 1e-10, 20000, ierr), 1.0 - mirror, 2e-10);
  }
}

TEST(KpDis, SpecialAndLimitingCases) {
  std::int32_t ierr = -5, inner = 0;
  EXPECT_EQ(KpDis(1.5, 3, 8, 0, 1e-10, 20000, ierr), tarvo::StuDis(1.5, 8, 1e6, inner));
  EXPECT_NEAR(KpDis(1.5, 3, 8, 0, 1e-10, 20000, ierr), 0.91400, 5e-6);
  EXPECT_EQ(KpDis(0, 5, 8, 1, 1e-10, 20000, ierr), tarvo::StuDis(-1, 5, 1e6, inner));
  EXPECT_NEAR(KpDis(0, 5, 8, 1, 1e-10, 20000, ierr), 0.18161, 5e-6);
  EXPECT_EQ(KpDis(0, 5, 8, -1, 1e-10, 20000, ierr), 1.0 - tarvo::StuDis(-1, 5, 1e6, inner));
  EXPECT_EQ(KpDis(1.2, 3e6, 7, 0.9, 1e-10, 20000, ierr),
            1.0 - tarvo::LpDis(0.9, 7, 1.2, 1e-10, 20000, inner));
  EXPECT_EQ(KpDis(1.2, 7, 3e6, 0.9, 1e-10, 20000, ierr),
            tarvo::LpDis(1.2, 7, 0.9, 1e-10, 20000, inner));
  EXPECT_EQ(ierr, 0);
}

TEST(KpDis, RefusesBadArguments) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Bad {
    double x, nu1, nu2, delta, eps;
  };
  const Bad cases[] = {{1, 0, 8, 1, 1e-10},   {1, 5, -8, 1, 1e-10},  {1, 5, 8, 1, 1},
                       {1, 5, 8, 1, 1e-16},   {nan, 5, 8, 1, 1e-10}, {1, 5, 8, nan, 1e-10},
                       {1, 5, 8, std::numeric_limits<double>::infinity(), 1e-10},
                       {1, 5, 8, 1e200, 1e-10},  // delta squared overflows
                       {1.5, 5e-324, 8, 1, 1e-10}, {1.5, 5, 5e-324, 1, 1e-10}};  // halves underflow
  for (const Bad& c : cases) {
    std::int32_t ierr = 0;
    EXPECT_EQ(KpDis(c.x, c.nu1, c.nu2, c.delta, c.eps, 20000, ierr), 0.0);
    EXPECT_EQ(ierr, 1);
  }
}

TEST(KpDis, ReportsEachFailure) {
  std::int32_t ierr = 0;
  KpDis(2, 40, 5, 6, 1e-10, 3, ierr);
  EXPECT_EQ(ierr, 2);
  // The first decrement underflows when starting at index 0.
  EXPECT_EQ(KpDis(1000, 5, 2000, 0.5, 1e-10, 20000, ierr), 0.0);
  EXPECT_EQ(ierr, 3);
  // The Lambda-prime limit gives up on its rounding charge.
  KpDis(15, 12, 3e6, 14, 1e-13, 20000, ierr);
  EXPECT_EQ(ierr, 4);
  // A partial value below 0: the term limit plus 5.
  const double outside = KpDis(-3, 10, 5, 4, 1e-10, 2, ierr);
  EXPECT_EQ(ierr, 7);
  EXPECT_LT(outside, -1e-10);
  // The sums stop changing and the symmetric series does not succeed either.
  KpDis(0.7, 6, 3, -0.8, 1e-10, 20000, ierr);
  EXPECT_EQ(ierr, -1);
}

}  // namespace
