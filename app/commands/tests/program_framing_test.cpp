/*
 * Checks CadreProgramme, which puts a "$COMM" paragraph with the column settings before a program
 * and, when the program has a comparisons paragraph, a "$BAYES" paragraph naming the output file
 * just before that one. The column setting is passed as a variable and corrected in place when it
 * is unusable. Results are compared whole, so order, line breaks and untouched text all count.
 * Each test first sets the shared keyword language.
 */
#include "app/commands/program_framing.h"

#include <gtest/gtest.h>

#include "app/texts/interface_words.h"

namespace {

void Motscles(int16_t langue) {
  LangueMotsCles = langue;
  InitialiseMotsCles();
}

const std::string kDossier = "/w/";
const std::string kEntete = "$COMM\r\nCOLONNES=256;\r\nPCOLONNES=80;\r\n$/\r\n";
// It has no "$/" of its own: the "$" of the comparisons paragraph follows its line break directly.
const std::string kBayes = "$BAYES\r\nFICHIER='/w/!Sorties.bay'\r\n";

TEST(Framing, OwnBayesParagraphReplaced) {
  Motscles(0);
  std::string columns = "80";
  // The program's own paragraph goes together with its "$/", and the new one stands right before
  // "$COMPARAISONS".
  const std::string program =
      "$PROBLEME\r\n$/\r\n$BAYES\r\nFICHIER='mine.bay';\r\n$/\r\n$COMPARAISONS\r\nFORMULES=G;\r\n$/\r\n$STOP$/";
  EXPECT_EQ(CadreProgramme(program, columns, kDossier),
            kEntete + "$PROBLEME\r\n$/\r\n" + kBayes + "$COMPARAISONS\r\nFORMULES=G;\r\n$/\r\n$STOP$/");
}

TEST(Framing, Cases) {
  Motscles(0);
  struct Case {
    std::string program, expected;
  } cases[] = {
      // No comparisons: no Bayes paragraph.
      {"$PROBLEME\r\n$/", kEntete + "$PROBLEME\r\n$/"},
      // Lower case found; only the first Bayes paragraph goes.
      {"$bayes x;$/\r\n$comparaisons\r\n$/\r\n$BAYES y;$/",
       kEntete + kBayes + "$comparaisons\r\n$/\r\n$BAYES y;$/"},
      // "$BA" in a title or a comment removes nothing.
      {"$PROBLEME TITRE='$BA';# $BAYES\r\n$COMPARAISONS",
       kEntete + "$PROBLEME TITRE='$BA';# $BAYES\r\n" + kBayes + "$COMPARAISONS"},
      // An old paragraph with no comparisons after it goes up to the next "$".
      {"$BAYES FICHIER='x';\r\n$/\r\n$STOP$/", kEntete + "$/\r\n$STOP$/"},
  };
  for (const Case& c : cases) {
    std::string columns = "80";
    EXPECT_EQ(CadreProgramme(c.program, columns, kDossier), c.expected) << c.program;
  }
}

TEST(Framing, ColumnsSetting) {
  Motscles(0);
  // Zero, a negative number, a word and an empty setting all fall back to 80, and the caller's
  // variable is rewritten to match. An empty program still gets the header.
  for (const char* bad : {"0", "-3", "x", ""}) {
    std::string columns = bad;
    EXPECT_EQ(CadreProgramme("", columns, kDossier), kEntete) << bad;
    EXPECT_EQ(columns, "80");
  }
  std::string columns = "132";
  EXPECT_EQ(CadreProgramme("", columns, kDossier), "$COMM\r\nCOLONNES=256;\r\nPCOLONNES=132;\r\n$/\r\n");
}

TEST(Framing, ALongFolderGoesOnOverLinesOf80) {
  Motscles(0);
  std::string columns = "80";
  // The 300 letters cannot fit in one line of 80, and the apostrophe must come out doubled inside
  // the quoted name.
  const std::string folder = "/home/a b/o'k/" + std::string(300, 'd') + "/";
  const std::string framed = CadreProgramme("$COMPARAISONS", columns, folder);
  const size_t start = framed.find("FICHIER='"), end = framed.find("$COMPARAISONS");
  ASSERT_NE(start, std::string::npos);
  std::string joined;
  // Takes the lines of the file command one by one, without their breaks. The joined text must
  // give back the whole name, so splitting may add or lose nothing.
  for (size_t at = start; at < end;) {
    const size_t line = framed.find("\r\n", at);
    EXPECT_LE(line - at, 80u);
    joined += framed.substr(at, line - at);
    at = line + 2;
  }
  EXPECT_EQ(joined, "FICHIER='/home/a b/o''k/" + std::string(300, 'd') + "/!Sorties.bay'");
}

TEST(Framing, EnglishAndQuotedFolder) {
  Motscles(1);
  std::string columns = "80";
  // The paragraph is found whatever its case and is kept as typed.
  EXPECT_EQ(CadreProgramme("$Comparisons", columns, "/h/o'k/"),
            "$COMM\r\nCOLUMNS=256;\r\nPCOLUMNS=80;\r\n$/\r\n$BAYES\r\nFILE='/h/o''k/!Sorties.bay'\r\n$Comparisons");
  Motscles(0);
}

}  // namespace
