// The BAYES paragraph end to end: the file it opens or finds, the records
// the comparisons then write, and the paragraph's errors.
#include <filesystem>
#include <string>

#include "engine/analyses/analysis_stage.h"
#include "engine/analyses/analysis_state.h"
#include "engine/language/tests/run_fixture.h"

namespace {

// A comparisons paragraph of one comparison given by vectors.
void OneComparison(std::int32_t, std::int32_t&, std::int32_t& err) {
  err = 0;
  tarvo::dirst.frmmod = 0;
  // One comparison is announced, which is why one "&001" record is expected under each problem.
  tarvo::dirst.cmpdl = 1;
  tarvo::popts.cmptit = "Titre";
  // The title is padded to the 72 characters that kTitle expects in the file: 5 letters and 67
  // blanks.
  tarvo::popts.cmptit.resize(72, ' ');
}

// Runs whole command programs through the real analysis stage, with only the comparisons replaced.
// What reaches the save file then depends on the BAYES paragraph and on one known title.
class BayesParagraph : public tarvo::testing::RunFixture {
 protected:
  void SetUp() override {
    RunFixture::SetUp();
    tarvo::analysisSeams.ZepCom = OneComparison;
    // The scripted comparison has no coefficients to analyse.
    tarvo::analysisSeams.ZepY = nullptr;
    Put("data.don", "1\r\n2\r\n");
  }
  void TearDown() override {
    // The seams are global, so the scripted comparison would otherwise stay in place for tests
    // that run later in the same process.
    tarvo::analysisSeams = tarvo::AnalysisSeams{};
    RunFixture::TearDown();
  }
  Run Analyse(const std::string& program) { return RunProgram(program, tarvo::EngineLanguage::French, &tarvo::ZepStage()); }
  // The text goes between $BAYES and $COMP, so an empty string gives a paragraph with no command
  // at all.
  static std::string Problem(const std::string& bayes) {
    return "$PROB OBJETS=1; FICHIER=data.don;$/\r\n$PLAN;$/\r\n$BAYES " + bayes + "$COMP;$/\r\n";
  }
  static bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }
  // The expected text names unit 90, the one these runs report when FICHIER is given without
  // UNITE. The accented letters are single Latin-1 bytes.
  static std::string Report(const char* rewind, const std::string& name) {
    return " \r\nUnit\xe9 de sauvegarde \"Bay\xe9sienne\" ................  90\r\n"
           "Rembobinage du fichier .......................... " + std::string(rewind) +
           "\r\nNom du fichier de sauvegarde:\r\n" + name + "\r\n";
  }
};

const std::string kTitle = "Titre" + std::string(67, ' ');
const std::string kBlank(72, ' ');

TEST_F(BayesParagraph, FileOpenedThenFoundOpen) {
  // The first problem opens the file and reports "Oui"; the second finds it already open, reports
  // "Non" and adds its records after the first's.
  const Run run = Analyse(Problem("FICHIER=Res.bay;") + Problem("FICHIER=Res.bay;") + "$STOP$/\r\n");
  EXPECT_EQ(run.status, 0);
  EXPECT_TRUE(Has(run.log, Report("Oui", "Res.bay"))) << run.log;
  EXPECT_TRUE(Has(run.log, Report("Non", "Res.bay"))) << run.log;
  // The problem number goes up from P001 to P002, while the comparison number starts again at 001
  // under each problem.
  EXPECT_EQ(Read("Res.bay"), "P001" + kBlank + "\r\n&001" + kTitle + "\r\nP002" + kBlank + "\r\n&001" + kTitle + "\r\n");
  // The literal is split after \xe9 because the next letter, e, is itself a hexadecimal digit and
  // would be read as part of the escape.
  EXPECT_TRUE(Has(run.log, "Nombre de distributions sauv\xe9" "es sur le fichier \"Bay\xe9sien\"\r\n"
                           "pour ce probl\xe8me ........................................   0\r\n"))
      << run.log;
  // REMBOBINE: the second problem's records replace the first's.
  Analyse(Problem("FICHIER=Res.bay;") + Problem("FICHIER=Res.bay; REMBOBINE;") + "$STOP$/\r\n");
  // The surviving record is still P002: rewinding the file does not restart the problem numbers.
  EXPECT_EQ(Read("Res.bay"), "P002" + kBlank + "\r\n&001" + kTitle + "\r\n");
}

TEST_F(BayesParagraph, NeitherUnitNorFile) {
  // A negative unit must end in the same warning as no command at all.
  for (const std::string bayes : {"", "UNITE=-3;"}) {
    const Run run = Analyse(Problem(bayes) + "$STOP$/\r\n");
    const std::string warning = " \r\n*** ATTENTION. Ni UNITe ni FICHier ne sont donn\xe9s.\r\n"
                                "Aucune sauvegarde \"Bay\xe9sienne\" ne sera donc faite.\r\n";
    EXPECT_TRUE(Has(run.listing, warning)) << run.listing;
    // The log carries the same warning as the listing, but set between "{{" and "}}" lines.
    EXPECT_TRUE(Has(run.log, "{{\r\n" + warning + "}}\r\n")) << run.log;
    EXPECT_FALSE(Has(run.log, "Unit\xe9 de sauvegarde")) << run.log;
    EXPECT_FALSE(Has(run.log, "ARRET suite aux erreurs")) << run.log;  // the run goes on
  }
}

TEST_F(BayesParagraph, EnglishBuild) {
  const std::string problem = "$PROB OBJECTS=1; FILE=data.don;$/\r\n$DESIGN;$/\r\n";
  const Run run = RunProgram(problem + "$BAYES FILE=r.bay;$COMP;$/\r\n" + problem + "$BAYES$COMP;$/\r\n$STOP$/\r\n",
                             tarvo::EngineLanguage::English, &tarvo::ZepStage());
  EXPECT_TRUE(Has(run.log, " \r\n\"Bayesian\" save unit ............................  90\r\n"
                           "Rewind \"Bayesian\" file .......................... Yes\r\nSave file name:\r\nr.bay\r\n"))
      << run.log;
  EXPECT_TRUE(Has(run.log, "Number of distributions saved in \"Bayesian\" file\r\n"
                           "for this problem ........................................   0\r\n"))
      << run.log;
  // The unit kept from the first problem serves the second: no warning, "No".
  EXPECT_TRUE(Has(run.log, "Rewind \"Bayesian\" file .......................... No \r\n")) << run.log;
  EXPECT_FALSE(Has(run.log, "No UNIT or FIle command entered.")) << run.log;
  // P002 in the same file shows that the second problem, which names no file, wrote to the unit it
  // inherited.
  EXPECT_EQ(Read("r.bay"), "P001" + kBlank + "\r\n&001" + kTitle + "\r\nP002" + kBlank + "\r\n&001" + kTitle + "\r\n");
}

TEST_F(BayesParagraph, ErrorsStopTheRun) {
  // Gives one of the cases a name that exists but is a directory, so it cannot be opened as a save
  // file.
  std::filesystem::create_directory("folder");
  // Each message is only a fragment looked for in the log. The data file is already attached to
  // unit 10 by $PROB, hence the 10 in the cases that name it again.
  const struct {
    std::string bayes, message;
  } cases[] = {
      {"UNITE=96;", "96"},
      {"FICHIER=data.don; UNITE=90;", "est DEJA associ\xe9 \xe0 l'unit\xe9  10 et non \xe0 l'unit\xe9  90 comme indiqu\xe9."},
      {"FICHIER=data.don;", "10"},
      {"FICHIER=folder;", "folder"},
      {"FICHIER=none/r.bay;", "none/r.bay"},
      {"UNITE=X;", "UNITE"}};
  for (const auto& c : cases) {
    const Run run = Analyse(Problem(c.bayes) + "$STOP$/\r\n");
    // A paragraph error leaves the status at 0, so the stop can be seen only in the log.
    EXPECT_EQ(run.status, 0) << c.bayes;
    EXPECT_TRUE(Has(run.log, c.message)) << c.bayes << run.log;
    EXPECT_TRUE(Has(run.log, "*** ARRET suite aux erreurs ***")) << c.bayes << run.log;
    // Two cases name the data file as the save file; it must come through with its contents
    // unchanged.
    EXPECT_EQ(Read("data.don"), "1\r\n2\r\n") << c.bayes;
  }
}

}  // namespace
