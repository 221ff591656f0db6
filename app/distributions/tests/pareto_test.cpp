#include "app/distributions/families/pareto.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

namespace {

struct LignePareto {
  const char* name;
  std::function<double(int16_t&)> call;
  double value;
};

// Closed forms: type I F = 1 - x^-a, f = a·x^-(a+1); type II the same of 1 + x.
TEST(Pareto, DistributionFunctionsAndDensities) {
  const LignePareto rows[] = {
      {"I F 2", [](int16_t& e) { return RepartitionParetoTypeI(2.0, 3.0, e); }, 1 - 1.0 / 8},
      {"I F 1", [](int16_t& e) { return RepartitionParetoTypeI(1.0, 3.0, e); }, 0.0},
      {"II F 1", [](int16_t& e) { return RepartitionParetoTypeII(1.0, 2.0, e); }, 0.75},
      {"I f 1", [](int16_t& e) { return DensiteParetoTypeI(1, 2, e); }, -1},
      {"I f 2", [](int16_t& e) { return DensiteParetoTypeI(2, 2, e); }, 0.25},
      {"II f 0", [](int16_t& e) { return DensiteParetoTypeII(0, 2, e); }, -1},
  };
  for (const LignePareto& r : rows) {
    int16_t err = 0;
    EXPECT_NEAR(r.call(err), r.value, 1e-15) << r.name;
    EXPECT_EQ(err, 0) << r.name;
  }
  int16_t err = 0;
  EXPECT_EQ(RepartitionParetoTypeII(1.0, std::numeric_limits<double>::quiet_NaN(), err), -1.0);
  EXPECT_EQ(err, 1);  // the Pareto laws fail with 1
}

}  // namespace
