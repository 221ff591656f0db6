#include "engine/numlib/probability/lambda_square.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/numlib/probability/chi_square_normal.h"
#include "engine/numlib/probability/noncentral_chi_square.h"

namespace tarvo {
namespace {

// P(X <= x) for X = chi'2_a(lambda S2)/a, S2 = chi2_b/b, integrated over S2 with
// mpmath (30 digits): the density of S2 times P(chi'2_a(lambda S2) <= a x), that
// one as its Poisson mixture.
TEST(NccDis, AgreesWithIntegratedValues) {
  const double cases[][5] = {
      {1.5, 2.0, 10.0, 1.5, 0.55660105755068159},
      {3.0, 3.0, 20.0, 6.0, 0.57479809372147739},
      {0.8, 5.0, 7.0, 0.5, 0.39682080332258906},
      {12.0, 4.0, 30.0, 30.0, 0.84835257131544769},
  };
  for (const auto& c : cases) {
    std::int32_t ierr = -1;
    EXPECT_NEAR(NccDis(c[0], c[1], c[2], c[3], 1e-12, 2000, ierr), c[4], 1e-12) << c[0];
    EXPECT_EQ(ierr, 0);
  }
}

TEST(NccDis, AgreesWithTheSummedMixture) {
  // The negative binomial mixture of chi-square functions summed over every
  // index with mpmath (30 digits); for lambda = 1e4 the weights centre near
  // j = 5000 with a spread of about 700.
  const double cases[][5] = {
      {2500.0, 3.0, 100.0, 1e4, 0.030437074614937058},
      {2.0, 3.0, 9e4, 5.0, 0.41011037751836504},  // b large, lambda << b
      {1.2, 10.0, 5e4, 3.0, 0.48455656130678659},
      {3334.0, 3.0, 100.0, 1e4, 0.51853211354885484},
  };
  for (const auto& c : cases) {
    std::int32_t ierr = -1;
    EXPECT_NEAR(NccDis(c[0], c[1], c[2], c[3], 1e-10, 20000, ierr), c[4], 1e-10) << c[0];
    EXPECT_EQ(ierr, 0);
  }
}

TEST(NccDis, ReducesToItsLimits) {
  std::int32_t ierr = -1, innerErr = -1;
  EXPECT_EQ(NccDis(1.3, 4.0, 10.0, 0.0, 1e-10, 100, ierr), ChiDis(5.2, 4.0, 1e6, innerErr));
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(NccDis(0.0, 4.0, 10.0, 3.0, 1e-10, 100, ierr), 0.0);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(NccDis(1.3, 4.0, 2e5, 3.0, 1e-10, 100, ierr), NchDis(1.3, 4.0, 3.0, 1e-10, 100, innerErr));
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(innerErr, 0);
  // A failure of the limit law is an inner failure.
  NccDis(1.3, 4.0, 2e5, 3.0, 1e-10, 0, ierr);
  EXPECT_EQ(ierr, 4);
}

// At lambda = 0 the law is chi2_a / a: at a = 1e308 and x = 1 that is 1/2 in
// the limit (see the chi-square test of the same degrees of freedom).
TEST(NccDis, LargestDegreesOfFreedom) {
  std::int32_t ierr = -1;
  EXPECT_NEAR(NccDis(1.0, 1e308, 6.0, 0.0, 1e-10, 20000, ierr), 0.5, 1e-15);
  EXPECT_EQ(ierr, 0);
}

TEST(NccDis, Statuses) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double bad[][5] = {{-1, 2, 3, 1, 1e-10}, {1, 0, 3, 1, 1e-10}, {1, 2, 0, 1, 1e-10},
                           {1, 2, 3, -1, 1e-10}, {1, 2, 3, 1, 1.0},   {1, 2, 3, 1, 2.23e-16},
                           {1, nan, 3, 1, 1e-10}};
  for (const auto& c : bad) {
    std::int32_t ierr = 0;
    EXPECT_EQ(NccDis(c[0], c[1], c[2], c[3], c[4], 100, ierr), 0.0);
    EXPECT_EQ(ierr, 1);
  }
  std::int32_t ierr = -1;
  const double partial = NccDis(3.0, 3.0, 20.0, 6.0, 1e-10, 0, ierr);
  EXPECT_EQ(ierr, 2);
  EXPECT_LT(partial, 0.57479809372147739);
  // The weights centre near j = 25: 1e-14 C passes 5e-16 long before the tail is small.
  NccDis(6.0, 3.0, 10.0, 50.0, 1e-15, 4000, ierr);
  EXPECT_EQ(ierr, 3);
}

}  // namespace
}  // namespace tarvo
