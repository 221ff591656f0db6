// The companion file written at the end of the preparation, end to end.
#include <string>

#include "engine/analyses/analysis_stage.h"
#include "engine/language/tests/run_fixture.h"

namespace {

// Whole programs run through the real analysis stage, and the companion file they leave is
// compared byte for byte. Analyse hands the stage to the fixture's runner; the data file must be
// put in place before it, and the result is read only after it returns. The listing and the log
// are checked for the messages that go with the file.
class CompanionFile : public tarvo::testing::RunFixture {
 protected:
  Run Analyse(const std::string& program, tarvo::EngineLanguage language = tarvo::EngineLanguage::French) {
    return RunProgram(program, language, &tarvo::ZepStage());
  }
  static bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }
};

TEST_F(CompanionFile, DesignWithFactorsAndWeights) {
  // Weight, sex, score at two occasions; the weights 2.5 and 2.4 are written 3 and 2.
  Put("data.don", "2.5 2 10 12\r\n2.4 1 20 25\r\n1 2 14 18\r\n");
  const std::string problem =
      "$PROB OBJETS=4; FICHIER=data.don; TITRE='Essai';\r\n$OBJETS NOMS=P,SEXE,PRE,POST; FREQUENCE=P;\r\n"
      "$CATEG CODES(SEXE)=1,2;$/\r\n";
  // Three subjects at two occasions give six rows. The row " 2 25.0000000 2 1 2 1" is the second
  // subject's: rounded weight 2, score 25, subject 2, sex 1, occasion 2, then the constant level
  // of Z.
  const Run run = Analyse(problem + "$PLAN UTILES=SEXE,PRE,POST; GFAC=1; DEP=1; OCCA=2; KALDER=Comp.kdr;$/\r\n$STOP$/\r\n");
  EXPECT_EQ(run.status, 0);
  std::string title = "Essai";
  title.resize(72, ' ');
  EXPECT_EQ(Read("Comp.kdr"), title + "\r\n 6 4 1\r\nPRE     \r\nS     3\r\nS     2\r\nO     2\r\nZ     1\r\n"
                              " 3 10.0000000 1 2 1 1\r\n 3 12.0000000 1 2 2 1\r\n"
                              " 2 20.0000000 2 1 1 1\r\n 2 25.0000000 2 1 2 1\r\n"
                              " 1 14.0000000 3 2 1 1\r\n 1 18.0000000 3 2 2 1\r\n");
  EXPECT_TRUE(Has(run.listing, " \r\n... Le fichier Kalder: Comp.kdr (unit\xe9 99)\r\n    a \xe9t\xe9 cr\xe9\xe9 (     6 unit\xe9s sauvegard\xe9" "es).\r\n"))
      << run.listing;
}

TEST_F(CompanionFile, SecondProblemOverwritesTheFile) {
  Put("data.don", "5\r\n6\r\n");
  const std::string problem = "$PROB OBJECTS=1; FILE=data.don;$/\r\n$DESIGN KALDER=c.kdr;$/\r\n";
  // SUBJECTS=1 stands in the second problem only, and the file ends with the single row for the
  // value 5: its content is the second problem's, not added to what the first one wrote.
  const Run run = Analyse(problem + "$PROB OBJECTS=1; FILE=data.don; SUBJECTS=1;$/\r\n$DESIGN KALDER=c.kdr;$/\r\n$STOP$/\r\n",
                          tarvo::EngineLanguage::English);
  const std::string warning = " \r\n*** WARNING. Kalder file: c.kdr (unit 99)\r\nwill erase previous Kalder file.\r\n";
  EXPECT_TRUE(Has(run.listing, warning)) << run.listing;
  // The same warning goes to the log as well, between double braces, where errors have single
  // ones.
  EXPECT_TRUE(Has(run.log, "{{\r\n" + warning + "}}\r\n")) << run.log;
  // No G factor and one occasion: the factors "G" and "O" of one level.
  EXPECT_EQ(Read("c.kdr"), std::string(72, ' ') + "\r\n 1 4 1\r\nX001    \r\nS     1\r\nG     1\r\nO     1\r\nZ     1\r\n"
                           " 1 5.00000000 1 1 1 1\r\n");
  EXPECT_TRUE(Has(run.listing, "\r\n    has been created (     1 units saved).\r\n")) << run.listing;
}

}  // namespace
