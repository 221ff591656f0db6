/*
 * Checks how warning and error blocks are found in a UTF-16 log, how the lines holding their
 * braces are removed, and how the counts are worded. Positions count from 1 and a range includes
 * both its ends. Found ranges are cut out again with Milieu and compared as UTF-8.
 */
#include "app/output/log_messages.h"

#include <gtest/gtest.h>

namespace {

const std::string kWarning = "{{\r\n*** ATTENTION. \r\nsomething\r\n}}\r\n";

TEST(LogMessages, WarningsAreCountedUntilAnUnclosedBlock) {
  const Texte16 t = Utf16("head\r\n" + kWarning + kWarning + "{{\r\nopen\r\n" + kWarning);
  const BlocsJournal w = ChercheAvertissements(t);
  EXPECT_EQ(w.nombre, 3);  // the unclosed "{{" pairs with the next "}}" and the search ends there
  // The six characters of "head\r\n" put the first "{{" at position 7.
  EXPECT_EQ(w.premier, 7);
  EXPECT_EQ(Utf8(Milieu(t, w.couleurs[0].debut, w.couleurs[0].fin - w.couleurs[0].debut + 1)),
            "*** ATTENTION. \r\nsomething\r");
  const Texte16 unclosed = Utf16(kWarning + "{{\r\nopen\r\n");
  EXPECT_EQ(ChercheAvertissements(unclosed).nombre, 1);
}

TEST(LogMessages, ErrorsNeedOneOfTheWordsInsideTheBlock) {
  const Texte16 t = Utf16("{\r\n*** ERROR here\r\n}\r\n{\r\nplain\r\n}\r\n{\r\nERREUR\r\n}\r\nERREUR later\r\n");
  const BlocsJournal e = ChercheErreurs(t);
  EXPECT_EQ(e.nombre, 2);
  // All three blocks get a range, but only the two holding ERROR or ERREUR are counted; the last
  // line lies outside any block.
  EXPECT_EQ(e.couleurs.size(), 3u);
  EXPECT_EQ(e.premier, 1);
  EXPECT_EQ(Utf8(Milieu(t, e.couleurs[1].debut, e.couleurs[1].fin - e.couleurs[1].debut + 1)), "\r\nplain\r\n}");
}

TEST(LogMessages, MarkerLinesAreRemoved) {
  const Texte16 t = Utf16("a\r\n" + kWarning + "{\r\nERREUR\r\n}\r\nz");
  const Texte16 w = SansLignes(t, LignesMarques(t, u"{{", u"}}"));
  EXPECT_EQ(Utf8(w), "a\r\n*** ATTENTION. \r\nsomething\r\n{\r\nERREUR\r\n}\r\nz");
  // The single-brace lines are looked up in w, the text already shortened, not in t.
  EXPECT_EQ(Utf8(SansLignes(w, LignesMarques(w, u"{", u"}"))), "a\r\n*** ATTENTION. \r\nsomething\r\nERREUR\r\nz");
}

TEST(LogMessages, CountTexts) {
  EXPECT_EQ(TexteCompte(2, false, 0), " 2 avertissements");
  EXPECT_EQ(TexteCompte(1, false, 0), " 1 avertissement");
  EXPECT_EQ(TexteCompte(3, true, 0), " 3 erreurs");
  EXPECT_EQ(TexteCompte(1, true, 1), " 1 error");
  EXPECT_EQ(TexteCompte(2, false, 1), " 2 warnings");
  EXPECT_EQ(TexteCompte(0, true, 1), "");
}

}  // namespace
