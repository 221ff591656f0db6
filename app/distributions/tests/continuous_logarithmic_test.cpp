#include "app/distributions/families/continuous_logarithmic.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tail_rows.h"

namespace {

TEST(RepartitionLogarithmiqueContinue, FormulaAndZeroLowerEnd) {
  int16_t err = 0;
  // g(y) = y(1 - ln y): on [1, e], g(1) = 1 and g(e) = 0, so F(x) = 1 - g(x).
  const double e = std::exp(1.0);
  EXPECT_NEAR(RepartitionLogarithmiqueContinue(2.0, 1.0, e, err), 1 - 2 * (1 - std::log(2.0)), 1e-15);
  EXPECT_EQ(RepartitionLogarithmiqueContinue(1.0, 1.0, e, err), 0.0);
  EXPECT_EQ(RepartitionLogarithmiqueContinue(3.0, 1.0, e, err), 1.0);
  // a = 0 is taken as 1e-300: F(x) = x(1 - ln x)/(b(1 - ln b)) to rounding.
  EXPECT_NEAR(RepartitionLogarithmiqueContinue(0.2, 0.0, 0.5, err),
              0.2 * (1 - std::log(0.2)) / (0.5 * (1 - std::log(0.5))), 1e-15);
  EXPECT_EQ(err, 0);
}

// The smaller tail from v ln v - u ln u - (v - u), the integral of ln y, in
// mpmath at 80 digits: I(a, x)/I(a, b) below, I(x, b)/I(a, b) above (a = 0 taken
// as 1e-300).
TEST(RepartitionLogarithmiqueContinue, BothTails) {
  const double e = std::exp(1.0);
  const LigneQueue rows[] = {
      {"0.5+1e-12", [](int16_t& r) { return RepartitionLogarithmiqueContinue(0.5 + 1e-12, 0.5, 1.0, r); }, false,
       4.5176827654107375e-12},
      {"1-1e-6", [](int16_t& r) { return RepartitionLogarithmiqueContinue(1 - 1e-6, 0.5, 1.0, r); }, true,
       3.2588924397560136e-12},
      {"1+1e-9", [&](int16_t& r) { return RepartitionLogarithmiqueContinue(1 + 1e-9, 1.0, e, r); }, false,
       5.0000008257370779e-19},
      {"e-1e-9", [&](int16_t& r) { return RepartitionLogarithmiqueContinue(e - 1e-9, 1.0, e, r); }, true,
       1.0000000825564313e-9},
      {"1e-200", [](int16_t& r) { return RepartitionLogarithmiqueContinue(1e-200, 0.0, 0.5, r); }, false,
       5.4515877166234253e-198},
  };
  VerifieQueues(rows);
}

TEST(QuantileLogarithmiqueContinue, SearchEndsAndTolerance) {
  int16_t err = 0;
  double tolerance = 1e-12;
  const double e = std::exp(1.0);
  for (double p : {0.1, 0.5, 0.93}) {
    const double x = QuantileLogarithmiqueContinue(p, 1.0, e, tolerance, err);
    EXPECT_NEAR(RepartitionLogarithmiqueContinue(x, 1.0, e, err), p, 1e-12) << p;
  }
  EXPECT_EQ(err, 0);
  EXPECT_EQ(tolerance, 1e-12);
  // The ends of the law's own interval, whatever [a, b] is.
  EXPECT_EQ(QuantileLogarithmiqueContinue(0.0, 0.2, 0.7, tolerance, err), 0.2);
  EXPECT_EQ(QuantileLogarithmiqueContinue(1.0, 0.2, 0.7, tolerance, err), 0.7);
  tolerance = 0.01;
  QuantileLogarithmiqueContinue(0.001, 0.2, 0.7, tolerance, err);
  EXPECT_EQ(tolerance, 0.0001);
  tolerance = 0.01;
  EXPECT_EQ(QuantileLogarithmiqueContinue(1e-102, 0.2, 0.7, tolerance, err), -1.0);
  EXPECT_EQ(err, -1);
}

TEST(DensiteLogarithmiqueContinue, NormalisedOnItsInterval) {
  int16_t err = 0;
  const double e = std::exp(1.0);
  // On [1, e] the normaliser (ln b - 1)b - (ln a - 1)a is 1: the density is ln x.
  EXPECT_NEAR(DensiteLogarithmiqueContinue(e, 1, e, err), 1, 1e-15);
  EXPECT_EQ(DensiteLogarithmiqueContinue(0.5, 1, e, err), -1.0);
  EXPECT_EQ(err, 0);
}

}  // namespace
