#include "app/means/curve_ranges.h"

#include <gtest/gtest.h>

#include <cmath>

#include "app/distributions/codes/distribution_codes.h"
#include "app/distributions/tests/built_libraries.h"

namespace {

// Student quantiles with 10 degrees of freedom and the chi-square median,
// mpmath at 30 digits (R's qt and qchisq agree to the digits kept).
constexpr double kT995 = 3.16927267261695;   // qt(0.995, 10)
constexpr double kT9975 = 3.58140620209066;  // qt(0.9975, 10)
constexpr double kT75 = 0.699812061312432;   // qt(0.75, 10)
constexpr double kMedianeEcart = 2.06925636673929;  // 2·√(10 / qchisq(0.5, 10))
constexpr double kEcart995 = 1.26017716361514;      // 2·√(10 / qchisq(0.995, 10))
constexpr double kEcart005 = 4.30744829212378;      // 2·√(10 / qchisq(0.005, 10))
// The range search works to 0.001 in probability: about 1e-5 in x here.
constexpr double kEtendue = 1e-5;

class CurveRanges : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(BibliothequesConstruites());
    InitialiseCodesDistributions();
    d_.Renouvelle();
  }
  // The fiducial run of d 1.5, s 2, q 10, b 0.5: the effect 1.5 + t10, its
  // fiducial twin, and σ ~ 2·φ⁻¹ with 10 degrees of freedom.
  void Fiducial() {
    d_.DimensionEffet = 1;
    d_.CodesFinales[1] = d_.CodesFiducio(1) = d_.CodesInitiales[1] = "tg";
    auto& f = d_.Finale1.P;
    f[1] = 1;
    f[2] = 10;
    f[6] = 1.5;
    f[7] = 1;
    d_.ParametresObservations[1].P = f;
    d_.ParametresObservations[1].P[1] = 0;
    d_.CentresCourbes[1] = 1.5;
    d_.CodesFinales[2] = "phinv";
    d_.Finale2.P[2] = 10;
    d_.Finale2.P[7] = 2;
  }
  DistributionsEffet d_;
  PlagesCourbes p_;
  PlageCourbe c_;
};

TEST_F(CurveRanges, FiducialEffectWithItsDeviationPicture) {
  Fiducial();
  ASSERT_TRUE(PlagePrincipale(1, false, 3, d_, p_, c_));
  EXPECT_NEAR(p_.AbscisseMin[1], 1.5 - kT995, kEtendue);
  EXPECT_NEAR(p_.AbscisseMax[1], 1.5 + kT995, kEtendue);
  EXPECT_EQ(d_.CentresCourbes[1], 1.5);
  EXPECT_LE(p_.BorneInf[1], -1e300);
  // First parameter 1: the deviation's support starts at 0.
  EXPECT_EQ(p_.BorneInf[4], 0);
  ASSERT_TRUE(PlageSecondeEtSuperposition(1, true, {}, 3, d_, p_, c_));
  EXPECT_EQ(c_.Seconde.Code, "psi");
  EXPECT_NEAR(p_.AbscisseMin[4], 0, 1e-9);
  EXPECT_NEAR(p_.AbscisseMax[4], kT9975, kEtendue);
  EXPECT_NEAR(d_.CentresCourbes[4], kT75, 1e-6);
  // Its own range: the main one is left as it was.
  EXPECT_NEAR(p_.AbscisseMin[1], 1.5 - kT995, kEtendue);
  EXPECT_TRUE(c_.Superposees.empty());
}

TEST_F(CurveRanges, DeviationCurveSnapsAndMarksItsMedian) {
  Fiducial();
  ASSERT_TRUE(PlagePrincipale(2, false, 3, d_, p_, c_));
  EXPECT_NEAR(d_.CentresCourbes[2], kMedianeEcart, 1e-6);
  EXPECT_NEAR(p_.AbscisseMin[2], kEcart995, kEtendue);
  EXPECT_NEAR(p_.AbscisseMax[2], kEcart005, kEtendue);
  // One degree of freedom: [0.71, 319] starts below a fifth of its top and is snapped.
  d_.Finale2.P[2] = 1;
  ASSERT_TRUE(PlagePrincipale(2, false, 3, d_, p_, c_));
  EXPECT_EQ(p_.AbscisseMin[2], 0);
  EXPECT_GT(p_.AbscisseMax[2], 100);
}

// Three dimensions: "psi" with 3 and 10 degrees of freedom; its deviation
// starts at the lower support bound and the two pictures share one range.
TEST_F(CurveRanges, SeveralDimensionsShareOneRange) {
  d_.DimensionEffet = 3;
  d_.CodesFinales[1] = "psi";
  auto& f = d_.Finale1.P;
  f[1] = 3;
  f[2] = 10;
  f[5] = 2;
  f[7] = 1;
  ASSERT_TRUE(PlagePrincipale(1, false, 3, d_, p_, c_));
  EXPECT_EQ(p_.BorneInf[4], p_.BorneInf[1]);
  const double mediane = d_.CentresCourbes[1];
  EXPECT_GT(mediane, 0);
  EXPECT_LT(p_.AbscisseMin[1], mediane);
  const double min1 = p_.AbscisseMin[1], max1 = p_.AbscisseMax[1];
  ASSERT_TRUE(PlageSecondeEtSuperposition(1, true, {}, 3, d_, p_, c_));
  EXPECT_EQ(p_.AbscisseMin[4], p_.AbscisseMin[1]);
  EXPECT_EQ(p_.AbscisseMax[4], p_.AbscisseMax[1]);
  EXPECT_LE(p_.AbscisseMin[1], min1);
  EXPECT_EQ(p_.AbscisseMax[1], max1);
  // Without noncentrality the deviation lies nearer 0 than the effect.
  EXPECT_LT(d_.CentresCourbes[4], mediane);
}

TEST_F(CurveRanges, SuperimposedDistributionsWidenTheRange) {
  Fiducial();
  // Known variance: the fiducial twin has 1E100 degrees of freedom, drawn with 1E10.
  d_.ParametresObservations[1].P[2] = 1e100;
  // An initial distribution far to the right: 40 + t5.
  auto& i = d_.Initiale1.P;
  i[2] = 5;
  i[6] = 40;
  i[7] = 1;
  ASSERT_TRUE(PlagePrincipale(1, false, 3, d_, p_, c_));
  const double L = p_.AbscisseMin[1], U = p_.AbscisseMax[1];
  ASSERT_TRUE(PlageSecondeEtSuperposition(1, false, {true, true}, 3, d_, p_, c_));
  ASSERT_EQ(c_.Superposees.size(), 3u);
  EXPECT_EQ(c_.Superposees[0].Code, "tg");
  EXPECT_EQ(c_.Superposees[1].Param2[1], 1e10);
  EXPECT_EQ(c_.Superposees[2].Position[1], 40);
  // The normal twin's 99 % range, 1.5 ± 2.58, lies within the Student one
  // (ranged at 0 instead, its lower end would be −2.58); the initial one's
  // upper end 40 + qt(0.995, 5) lies beyond 2U − L.
  EXPECT_EQ(p_.AbscisseMin[1], L);
  EXPECT_DOUBLE_EQ(p_.AbscisseMax[1], 2 * U - L);
  EXPECT_EQ(d_.CentresCourbes[1], 1.5);
}

TEST_F(CurveRanges, AnInitialDistributionCloseByGivesItsOwnEnd) {
  Fiducial();
  auto& i = d_.Initiale1.P;
  i[2] = 10;
  i[6] = 3;
  i[7] = 1;
  ASSERT_TRUE(PlagePrincipale(1, false, 3, d_, p_, c_));
  const double L = p_.AbscisseMin[1];
  ASSERT_TRUE(PlageSecondeEtSuperposition(1, false, {false, true}, 3, d_, p_, c_));
  ASSERT_EQ(c_.Superposees.size(), 2u);
  EXPECT_EQ(p_.AbscisseMin[1], L);
  EXPECT_NEAR(p_.AbscisseMax[1], 3 + kT995, kEtendue);
}

TEST(ValeurMarquee, TinyMediansAreMarkedAtZero) {
  EXPECT_EQ(ValeurMarquee(1e-16), 0);
  EXPECT_EQ(ValeurMarquee(0.25), 0.25);
  // A negative correlation's median stays where it lies.
  EXPECT_EQ(ValeurMarquee(-0.48), -0.48);
}

}  // namespace
