// Noncentral chi-square distribution function on the chi-square scale.
// References: the Poisson mixture of central chi-square values in MPFR at 256
// bits, each by the series of the incomplete gamma ratio.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "numlibs/elemfn/noncentral_chi_square.h"

namespace {

using tarvo::ChiNcDis;

TEST(ChiNcDis, MatchesHighPrecisionValuesWithinTheAccuracyAsked) {
  struct Case {
    double x, nu, lambda, p;
  };
  const Case cases[] = {
      {5, 3, 2, 0.59340518008315562709},         {30, 4, 25, 0.57495696099361638066},
      {1000, 10, 1000, 0.44341121351491910643},  {1100, 10, 1000, 0.91991674948577484474},
      {0.5, 1.5, 0.3, 0.30439092432619522938},   {8, 4, 5, 0.49334686662606028547},
      // Wide mixtures summed both ways from the largest weight (mpmath, 40 digits,
      // the same mixture over 60 standard deviations of the Poisson law); at x = 20
      // the chi-square steps start below the exponential floor.
      {4100, 10, 4000, 0.76268725407089043927},  {3900, 10, 4000, 0.19292201786347657666},
      {20, 3, 4000, 0.0},                        {60, 1, 30, 0.98835796319691455221},
      // Below one degree of freedom the law near 0 is far above the accuracy
      // (mpmath, 40 digits).
      {1.8e-20, 0.3, 1, 0.00063986512394265332929}, {1e-17, 1.5, 4, 1.5570174524971455452e-14},
      // Large noncentralities, where the rounding measure of the sum once
      // refused every value (mpmath, 60 digits, the same mixture).
      {30010, 10, 30000, 0.50115149203883627599},   {101900, 1000, 100000, 0.92188902522754816422},
  };
  for (const double eps : {1e-10, 1e-6}) {
    for (const Case& c : cases) {
      std::int32_t ierr = -5;
      EXPECT_NEAR(ChiNcDis(c.x, c.nu, c.lambda, eps, 20000, ierr), c.p, eps) << c.x;
      EXPECT_EQ(ierr, 0);
    }
  }
}

TEST(ChiNcDis, CentralCaseChargesTheErrorOfTheChiSquareValue) {
  const double value = 1.0 - 3.0 * std::exp(-2.0);
  std::int32_t ierr = -5;
  EXPECT_NEAR(ChiNcDis(4, 4, 0, 1e-10, 20000, ierr), value, 1e-15);
  EXPECT_EQ(ierr, 0);
  EXPECT_NEAR(ChiNcDis(4, 4, 0, 1e-15, 20000, ierr), value, 1e-15);
  EXPECT_EQ(ierr, 3);
  ChiNcDis(2e6, 2e6, 0, 1e-7, 20000, ierr);  // normal approximation
  EXPECT_EQ(ierr, 3);
  EXPECT_EQ(ChiNcDis(0, 4, 3, 1e-10, 20000, ierr), 0.0);
  EXPECT_EQ(ierr, 0);
}

TEST(ChiNcDis, ReportsEachFailure) {
  std::int32_t ierr = 0;
  ChiNcDis(30, 4, 25, 1e-10, 0, ierr);
  EXPECT_EQ(ierr, 2);
  // The starting chi-square value alone uses up the budget of 1e-15.
  ChiNcDis(40, 4, 5, 1e-15, 20000, ierr);
  EXPECT_EQ(ierr, 3);
  // Where the chi-square function once ran out of terms and both failed:
  // P(5e5, 5e5), and the Poisson(1.5) mixture of P(499999 + j, 5e5) whose
  // largest weight is at j = 1, from MPFR sums at 1400 bits.
  EXPECT_NEAR(ChiNcDis(1e6, 1e6, 0, 1e-6, 20000, ierr), 5.00188063196605500484e-01, 1e-14);
  EXPECT_EQ(ierr, 0);
  EXPECT_NEAR(ChiNcDis(1e6, 999998, 3, 1e-6, 20000, ierr), 0.49990596908655699079, 1e-6);
  EXPECT_EQ(ierr, 0);
}

TEST(ChiNcDis, RefusesBadArguments) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  struct Bad {
    double x, nu, lambda, eps;
  };
  const Bad cases[] = {{-1, 4, 3, 1e-10}, {5, 0, 3, 1e-10},   {5, 4, -1, 1e-10},
                       {5, 4, 3, 1},      {5, 4, 3, 2e-16},   {nan, 4, 3, 1e-10},
                       {5, nan, 3, 1e-10}, {5, 4, inf, 1e-10}, {5, 4, 3, nan}};
  for (const Bad& c : cases) {
    std::int32_t ierr = 0;
    EXPECT_EQ(ChiNcDis(c.x, c.nu, c.lambda, c.eps, 20000, ierr), 0.0);
    EXPECT_EQ(ierr, 1);
  }
  std::int32_t ierr = -5;
  EXPECT_EQ(ChiNcDis(std::numeric_limits<double>::infinity(), 4, 3, 1e-10, 20000, ierr), 1.0);
  EXPECT_EQ(ierr, 0);
}

}  // namespace
