#include "engine/language/engine_run.h"

#include <gtest/gtest.h>

#include <sys/mount.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/language/data_stage_director.h"
#include "engine/language/data_stage_run.h"
#include "engine/language/listing.h"
#include "engine/language/problem_paragraph.h"
#include "engine/language/run_follower.h"
#include "engine/language/tests/run_fixture.h"
#include "engine/runtime/run_stop.h"

namespace {

using std::int32_t;
using tarvo::EngineLanguage;
using tarvo::testing::PageHeader;
using EngineRun = tarvo::testing::RunFixture;

const std::string kTitle = "ZEP    15/12/26\r\n \r\n";
const std::string kRead = "COMMANDES LUES:\r\n \r\n";
const std::string kEndOfFile =
    "{\r\n \r\n*** ATTENTION. \r\nLa fin du fichier de commandes a \xe9t\xe9 atteinte\r\n"
    "sans que soit trouv\xe9 de paragraphe de fin.\r\nARRET DU PROGRAMME.\r\n}\r\n";
const std::string kStopped = "{\r\n \r\n*** ARRET suite aux erreurs ***\r\n}\r\n";
const std::string kNoSubject =
    "*** Aucun sujet pour l'analyse...\r\n==> Passage au probl\xe8me suivant.\r\n";

TEST_F(EngineRun, StopAloneInBothLanguages) {
  const Run fr = RunProgram("$STOP$/\r\n");
  EXPECT_EQ(fr.status, 0);
  EXPECT_EQ(fr.listing, PageHeader(1) + " \r\nFIN DES DEMANDES. ARRET NORMAL.\r\n");
  EXPECT_EQ(fr.log, kTitle + kRead + "$STOP$/\r\n");
  const Run en = RunProgram("$STOP$/\r\n", EngineLanguage::English);
  EXPECT_EQ(en.status, 0);
  EXPECT_EQ(en.listing, PageHeader(1) + " \r\nEND OF REQUESTS. NORMAL END OF EXECUTION.\r\n");
  EXPECT_EQ(en.log, kTitle + "COMMANDS READ:\r\n \r\n$STOP$/\r\n");
  EXPECT_TRUE(NothingOpen());
}

TEST_F(EngineRun, EmptyCommandFileEndsWithTheEndOfFileWarning) {
  const Run run = RunProgram("");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.listing, PageHeader(1));
  EXPECT_EQ(run.log, kTitle + kRead + kEndOfFile);
  const Run en = RunProgram("", EngineLanguage::English);
  EXPECT_EQ(en.log, kTitle + "COMMANDS READ:\r\n \r\n{\r\n \r\n*** WARNING. \r\nEnd of command file was reached\r\n"
                             "but no end paragraph was found.\r\nPROGRAM WAS STOPPED.\r\n}\r\n");
}

TEST_F(EngineRun, FilesThatCannotBeOpenedLeaveNothingBehind) {
  int32_t status = -1;
  tarvo::RunEngine(EngineLanguage::French, "absent.zep", "a.lst", "a.log", status, nullptr);
  EXPECT_EQ(status, 1);
  EXPECT_FALSE(std::filesystem::exists("a.lst"));
  EXPECT_FALSE(std::filesystem::exists("a.log"));

  Put("prog.zep", "$STOP$/\r\n");
  tarvo::RunEngine(EngineLanguage::French, "prog.zep", "missing/a.lst", "a.log", status, nullptr);
  EXPECT_EQ(status, 1);
  EXPECT_FALSE(std::filesystem::exists("a.log"));
  tarvo::RunEngine(EngineLanguage::French, "prog.zep", "a.lst", "missing/a.log", status, nullptr);
  EXPECT_EQ(status, 1);
  EXPECT_FALSE(std::filesystem::exists("a.lst"));

  // A listing or log that is the command file, or one file for both, under
  // any spelling: nothing is written.
  const std::string viaParent = "../" + folder_.filename().string() + "/prog.zep";
  const std::pair<std::string, std::string> clashes[] = {
      {"./prog.zep", "a.log"}, {"a.lst", viaParent}, {"a.lst", "./a.lst"}};
  for (const auto& [listing, log] : clashes) {
    tarvo::RunEngine(EngineLanguage::French, "prog.zep", listing, log, status, nullptr);
    EXPECT_EQ(status, 1) << listing << " " << log;
    EXPECT_EQ(Read("prog.zep"), "$STOP$/\r\n");
    EXPECT_FALSE(std::filesystem::exists("a.lst"));
    EXPECT_FALSE(std::filesystem::exists("a.log"));
  }
  EXPECT_TRUE(NothingOpen());
}

// A listing or a log on a full disk (a file system of 8 KB of its own, filled
// up): the run ends with the system's error, negated, in its status, and
// nothing stays open.
TEST_F(EngineRun, AWriteTheSystemRefusesEndsTheRunWithItsError) {
  std::filesystem::create_directory("plein");
  if (::mount("tmpfs", "plein", "tmpfs", 0, "size=8k") != 0)
    GTEST_SKIP() << "no file system can be mounted here: " << std::strerror(errno);
  {
    std::ofstream remplissage("plein/remplissage", std::ios::binary);
    const std::string bloc(1024, 'x');
    while (remplissage.write(bloc.data(), std::streamsize(bloc.size())) && remplissage.flush()) {
    }
  }
  Put("prog.zep", "$STOP$/\r\n");
  const std::pair<std::string, std::string> files[] = {{"plein/a.lst", "a.log"}, {"a.lst", "plein/a.log"}};
  for (const auto& [listing, log] : files) {
    int32_t status = 0;
    tarvo::RunEngine(EngineLanguage::English, "prog.zep", listing, log, status, nullptr);
    EXPECT_EQ(status, -ENOSPC) << listing << " " << log;
    EXPECT_TRUE(NothingOpen());
  }
  ::umount2("plein", MNT_DETACH);
  // The next run writes as usual.
  EXPECT_EQ(RunProgram("$STOP$/\r\n").status, 0);
}

TEST_F(EngineRun, ProgramWithCommAndProblemInBothLanguages) {
  const tarvo::testing::NoDataStage noDataStage;
  Put("data.don", "1 2\r\n");
  const Run fr = RunProgram(
      "$COMM COLONNES=256; PCOLONNES=100;$/\r\n"
      "$PROBLEME OBJETS=2; FICHIER=data.don; TITRE='Essai';$/\r\n"
      "$STOP$/\r\n");
  EXPECT_EQ(fr.status, 0);
  EXPECT_EQ(fr.listing, PageHeader(1) + kNoSubject + PageHeader(2, 100) + " \r\nFIN DES DEMANDES. ARRET NORMAL.\r\n");
  EXPECT_EQ(fr.log, kTitle + kRead + "$COMM COLONNES=256; PCOLONNES=100;$/\r\n \r\n--- Analyse du paragraphe COMM\r\n" +
                        kRead + "$PROBLEME OBJETS=2; FICHIER=data.don; TITRE='Essai';$/\r\n \r\n"
                        "--- Analyse du paragraphe PROB\r\n{\r\n" + kNoSubject + "}\r\n" + kRead + "$STOP$/\r\n");

  const Run en = RunProgram(
      "$COMM COLUMNS=256; PCOLUMNS=100;$/\r\n"
      "$PROBLEM OBJECTS=2; FILE=data.don; TITLE='Essai';$/\r\n"
      "$STOP$/\r\n",
      EngineLanguage::English);
  const std::string noSubject = "*** No subject available for analysis...\r\n==> Going on to next problem.\r\n";
  const std::string read = "COMMANDS READ:\r\n \r\n";
  EXPECT_EQ(en.listing,
            PageHeader(1) + noSubject + PageHeader(2, 100) + " \r\nEND OF REQUESTS. NORMAL END OF EXECUTION.\r\n");
  EXPECT_EQ(en.log, kTitle + read + "$COMM COLUMNS=256; PCOLUMNS=100;$/\r\n \r\n--- Analysis of COMM paragraph\r\n" +
                        read + "$PROBLEM OBJECTS=2; FILE=data.don; TITLE='Essai';$/\r\n \r\n"
                        "--- Analysis of PROB paragraph\r\n{\r\n" + noSubject + "}\r\n" + read + "$STOP$/\r\n");
  EXPECT_TRUE(NothingOpen());
}

// A follower asked before each group: it hears the share of the command file
// read, and its stop ends the run there with the listing written so far and
// the stop's line, in the run's language.
struct CountingFollower {
  int stopAt = 0;  // the ask that stops; 0 never
  std::vector<double> shares;
  static int32_t Ask(double share, void* context) {
    auto& self = *static_cast<CountingFollower*>(context);
    self.shares.push_back(share);
    return static_cast<int>(self.shares.size()) == self.stopAt ? 1 : 0;
  }
};

TEST_F(EngineRun, AFollowerHearsEachGroupAndItsStopKeepsTheListingSoFar) {
  const tarvo::testing::NoDataStage noDataStage;
  Put("data.don", "1 2\r\n");
  const std::string program =
      "$COMM COLONNES=256; PCOLONNES=100;$/\r\n"
      "$PROBLEME OBJETS=2; FICHIER=data.don; TITRE='Essai';$/\r\n"
      "$STOP$/\r\n";
  const Run unfollowed = RunProgram(program);

  CountingFollower all;
  tarvo::runFollower = {&CountingFollower::Ask, &all};
  const Run followed = RunProgram(program);
  EXPECT_EQ(followed.status, 0);
  EXPECT_EQ(followed.listing, unfollowed.listing);
  EXPECT_EQ(followed.log, unfollowed.log);
  // Before the COMM, PROBLEME and STOP groups: nothing read, then the two
  // first lines (38 and 56 of 103 bytes).
  ASSERT_EQ(all.shares.size(), 3u);
  EXPECT_DOUBLE_EQ(all.shares[0], 0.0);
  EXPECT_DOUBLE_EQ(all.shares[1], 38.0 / 103.0);
  EXPECT_DOUBLE_EQ(all.shares[2], 94.0 / 103.0);

  const std::string fr = " \r\n*** ARRET demand\xe9 par l'utilisateur : la suite du programme n'a pas \xe9t\xe9 lue.\r\n";
  const std::string en = " \r\n*** STOPPED by the user: the rest of the program was not read.\r\n";
  const std::string noSubject = "*** No subject available for analysis...\r\n==> Going on to next problem.\r\n";
  struct Case {
    int stopAt;
    EngineLanguage language;
    std::string listing;
  } cases[] = {
      {1, EngineLanguage::French, PageHeader(1) + fr},
      {3, EngineLanguage::French, PageHeader(1) + kNoSubject + PageHeader(2, 100) + fr},
      {3, EngineLanguage::English, PageHeader(1) + noSubject + PageHeader(2, 100) + en},
  };
  for (const Case& c : cases) {
    CountingFollower stopping{c.stopAt, {}};
    tarvo::runFollower = {&CountingFollower::Ask, &stopping};
    std::string commands = program;
    if (c.language == EngineLanguage::English) {
      commands = "$COMM COLUMNS=256; PCOLUMNS=100;$/\r\n$PROBLEM OBJECTS=2; FILE=data.don; TITLE='Essai';$/\r\n"
                 "$STOP$/\r\n";
    }
    const Run run = RunProgram(commands, c.language);
    EXPECT_EQ(run.status, tarvo::kRunStoppedByFollower) << c.stopAt;
    EXPECT_EQ(run.listing, c.listing) << c.stopAt;
    // The log ends with the same line between the error braces.
    const std::string line = c.language == EngineLanguage::French ? fr : en;
    EXPECT_TRUE(run.log.ends_with("{\r\n" + line + "}\r\n")) << run.log;
    EXPECT_EQ(static_cast<int>(stopping.shares.size()), c.stopAt);
    EXPECT_TRUE(NothingOpen());
  }
  // The next run, unfollowed, is whole again.
  tarvo::runFollower = {};
  const Run again = RunProgram(program);
  EXPECT_EQ(again.status, 0);
  EXPECT_EQ(again.listing, unfollowed.listing);
}

// In a long data pass the follower is asked every 4096 subjects: its stop
// ends the run there, unless the problem saves its subjects, whose file is
// then finished and the run stops at the next group.
TEST_F(EngineRun, AStopHeardInTheDataPassWaitsForAFileBeingSaved) {
  std::string data;
  for (int i = 0; i < 10000; ++i) data += "1 2\r\n";
  Put("data.don", data);
  const std::string stopLine = "*** ARRET demand\xe9 par l'utilisateur : la suite du programme n'a pas \xe9t\xe9 lue.\r\n";
  // Asks: before the PROB group, then at subjects 4096 and 8192; the third stops.
  CountingFollower plain{3, {}};
  tarvo::runFollower = {&CountingFollower::Ask, &plain};
  const Run cut = RunProgram("$PROB OBJETS=2; FICHIER=data.don;$/\r\n$STOP$/\r\n");
  EXPECT_EQ(cut.status, tarvo::kRunStoppedByFollower);
  EXPECT_EQ(plain.shares.size(), 3u);
  EXPECT_TRUE(cut.listing.ends_with(stopLine)) << cut.listing;
  EXPECT_EQ(cut.listing.find("SUJETS LUS"), std::string::npos);  // the pass's counts never came

  CountingFollower saving{3, {}};
  tarvo::runFollower = {&CountingFollower::Ask, &saving};
  const Run saved = RunProgram("$PROB OBJETS=2; FICHIER=data.don; $SAUV FICHIER=s.don;$/\r\n$STOP$/\r\n");
  tarvo::runFollower = {};
  EXPECT_EQ(saved.status, tarvo::kRunStoppedByFollower);
  EXPECT_TRUE(saved.listing.ends_with(stopLine));
  EXPECT_NE(saved.listing.find("SUJETS LUS"), std::string::npos) << saved.listing;
  const std::string file = Read("s.don");
  EXPECT_EQ(std::count(file.begin(), file.end(), '\n'), 10000);  // every subject saved
  EXPECT_TRUE(NothingOpen());
}

TEST_F(EngineRun, EveryRunStartsAfresh) {
  const std::string program = "$PROB OBJETS=1; FICHIER=data.don;$/\r\n$STOP$/\r\n";
  Put("data.don", "1\r\n");
  const Run first = RunProgram(program);
  const Run again = RunProgram(program);
  EXPECT_EQ(again.listing, first.listing);
  EXPECT_EQ(again.log, first.log);
  // A run whose COMM changed the widths, the page length and the line length.
  RunProgram("$COMM COLONNES=256; PCOLONNES=132; PLIGNES=12;$/\r\n$COMM FICHIER=other.zep; UNITE=11;$/\r\n");
  const Run after = RunProgram(program);
  EXPECT_EQ(after.listing, first.listing);
  EXPECT_EQ(after.log, first.log);
  EXPECT_TRUE(NothingOpen());
}

// An analysis stage that records what the loop asked of it.
class TestStage : public tarvo::AnalysisStage {
 public:
  void ZepBan(int32_t unit, int32_t& count) override {
    tarvo::WriteRecord(unit, " BANNER LINE 1");
    tarvo::WriteRecord(unit, " BANNER LINE 2");
    count = 2;
  }
  void ZepIni(int32_t& err) override {
    linesAtStart = tarvo::lstctl.linesUsed;
    if (stopInIni) throw tarvo::RunStop(99);
    err = failIni ? 1 : 0;
  }
  void ZepDef() override { ++definitions; }
  void ZepDir(char*, int32_t&, int32_t&, int32_t&, int32_t&, int32_t& result, int32_t) override {
    ++directions;
    result = 1;
  }
  void Release() override { ++releases; }

  bool failIni = false, stopInIni = false;
  int32_t linesAtStart = 0, definitions = 0, directions = 0, releases = 0;
};

TEST_F(EngineRun, AnalysisStageBannerStartAndEnd) {
  const tarvo::testing::NoDataStage noDataStage;
  TestStage stage;
  const Run run = RunProgram("$STOP$/\r\n", EngineLanguage::French, &stage);
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.listing, "BANNER LINE 1\r\nBANNER LINE 2\r\n" + PageHeader(1) + " \r\nFIN DES DEMANDES. ARRET NORMAL.\r\n");
  EXPECT_EQ(stage.linesAtStart, 3);
  EXPECT_EQ(stage.releases, 1);
  // Problems without subjects never reach the analysis.
  Put("data.don", "1\r\n");
  RunProgram("$PROB OBJETS=1; FICHIER=data.don;$/\r\n$STOP$/\r\n", EngineLanguage::French, &stage);
  EXPECT_EQ(stage.definitions, 0);
  EXPECT_EQ(stage.directions, 0);

  TestStage failing;
  failing.failIni = true;
  const Run ended = RunProgram("$STOP$/\r\n", EngineLanguage::French, &failing);
  EXPECT_EQ(ended.listing, "BANNER LINE 1\r\nBANNER LINE 2\r\n");
  EXPECT_EQ(ended.log, kTitle);

  TestStage stopping;
  stopping.stopInIni = true;
  const Run stopped = RunProgram("$STOP$/\r\n", EngineLanguage::French, &stopping);
  EXPECT_EQ(stopped.status, 1);
  EXPECT_EQ(stopped.log, kTitle);
  EXPECT_EQ(stopping.releases, 1);
  EXPECT_TRUE(NothingOpen());
}

TEST_F(EngineRun, ProblemsWithSubjectsEndWithTheirTime) {
  // A data stage that keeps three subjects, in place of the data pass.
  tarvo::dataStageSeams.runDataStage = [](int32_t& status) {
    tarvo::pbrec.ngarde = 3;
    status = 0;
  };
  Put("data.don", "1\r\n");
  const std::string program = "$PROB OBJETS=1; FICHIER=data.don;$/\r\n$STOP$/\r\n";
  const std::string end = "Fin du probl\xe8me.\r\n";
  const std::string time = "Dur\xe9" "e du probl\xe8me pr\xe9" "c\xe9" "dent:     1.000 sec.\r\n";
  const Run run = RunProgram(program);
  EXPECT_EQ(run.listing, PageHeader(1) + end + PageHeader(2) + " \r\nFIN DES DEMANDES. ARRET NORMAL.\r\n");
  EXPECT_TRUE(run.log.find("--- Analyse du paragraphe PROB\r\n" + time + kRead + "$STOP$/\r\n") !=
              std::string::npos)
      << run.log;
  // With an analysis stage: its defaults and director run, and its result ends the run.
  TestStage stage;
  const Run analysed =
      RunProgram("$PROB OBJECTS=1; FILE=data.don;$/\r\n$STOP$/\r\n", EngineLanguage::English, &stage);
  EXPECT_EQ(stage.definitions, 1);
  EXPECT_EQ(stage.directions, 1);
  EXPECT_TRUE(analysed.listing.find("End of problem.\r\n") != std::string::npos);
  EXPECT_TRUE(analysed.log.find("CPU time for preceding problem:     1.000 sec.\r\n") != std::string::npos)
      << analysed.log;
  EXPECT_EQ(analysed.log.find("COMMANDS READ:\r\n \r\n$STOP$/"), std::string::npos);
  tarvo::dataStageSeams.runDataStage = tarvo::GmpRun;
}

TEST_F(EngineRun, CommandFilesInUtf8) {
  // The command file in UTF-8 is read as Windows-1252; the data file's name
  // is opened as UTF-8 again.
  Put("donn\xc3\xa9" "es.don", "1\r\n");
  const Run run = RunProgram("$PROB OBJETS=1; FICHIER=donn\xc3\xa9" "es.don; TITRE='\xc3\xa9t\xc3\xa9';$/\r\n$STOP$/\r\n");
  EXPECT_EQ(run.log.find("ERREUR"), std::string::npos) << run.log;
  EXPECT_NE(run.log.find("FICHIER=donn\xe9" "es.don; TITRE='\xe9t\xe9';$/\r\n"), std::string::npos) << run.log;
}

TEST(EngineClock, DateOfTheRunTitleAndProblemClock) {
  tarvo::engineClock = [] { return tarvo::ClockReading{3, 7, 2009, 100.0}; };
  tarvo::pagtit = "ZEP" + std::string(12, ' ');
  tarvo::DATTIT();
  EXPECT_EQ(tarvo::pagtit, "ZEP    03/07/09");
  tarvo::engineClock = tarvo::SystemClock;
  // Successive readings of the steady clock never go back.
  const double a = tarvo::SystemClock().seconds;
  EXPECT_GE(tarvo::SystemClock().seconds, a);
}

// A data file whose reading fails in the system (/proc/self/mem read from
// its start gives EIO) ends the run with the failure in the listing and the log.
TEST_F(EngineRun, AReadErrorOnTheDataFileEndsTheRunInWords) {
  for (const EngineLanguage language : {EngineLanguage::French, EngineLanguage::English}) {
    const bool fr = language == EngineLanguage::French;
    const Run run = RunProgram(fr ? "$PROB OBJETS=1; FICHIER='/proc/self/mem';$/\r\n$STOP$/\r\n"
                                  : "$PROB OBJECTS=1; FILE='/proc/self/mem';$/\r\n$STOP$/\r\n",
                               language);
    const std::string what = fr ? "Lecture impossible du fichier de donn\xe9" "es:" : "The data file cannot be read:";
    EXPECT_NE(run.listing.find(what), std::string::npos) << run.listing;
    EXPECT_NE(run.log.find(what), std::string::npos) << run.log;
    EXPECT_NE(run.log.find("/proc/self/mem"), std::string::npos) << run.log;
  }
}

}  // namespace
