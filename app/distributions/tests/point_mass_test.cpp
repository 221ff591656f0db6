#include "app/distributions/families/point_mass.h"

#include <gtest/gtest.h>

namespace {

// The step is taken 1e-14 early so that a value computed a rounding short of
// the point still has all the mass.
TEST(Ponctuelle, StepWithinRounding) {
  EXPECT_EQ(RepartitionPonctuelle(3 - 5e-15, 3), 1.0);
  EXPECT_EQ(RepartitionPonctuelle(3 - 2e-14, 3), 0.0);
}

TEST(Ponctuelle, ProbabilityWithinItsTolerance) {
  EXPECT_EQ(DensitePonctuelle(2, 2, 1e-9), 1.0);
  EXPECT_EQ(DensitePonctuelle(2.1, 2, 0.05), -1.0);
}

}  // namespace
