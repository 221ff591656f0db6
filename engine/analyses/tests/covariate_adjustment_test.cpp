// The covariate adjustment end to end through the engine's entry. Reference
// values: R's lm(Y ~ X + A) on two groups of six with one covariate.
#include <string>

#include "engine/analyses/analysis_stage.h"
#include "engine/language/tests/run_fixture.h"

namespace {

using tarvo::EngineLanguage;

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

class CovariateRun : public tarvo::testing::RunFixture {
 protected:
  // The seams are global and outlive a test, so they are put back to their defaults before the
  // base fixture cleans up.
  void TearDown() override {
    tarvo::analysisSeams = tarvo::AnalysisSeams{};
    RunFixture::TearDown();
  }
  // The data lines hold group, Y and X in that order, to match NOMS. The comparison is passed
  // without its closing "$/", which is added here.
  Run Analyse(const std::string& data, const std::string& comp, EngineLanguage language = EngineLanguage::French) {
    Put("data.don", data);
    return RunProgram("$PROB OBJETS=3; FICHIER=data.don;\r\n$OBJETS NOMS=GRP,Y,X;$/\r\n"
                      "$PLAN GFAC=1; DEP=1; COV=1; GSYM=A;$/\r\n" + comp + "$/\r\n$STOP$/\r\n",
                      language, &tarvo::ZepStage());
  }
};

// Group, Y, X.
const std::string kD4 = "1 10 3\r\n1 13 5\r\n1 11 4\r\n1 14 6\r\n1 9 2\r\n1 12 5\r\n"
                        "2 12 4\r\n2 15 6\r\n2 14 5\r\n2 16 7\r\n2 13 5\r\n2 15 6\r\n";

// The search resumes one character after each match, so overlapping matches would be counted too.
int Count(const std::string& text, const std::string& part) {
  int n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

TEST_F(CovariateRun, OneCovariateOfTwoGroups) {
  const Run run = Analyse(kD4, "$COMP FORMULES = A;");
  ASSERT_EQ(run.status, 0) << run.log;
  const std::string& l = run.listing;
  // This must be an assertion that ends the test: without the heading, the find below returns npos
  // and substr throws.
  ASSERT_TRUE(Has(l, "\r\n   " + std::string(65, '*') + "\r\n  *********  VARIABLES conditionn\xe9" "es par les COVARIABLES  *********\r\n"
                     " " + std::string(65, '*') + "\r\n"))
      << l;
  // Cutting the listing at the heading keeps figures printed before it from satisfying the checks
  // on the adjusted analysis.
  const std::string adjusted = l.substr(l.find("VARIABLES conditionn"));
  // The pooled within-group slope and its t on 12 - 2 - 1 = 9 df.
  EXPECT_TRUE(Has(adjusted, "Coefficients de r\xe9gression\r\n           Y       \r\n           --------\r\n"
                            "X          1.285714    \r\n"))
      << adjusted;
  EXPECT_TRUE(Has(adjusted, "\r\n>>>>>>>>>>>>> PROCEDURES SUR LES COEFFICIENTS DE REGRESSION\r\n"));
  // Within groups the sum of products is 13.5 + 7.5 = 21 and that of X is 10.8333 + 5.5 = 16.3333,
  // so the slope is 1.2857. The residual sum 28.3333 - 27 = 1.3333 on 9 df gives a mean square of
  // 0.148148; then sqrt(0.148148 / 16.3333) = 0.095238 and t = 13.5. The second figure is the
  // slope over the residual standard deviation 0.3849.
  EXPECT_TRUE(Has(adjusted, "       1.2857       3.3404      0.95238E-01  13.5000    9.00  0.0000  \r\n"));
  // The adjusted group effect: its scale sqrt(MSE (1/6 + 1/6 + (x1 - x2)^2 / SSx)).
  EXPECT_TRUE(Has(adjusted, "\r\n>>>>>>>>>>>>> PROCEDURES SUR LES VARIABLES\r\n"));
  // The raw difference 11.5 - 14.1667 = -2.6667 is corrected by 1.285714 x 1.3333 = 1.7143, which
  // leaves -0.95238. Dividing by 0.3849 gives -2.4744, and by the scale 0.25594 gives t = -3.721.
  EXPECT_TRUE(Has(adjusted, "     -0.95238      -2.4744      0.25594      -3.7210    9.00  0.0024  \r\n")) << adjusted;
}

TEST_F(CovariateRun, AdjustmentImpossible) {
  // Three subjects less two groups less one covariate leave 0 residual degrees of freedom. The run
  // still ends with status 0: only the adjustment is given up.
  const Run few = Analyse("1 10 3\r\n1 13 5\r\n2 12 4\r\n", "$COMP FORMULES = A;");
  ASSERT_EQ(few.status, 0) << few.log;
  const std::string tooFew = "\r\n*** Le nombre de sujets est insuffisant par rapport\r\n"
                             "au nombre de covariables et au dl des Occasions.\r\n"
                             "==> L'ajustement par les covariables est impossible.\r\n";
  EXPECT_TRUE(Has(few.listing, tooFew)) << few.listing;
  EXPECT_TRUE(Has(few.log, tooFew)) << few.log;
  EXPECT_FALSE(Has(few.listing, "PROCEDURES"));

  // Here 6 - 2 - 1 = 3 degrees of freedom would be enough, but X is 5 for everyone, so its
  // within-group variance is 0 and cannot be inverted.
  const Run constant = Analyse("1 10 5\r\n1 13 5\r\n1 11 5\r\n2 12 5\r\n2 15 5\r\n2 14 5\r\n", "$COMP FORMULES = A;");
  ASSERT_EQ(constant.status, 0) << constant.log;
  EXPECT_TRUE(Has(constant.listing, "*** L'inverse de la racine carr\xe9" "e de la matrice\r\n"
                                    "de variances-covariances des COVARIABLES n'a pu \xea" "tre calcul\xe9" "e\r\n"
                                    "==> L'ajustement par les covariables est impossible.\r\n"))
      << constant.listing;
  EXPECT_FALSE(Has(constant.listing, "VARIABLES conditionn"));
}

TEST_F(CovariateRun, SameOccasionSideTwice) {
  // The second comparison reuses the first one's regression: no coefficients
  // nor "PROCEDURES" headings, the adjusted analysis all the same.
  const Run run = Analyse(kD4, "$COMP FORMULES = A ? A;");
  ASSERT_EQ(run.status, 0) << run.log;
  EXPECT_EQ(Count(run.listing, "Coefficients de r\xe9gression\r\n"), 1) << run.listing;
  // One heading for the coefficients and one for the variables, both from the first comparison.
  EXPECT_EQ(Count(run.listing, ">>>>>>>>>>>>> PROCEDURES SUR LES "), 2);
  EXPECT_EQ(Count(run.listing, "     -0.95238      -2.4744      0.25594      -3.7210    9.00  0.0024  \r\n"), 2);
}

TEST_F(CovariateRun, ReducedProtocolSavedAndListed) {
  // Subject 1: 10 - (3 - 4.833333) x 1.285714, c the mean of the two
  // groups' covariate means 25/6 and 33/6.
  const Run run = Analyse(kD4, "$COMP PROTOCOLE; PFICHIER=Adj.txt; FORMULES = A;");
  ASSERT_EQ(run.status, 0) << run.log;
  EXPECT_TRUE(Has(run.listing, "\r\n... Nombre de sujets sauvegard\xe9s :       12\r\n")) << run.listing;
  const std::string saved = Read("Adj.txt");
  // The label, weights, group and factor take the first line of a record and the adjusted value
  // the second, so twelve subjects make 24 line ends.
  EXPECT_EQ(Count(saved, "\r\n"), 2 * 12) << saved;  // two lines a record
  EXPECT_TRUE(Has(saved, "       12.35714    \r\n")) << saved;
  // Starts at the title of the listed protocol, so the value is looked for in that table rather
  // than anywhere in the listing.
  const std::string listed = run.listing.substr(run.listing.find("Protocole d\xe9riv\xe9\r\n"));
  EXPECT_TRUE(Has(listed, "00000001 a1 ")) << listed;
  EXPECT_TRUE(Has(listed, "12.35714")) << listed;
  EXPECT_TRUE(Has(listed, "]]\r\n"));
}

TEST_F(CovariateRun, EnglishTexts) {
  // Analyse also writes the data file; this test goes round it to give an English program and so
  // has to write the file itself.
  Put("data.don", kD4);
  const Run run = RunProgram("$PROB OBJECTS=3; FILE=data.don;\r\n$OBJECTS NAMES=GRP,Y,X;$/\r\n"
                             "$DESIGN GFAC=1; DEP=1; COV=1; GSYM=A;$/\r\n$COMP FORMULAS = A;$/\r\n$STOP$/\r\n",
                             EngineLanguage::English, &tarvo::ZepStage());
  ASSERT_EQ(run.status, 0) << run.log;
  EXPECT_TRUE(Has(run.listing, "  **************  VARIABLES adjusted for COVARIATES  **************\r\n")) << run.listing;
  EXPECT_TRUE(Has(run.listing, "\r\nCoefficients of regression\r\n"));
  EXPECT_TRUE(Has(run.listing, "\r\n>>>>>>>>>>>>> PROCEDURES FOR COEFFICIENTS OF REGRESSION\r\n"));
  EXPECT_TRUE(Has(run.listing, "\r\n>>>>>>>>>>>>> PROCEDURES FOR VARIABLES\r\n"));
}

}  // namespace
