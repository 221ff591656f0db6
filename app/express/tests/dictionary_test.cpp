/*
 * Checks the text rules of the object grid and of the lists fed by it: cleaning of cells,
 * defaults, movement between cells, list entries, factor letters and formula vocabulary. The
 * functions are called with plain values, so no window is needed and the order of the tests does
 * not matter.
 */
#include "app/express/dictionary.h"

#include <gtest/gtest.h>

namespace {

TEST(Dictionnaire, CellTextsAreCleanedAsTheCellsKeepThem) {
  EXPECT_EQ(NomGrilleNettoye(" AGE X "), "AGEX");
  EXPECT_EQ(NomGrilleNettoye("AGE,,"), "AGE");
  EXPECT_EQ(CodesGrilleNettoyes("1\r\n2\r\n3"), "1,2,3");
  // Line ends become commas, runs of them count once and a trailing comma is dropped.
  EXPECT_EQ(CodesGrilleNettoyes("1\n\n2,"), "1,2");
  EXPECT_EQ(CodesGrilleNettoyes("[0,10,20]"), "[0,10,20]");
  EXPECT_EQ(CodesGrilleNettoyes("bleu clair,  vert"), "bleu clair, vert");
  EXPECT_EQ(ListeValeursObjet({"1", "2", "3"}), "->1,2,3");
  EXPECT_EQ(ListeValeursObjet({}), "?");
}

TEST(Dictionnaire, DefaultOfAValueColumn) {
  // The flag forces the general default even though 99 was typed. Without it a blank text falls
  // back to that default, and any other text is kept with its blanks.
  EXPECT_EQ(DefautColonne(true, "99", "1E+306"), "1E+306");
  EXPECT_EQ(DefautColonne(false, "  ", "1E+306"), "1E+306");
  EXPECT_EQ(DefautColonne(false, " 99", "1E+306"), " 99");
}

TEST(Dictionnaire, KeysMoveAlongTheGrid) {
  // A grid of four rows: objects 1 to 3.
  struct Cas {
    int touche, shift, row, col, rowApres, colApres;
  };
  const Cas cas[] = {
      {13, 0, 3, 1, 1, 2}, {13, 0, 3, 6, 1, 1}, {13, 0, 1, 4, 2, 4}, {13, 1, 1, 1, 3, 6},
      {13, 1, 1, 4, 3, 3}, {13, 1, 2, 4, 1, 4}, {9, 0, 3, 6, 3, 1},  {9, 0, 2, 6, 3, 1},
      {9, 1, 2, 1, 2, 1},  {9, 1, 2, 3, 2, 2},  {37, 0, 2, 3, 2, 3}, {37, 2, 2, 1, 2, 6},
      {39, 1, 2, 6, 2, 1}, {39, 0, 2, 6, 2, 6}, {65, 0, 2, 2, 2, 2},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(CelluleSuivante(c.touche, c.shift, c.row, c.col, 4), std::make_pair(c.rowApres, c.colApres))
        << c.touche << " " << c.shift << " " << c.row << "," << c.col;
}

TEST(Dictionnaire, EntriesOfTheObjectLists) {
  EXPECT_EQ(EntreeObjetFichier("%1", "AGE", "->1,2", ""), "%1(AGE)=1,2");
  // Codes typed for the object replace the listed values, after trimming; the "->" in front of the
  // list is never part of the entry.
  EXPECT_EQ(EntreeObjetFichier("%1", "AGE", "->1,2", " [0,5] "), "%1(AGE)=[0,5]");
  EXPECT_EQ(EntreeObjetAjoute("~4", "Y1", " "), "~4(Y1)");
  EXPECT_EQ(EntreeObjetAjoute("~4", "Y1", "1,2"), "~4(Y1)=1,2");
  EXPECT_EQ(NomEntree("%3(X3)=1,2"), "X3");
  EXPECT_EQ(CodesEntree("%3(X3)=1,2"), "1,2");
  EXPECT_EQ(CodesEntree("~4(Y1)"), "");
  EXPECT_EQ(NomEntree(""), "");
}

TEST(Dictionnaire, FactorLetters) {
  EXPECT_EQ(LettreFacteur(" g h"), "G");
  EXPECT_EQ(LettreFacteur("é"), "É");
  EXPECT_EQ(LettreFacteur("  "), "");
  EXPECT_EQ(LettreLibre({"G", "H"}), "I");
  EXPECT_EQ(LettreLibre({"H"}), "G");
  EXPECT_EQ(LettreLibre({"O", "P"}, 'O'), "Q");
  EXPECT_EQ(LettreLibre({}, 'O'), "O");
  // The search ends at Z: when every letter from the start is taken, Z is returned although it is
  // in use.
  EXPECT_EQ(LettreLibre({"X", "Y", "Z"}, 'X'), "Z");
}

TEST(Dictionnaire, VocabularyOfTheFormulas) {
  const std::string v = VocabulaireFormules({"A", "B"}, {"T"}, "ORD", "MOY");
  // Finding the text at position 0 makes this a test of the beginning; the factor letters come
  // first, group before occasion.
  EXPECT_EQ(v.rfind("A,B,T,E:,N:,EE:,EN:,NN:,NE:,/,.,(,*,\u2026,&,_,?,HEL,ORD,MOY,LIN,", 0), 0u);
  EXPECT_EQ(v.substr(v.size() - 42), ",REG4,-MOY,-LIN,-QUA,-CUB,-PRO,-DEG4,-REG4");
}

}  // namespace
