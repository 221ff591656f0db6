// Doubly noncentral F distribution function. References: the double Poisson
// mixture of incomplete beta ratios, every term kept, in MPFR at 256 bits.
#include <gtest/gtest.h>

#include <limits>

#include "engine/numlib/probability/incomplete_beta.h"
#include "numlibs/elemfn/doubly_noncentral_f.h"
#include "numlibs/elemfn/noncentral_beta.h"

namespace {

using tarvo::FdncDis;

TEST(FdncDis, MatchesHighPrecisionValuesWithinTheAccuracyAsked) {
  struct Case {
    double x, nu1, nu2, lambda1, lambda2, p;
  };
  const Case cases[] = {
      {2, 4, 10, 3, 2, 0.68594641829692510059},    {1, 5, 8, 0.6, 5, 0.70694148198094837652},
      {1.5, 3, 7, 4, 0, 0.34003100626183865510},   {0.8, 6, 12, 10, 3, 0.071290629601964266964},
      {3, 2, 20, 8, 15, 0.57422358395736934312},
  };
  for (const double eps : {1e-10, 1e-5}) {
    for (const Case& c : cases) {
      std::int32_t ierr = -5;
      EXPECT_NEAR(FdncDis(c.x, c.nu1, c.nu2, c.lambda1, c.lambda2, eps, ierr), c.p, eps) << c.x;
      EXPECT_EQ(ierr, 0);
    }
  }
}

TEST(FdncDis, WithoutDenominatorNoncentralityIsTheNoncentralFLaw) {
  for (double x : {0.3, 1.0, 2.7}) {
    for (double nu1 : {1.0, 4.0, 9.5}) {
      for (double lambda : {0.5, 6.0, 30.0}) {
        const double nu2 = 12.0;
        const double u = nu1 * x / (nu1 * x + nu2);
        std::int32_t ierr = -5, bncErr = -5;
        const double f = FdncDis(x, nu1, nu2, lambda, 0, 1e-10, ierr);
        EXPECT_NEAR(f, tarvo::BncDis(u, nu1 / 2, nu2 / 2, lambda, 1e-12, 20000, bncErr), 1e-10);
        EXPECT_EQ(ierr, 0);
      }
    }
  }
  std::int32_t ierr = -5, betaErr = 0;
  EXPECT_NEAR(FdncDis(1.5, 3, 7, 0, 0, 1e-10, ierr), tarvo::BetaIx(4.5 / 11.5, 1.5, 3.5, betaErr),
              1e-15);
}

// The smaller tail keeps its relative digits: below a tenth it is summed from
// the first terms (mpmath at 40 digits, the same double sum with every term).
TEST(FdncDis, SmallTailsInRelativeTerms) {
  struct Case {
    double x, p, relative;
  };
  const Case cases[] = {{1e-10, 6.289586735704613e-16, 1e-12},
                        {1e-100, 6.2895867359738851e-151, 1e-12},
                        {0.001, 1.988090297907236e-5, 1e-12}};
  for (const Case& c : cases) {
    std::int32_t ierr = -5;
    EXPECT_NEAR(FdncDis(c.x, 3, 10, 2, 1, 1e-10, ierr), c.p, c.relative * c.p) << c.x;
    EXPECT_EQ(ierr, 0);
  }
  // Near 1, the complement to the last bits of the double.
  std::int32_t ierr = -5;
  EXPECT_NEAR(FdncDis(1000, 3, 10, 2, 1, 1e-10, ierr), 1 - 5.1868096587395977e-12, 2e-16);
  EXPECT_EQ(ierr, 0);
}

TEST(FdncDis, EndsAndBadArguments) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  std::int32_t ierr = -5;
  EXPECT_EQ(FdncDis(0, 4, 10, 3, 2, 1e-10, ierr), 0.0);
  EXPECT_EQ(FdncDis(inf, 4, 10, 3, 2, 1e-10, ierr), 1.0);
  EXPECT_EQ(ierr, 0);
  struct Bad {
    double x, nu1, nu2, l1, l2, eps;
  };
  const Bad cases[] = {{-1, 4, 10, 3, 2, 1e-10}, {1, 0, 10, 3, 2, 1e-10}, {1, 4, -1, 3, 2, 1e-10},
                       {1, 4, 10, -3, 2, 1e-10}, {1, 4, 10, 3, -2, 1e-10}, {1, 4, 10, 3, 2, 1e-11},
                       {1, 4, 10, 3, 2, 1},      {nan, 4, 10, 3, 2, 1e-10}, {1, 4, 10, inf, 2, 1e-10},
                       {1, 4, 10, 3, nan, 1e-10}};
  for (const Bad& c : cases) {
    ierr = 0;
    EXPECT_EQ(FdncDis(c.x, c.nu1, c.nu2, c.l1, c.l2, c.eps, ierr), -1.0);
    EXPECT_EQ(ierr, 1);
  }
}

TEST(FdncDis, RefusesWindowsLargerThanTheirSlots) {
  std::int32_t ierr = 0;
  EXPECT_EQ(FdncDis(1, 4, 10, 1e9, 2, 1e-6, ierr), 0.0);
  EXPECT_EQ(ierr, 3);
  EXPECT_EQ(FdncDis(1, 4, 10, 2, 1e9, 1e-6, ierr), 0.0);
  EXPECT_EQ(ierr, 3);
}

}  // namespace
