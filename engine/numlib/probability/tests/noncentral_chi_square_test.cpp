// References: the Poisson mixture of central chi-square tails summed in mpmath
// at 60 digits (the lower tail downwards from a regularized incomplete gamma
// value far above its peak, the upper one upwards from far below it, over 60
// standard deviations of the Poisson law each way; the two add up to 1 within 1e-55).
#include "engine/numlib/probability/noncentral_chi_square.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/numlib/probability/chi_square_normal.h"

namespace tarvo {
namespace {

using probability::NoncentralChiSquare;

struct TailCase {
  double x, nu, lambda, lower, upper;
};

// Both tails at large noncentralities, where the rounding measure of a sum
// from j = 0 once refused every value, and in the body of smaller ones.
const TailCase kBody[] = {
    {30010, 10, 30000, 0.50115149203883627599, 0.49884850796116372401},
    {100010, 10, 100000, 0.50063075763765492722, 0.49936924236234507278},
    {101900, 1000, 100000, 0.92188902522754816422, 0.078110974772451835782},
    {15000, 2.5, 15000, 0.49755697556432164632, 0.50244302443567835368},
    {98500, 0.3, 100000, 0.0086666957204450297135, 0.99133330427955497029},
    {42, 3, 40, 0.49974292524354360252, 0.50025707475645639748},
};

TEST(NoncentralChiSquare, BodyAtLargeNoncentralities) {
  for (const TailCase& c : kBody) {
    const auto r = NoncentralChiSquare(c.x, c.nu, c.lambda, 20001);
    EXPECT_EQ(r.status, 0) << c.x;
    EXPECT_NEAR(r.lower, c.lower, 1e-13) << c.x;
    EXPECT_NEAR(r.upper, c.upper, 1e-13) << c.x;
    EXPECT_LT(r.error, 1e-11);
  }
}

// Far in either tail the smaller one keeps its relative digits: no difference
// from 1 is taken.
const TailCase kTails[] = {
    {5, 10, 100, 2.6410586522068385516e-18, 0},
    {5, 10, 1380, 6.687846650845884989e-273, 0},
    {10, 4, 1360, 4.1715283608860822441e-251, 0},
    {1e-300, 0.5, 4, 1.2555454934403090712e-76, 0},
    {1.8e-20, 0.3, 1, 0.00063986512394265332929, 0.99936013487605734667},
    {400, 10, 100, 0, 1.6949878958548206831e-22},
    {3000, 10, 1000, 0, 8.70548236521603704e-118},
    {2400, 4, 2000, 0, 0.0000113567256342698972},
    // Where the upper sum's terms rise steeply above the Poisson peak, so that
    // its bottom lies nearer the peak (MPFR, the same sums at 800 bits).
    {1401.4, 1, 1000, 0, 3.0773180406669892844e-09},
    {2200, 100, 1000, 0, 7.2648720009626964063e-45},
};

TEST(NoncentralChiSquare, SmallTailsKeepTheirRelativeDigits) {
  for (const TailCase& c : kTails) {
    const auto r = NoncentralChiSquare(c.x, c.nu, c.lambda, 20001);
    EXPECT_EQ(r.status, 0) << c.x;
    if (c.lower != 0) { EXPECT_NEAR(r.lower / c.lower, 1.0, 1e-12) << c.x; }
    if (c.upper != 0) { EXPECT_NEAR(r.upper / c.upper, 1.0, 1e-12) << c.x; }
  }
  // Below the smallest double the tail is 0 (7.4e-364 by the same sums).
  const auto far = NoncentralChiSquare(200, 10, 3000, 20001);
  EXPECT_EQ(far.status, 0);
  EXPECT_EQ(far.lower, 0.0);
  EXPECT_EQ(far.upper, 1.0);
}

// P(chi'2_nu(lambda) <= nu x) as the Poisson mixture summed exactly with mpmath.
TEST(NchDis, AgreesWithHighPrecisionValues) {
  const double cases[][4] = {
      {1.0, 3.0, 2.0, 0.35766818135999536},   {0.5, 10.0, 5.0, 0.022275663543637292},
      {2.0, 1.0, 10.0, 0.040224100258166382}, {1.5, 4.0, 40.0, 1.0808520523391863e-5},
      {0.2, 20.0, 1.0, 3.0828231589880959e-5}, {3.0, 2.0, 500.0, 5.3435003011890084e-89},
  };
  for (const auto& c : cases) {
    std::int32_t ierr = -1;
    EXPECT_NEAR(NchDis(c[0], c[1], c[2], 1e-13, 5000, ierr), c[3], 1e-13) << c[0] << " " << c[2];
    EXPECT_EQ(ierr, 0);
  }
}

TEST(NchDis, CentralCaseAndStatuses) {
  std::int32_t ierr = -1, chiErr = -1;
  EXPECT_EQ(NchDis(1.2, 5.0, 0.0, 1e-10, 100, ierr), ChiDis(6.0, 5.0, 1e6, chiErr));
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(NchDis(0.0, 5.0, 2.0, 1e-10, 100, ierr), 0.0);
  EXPECT_EQ(ierr, 0);
  // At x nu = 1.8e-20 with nu = 0.3 the law is near 6.4e-4, not 0 (mpmath,
  // the Poisson mixture at 40 digits).
  EXPECT_NEAR(NchDis(6e-20, 0.3, 1.0, 1e-10, 100, ierr), 0.00063986512394265332929, 1e-10);
  EXPECT_EQ(ierr, 0);

  // 1e-14 of a value near 1 exceeds an accuracy of 1e-15.
  NchDis(20.0, 3.0, 0.0, 1e-15, 100, ierr);
  EXPECT_EQ(ierr, 3);
  EXPECT_EQ(NchDis(20.0, 3.0, 2.0, 1e-15, 100, ierr), 0.0);
  EXPECT_EQ(ierr, 3);
  // The rounding of the sum's steps may exceed an accuracy of 1e-14; the
  // value is still the sum's.
  EXPECT_NEAR(NchDis(14.0, 3.0, 40.0, 1e-14, 1000, ierr), 0.49974292524354360252, 1e-14);
  EXPECT_EQ(ierr, 3);

  for (double tol : {1.0, 2.23e-16, std::numeric_limits<double>::quiet_NaN()}) {
    EXPECT_EQ(NchDis(1.0, 3.0, 2.0, tol, 100, ierr), 0.0);
    EXPECT_EQ(ierr, 1);
  }
  EXPECT_EQ(NchDis(-1.0, 3.0, 2.0, 1e-10, 100, ierr), 0.0);
  EXPECT_EQ(ierr, 1);

  // The inner chi-square at 1e6 degrees of freedom, where it once ran out of
  // terms and failed both: P(5e5, 5e5) and the Poisson(1) mixture of
  // P(5e5 + j, 5e5), from MPFR sums at 1400 bits.
  EXPECT_NEAR(NchDis(1.0, 1e6, 0.0, 1e-10, 100, ierr), 5.00188063196605500484e-01, 1e-14);
  EXPECT_EQ(ierr, 0);
  EXPECT_NEAR(NchDis(1.0, 1e6, 2.0, 1e-10, 100, ierr), 0.49962387445933826268, 1e-10);
  EXPECT_EQ(ierr, 0);

  // One term does not reach the accuracy.
  const double partial = NchDis(1.0, 3.0, 2.0, 1e-10, 0, ierr);
  EXPECT_EQ(ierr, 2);
  EXPECT_GT(partial, 0.0);
  // No term at all for a negative limit.
  EXPECT_EQ(NchDis(1.0, 3.0, 2.0, 1e-10, -1, ierr), 0.0);
  EXPECT_EQ(ierr, 2);
}

TEST(NchDis, LargeNoncentrality) {
  // lambda/2 = 1000: 51 terms from the bottom of the upper tail's sum leave out
  // more than the accuracy, so the sum is partial (mpmath, 60 digits).
  std::int32_t ierr = -1;
  const double partial = NchDis(600.0, 4.0, 2000.0, 1e-10, 50, ierr);
  EXPECT_EQ(ierr, 2);
  const double whole = NchDis(600.0, 4.0, 2000.0, 1e-10, 5000, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_NEAR(whole, 0.9999886432743657301, 1e-15);
  EXPECT_GT(std::fabs(partial - whole), 1e-10);
  // Enough terms pass over the negligible weights and converge near the median
  // (mean 2004/4 = 501 on the scale of x).
  // Far in either tail of a mixture too wide to walk, the law's Chernoff bound
  // settles the value at once (mean 1e15 + 2).
  EXPECT_EQ(NchDis(1.0, 2.0, 1e15, 1e-10, 2000000000, ierr), 0.0);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(NchDis(1e15, 2.0, 1e15, 1e-10, 2000000000, ierr), 1.0);
  EXPECT_EQ(ierr, 0);
  const double p = NchDis(501.0, 4.0, 2000.0, 1e-10, 5000, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_GT(p, 0.45);
  EXPECT_LT(p, 0.55);
}

}  // namespace
}  // namespace tarvo
