/*
 * Tests quantile functions of single laws against published values, closed forms and their own
 * distribution functions. The Student quantile reports through an int16_t flag, while the others
 * return a ResultatLoi with a value and a status, which ValeurEtStatut splits where a plain number
 * is wanted. The fixture initialises the distribution codes before each test, and the last test
 * names its laws by code.
 */
#include "app/distributions/evaluation/fixed_code_quantiles.h"

#include <gtest/gtest.h>

#include <cmath>

#include "app/distributions/codes/distribution_codes.h"
#include "app/distributions/evaluation/one_component_evaluation.h"
#include "built_libraries.h"

namespace {

// Published table values: t(0.975; 10) = 2.2281388519649385, χ²(0.95; 3) =
// 7.8147279032511765; P(χ²_1 <= 4) = erf(√2).
constexpr double kT975_10 = 2.2281388519649385;
constexpr double kKhi95_3 = 7.8147279032511765;

class FixedCodeQuantiles : public ::testing::Test {
 protected:
  void SetUp() override {
    REQUIERT_BIBLIOTHEQUES();
    InitialiseCodesDistributions();
  }
};

TEST_F(FixedCodeQuantiles, StudentEndsAndValue) {
  // A nonzero start shows that a successful call clears the flag itself.
  int16_t err = 5;
  // The infinite ends at p = 1 and p = 0 come back as the finite values 1e300 and -1e300.
  EXPECT_EQ(QuantileStudent(1, 4, err), 1e300);
  err = 5;
  EXPECT_EQ(QuantileStudent(0, 4, err), -1e300);
  EXPECT_EQ(err, 0);
  EXPECT_NEAR(QuantileStudent(0.975, 10, err), kT975_10, 1e-9);
  EXPECT_EQ(err, 0);
  // A Student quantile can itself be -1, so the flag is what tells a refused p from a result.
  EXPECT_EQ(QuantileStudent(1.5, 10, err), -1);
  EXPECT_EQ(err, -1);
}

TEST_F(FixedCodeQuantiles, ChiSquareShortcutsAndScales) {
  for (const double echelle : {1.0, 2.0}) {
    const ResultatLoi q = QuantileKhiDeux(0.95, echelle, 3, 1e-10);
    // The scale multiplies the quantile, 2·7.8147 = 15.629 in the second pass, so the tolerance
    // grows with it.
    EXPECT_NEAR(q.valeur, echelle * kKhi95_3, echelle * 1e-8);
    EXPECT_EQ(q.statut, statut_loi::Succes);
  }
  const ResultatLoi psi2 = QuantilePsiDeux(0.95, 3, 1e10, 1e-10);
  // This law is the chi-square divided by its degrees of freedom: 7.8147/3 = 2.6049.
  EXPECT_NEAR(psi2.valeur, kKhi95_3 / 3, 1e-8);
  EXPECT_EQ(psi2.statut, statut_loi::Succes);
  // d = 4 with scale 3 gives 6.
  EXPECT_NEAR(QuantilePsi(std::erf(std::sqrt(2.0)), 3, 1, 1e10, 0, 1e-10).valeur, 6, 1e-7);
  const ResultatLoi sansDegres = QuantilePsiDeux(0.5, 0, 1e10, 1e-10);
  EXPECT_EQ(sansDegres.valeur, -1);
  EXPECT_EQ(sansDegres.statut, statut_loi::Echec);
}

TEST_F(FixedCodeQuantiles, ForwardersInvertTheirFamilies) {
  int16_t err = 0;
  const double x = ValeurEtStatut(QuantileBinomialeContinue(0.4, 0.3, 10, 1e-10), err);
  // Stops here on failure, since feeding a failure value to the distribution function would only
  // blur the cause.
  ASSERT_EQ(err, 0);
  // Round trip: the distribution function at the quantile of 0.4 must give back 0.4.
  EXPECT_NEAR(ValeurEtStatut(RepartitionDistribution("BinC", 0, 0, 1, x, 0.3, 10, 0, 0, 0, 0, 1, 1e-12), err), 0.4,
              1e-9);
  const double y = ValeurEtStatut(QuantilePoissonContinue(0.7, 3.5, 1e-10), err);
  ASSERT_EQ(err, 0);
  EXPECT_NEAR(ValeurEtStatut(RepartitionDistribution("PoiC", 0, 0, 1, y, 3.5, 0, 0, 0, 0, 0, 1, 1e-12), err), 0.7,
              1e-9);
}

}  // namespace
