/*
 * Runs short command programs through the whole engine and compares the listing and the log with
 * what the problem loop should write. The cases follow a run in order: the first group must be a
 * problem, empty groups are passed over, paragraphs that no step used are reported, and a reader
 * error stops everything. Two tests keep a NoDataStage object alive during their runs, so each of
 * their problems ends with the message that there is no subject. Messages are checked with their
 * braces in the log, single for errors and double for warnings.
 */
#include "engine/language/data_stage_director.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/language/tests/run_fixture.h"

namespace {

using tarvo::testing::PageHeader;
using Director = tarvo::testing::RunFixture;

// Expected on the listing after a problem that gave no subject. Accented letters are single bytes
// written as escapes.
const std::string kNoSubject =
    "*** Aucun sujet pour l'analyse...\r\n==> Passage au probl\xe8me suivant.\r\n";
const std::string kIgnored =
    " \r\n*** ATTENTION. Le(s) paragraphe(s) suivant(s) est(sont) totalement ignor\xe9(s):\r\n"
    "    soit le nom de paragraphe est incorrect,\r\n"
    "    soit une fin de paragraphe a \xe9t\xe9 mal plac\xe9" "e,\r\n"
    "    soit le paragraphe n'est pas utilis\xe9 par ce programme.\r\n";

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST_F(Director, TheFirstGroupMustBeAProblem) {
  // The three letters PRO are not enough to name a problem paragraph.
  for (const char* group : {"$OBJETS NOMS=A;$/", "$PRO OBJETS=1;$/", "$XYZ$/"}) {
    const Run run = RunProgram(std::string(group) + "\r\n$STOP$/\r\n");
    EXPECT_EQ(run.status, 0);
    // The listing has its first page header and nothing more: the error goes to the log alone, and
    // the line of normal end is absent.
    EXPECT_EQ(run.listing, PageHeader(1)) << group;
    EXPECT_TRUE(Has(run.log, "{\r\n \r\n*** ERREUR. \r\nLes demandes ne commencent pas par un paragraphe PROB.\r\n}\r\n"))
        << run.log;
  }
  const Run en = RunProgram("$OBJECTS$/\r\n", tarvo::EngineLanguage::English);
  EXPECT_TRUE(Has(en.log, "{\r\n \r\n*** ERROR. \r\nRequests should begin with a PROB paragraph.\r\n}\r\n"));
}

TEST_F(Director, ProblemNamesAndEmptyGroups) {
  const tarvo::testing::NoDataStage noDataStage;
  Put("data.don", "1\r\n");
  // Case is ignored, and a longer word that begins with PROB is accepted.
  for (const char* name : {"PROB", "PROBLEME", "prob", "Problem"}) {
    const Run run = RunProgram("$/\r\n$" + std::string(name) + " OBJETS=1; FICHIER=data.don;$/\r\n$STOP$/\r\n");
    // The leading empty group leaves no trace. The problem's page is followed by a second one that
    // holds only the normal end.
    EXPECT_EQ(run.listing, PageHeader(1) + kNoSubject + PageHeader(2) + " \r\nFIN DES DEMANDES. ARRET NORMAL.\r\n")
        << name << run.listing;
  }
}

TEST_F(Director, ParagraphsNoStepUsedAreListed) {
  const tarvo::testing::NoDataStage noDataStage;
  Put("data.don", "1\r\n");
  Run run = RunProgram("$PROB OBJETS=1; FICHIER=data.don; $XYZ A=1; B=2; C=3;$/\r\n$STOP$/\r\n");
  // The paragraph is shown without its blanks and cut short: C=3 no longer appears.
  EXPECT_EQ(run.listing, PageHeader(1) + kIgnored + "$XYZA=1;B=2\r\n" + kNoSubject + PageHeader(2) +
                             " \r\nFIN DES DEMANDES. ARRET NORMAL.\r\n");
  EXPECT_TRUE(Has(run.log, "{{\r\n" + kIgnored + "$XYZA=1;B=2\r\n}}\r\n")) << run.log;

  // At most nine; each cut before the next paragraph.
  run = RunProgram("$PROB OBJETS=1; FICHIER=data.don;$A$B$C$D$E$F$G$H$I$J$/\r\n$STOP$/\r\n");
  // Ten unknown paragraphs are given, and the tenth, $J, is left out.
  EXPECT_TRUE(Has(run.listing, kIgnored + "$A;\r\n$B;\r\n$C;\r\n$D;\r\n$E;\r\n$F;\r\n$G;\r\n$H;\r\n$I;\r\n" + kNoSubject))
      << run.listing;

  // A second transformations paragraph; a paragraph is not shown into the
  // transformations paragraph that follows it.
  run = RunProgram("$PROB OBJETS=1; FICHIER=data.don; $XY $TRAN A=1; $TRAN B=2;$/\r\n$STOP$/\r\n");
  // The first $TRAN was used and is not listed; only the second is.
  EXPECT_TRUE(Has(run.listing, kIgnored + "$XY;\r\n$TRANB=2;\r\n")) << run.listing;

  const Run en = RunProgram("$PROB OBJECTS=1; FILE=data.don; $XYZ$/\r\n$STOP$/\r\n", tarvo::EngineLanguage::English);
  EXPECT_TRUE(Has(en.listing,
                  " \r\n*** WARNING. The following paragraph(s) was(were) totally ignored because\r\n"
                  "    either the paragraph name is incorrect,\r\n    or an end of paragraph is misplaced,\r\n"
                  "    or the paragraph is not used by this program.\r\n$XYZ;\r\n"))
      << en.listing;
}

TEST_F(Director, ReaderErrorsStopTheRun) {
  // An open quoted text at the end of the file.
  const Run run = RunProgram("$PROB TITRE='open;$/\r\n");
  // The open quote swallows the end of the group, so the reader meets the end of the file inside
  // the text.
  EXPECT_TRUE(Has(run.log, "**** ERREUR. Fin de fichier atteinte")) << run.log;
  // The notice that the run stops is a block of its own, directly after the error.
  EXPECT_TRUE(Has(run.log, "}\r\n{\r\n \r\n*** ARRET suite aux erreurs ***\r\n}\r\n")) << run.log;
  EXPECT_EQ(run.status, 0);
}

}  // namespace
