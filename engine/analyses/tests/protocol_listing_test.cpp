// The derived protocol listed after a comparison's analysis, run end to end
// through the engine's entry. The grand mean, the half range (three pooled
// within-group standard deviations) and the picture positions
// round((y - m) / (2h / 29)) were computed in python3 from the data.
#include <string>

#include "engine/analyses/analysis_stage.h"
#include "engine/language/tests/run_fixture.h"

namespace {

using tarvo::EngineLanguage;

class ProtocolListing : public tarvo::testing::RunFixture {
 protected:
  void TearDown() override {
    tarvo::analysisSeams = tarvo::AnalysisSeams{};
    RunFixture::TearDown();
  }
  // Group factor GRP (A) and the dependents names; comp: the comparisons paragraph.
  Run Analyse(const std::string& data, const std::string& names, int dependents, const std::string& comp,
              EngineLanguage language = EngineLanguage::French) {
    Put("data.don", data);
    const int objects = dependents + 1;
    return RunProgram("$PROB OBJETS=" + std::to_string(objects) + "; FICHIER=data.don;\r\n$OBJETS NOMS=GRP," + names +
                          ";$/\r\n$PLAN GFAC=1; DEP=" + std::to_string(dependents) + "; GSYM=A;$/\r\n" + comp +
                          "$/\r\n$STOP$/\r\n",
                      language, &tarvo::ZepStage());
  }
  static bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }
  static std::string After(const std::string& text, const std::string& from) {
    const std::size_t at = text.find(from);
    return at == std::string::npos ? std::string() : text.substr(at);
  }
};

const std::string kD1 = "1 4.1\r\n1 5.3\r\n1 6.0\r\n1 4.8\r\n2 6.2\r\n2 7.1\r\n2 5.9\r\n2 6.8\r\n2 7.4\r\n"
                        "3 5.0\r\n3 4.2\r\n3 4.9\r\n3 5.5\r\n3 3.8\r\n3 4.6\r\n";

TEST_F(ProtocolListing, GraphicFormOfOneDerivedValue) {
  const Run run = Analyse(kD1, "Y", 1, "$COMP PROTOCOLE; FORMULES = A1,A2;");
  ASSERT_EQ(run.status, 0) << run.log;
  // m = (5.05 + 6.68) / 2, h = 3 sqrt(pooled variance on 7 df); positions
  // -12 -4 1 -7 and 2 8 0 6 11, the group means at -6 and 6: subject 7 hides
  // the ":" and subject 8 its group's "O".
  EXPECT_TRUE(Has(run.listing,
                  "\r\nProtocole d\xe9riv\xe9\r\n================\r\n"
                  "   * = Sujet\r\n   O = Moyenne du groupe\r\n"
                  "   : = Moyenne g\xe9n\xe9rale (equipond\xe9ration) =   5.865000    \r\n"
                  "   | = Moyenne g\xe9n\xe9rale +/-   2.114643     (3.0 \xe9" "carts-types intra)\r\n"
                  " \r\nSujet    Groupe       Poids        Y       \r\n  \r\n"
                  "00000001 a1         1.000000       4.100000     | *     O     :             |\r\n"
                  "00000002 a1         1.000000       5.300000     |       O *   :             |\r\n"
                  "00000003 a1         1.000000       6.000000     |       O     :*            |\r\n"
                  "00000004 a1         1.000000       4.800000     |      *O     :             |\r\n"
                  "00000005 a2         1.000000       6.200000     |             : *   O       |\r\n"
                  "00000006 a2         1.000000       7.100000     |             :     O *     |\r\n"
                  "00000007 a2         1.000000       5.900000     |             *     O       |\r\n"
                  "00000008 a2         1.000000       6.800000     |             :     *       |\r\n"
                  "00000009 a2         1.000000       7.400000     |             :     O    *  |\r\n"
                  "]]\r\n"))
      << run.listing;

  // Sizes 10 and 30 with means 0 and 4 weighted by the sizes: m = 3,
  // h = 3 sqrt(32 / 38); the first group's mean and its subject at -3.5 lie
  // below m - h and go to the left end, the subject hiding the "O".
  std::string data = "1 -3.5\r\n1 3.5\r\n";
  for (int i = 0; i < 8; ++i) data += "1 0\r\n";
  for (int i = 0; i < 30; ++i) data += i < 15 ? "2 3.5\r\n" : "2 4.5\r\n";
  const Run sized = Analyse(data, "Y", 1, "$COMP PROTOCOLE; GPOND=EFFECTIFS; FORMULES = A;");
  ASSERT_EQ(sized.status, 0) << sized.log;
  EXPECT_TRUE(Has(sized.listing, "   : = Moyenne g\xe9n\xe9rale (pond. effectifs) =   3.000000    \r\n"
                                 "   | = Moyenne g\xe9n\xe9rale +/-   2.752989     (3.0")) << sized.listing;
  EXPECT_TRUE(Has(sized.listing, "00000001 a1         1.000000      -3.500000     *             :             |\r\n"
                                 "00000002 a1         1.000000       3.500000     O             :  *          |\r\n"));
  EXPECT_TRUE(Has(sized.listing, "00000040 a2         1.000000       4.500000     |             :    O  *     |\r\n"));
}

TEST_F(ProtocolListing, EnglishTexts) {
  Put("data.don", kD1);
  const Run run = RunProgram("$PROB OBJECTS=2; FILE=data.don;\r\n$OBJECTS NAMES=GRP,Y;$/\r\n$DESIGN GFAC=1; DEP=1; GSYM=A;$/\r\n"
                             "$COMP PROTOCOL; FORMULAS = A1,A2;$/\r\n$STOP$/\r\n",
                             EngineLanguage::English, &tarvo::ZepStage());
  ASSERT_EQ(run.status, 0) << run.log;
  EXPECT_TRUE(Has(run.listing, "\r\nDerived Protocol\r\n================\r\n   * = Subject\r\n   O = Group mean\r\n"
                               "   : = Grand mean (equal weights) =   5.865000    \r\n"
                               "   | = Grand mean +/-   2.114643     (3.0 within standard deviations)\r\n"
                               " \r\nSubject  Group        Poids        Y       \r\n"))
      << run.listing;
}

TEST_F(ProtocolListing, TableFormOfFourValuesTakesTwoLinesARecord) {
  const std::string data = "1 1 2 3 4\r\n1 2 3 4 6\r\n2 5 5 5 5\r\n2 6 7 8 9\r\n";
  const Run run = Analyse(data, "Y1,Y2,Y3,Y4", 4, "$COMP PROTOCOLE; FORMULES = A;");
  ASSERT_EQ(run.status, 0) << run.log;
  EXPECT_TRUE(Has(run.listing, " \r\nSujet    Groupe       Poids        Y1             Y2             Y3      \r\n"
                               "                    Y4      \r\n  \r\n"
                               "00000001 a1         1.000000       1.000000       2.000000       3.000000    \r\n"
                               "                    4.000000    \r\n"
                               "00000002 a1         1.000000       2.000000       3.000000       4.000000    \r\n"
                               "                    6.000000    \r\n"))
      << run.listing;
  EXPECT_TRUE(Has(run.listing, "                    9.000000    \r\n]]\r\n"));
}

// The listing reads its own copy of the records saved: the save file keeps
// exactly what the comparison wrote.
TEST_F(ProtocolListing, SavedProtocolListedFromItsCopy) {
  const Run run = Analyse(kD1, "Y", 1, "$COMP PROTOCOLE; PFICHIER=Proto.txt; FORMULES = A1,A2;");
  ASSERT_EQ(run.status, 0) << run.log;
  EXPECT_TRUE(Has(run.listing, "00000001 a1         1.000000       4.100000     | *     O     :             |\r\n"));
  EXPECT_TRUE(Has(run.listing, "00000009 a2         1.000000       7.400000     |             :     O    *  |\r\n]]\r\n"))
      << run.listing;
  const std::string saved = Read("Proto.txt");
  EXPECT_EQ(saved.substr(0, 95), "00000001   1.000000       1.000000       1.000000       1.000000    \r\n"
                                 "           4.100000    \r\n");
  EXPECT_EQ(saved.size(), 9 * 95u) << saved;
}

}  // namespace
