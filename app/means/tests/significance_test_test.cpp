#include "app/means/significance_test.h"

#include <gtest/gtest.h>

#include "app/distributions/codes/distribution_codes.h"
// The F and correlation laws call libelemfn.so and libsfcore.so of the build.
#include "app/distributions/tests/built_libraries.h"
#include "app/texts/interface_words.h"

namespace {

TEST(SignificanceTest, MarksByInterval) {
  const std::pair<double, const char*> cas[] = {{0, "***"},   {0.001, "***"}, {0.0011, "**"}, {0.01, "**"},
                                                {0.05, "*"},  {0.07, "QS"},   {0.1, "QS"},    {0.5, "NS"},
                                                {1, "NS"},    {-0.2, ""},     {1.5, ""}};
  for (const auto& [p, mark] : cas) EXPECT_EQ(MarqueSignification(p), mark) << p;
}

// References: the F tails from the closed form of Student's law with an even
// number of degrees of freedom (R's pf gives the same digits); Pr(R > -0.2)
// for 10 pairs and rho 0.5 by Simpson's rule on Fisher's integral form of the
// density of r.
TEST(SignificanceTest, PValueByKindOfTest) {
  ASSERT_TRUE(BibliothequesConstruites());
  InitialiseCodesDistributions();
  int16_t err = 0;
  double F = 4;
  EXPECT_NEAR(ProbabiliteSignification(0, 2, F, 0, 1, 20, 1, 1e-6, err), 0.05926553544657032, 1e-7);
  EXPECT_EQ(err, 0);
  EXPECT_NEAR(ProbabiliteSignification(0, 1.5, F, 0, 2, 20, 1, 1e-6, err), 0.03457161303360779, 1e-7);
  EXPECT_EQ(F, 4);
  EXPECT_NEAR(ProbabiliteSignification(3, 0.5, F, 0, 1, 20, 18, 1e-6, err), 0.024769558804109804, 1e-7);
  EXPECT_NEAR(F, 6, 1e-14);
  F = 4;
  EXPECT_NEAR(ProbabiliteSignification(1, -0.2, F, 0.5, 1, 9, 8, 1e-6, err), 0.9808542419667025, 1e-6);
  EXPECT_NEAR(ProbabiliteSignification(2, -0.2, F, 0.5, 1, 9, 8, 1e-6, err), 1 - 0.9808542419667025, 1e-6);
  EXPECT_EQ(F, 4);
}

TEST(SignificanceTest, TitleBySuffixAndLanguage) {
  std::string suffixe;
  Langue = 0;
  EXPECT_EQ(TitreTestSignification(1, 2, 0, suffixe), "Test de &Signification usuel");
  EXPECT_EQ(suffixe, " et interprétation bayésienne");
  EXPECT_EQ(TitreTestSignification(4, 2, 0, suffixe), "Test de &Signification usuel");
  EXPECT_EQ(suffixe, " et correspondance bayésienne");
  EXPECT_EQ(TitreTestSignification(1, 0, 2, suffixe), "Test de &Signification");
  EXPECT_EQ(TitreTestSignification(1, 0, 0, suffixe), "Test de &Signification usuel");
  Langue = 1;
  EXPECT_EQ(TitreTestSignification(6, 0, 1, suffixe), "&Significance test");
  EXPECT_EQ(suffixe, " and Bayesian correspondence");
  EXPECT_EQ(TitreTestSignification(8, 0.1, 1, suffixe), "usual &Significance test");
  EXPECT_EQ(suffixe, " and Bayesian interpretation");
}

}  // namespace
