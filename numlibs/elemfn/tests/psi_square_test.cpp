// Psi-square distribution function. References: the negative binomial mixture
// sum_j w_j I_y(nu1/2 + j, nu2/2 + j) in MPFR at 256 bits, each ratio by its
// hypergeometric series; the first three are also published values.
#include <gtest/gtest.h>

#include <limits>

#include "engine/numlib/probability/noncentral_chi_square.h"
#include "engine/numlib/probability/incomplete_beta.h"
#include "numlibs/elemfn/psi_square.h"

namespace {

using tarvo::Psi2Dis;

TEST(Psi2Dis, MatchesHighPrecisionValuesWithinTheAccuracyAsked) {
  struct Case {
    double x, nu1, nu2, lambda, p;
  };
  const Case cases[] = {
      {1.5, 3, 10, 2, 0.51198115636511741863},  {0.7, 4, 12, 5, 0.078746614393362697296},
      {5, 6, 20, 10, 0.93431222429577001523},   {2, 1, 5, 3, 0.36898388742601623983},
      {3, 8, 4, 30, 0.087146506386175807663},   {0.4, 2.5, 7, 1.5, 0.14206344506666235777},
      // y above 1/2: the complement, with the ratios rising to a peak first.
      {8, 4, 6, 3, 0.97775334919232154763},     {20, 3, 3, 5, 0.97807793536820471740},
      {2, 7, 30, 12, 0.28040548528516903175},
  };
  for (const double eps : {1e-13, 1e-7}) {
    for (const Case& c : cases) {
      std::int32_t ierr = -5, flag = -5;
      EXPECT_NEAR(Psi2Dis(c.x, c.nu1, c.nu2, c.lambda, eps, 20000, flag, ierr), c.p, eps) << c.x;
      EXPECT_EQ(ierr, 0);
      EXPECT_EQ(flag, 0);
    }
  }
}

TEST(Psi2Dis, SpecialCases) {
  std::int32_t ierr = -5, flag = -5, betaErr = 0;
  EXPECT_EQ(Psi2Dis(0, 3, 10, 2, 1e-10, 20000, flag, ierr), 0.0);
  EXPECT_EQ(Psi2Dis(1.5, 3, 10, 0, 1e-10, 20000, flag, ierr),
            tarvo::BetaIx(4.5 / 14.5, 1.5, 5, betaErr));
  // y = 1/2 exactly with equal degrees of freedom.
  EXPECT_EQ(Psi2Dis(3, 4, 4, 8, 1e-10, 20000, flag, ierr), 0.5);
  EXPECT_EQ(ierr, 0);
  // nu1 = 1 by its closed form; the series just above it agrees.
  const double closed = Psi2Dis(2, 1, 5, 3, 1e-12, 20000, flag, ierr);
  EXPECT_NEAR(Psi2Dis(2, 1.000001, 5, 3, 1e-12, 20000, flag, ierr), closed, 1e-6);
  std::int32_t nchErr = 0;
  EXPECT_EQ(Psi2Dis(1.5, 3, 2e9, 2, 1e-10, 20000, flag, ierr),
            tarvo::NchDis(1.5, 3, 2, 1e-10, 20000, nchErr));
  EXPECT_EQ(flag, 1);
  EXPECT_EQ(ierr, 0);
}

TEST(Psi2Dis, RefusesBadArguments) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Bad {
    double x, nu1, nu2, lambda, eps;
  };
  const Bad cases[] = {{-1, 3, 10, 2, 1e-10}, {1, 0, 10, 2, 1e-10}, {1, 3, -1, 2, 1e-10},
                       {1, 3, 10, -2, 1e-10}, {1, 3, 10, 2, 1},     {1, 3, 10, 2, 1e-16},
                       {nan, 3, 10, 2, 1e-10}, {1, 3, 10, nan, 1e-10},
                       {1, 3, std::numeric_limits<double>::infinity(), 2, 1e-10}};
  for (const Bad& c : cases) {
    std::int32_t ierr = 0, flag = 0;
    EXPECT_EQ(Psi2Dis(c.x, c.nu1, c.nu2, c.lambda, c.eps, 20000, flag, ierr), 0.0);
    EXPECT_EQ(ierr, 1);
  }
}

TEST(Psi2Dis, ReportsEachFailure) {
  std::int32_t ierr = 0, flag = 0;
  Psi2Dis(1.5, 3, 10, 20, 1e-10, 0, flag, ierr);
  EXPECT_EQ(ierr, 2);
  Psi2Dis(10, 3, 10, 20, 1e-15, 20000, flag, ierr);
  EXPECT_EQ(ierr, 3);
  // The noncentral chi-square limit cannot reach 1e-15.
  Psi2Dis(1.5, 3, 2e9, 2, 1e-15, 20000, flag, ierr);
  EXPECT_EQ(ierr, 4);
  EXPECT_EQ(flag, 1);
}

}  // namespace
