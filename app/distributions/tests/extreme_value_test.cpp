/*
 * Compares extreme value distribution functions and a density with their closed forms, both at
 * ordinary points and where the inner exponential overflows or vanishes. Each case is a table row
 * holding a call that takes the error flag.
 */
#include "app/distributions/families/extreme_value.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "tail_rows.h"

namespace {

struct LigneValeurExtreme {
  const char* name;
  std::function<double(int16_t&)> call;
  double value, tolerance;
};

// Closed forms: type I F = exp(-e^-x), f = exp(-x - e^-x); type III F = exp(-(-x)^a).
TEST(ExtremeValue, DistributionFunctionsAndDensity) {
  // e^720 overflows to infinity, so F at -720 must be exactly 0. At -800 a density formed as e^-x
  // times F would be infinity times 0, a NaN, which EXPECT_NEAR rejects.
  const LigneValeurExtreme rows[] = {
      {"I F -720", [](int16_t& e) { return RepartitionValeurExtremeTypeI(-720.0, e); }, 0.0, 0},
      {"I F 0", [](int16_t& e) { return RepartitionValeurExtremeTypeI(0.0, e); }, std::exp(-1.0), 1e-15},
      {"III F", [](int16_t& e) { return RepartitionValeurExtremeTypeIII(-2.0, 3.0, e); }, std::exp(-8.0), 1e-15},
      {"III F 0", [](int16_t& e) { return RepartitionValeurExtremeTypeIII(0.0, 3.0, e); }, 1.0, 0},
      {"I f 0", [](int16_t& e) { return DensiteValeurExtremeTypeI(0, e); }, 0.36787944117144233, 1e-16},
      {"I f 800", [](int16_t& e) { return DensiteValeurExtremeTypeI(800, e); }, 0, 0},
      {"I f -800", [](int16_t& e) { return DensiteValeurExtremeTypeI(-800, e); }, 0, 0},
  };
  for (const LigneValeurExtreme& r : rows) {
    int16_t err = 0;
    EXPECT_NEAR(r.call(err), r.value, r.tolerance) << r.name;
    EXPECT_EQ(err, 0) << r.name;
  }
}

// The smaller tail from the closed forms in mpmath at 50 digits: type I
// exp(-e^-x) below and -expm1(-e^-x) above; Gumbel -expm1(-e^x) below and
// exp(-e^x) above.
TEST(ValeurExtreme, BothTails) {
  const LigneQueue rows[] = {
      {"I -3.5", [](int16_t& e) { return RepartitionValeurExtremeTypeI(-3.5, e); }, false, 4.1508969201090363e-15},
      {"I 30", [](int16_t& e) { return RepartitionValeurExtremeTypeI(30.0, e); }, true, 9.3576229688397368e-14},
      {"Gum -40", [](int16_t& e) { return RepartitionGumbel(-40.0, e); }, false, 4.248354255291589e-18},
      {"Gum -700", [](int16_t& e) { return RepartitionGumbel(-700.0, e); }, false, 9.8596765437597709e-305},
      {"Gum -2", [](int16_t& e) { return RepartitionGumbel(-2.0, e); }, false, 0.12657698150688336},
      {"Gum 3.5", [](int16_t& e) { return RepartitionGumbel(3.5, e); }, true, 4.1508969201090363e-15},
  };
  VerifieQueues(rows);
  int16_t err = 0;
  EXPECT_EQ(RepartitionGumbel(800.0, err), 1.0);  // past e^x's overflow
  EXPECT_EQ(err, 0);
}

}  // namespace
