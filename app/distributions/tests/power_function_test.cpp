/*
 * Checks the power-function law against its closed forms, at the ends of [0, 1] and just above 0,
 * where powers become extremely small or large.
 */
#include "app/distributions/families/power_function.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

struct LigneFonctionPuissance {
  const char* name;
  std::function<double(int16_t&)> call;
  double value;
};

// Closed forms: F(x) = x^a, f(x) = a·x^(a-1) on [0, 1].
TEST(PowerFunction, DistributionFunctionAndDensityEnds) {
  // 1e-300 to the power 10 underflows to exactly 0. At x = 1 the density answers -1 with err still
  // 0.
  const LigneFonctionPuissance rows[] = {
      {"F", [](int16_t& e) { return RepartitionFonctionPuissance(0.5, 2.0, e); }, 0.25},
      {"F tiny", [](int16_t& e) { return RepartitionFonctionPuissance(1e-300, 10.0, e); }, 0.0},
      {"f 0 1", [](int16_t& e) { return DensiteFonctionPuissance(0, 1, e); }, 1},
      {"f 0 2", [](int16_t& e) { return DensiteFonctionPuissance(0, 2, e); }, 0},
      {"f 1 2", [](int16_t& e) { return DensiteFonctionPuissance(1, 2, e); }, -1},
  };
  // Just above 0 the density keeps its value: 3·(1e-20)^2, 0.5·(1e-20)^-0.5.
  int16_t e = 0;
  // Ratios make the tolerance relative: an absolute 1e-15 would accept 0 in place of 3e-40.
  EXPECT_NEAR(DensiteFonctionPuissance(1e-20, 3, e) / 3e-40, 1, 1e-13);
  EXPECT_NEAR(DensiteFonctionPuissance(1e-20, 0.5, e) / 5e9, 1, 1e-13);
  EXPECT_NEAR(DensiteFonctionPuissance(1e-300, 1.5, e) / 1.5e-150, 1, 1e-13);
  EXPECT_EQ(e, 0);
  for (const LigneFonctionPuissance& r : rows) {
    int16_t err = 0;
    EXPECT_NEAR(r.call(err), r.value, 1e-15) << r.name;
    EXPECT_EQ(err, 0) << r.name;
  }
}

}  // namespace
