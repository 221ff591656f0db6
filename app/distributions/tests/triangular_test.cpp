/*
 * Checks the triangular law on [0, 1] with mode c against its closed forms, for modes inside the
 * interval and at both ends.
 */
#include "app/distributions/families/triangular.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

namespace {

struct LigneTriangulaire {
  const char* name;
  std::function<double(int16_t&)> call;
  double value;
};

// Closed forms: F(x) = x²/c below the mode, 1 - (1 - x)²/(1 - c) above it.
TEST(Triangular, DistributionFunctionAndDensity) {
  // At x = 0.75 and c = 0.5, F is 1 - 0.0625/0.5 = 0.875. The density below the mode is 2x/c, so 1
  // at 0.25; with the mode at an end it is 2 there, where a ratio would be 0/0. A point just
  // beyond 1 gives the density -1 without raising the flag.
  const LigneTriangulaire rows[] = {
      {"F 0.5", [](int16_t& e) { return RepartitionTriangulaire(0.5, 0.5, e); }, 0.5},
      {"F 0.75", [](int16_t& e) { return RepartitionTriangulaire(0.75, 0.5, e); }, 0.875},
      {"F c=0", [](int16_t& e) { return RepartitionTriangulaire(0.4, 0.0, e); }, 1 - 0.36},
      {"F c=1", [](int16_t& e) { return RepartitionTriangulaire(0.4, 1.0, e); }, 0.16},
      {"f 0 0", [](int16_t& e) { return DensiteTriangulaire(0, 0, e); }, 2},
      {"f 1 1", [](int16_t& e) { return DensiteTriangulaire(1, 1, e); }, 2},
      {"f 0 .5", [](int16_t& e) { return DensiteTriangulaire(0, 0.5, e); }, 0},
      {"f .25 .5", [](int16_t& e) { return DensiteTriangulaire(0.25, 0.5, e); }, 1},
      {"f beyond", [](int16_t& e) { return DensiteTriangulaire(1.00000000000002, 0.5, e); }, -1},
  };
  for (const LigneTriangulaire& r : rows) {
    int16_t err = 0;
    EXPECT_NEAR(r.call(err), r.value, 1e-15) << r.name;
    EXPECT_EQ(err, 0) << r.name;
  }
  int16_t err = 0;
  EXPECT_EQ(RepartitionTriangulaire(0.5, std::numeric_limits<double>::quiet_NaN(), err), -1.0);
  EXPECT_EQ(err, 1);  // the triangular law fails with 1
}

}  // namespace
