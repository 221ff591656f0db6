/*
 * Checks the conversions between a typed test result (t, F, p, sums of squares or mean squares,
 * told apart by a kind number) and the scale of the effect. The plain tests run without set-up;
 * the fixture's tests call the F law and need its libraries and codes ready first.
 */
#include "app/means/scale_derivation.h"

#include <gtest/gtest.h>

#include <cmath>

#include "app/distributions/codes/distribution_codes.h"
#include "app/distributions/tests/built_libraries.h"
#include "app/platform/runtime/runtime_error.h"

namespace {

class ScaleDerivation : public ::testing::Test {
 protected:
  void SetUp() override {
    // A failed ASSERT in SetUp makes GoogleTest skip the test body, so no law is called without
    // its library.
    ASSERT_TRUE(BibliothequesConstruites());
    InitialiseCodesDistributions();
  }
};

TEST(ScaleDerivationChecks, RefusedBoxes) {
  struct Cas {
    int k;
    double v, v2;
    int boite;
  };
  // Each row gives the kind, two values and the expected refusal, 0 for accepted. A bad second
  // value is reported as 10 or 11, not as the kind's own number.
  const Cas cas[] = {
      {2, 4, 0, 0},   {2, 0, 0, 2},      {3, -2, 0, 0},   {3, 0, 0, 3},    {4, 1, 0, 4},  {4, 0, 0, 4},
      {4, 0.5, 0, 0}, {8, 0.05, 0, 0},   {5, 0.5, 0, 5},  {9, 0.49, 0, 0}, {6, 18, 0, 10}, {6, 0, 0, 6},
      {7, 18, 4, 0},  {7, 18, -1, 11},
  };
  for (const Cas& c : cas) EXPECT_EQ(BoiteRefusee(c.k, c.v, c.v2), c.boite) << c.k << " " << c.v;
}

// References: R's 2*(1-pt(2, 20)) = 0.0592655354 and qt(0.975, 20) =
// 2.08596344727, so that the F of p = 0.05 with dl1 1 is its square. With
// dl1 = 2 the tail of F is (1 + 2F/dl2)^(-dl2/2) in closed form.
TEST_F(ScaleDerivation, RatioAndTailFromEachInput) {
  EXPECT_NEAR(SeuilDepuisRapport(4, 1, 20), 0.0592655354, 1e-7);
  // 1 + 2·3/10 = 1.6, raised to −10/2 = −5.
  EXPECT_NEAR(SeuilDepuisRapport(3, 2, 10), std::pow(1.6, -5), 1e-7);
  const double t975 = 2.08596344727;
  EXPECT_NEAR(RapportDepuisEntree(4, 0.05, 0, 1, 20).F, t975 * t975, 1e-7);
  // Kind 5 takes a one-sided p: 0.025 must give the F that kind 4 gives for 0.05.
  EXPECT_NEAR(RapportDepuisEntree(5, 0.025, 0, 1, 20).F, t975 * t975, 1e-7);
  EXPECT_NEAR(RapportDepuisEntree(8, 0.05, 0, 2, 10).F, 5 * (std::pow(0.05, -0.2) - 1), 1e-7);
  EXPECT_DOUBLE_EQ(RapportDepuisEntree(3, -2.5, 0, 1, 20).F, 6.25);
  // Each sum is divided by its degrees of freedom: 18/1 = 18, 40/10 = 4, F = 18/4 = 4.5.
  const RapportEchelle sc = RapportDepuisEntree(6, 18, 40, 1, 10);
  EXPECT_DOUBLE_EQ(sc.CMn, 18);
  EXPECT_DOUBLE_EQ(sc.CMe, 4);
  EXPECT_DOUBLE_EQ(sc.F, 4.5);
  EXPECT_DOUBLE_EQ(RapportDepuisEntree(7, 18, 4, 1, 10).F, 4.5);
  EXPECT_FALSE(RapportDepuisEntree(4, 0.05, 0, 1, 20).Echec);
  // No F at all: the runtime's division error, which the dialog reports.
  EXPECT_THROW(RapportDepuisEntree(6, 18, 40, 0, 10), vb::RuntimeError);
}

TEST(ScaleDerivationChecks, ScaleEffectAndBalancedDesigns) {
  EXPECT_DOUBLE_EQ(EchelleDepuisEffet(2, 4, 1), 1);
  // The effect's sign is dropped: |−2|/√4 = 1.
  EXPECT_DOUBLE_EQ(EchelleDepuisEffet(-2, 4, 1), 1);
  EXPECT_NEAR(EchelleDepuisEffet(3, 18, 1), 3 / std::sqrt(18.0), 1e-15);
  EXPECT_DOUBLE_EQ(EffetDepuisEchelle(1, 6.25, 1), 2.5);
  EXPECT_DOUBLE_EQ(EffetDepuisEchelle(0.5, 4, 2), 2);
  // Squares of b and a; design i reads row i − 1.
  const double attendus[][2] = {{0.1, 1}, {0.05, 1}, {0.2, 1}, {0.1, 2}, {0.2, 1}, {0.05, 2}, {0.2, 2}};
  for (int i = 1; i <= 7; ++i) {
    const ConstantesPlan c = ConstantesPlanEquilibre(i, 10);
    EXPECT_DOUBLE_EQ(c.b, std::sqrt(attendus[i - 1][0])) << i;
    EXPECT_DOUBLE_EQ(c.a, std::sqrt(attendus[i - 1][1])) << i;
  }
}

}  // namespace
