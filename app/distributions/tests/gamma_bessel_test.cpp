#include "app/distributions/special/gamma_bessel.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

const double kRacinePi = std::sqrt(M_PI);

TEST(FonctionGamma, ValuesPolesAndOverflow) {
  EXPECT_NEAR(FonctionGamma(5.0), 24.0, 1e-13);
  EXPECT_NEAR(FonctionGamma(0.5), kRacinePi, 1e-15);
  // From Γ(x + 1) = xΓ(x): Γ(-1/2) = Γ(1/2)/(-1/2) = -2√π.
  EXPECT_NEAR(FonctionGamma(-0.5), -2 * kRacinePi, 1e-14);
  // Two poles, an argument past the double range and one so near 0 that 1/x overflows all give the
  // same finite 1.79e308.
  for (double x : {0.0, -3.0, 171.7, 1e-309}) EXPECT_EQ(FonctionGamma(x), 1.79e308) << x;
}

// Order ½ in closed form: I = √(2/(πx))·sinh x, K = √(π/(2x))·e^(-x).
TEST(BesselFunctions, OrderOneHalfAgainstClosedForms) {
  for (double x : {1e-3, 0.01, 0.5, 1.0, 2.0, 4.0, 10.0, 50.0, 200.0, 500.0, 705.342, 709.0}) {
    int16_t err = 5;
    const double i = BesselI(x, 0, 0.5, err);
    EXPECT_EQ(err, 0) << x;
    // The functions grow or decay like e^x over this range, so each check is on the ratio to the
    // closed form.
    EXPECT_NEAR(i / (std::sqrt(2 / (M_PI * x)) * std::sinh(x)), 1.0, 1e-14) << x;
    if (x >= 1.0) {  // order 3/2: √(2/(πx))·(cosh x - sinh x / x), which cancels below 1
      const double i32 = BesselI(x, 1, 0.5, err);
      EXPECT_NEAR(i32 / (std::sqrt(2 / (M_PI * x)) * (std::cosh(x) - std::sinh(x) / x)), 1.0, 1e-13) << x;
    }
    if (x > 705.342) continue;
    const double k = BesselK(x, 0, 0.5, err);
    EXPECT_EQ(err, 0) << x;
    EXPECT_NEAR(k / (std::sqrt(M_PI / (2 * x)) * std::exp(-x)), 1.0, 1e-14) << x;
  }
}

TEST(BesselFunctions, LastOrderOfTheSequence) {
  int16_t err = 5;
  // Σ (x/2)^(2k+ν) / (k! Γ(k+ν+1)) in MPFR at 300 bits, ν = 3.25, x = 2.
  EXPECT_NEAR(BesselI(2.0, 3, 0.25, err), 0.15195262735662846, 2e-16);
  EXPECT_EQ(err, 0);
}

TEST(BesselFunctions, DomainsAndFlags) {
  struct Row {
    bool isI;
    double x;
    int32_t nb;
    double alpha, value;
    int16_t flag;
  };
  const Row rows[] = {
      {true, 0.0, 0, 0.0, 1.0, 0},    {true, 0.0, 2, 0.3, 0.0, 0},   {true, 709.5, 0, 0.0, 0.0, 1},
      {true, -1.0, 0, 0.0, 0.0, 1},   {true, 1.0, -1, 0.0, 0.0, 1},  {true, 1.0, 0, 1.0, 0.0, 1},
      {false, 0.0, 0, 0.0, 0.0, -1},  {false, 706.0, 0, 0.0, 0.0, -1}, {false, 1.0, 0, -0.1, 0.0, -1},
      {false, 1.0, -1, 0.5, 0.0, -1},
  };
  for (const Row& r : rows) {
    int16_t err = 7;
    const double v = r.isI ? BesselI(r.x, r.nb, r.alpha, err) : BesselK(r.x, r.nb, r.alpha, err);
    EXPECT_EQ(v, r.value) << r.isI << " " << r.x;
    EXPECT_EQ(err, r.flag) << r.isI << " " << r.x;
  }
  int16_t err = 7;
  EXPECT_GT(BesselI(709.0, 0, 0.0, err), 1e300);
  EXPECT_EQ(err, 0);
  EXPECT_GT(BesselK(705.342, 0, 0.0, err), 0.0);
  EXPECT_EQ(err, 0);
  // Orders far beyond x underflow: fewer accurate orders than asked, value 0.
  EXPECT_EQ(BesselI(1.0, 400, 0.0, err), 0.0);
  // The negative flag sets this underflow apart from a refused argument, which gives 1.
  EXPECT_LT(err, 0);
}

}  // namespace
