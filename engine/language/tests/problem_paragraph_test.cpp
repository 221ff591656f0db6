/*
 * Tests the $PROB paragraph: the reading mode, unit and file it chooses, the errors that end a run
 * and the title it puts in the page header. Most tests pass a full command text to RunProgram and
 * then look at the log, the listing and the globals that the run left behind. The title test calls
 * GmpPro directly on a prepared paragraph, and the last two check the small helpers PREFLN and
 * DEDUPL on plain values.
 */
#include "engine/language/problem_paragraph.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/language/data_stage_director.h"
#include "engine/language/index_lists.h"
#include "engine/language/listing.h"
#include "engine/language/paragraph_text.h"
#include "engine/language/settings.h"
#include "engine/language/start_values.h"
#include "engine/language/tests/listing_fixture.h"
#include "engine/language/tests/paragraph_fixture.h"
#include "engine/language/tests/run_fixture.h"

namespace {

using std::int32_t;
using tarvo::testing::PageHeader;
using ProblemParagraph = tarvo::testing::RunFixture;

// A group of its own after the problem: a run that gets this far prints FIN DES DEMANDES in the
// listing, which the tests use as the sign that the problem was accepted.
const std::string kStop = "$STOP$/\r\n";

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// The type is recognised in either case: "bin" and XBIN both mean double precision, and SBIN means
// single. A format in quotes is taken as an edit format, and no FORMAT gives free format. OBJETS=0
// passes here because CONTENU=AUTRE goes with it; without that it is an error, as the next test
// shows.
TEST_F(ProblemParagraph, ReadingModeFromTheFormat) {
  Put("data.don", "1\r\n");
  struct Case {
    const char* commands;
    int32_t mode;
  };
  const Case cases[] = {
      {"OBJETS=1; FORMAT=SBIN;", tarvo::kBinarySingle}, {"OBJETS=1; FORMAT=XBIN;", tarvo::kBinaryDouble},
      {"OBJETS=1; FORMAT=bin;", tarvo::kBinaryDouble},  {"OBJETS=1; FORMAT='(2F4.0)';", tarvo::kEditFormat},
      {"OBJETS=1;", tarvo::kFreeFormat},
      {"OBJETS=0; CONTENU=AUTRE;", tarvo::kFreeFormat},
  };
  for (const Case& c : cases) {
    const Run run = RunProgram("$PROB FICHIER=data.don; " + std::string(c.commands) + "$/\r\n" + kStop);
    EXPECT_EQ(tarvo::pbrec.modlec, c.mode) << c.commands;
    EXPECT_FALSE(Has(run.log, "ERREUR")) << c.commands << run.log;
    EXPECT_TRUE(Has(run.listing, "FIN DES DEMANDES")) << c.commands;
  }
  EXPECT_TRUE(NothingOpen());
}

// Each paragraph has one fault, and the run must end there without reaching $STOP. Units 7 and 97
// are refused as already taken, and the program's own files cannot serve as data. "./prog.zep"
// shows that such a file is known even when its path is spelled in another way.
TEST_F(ProblemParagraph, RejectedParagraphsEndTheRun) {
  Put("data.don", "1\r\n");
  struct Case {
    const char* commands;
    const char* message;
  };
  const Case cases[] = {
      {"OBJETS=1; FICHIER=data.don; FORMAT=B;", "{\r\n \r\n*** ERREUR. Type de FORMAT inconnu.\r\n}\r\n"},
      {"OBJETS=0; FICHIER=data.don;", "{\r\n \r\n*** ERREUR. Le nombre d'OBJETS est NUL ou NEGATIF.\r\n}\r\n"},
      {"OBJETS=1; FICHIER=absent.don;", "Probable: nom de fichier incorrect.\r\n}\r\n"},
      {"OBJETS=1; UNITE=97; FICHIER=data.don;", "*** ERREUR. Le numero d'unit\xe9 97 est d\xe9j\xe0 allou\xe9."},
      {"OBJETS=1; UNITE=7; FICHIER=data.don;", "*** ERREUR. Le numero d'unit\xe9  7 est d\xe9j\xe0 allou\xe9."},
      {"OBJETS=1; FICHIER=prog.lst;", "prog.lst\r\nest un fichier de ce programme"},
      {"OBJETS=1; FICHIER=./prog.zep;", "./prog.zep\r\nest un fichier de ce programme"},
      {"OBJETS=1; FICHIER=prog.log;", "prog.log\r\nest un fichier de ce programme"},
      {"OBJETS=1; UNITE=x;", "*** ERREUR dans une analyse de nombre (INUM):"},
  };
  for (const Case& c : cases) {
    const Run run = RunProgram("$PROB " + std::string(c.commands) + "$/\r\n" + kStop);
    // A rejected paragraph does not change the status; the error is found in the log and by the
    // closing line that the listing lacks.
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(Has(run.log, c.message)) << c.commands << "\n" << run.log;
    EXPECT_FALSE(Has(run.listing, "FIN DES DEMANDES")) << c.commands;
  }
  // The same two faults in English. Data.don is still there from above, so only the count and the
  // format can be the cause.
  const Run en = RunProgram("$PROB OBJECTS=0; FILE=data.don;$/\r\n" + kStop, tarvo::EngineLanguage::English);
  EXPECT_TRUE(Has(en.log, "*** ERROR. Number of OBJECTS is ZERO or NEGATIVE."));
  const Run format = RunProgram("$PROB OBJECTS=1; FILE=data.don; FORMAT=B;$/\r\n" + kStop, tarvo::EngineLanguage::English);
  EXPECT_TRUE(Has(format.log, "*** ERROR. Unknown FORMAT type."));
  EXPECT_TRUE(NothingOpen());
}

TEST_F(ProblemParagraph, DataFiles) {
  // The name is opened as written.
  Put("Data.Dat", "1\r\n");
  Run run = RunProgram("$PROB OBJETS=1; FICHIER=Data.Dat;$/\r\n" + kStop);
  EXPECT_FALSE(Has(run.log, "ERREUR")) << run.log;

  // The file of the previous problem on another unit: that unit lets it go.
  run = RunProgram("$PROB OBJETS=1; FICHIER=Data.Dat;$/\r\n$PROB UNITE=11; FICHIER=Data.Dat;$/\r\n" + kStop);
  // The first problem names no unit and gets 10; the second asks for 11 with the same file. That
  // is only a warning: it must stand at the top of page 2 in the listing and, between double
  // braces, in the log.
  const std::string warning =
      " \r\n*** ATTENTION. Le fichier:\r\nData.Dat\r\n\xe9tait DEJA associ\xe9 \xe0 l'unit\xe9  10 et non \xe0 l'unit\xe9  11\r\n"
      "comme indiqu\xe9 dans le pr\xe9sent paragraphe PROB.\r\nEn cons\xe9quence le fichier est REFERME et sa lecture\r\n"
      "se fera \xe0 partir du DEBUT quelle que soit l'option de rembobinage.\r\n";
  EXPECT_TRUE(Has(run.listing, PageHeader(2) + warning)) << run.listing;
  EXPECT_TRUE(Has(run.log, "{{\r\n" + warning + "}}\r\n")) << run.log;

  // Only DONNEES: the mode and unit of the problem before, its file kept.
  run = RunProgram("$PROB OBJETS=1; FICHIER=Data.Dat; FORMAT=SBIN;$/\r\n$PROB DONNEES;$/\r\n" + kStop);
  EXPECT_FALSE(Has(run.log, "ERREUR")) << run.log;
  // The second paragraph has neither FORMAT nor UNITE, so SBIN and unit 10 can only come from the
  // first.
  EXPECT_EQ(tarvo::pbrec.modlec, tarvo::kBinarySingle);
  EXPECT_EQ(tarvo::datunt, 10);
  EXPECT_EQ(tarvo::lisdon, 1);

  // Left-over commands are a warning only.
  run = RunProgram("$PROB OBJETS=1; FICHIER=Data.Dat; XYZ=3;$/\r\n" + kStop);
  EXPECT_TRUE(Has(run.listing, "*** ATTENTION. Ces commandes ne sont pas reconnues:\r\nXYZ=3;\r\n")) << run.listing;
  EXPECT_TRUE(Has(run.listing, "FIN DES DEMANDES"));
}

using ProblemReader = tarvo::testing::ListingFixture;

// Calls GmpPro without a run, so the defaults have to be set first. The second string marks the
// nine characters of the title as quoted, which is how the reader would hand over a text with a
// blank in it.
TEST_F(ProblemReader, TitleInThePageHeader) {
  tarvo::ProblemDefaults();
  tarvo::testing::SetParagraph(";TITRE=Essai n'1;", ".......^^^^^^^^^.");
  int32_t last = tarvo::parlen, err = 0;
  tarvo::GmpPro(1, last, err);
  EXPECT_EQ(tarvo::pbtitl.substr(0, 10), "Essai n'1 ");
  // Characters 16 to 132: " - " and as much of the title as the width leaves.
  EXPECT_EQ(tarvo::pageTitle.substr(15, 13), " - Essai n'1 ");
  EXPECT_EQ(tarvo::pageTitle.size(), 132u);
  tarvo::lstctl.width = 20;
  tarvo::GmpPrb();
  tarvo::testing::SetParagraph(";TITRE=Essai;", ".......^^^^^.");
  // Set again for the second paragraph, which is shorter than the first; a value kept from the
  // first call would point past its end.
  last = tarvo::parlen;
  tarvo::GmpPro(1, last, err);
  // A width of 20 leaves columns 16 to 20, which hold " - " and two letters of the title; column
  // 21 is blank.
  EXPECT_EQ(tarvo::pageTitle.substr(15, 6), " - Es ");
}

// The name starts at position 2 and may be shortened to four letters. "xPROBLEMEOBJ" matches in
// full up to 9, in "xPROBOBJ" the fifth letter differs and the result is 5, and in "xPROBLE" the
// text itself ends at 7.
TEST(Prefln, LastCharacterOfTheName) {
  const std::string_view text = "xPROBLEMEOBJ";
  EXPECT_EQ(tarvo::PREFLN(text, "PROBLEME", 8, 4, 2), 9);
  EXPECT_EQ(tarvo::PREFLN("xPROBOBJ", "PROBLEME", 8, 4, 2), 5);
  EXPECT_EQ(tarvo::PREFLN("xPROBLE", "PROBLEME", 8, 4, 2), 7);
  // The first four letters are not compared: COMM is not in the text and the result is still 2 + 4
  // - 1 = 5. The caller must already know that the name stands there.
  EXPECT_EQ(tarvo::PREFLN(text, "COMM", 4, 4, 2), 5);
}

// Works in place and keeps the order: the second 3 and 5 go, and so do both 7s, which leaves 3, 5,
// 9. A value that is not in the list, such as 0, removes nothing.
TEST(Dedupl, KeepsFirstOccurrencesOtherThanV) {
  int32_t list[] = {3, 5, 3, 7, 5, 9, 7};
  int32_t count = 7;
  tarvo::DEDUPL(list, count, 7);
  EXPECT_EQ(count, 3);
  EXPECT_EQ((std::vector<int32_t>(list, list + count)), (std::vector<int32_t>{3, 5, 9}));
  tarvo::DEDUPL(list, count, 0);
  EXPECT_EQ(count, 3);
}

}  // namespace
