/*
 * Runs whole command programs with a save paragraph and checks the settings that paragraph leaves
 * behind. The fixture puts a probe in the place of the data stage; the probe copies the save
 * globals into a list, one entry for each problem that gets that far, and the tests read the list
 * after the run. An empty list therefore means that the program was stopped before its data stage.
 * Refused paragraphs are checked through their messages in the log, and the last test looks from
 * the analysis stage instead.
 */
#include "engine/language/save_paragraph.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/language/analysis_stage.h"
#include "engine/language/data_stage_director.h"
#include "engine/language/data_stage_run.h"
#include "engine/language/object_table.h"
#include "engine/language/problem_paragraph.h"
#include "engine/language/tests/run_fixture.h"
#include "engine/runtime/units.h"

namespace {

using std::int32_t;
using tarvo::EngineLanguage;

// What the data stage leaves for the data pass, seen where the pass would run.
struct Seen {
  // LookAtTheSave fills these members by position, so their order must stay that of its braces.
  // Two of the numbers swapped would still compile and spoil the checks.
  int32_t unit, savon, savpgm, rewsav, savall, codsav, nobsav, mode;
  std::string form, header;
  bool open;
  std::string file;
  std::vector<int32_t> saved;
};
// Outlasts a single test, so SetUp empties it. A test that reads it after several runs has to
// empty it in between, or seen[0] would still be the entry of an earlier run.
std::vector<Seen> seen;

// The values are copied at this point because the globals are shared by all problems of a run and
// the next problem sets them anew. Status 0 lets the run go on to that problem.
void LookAtTheSave(int32_t& status) {
  status = 0;
  Seen s{tarvo::svdunt, tarvo::savon, tarvo::savpgm, tarvo::rewsav, tarvo::savall, tarvo::pbrec.codsav,
         tarvo::pbrec.nobsav, tarvo::SaveMode(), tarvo::svdform, tarvo::svdhdr, tarvo::fio::units().isOpen(tarvo::svdunt), "", {}};
  // The folder is cut off, since the runs work in a temporary folder whose path the expected names
  // cannot contain.
  if (s.open) s.file = tarvo::fio::units()[tarvo::svdunt].file().filename().string();
  // The saved object numbers begin at index 1 of vsav; with nobsav 0 the loop adds nothing.
  for (int32_t i = 1; i <= s.nobsav; ++i) s.saved.push_back(tarvo::vsav[static_cast<std::size_t>(i)]);
  seen.push_back(s);
}

class SaveParagraph : public tarvo::testing::RunFixture {
 protected:
  void SetUp() override {
    RunFixture::SetUp();
    // Must follow the base SetUp, which makes the temporary folder the current one: the name is
    // relative.
    Put("data.don", "1 2 3\r\n");
    seen.clear();
    tarvo::dataStageSeams.runDataStage = LookAtTheSave;
  }
  void TearDown() override {
    // The seam is global, so the real data stage has to go back in before another test runs.
    tarvo::dataStageSeams.runDataStage = tarvo::GmpRun;
    RunFixture::TearDown();
  }
  // The commands become the body of the save paragraph, after a problem with three objects, and
  // bring their own end signs. The opening is worded in the language of the run, so the caller
  // must word its options in that language too, FICHIER or FILE for instance.
  Run Save(const std::string& commands, EngineLanguage language = EngineLanguage::French) {
    const std::string problem = language == EngineLanguage::French ? "$PROB OBJETS=3; FICHIER=data.don;\r\n$SAUV "
                                                                    : "$PROB OBJECTS=3; FILE=data.don;\r\n$SAVE ";
    return RunProgram(problem + commands + "$/\r\n$STOP$/\r\n", language);
  }
};

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST_F(SaveParagraph, ConnectionFormUnitAndContent) {
  // A null file means that no unit may be open. A row can leave out the last two members: content
  // code 1 and three objects, as many as the problem declares, are what a paragraph without
  // CONTENU and OBJETS gives.
  struct Case {
    const char* commands;
    int32_t unit, savon, mode;
    const char* form;
    const char* file;
    int32_t codsav = 1, nobsav = 3;
  };
  // A file without a unit number goes to unit 9, and UNITE alone is enough to turn the save on.
  // With neither, the unit stays -999 and savon 0, even where FORMAT=PGM has already changed the
  // form. Option values are taken in small letters too, as sbin and deriv show, while the file
  // name S.Pgm keeps its letters. OBJETS=0 leaves the save on with no objects.
  const Case cases[] = {
      {"FICHIER=s.don;", 9, 1, tarvo::kFreeFormat, "FORMATTED", "s.don"},
      {"REMBOBINE;", -999, 0, 0, "FORMATTED", nullptr},
      {"UNITE=20;", 20, 1, tarvo::kFreeFormat, "FORMATTED", ""},
      {"FICHIER=s.bin; FORMAT=sbin;", 9, 1, tarvo::kBinarySingle, "UNFORMATTED", "s.bin"},
      {"FICHIER=s.bin; FORMAT=BIN;", 9, 1, tarvo::kBinaryDouble, "UNFORMATTED", "s.bin"},
      {"FICHIER=s.txt; FORMAT='(3F8.2)';", 9, 1, tarvo::kEditFormat, "FORMATTED", "s.txt"},
      {"FICHIER=S.Pgm; FORMAT=PGM; UNITE=12;", 12, 1, tarvo::kOwnDataFile, "UNFORMATTED", "S.Pgm"},
      {"FORMAT=PGM;", -999, 0, 0, "UNFORMATTED", nullptr},
      {"FICHIER=s.don; CONTENU=deriv;", 9, 1, 0, "FORMATTED", "s.don", 0},
      {"FICHIER=s.don; CONTENU=DONNEES;", 9, 1, tarvo::kFreeFormat, "FORMATTED", "s.don"},
      {"FICHIER=s.don; OBJETS=3,1;", 9, 1, tarvo::kFreeFormat, "FORMATTED", "s.don", 1, 2},
      {"FICHIER=s.don; OBJETS=0;", 9, 1, tarvo::kFreeFormat, "FORMATTED", "s.don", 1, 0},
  };
  for (const Case& c : cases) {
    seen.clear();
    const Run run = Save(c.commands);
    EXPECT_FALSE(Has(run.log, "ERREUR")) << c.commands << run.log;
    // Has to stop the test on failure, as seen[0] is read next.
    ASSERT_EQ(seen.size(), 1u) << c.commands << run.log;
    const Seen& s = seen[0];
    EXPECT_EQ(s.unit, c.unit) << c.commands;
    EXPECT_EQ(s.savon, c.savon) << c.commands;
    EXPECT_EQ(s.mode, c.mode) << c.commands;
    EXPECT_EQ(s.form, c.form) << c.commands;
    EXPECT_EQ(s.open, c.file != nullptr) << c.commands;
    if (c.file) { EXPECT_EQ(s.file, c.file) << c.commands; }
    EXPECT_EQ(s.codsav, c.codsav) << c.commands;
    EXPECT_EQ(s.nobsav, c.nobsav) << c.commands;
    EXPECT_EQ(s.savpgm, c.mode == tarvo::kOwnDataFile ? 1 : 0) << c.commands;
  }
  // Still the entry of the last row, the one with OBJETS=0.
  EXPECT_EQ(seen[0].saved, (std::vector<int32_t>{}));
  seen.clear();
  Save("FICHIER=s.don; OBJETS=3,1; NOREMBOBINE;");
  // The list keeps the order of the command, 3 before 1, and is not sorted.
  EXPECT_EQ(seen[0].saved, (std::vector<int32_t>{3, 1}));
  EXPECT_EQ(seen[0].savall, 0);
  EXPECT_EQ(seen[0].rewsav, 0);
  EXPECT_TRUE(tarvo::fio::FileExists("s.don"));
  EXPECT_TRUE(NothingOpen());

  // Without SAUVEGARDE every object is saved, and the defaults come back
  // for every problem.
  seen.clear();
  RunProgram("$PROB OBJETS=3; FICHIER=data.don; $SAUV FICHIER=s.don; OBJETS=2; CONTENU=X;$/\r\n"
             "$PROB$/\r\n$STOP$/\r\n");
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[1].savon, 0);
  EXPECT_EQ(seen[1].unit, -999);
  EXPECT_EQ(seen[1].codsav, 1);
  EXPECT_EQ(seen[1].nobsav, 3);
  EXPECT_EQ(seen[1].savall, 1);
}

// Each row is refused before the data stage, so the probe adds no entry and the listing lacks its
// closing line. The status is 0 all the same: the stop shows in the log, not in the status.
TEST_F(SaveParagraph, RejectedParagraphsEndTheRun) {
  const std::string unknown =
      "{\r\n \r\n*** ERREUR. Le type de format de sauvegarde est inconnu\r\n"
      "ou un format FORTRAN ne commence pas par une parenth\xe8se:\r\nXYZ\r\n}\r\n";
  // The literal is split after \xe9 because a hex escape takes in all hex digits that follow it,
  // and the next letter, e, is one.
  const std::string refused = "\r\nest un fichier de ce programme (commandes, donn\xe9" "es, listage ou journal)";
  struct Case {
    const char* commands;
    std::string message;
  };
  // Unit numbers in use are refused with a file and without one. The number is printed in two
  // places, hence the second blank before 7. The run's own files are refused also when written
  // with a folder, as in ./prog.zep.
  const Case cases[] = {
      {"FICHIER=s.don; FORMAT=xyz;", unknown},
      {"UNITE=96; FICHIER=s.don;", "*** ERREUR. Le numero d'unit\xe9 96 est d\xe9j\xe0 allou\xe9.\r\n}\r\n"},
      {"UNITE=97;", "*** ERREUR. Le numero d'unit\xe9 97 est d\xe9j\xe0 allou\xe9.\r\n}\r\n"},
      {"UNITE=10; FICHIER=s.don;", "*** ERREUR. Le numero d'unit\xe9 10 est d\xe9j\xe0 allou\xe9."},
      {"UNITE=7;", "*** ERREUR. Le numero d'unit\xe9  7 est d\xe9j\xe0 allou\xe9."},
      {"FICHIER=data.don;", "data.don" + refused},
      {"FICHIER=./prog.zep; UNITE=12;", "./prog.zep" + refused},
      {"FICHIER=prog.log;", "prog.log" + refused},
      {"UNITE=x;", "*** ERREUR dans une analyse de nombre (INUM):"},
  };
  for (const Case& c : cases) {
    seen.clear();
    // Kept in a variable because the command file is compared with it after the run.
    const std::string program = "$PROB OBJETS=3; FICHIER=data.don;\r\n$SAUV " + std::string(c.commands) + "$/\r\n$STOP$/\r\n";
    const Run run = RunProgram(program);
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(Has(run.log, c.message)) << c.commands << "\n" << run.log;
    EXPECT_TRUE(Has(run.log, "{\r\n \r\n*** ARRET suite aux erreurs ***\r\n}\r\n")) << c.commands;
    EXPECT_FALSE(Has(run.listing, "FIN DES DEMANDES")) << c.commands;
    EXPECT_TRUE(seen.empty()) << c.commands;
    // Nothing of the run's own files was touched.
    EXPECT_EQ(Read("data.don"), "1 2 3\r\n") << c.commands;
    EXPECT_EQ(Read("prog.zep"), program) << c.commands;
  }
  const Run clash = Save("UNITE=96; FICHIER=s.don;");
  EXPECT_TRUE(Has(clash.listing, " \r\n*** ERREUR. Le numero d'unit\xe9 96 est d\xe9j\xe0 allou\xe9.\r\n")) << clash.listing;

  const Run en = Save("FILE=s.don; FORMAT=XYZ;", EngineLanguage::English);
  EXPECT_TRUE(Has(en.log, "{\r\n \r\n*** ERROR. Unknown save format type\r\n"
                          "or FORTRAN format does not begin with a parenthesis:\r\nXYZ\r\n}\r\n"))
      << en.log;
  const Run skipped = Save("UNIT=x;", EngineLanguage::English);
  EXPECT_TRUE(Has(skipped.log, "ERROR")) << skipped.log;
  // Runs that stop on an error must close their units as well.
  EXPECT_TRUE(NothingOpen());
}

TEST_F(SaveParagraph, EnglishKeywordsAndAFileMovedToTheSaveUnit) {
  Run run = Save("FILE=s.bin; HEADER='A title'; FORMAT=SBIN;\r\n CONTENT=DATA; OBJECTS=2>3; NOREWIND;",
                 EngineLanguage::English);
  EXPECT_FALSE(Has(run.log, "ERROR")) << run.log;
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].mode, tarvo::kBinarySingle);
  // The range 2>3 stands for both of its ends.
  EXPECT_EQ(seen[0].saved, (std::vector<int32_t>{2, 3}));
  EXPECT_EQ(seen[0].rewsav, 0);
  // The header is filled with blanks to 72 places: 7 characters and 65 blanks.
  EXPECT_EQ(seen[0].header, "A title" + std::string(65, ' '));

  // The save file of the problem before, still on its unit, moves to the
  // save unit without a message.
  seen.clear();
  // The second problem gives no unit, so the default 9 applies and s.don has to leave unit 12.
  run = RunProgram("$PROB OBJETS=3; FICHIER=data.don; $SAUV UNITE=12; FICHIER=s.don;$/\r\n"
                   "$PROB $SAUV FICHIER=s.don;$/\r\n$STOP$/\r\n");
  EXPECT_FALSE(Has(run.log, "ATTENTION")) << run.log;
  EXPECT_FALSE(Has(run.log, "ERREUR")) << run.log;
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[1].unit, 9);
  EXPECT_TRUE(seen[1].open);
  EXPECT_EQ(seen[1].file, "s.don");
}

// The content code of a derived-protocol save, as the analysis stage sees it.
class ContentSeen : public tarvo::AnalysisStage {
 public:
  void ZepBan(int32_t, int32_t& count) override { count = 0; }
  void ZepIni(int32_t& err) override { err = 0; }
  void ZepDef() override {}
  void ZepDir(char*, int32_t&, int32_t&, int32_t&, int32_t&, int32_t& result, int32_t) override {
    // Noted during the call, as the code belongs to the current problem and the next one replaces
    // it.
    codes.push_back(tarvo::pbrec.codsav);
    result = 0;
  }
  void Release() override {}
  std::vector<int32_t> codes;
};

TEST_F(SaveParagraph, DerivedProtocolSaveBeforeTheAnalysis) {
  // Replaces the probe that SetUp installed; TearDown puts the real stage back in either case.
  tarvo::dataStageSeams.runDataStage = [](int32_t& status) {
    tarvo::pbrec.ngarde = 1;
    status = 0;
  };
  ContentSeen stage;
  // The problems are DERIV with a file, another content with a file, and DERIV without a file. The
  // first alone gives the analysis stage -1, whereas the data stage sees 0 for that content in the
  // first test.
  RunProgram("$PROB OBJETS=3; FICHIER=data.don; $SAUV FICHIER=s.der; CONTENU=DERIV;$/\r\n"
             "$PROB $SAUV FICHIER=s.der; CONTENU=AUTRE;$/\r\n"
             "$PROB $SAUV CONTENU=DERIV;$/\r\n$STOP$/\r\n",
             EngineLanguage::French, &stage);
  // Without a save file nothing is saved, whatever the content.
  EXPECT_EQ(stage.codes, (std::vector<int32_t>{-1, 0, 0}));
}

}  // namespace
