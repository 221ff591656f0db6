#include "app/means/data_conversions.h"

#include <gtest/gtest.h>

#include <cmath>

#include "app/distributions/codes/distribution_codes.h"
#include "app/distributions/codes/law_result.h"
// The Student and F laws call libelemfn.so and libsfcore.so of the build.
#include "app/distributions/tests/built_libraries.h"

namespace {

class DataConversions : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(BibliothequesConstruites());
    InitialiseCodesDistributions();
  }
};

// References: R's qt(0.025, 10) and sqrt(qf(0.95, 3, 10)); the normal 0.975
// quantile; with df1 = 2 the F tail is (1 + 2x/q)^(-q/2), and exp(-x) when q
// is infinite, so that t² = q/2 (p^(-2/q) - 1) and -ln p. The F law with
// infinite denominator degrees is its limiting form, a usable value flagged
// 22.
TEST_F(DataConversions, TestFromPValue) {
  struct Cas {
    double p, d, df1, q, t;
    int16_t statut = 0;
  };
  const Cas cas[] = {
      {0.05, -1.5, 1, 10, -2.22813885199},
      {0.05, 1.5, 1, 10, 2.22813885199},
      {0.05, 0, 1, 10, 2.22813885199},
      {0.05, -1, 1, kDegresLiberteVarianceConnue, -1.959963984540054},
      {0.05, -1.5, 3, 10, 1.92568554521},
      {0.2, 1, 2, 10, std::sqrt(5 * (std::pow(0.2, -0.2) - 1))},
      {0.2, 1, 2, kDegresLiberteVarianceConnue, std::sqrt(-std::log(0.2)), statut_loi::Approche},
  };
  for (const Cas& c : cas) {
    int16_t err = 1;
    EXPECT_NEAR(TestDepuisProbabilite(c.p, c.d, c.df1, c.q, err), c.t, 1e-8) << c.df1 << " " << c.q << " " << c.d;
    EXPECT_EQ(err, c.statut) << c.df1 << " " << c.q << " " << c.d;
  }
}

// References: R's 2*(1-pt(2, 10)); with 2 degrees of freedom Student's p is
// 1 - t/sqrt(2 + t²); the F tails as above.
TEST_F(DataConversions, PValueFromTest) {
  struct Cas {
    double t, df1, q, p;
    int16_t statut = 0;
  };
  const Cas cas[] = {
      {2, 1, 10, 0.0733880347707},
      {-2, 1, 10, 0.0733880347707},
      {1, 1, 2, 1 - 1 / std::sqrt(3.0)},
      {1.959963984540054, 1, kDegresLiberteVarianceConnue, 0.05},
      {1.5, 2, 10, std::pow(1.45, -5)},
      {1.5, 2, kDegresLiberteVarianceConnue, std::exp(-2.25), statut_loi::Approche},
  };
  for (const Cas& c : cas) {
    int16_t err = 1;
    EXPECT_NEAR(ProbabiliteDepuisTest(c.t, c.df1, c.q, err), c.p, 1e-10) << c.t << " " << c.df1 << " " << c.q;
    EXPECT_EQ(err, c.statut) << c.t << " " << c.df1 << " " << c.q;
  }
  // The F form there and back.
  int16_t err = 0;
  EXPECT_NEAR(ProbabiliteDepuisTest(TestDepuisProbabilite(0.05, 1, 3, 10, err), 3, 10, err), 0.05, 1e-9);
}

TEST(DataForms, ShownAndKeptForms) {
  EXPECT_EQ(TexteForme(0.5, 0), "0.5");
  EXPECT_EQ(TexteForme(0.5, 1), "0.25");
  EXPECT_EQ(TexteForme(0.5, 2), "4");
  for (int16_t forme = 0; forme <= 2; ++forme) EXPECT_EQ(TexteForme(0, forme), "") << forme;

  EXPECT_EQ(TagDepuisSaisie("0.5", 0.5, 0), "0.5");
  EXPECT_EQ(TagDepuisSaisie("4", 4, 1), "2");
  EXPECT_EQ(TagDepuisSaisie("16", 16, 2), "0.25");
  EXPECT_EQ(TagDepuisSaisie("4", 4, 2), "0.5");
  EXPECT_EQ(TagDepuisSaisie("0", 0, 2), "1E+300");
  EXPECT_EQ(TagDepuisSaisie("", 0, 1), "0");
  EXPECT_EQ(ValeurGardee(0, 2), kEchelleInfinie);
}

}  // namespace
