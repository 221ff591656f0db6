// Student distribution function. References: the expectation of the normal
// distribution function over the chi law, by exp-sinh quadrature in MPFR at
// 256 bits (the Student law is the noncentral one at delta = 0).
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/numlib/probability/chi_square_normal.h"
#include "numlibs/elemfn/student.h"

namespace {

using tarvo::StuDis;

TEST(StuDis, MatchesHighPrecisionValues) {
  struct Case {
    double t, nu, p;
  };
  const Case cases[] = {
      {2, 10, 0.96330598261462981719},   {-1.5, 3, 0.11529193262241152614},
      {0.3, 2.5, 0.60632881425240139276}, {-40, 4, 1.1670081613006342976e-06},
      {1e-3, 1, 0.50031830978008055895},  {7, 30, 0.99999995565020666390},
  };
  for (const Case& c : cases) {
    std::int32_t ierr = -5;
    EXPECT_NEAR(StuDis(c.t, c.nu, 1e10, ierr), c.p, 2e-15) << c.t << " " << c.nu;
    EXPECT_EQ(ierr, 0);
  }
  std::int32_t ierr = -5;
  EXPECT_EQ(StuDis(0.0, 7.0, 1e10, ierr), 0.5);
}

// The lower tail was 1/2 minus half a ratio near 1: 8e-5 off at t = -10 with
// 50 degrees of freedom and 0 from some 1e-16 down; far tails keep their
// relative digits. References: mpmath at 40 digits, I_(nu/(nu + t^2))(nu/2, 1/2)/2.
TEST(StuDis, LowerTailKeepsItsDigits) {
  struct Case {
    double t, nu, p;
  };
  const Case cases[] = {
      {-1e6, 1, 3.1830988618368456824e-7},     {-1000, 3, 1.1026538212882963483e-9},
      {-1000, 10, 1.2304123550866355559e-26},  {-10, 50, 8.038667344167718287e-14},
      {-1000, 50, 1.6709806828119729542e-109}, {-1e6, 10, 1.2304687499436035156e-56},
      {-3, 0.5, 0.1836540779929717241},        {-3183098862, 1, 9.9999999994907689275e-11},
      {-1e6, 3, 1.102657790839614531e-18},     {-10, 100, 4.9508444922970695877e-17},
      {-30, 1000, 7.6873437220217411056e-142}, {-1e4, 0.5, 0.0032070097517369716936},
  };
  for (const Case& c : cases) {
    std::int32_t ierr = -5;
    EXPECT_NEAR(StuDis(c.t, c.nu, 1e10, ierr) / c.p, 1.0, 1e-12) << c.t << " " << c.nu;
    EXPECT_EQ(ierr, 0);
    // The upper tail is the same by symmetry; there the value is 1 minus it.
    EXPECT_NEAR(StuDis(-c.t, c.nu, 1e10, ierr), 1.0 - c.p, 2.3e-16) << c.t << " " << c.nu;
  }
}

// Billions of degrees of freedom below the limit: nu/(nu + t^2) and its
// complement each from its own expression, where 1 - x rounded was 1e-7 off.
// References: mpmath at 50 digits, I_(nu/(nu + t^2))(nu/2, 1/2)/2.
TEST(StuDis, HugeDegreesOfFreedomKeepTheirDigits) {
  struct Case {
    double t, nu, p;
  };
  const Case cases[] = {
      {0.5, 5e9, 0.69146246126301106218},
      {-2, 5e9, 0.022750131975174690459},
      {-30, 2e10, 4.9067637182181030678e-198},
      {-8, 1e15, 6.2209605742783520759e-16},
  };
  for (const Case& c : cases) {
    std::int32_t ierr = -5;
    EXPECT_NEAR(StuDis(c.t, c.nu, 1e308, ierr) / c.p, 1.0, 1e-12) << c.t << " " << c.nu;
    EXPECT_EQ(ierr, 0);
  }
}

TEST(StuDis, UsesTheNormalLawAboveTheLimit) {
  std::int32_t ierr = -5;
  EXPECT_EQ(StuDis(1.3, 2e10, 1e10, ierr), tarvo::NorDis(1.3));
  EXPECT_EQ(ierr, 0);
}

TEST(StuDis, RefusesBadDegreesOfFreedomAndNaN) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    double t, nu;
  };
  for (const Case& c : {Case{1, 0}, Case{1, -3}, Case{1, nan}, Case{nan, 5}, Case{1, inf}}) {
    std::int32_t ierr = 0;
    EXPECT_EQ(StuDis(c.t, c.nu, 1e10, ierr), -1.0);
    EXPECT_EQ(ierr, 1);
  }
}

TEST(StuDis, InfinitePointsGiveTheLimits) {
  std::int32_t ierr = -5;
  EXPECT_EQ(StuDis(std::numeric_limits<double>::infinity(), 4, 1e10, ierr), 1.0);
  EXPECT_EQ(StuDis(-1e200, 4, 1e10, ierr), 0.0);
  EXPECT_EQ(ierr, 0);
}

}  // namespace
