/*
 * Builds the data table of an FExpress window from small files written on the spot and reads the
 * grid back cell by cell. The path and the number of objects per subject go into their boxes
 * first, then FaireGrilleDonnees or the refresh button reads the file. Problems come back in two
 * ways, as a recorded message box or as an error number, and the tests tell them apart.
 */
#include <fstream>

#include "app/express/windows/tests/fixture.h"
#include "app/platform/toolkit/colors.h"

namespace {

class PageDonneesTest : public ExpressTest {
 protected:
  // Binary mode keeps the "\r\n" of the text as given on every platform. The stream is a
  // temporary, closed at the end of its statement, so the file is complete when its path is
  // returned.
  std::string Ecrit(const std::string& nom, const std::string& texte) {
    const std::string chemin = work_.path().toStdString() + "/" + nom;
    std::ofstream(chemin, std::ios::binary) << texte;
    return chemin;
  }
  // The error number starts at 5, so finding 0 proves that the call set it and did not merely
  // leave it alone.
  static void Construit(FExpress& w, const std::string& chemin, const std::string& n) {
    w.TxtFichier.SetText(chemin);
    w.TxtObjets(1).SetText(n);
    int16_t erreur = 5;
    w.FaireGrilleDonnees(false, erreur);
    EXPECT_EQ(erreur, 0);
  }
  // Column 0 is included, so the row label, such as "§1", comes first in the result.
  static std::vector<std::string> Ligne(FExpress& w, int r) {
    std::vector<std::string> out;
    for (int c = 0; c < w.GrilleDonnees.Cols(); ++c) out.push_back(w.GrilleDonnees.TextMatrix(r, c));
    return out;
  }
};

TEST_F(PageDonneesTest, TableOfSubjectsWithItsHeadings) {
  FExpress& w = Nouvelle();
  const std::string chemin = Ecrit("a.don", "1 2 3\r\n4 5 6\r\n");
  Construit(w, chemin, "3");
  // Three heading rows (rank, type, name) come before the subjects, so two subjects make five
  // rows.
  EXPECT_EQ(w.GrilleDonnees.Rows(), 5);
  EXPECT_EQ(Ligne(w, 0), (std::vector<std::string>{"Objet", "%1", "%2", "%3"}));
  EXPECT_EQ(Ligne(w, 1), (std::vector<std::string>{"Type", "Entier", "Entier", "Entier"}));
  EXPECT_EQ(Ligne(w, 2), (std::vector<std::string>{"", "X1", "X2", "X3"}));
  EXPECT_EQ(Ligne(w, 3), (std::vector<std::string>{"§1", "1", "2", "3"}));
  EXPECT_EQ(Ligne(w, 4), (std::vector<std::string>{"§2", "4", "5", "6"}));
  EXPECT_EQ(w.ListeG.ListCount(), 3);
  EXPECT_FALSE(w.DonneesAActualiser);

  // A name typed in the grid must outlive a rebuild: AGE stays while the third column goes.
  w.GrilleDonnees.SetTextMatrix(2, 1, "AGE");
  w.TxtObjets(1).SetText("2");
  // Changing the count only marks the table as out of date; the click below rebuilds it.
  EXPECT_TRUE(w.DonneesAActualiser);
  w.BoutonActualiserDonnees.Click();
  EXPECT_EQ(Ligne(w, 2), (std::vector<std::string>{"", "AGE", "X2"}));
  EXPECT_EQ(Ligne(w, 4), (std::vector<std::string>{"§2", "4", "5"}));
  // Four objects run over the line end: the first subject takes 1 2 3 4, and the 5 6 left over are
  // too few for a second. That gives 3 + 1 = 4 rows.
  w.TxtObjets(1).SetText("4");
  w.BoutonActualiserDonnees.Click();
  EXPECT_EQ(w.GrilleDonnees.Rows(), 4);
  EXPECT_EQ(Ligne(w, 3), (std::vector<std::string>{"§1", "1", "2", "3", "4"}));
  EXPECT_TRUE(Boites().empty());
}

TEST_F(PageDonneesTest, TextColumnIsGreenAndShowsTheNotice) {
  FExpress& w = Nouvelle();
  Construit(w, Ecrit("b.don", "1 2.5 'abc'\r\n\r\n2 3 'x y'\r\n"), "3");
  // The sign before the rank follows the column's content: % for whole numbers, # once there is a
  // decimal, $ for text. The blank line in the file makes no subject, hence five rows below.
  EXPECT_EQ(Ligne(w, 0), (std::vector<std::string>{"Objet", "%1", "#2", "$3"}));
  EXPECT_EQ(w.GrilleDonnees.Rows(), 5);
  EXPECT_TRUE(w.EtiALPHA.Visible());
  // CellBackColor reads the current cell, so the row and column have to be set first.
  w.GrilleDonnees.SetRow(4);
  w.GrilleDonnees.SetCol(3);
  EXPECT_EQ(w.GrilleDonnees.CellBackColor(), tarvo::tk::RGB(0, 128, 0));
  w.GrilleDonnees.SetCol(2);
  EXPECT_NE(w.GrilleDonnees.CellBackColor(), tarvo::tk::RGB(0, 128, 0));
  Construit(w, Ecrit("c.don", "1 2\r\n"), "2");
  EXPECT_FALSE(w.EtiALPHA.Visible());
}

TEST_F(PageDonneesTest, MissingFileAndBadCounts) {
  FExpress& w = Nouvelle();
  const std::string absent = work_.path().toStdString() + "/absent.don";
  // Construit expects error 0 even here: a missing file is told by the message box alone.
  Construit(w, absent, "3");
  ASSERT_EQ(Boites().size(), 1u);
  EXPECT_EQ(Boites()[0], absent + " : problème|fichier de données : introuvable");
  tarvo::tk::testing::Clear();

  const std::string chemin = Ecrit("d.don", "1 2 3\r\n");
  // Neither count gives a whole number of at least one, so the error is -1 and the box blames the
  // file's format.
  for (const char* n : {"0.4", "-2"}) {
    w.TxtFichier.SetText(chemin);
    w.TxtObjets(1).SetText(n);
    int16_t erreur = 0;
    w.FaireGrilleDonnees(false, erreur);
    EXPECT_EQ(erreur, -1) << n;
    ASSERT_EQ(Boites().size(), 1u) << n;
    EXPECT_EQ(Boites()[0], chemin + "|le fichier n'a pas le bon format");
    EXPECT_FALSE(w.DonneesAActualiser);
    tarvo::tk::testing::Clear();
  }
}

TEST_F(PageDonneesTest, CountBoxesAndViews) {
  FExpress& w = Nouvelle();
  // Empty, zero and non-numeric entries become 1, and 2000 is cut to 1000; the box itself shows
  // the corrected count.
  for (auto [typed, shown] : {std::pair{"", "1"}, {"0", "1"}, {"mot", "1"}, {"2000", "1000"}}) {
    w.TxtObjets(1).SetText(typed);
    EXPECT_EQ(w.TxtObjets(1).Text(), shown) << typed;
  }
  // The second count box ticks both transformation boxes but does not mark the data table as out
  // of date.
  w.TxtObjets(2).SetText("3");
  EXPECT_FALSE(w.DonneesAActualiser);
  EXPECT_EQ(w.CaseTransformations(0).Value(), 1);
  EXPECT_EQ(w.CaseTransformations(1).Value(), 1);

  w.OptionAffichedonnees(2).SetValue(true);
  EXPECT_TRUE(w.TexteDonnees.Visible());
  EXPECT_FALSE(w.GrilleDonnees.Visible());
  w.OptionAffichedonnees(1).SetValue(true);
  EXPECT_TRUE(w.GrilleDonnees.Visible());
  EXPECT_FALSE(w.TexteDonnees.Visible());
}

TEST_F(PageDonneesTest, DistinctValuesOfAnObject) {
  FExpress& w = Nouvelle();
  Construit(w, Ecrit("e.don", "10 a\r\n2 b\r\n10 a\r\n-1.5 c\r\n"), "2");
  // The repeated 10 appears once and the order is numeric: as text, "10" would come before "2".
  w.TrieValeursObjet(1);
  std::vector<std::string> valeurs;
  for (int i = 0; i < w.ListeTri.ListCount(); ++i) valeurs.push_back(w.ListeTri.List(i));
  EXPECT_EQ(valeurs, (std::vector<std::string>{"-1.5", "2", "10"}));
}

}  // namespace
