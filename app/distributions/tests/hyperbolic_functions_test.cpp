/*
 * Checks the inverse circular and hyperbolic functions at exact points, against closed forms and
 * past their domains. The arc functions answer bad input with a plain 0, while the hyperbolic ones
 * also report through the int16_t flag.
 */
#include "app/distributions/special/hyperbolic_functions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

namespace {

TEST(ArcCosinus, LiteralsAndBothSigns) {
  // Exact equality holds against these 15-digit literals, not M_PI, so changing the constants
  // breaks these rows.
  EXPECT_EQ(ArcCosinus(-1.0), 3.14159265358979);
  EXPECT_EQ(ArcCosinus(0.0), 1.5707963267949);
  EXPECT_EQ(ArcCosinus(1.0), 0.0);
  EXPECT_EQ(ArcSinus(1.0), 1.5707963267949);
  EXPECT_EQ(ArcSinus(-1.0), 1.5707963267949 - 3.14159265358979);
  EXPECT_NEAR(ArcCosinus(0.5), M_PI / 3, 1e-15);
  EXPECT_NEAR(ArcCosinus(-0.5), 2 * M_PI / 3, 1e-15);
  EXPECT_EQ(ArcCosinus(1.5), 0.0);  // no square root of a negative number
  EXPECT_EQ(ArcCosinus(std::numeric_limits<double>::quiet_NaN()), 0.0);
}

TEST(HyperbolicFunctions, ValuesAndOverflow) {
  int16_t err = 0;
  EXPECT_EQ(SinusHyperbolique(0.0, err), 0.0);
  EXPECT_EQ(CosinusHyperbolique(0.0, err), 1.0);
  EXPECT_NEAR(SinusHyperbolique(1.0, err), 1.1752011936438014, 1e-15);  // (e - 1/e)/2
  EXPECT_NEAR(ArgumentSinusHyperbolique(1.0, err), std::log(1 + std::sqrt(2.0)), 1e-15);
  EXPECT_NEAR(ArgumentTangenteHyperbolique(0.5, err), 0.5 * std::log(3.0), 1e-15);
  EXPECT_EQ(TangenteHyperbolique(700.0, err), 1.0);
  EXPECT_EQ(ArgumentTangenteHyperbolique(1.0, err), 1e100);
  EXPECT_EQ(ArgumentTangenteHyperbolique(-1.0, err), -1e100);
  EXPECT_EQ(err, 0);

  // Each fails with 0 and the flag -1.
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // Overflow is judged on the exponential: e^710 exceeds the doubles although cosh 710, about
  // 1.1e308, would fit. At -1e8, x² + 1 rounds to 1e16, whose root cancels x.
  const std::function<double(int16_t&)> failures[] = {
      [](int16_t& e) { return TangenteHyperbolique(800.0, e); },
      [](int16_t& e) { return SinusHyperbolique(-800.0, e); },
      [](int16_t& e) { return CosinusHyperbolique(710.0, e); },
      [](int16_t& e) { return ArgumentTangenteHyperbolique(1.0000001, e); },
      [](int16_t& e) { return ArgumentSinusHyperbolique(-1e8, e); },  // √(x² + 1) + x is 0
      [&](int16_t& e) { return ArgumentTangenteHyperbolique(nan, e); },
      [&](int16_t& e) { return SinusHyperbolique(nan, e); },
  };
  for (const auto& call : failures) {
    // Cleared each time so that the -1 comes from this call.
    err = 0;
    EXPECT_EQ(call(err), 0.0);
    EXPECT_EQ(err, -1);
  }
}

}  // namespace
