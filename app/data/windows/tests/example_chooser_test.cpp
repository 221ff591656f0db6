/*
 * Runs the chooser of example data and checks its list, the text it writes and the title it
 * returns. ChargeExempleDonnees does not return until the chooser closes, so Choisit sets a timer
 * that acts inside it, and returns the title, empty when nothing was chosen. Giving that title to
 * initialiseExemples then names the window and makes the example count as unchanged.
 */
#include "app/data/windows/example_chooser.h"

#include <QListWidget>
#include <QTimer>

#include <functional>

#include "app/data/example_data.h"
#include "app/data/windows/tests/fixture.h"
#include "app/mainwindow/help_contexts.h"
#include "app/output/list_window.h"

namespace tk = tarvo::tk;

namespace {

// What the chooser showed, copied while it is open because it is unloaded afterwards. The starting
// values -2 and true would fail the checks if the timer had not run.
struct Vu {
  std::string caption;
  std::vector<std::string> items;
  int current = -2;
  bool viewer = true;
};

class ExampleChooser : public DataWindowTest {
 protected:
  void SetUp() override {
    DataWindowTest::SetUp();
    InitialiseAides();
    InstalleListeGene();
  }
  void TearDown() override {
    FenetresPrincipales = {};
    DataWindowTest::TearDown();
  }
  // Runs the chooser; inside it the list is read and then item `pick` is
  // chosen (0: the window is closed with Fermer).
  std::string Choisit(tk::RichTextBox& target, int pick, Vu* vu = nullptr) {
    // Set before the call below, which blocks; the chooser's own event loop then runs it.
    QTimer::singleShot(0, [pick, vu] {
      ListeGeneForm& f = ListeGene();
      if (vu) {
        vu->caption = f.Caption();
        for (int i = 0; i < f.Liste.ListCount(); ++i) vu->items.push_back(f.Liste.List(i));
        vu->current = f.Liste.ListIndex();
        vu->viewer = f.BoutonSauve(1).Visible() || f.CadreTitre.Visible();
      }
      // The entries are numbered from 1 and the list from 0. Setting the index is the choice
      // itself: no button is pressed after it.
      if (pick)
        f.Liste.SetListIndex(pick - 1);
      else
        f.BoutonAnnuler.SetValue(true);
    });
    return ChargeExempleDonnees(target);
  }
};


TEST_F(ExampleChooser, ListsTheFourteenEntriesAndWritesTheChosenText) {
  for (int langue : {0, 1}) {
    Langue = int16_t(langue);
    KDVData& w = Nouvelle();
    Vu vu;
    const std::string title = Choisit(w.Texte, 2, &vu);
    EXPECT_EQ(vu.caption, langue ? "Edit data example" : "Edite les données de l'exemple");
    // ASSERT stops the test here, since the indexes up to 13 below would run past a shorter list.
    ASSERT_EQ(vu.items.size(), 14u);
    EXPECT_EQ(vu.current, -1);
    EXPECT_FALSE(vu.viewer);
    EXPECT_EQ(ListeGene().HelpContextID(), 0);
    if (langue == 0) {
      EXPECT_EQ(vu.items[6], "AUC  (une étude de bioéquivalence)");
      EXPECT_EQ(vu.items[7], "covariable (analyse de covariance)");
      EXPECT_EQ(vu.items[13], "représentants (des comparaisons)");
    } else {
      EXPECT_EQ(vu.items[6], "AUC (a bioequivalence trial)");
      EXPECT_EQ(vu.items[0], "Student");
    }
    EXPECT_EQ(title, langue ? "Example of data - pedagogy" : "Exemple de données - pédagogie");
    EXPECT_EQ(w.Texte.Text(), TexteExemple(2));
    EXPECT_FALSE(ListeGene().Loaded());
    w.initialiseExemples(title);
    EXPECT_EQ(w.Caption(), (langue ? "'Data 1' - " : "'Données 1' - ") + title);
    EXPECT_EQ(w.Fichier, title);
    // The example as it came is no change: closing asks nothing.
    EXPECT_EQ(w.DonneesModifiees, 0);
    tk::testing::Clear();
    w.Unload();
    EXPECT_TRUE(Boites().empty());
  }
  Langue = 0;
  KDVData& w = Nouvelle();
  // The title takes the entry's text before the bracket without the last space: "AUC  (" has two,
  // so one stays.
  EXPECT_EQ(Choisit(w.Texte, 7), "Exemple de données - AUC ");
  // initialiseExemples has not run here, so the mark is cleared by hand; otherwise the next choice
  // would first ask about the text.
  w.DonneesModifiees = 0;
  EXPECT_EQ(Choisit(w.Texte, 10), "Exemple de données - pédagogie ACP");
  EXPECT_EQ(w.Texte.Text(), TexteExemple(10));
}

TEST_F(ExampleChooser, ClosingTheChooserKeepsTheText) {
  KDVData& one = Nouvelle();
  KDVData& w = Nouvelle();
  (void)one;
  w.Texte.SetText("1 2");
  w.DonneesModifiees = 0;
  const std::string title = Choisit(w.Texte, 0);
  EXPECT_EQ(title, "");
  EXPECT_EQ(w.Texte.Text(), "1 2");
  // An empty title still renames the window, leaving caption and Fichier without a name, but does
  // not touch the text.
  w.initialiseExemples(title);
  EXPECT_EQ(w.Caption(), "'Données 2' - ");
  EXPECT_EQ(w.Fichier, "");
  EXPECT_EQ(w.Texte.Text(), "1 2");
  // A text typed before the chooser was closed stays one to save.
  w.Texte.SetText("1 2 3");
  w.initialiseExemples("");
  EXPECT_NE(w.DonneesModifiees, 0);
  w.DonneesModifiees = 0;
}

TEST_F(ExampleChooser, AnUnsavedTextIsReplacedOnlyWhenTheUserSaysSo) {
  KDVData& w = Nouvelle();
  w.Texte.SetText("typed");
  tk::testing::QueueMessageAnswer(tk::vbCancel);
  EXPECT_EQ(Choisit(w.Texte, 12), "");
  EXPECT_EQ(w.Texte.Text(), "typed");
  ASSERT_EQ(Boites().size(), 1u);
  EXPECT_NE(Boites()[0].find("enregistrer"), std::string::npos);
  tk::testing::QueueMessageAnswer(tk::vbNo);
  // No means that the typed text may go, so the example replaces it without a save dialog.
  EXPECT_EQ(Choisit(w.Texte, 12), "Exemple de données - notes");
  EXPECT_EQ(w.Texte.Text(), TexteExemple(12));

  // A box of another window is simply filled.
  tk::Form other("FExpress");
  tk::RichTextBox editor(&other, "TexteEditeur");
  editor.SetText("x");
  // No answer is queued, because a box outside a data window is filled without a question about
  // its text.
  EXPECT_EQ(Choisit(editor, 14), "Exemple de données - représentants");
  EXPECT_EQ(editor.Text(), TexteExemple(14));
  other.Unload();
}

}  // namespace
