// The multivariate tests, end to end through the engine's entry and, for the
// cases no data set reaches, called directly. Reference values: R's
// anova.mlm(test = "Hotelling-Lawley") and summary(manova(Z ~ A), test = ...)
// on a full set of occasion contrasts Z, recomputed in python3 with mpmath
// (the eigenvalues of E^-1 H, Rao's F and the incomplete beta ratio).
#include <cstring>
#include <string>
#include <vector>

#include "app/platform/runtime/number_text.h"
#include "engine/analyses/analysis_stage.h"
#include "engine/analyses/analysis_state.h"
#include "engine/analyses/per_comparison_analysis.h"
#include "engine/language/tests/listing_fixture.h"
#include "engine/language/tests/run_fixture.h"
#include "engine/runtime/units.h"

namespace {

using tarvo::EngineLanguage;

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

class MultivariateRun : public tarvo::testing::RunFixture {
 protected:
  void TearDown() override {
    tarvo::analysisSeams = tarvo::AnalysisSeams{};
    RunFixture::TearDown();
  }
  // Group factor GRP (A); design: the rest of the design paragraph.
  Run Analyse(const std::string& data, const std::string& names, int objects, const std::string& design,
              const std::string& comp, EngineLanguage language = EngineLanguage::French) {
    Put("data.don", data);
    const bool fr = language == EngineLanguage::French;
    return RunProgram(std::string(fr ? "$PROB OBJETS=" : "$PROB OBJECTS=") + std::to_string(objects) +
                          (fr ? "; FICHIER=data.don;\r\n$OBJETS NOMS=GRP," : "; FILE=data.don;\r\n$OBJECTS NAMES=GRP,") +
                          names + (fr ? ";$/\r\n$PLAN GFAC=1; " : ";$/\r\n$DESIGN GFAC=1; ") + design + "$/\r\n" +
                          (fr ? "$BAYES FICHIER=r.bay;\r\n" : "$BAYES FILE=r.bay;\r\n") + comp + "$/\r\n$STOP$/\r\n",
                      language, &tarvo::ZepStage());
  }
};

// One group of 8 subjects at 4 occasions.
const std::string kD2 = "1 10 11 11 12\r\n1 9 11 10 10\r\n1 11 10 12 13\r\n1 8 10 9 11\r\n1 10 12 11 11\r\n"
                        "1 12 11 13 12\r\n1 9 9 10 12\r\n1 11 12 11 13\r\n";
// 20 subjects in groups of 5 at 4 occasions.
std::string D3() {
  std::string data;
  for (int i = 1; i <= 20; ++i) {
    const int g = (i + 4) / 5;
    data += std::to_string(g);
    for (int t = 1; t <= 4; ++t) {
      const std::string value = " " + vb::FixedDigits(10 + 0.15 * g * t + 0.4 * ((i * (t + 1) + 3 * t) % 7), 2);
      data += value;
    }
    data += "\r\n";
  }
  return data;
}
// Three groups of five, two dependents; with copy the second is the first.
std::string D5(bool copy = false) {
  const char* y1[] = {"5.1", "4.8", "5.6", "5.0", "4.6", "6.0", "6.4", "5.7", "6.2", "5.9", "5.5", "5.2", "6.1", "5.8", "5.3"};
  const char* y2[] = {"3.2", "3.6", "3.1", "3.9", "3.4", "2.9", "3.3", "2.6", "3.0", "3.5", "3.8", "4.1", "3.6", "4.3", "3.7"};
  std::string data;
  for (int i = 0; i < 15; ++i)
    data += std::to_string(i / 5 + 1) + " " + y1[i] + " " + (copy ? y1[i] : y2[i]) + "\r\n";
  return data;
}
const std::string kOccasions = "DEP=1; OCCA=4; GSYM=A; OSYM=B;";

TEST_F(MultivariateRun, HotellingOfOneGroupOverOccasions) {
  // D2, B: T2 on 3 and 5 df; scale sqrt(7 (1/8) / 5), indicator sqrt(tr / 3)
  // with tr the mean contrasts' quadratic form in the inverse covariance.
  const Run run = Analyse(kD2, "Y1,Y2,Y3,Y4", 5, kOccasions, "$COMP FORMULES = B;");
  ASSERT_EQ(run.status, 0) << run.log;
  EXPECT_TRUE(Has(run.listing, "Y1      \r\n========\r\n \r\n"
                               "         Effet calibr\xe9: indicateur num\xe9rique de grandeur =   1.837743    \r\n \r\n"
                               "@002                   Echelle    Rapport F     dl1     dl2    Proba\r\n"
                               "                       -------    ---------     ---     ---    -----\r\n"
                               "                       0.41833      19.2989    3.00    5.00   0.0035  \r\n"
                               "                  Pr(|effet vrai - effet obs| <"))
      << run.listing;
  // One group: no heading of equal covariances; one component: no circularity.
  EXPECT_FALSE(Has(run.listing, "Avec \xe9galit\xe9 des variances-covariances"));
  EXPECT_FALSE(Has(run.listing, "condition de circularit\xe9"));
  const std::string bayes = Read("r.bay");
  EXPECT_TRUE(Has(bayes, "\r\n@002   1   0   0   1   0   Y1      \r\n"
                         "      0.18377428684598D+01  0.10000000000000D+01  0.35355339059327D+00\r\n"
                         "      0.35355339059327D+00  0.70000000000000D+01     1     3\r\n"))
      << bayes;
}

TEST_F(MultivariateRun, WilksTraceAndLargestRootOfAnInteraction) {
  const Run run = Analyse(D3(), "Y1,Y2,Y3,Y4", 5, kOccasions, "$COMP FORMULES = A.B;");
  ASSERT_EQ(run.status, 0) << run.log;
  // Wilks 0.571172 with Rao's F (v = sqrt(77/13)), T = 16 x 0.7122428, theta = 0.6546721 / 1.6546721.
  EXPECT_TRUE(Has(run.listing, "             Statistique      Rapport F     dl1     dl2    Proba\r\n"
                               "                 -----------      ---------     ---     ---    -----\r\n"
                               "         Lb Wilks 0.571172           0.9839    9.00   34.22   0.4706 A\r\n"
                               "         Trace     11.3959    "))
      << run.listing;
  EXPECT_TRUE(Has(run.listing, "         VP max.  0.395651    \r\n"));
}

TEST_F(MultivariateRun, WholeBlockOfTwoVariablesAndASingularCovariance) {
  const Run run = Analyse(D5(), "Y1,Y2", 3, "DEP=2; GSYM=A;", "$COMP FORMULES = A;");
  ASSERT_EQ(run.status, 0) << run.log;
  EXPECT_TRUE(Has(run.listing, "         Lb Wilks 0.155987           8.4258    4.00   22.00   0.0003  \r\n")) << run.listing;

  const Run singular = Analyse(D5(true), "Y1,Y2", 3, "DEP=2; GSYM=A;", "$COMP FORMULES = A;");
  EXPECT_TRUE(Has(singular.listing, "          *** Inversion de racine carr\xe9" "e de matrice impossible (code"))
      << singular.listing;
  EXPECT_TRUE(Has(singular.listing, ").\r\n              Pas de test.\r\n"));
}

TEST_F(MultivariateRun, EnglishTexts) {
  const Run run = Analyse(D5(), "Y1,Y2", 3, "DEP=2; GSYM=A;", "$COMP FORMULAS = A;", EngineLanguage::English);
  ASSERT_EQ(run.status, 0) << run.log;
  EXPECT_TRUE(Has(run.listing, "              With homogeneity of within-group variances-covariances\r\n              " +
                                   std::string(57, '=') + "\r\n \r\n"
                                   "         Calibrated effect: numerical index of magnitude ="))
      << run.listing;
  EXPECT_TRUE(Has(run.listing, "             Statistic          F Ratio     df1     df2    Proba\r\n"
                               "                 ---------          -------     ---     ---    -----\r\n"
                               "         Wilks'L  0.155987           8.4258    4.00   22.00   0.0003  \r\n"));
  EXPECT_TRUE(Has(run.listing, "         Max. EV  0.678232    \r\n"));
}

TEST_F(MultivariateRun, CircularityAndUnequalCovariancesOfTwoVariables) {
  // Two variables at four occasions, two groups of twelve: the whole block
  // of 6 derived variables is tested without and with circularity, and, the
  // groups being larger than 6 + 4, without equal covariance matrices.
  std::string data;
  for (int i = 1; i <= 24; ++i) {
    const int g = (i + 11) / 12;
    data += std::to_string(g);
    for (int t = 1; t <= 8; ++t) {
      const std::string value = " " + vb::FixedDigits(10 + 0.3 * g * (t % 4) + 0.5 * ((i * (t + 2) + 5 * t) % 9), 2);
      data += value;
    }
    data += "\r\n";
  }
  const Run run = Analyse(data, "Y1,Y2,Y3,Y4,Z1,Z2,Z3,Z4", 9, "DEP=2; OCCA=4; GSYM=A; OSYM=B;", "$COMP FORMULES = A.B;");
  ASSERT_EQ(run.status, 0) << run.log;
  const std::string& l = run.listing;
  const std::size_t block = l.find("ANALYSES SUR L'ENSEMBLE DES VARIABLES");
  ASSERT_NE(block, std::string::npos) << l;
  const std::string whole = l.substr(block);
  const std::size_t without = whole.find("--- Sans condition de circularit\xe9:\r\n");
  const std::size_t with = whole.find("--- Avec condition de circularit\xe9:\r\n");
  const std::size_t unequal = whole.find("Sans \xe9galit\xe9 des variances-covariances intra-groupes");
  ASSERT_NE(without, std::string::npos) << whole;
  ASSERT_NE(with, std::string::npos);
  ASSERT_NE(unequal, std::string::npos);
  EXPECT_LT(without, with);
  EXPECT_LT(with, unequal);
  // Hotelling without circularity on 6 and 17 df, the pooled test on 3
  // contrasts of 2 variables (Wilks on 6 df), the approximate F on 6.
  EXPECT_TRUE(Has(whole.substr(without, with - without), "    6.00   17.00   ")) << whole;
  EXPECT_TRUE(Has(whole.substr(with, unequal - with), "         Lb Wilks ")) << whole;
  EXPECT_TRUE(Has(whole.substr(with, unequal - with), "    6.00  130.00   ")) << whole;
  EXPECT_TRUE(Has(whole.substr(unequal), "                                  Rapport F     dl1     dl2    Proba\r\n"
                                         "                                  ---------     ---     ---    -----\r\n"));
  EXPECT_TRUE(Has(whole.substr(unequal), "    6.00")) << whole;
}

// A block called directly: the covariances the identity, E^-1/2 = I, so the
// effect matrix is B'B. F probabilities from mpmath's betainc.
class MultivariateCall : public tarvo::testing::ListingFixture {
 protected:
  void SetUp() override {
    ListingFixture::SetUp();
    tarvo::lstunt = tarvo::unit_numbers::kListing;
    tarvo::lstctl.pageLength = 500;
    tarvo::popts.prodfl = 1;
    tarvo::popts.bayfl = 0;
    tarvo::cmpst = tarvo::ComparisonCounts{1, 2, 3, 1, 1, 6, 0, 0, 1};
    for (int i = 1; i <= 3; ++i) std::memcpy(names[i].data(), "V       ", 8);
    arrays.names = names;
    arrays.ys2 = identity;
  }
  // s contrasts on p = k variables (one component each), m residual df.
  std::int32_t Test(std::int32_t s, std::int32_t k, double m, std::vector<double> B) {
    effects = std::move(B);
    calibrated.assign(effects.size(), 0.0);
    tarvo::MultivariateCall call;
    call.blocks = k;
    call.s = s;
    call.m = m;
    call.g = 1;
    call.tag = "&multiv.";
    call.B = effects.data();
    call.calibrated = calibrated.data();
    call.work = work;
    call.arrays = &arrays;
    return tarvo::ZepMvt(call);
  }
  tarvo::ObjectName names[4]{};
  double identity[6]{1, 0, 1, 0, 0, 1}, work[6]{};
  std::vector<double> effects, calibrated;
  tarvo::EffectInputs arrays;
};

TEST_F(MultivariateCall, HotellingDegreesOfFreedom) {
  // tr = 3, F = (3/3) / (10/8) on 3 and 8 df, scale sqrt(10/8).
  EXPECT_EQ(Test(1, 3, 10, {1, 1, 1}), 0);
  const std::string text = listing();
  EXPECT_TRUE(Has(text, "grandeur =   1.000000    \r\n \r\n    "));
  EXPECT_TRUE(Has(text, "                        1.1180       0.8000    3.00    8.00   0.5279  \r\n")) << text;
}

TEST_F(MultivariateCall, TraceWithoutEnoughDegreesOfFreedom) {
  // Singular values 2, 1, 0.5 on three contrasts, m = 6 = p + 3: Wilks
  // 1/((1 + 4/6)(1 + 1/6)(1 + 0.25/6)) approximate with v = sqrt(77/13), the
  // trace 5.25 without its F, theta = (4/6) / (1 + 4/6).
  EXPECT_EQ(Test(3, 3, 6, {2, 0, 0, 0, 1, 0, 0, 0, 0.5}), 0);
  const std::string text = listing();
  EXPECT_TRUE(Has(text, "indicateur num\xe9rique de grandeur =  0.7637626    \r\n")) << text;
  EXPECT_TRUE(Has(text, "         Lb Wilks 0.493714           0.3695    9.00    9.89   0.9249 A\r\n"
                        "         Trace     5.25000           0.0000    9.00    0.00  -1.0000 A\r\n"
                        "         VP max.  0.400000    \r\n"))
      << text;
}

TEST_F(MultivariateCall, TooFewResidualDegreesOfFreedom) {
  EXPECT_EQ(Test(1, 3, 2, {1, 1, 1}), 9999);
  // One block: nothing is printed but the failure.
  EXPECT_EQ(Test(1, 1, 0.4, {1}), 9999);
  const std::string text = listing();
  const std::string line = "              Effectif insuffisant. Pas de test.\r\n";
  EXPECT_TRUE(Has(text, "intra-groupes\r\n              " + std::string(52, '=') + "\r\n" + line + line)) << text;
  EXPECT_FALSE(Has(text, "indicateur"));
}

}  // namespace
