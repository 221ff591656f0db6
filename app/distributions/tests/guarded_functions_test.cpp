#include "app/distributions/special/guarded_functions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "app/platform/runtime/runtime_error.h"

namespace {

const double kNaN = std::numeric_limits<double>::quiet_NaN();

TEST(ExpBornee, Bounds) {
  EXPECT_EQ(ExpBornee(-745.0), 0.0);
  EXPECT_EQ(ExpBornee(709.78271), 1e308);
  EXPECT_EQ(ExpBornee(709.0), std::exp(709.0));
  EXPECT_EQ(ExpBornee(kNaN), 0.0);
}

TEST(PuissanceBornee, Rows) {
  struct Row {
    double x, r, value;
  };
  const Row rows[] = {
      {0, -2, 1e308}, {0, 0, 1}, {0, 3, 0}, {1e308, 0, 0}, {1e308, 2, 1e308}, {-1, 2, 0}, {1e200, 2, 1e308},
      {1, 5, 1},      {4, 0.5, 2}, {1e-200, 4, 0},
  };
  for (const Row& r : rows) EXPECT_EQ(PuissanceBornee(r.x, r.r, 1e308), r.value) << r.x << " " << r.r;
}

TEST(TransformationAffine, OverflowGivesTheInfiniteEnds) {
  struct Row {
    double x, b, a, value;
  };
  const Row rows[] = {
      {1e308, 0, 10, 1e308},  {-1e308, 0, 10, -1e308}, {1e308, 5, 0, 5},       {2, 1, 3, 7},
      {1e308, 0, -10, -1e308}, {-1e308, 0, -10, 1e308}, {kNaN, 0, 2, -1e308},
  };
  for (const Row& r : rows) EXPECT_EQ(TransformationAffine(r.x, r.b, r.a), r.value) << r.x << " " << r.a;
}

TEST(ArrondiEntier, HalvesUpwards) {
  EXPECT_EQ(ArrondiEntier(2.5), 3);
  EXPECT_EQ(ArrondiEntier(-2.5), -2);
  EXPECT_EQ(ArrondiEntier(2.4999), 2);
  EXPECT_THROW(ArrondiEntier(3e9), vb::RuntimeError);
  EXPECT_THROW(ArrondiEntier(kNaN), vb::RuntimeError);
}

TEST(IntegrandeInversionCaracteristique, EndsReductionAndFaults) {
  int16_t err = 0;
  EXPECT_EQ(IntegrandeInversionCaracteristique(0.0, 1, 2, 3, 1, 1, 1, err), 0.0);
  EXPECT_EQ(IntegrandeInversionCaracteristique(1.0, 1, 2, 3, 1, 1, 1, err), 0.0);
  // With a2 = a3 = 0 only the first gamma term is left.
  const double p = 0.3, a1 = 1.7, b1 = 2.5, t = p / (1 - p);
  const double expected = std::sin(b1 * std::atan(t * a1)) / (std::pow(1 + t * a1 * t * a1, b1 / 2) * p * (1 - p));
  EXPECT_NEAR(IntegrandeInversionCaracteristique(p, a1, 0, 0, b1, 4, 5, err), expected, 1e-15);
  EXPECT_EQ(err, 0);
  EXPECT_EQ(IntegrandeInversionCaracteristique(kNaN, 1, 2, 3, 1, 1, 1, err), 0.0);
  EXPECT_EQ(err, -1);
  err = 0;
  // (1 + u²)^(b/2) overflows.
  EXPECT_EQ(IntegrandeInversionCaracteristique(0.5, 1e150, 0, 0, 5, 0, 0, err), 0.0);
  EXPECT_EQ(err, -1);
}

}  // namespace
