#include "app/distributions/families/pareto.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "tail_rows.h"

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

// The smaller tail from the closed forms in mpmath at 60 digits: x^-a and
// (1 + x)^-a above, -expm1(-a ln x) and -expm1(-a log1p x) below.
TEST(Pareto, BothTails) {
  const LigneQueue rows[] = {
      {"I 1+1e-10", [](int16_t& e) { return RepartitionParetoTypeI(1.0000000001, 2.0, e); }, false,
       2.0000001651807419e-10},
      {"I 1+1e-15", [](int16_t& e) { return RepartitionParetoTypeI(1.000000000000001, 3.0, e); }, false,
       3.3306690738754622e-15},
      {"I 1e5", [](int16_t& e) { return RepartitionParetoTypeI(1e5, 3.0, e); }, true, 1e-15},
      {"II 1e-10", [](int16_t& e) { return RepartitionParetoTypeII(1e-10, 2.0, e); }, false, 1.9999999997000001e-10},
      {"II 1e-20", [](int16_t& e) { return RepartitionParetoTypeII(1e-20, 0.5, e); }, false, 4.9999999999999997e-21},
      {"II 1e-300", [](int16_t& e) { return RepartitionParetoTypeII(1e-300, 1.0, e); }, false, 1e-300},
      {"II 1e4", [](int16_t& e) { return RepartitionParetoTypeII(1e4, 2.0, e); }, true, 9.998000299960005e-9},
  };
  VerifieQueues(rows);
}

}  // namespace
