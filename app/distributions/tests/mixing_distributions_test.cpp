#include "app/distributions/evaluation/mixing_distributions.h"

#include <gtest/gtest.h>

#include <cmath>

#include "app/distributions/codes/distribution_codes.h"
#include "app/distributions/special/integration_precision.h"
#include "built_libraries.h"

namespace {

class Melange : public ::testing::Test {
 protected:
  void SetUp() override {
    REQUIERT_BIBLIOTHEQUES();
    InitialiseCodesDistributions();
  }
};

// References: the conditional probability integrated over the mixing density
// up to the cut point (q/x)², composite Gauss-Legendre in long double, the
// Student distribution function by quadrature of its density (throwaway
// program).
TEST_F(Melange, AgainstIndependentQuadratures) {
  int16_t err = 0;
  const double L = RepartitionParMelange("negL", -1.2, 2, 10, 0, 0, 0.3, 1, 1e-6, err);
  EXPECT_EQ(err, 0);
  // 1.6e-6 below: the sums of 400 cells, whose bounds hold the reference.
  EXPECT_NEAR(L, 0.558503671796, 2e-6);
  EXPECT_LE(PrecisionInfRepartition, 0.558503671796);
  EXPECT_GE(PrecisionSupRepartition, 0.558503671796);
  const double K = RepartitionParMelange("negK", -1, 1.5, 4, 12, 0, 0.2, 1, 1e-6, err);
  EXPECT_EQ(err, 0);
  EXPECT_NEAR(K, 0.386556834398, 1e-6);
  EXPECT_LE(PrecisionInfRepartition, K);
  EXPECT_GE(PrecisionSupRepartition, K);
}

TEST_F(Melange, TheTableIsKeptForTheSameArguments) {
  int16_t err = 0;
  const double a = RepartitionParMelange("negL", -1.2, 2, 10, 0, 0, 0.3, 1, 1e-6, err);
  const int64_t avant = NombreTablesMelange();
  EXPECT_EQ(RepartitionParMelange("negL", -1.2, 2, 10, 0, 0, 0.3, 1, 1e-6, err), a);
  EXPECT_EQ(NombreTablesMelange(), avant);
  RepartitionParMelange("negL", -1.1, 2, 10, 0, 0, 0.3, 1, 1e-6, err);
  EXPECT_EQ(NombreTablesMelange(), avant + 1);
  EXPECT_EQ(err, 0);
}

TEST_F(Melange, GammaAnchorsForFewDegreesOfFreedom) {
  int16_t err = 0;
  // ν = 2: the mode 1e100 is outside, y(2n) = (1 - 2/(9ν))³; ν = 6 (k = 3): y(0) = 1e-50.
  // x = -0.01 puts the cut point far above the table (status 99).
  RepartitionParMelange("negL", -0.01, 2, 2, 0, 0, 0, 1, 1e-6, err);
  EXPECT_EQ(err, 99);
  EXPECT_NEAR(NoeudsMelange()[200], std::pow(1 - 2.0 / 18, 3), 1e-15);
  RepartitionParMelange("negL", -0.01, 2, 6, 0, 0, 0, 1, 1e-6, err);
  EXPECT_EQ(NoeudsMelange()[0], 1e-50);
  RepartitionParMelange("negL", -0.01, 2, 8, 0, 0, 0, 1, 1e-6, err);
  EXPECT_GT(NoeudsMelange()[0], 1e-6);
}

TEST_F(Melange, StatusesAndFailures) {
  int16_t err = 0;
  const double premier = RepartitionParMelange("negL", -0.01, 2, 10, 0, 0, 0, 1, 1e-6, err);
  EXPECT_EQ(err, 99);
  EXPECT_GT(premier, 0.9);  // the first call integrates
  const int64_t avant = NombreTablesMelange();
  EXPECT_EQ(RepartitionParMelange("negL", -0.01, 2, 10, 0, 0, 0, 1, 1e-6, err), 0);
  EXPECT_EQ(err, 99);
  EXPECT_EQ(NombreTablesMelange(), avant);
  // A cut point below the lowest node: 0 with -99, at once and on repeat.
  for (int k = 0; k < 2; ++k) {
    EXPECT_EQ(RepartitionParMelange("negL", -100, 0.1, 10, 0, 0, 0, 1, 1e-6, err), 0);
    EXPECT_EQ(err, -99);
  }
  EXPECT_EQ(RepartitionParMelange("negL", 0, 2, 10, 0, 0, 0, 1, 1e-6, err), -1);
  EXPECT_EQ(err, -1);
  EXPECT_EQ(RepartitionParMelange("negL", -1, 2, 0, 0, 0, 0, 1, 1e-6, err), 0);  // ν = 0
  EXPECT_EQ(err, -1);
}

}  // namespace
