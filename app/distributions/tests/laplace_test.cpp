#include "app/distributions/families/laplace.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "tail_rows.h"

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

// The smaller tail from the closed form e^x/2 (e^-x/2 above 0) in mpmath at 60
// digits; the left tail holds its digits down to the last subnormal.
TEST(Laplace, BothTails) {
  const LigneQueue rows[] = {
      {"-31", [](int16_t& e) { return RepartitionLaplace(-31.0, e); }, false, 1.7212385542349882e-14},
      {"-700", [](int16_t& e) { return RepartitionLaplace(-700.0, e); }, false, 4.9298382718798854e-305},
      {"20", [](int16_t& e) { return RepartitionLaplace(20.0, e); }, true, 1.0305768112192789e-9},
      {"36", [](int16_t& e) { return RepartitionLaplace(36.0, e); }, true, 1.1597614151217847e-16},
  };
  VerifieQueues(rows);
  int16_t err = 0;
  EXPECT_GT(RepartitionLaplace(-744.0, err), 0.0);  // e^-744/2, a subnormal
  EXPECT_EQ(RepartitionLaplace(-746.0, err), 0.0);  // below every subnormal
  EXPECT_EQ(err, 0);
}

}  // namespace
