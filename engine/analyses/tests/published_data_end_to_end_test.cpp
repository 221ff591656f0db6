// Published data sets run end to end through the engine's entry, in both
// builds: one-part comparisons of groups (R's PlantGrowth), of occasions (R's
// sleep, the two drugs as occasions of the same subjects) and the intercept of
// a regression on a covariate (NIST StRD Norris), whose effects keep the sign
// of the mean or of the coefficient they estimate; the Norris slope and a
// sample of 120000 subjects, whose statistics and degrees of freedom are too
// wide for their listing fields, print in forms that fit behind a blank.
//
// Reference values, computed apart with mpmath at 40 digits: means, standard
// deviations (n - 1) and s / sqrt(n) from the data; the pooled standard
// deviation of PlantGrowth over its 27 df with the standard error of the
// mean of the three means s·sqrt(3 / 9 / 10); Student quantiles t(0.975; 9) =
// 2.2621571627982055, t(0.975; 27) = 2.0518305164802856 and t(0.975; 34) =
// 2.0322445093177190 from the regularised incomplete beta; the Norris
// estimates and standard deviations are NIST's certified values (B0 =
// -0.262323073774029 sd 0.232818234301152, B1 = 1.00211681802045 sd
// 0.429796848199937E-03, residual sd 0.884796396144373).
#include <string>

#include "engine/analyses/analysis_stage.h"
#include "engine/language/tests/run_fixture.h"

namespace {

using tarvo::EngineLanguage;

// Group and weight of R's PlantGrowth: ctrl, trt1, trt2.
const char* const kPlantGrowth =
    "1 4.17\r\n1 5.58\r\n1 5.18\r\n1 6.11\r\n1 4.50\r\n1 4.61\r\n1 5.17\r\n1 4.53\r\n1 5.33\r\n1 5.14\r\n"
    "2 4.81\r\n2 4.17\r\n2 4.41\r\n2 3.59\r\n2 5.87\r\n2 3.83\r\n2 6.03\r\n2 4.89\r\n2 4.32\r\n2 4.69\r\n"
    "3 6.31\r\n3 5.12\r\n3 5.54\r\n3 5.50\r\n3 5.37\r\n3 5.29\r\n3 4.92\r\n3 6.15\r\n3 5.80\r\n3 5.26\r\n";

// R's sleep: the extra hours of sleep of each subject under drug 1 and drug 2.
const char* const kSleep =
    "0.7 1.9\r\n-1.6 0.8\r\n-0.2 1.1\r\n-1.2 0.1\r\n-0.1 -0.1\r\n3.4 4.4\r\n3.7 5.5\r\n0.8 1.6\r\n0.0 4.6\r\n2.0 3.4\r\n";

// NIST's Norris: one group, y then x.
const char* const kNorris =
    "1 0.1 0.2\r\n1 338.8 337.4\r\n1 118.1 118.2\r\n1 888.0 884.6\r\n1 9.2 10.1\r\n1 228.1 226.5\r\n"
    "1 668.5 666.3\r\n1 998.5 996.3\r\n1 449.1 448.6\r\n1 778.9 777.0\r\n1 559.2 558.2\r\n1 0.3 0.4\r\n"
    "1 0.1 0.6\r\n1 778.1 775.5\r\n1 668.8 666.9\r\n1 339.3 338.0\r\n1 448.9 447.5\r\n1 10.8 11.6\r\n"
    "1 557.7 556.0\r\n1 228.3 228.1\r\n1 998.0 995.8\r\n1 888.8 887.6\r\n1 119.6 120.2\r\n1 0.3 0.3\r\n"
    "1 0.6 0.3\r\n1 557.6 556.8\r\n1 339.3 339.1\r\n1 888.0 887.2\r\n1 998.5 999.0\r\n1 778.9 779.0\r\n"
    "1 10.2 11.1\r\n1 117.6 118.3\r\n1 228.9 229.2\r\n1 668.4 669.1\r\n1 449.2 448.9\r\n1 0.2 0.5\r\n";

class PublishedData : public tarvo::testing::RunFixture, public ::testing::WithParamInterface<EngineLanguage> {
 protected:
  bool French() const { return GetParam() == EngineLanguage::French; }
  // A problem on data.don with the given objects, design and comparisons at
  // the 0.95 guarantee, its Bayes results in r.bay.
  Run Analyse(const std::string& data, int objects, const std::string& names, const std::string& design,
              const std::string& formulas, const std::string& options = "") {
    Put("data.don", data);
    const bool fr = French();
    const Run run = RunProgram(
        std::string(fr ? "$PROB OBJETS=" : "$PROB OBJECTS=") + std::to_string(objects) +
            (fr ? "; FICHIER=data.don;\r\n$OBJETS NOMS=" : "; FILE=data.don;\r\n$OBJECTS NAMES=") + names +
            ";$/\r\n" + (fr ? "$PLAN " : "$DESIGN ") + design + "$/\r\n" +
            (fr ? "$BAYES FICHIER=r.bay;\r\n$COMP FORMULES = " : "$BAYES FILE=r.bay;\r\n$COMP FORMULAS = ") + formulas +
            (fr ? "; GARANTIE=0.95;" : "; GUARANTEE=0.95;") + options + "$/\r\n$STOP$/\r\n",
        GetParam(), &tarvo::ZepStage());
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.log.find(French() ? "ERREUR" : "ERROR"), std::string::npos) << run.log;
    return run;
  }
  // The limits statement of an effect at the 0.95 guarantee, on its own line.
  std::string Limits(const std::string& lower, const std::string& upper) const {
    return std::string(French() ? 17 : 16, ' ') + "Pr(" + lower + (French() ? " <  effet vrai  < " : " <  true effect  < ") +
           upper + ") = 0.9500";
  }
  static bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }
};

INSTANTIATE_TEST_SUITE_P(Builds, PublishedData, ::testing::Values(EngineLanguage::French, EngineLanguage::English));

// Each group alone on its own 9 df, the mean of the three on the pooled 27:
// G1 = 5.032, limits 4.6148815557..5.4491184443 (t 27.290030, calibrated
// 8.629865); MEAG and G1_G2_G3 = 5.073, limits 4.8394768292..5.3065231708
// (t 44.573462); G3 = 5.526, limits 5.2094021454..5.8425978546.
TEST_P(PublishedData, OnePartComparisonsOfGroupsKeepTheSignOfTheirMean) {
  const Run run = Analyse(kPlantGrowth, 2, "G,Y", "GFAC=1; DEP=1;", French() ? "G1 ? MOYG ? G1_G2_G3 ? G3" : "G1 ? MEAG ? G1_G2_G3 ? G3");
  EXPECT_TRUE(Has(run.listing, "\r\n       5.0320       8.6299      0.18439      27.2900    9.00  0.0000  \r\n" +
                               Limits("4.61488156", "5.44911844")))
      << run.listing;
  const std::string mean = "\r\n       5.0730       8.1380      0.11381      44.5735   27.00  0.0000  \r\n" +
                           Limits("4.83947683", "5.30652317");
  const std::size_t first = run.listing.find(mean);
  ASSERT_NE(first, std::string::npos) << run.listing;
  EXPECT_NE(run.listing.find(mean, first + 1), std::string::npos) << run.listing;
  EXPECT_TRUE(Has(run.listing, "\r\n       5.5260       12.486      0.13995      39.4844    9.00  0.0000  \r\n" +
                               Limits("5.20940215", "5.84259785")));
  EXPECT_EQ(run.listing.find("-5.0"), std::string::npos);
  const std::string bayes = Read("r.bay");
  EXPECT_TRUE(Has(bayes, "\r\n@001   1   0   0   1   0   Y       \r\n      0.50320000000000D+01  0.58309137839241D+00"))
      << bayes;
  EXPECT_TRUE(Has(bayes, "\r\n@006   1   0   0   1   0   Y       \r\n      0.55260000000000D+01"));
}

// The intercept of the line through the three group means at abscissae 1,
// 2, 3: 5.073 - 2 × 0.247 = 4.579, coefficients (4/3, 1/3, -2/3), scale
// s·sqrt(21 / 90) = 0.30111855 on the pooled 27 df, limits
// 3.9611557647..5.1968442353.
TEST_P(PublishedData, TheInterceptOfARegressionOnTheGroupsKeepsItsSign) {
  const Run run = Analyse(kPlantGrowth, 2, "G,Y", "GFAC=1; DEP=1;", French() ? "ORDG" : "INTG",
                          French() ? " RABSCISSES=1,2,3;" : " XCOEFFICIENTS=1,2,3;");
  EXPECT_TRUE(Has(run.listing, "\r\n       4.5790       7.3455      0.30112      15.2066   27.00  0.0000  \r\n" +
                                   Limits("3.96115576", "5.19684424")))
      << run.listing;
}

// The first occasion alone: the mean 0.75 of drug 1 on the subjects' 9 df,
// limits -0.5297804135..2.0297804135 (t 1.3257101), as the Bayes file hands
// it on to the means window.
TEST_P(PublishedData, AOnePartComparisonOfOccasionsKeepsTheSignOfItsMean) {
  const Run run = Analyse(kSleep, 2, "X1,X2", French() ? "DEP=1; OCCA=2; ONOMS=DROGUE;" : "DEP=1; OCCA=2; ONAMES=DRUG;", "D1");
  EXPECT_TRUE(Has(run.listing, "\r\n      0.75000      0.41923      0.56573       1.3257    9.00  0.1088  \r\n" +
                               Limits("-0.5297804", "2.02978041")))
      << run.listing;
  EXPECT_TRUE(Has(Read("r.bay"), "\r\n@001   1   0   0   1   0   X1      \r\n      0.75000000000000D+00  0.17890096577592D+01"))
      << Read("r.bay");
}

// The group's effect adjusted for the covariate is the intercept of the
// regression: B0 = -0.262323 with its certified standard deviation 0.232818
// on 34 df, t -1.1267291, calibrated B0 / residual sd = -0.29647846, limits
// -0.7354666521..0.2108205046.
TEST_P(PublishedData, TheInterceptOfARegressionOnACovariateKeepsItsSign) {
  const Run run = Analyse(kNorris, 3, "G,Y,X", "GFAC=1; DEP=1; COVA=1;", "G1");
  EXPECT_TRUE(Has(run.listing, "\r\n     -0.26232     -0.29648      0.23282      -1.1267   34.00  0.1339  \r\n" +
                               Limits("-0.7354667", "0.21082050")))
      << run.listing;
}

// The slope: t = B1 / sd(B1) = 2331.6057859 and F = t² = 5436385.5408
// (NIST's regression sum of squares 4255954.13232369 over the residual mean
// square 26.6173985294224 / 34); its scale in exponent form no longer runs
// into the t, and the F no longer overflows its 8 columns.
TEST_P(PublishedData, TheStatisticsOfASteepSlopeFitTheirFields) {
  const Run run = Analyse(kNorris, 3, "G,Y,X", "GFAC=1; DEP=1; COVA=1;", "G1", " ANOVA;");
  EXPECT_TRUE(Has(run.listing, "\r\n       1.0021       1.1326      0.42980E-03 2331.606   34.00  0.0000  \r\n"))
      << run.listing;
  EXPECT_TRUE(Has(run.listing, std::string("\r\n Y       ") + (French() ? " Comparaison:" : " Comparison: ") +
                                   "  4255954.         1   4255954.     .54E+07  0.0000  \r\n" +
                                   (French() ? "          Adjointe   :" : "          Associated: ") +
                                   "  26.61740        34  0.7828647    \r\n"));
}

// Two groups of 60000, 0 and 1 in turn in the first, 1 and 2 in the second:
// the effect G1,G2 = -1 with s² = 60000 / (4 · 59999) on 119998 df, scale
// s·sqrt(2 / 60000) = 0.0028867754, t = -346.40727, F = t² = 119998 exactly.
TEST_P(PublishedData, DegreesOfFreedomOfALargeSampleFitTheirFields) {
  std::string data;
  for (int i = 0; i < 60000; ++i) data += "1 " + std::to_string(i % 2) + "\r\n2 " + std::to_string(1 + i % 2) + "\r\n";
  const Run run = Analyse(data, 2, "G,Y", "GFAC=1; DEP=1;", "G1,G2", " ANOVA;");
  EXPECT_TRUE(Has(run.listing, "\r\n      -1.0000      -2.0000      0.28868E-02 -346.407 119998.  0.0000  \r\n"))
      << run.listing;
  EXPECT_TRUE(Has(run.listing, std::string(French() ? " Comparaison:" : " Comparison: ") +
                                   "  30000.00         1   30000.00     119998.  0.0000  \r\n" +
                                   (French() ? "          Adjointe   :" : "          Associated: ") +
                                   "  30000.00    119998  0.2500042    \r\n"));
}

}  // namespace
