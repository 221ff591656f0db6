/*
 * Follows data from a file into the window: opening and counting objects, editing and converting
 * on page 2, then the dictionary on page 3 and the factor lists on pages 6 and 8. The text goes
 * from the file to TexteDonnees, and from there to the editor and the grids. Changing page carries
 * edits over and rebuilds what the new page shows, so the tests change a box and then call
 * ChangePage to see the effect. Answers to questions and file dialogs are queued before the call
 * that asks for them.
 */
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/express/windows/tests/fixture.h"
#include "app/mainwindow/window_contracts.h"
#include "app/platform/toolkit/colors.h"
#include "app/platform/toolkit/keys.h"
#include "app/support/remembered_files.h"

namespace tk = tarvo::tk;

namespace {

class PagesTest : public ExpressTest {
 protected:
  // The hooks and the folder table are global and outlive the test, and one hook captures a local
  // variable by reference. They are reset here, before the base class cleans up, so that no later
  // test calls into a finished one; this also runs after a failed assertion.
  void TearDown() override {
    FenetresSeules.ChargeExempleDonnees = nullptr;
    FenetresSeules.ImporteBaseDonnees = nullptr;
    DossierGenre[6].clear();
    ExpressTest::TearDown();
  }
  std::string Ecrit(const std::string& nom, const std::string& texte) {
    const std::string chemin = work_.path().toStdString() + "/" + nom;
    // Binary mode keeps the line ends exactly as given. The stream is a temporary, closed at the
    // end of this statement, so the file is complete when its path is returned.
    std::ofstream(chemin, std::ios::binary) << texte;
    return chemin;
  }
  static std::string Lit(const std::string& chemin) {
    std::ifstream f(chemin, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
  }
  // A window with the file opened as the choose button opens it.
  FExpress& Ouverte(const std::string& chemin) {
    FExpress& w = Nouvelle();
    // With -1 as last argument the objects are counted from the file; with 0 the counts already in
    // the window are kept.
    w.OuvrirFichierDonneesExpress(chemin, 0, -1);
    return w;
  }
  // Keeps the message boxes and leaves out other recorded kinds, such as the save dialog.
  static std::vector<std::string> Questions() {
    std::vector<std::string> out;
    for (const auto& b : tk::testing::Shown())
      if (b.kind == "message") out.push_back(b.text);
    return out;
  }
};

TEST_F(PagesTest, OpeningCountsTheObjectsOfTheFirstLine) {
  FExpress& w = Ouverte(Ecrit("a.don", "1 2 3\r\n4 5 6\r\n"));
  EXPECT_EQ(w.TxtObjets(1).Text(), "3");
  EXPECT_EQ(w.TxtObjets(2).Text(), "0");
  EXPECT_EQ(w.GrilleDonnees.Rows(), 5);
  EXPECT_EQ(w.GrilleDonnees.TextMatrix(4, 3), "6");
  EXPECT_TRUE(w.ExpressModifie);

  // A text without a line break counts 1 after question -199.
  tk::testing::Clear();
  tk::testing::QueueMessageAnswer(tk::vbNo);
  w.OuvrirFichierDonneesExpress(Ecrit("b.don", "7 8"), 0, -1);
  EXPECT_EQ(w.TxtObjets(1).Text(), "1");
  // Stops the test before an empty list is indexed on the next line.
  ASSERT_FALSE(Questions().empty());
  EXPECT_NE(Questions()[0].find("tabulations ou des caractères spéciaux"), std::string::npos);
}

TEST_F(PagesTest, TabsAskFirstAndYesConvertsIntoTheEditorOnly) {
  const std::string fichier = Ecrit("t.don", "1\t2\t3\r\n4\t5\t6\r\n");
  FExpress& w = Nouvelle();
  // No opens the file as it stands and stays on page 1; Yes, further down, shows the converted
  // text on page 2.
  tk::testing::QueueMessageAnswer(tk::vbNo);
  w.OuvrirFichierDonneesExpress(fichier, 0, -1);
  EXPECT_EQ(w.TxtObjets(1).Text(), "3") << "tabs separate fields";
  EXPECT_EQ(w.PageCourante, 1);

  tk::testing::QueueMessageAnswer(tk::vbYes);
  w.OuvrirFichierDonneesExpress(fichier, 0, -1);
  EXPECT_EQ(w.TxtObjets(1).Text(), "3");
  EXPECT_EQ(w.PageCourante, 2);
  EXPECT_EQ(w.TexteEditeur.Text().find('\t'), std::string::npos);
  EXPECT_NE(w.TexteEditeur.Text().find("1 2 3"), std::string::npos);
  // -1 marks the converted text as not yet saved, and the bytes read back next show that the file
  // on disk still has its tabs.
  EXPECT_EQ(w.EditeurModifie, -1);
  EXPECT_EQ(Lit(fichier), "1\t2\t3\r\n4\t5\t6\r\n");
}

TEST_F(PagesTest, ABareNameIsSoughtBesideTheZadovudFile) {
  Ecrit("voisin.don", "1 2\r\n");
  // The folder ends with a slash because folder and name are simply joined. The box then shows the
  // full path while FichierDonnees keeps the bare name.
  DossierGenre[6] = work_.path().toStdString() + "/";
  FExpress& w = Ouverte("voisin.don");
  EXPECT_EQ(w.TxtFichier.Text(), DossierGenre[6] + "voisin.don");
  EXPECT_EQ(w.FichierDonnees, "voisin.don");
  EXPECT_EQ(w.TxtObjets(1).Text(), "2");

  tk::testing::Clear();
  w.OuvrirFichierDonneesExpress("absent.don", 0, -1);
  EXPECT_EQ(Boites(), std::vector<std::string>{"absent.don : problème|fichier de données : introuvable"});
}

TEST_F(PagesTest, OpeningFromAZadovudFileKeepsItsCounts) {
  FExpress& w = Nouvelle();
  // The first line of the file has three fields, but the counts 2 and 1 must survive. The first
  // grid then has a heading and two rows, and the added object takes the next rank, 3.
  w.TxtObjets(1).SetText("2");
  w.TxtObjets(2).SetText("1");
  w.OuvrirFichierDonneesExpress(Ecrit("z.don", "1 2 3\r\n4 5 6\r\n"), 0, 0);
  EXPECT_EQ(w.TxtObjets(1).Text(), "2");
  EXPECT_EQ(w.TxtObjets(2).Text(), "1");
  EXPECT_TRUE(tk::testing::Shown().empty()) << "no question and no confirmation";
  EXPECT_EQ(w.Grille(1).Rows(), 3) << "the dictionary is rebuilt";
  EXPECT_EQ(w.Grille(2).TextMatrix(1, 0), "~3");
}

TEST_F(PagesTest, TheImportEndsWithTheImportedFileShown) {
  FExpress& w = Nouvelle();
  const std::string importe = Ecrit("i.don", "1 2\r\n3 4\r\n");
  // Takes the place of the import window and opens the result through the window's interface while
  // the button's click is still running. The cast to a reference throws if the form does not
  // implement that interface.
  FenetresSeules.ImporteBaseDonnees = [&](tk::Form& f, int16_t kind, std::string&) {
    EXPECT_EQ(kind, 3);
    dynamic_cast<FenetreExpressImport&>(f).OuvrirFichierDonneesExpress(importe, 0, 4);
  };
  // The import must put this count of added objects back to 0.
  w.TxtObjets(2).SetText("2");
  w.BoutonChoisirFichierDonnees(2).Click();
  EXPECT_EQ(w.TxtFichier.Text(), importe);
  EXPECT_EQ(w.TxtObjets(1).Text(), "2");
  EXPECT_EQ(w.TxtObjets(2).Text(), "0");
  EXPECT_EQ(w.GrilleDonnees.Rows(), 5);
}

TEST_F(PagesTest, WithoutDataEveryTabLeadsToPageOne) {
  FExpress& w = Nouvelle();
  w.ChangePage(3);
  EXPECT_EQ(w.PageCourante, 1);
  // Leaving page 1 needs both a file name and a data text, so each is supplied in turn.
  w.TxtFichier.SetText("/d/x.don");
  w.ChangePage(6);
  EXPECT_EQ(w.PageCourante, 1) << "a file but no text";
  w.TexteDonnees.SetText("1 2\r\n");
  w.ChangePage(2);
  EXPECT_EQ(w.PageCourante, 2);
  w.TexteEditeur.SetText("  ");
  w.ChangePage(5);
  EXPECT_EQ(w.PageCourante, 2) << "an empty editor keeps page 2";
  // Page 1 can be reached even with an empty editor, so the user is not locked in on page 2.
  w.ChangePage(1);
  EXPECT_EQ(w.PageCourante, 1);
}

// The edit left on page 2 when leaving it was stopped is shown again there.
TEST_F(PagesTest, LeavingAnEditedPageTwo) {
  FExpress& w = Ouverte(Ecrit("e.don", "1 2\r\n3 4\r\n"));
  w.ChangePage(2);
  EXPECT_EQ(w.TexteEditeur.Text(), w.TexteDonnees.Text());
  EXPECT_FALSE(w.BoutonEditeurDonnees(1).Enabled());
  w.TexteEditeur.SetText("9 9\r\n");
  EXPECT_TRUE(w.BoutonEditeurDonnees(1).Enabled());

  // Answer 0 stops the change of page: the window goes to page 1 and the edit is kept. Answer 2,
  // used later, drops the edit and goes on to the page asked for.
  DialogueTesting::QueueAnswer(0);
  w.ChangePage(3);
  EXPECT_EQ(w.PageCourante, 1);
  ASSERT_EQ(DialogueTesting::ShownBoxes().size(), 1u);
  EXPECT_EQ(DialogueTesting::ShownBoxes()[0].title, "Les données ont été changées");
  // One click is ignored after the stop, and the call for page 2 that follows gets through.
  w.ChangePage(3);
  EXPECT_EQ(w.PageCourante, 1) << "the next tab click is swallowed";
  w.ChangePage(2);
  EXPECT_EQ(w.PageCourante, 2);
  EXPECT_EQ(w.TexteEditeur.Text(), "9 9\r\n");
  EXPECT_EQ(w.EditeurModifie, -1);

  DialogueTesting::QueueAnswer(2);
  w.ChangePage(3);
  EXPECT_EQ(w.PageCourante, 3);
  EXPECT_EQ(w.TexteEditeur.Text(), "");
  EXPECT_EQ(w.EditeurModifie, 0);
  EXPECT_EQ(w.TexteDonnees.Text().substr(0, 3), "1 2");
  // The dictionary is built from the file's 1 and 3, not from the dropped 9.
  EXPECT_EQ(w.Grille(1).TextMatrix(1, 2), "->1,3");
}

TEST_F(PagesTest, AnExampleIsTakenOverAndCounted) {
  FExpress& w = Ouverte(Ecrit("f.don", "1\r\n"));
  // The hook fills the box it is given and returns a title, which the window then keeps in
  // FichierDonnees in place of a path.
  FenetresSeules.ChargeExempleDonnees = [](tk::RichTextBox& b) {
    b.SetText("5 6 7 8\r\n1 2 3 4\r\n");
    return std::string("Exemple de données - essai");
  };
  w.ChangePage(2);
  w.BoutonExemples.Click();
  EXPECT_EQ(w.FichierDonnees, "Exemple de données - essai");
  EXPECT_TRUE(w.DonneesExemple);
  // Cleared by hand so that going to page 1 does not meet the question about changed data.
  w.EditeurModifie = 0;
  w.ChangePage(1);
  EXPECT_EQ(w.TxtObjets(1).Text(), "4");
  EXPECT_NE(w.TexteDonnees.Text().find("5 6 7 8"), std::string::npos);
}

TEST_F(PagesTest, SavingTheEditor) {
  const std::string nouveau = work_.path().toStdString() + "/nouveau.don";
  FExpress& w = Nouvelle();
  // An empty path with 3 as second argument starts new data: page 2 with nothing to load.
  w.OuvrirFichierDonneesExpress("", 3, -1);
  EXPECT_EQ(w.PageCourante, 2);
  EXPECT_TRUE(w.DonneesOuvertes);
  w.TexteEditeur.SetText("1 2\r\n");
  // A first field of true stands for a cancelled dialog; the text then stays marked as unsaved.
  tk::testing::QueueFileAnswer({true, "", 1});
  w.BoutonEditeurDonnees(1).Click();
  ASSERT_FALSE(tk::testing::Shown().empty());
  EXPECT_EQ(tk::testing::Shown().back().kind, "save");
  EXPECT_EQ(w.EditeurModifie, -1);
  EXPECT_FALSE(w.BoutonEditeurDonnees(1).Enabled());
  w.TexteEditeur.SetText("1 2 3\r\n");
  EXPECT_TRUE(w.BoutonEditeurDonnees(1).Enabled());

  tk::testing::QueueFileAnswer({false, nouveau, 1});
  w.BoutonEditeurDonnees(1).Click();
  EXPECT_EQ(Lit(nouveau), "1 2 3\r\n");
  EXPECT_EQ(w.TxtFichier.Text(), nouveau);
  EXPECT_EQ(w.FichierDonnees, nouveau);
  EXPECT_EQ(w.EditeurModifie, 0);

  // A path below a regular file cannot be written: the text stays unsaved.
  tk::testing::Clear();
  // With this flag off and a name in FichierDonnees, the click writes to that name, as the path in
  // the message shows.
  w.DonneesOuvertes = false;
  w.FichierDonnees = nouveau + "/dessous.don";
  w.TexteEditeur.SetText("4\r\n");
  w.BoutonEditeurDonnees(1).Click();
  EXPECT_EQ(Boites(), std::vector<std::string>{w.FichierDonnees + "|enregistrement impossible\r\nfichier ou dossier introuvable"});
  EXPECT_EQ(w.EditeurModifie, -1);
}

// The undo gives back the text as it was before the conversion, typed changes
// included, also for data that has no file yet.
TEST_F(PagesTest, ConvertingAndUndoing) {
  FExpress& w = Nouvelle();
  w.OuvrirFichierDonneesExpress("", 3, -1);
  w.TexteEditeur.SetText("1,5;2,5\r\n");
  w.BoutonEditeurDonnees(2).Click();
  EXPECT_TRUE(w.CadreConversion.Visible());
  EXPECT_FALSE(w.BoutonEditeurDonnees(2).Enabled());
  // This option reads the comma as the decimal sign, so 1,5 becomes 1.5 and the semicolon becomes
  // a blank between fields.
  w.OptionVirgule(1).SetValue(true);
  w.BoutonConvertir(1).Click();
  EXPECT_EQ(w.TexteEditeur.Text(), "1.5 2.5\r\n");
  EXPECT_TRUE(w.BoutonConvertir(0).Enabled());
  w.BoutonConvertir(0).Click();
  EXPECT_EQ(w.TexteEditeur.Text(), "1,5;2,5\r\n");
  // The undo goes back one step and is spent once used, until another conversion.
  EXPECT_FALSE(w.BoutonConvertir(0).Enabled());

  w.TexteEditeur.SetText("12a 3b\r\n");
  // This option puts a 0 in place of each letter: 12a becomes 120 and 3b becomes 30. The undo must
  // return this text and not the earlier one, so the copy is taken anew at each conversion.
  w.OptionCaractere(3).SetValue(true);
  w.BoutonConvertir(1).Click();
  EXPECT_EQ(w.TexteEditeur.Text(), "120 30\r\n");
  w.BoutonConvertir(0).Click();
  EXPECT_EQ(w.TexteEditeur.Text(), "12a 3b\r\n");
}

TEST_F(PagesTest, TheConversionPanelSitsBelowTheEditor) {
  FExpress& w = Nouvelle();
  w.InitialiseConversion();
  EXPECT_TRUE(w.CadreConversion.Visible());
  EXPECT_EQ(w.CadreConversion.Top(), w.GrandCadre(1).Height() - w.CadreConversion.Height());
  // Label, editor and panel together fill the height of the page exactly, which keeps the panel
  // from covering the last lines of the text.
  EXPECT_EQ(w.TexteEditeur.Height(), w.CadreConversion.Top() - w.EtiDonnees.Height());
  w.BoutonFermerConversion.Click();
  EXPECT_FALSE(w.CadreConversion.Visible());
  EXPECT_TRUE(w.BoutonEditeurDonnees(2).Enabled());
}

class DictionnaireTest : public PagesTest {
 protected:
  FExpress& Trois() {
    // The three columns give one object of each kind: whole numbers, reals and text. The quotes
    // keep 'x y' together as one field in spite of its blank.
    FExpress& w = Ouverte(Ecrit("d.don", "1 2.5 'abc'\r\n2 3 'x y'\r\n1 3 'abc'\r\n"));
    w.ChangePage(3);
    return w;
  }
};

TEST_F(DictionnaireTest, GridOfTheFileObjects) {
  FExpress& w = Trois();
  tk::Grid& g = w.Grille(1);
  EXPECT_EQ(g.Rows(), 4);
  // The sign in front of the rank gives the kind: % for whole numbers, # for reals, $ for text.
  EXPECT_EQ(g.TextMatrix(1, 0) + g.TextMatrix(2, 0) + g.TextMatrix(3, 0), "%1#2$3");
  // Column 2 lists each distinct value once: 1, 2, 1 in the file gives 1,2.
  EXPECT_EQ(g.TextMatrix(1, 2), "->1,2");
  EXPECT_EQ(g.TextMatrix(2, 2), "->2.5,3");
  EXPECT_EQ(g.TextMatrix(3, 4), "1E+306");
  EXPECT_EQ(g.TextMatrix(2, 5), "-1E+306");
  // The cell colours are those of the current cell, so row and column must be set before they are
  // read.
  g.SetRow(3);
  g.SetCol(2);
  EXPECT_EQ(g.CellBackColor(), tk::RGB(0, 128, 0));
  EXPECT_EQ(g.CellForeColor(), tk::kWindowBackground);
  g.SetCol(5);
  EXPECT_EQ(g.CellForeColor(), tk::RGB(0, 128, 0));
  EXPECT_FALSE(w.Grille(2).Visible());
  EXPECT_EQ(w.EtiGrille(1).Caption(), " 3 objets dans le fichier de données");

  // An emptied value cell is refilled at the next build.
  g.SetTextMatrix(1, 4, "");
  w.ChangePage(3);
  EXPECT_EQ(g.TextMatrix(1, 4), "1E+306");
}

TEST_F(DictionnaireTest, AddedObjects) {
  FExpress& w = Trois();
  w.TxtObjets(2).SetText("2");
  w.ChangePage(3);
  tk::Grid& g = w.Grille(2);
  EXPECT_TRUE(g.Visible());
  // Ranks go on from the three objects of the file, while the default name counts within this
  // grid: object 5 is Y2.
  EXPECT_EQ(g.TextMatrix(1, 0) + g.TextMatrix(2, 0), "~4~5");
  EXPECT_EQ(g.TextMatrix(2, 1), "Y2");
  EXPECT_EQ(g.TextMatrix(0, 3), "CODES/[BORNES]");
  g.SetRow(1);
  g.SetCol(2);
  EXPECT_EQ(g.CellBackColor(), g.BackColorFixed());
}

TEST_F(DictionnaireTest, EditorsWriteTheCellAtOnce) {
  FExpress& w = Trois();
  tk::Grid& g = w.Grille(1);
  g.SetRow(2);
  g.SetCol(1);
  // The handler takes the key by reference and may change it, so a variable is needed.
  int k = 'a';
  g.KeyPress(k);
  EXPECT_TRUE(w.TexteGrille(1).Visible());
  EXPECT_EQ(w.TexteGrille(1).Text(), "A");
  EXPECT_EQ(g.TextMatrix(2, 1), "A");
  // The name also reaches the data grid, where row 2 holds the names and the column is the
  // object's rank.
  EXPECT_EQ(w.GrilleDonnees.TextMatrix(2, 2), "A");
  w.TexteGrille(1).SetText("AGE X,,");
  // Blanks and commas are taken out of a name as it is typed: AGE X,, becomes AGEX.
  EXPECT_EQ(g.TextMatrix(2, 1), "AGEX");

  // Enter on the last row of column 1 goes to row 1 of column 2.
  g.SetRow(3);
  w.GrilleEdit(1, -1);
  int touche = tk::vbKeyReturn, shift = 0;
  w.TexteGrille(1).KeyDown(touche, shift);
  EXPECT_EQ(g.Row(), 1);
  EXPECT_EQ(g.Col(), 2);
  EXPECT_FALSE(w.TexteGrille(1).Visible());

  // Tab in the last cell reopens column 1 of that row.
  g.SetRow(3);
  g.SetCol(1);
  w.GrilleEdit(1, -1);
  g.SetCol(3);
  touche = tk::vbKeyEscape;
  w.TexteGrille(1).KeyDown(touche, shift);
  g.SetRow(1);
  g.SetCol(6);
  w.GrilleEdit(1, -1);
  w.Grille(1).SetRow(3);
  w.GrilleEdit(1, -1);
  touche = tk::vbKeyTab;
  w.TexteGrille(1).KeyDown(touche, shift);
  EXPECT_EQ(g.Row(), 3);
  EXPECT_EQ(g.Col(), 1);
  // Tab leaves the editor open on the new cell, whereas Enter above closed it.
  EXPECT_TRUE(w.TexteGrille(1).Visible());

  // Codes of a number object, one a line.
  g.SetRow(1);
  g.SetCol(3);
  w.GrilleEdit(1, -1);
  ASSERT_TRUE(w.TexteGrilleCodes(1).Visible());
  w.TexteGrilleCodes(1).SetText("1\n2\n3");
  // Codes have an editor of their own with several lines; the line breaks become commas in the
  // cell.
  EXPECT_EQ(g.TextMatrix(1, 3), "1,2,3");

  // No editor on the values of a text object.
  w.TexteGrilleCodes(1).SetVisible(false);
  g.SetRow(3);
  g.SetCol(4);
  w.GrilleEdit(1, -1);
  EXPECT_FALSE(w.TexteGrille(1).Visible());
}

TEST_F(DictionnaireTest, TheCodesEditorFiltersByTheObjectsKind) {
  FExpress& w = Trois();
  tk::Grid& g = w.Grille(1);
  // Opens the codes editor on the given row, sends it one key and returns what the handler made of
  // it; 0 means that the key was refused.
  auto passe = [&](int row, int k) {
    g.SetRow(row);
    g.SetCol(3);
    w.GrilleEdit(1, -1);
    int key = k;
    w.TexteGrilleCodes(1).KeyPress(key);
    return key;
  };
  EXPECT_EQ(passe(1, ' '), 0);
  EXPECT_EQ(passe(1, '/'), 0);
  // For a number a d is turned into the exponent letter E, and the bracket is let through since
  // the column also takes bounds.
  EXPECT_EQ(passe(1, 'd'), 'E');
  EXPECT_EQ(passe(1, '['), '[');
  EXPECT_EQ(passe(3, '.'), 0);
  EXPECT_EQ(passe(3, 'a'), 'a');
  EXPECT_EQ(passe(3, ' '), ' ');
}

TEST_F(DictionnaireTest, DoubleClickCopiesTheValues) {
  FExpress& w = Trois();
  tk::Grid& g = w.Grille(1);
  g.SetRow(1);
  g.SetCol(2);
  g.DblClick();
  EXPECT_EQ(g.Col(), 3);
  // The arrow in front of the values is not copied, the selection moves to the codes column, and
  // no editor opens there.
  EXPECT_EQ(g.TextMatrix(1, 3), "1,2");
  EXPECT_FALSE(w.TexteGrilleCodes(1).Visible());
}

TEST_F(DictionnaireTest, LabelAndFrequence) {
  FExpress& w = Trois();
  tk::Grid& g = w.Grille(1);
  w.TexteLabel.SetText("12");
  // Only three objects exist, so 12 is brought down to 3. Typing a rank also selects the option
  // beside the box and writes LABEL over the sign and rank in that row.
  EXPECT_EQ(w.TexteLabel.Text(), "3");
  EXPECT_TRUE(w.OptionLabel(1).Value());
  EXPECT_EQ(g.TextMatrix(3, 0), "LABEL");

  w.TexteLabel.SetText("1");
  // Moving LABEL to object 1 must give row 3 its own sign and rank back.
  EXPECT_EQ(g.TextMatrix(3, 0), "$3");
  g.SetRow(3);
  g.SetCol(1);
  EXPECT_EQ(g.CellBackColor(), tk::RGB(0, 128, 0)) << "a text object's colours come back";

  // FREQUENCE on the LABEL object takes it over.
  w.TexteFREQUENCE.SetText("1");
  EXPECT_TRUE(w.OptionLabel(0).Value());
  // One object cannot hold both roles, so LABEL falls to 0 and its option returns to "non".
  EXPECT_EQ(w.TexteLabel.Text(), "0");
  EXPECT_EQ(g.TextMatrix(1, 0), "FREQ");

  // Of real values there is no frequency: back to "non", and row 1 freed.
  w.TexteFREQUENCE.SetText("2");
  EXPECT_TRUE(w.OptionFREQUENCE(0).Value());
  EXPECT_EQ(w.TexteFREQUENCE.Text(), "0");
  EXPECT_EQ(g.TextMatrix(1, 0), "%1");
  EXPECT_EQ(g.TextMatrix(2, 0), "#2");

  // "non" keeps the tag of the row it frees.
  w.TexteLabel.SetText("2");
  w.OptionLabel(0).SetValue(true);
  EXPECT_EQ(g.TextMatrix(2, 0), "#2");
  EXPECT_EQ(w.TexteLabel.Tag(), "2");
}

TEST_F(DictionnaireTest, DefaultsGoIntoEveryRow) {
  FExpress& w = Trois();
  w.TxtObjets(2).SetText("1");
  w.ChangePage(3);
  w.OptionManquant(1).SetValue(true);
  EXPECT_EQ(w.Grille(1).TextMatrix(1, 4), "1E+306") << "an empty box only moves the focus";
  w.TexteDefautManquant(1).SetText("99");
  // A typed default replaces the values in column 4 at once, in the grid of the file's objects and
  // in that of the added ones.
  for (int r = 1; r <= 3; ++r) EXPECT_EQ(w.Grille(1).TextMatrix(r, 4), "99");
  EXPECT_EQ(w.Grille(2).TextMatrix(1, 4), "99");
}

TEST_F(DictionnaireTest, GroupFactorsFromTheObjectList) {
  FExpress& w = Ouverte(Ecrit("g.don", "1 2 3 4\r\n5 6 7 8\r\n"));
  for (int i = 1; i <= 2; ++i) {
    w.TxtLG(i).SetText(i == 1 ? "G" : "H");
    w.TxtRangG(i).SetText(std::to_string(i));
    w.TxtCodesG(i).SetText("1,5");
  }
  w.TxtLG(4).SetText("K");
  w.ChangePage(6);
  EXPECT_TRUE(w.ListeG.Selected(0));
  // An entry joins sign, rank, name and distinct values; the third column holds 3 and 7.
  EXPECT_EQ(w.ListeG.List(2), "%3(X3)=3,7");
  // The tick fills the first free line, 3, with the next letter after G and H, the rank, and the
  // object's values as codes. Unticking it empties that line and leaves the others in place.
  w.ListeG.SetSelected(2, true);
  EXPECT_EQ(w.TxtLG(3).Text() + "|" + w.TxtRangG(3).Text() + "|" + w.TxtCodesG(3).Text(), "I|3|3,7");
  EXPECT_EQ(w.TxtLG(4).Text(), "") << "an incomplete line is emptied";
  w.ListeG.SetSelected(2, false);
  EXPECT_EQ(w.TxtLG(3).Text() + w.TxtRangG(3).Text() + w.TxtCodesG(3).Text(), "");
  EXPECT_EQ(w.TxtLG(2).Text(), "H");

  // Codes go from page 3 to the line of their rank and back from page 6.
  w.ChangePage(3);
  w.Grille(1).SetTextMatrix(2, 3, "6,2");
  w.ChangePage(6);
  EXPECT_EQ(w.TxtCodesG(2).Text(), "6,2");
  w.TxtCodesG(2).SetText("2");
  w.TxtCodesG(1).SetText(" ");
  w.ChangePage(3);
  EXPECT_EQ(w.Grille(1).TextMatrix(2, 3), "2");

  w.TxtGMaximum.SetText("499");
  w.TxtGMaximum.LostFocus();
  // A maximum of 499 is raised to 500 when the box is left.
  EXPECT_EQ(w.TxtGMaximum.Text(), "500");

  w.EffaceG.Click();
  EXPECT_EQ(w.ListeG.ListCount(), 4);
  // Clearing removes the ticks but keeps the four entries.
  EXPECT_EQ(w.ListeG.SelCount(), 0);
}

TEST_F(DictionnaireTest, PageEightStartsWithTheFactorLetters) {
  FExpress& w = Trois();
  for (int i = 1; i <= 2; ++i) {
    w.TxtLG(i).SetText(i == 1 ? "A" : "B");
    w.TxtRangG(i).SetText(std::to_string(i));
    w.TxtCodesG(i).SetText("1,2");
  }
  w.TxtLO(1).SetText("T");
  w.TxtOStructure(1).SetText("1,2");
  w.ChangeGrandCadre(1);
  w.ChangePage(8);
  // The loop below reads the first five entries, so a shorter list must stop the test here.
  ASSERT_GT(w.ListeC(0).ListCount(), 5);
  std::string debut;
  for (int k = 0; k < 5; ++k) debut += w.ListeC(0).List(k) + " ";
  // The group letters A and B come first, then the occasion letter T, and the fixed entries after
  // them.
  EXPECT_EQ(debut, "A B T E: N: ");
  EXPECT_EQ(w.ListeC(1).List(w.ListeC(1).ListCount() - 1), "-REG4");
}

}  // namespace
