#include "engine/language/comm_paragraph.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/language/listing.h"
#include "engine/language/settings.h"
#include "engine/language/tests/run_fixture.h"

namespace {

using tarvo::testing::PageHeader;
using CommParagraph = tarvo::testing::RunFixture;

const std::string kProblem = "$PROB OBJETS=1; FICHIER=data.don;$/\r\n";
const std::string kNoSubject =
    "*** Aucun sujet pour l'analyse...\r\n==> Passage au probl\xe8me suivant.\r\n";
const std::string kNormalEnd = " \r\nFIN DES DEMANDES. ARRET NORMAL.\r\n";
const std::string kStopped = "{\r\n \r\n*** ARRET suite aux erreurs ***\r\n}\r\n";
const std::string kEndOfFile = "ARRET DU PROGRAMME.\r\n}\r\n";

bool EndsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

TEST_F(CommParagraph, ColumnsReadAndPrintWidth) {
  const tarvo::testing::NoDataStage noDataStage;
  Put("data.don", "1\r\n");
  const std::string farStop = "$" + std::string(200, ' ') + "STOP$/\r\n";
  // Lines are read up to column 256 and the listing is 132 wide from the next page on.
  Run run = RunProgram("$COMM COLONNES=256; PCOLONNES=132;$/\r\n" + kProblem + farStop);
  EXPECT_EQ(run.listing, PageHeader(1) + kNoSubject + PageHeader(2, 132) + kNormalEnd);
  // COLONNES beyond the line buffer gives the buffer; PCOLONNES beyond 256 gives 256.
  run = RunProgram("$COMM COLONNES=500; PCOLONNES=500;$/\r\n" + kProblem + farStop);
  EXPECT_EQ(run.listing, PageHeader(1) + kNoSubject + PageHeader(2, 256) + kNormalEnd);
  // A COMM paragraph without COLONNES brings the line length back to 80.
  run = RunProgram("$COMM COLONNES=256;$/\r\n$COMM PLIGNES=20;$/\r\n" + farStop);
  EXPECT_TRUE(EndsWith(run.log, kEndOfFile)) << run.log;
  EXPECT_EQ(tarvo::lstctl.pageLength, 20);
  // Widths below 79 and page lengths below 10 are not taken.
  run = RunProgram("$COMM PCOLONNES=60; PLIGNES=9;$/\r\n" + kProblem + "$STOP$/\r\n");
  EXPECT_EQ(run.listing, PageHeader(1) + kNoSubject + PageHeader(2) + kNormalEnd);
  EXPECT_EQ(tarvo::lstctl.pageLength, 55);
}

TEST_F(CommParagraph, InterKeepsBatchModeAndSaysSo) {
  const tarvo::testing::NoDataStage noDataStage;
  // A pause at the page break of the second problem would swallow the STOP line.
  Put("data.don", "1\r\n");
  const std::string notice =
      " \r\n*** ATTENTION. Mode interactif non disponible: l'ex\xe9" "cution continue en diff\xe9r\xe9.\r\n";
  Run run = RunProgram("$COMM INTER;$/\r\n" + kProblem + "$STOP$/\r\n");
  EXPECT_EQ(run.listing, PageHeader(1) + notice + kNoSubject + PageHeader(2) + kNormalEnd);
  EXPECT_NE(run.log.find("{{\r\n" + notice + "}}\r\n"), std::string::npos) << run.log;
  EXPECT_EQ(tarvo::interm, 0);
  // NOINTER asks for batch mode: nothing to say.
  run = RunProgram("$COMM NOINTER;$/\r\n$STOP$/\r\n");
  EXPECT_EQ(run.listing, PageHeader(1) + kNormalEnd);
  EXPECT_EQ(run.log.find("ATTENTION"), std::string::npos) << run.log;

  const std::string noticeEn = " \r\n*** WARNING. Interactive mode not available: the run goes on in batch mode.\r\n";
  run = RunProgram("$COMM INTER;$/\r\n$STOP$/\r\n", tarvo::EngineLanguage::English);
  EXPECT_EQ(run.listing, PageHeader(1) + noticeEn +
                             " \r\nEND OF REQUESTS. NORMAL END OF EXECUTION.\r\n");
  EXPECT_NE(run.log.find("{{\r\n" + noticeEn + "}}\r\n"), std::string::npos) << run.log;
}

TEST_F(CommParagraph, UnrecognisedCommandsAreAWarning) {
  const std::string warning = " \r\n*** ATTENTION. Ces commandes ne sont pas reconnues:\r\n";
  Run run = RunProgram("$COMM COFICHIER=x;$/\r\n$STOP$/\r\n");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.listing, PageHeader(1) + warning + "COFICHIER=x;\r\n" + kNormalEnd);
  EXPECT_NE(run.log.find("{{\r\n" + warning + "COFICHIER=x;\r\n}}\r\n"), std::string::npos) << run.log;
  // A problem paragraph in a COMM group is not run.
  run = RunProgram("$COMM PCOLONNES=100; $PROB OBJETS=1;$/\r\n$STOP$/\r\n");
  EXPECT_EQ(run.listing, PageHeader(1) + warning + "$PROBOBJETS=1;\r\n" + kNormalEnd);
}

TEST_F(CommParagraph, CommandFiles) {
  // Commands go on from a second program; its end is the end of the commands.
  Put("second.zep", "$STOP$/\r\n");
  Run run = RunProgram("$COMM FICHIER=second.zep;$/\r\nnever read\r\n");
  EXPECT_EQ(run.listing, PageHeader(1) + kNormalEnd);
  EXPECT_EQ(run.log.find("never read"), std::string::npos);
  Put("second.zep", "# nothing\r\n");
  run = RunProgram("$COMM FICHIER=second.zep; UNITE=12;$/\r\n$STOP$/\r\n");
  EXPECT_TRUE(EndsWith(run.log, kEndOfFile)) << run.log;
  EXPECT_TRUE(NothingOpen());

  run = RunProgram("$COMM FICHIER=absent.zep;$/\r\n$STOP$/\r\n");
  EXPECT_NE(run.log.find("Probable: nom de fichier incorrect.\r\n}\r\n" + kStopped), std::string::npos) << run.log;
  EXPECT_EQ(tarvo::cmdunt.unit, 95);
}

TEST_F(CommParagraph, UnitsInUseAndTheRunsOwnFiles) {
  Put("second.zep", "$STOP$/\r\n");
  for (const char* unit : {"1", "96", "97"}) {
    const Run run = RunProgram("$COMM FICHIER=second.zep; UNITE=" + std::string(unit) + ";$/\r\n$STOP$/\r\n");
    char message[80];
    std::snprintf(message, sizeof message, "*** ERREUR. Le numero d'unit\xe9%3s est d\xe9j\xe0 allou\xe9.\r\n", unit);
    EXPECT_EQ(run.listing, PageHeader(1) + " \r\n" + message) << unit;
    EXPECT_NE(run.log.find("{\r\n \r\n" + std::string(message) + "}\r\n" + kStopped), std::string::npos) << run.log;
  }
  // The listing or the log as a command file would feed itself without end.
  // And a command file being read would lead back to this paragraph without end.
  Put("back.zep", "$COMM FICHIER=prog.zep;$/\r\n");
  const Run back = RunProgram("$COMM FICHIER=back.zep;$/\r\n");
  EXPECT_TRUE(EndsWith(back.log, "prog.zep\r\nest un fichier de ce programme (commandes, donn\xe9"
                                 "es, listage ou journal); il ne peut pas \xeatre ouvert ici.\r\n}\r\n" + kStopped))
      << back.log;
  for (const char* file : {"prog.lst", "prog.log", "prog.zep"}) {
    for (const char* unit : {"", " UNITE=12;"}) {
      const Run run = RunProgram("$COMM FICHIER=" + std::string(file) + ";" + unit + "$/\r\n$STOP$/\r\n");
      EXPECT_NE(run.log.find("{\r\n \r\n*** ERREUR. Le fichier:\r\n" + std::string(file) +
                             "\r\nest un fichier de ce programme (commandes, donn\xe9" "es, listage ou journal); il ne "
                             "peut pas \xeatre ouvert ici.\r\n}\r\n" + kStopped),
                std::string::npos)
          << run.log;
    }
  }
  tarvo::testing::RunFixture::Run en =
      RunProgram("$COMM FILE=prog.log;$/\r\n$STOP$/\r\n", tarvo::EngineLanguage::English);
  EXPECT_NE(en.log.find("*** ERROR. File:\r\nprog.log\r\nis one of this run's own files (commands, data, listing or "
                        "log); it cannot be opened here."),
            std::string::npos);
}

}  // namespace
