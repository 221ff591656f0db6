/*
 * Tests how command lines become paragraph text, and the notices about commands that were not
 * used. The reader tests write a command file, let RDPARA read one group from unit 95, and look at
 * the text, at the mark of each quoted character and at the returned counters. The paragraph lives
 * in global storage, so the text must be collected before the next read. INSSEP and
 * ReportUnrecognised need no file: their paragraph is set directly and is changed in place.
 */
#include "engine/language/paragraph_reader.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/language/paragraph_text.h"
#include "engine/language/tests/listing_fixture.h"
#include "engine/language/tests/paragraph_fixture.h"

namespace {

using std::int32_t;
using tarvo::testing::Marks;
using tarvo::testing::Paragraph;
using tarvo::testing::SetParagraph;

// Gives the tests a folder for the command file, and the log in which the reader's errors and echo
// appear.
class ParagraphReader : public tarvo::testing::ListingFixture {
 protected:
  // next is the column of the end word's last character in its line, or 0 when the file ended
  // first. In "A;$ /" the "/" stands in column 5, so next is 5, although the stored text has only
  // 4 characters.
  struct Result {
    std::string text, marks;
    int32_t next, nlines, eof, err;
  };

  // lineLength is the count of columns read from each line; what stands beyond it is lost, and a
  // shorter line counts as padded with blanks. It must not exceed the 256 characters of the line
  // buffer.
  Result read(const std::string& commands, int32_t lineLength = 80, std::string_view endword = "$/",
              int32_t echo = 0) {
    const auto file = folder_ / "commands.zep";
    // The stream is a temporary, closed at the end of this statement, so the commands are in the
    // file before the unit opens it.
    std::ofstream(file, std::ios::binary) << commands;
    tarvo::fio::units().open(95, file, tarvo::fio::OpenStatus::Old);
    tarvo::cmdunt = {95, lineLength};
    // Empties the paragraph, which may still hold the text of an earlier read.
    tarvo::parlen = 0;
    Result r{};
    char line[256];
    tarvo::RDPARA(line, 0, echo, endword, '$', r.next, r.nlines, r.eof, r.err);
    r.text = Paragraph();
    r.marks = Marks();
    return r;
  }
};

TEST_F(ParagraphReader, StoresTheSignificantCharactersOfAGroup) {
  struct Case {
    const char* commands;
    const char* text;
    const char* marks;
    int32_t next, eof;
  };
  // Outside quotes, blanks, tabs and the text from "#" to the end of the line are dropped; inside
  // quotes they are kept, a tab as a blank. The quotes themselves go and their characters are
  // marked, so a quoted "$/" does not end the group. A doubled apostrophe inside quotes gives one.
  const Case cases[] = {
      {"TITRE = 'Essai  n''1' ; # comment\r\n$/\r\n", "TITRE=Essai  n'1;$/", "......^^^^^^^^^^...", 2, 0},
      {"A;$ /\r\nB;$/\r\n", "A;$/", "....", 5, 0},
      {"'$/'$/\r\n", "$/$/", "^^..", 6, 0},
      {"'a#b' # c\r\n$/\r\n", "a#b$/", "^^^..", 2, 0},
      // An empty quoted text leaves one unquoted apostrophe.
      {"A''B$/\r\n", "A'B$/", ".....", 6, 0},
      {"A\tB '\tC'$/\n", "AB C$/", "..^^..", 10, 0},
      {"$$/\r\n", "$$/", "...", 3, 0},
      {"abc\r\n", "abc", "...", 0, 1},
  };
  for (const Case& c : cases) {
    const Result r = read(c.commands);
    EXPECT_EQ(r.text, c.text) << c.commands;
    EXPECT_EQ(r.marks, c.marks) << c.commands;
    EXPECT_EQ(r.next, c.next) << c.commands;
    EXPECT_EQ(r.eof, c.eof) << c.commands;
    EXPECT_EQ(r.err, 0) << c.commands;
  }
  EXPECT_EQ(log(), "");
}

TEST_F(ParagraphReader, ReadsOnlyTheCommandLineLength) {
  // Of 300 characters only the first 256 are read, so none of the 44 B's arrive and the group ends
  // on the second line.
  const Result r = read(std::string(256, 'A') + std::string(44, 'B') + "\r\n$/\r\n", 256);
  EXPECT_EQ(r.text, std::string(256, 'A') + "$/");
  EXPECT_EQ(r.nlines, 2);

  // An end word past the 80 columns read at start-up does not end the group:
  // it goes on to the next end word, taking the next paragraph with it.
  const Result cut = read(std::string(79, 'A') + "$/\r\n$STOP$/\r\n");
  EXPECT_EQ(cut.text, std::string(79, 'A') + "$$STOP$/");
  EXPECT_EQ(cut.nlines, 2);
}

TEST_F(ParagraphReader, ApostrophesAtTheEndOfALineAndTheStartOfTheNextAreOne) {
  // The width of 6 ends exactly at the closing apostrophe, so the one on the next line follows it
  // directly. The pair counts as a doubled apostrophe and the quoted text goes on: abcd'e, six
  // marked characters.
  const Result r = read("'abcd'\r\n'e'$/\r\n", 6);
  EXPECT_EQ(r.text, "abcd'e$/");
  EXPECT_EQ(r.marks, "^^^^^^..");
}

TEST_F(ParagraphReader, AQuotedTextCutAtTheEndOfAShortLineGoesOnExactly) {
  // A long path cut into lines of 80 read 256 columns wide: nothing is added
  // at the cut, and blanks that the lines hold stay.
  const std::string path = "/home/a b/" + std::string(100, 'p') + "/!Sorties.bay";
  const std::string line = "FICHIER='" + path + "'";
  // The cut falls after 71 characters of the path, since FICHIER=' takes the first 9 of the 80
  // columns.
  const Result r = read(line.substr(0, 80) + "\r\n" + line.substr(80) + "\r\n$/\r\n", 256);
  EXPECT_EQ(r.text, "FICHIER=" + path + "$/");
  EXPECT_EQ(r.marks, std::string(8, '.') + std::string(path.size(), '^') + "..");

  const Result blanks = read("T='ab  \r\n  cd'$/\r\n", 256);
  EXPECT_EQ(blanks.text, "T=ab    cd$/");

  // A text that ends a short line and one that begins the next stay two
  // texts, as the padding's blank kept them.
  const Result two = read("'abcd'\r\n'e'$/\r\n", 256);
  EXPECT_EQ(two.text, "abcde$/");
}

TEST_F(ParagraphReader, EndWordOfOneCharacter) {
  const Result r = read("ab$cd\r\n", 80, "$");
  EXPECT_EQ(r.text, "ab$");
  EXPECT_EQ(r.next, 3);
}

TEST_F(ParagraphReader, HoldsAtMost24000Characters) {
  std::string lines;
  for (int i = 0; i < 119; ++i) lines += std::string(200, 'X') + "\r\n";
  // 119 lines of 200 make 23800; 198 more and the two of the end word give exactly 24000. One more
  // X below makes 24001, which sets err and leaves the length at 24000.
  const Result full = read(lines + std::string(198, 'X') + "$/\r\n", 256);
  EXPECT_EQ(full.err, 0);
  EXPECT_EQ(tarvo::parlen, 24000);
  EXPECT_EQ(full.next, 200);
  tarvo::fio::units().close(95);

  const Result over = read(lines + std::string(199, 'X') + "$/\r\n", 256);
  EXPECT_EQ(over.err, 1);
  EXPECT_EQ(tarvo::parlen, 24000);
  EXPECT_EQ(log(), "{\r\n\r\n**** ERREUR. TROP DE COMMANDES: maximum autoris\xe9=24000 caract\xe8res non blancs.\r\n}\r\n");
}

TEST_F(ParagraphReader, EndOfFileInsideQuotes) {
  const Result r = read("A='open\r\n");
  EXPECT_EQ(r.eof, 1);
  EXPECT_EQ(r.err, 1);
  EXPECT_EQ(r.text, "A=open");  // the padding of the short line is not read
  EXPECT_EQ(log(),
            "{\r\n\r\n**** ERREUR. Fin de fichier atteinte\r\net les APOSTROPHES ne sont pas \xe9quilibr\xe9" "es.\r\n}\r\n");
}

TEST_F(ParagraphReader, EchoesEachLineInPiecesOfThePrintWidth) {
  tarvo::lstctl.width = 10;
  // The first line has 25 characters up to its last letter and comes out as pieces of 10, 10 and
  // 5. Blanks at its end are dropped, and an empty line is shown as one blank.
  read("  ABCDEFGHIJKLMNOPQRSTUVW   \r\n\r\n$/\r\n", 80, "$/", 1);
  EXPECT_EQ(log(), "COMMANDES LUES:\r\n \r\n  ABCDEFGH\r\nIJKLMNOPQR\r\nSTUVW\r\n \r\n$/\r\n");
}

TEST(Inssep, PutsATerminatorBeforeEveryParagraph) {
  // The quoted "$" stays as it is.
  SetParagraph("$PROBA=1$OBJB=2;$CATEG$$/T='$'", std::string(28, '.') + "^.");
  // Two terminators go in, before $OBJB and before $$/. $CATEG already follows one and the first
  // paragraph needs none. The mark of the quoted "$" must move along by two places, from 29 to 31.
  tarvo::INSSEP('$', ';', 2);
  EXPECT_EQ(Paragraph(), "$PROBA=1;$OBJB=2;$CATEG;$$/T='$'");
  EXPECT_EQ(Marks(), std::string(30, '.') + "^.");
}

using Notices = tarvo::testing::ListingFixture;

TEST_F(Notices, SkippedKeywordsAreNamedInInteractiveModeOnly) {
  // Names are padded to 10 characters and printed five to a line, so the sixth stands alone on a
  // second line.
  const std::string_view keywords[] = {";UNITE    ", ";COLONNES ", ";PCOLONNES", ";PLIGNES  ", "REMBOBINE ",
                                       "INTER     "};
  tarvo::KWSKIP("paragraphe COMM", 0, keywords);
  EXPECT_EQ(tarvo::lstctl.linesUsed, 1);
  tarvo::KWSKIP("paragraphe COMM", 1, keywords);
  EXPECT_EQ(tarvo::lstctl.linesUsed, 13);
  const std::string message =
      " \r\nparagraphe COMM\r\n \r\n*** ATTENTION. Suite \xe0 l'erreur pr\xe9" "c\xe9" "dente, les mots cl\xe9s suivants,\r\n"
      "s'ils ont \xe9t\xe9 fournis, n'ont pas \xe9t\xe9 analys\xe9s:\r\n"
      ";UNITE     ;COLONNES  ;PCOLONNES ;PLIGNES   REMBOBINE \r\n"
      "INTER     \r\n";
  // this-> is needed because the new variable already hides the method of the same name in its own
  // initialiser.
  const std::string log = this->log();
  EXPECT_EQ(listing(), message);
  EXPECT_EQ(log, "{{\r\n" + message + "}}\r\n");
}

TEST_F(Notices, UnrecognisedCommandsInPiecesOfTheWidth) {
  tarvo::lstctl.width = 11;
  SetParagraph(";COFICHIER=A;X;$/");
  // With a width of 11 the first piece ends at position 11 and is shown without its leading
  // terminator; the second holds positions 12 to 15. The reported commands are then blanked, all
  // but the first terminator, so the text behind them keeps its place.
  tarvo::ReportUnrecognised(1, 15);
  EXPECT_EQ(Paragraph(), ";" + std::string(14, ' ') + "$/");
  EXPECT_EQ(tarvo::lstctl.linesUsed, 1 + 4);
  const std::string message =
      " \r\n*** ATTENTION. Ces commandes ne sont pas reconnues:\r\nCOFICHIER=\r\nA;X;\r\n";
  const std::string log = this->log();
  EXPECT_EQ(listing(), message);
  EXPECT_EQ(log, "{{\r\n" + message + "}}\r\n");
}

}  // namespace
