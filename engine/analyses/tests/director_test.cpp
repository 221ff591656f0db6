/*
 * Runs short statement programs through the whole engine and checks the banner, the page count,
 * the messages and the way each problem ends. Each case hands its text to Analyse, then reads the
 * status, log and listing that come back. The fixture's stage gathers one status per problem: in
 * these cases 1 when STOP ends it, 0 when another PROB block follows and -1 after errors. That
 * list grows from run to run, so a test that compares it inside a loop has to clear it before each
 * Analyse.
 */
#include <string>
#include <vector>

#include "engine/analyses/banner_marks.h"
#include "engine/analyses/tests/analysis_fixture.h"
#include "engine/numlib/probability/statement_callbacks.h"

namespace {

using tarvo::testing::AnalysisRun;

// The closing "$/" ends the block, so whatever a test appends starts a new one. The keywords are
// French; English cases must spell out OBJECTS and FILE themselves.
const std::string kProblem = "$PROB OBJETS=1; FICHIER=data.don;$/\r\n";
// An empty BAYES paragraph: no unit, no file.
const std::string kNoBayesFile =
    "{{\r\n \r\n*** ATTENTION. Ni UNITe ni FICHier ne sont donn\xe9s.\r\n"
    "Aucune sauvegarde \"Bay\xe9sienne\" ne sera donc faite.\r\n}}\r\n";
// Errors stand between single braces in the log and warnings between double ones, so a log without
// "{" holds neither.
const std::string kStopped = "{\r\n \r\n*** ARRET suite aux erreurs ***\r\n}\r\n";

// The banner's lines as the listing shows them (control column taken off).
std::vector<std::string> BannerLines(const std::string& listing) {
  std::vector<std::string> lines;
  std::size_t at = 0;
  // The listing must hold at least 25 lines ended by CR LF; the test then uses indices 0 to 24.
  while (lines.size() < 25) {
    const std::size_t end = listing.find("\r\n", at);
    lines.push_back(listing.substr(at, end - at));
    at = end + 2;
  }
  return lines;
}

TEST_F(AnalysisRun, BannerInBothBuilds) {
  struct Case {
    tarvo::EngineLanguage language;
    std::string version, method, program;
  };
  const Case cases[] = {
      {tarvo::EngineLanguage::French, "          Version 2.00   -   Juillet 2005", "          M\xe9thode  :  ",
       "          Programme:  "},
      {tarvo::EngineLanguage::English, "          Version 2.00   --   July 2005", "          Method :  ",
       "          Program:  "}};
  for (const Case& c : cases) {
    // A lone STOP is enough, because the banner comes before any problem.
    const Run run = Analyse("$STOP$/\r\n", c.language);
    const auto lines = BannerLines(run.listing);
    // Rows 0 to 12 are the logo. With the 1 added to each size, the bounds 30 to 52 allow 29 to 51
    // characters of text.
    for (int k = 0; k < 13; ++k) {
      EXPECT_GE(lines[k].size() + 1, 30u) << k;
      EXPECT_LE(lines[k].size() + 1, 52u) << k;
    }
    EXPECT_NE(lines[0].find(tarvo::banner::kLogoTopRow), std::string::npos);
    EXPECT_NE(lines[12].find(tarvo::banner::kLogoLastRow), std::string::npos);
    // Spacer lines hold one blank; an empty string would fail here.
    for (int k : {13, 15, 18, 20, 22}) EXPECT_EQ(lines[k], " ") << k;
    EXPECT_EQ(lines[21], c.version);
    EXPECT_EQ(lines[23].substr(0, c.method.size()), c.method);
    EXPECT_EQ(lines[24], c.program + std::string(tarvo::banner::kClosingWord));
    // Finds the program line, steps over its CR LF and takes five characters: a form feed and
    // "Page" must follow the banner at once.
    EXPECT_EQ(run.listing.substr(run.listing.find("\r\n", run.listing.find(c.program)) + 2, 5), "\fPage");
  }
}

TEST_F(AnalysisRun, EmptyBlockAndStop) {
  const Run run = Analyse(kProblem + "$/\r\n$STOP$/\r\n");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(stage.statuses, std::vector<std::int32_t>{1});
  EXPECT_FALSE(Has(run.log, "{")) << run.log;
  EXPECT_FALSE(Has(run.listing, "ATTENTION")) << run.listing;
  // A page for each block read: the problem's, "$/" and STOP.
  EXPECT_TRUE(Has(run.listing, "\fPage   3")) << run.listing;
  // With page 3 present and page 4 absent, the count is exactly three.
  EXPECT_FALSE(Has(run.listing, "\fPage   4")) << run.listing;
  EXPECT_TRUE(Has(run.listing, "Fin du probl\xe8me.\r\n")) << run.listing;
}

TEST_F(AnalysisRun, NextProblemTakesTheBlockRead) {
  const Run run = Analyse(kProblem + "$PLAN;$/\r\n$PROB OBJETS=2; FICHIER=data.don;$/\r\n$STOP$/\r\n");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(stage.statuses, (std::vector<std::int32_t>{0, 1}));
  // The first problem ends with a block already read, the second PROB, and reports it as pending;
  // the second ends at STOP with nothing pending.
  EXPECT_EQ(stage.pendings, (std::vector<std::int32_t>{1, 0}));
  const std::string heading = "--- Analyse du paragraphe PROB\r\n";
  // Different first and last positions mean the heading occurs at least twice, so the block read
  // ahead was analysed too. A missing heading fails as well, since both searches then return npos.
  EXPECT_NE(run.log.find(heading), run.log.rfind(heading)) << run.log;
  EXPECT_EQ(tarvo::datcnt.nobj, 2);
}

TEST_F(AnalysisRun, ComparisonsBeforeAnyDesign) {
  const struct {
    tarvo::EngineLanguage language;
    std::string error, stopped;
  } cases[] = {
      {tarvo::EngineLanguage::French, "{\r\n \r\n*** ERREUR. Aucun paragraphe PLAN n'a \xe9t\xe9 donn\xe9.\r\n}\r\n", kStopped},
      {tarvo::EngineLanguage::English, "{\r\n \r\n*** ERROR. Missing DESIGN paragraph.\r\n}\r\n",
       "{\r\n \r\n*** STOPPED due to errors ***\r\n}\r\n"}};
  for (const auto& c : cases) {
    // Without this the English run would be compared with two statuses, the French one included.
    stage.statuses.clear();
    const std::string problem = c.language == tarvo::EngineLanguage::French
                                    ? kProblem
                                    : "$PROB OBJECTS=1; FILE=data.don;$/\r\n";
    const Run run = Analyse(problem + "$COMP A=1;$/\r\n$STOP$/\r\n", c.language);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(stage.statuses, std::vector<std::int32_t>{-1});
    // Joining the two texts also checks that nothing is logged between the error and the stop
    // message.
    EXPECT_TRUE(Has(run.log, c.error + c.stopped)) << run.log;
  }
}

TEST_F(AnalysisRun, IgnoredParagraphsOfADesignBlock) {
  // "$PLA" is not accepted as PLAN, and of the two PLAN paragraphs the first is read and the
  // second is reported as ignored. Blanks are dropped in the report, and "$PLAX=1;" is padded to
  // the 11 characters of "$PLANDEP=1;".
  const Run run = Analyse(kProblem + "$PLA X=1; $PLAN; $PLAN DEP=1; $BAYES$COMP A=1;$/\r\n$STOP$/\r\n");
  const std::string ignored =
      " \r\n*** ATTENTION. Le(s) paragraphe(s) suivant(s) est(sont) totalement ignor\xe9(s):\r\n"
      "    soit le nom de paragraphe est incorrect,\r\n"
      "    soit une fin de paragraphe a \xe9t\xe9 mal plac\xe9" "e,\r\n"
      "    soit le paragraphe n'est pas utilis\xe9 par ce programme.\r\n"
      "$PLAX=1;   \r\n$PLANDEP=1;\r\n";
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(stage.statuses, std::vector<std::int32_t>{1});
  // The design read is prepared after the warning.
  EXPECT_TRUE(Has(run.listing, "\r\n" + ignored + " \r\n********************************\r\n")) << run.listing;
  // The log wraps the warning in double braces, while the listing shows the same text bare.
  EXPECT_TRUE(Has(run.log,
                  " \r\n--- Analyse du paragraphe PLAN\r\n \r\n--- Analyse du paragraphe BAY\r\n" + kNoBayesFile +
                      "{{\r\n" + ignored + "}}\r\n"))
      << run.log;
}

TEST_F(AnalysisRun, DesignHeadingInEnglish) {
  const Run run =
      Analyse("$PROB OBJECTS=1; FILE=data.don;$/\r\n$DESIGN;$/\r\n$STOP$/\r\n", tarvo::EngineLanguage::English);
  EXPECT_TRUE(Has(run.log, " \r\n--- Analysis of DESIGN paragraph\r\n")) << run.log;
  EXPECT_FALSE(Has(run.log, "{")) << run.log;
}

TEST_F(AnalysisRun, DesignReaderErrorsStopTheRun) {
  for (const std::string paragraph : {"$PLAN GMAX=X;", "$PLAN DEP 2;", "$PLAN OCCA=2;"}) {
    stage.statuses.clear();
    const Run run = Analyse(kProblem + paragraph + "$/\r\n$STOP$/\r\n");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(stage.statuses, std::vector<std::int32_t>{-1}) << paragraph;
    // Only the end of the error block is matched, so the wording of the three reader errors stays
    // free.
    EXPECT_TRUE(Has(run.log, "}\r\n" + kStopped)) << run.log;
  }
}

TEST_F(AnalysisRun, ExhaustedMemoryStopsTheRun) {
  tarvo::failingAllocations = 1;
  const Run run = Analyse(kProblem + "$PLAN;$/\r\n$STOP$/\r\n");
  // Input errors leave the status at 0; a failed allocation returns 1, and the units must be
  // closed on that path too.
  EXPECT_EQ(run.status, 1);
  EXPECT_TRUE(Has(run.log, "{\r\n \r\nERREUR lors de l'allocation dynamique de m\xe9moire (ZepDir).\r\n}\r\n")) << run.log;
  EXPECT_TRUE(NothingOpen());
}

TEST_F(AnalysisRun, ScratchUnitsOfTheRun) {
  const Run run = Analyse(kProblem + "$PLAN;$/\r\n$STOP$/\r\n");
  EXPECT_EQ(run.status, 0);
  EXPECT_TRUE(NothingOpen());
  EXPECT_EQ(tarvo::zeptol, 1e-10);
  EXPECT_EQ(tarvo::zepitm, 4000);
  EXPECT_EQ(tarvo::runst.frmtab[99][0], '#');
}

}  // namespace
