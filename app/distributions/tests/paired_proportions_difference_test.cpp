#include "app/distributions/families/paired_proportions_difference.h"

#include <gtest/gtest.h>

#include "app/distributions/families/beta_distribution.h"
#include "built_libraries.h"

namespace {

TEST(RepartitionDifferenceAppariee, ZeroThroughTheBeta) {
  REQUIERT_BIBLIOTHEQUES();
  int16_t err = -1;
  int16_t betaErr = 0;
  EXPECT_EQ(RepartitionDifferenceAppariee(0.0, 1, 2, 3, 1, 0, err), RepartitionBeta(0.5, 2, 3, betaErr));
  EXPECT_EQ(err, 0);
  EXPECT_NEAR(RepartitionDifferenceAppariee(0.2, 1, 2, 3, 1, 0, err), 0.868928, 1e-5);
}

}  // namespace
