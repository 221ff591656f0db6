#include "app/distributions/special/simpson_rule.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>


namespace {

// y(1 .. n + 1) of f at a, a + h, ..., b; element 0 unused.
template <class F>
std::vector<double> Table(double a, double b, int n, F f) {
  std::vector<double> y(n + 2, 0.0);
  for (int i = 1; i <= n + 1; ++i) y[i] = f(a + (i - 1) * (b - a) / n);
  return y;
}

TEST(IntegreSimpsonTableau, ExactOnCubics) {
  int16_t err = 0;
  const auto f = [](double x) { return 2 * x * x * x - 3 * x * x + 0.5 * x + 4; };
  // ∫ over [-1, 2]: [x⁴/2 - x³ + x²/4 + 4x] = 9 - (-2.25) = 11.25.
  for (int n : {2, 3, 4, 5, 7, 999, 1000}) {
    EXPECT_NEAR(IntegreSimpsonTableau(-1, 2, n, Table(-1, 2, n, f), err), 11.25, 1e-12) << n;
  }
  EXPECT_EQ(err, 0);
}

TEST(IntegreSimpsonTableau, RuleOfEachCount) {
  int16_t err = 0;
  const std::vector<double> y = {0, 1, 5, 2, 7};
  EXPECT_DOUBLE_EQ(IntegreSimpsonTableau(0, 2, 2, y, err), 2.0 * (1 + 4 * 5 + 2) / 6);
  EXPECT_DOUBLE_EQ(IntegreSimpsonTableau(0, 3, 3, y, err), 3.0 * (1 + 3 * 5 + 3 * 2 + 7) / 8);
}

TEST(IntegreSimpsonTableau, FaultsGiveZeroAndTheFlag) {
  const std::vector<double> y = {0, 1, 2, 3, 4};
  // n = 0; n = 1, where the 3/8 rule would read y(-1); too few values.
  for (int32_t n : {0, 1, 6}) {
    int16_t err = 0;
    EXPECT_EQ(IntegreSimpsonTableau(0, 1, n, y, err), 0.0) << n;
    EXPECT_EQ(err, -1) << n;
  }
}

}  // namespace
