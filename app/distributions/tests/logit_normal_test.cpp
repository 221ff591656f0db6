#include "app/distributions/families/logit_normal.h"

#include <gtest/gtest.h>

#include "built_libraries.h"

namespace {

// References: Φ((logit x - μ)/σ) by MPFR's erfc at 512 bits.
TEST(LogitNormal, DistributionFunction) {
  REQUIERT_BIBLIOTHEQUES();
  int16_t err = 0;
  EXPECT_NEAR(RepartitionLogitNormale(0.3, 0.2, 0.7, err), 0.067308614040588285, 1e-12);
  EXPECT_NEAR(RepartitionLogitNormale(0.9, -0.5, 1.3, err), 0.98099691270984923, 1e-12);
  EXPECT_EQ(RepartitionLogitNormale(1.0, 0.0, 1.0, err), 1.0);
  EXPECT_EQ(err, 0);
}

}  // namespace
