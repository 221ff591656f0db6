// The discriminant analysis end to end through the engine's entry. Reference
// values: the eigenvalues of E^-1 H (R's eigen(solve(W) %*% H)), their share
// of the trace and the canonical correlations sqrt(l / (1 + l)), recomputed in
// python3 with mpmath; for one derived value sqrt(SS_A / SS_total).
#include <string>

#include "engine/analyses/analysis_stage.h"
#include "engine/language/tests/run_fixture.h"

namespace {

using tarvo::EngineLanguage;

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }
int Count(const std::string& text, const std::string& part) {
  int n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

class DiscriminantRun : public tarvo::testing::RunFixture {
 protected:
  void TearDown() override {
    tarvo::analysisSeams = tarvo::AnalysisSeams{};
    RunFixture::TearDown();
  }
  Run Analyse(const std::string& data, const std::string& names, int dependents, const std::string& comp,
              EngineLanguage language = EngineLanguage::French) {
    Put("data.don", data);
    const bool fr = language == EngineLanguage::French;
    return RunProgram(std::string(fr ? "$PROB OBJETS=" : "$PROB OBJECTS=") + std::to_string(dependents + 1) +
                          (fr ? "; FICHIER=data.don;\r\n$OBJETS NOMS=GRP," : "; FILE=data.don;\r\n$OBJECTS NAMES=GRP,") +
                          names + (fr ? ";$/\r\n$PLAN GFAC=1; DEP=" : ";$/\r\n$DESIGN GFAC=1; DEP=") +
                          std::to_string(dependents) + "; GSYM=A;$/\r\n" + comp + "$/\r\n$STOP$/\r\n",
                      language, &tarvo::ZepStage());
  }
};

// Three groups of five, two dependents; with copy the second is the first.
std::string D5(bool copy = false) {
  const char* y1[] = {"5.1", "4.8", "5.6", "5.0", "4.6", "6.0", "6.4", "5.7", "6.2", "5.9", "5.5", "5.2", "6.1", "5.8", "5.3"};
  const char* y2[] = {"3.2", "3.6", "3.1", "3.9", "3.4", "2.9", "3.3", "2.6", "3.0", "3.5", "3.8", "4.1", "3.6", "4.3", "3.7"};
  std::string data;
  for (int i = 0; i < 15; ++i) data += std::to_string(i / 5 + 1) + " " + y1[i] + " " + (copy ? y1[i] : y2[i]) + "\r\n";
  return data;
}
const std::string kD1 = "1 4.1\r\n1 5.3\r\n1 6.0\r\n1 4.8\r\n2 6.2\r\n2 7.1\r\n2 5.9\r\n2 6.8\r\n2 7.4\r\n"
                        "3 5.0\r\n3 4.2\r\n3 4.9\r\n3 5.5\r\n3 3.8\r\n3 4.6\r\n";

const std::string kHeader = "         -------------------------------------\r\n"
                            "         |val.propre|% trace|%cumul\xe9|corr.can|\r\n"
                            "         -------------------------------------\r\n";

TEST_F(DiscriminantRun, TwoDiscriminantVariablesOfThreeGroups) {
  const Run run = Analyse(D5(), "Y1,Y2", 2, "$COMP DISCRIMINANTE; FORMULES = A;");
  ASSERT_EQ(run.status, 0) << run.log;
  const std::string& l = run.listing;
  ASSERT_TRUE(Has(l, "              *******************************\r\n"
                     "              ***  ANALYSE DISCRIMINANTE  ***\r\n"))
      << l;
  const std::string analysis = l.substr(l.find("ANALYSE DISCRIMINANTE"));
  for (const char* title : {"Variables Discriminantes: Coefficients de d\xe9rivation Standardis\xe9s\r\n",
                            "Variables Discriminantes: Coefficients de d\xe9rivation Calibr\xe9s\r\n",
                            "Variables Discriminantes: Corr\xe9lations avec les Variables\r\n",
                            "Coefficients de d\xe9rivation sur les Groupes\r\n"})
    EXPECT_TRUE(Has(analysis, title)) << title << analysis;
  // The leading unit eigenvector of E^-1/2 H E^-1/2, E^-1/2 times it, and the
  // correlations of the first discriminant variable with Y1 and Y2 (mpmath).
  EXPECT_TRUE(Has(analysis, "\r\n#  1      0.8420209    -0.5394449    \r\n#  2 ")) << analysis;
  EXPECT_TRUE(Has(analysis, "\r\n#  1       2.379011     -1.542448    \r\n"));
  EXPECT_TRUE(Has(analysis, "\r\n#  1      0.8696916    -0.5865244    \r\n"));
  // Eigenvalues 2.107830 and 1.062788 of E^-1 H: 66.48 % and 33.52 % of the
  // trace, canonical correlations 0.82355 and 0.71779.
  const std::size_t table = analysis.find(kHeader);
  ASSERT_NE(table, std::string::npos) << analysis;
  const std::string rows = analysis.substr(table + kHeader.size());
  EXPECT_EQ(rows.substr(0, 10), "#  1     |");
  EXPECT_TRUE(Has(rows, "|  66.48|  66.48| 0.82355|*|" + std::string(25, '*') + "\r\n#  2     |")) << rows;
  EXPECT_TRUE(Has(rows, "|  33.52| 100.00| 0.71779|*|" + std::string(13, '*') + "\r\n \r\n"
                        "         -------------------------------------\r\nTrace    |"))
      << rows;
}

TEST_F(DiscriminantRun, OneDerivedValue) {
  // D1, A: ndim 1, one eigen row and no trace row; sqrt(11.88467 / 17.196) = 0.83134.
  const Run run = Analyse(kD1, "Y", 1, "$COMP DISCRIMINANTE; FORMULES = A;");
  ASSERT_EQ(run.status, 0) << run.log;
  const std::string& l = run.listing;
  const std::size_t table = l.find(kHeader);
  ASSERT_NE(table, std::string::npos) << l;
  const std::string rows = l.substr(table + kHeader.size());
  EXPECT_TRUE(Has(rows.substr(0, rows.find("\r\n")), "| 100.00| 100.00| 0.83134|*|" + std::string(25, '*'))) << rows;
  EXPECT_FALSE(Has(rows, "Trace    |"));
  EXPECT_EQ(Count(l, "#  1     |"), 1);
}

TEST_F(DiscriminantRun, SingularCovariancesVetoTheAnalysis) {
  const Run run = Analyse(D5(true), "Y1,Y2", 2, "$COMP DISCRIMINANTE; FORMULES = A;");
  ASSERT_EQ(run.status, 0) << run.log;
  EXPECT_TRUE(Has(run.listing, "*** Inversion de racine carr\xe9" "e de matrice impossible (code")) << run.listing;
  EXPECT_FALSE(Has(run.listing, "ANALYSE DISCRIMINANTE"));
}

TEST_F(DiscriminantRun, ReducedProtocolSavedAndListed) {
  const Run run = Analyse(D5(), "Y1,Y2", 2, "$COMP DISCRIMINANTE; PROTOCOLE; PFICHIER=Red.txt; FORMULES = A;");
  ASSERT_EQ(run.status, 0) << run.log;
  EXPECT_TRUE(Has(run.listing, "\r\n... Nombre de sujets sauvegard\xe9s :       15\r\n"
                               "... (Il s'agit du protocole \"r\xe9" "duit\")\r\n"))
      << run.listing;
  const std::string saved = Read("Red.txt");
  // Label, weight, 0 in place of the group weight, group, its factor value; the two scores.
  EXPECT_EQ(saved.substr(0, 70), "00000001   1.000000       0.000000       1.000000       1.000000    \r\n") << saved;
  EXPECT_EQ(Count(saved, "   1.000000       0.000000    "), 15) << saved;
  // The listing shows the 15 reduced records from its own copy, with the
  // labels of the discriminant variables.
  const std::string listed = run.listing.substr(run.listing.find("Protocole d\xe9riv\xe9\r\n"));
  EXPECT_TRUE(Has(listed, "Sujet    Groupe       Poids        #  1           #  2    \r\n")) << listed;
  EXPECT_TRUE(Has(listed, "00000015 a3 ")) << listed;
  EXPECT_TRUE(Has(listed, "]]\r\n"));
}

TEST_F(DiscriminantRun, OneGroupSideColumnAndNoDifference) {
  // One group at four occasions, B: a single group-side column summing to 1,
  // so no group-coefficient table and no canonical correlation.
  Put("data.don", "1 10 11 11 12\r\n1 9 11 10 10\r\n1 11 10 12 13\r\n1 8 10 9 11\r\n1 10 12 11 11\r\n"
                  "1 12 11 13 12\r\n1 9 9 10 12\r\n1 11 12 11 13\r\n");
  const Run one = RunProgram("$PROB OBJETS=5; FICHIER=data.don;\r\n$OBJETS NOMS=GRP,Y1,Y2,Y3,Y4;$/\r\n"
                             "$PLAN GFAC=1; DEP=1; OCCA=4; GSYM=A; OSYM=B;$/\r\n$COMP DISCRIMINANTE; FORMULES = B;$/\r\n"
                             "$STOP$/\r\n",
                             EngineLanguage::French, &tarvo::ZepStage());
  ASSERT_EQ(one.status, 0) << one.log;
  ASSERT_TRUE(Has(one.listing, "ANALYSE DISCRIMINANTE")) << one.listing;
  EXPECT_FALSE(Has(one.listing, "Coefficients de d\xe9rivation sur les Groupes\r\n"));
  EXPECT_TRUE(Has(one.listing, "| 100.00| 100.00|ind\xe9" "fini|*|" + std::string(25, '*') + "\r\n")) << one.listing;

  // Equal occasion means: no difference to share out, one "*" and 0 %.
  Put("data.don", "1 1 2 3 4\r\n1 2 3 4 1\r\n1 3 4 1 2\r\n1 4 1 2 3\r\n1 4 3 2 1\r\n1 3 2 1 4\r\n1 2 1 4 3\r\n"
                  "1 1 4 3 2\r\n");
  const Run none = RunProgram("$PROB OBJETS=5; FICHIER=data.don;\r\n$OBJETS NOMS=GRP,Y1,Y2,Y3,Y4;$/\r\n"
                              "$PLAN GFAC=1; DEP=1; OCCA=4; GSYM=A; OSYM=B;$/\r\n$COMP DISCRIMINANTE; FORMULES = B;$/\r\n"
                              "$STOP$/\r\n",
                              EngineLanguage::French, &tarvo::ZepStage());
  EXPECT_TRUE(Has(none.listing, "|   0.00|   0.00|ind\xe9" "fini|*|\r\n")) << none.listing;

  // Three groups with the same mean: C C' is zero and has no eigenvectors.
  const Run equal = Analyse("1 4\r\n1 5\r\n1 6\r\n2 3\r\n2 5\r\n2 7\r\n3 4.5\r\n3 5\r\n3 5.5\r\n", "Y", 1,
                            "$COMP DISCRIMINANTE; PFICHIER=Red.txt; FORMULES = A;");
  ASSERT_EQ(equal.status, 0) << equal.log;
  EXPECT_TRUE(Has(equal.listing, "\r\n                     *** Probl\xe8me dans Vecteurs Propres (code    1).\r\n"
                                 "                     ==> Proc\xe9" "dure interrompue.\r\n"))
      << equal.listing;
  EXPECT_TRUE(Has(equal.log, "*** Probl\xe8me dans Vecteurs Propres")) << equal.log;
  EXPECT_FALSE(Has(equal.listing, "val.propre"));
  EXPECT_FALSE(Has(equal.listing, "Nombre de sujets sauvegard"));
}

TEST_F(DiscriminantRun, EnglishTexts) {
  const Run run = Analyse(D5(), "Y1,Y2", 2, "$COMP DISCRIMINANT; FORMULAS = A;", EngineLanguage::English);
  ASSERT_EQ(run.status, 0) << run.log;
  EXPECT_TRUE(Has(run.listing, "***  DISCRIMINANT ANALYSIS  ***")) << run.listing;
  EXPECT_TRUE(Has(run.listing, "Discriminant Variables: Standardized Coefficients of derivation\r\n"));
  EXPECT_TRUE(Has(run.listing, "         |eigen val.|% trace|%cumul.|can.corr|\r\n"));
}

}  // namespace
