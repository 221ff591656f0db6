#include "app/distributions/families/extreme_value.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

struct LigneValeurExtreme {
  const char* name;
  std::function<double(int16_t&)> call;
  double value, tolerance;
};

// Closed forms: type I F = exp(-e^-x), f = exp(-x - e^-x); type III F = exp(-(-x)^a).
TEST(ExtremeValue, DistributionFunctionsAndDensity) {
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

}  // namespace
