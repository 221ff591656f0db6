#include "app/support/text_helpers.h"

#include <gtest/gtest.h>

namespace {

TEST(RemplaceTexte, CollapsesRunsAndGrows) {
  EXPECT_EQ(RemplaceTexte("a  b   c", "  ", " "), "a b c");
  EXPECT_EQ(RemplaceTexte("aXa", "a", "ab"), "abXab");
  EXPECT_EQ(RemplaceTexte("abc", "", "x"), "");
  EXPECT_EQ(RemplaceTexte("1,2,,3", ",", ""), "123");
  EXPECT_EQ(RemplaceTexte("''''", "''", "'"), "'");
  EXPECT_EQ(RemplaceTexte("", "a", "b"), "");
}

TEST(ChercheDernierePosition, BeforeTheLimit) {
  EXPECT_EQ(ChercheDernierePosition(4, "a.b.c", "."), 2);
  EXPECT_EQ(ChercheDernierePosition(10, "a.b.c", "."), 4);
  EXPECT_EQ(ChercheDernierePosition(2, "a.b.c", "."), 0);
  EXPECT_EQ(ChercheDernierePosition(10, "abc", ""), 0);
}

TEST(EnleveDebutFin, Repetitions) {
  std::string zeros = "000123";
  EXPECT_EQ(EnleveDebut(zeros, "0"), "123");
  EXPECT_EQ(zeros, "123");
  std::string same = "abc";
  EXPECT_EQ(EnleveDebut(same, ""), "abc");
  EXPECT_EQ(EnleveFin("C:\\A\\\\\\", "\\"), "C:\\A");
  EXPECT_EQ(EnleveFin("xx", "x"), "");
  EXPECT_EQ(EnleveFin("abab", "ab"), "");
}

TEST(NettoieFinTexte, TrailingPunctuationAndBlanks) {
  std::string text = "A, B , ,?";
  EXPECT_EQ(NettoieFinTexte(text), "A, B");
  EXPECT_EQ(text, "A, B");
  std::string only = ", , ";
  EXPECT_EQ(NettoieFinTexte(only), "");
  std::string inside = "a?b";
  EXPECT_EQ(NettoieFinTexte(inside), "a?b");
  EXPECT_EQ(NettoieListeVirgules("  a\r\nb,,  c,\r\n"), "a,b, c");
}

TEST(DecoupeEnMots, Words) {
  std::string text = "  a  b ", separator = " ";
  int16_t status = 0;
  DecoupeEnMots(text, separator, status);
  ASSERT_EQ(MotsDecoupes.size(), 3u);
  EXPECT_EQ(MotsDecoupes[1], "a");
  EXPECT_EQ(MotsDecoupes[2], "b");
  EXPECT_EQ(status, 0);

  text = "a,,b";
  separator = ",";
  DecoupeEnMots(text, separator, status);
  ASSERT_EQ(MotsDecoupes.size(), 4u);
  EXPECT_EQ(MotsDecoupes[1], "a");
  EXPECT_EQ(MotsDecoupes[2], "");
  EXPECT_EQ(MotsDecoupes[3], "b");

  text = "x\ty,";
  separator = "";
  DecoupeEnMots(text, separator, status);
  EXPECT_EQ(separator, " ");
  ASSERT_EQ(MotsDecoupes.size(), 3u);
  EXPECT_EQ(MotsDecoupes[2], "y,");

  text = "   ";
  DecoupeEnMots(text, separator, status);
  EXPECT_EQ(status, 1);
  EXPECT_EQ(MotsDecoupes.size(), 1u);
}

TEST(CoupeLignesLongues, CutsAt80Characters) {
  std::string out = CoupeLignesLongues(std::string(200, 'z'));
  EXPECT_EQ(out, std::string(80, 'z') + "\r\n" + std::string(80, 'z') + "\r\n" + std::string(40, 'z') + "\r\n");
  EXPECT_EQ(CoupeLignesLongues("x"), "x\r\n");
  EXPECT_EQ(CoupeLignesLongues("a\r\nb\r\n"), "a\r\nb\r\n");
  EXPECT_EQ(CoupeLignesLongues(std::string(160, 'z')),
            std::string(80, 'z') + "\r\n" + std::string(80, 'z') + "\r\n");
  // A cut comment goes on with "#".
  std::string comment = "#" + std::string(99, 'c');
  EXPECT_EQ(CoupeLignesLongues(comment), comment.substr(0, 80) + "\r\n#" + comment.substr(80) + "\r\n");
  // Characters, not bytes: 81 accented letters are cut after the 80th.
  std::string accents;
  for (int i = 0; i < 81; ++i) accents += "é";
  EXPECT_EQ(CoupeLignesLongues(accents), accents.substr(0, 160) + "\r\né\r\n");
}

TEST(CoupeLignesLongues, QuotedTextsGoOnWhole) {
  // A "#" between apostrophes is a path's letter, not a comment.
  const std::string path = "FILE='/home/n#1/" + std::string(90, 'p') + "/!Sorties.bay'";
  EXPECT_EQ(CoupeLignesLongues(path), path.substr(0, 80) + "\r\n" + path.substr(80) + "\r\n");
  // A comment after a quoted "#" still goes on with "#".
  const std::string after = "T='#'; #" + std::string(90, 'c');
  EXPECT_EQ(CoupeLignesLongues(after), after.substr(0, 80) + "\r\n#" + after.substr(80) + "\r\n");
  // Two apostrophes in a row are never parted: the cut comes one sooner.
  const std::string doubled = "FILE='" + std::string(73, 'a') + "''b'";
  ASSERT_EQ(doubled.substr(79, 2), "''");
  EXPECT_EQ(CoupeLignesLongues(doubled), doubled.substr(0, 79) + "\r\n" + doubled.substr(79) + "\r\n");
  // A closing apostrophe after a doubled one may end a line.
  const std::string closing = "FILE='" + std::string(71, 'a') + "'''b";
  ASSERT_EQ(closing.substr(77, 3), "'''");
  EXPECT_EQ(CoupeLignesLongues(closing), closing.substr(0, 80) + "\r\n" + closing.substr(80) + "\r\n");
}

TEST(AjouteLigne, LineBreakAndHash) {
  EXPECT_EQ(AjouteLigne("", "x"), "x");
  EXPECT_EQ(AjouteLigne("a", "x"), "a\r\nx");
  EXPECT_EQ(AjouteLigne("# a", "x"), "# a\r\n#x");
}

TEST(Captions, CaseAndAmpersands) {
  EXPECT_EQ(FormateLibelle("&Fichier", 1), "Fichier");
  EXPECT_EQ(FormateLibelle("&Fichier", -1), "FICHIER");
  EXPECT_EQ(FormateLibelle("&Fichier", 0), "fichier");
  EXPECT_EQ(FormateLibelle("&Fichier", 2), "Fichier");
  EXPECT_EQ(FormateLibelle("&détail", -1), "DÉTAIL");
  EXPECT_EQ(CapitaliseLibelle("&ÉDITION"), "Édition");
  EXPECT_EQ(CapitaliseLibelle(""), "");
}

TEST(NomDocumentManuel, Table) {
  EXPECT_EQ(NomDocumentManuel("A", "7"), "Avant propos.pdf");
  EXPECT_EQ(NomDocumentManuel("B", ""), "Tarvo_Bibliographie.mht");
  EXPECT_EQ(NomDocumentManuel("E", "1"), "VozaVevirur01 Generalites.pdf");
  EXPECT_EQ(NomDocumentManuel("E", "20"), "VozaVevirur Sommaire.pdf");
  EXPECT_EQ(NomDocumentManuel("G", "19"), "Guide19 Des textes.pdf");
  EXPECT_EQ(NomDocumentManuel("G", "21"), "Guide Index.pdf");
  EXPECT_EQ(NomDocumentManuel("G", "22"), "");
  EXPECT_EQ(NomDocumentManuel("G", "01"), "");
  EXPECT_EQ(NomDocumentManuel("P", "7"), "Procedures Sommaire.pdf");
  EXPECT_EQ(NomDocumentManuel("F", "1"), "Manuel07 Le langage des comparaisons.pdf");
  EXPECT_EQ(NomDocumentManuel("C", "4"), "Comm04 $Probleme.pdf");
  EXPECT_EQ(NomDocumentManuel("C", "16"), "Commandes Sommaire.pdf");
  EXPECT_EQ(NomDocumentManuel("Z", "1"), "");
}

}  // namespace
