#include "app/distributions/special/simpson_rule.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/distributions/special/distribution_hooks.h"
#include "app/support/window_hooks.h"

namespace {

std::vector<std::string> Shown;

class IntegreSimpsonTableauTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Shown.clear();
    FenetresSupport.showPlainMessage = [](const std::string& text) { Shown.push_back(text); };
  }
  void TearDown() override { FenetresSupport.showPlainMessage = nullptr; }
};

// y(1 .. n + 1) of f at a, a + h, ..., b; element 0 unused.
template <class F>
std::vector<double> Table(double a, double b, int n, F f) {
  std::vector<double> y(n + 2, 0.0);
  for (int i = 1; i <= n + 1; ++i) y[i] = f(a + (i - 1) * (b - a) / n);
  return y;
}

TEST_F(IntegreSimpsonTableauTest, ExactOnCubics) {
  const auto f = [](double x) { return 2 * x * x * x - 3 * x * x + 0.5 * x + 4; };
  // ∫ over [-1, 2]: [x⁴/2 - x³ + x²/4 + 4x] = 9 - (-2.25) = 11.25.
  for (int n : {2, 3, 4, 5, 7, 999, 1000}) {
    EXPECT_NEAR(IntegreSimpsonTableau(-1, 2, n, Table(-1, 2, n, f)), 11.25, 1e-12) << n;
  }
  EXPECT_TRUE(Shown.empty());
}

TEST_F(IntegreSimpsonTableauTest, RuleOfEachCount) {
  const std::vector<double> y = {0, 1, 5, 2, 7};
  EXPECT_DOUBLE_EQ(IntegreSimpsonTableau(0, 2, 2, y), 2.0 * (1 + 4 * 5 + 2) / 6);
  EXPECT_DOUBLE_EQ(IntegreSimpsonTableau(0, 3, 3, y), 3.0 * (1 + 3 * 5 + 3 * 2 + 7) / 8);
}

TEST_F(IntegreSimpsonTableauTest, FaultsShowTiltAndGiveZero) {
  const std::vector<double> y = {0, 1, 2, 3, 4};
  EXPECT_EQ(IntegreSimpsonTableau(0, 1, 0, y), 0.0);
  EXPECT_EQ(IntegreSimpsonTableau(0, 1, 1, y), 0.0);  // the 3/8 rule would read y(-1)
  EXPECT_EQ(IntegreSimpsonTableau(0, 1, 6, y), 0.0);  // too few values
  EXPECT_EQ(Shown, (std::vector<std::string>{"tilt", "tilt", "tilt"}));
}

TEST_F(IntegreSimpsonTableauTest, NoWindowNoMessage) {
  FenetresSupport.showPlainMessage = nullptr;
  EXPECT_EQ(IntegreSimpsonTableau(0, 1, 0, {0, 1}), 0.0);
}

}  // namespace
