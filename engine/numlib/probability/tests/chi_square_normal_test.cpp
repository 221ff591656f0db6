#include "engine/numlib/probability/chi_square_normal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/numlib/probability/noncentral_chi_square.h"

namespace tarvo {
namespace {

// P(chi2_nu <= x), from mpmath's regularized incomplete gamma at 40 digits.
struct ChiCase {
  double x, nu, p;
};
const ChiCase kChiCases[] = {
    {0.005, 0.5, 0.24657376563403012}, {0.25, 0.5, 0.64015720608308411},   {0.5, 0.5, 0.74367794473146104},
    {1.0, 0.5, 0.84648640419167754},   {2.5, 0.5, 0.95275329885609064},   {0.01, 1.0, 0.079655674554057964},
    {0.5, 1.0, 0.52049987781304654},   {1.0, 1.0, 0.6826894921370859},    {2.0, 1.0, 0.84270079294971487},
    {5.0, 1.0, 0.97465268132253174},   {0.03, 3.0, 0.0013696051811913179}, {1.5, 3.0, 0.31772966966378743},
    {3.0, 3.0, 0.60837482372891104},   {6.0, 3.0, 0.88838977490528744},   {15.0, 3.0, 0.99818335103342768},
    {0.1, 10.0, 2.4979513360065105e-9}, {5.0, 10.0, 0.10882198108584876}, {10.0, 10.0, 0.55950671493478759},
    {20.0, 10.0, 0.97074731192303893}, {50.0, 10.0, 0.99999973309165751}, {1.0, 100.0, 1.7887765104351363e-80},
    {50.0, 100.0, 6.953305247616099e-6}, {100.0, 100.0, 0.51880831547204328},
    {200.0, 100.0, 0.99999998821549928}, {500.0, 100.0, 1.0},           {9.99, 999.0, 0.0},
    {499.5, 999.0, 4.4817614139511515e-44}, {999.0, 999.0, 0.50595012204147213}, {1998.0, 999.0, 1.0},
    // w = a + 1 exactly: the continued fraction.
    {6.0, 4.0, 0.80085172652854423},
    // The continued fraction just above the mean, where it runs longest and its
    // convergents are rescaled.
    {1003.0, 999.0, 0.54152588747029634}, {1100.0, 999.0, 0.98618153247446765},
    {104.0, 100.0, 0.62785029842613245},  {130.0, 100.0, 0.97648760219019132},
    {45.0, 30.0, 0.96139824173368266},
};

TEST(ChiDis, AgreesWithHighPrecisionValues) {
  for (const ChiCase& c : kChiCases) {
    std::int32_t ierr = -1;
    const double p = ChiDis(c.x, c.nu, 1000.0, ierr);
    EXPECT_EQ(ierr, 0);
    // The scale exp(a ln w - w - ln Gamma(a)) cancels terms of size a |ln w|.
    const double exponentRounding = 4.0 * 2.22e-16 * (c.nu / 2.0) * std::fabs(std::log(c.x / 2.0));
    EXPECT_NEAR(p, c.p, 1e-15 + (3e-14 + exponentRounding) * c.p) << c.x << " " << c.nu;
  }
}

// A value does not depend on the shapes evaluated before it: the cases run
// backwards, and each again after another shape, give the same bits.
TEST(ChiDis, ValueIndependentOfThePreviousShape) {
  std::vector<double> forward;
  for (const ChiCase& c : kChiCases) {
    std::int32_t ierr = 0;
    forward.push_back(ChiDis(c.x, c.nu, 1000.0, ierr));
  }
  for (size_t i = std::size(kChiCases); i-- > 0;) {
    const ChiCase& c = kChiCases[i];
    std::int32_t ierr = 0;
    EXPECT_EQ(ChiDis(c.x, c.nu, 1000.0, ierr), forward[i]) << c.x << " " << c.nu;
    ChiDisUpper(1.0, c.nu + 0.5, 1000.0, ierr);
    EXPECT_EQ(ChiDis(c.x, c.nu, 1000.0, ierr), forward[i]) << c.x << " " << c.nu;
  }
}

TEST(ChiDis, EdgeCases) {
  std::int32_t ierr = -1;
  EXPECT_EQ(ChiDis(0.0, 3.0, 1000.0, ierr), 0.0);
  EXPECT_EQ(ierr, 0);
  EXPECT_NEAR(ChiDis(2.0, 2.0, 1000.0, ierr), 1.0 - std::exp(-1.0), 1e-15);
  EXPECT_EQ(ierr, 0);
  // Near 0 with few degrees of freedom the law is (x/2)^(nu/2)/Gamma(nu/2 + 1),
  // far from 0: mpmath's regularized incomplete gamma, 40 digits.
  EXPECT_NEAR(ChiDis(1e-41, 0.3, 1000.0, ierr) / 6.8382473309318599212e-7, 1.0, 1e-13);
  EXPECT_EQ(ierr, 0);

  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  const double bad[][3] = {{-1.0, 2.0, 1000.0}, {1.0, 0.0, 1000.0}, {1.0, 2.0, 0.0},
                           {nan, 2.0, 1000.0},  {1.0, nan, 1000.0}, {inf, 2.0, 1000.0}};
  for (const auto& b : bad) {
    ierr = 0;
    EXPECT_EQ(ChiDis(b[0], b[1], b[2], ierr), -1.0);
    EXPECT_EQ(ierr, 1);
  }
}

TEST(ChiDis, WilsonHilfertyAboveTheThreshold) {
  // nu = 1500 > numax: Phi(((x/nu)^(1/3) - 1 + s)/sqrt(s)), s = 2/(9 nu).
  const double nu = 1500.0, x = 1550.0;
  const double s = 2.0 / (9.0 * nu);
  const double z = (std::cbrt(x / nu) - 1.0 + s) / std::sqrt(s);
  std::int32_t ierr = -1;
  EXPECT_NEAR(ChiDis(x, nu, 1000.0, ierr), 0.5 * std::erfc(-z / std::sqrt(2.0)), 2e-15);
  EXPECT_EQ(ierr, 0);
  // The approximation is within 1e-4 of the exact law here (mpmath: 0.8193375...).
  EXPECT_NEAR(ChiDis(x, nu, 1000.0, ierr), ChiDis(x, nu, 1e6, ierr), 1e-4);
}

// At 1e308 degrees of freedom 9 nu overflowed and z came out as 0/0 with
// status 0. The law has mean nu and standard deviation sqrt(2 nu) = 1.4e154:
// P(chi2_nu <= nu) tends to 1/2 (within 1e-154 here, by the central limit
// theorem) and a point 1e-3 nu away lies some 1e151 deviations out.
TEST(ChiDis, LargestDegreesOfFreedom) {
  std::int32_t ierr = -1;
  EXPECT_NEAR(ChiDis(1e308, 1e308, 2e6, ierr), 0.5, 1e-15);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(ChiDis(0.999e308, 1e308, 2e6, ierr), 0.0);
  EXPECT_EQ(ChiDis(1.001e308, 1e308, 2e6, ierr), 1.0);
  EXPECT_EQ(ierr, 0);
  // Without the approximation, the continued fraction on such arguments (3 nu is
  // some 1e150 deviations above the mean) keeps its convergents finite.
  EXPECT_EQ(ChiDis(3e300, 1e300, 1e308, ierr), 1.0);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(ChiDis(4e302, 4e302 - 1e290, 1e308, ierr), 1.0);
  EXPECT_EQ(ierr, 0);
  // The noncentral law at lambda = 0 and the Lambda-square law at lambda = 0
  // evaluate it at nu x.
  EXPECT_NEAR(NchDis(1.0, 1e308, 0.0, 1e-10, 100, ierr), 0.5, 1e-15);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(NchDis(1.001, 1e308, 0.0, 1e-10, 100, ierr), 1.0);
  EXPECT_EQ(ierr, 0);
}

// Near the mean of a large shape the series would need some 8 sqrt(nu/2)
// terms: from about 125000 degrees of freedom on it stopped at its 2000 with a
// partial value (status 2), 4e-6 short at 400002 degrees of freedom. References:
// MPFR sums at 1400 bits of the lower series of P(nu/2, x/2).
TEST(ChiDis, LargeDegreesOfFreedomNearTheMean) {
  const double cases[][3] = {
      {2e6 - 2.0, 2e6, 4.99734038380735538321e-01},
      {400000.0, 400002.0, 4.99405292341234598076e-01},
      {402000.0, 400002.0, 9.87154892949567118043e-01},
      {1940000.0, 2e6, 4.92090877859116189514e-202},
      {4000.0, 4002.0, 4.94053299548216293566e-01},
  };
  for (const auto& c : cases) {
    std::int32_t ierr = -1;
    EXPECT_NEAR(ChiDis(c[0], c[1], 1e7, ierr), c[2], 1e-16 + 4e-13 * c[2]) << c[0] << " " << c[1];
    EXPECT_EQ(ierr, 0);
  }
}

// Phi(z) from mpmath's ncdf at 40 digits.
TEST(NorDis, AgreesWithHighPrecisionValues) {
  const double cases[][2] = {
      {-8.5, 9.4795348222033184e-18}, {-6, 9.8658764503769814e-10}, {-3, 0.0013498980316300945},
      {-1.5, 0.066807201268858066},   {-0.5, 0.3085375387259869},   {0.1, 0.53982783727702898},
      {0.7, 0.75803634777692697},     {2, 0.97724986805182079},     {4.5, 0.99999660232687527},
      {8.2, 0.99999999999999988},
  };
  for (const auto& c : cases) EXPECT_NEAR(NorDis(c[0]), c[1], 1e-15) << c[0];
}

TEST(NorDis, EdgeCases) {
  EXPECT_EQ(NorDis(0.0), 0.5);
  EXPECT_EQ(NorDis(1e-16), 0.5);
  EXPECT_EQ(NorDis(8.62), 1.0);
  EXPECT_EQ(NorDis(8.6125606), 1.0);
  for (double z = 0.05; z < 9.0; z += 0.173) EXPECT_NEAR(NorDis(z) + NorDis(-z), 1.0, 2.3e-16) << z;
  EXPECT_TRUE(std::isnan(NorDis(std::numeric_limits<double>::quiet_NaN())));
}

// The lower tail once was 1 minus the upper value: 3.3e-16 at -8.56 and 0 from
// -8.6125606 down. Phi(z) from mpmath's ncdf at 40 digits.
TEST(NorDis, LowerTailKeepsItsDigits) {
  const double cases[][2] = {
      {-8.56, 5.6433760688155905222e-18},  {-8.6125606, 3.5723254169826667356e-18},
      {-8.62, 3.3477056327351140983e-18},  {-10, 7.619853024160526066e-24},
      {-20, 2.7536241186062336951e-89},    {-30, 4.9067139271481870595e-198},
      {-37, 5.7255712225245768227e-300},
  };
  // erfc at |z|/sqrt 2 rounded once: a relative error of z^2 roundings.
  for (const auto& c : cases) EXPECT_NEAR(NorDis(c[0]) / c[1], 1.0, 1e-15 * c[0] * c[0]) << c[0];
}

// Both tails of the chi-square law, each to its relative accuracy, over the
// series, the continued fraction and the uniform expansion: P and Q from
// mpmath's regularized incomplete gamma at 40 digits.
TEST(ChiDis, BothTailsInRelativeTerms) {
  struct Case {
    double x, nu, p, q;
  };
  const Case cases[] = {
      {0.1, 10, 2.4979513360065105479e-9, 0.99999999750204866399},
      {50, 10, 0.99999973309165750955, 2.6690834249044956397e-7},
      {300, 10, 1.0, 1.554674754380318106e-58},
      {1400, 10, 1.0, 9.9203914798001452832e-295},
      {0.001, 0.01, 0.96546885745801582718, 0.034531142541984172816},
      {1.0, 100, 1.7887765104351362856e-80, 1.0},
      {400, 100, 1.0, 1.6927979958857087673e-37},
      // The Poisson law's P(N <= 276) at mean 500.
      {1000, 554, 1.0, 4.6726167072666029125e-28},
      {17000, 20000, 1.1328457734337448687e-56, 1.0},
      {18000, 20000, 2.0732992024339280144e-25, 1.0},
      {23000, 20000, 1.0, 9.1054706433610293452e-47},
  };
  for (const Case& c : cases) {
    std::int32_t ierr = -1;
    const double p = ChiDis(c.x, c.nu, 1e6, ierr);
    EXPECT_EQ(ierr, 0);
    const double q = ChiDisUpper(c.x, c.nu, 1e6, ierr);
    EXPECT_EQ(ierr, 0);
    // The scale's exponent rounds to a relative 1e-16 of a ln w + w.
    const double tolerance = 1e-14 + 2.3e-16 * (c.nu / 2.0 * std::fabs(std::log(c.x / 2.0)) + c.x / 2.0);
    EXPECT_NEAR(p / c.p, 1.0, tolerance) << c.x << " " << c.nu;
    EXPECT_NEAR(q / c.q, 1.0, tolerance) << c.x << " " << c.nu;
  }
  std::int32_t ierr = 0;
  EXPECT_EQ(ChiDisUpper(0.0, 3.0, 1e6, ierr), 1.0);
  EXPECT_EQ(ChiDisUpper(-1.0, 3.0, 1e6, ierr), -1.0);
  EXPECT_EQ(ierr, 1);
}

// At a huge nu, x/nu - 1 and s = 2/(9 nu) are both near 1e-15, where
// exp(l) - 1 + s kept a few digits of z: P(a, a) at a = 3.196372724e13 came
// out as 0.500000016. References: R's pchisq (the approximation's own error is
// of the order of 1/nu here).
TEST(ChiDis, WilsonHilfertyAtAHugeNuKeepsItsDigits) {
  const double nu = 6.392745448e13;
  std::int32_t ierr = -1;
  EXPECT_NEAR(ChiDis(nu, nu, 1000.0, ierr), 0.50000002352123407157, 1e-14);
  EXPECT_EQ(ierr, 0);
  EXPECT_NEAR(ChiDis(63927420558116.492, nu, 1000.0, ierr) / 0.0013498959408040774825, 1.0, 1e-9);
  EXPECT_NEAR(ChiDisUpper(63927488401883.508, nu, 1000.0, ierr) / 0.0013499001215609956594, 1.0, 1e-9);
  EXPECT_NEAR(ChiDisUpper(nu, nu, 1000.0, ierr), 0.49999997647876592843, 1e-14);
}

}  // namespace
}  // namespace tarvo
