#include "app/distributions/families/laplace.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

namespace {

struct LigneLaplace {
  const char* name;
  std::function<double(int16_t&)> call;
  double value;
};

// Closed form: F(x) = e^x/2 below 0, 1 - e^-x/2 above.
TEST(Laplace, DistributionFunctionEdges) {
  const LigneLaplace rows[] = {
      {"5e-15", [](int16_t& e) { return RepartitionLaplace(5e-15, e); }, 0.5},
      {"-31", [](int16_t& e) { return RepartitionLaplace(-31.0, e); }, 0.0},
      {"0", [](int16_t& e) { return RepartitionLaplace(0.0, e); }, 0.5},
      {"1", [](int16_t& e) { return RepartitionLaplace(1.0, e); }, 1 - std::exp(-1.0) / 2},
      {"-1", [](int16_t& e) { return RepartitionLaplace(-1.0, e); }, std::exp(-1.0) / 2},
  };
  for (const LigneLaplace& r : rows) {
    int16_t err = 0;
    EXPECT_NEAR(r.call(err), r.value, 1e-15) << r.name;
    EXPECT_EQ(err, 0) << r.name;
  }
  int16_t err = 0;
  EXPECT_EQ(RepartitionLaplace(std::numeric_limits<double>::quiet_NaN(), err), -1.0);
  EXPECT_EQ(err, -1);
}

}  // namespace
