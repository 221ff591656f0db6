// The output window's result grids: the views, the build from the Bayes file
// beside the listing, the option boxes, the guarantee, the decimals and the
// pop-up menu of a grid row.
#include <QDir>
#include <QMouseEvent>
#include <QTableView>
#include <QTimer>

#include "app/mainwindow/main_window.h"
#include "app/mainwindow/options.h"
#include "app/mainwindow/start_dialog.h"
#include "app/output/output_window.h"
#include "app/output/tests/grid_fixture.h"
#include "app/output/tests/output_fixture.h"
#include "app/platform/toolkit/application.h"
#include "app/texts/effect_words.h"
#include "testing/picture_folder.h"

using namespace sortie_test;
using namespace grille_test;
namespace tk = tarvo::tk;
namespace tkt = tarvo::tk::testing;

namespace {

// Two comparisons: one degree of freedom with and without equality of the
// variances, then three occasions with circularity and its corrections.
std::string Grilles() {
  Valeurs sans;
  sans.E = 0;
  Valeurs occasions;
  occasions.qO = 3;
  occasions.C = 1;
  return Comparaison(1, "A1 first") + Record(1, Valeurs{}) + Record(2, sans) + Comparaison(2, "B2 second") +
         Record(3, occasions) + Correction("%gg ", {1.5, 2.5, 0.25}, 2) + Correction("%hf ", {1.75, 2.75, 0.2}, 2);
}

class OutputGrids : public OutputWindowTest {
 protected:
  void SetUp() override {
    OutputWindowTest::SetUp();
    ConstruitMotsEffet();
    Contexte();  // the laws' libraries and codes
    DecimalesSorties = 4;
  }
  Sortie& Grilles(int onglet) {
    Sortie& w = Ouvre(Sorties(Listing(), {}, ::Grilles()));
    w.Choix.SetSelectedTab(onglet);
    return w;
  }
  static std::vector<std::string> Colonne(const Sortie& w, int c) {
    std::vector<std::string> out;
    for (int r = 0; r < w.Grille.Rows(); ++r) out.push_back(w.Grille.TextMatrix(r, c));
    return out;
  }
};

TEST_F(OutputGrids, ViewsAndTheBuildFromTheBayesFile) {
  Sortie& w = Grilles(1);
  const std::string caption = w.Caption();
  w.Choix.SetSelectedTab(2);
  EXPECT_TRUE(w.Choix.Visible());
  EXPECT_EQ(w.OngletCourant, 2);
  // The window keeps the listing's caption; the grid names what it holds.
  EXPECT_EQ(w.Caption(), caption);
  EXPECT_EQ(w.Grille.ToolTipText(), "Résumé: Analyses univariées avec circularité");
  EXPECT_TRUE(w.CadreGrille.Visible());
  EXPECT_FALSE(w.CadreOut.Visible());
  EXPECT_TRUE(w.CadreSorties(1).Visible());
  EXPECT_FALSE(w.CadreSorties(3).Visible());
  EXPECT_TRUE(w.CadreGarantie.Visible());
  EXPECT_EQ(w.Grille.TextMatrix(1, 0), "first [A1]");
  EXPECT_EQ(w.Grille.TextMatrix(3, 6), "t=2.0000");
  EXPECT_EQ(w.FichierBayes, Chemin("r.bay"));
  ASSERT_EQ(int(w.EnregistrementLigne.size()), w.Grille.Rows());
  EXPECT_EQ(w.EnregistrementLigne[3], 1);
  EXPECT_EQ(w.EnregistrementLigne[4], 2);
  w.Grille.SetRow(3);
  w.Grille.SetCol(2);
  EXPECT_EQ(w.Grille.CellBackColor(), kCyanGrille);
  w.Grille.SetRow(1);
  EXPECT_EQ(w.Grille.CellBackColor(), kBleuGrille);

  w.Choix.SetSelectedTab(3);
  EXPECT_EQ(w.Caption(), caption);
  EXPECT_EQ(w.Grille.ToolTipText(), "ANOVA");
  EXPECT_TRUE(w.CadreSorties(2).Visible());
  EXPECT_FALSE(w.CadreGarantie.Visible());
  w.Choix.SetSelectedTab(4);
  EXPECT_EQ(w.Grille.TextMatrix(0, 7), "Garantie = 0.9000");
  EXPECT_EQ(w.Grille.TextMatrix(2, 7), "0.1875<delta<3.8125");  // at 0.90: t(0.95; 10) = 1.812461
  w.Choix.SetSelectedTab(1);
  EXPECT_TRUE(w.CadreOut.Visible());
  EXPECT_FALSE(w.CadreGrille.Visible());

  // With 0 decimals on entry the grids show 2.
  DecimalesSorties = 0;
  EXPECT_TRUE(w.ChargeFichierGrille(w.BoutonRe.Tag(), 2));
  EXPECT_EQ(w.Grille.TextMatrix(3, 6), "t=2.00");
  EXPECT_EQ(DecimalesSorties, 2);
  EXPECT_TRUE(w.ChargeFichierGrille(w.BoutonRe.Tag(), 5));
  EXPECT_TRUE(w.CadreMessages.Visible());
}

// The header rows on the grids' blue take a text colour that reads there
// (4.5:1 at least), in the summary, the analysis of variance and the
// Bayesian grid, in both languages.
TEST_F(OutputGrids, HeaderRowsOnBlueRead) {
  for (int langue : {0, 1}) {
    Langue = int16_t(langue);
    for (int onglet : {2, 3, 4}) {
      SCOPED_TRACE(std::to_string(langue) + " " + std::to_string(onglet));
      Sortie& w = Grilles(onglet);
      const QColor texteGrille = w.Grille.widget()->palette().color(QPalette::Text);
      int bleues = 0;
      for (int r = 0; r < w.Grille.Rows(); ++r)
        for (int c = 0; c < w.Grille.Cols(); ++c) {
          w.Grille.SetRow(r);
          w.Grille.SetCol(c);
          if (w.Grille.CellBackColor() != kBleuGrille) continue;
          ++bleues;
          const tk::Colour encre = w.Grille.CellForeColor();
          const QColor texte = encre ? tk::ToQColor(encre) : texteGrille;
          EXPECT_GE(tk::ContrastRatio(texte, tk::ToQColor(kBleuGrille)), 4.5) << r << "," << c;
        }
      EXPECT_GT(bleues, 0);
      const QString folder = QString(DossierImages()) + "/output";
      QDir().mkpath(folder);
      EXPECT_TRUE(w.window()->grab().save(folder + QString("/grid_headers_%1_%2.png").arg(langue).arg(onglet)));
      w.Unload();
    }
  }
  Langue = 0;
}

TEST_F(OutputGrids, ListingNamesAndUnreadableFiles) {
  Sortie& w = Grilles(2);
  // Capitals: the Bayes file of the same base name.
  Ecrit(Chemin("x.bay"), ::Grilles());
  EXPECT_TRUE(w.ChargeFichierGrille(Chemin("x.OUT"), 2));
  EXPECT_EQ(w.FichierBayes, Chemin("x.bay"));
  EXPECT_GT(w.Grille.Rows(), 1);
  // Not a listing: no grid, the frame shown.
  EXPECT_TRUE(w.ChargeFichierGrille(Chemin("x.txt"), 2));
  EXPECT_EQ(w.Grille.Rows(), 1);
  EXPECT_EQ(w.Grille.TextMatrix(0, 0), "");
  EXPECT_TRUE(w.CadreGrille.Visible());
  EXPECT_EQ(w.BoutonRe.Tag(), Chemin("x.txt"));
  // A value that is no number: false, the frame hidden.
  std::string bad = ::Grilles();
  bad.replace(bad.find("0.10000000000000D+02"), 20, "dix                 ");
  Ecrit(Chemin("x.bay"), bad);
  EXPECT_FALSE(w.ChargeFichierGrille(Chemin("x.out"), 4));
  EXPECT_FALSE(w.CadreGrille.Visible());
}

TEST_F(OutputGrids, EveryOptionRebuildsTheCurrentGrid) {
  Sortie& w = Grilles(2);
  EXPECT_EQ(w.Grille.Cols(), 10);
  w.CaseSeuil.SetValue(tk::vbUnchecked);
  EXPECT_EQ(w.Grille.Cols(), 9);
  w.CaseTests.SetValue(tk::vbUnchecked);
  EXPECT_EQ(w.Grille.Cols(), 6);
  w.CaseTests.SetValue(tk::vbChecked);
  // Unticking the last inference box unticks intervals and tests.
  w.CaseInference(0).SetValue(tk::vbUnchecked);
  w.CaseInference(0).MouseUp(1, 0, 0, 0);
  EXPECT_EQ(w.CaseTests.Value(), tk::vbChecked);
  w.CaseInference(1).SetValue(tk::vbUnchecked);
  w.CaseInference(1).MouseUp(1, 0, 0, 0);
  EXPECT_EQ(w.CaseTests.Value(), tk::vbUnchecked);
  EXPECT_EQ(w.CaseIntervalles.Value(), tk::vbUnchecked);
  w.CaseDescriptive.SetValue(tk::vbUnchecked);
  EXPECT_EQ(w.Grille.Cols(), 3);

  w.Choix.SetSelectedTab(3);
  const int rows = w.Grille.Rows();
  w.CaseCorrection.SetValue(tk::vbUnchecked);
  EXPECT_EQ(w.Grille.Rows(), rows - 2);
  w.CaseRapportF.SetValue(tk::vbUnchecked);
  EXPECT_EQ(w.Grille.Cols(), 7);

  w.Choix.SetSelectedTab(4);
  EXPECT_EQ(w.Grille.Cols(), 10);
  w.CaseBayesNeg.SetValue(tk::vbUnchecked);
  EXPECT_EQ(w.Grille.Cols(), 9);
  w.CaseBayesEffet.SetValue(tk::vbUnchecked);
  w.CaseBayesEffetCal.SetValue(tk::vbUnchecked);
  EXPECT_EQ(w.Grille.Cols(), 7);
}

TEST_F(OutputGrids, GuaranteeAndDecimals) {
  Sortie& w = Grilles(4);
  struct Case {
    const char* typed;
    const char* text;
    const char* garantie;
  };
  const Case cases[] = {{"-0.95", "0.95", "Garantie = 0.9500"}, {"0.3", "0.7", "Garantie = 0.7000"},
                        {"1", "0.99999", "Garantie = 1.0000"}, {".9", ".9", "Garantie = 0.9000"}};
  for (const Case& c : cases) {
    w.Proba.SetText(c.typed);
    w.Proba.LostFocus();
    EXPECT_EQ(w.Proba.Text(), c.text) << c.typed;
    EXPECT_EQ(w.Grille.TextMatrix(0, 7), c.garantie) << c.typed;
  }
  bool listed = false;
  for (int i = 0; i < w.Proba.ListCount(); ++i) listed = listed || w.Proba.List(i) == "0.90";
  EXPECT_TRUE(listed);
  // Emptied: nothing is rebuilt.
  w.Grille.SetTextMatrix(0, 0, "kept");
  w.Proba.SetText("");
  w.Proba.LostFocus();
  EXPECT_EQ(w.Grille.TextMatrix(0, 0), "kept");
  w.Proba.SetText("0.95");
  w.Proba.Click();

  const std::pair<const char*, const char*> decimals[] = {{"2.6", "3"}, {"a", "2"}, {"-1", "0"}};
  for (const auto& [typed, text] : decimals) {
    w.Decimales.SetText(typed);
    EXPECT_EQ(w.Decimales.Text(), text) << typed;
    EXPECT_EQ(w.Ascens.Value(), std::stoi(text)) << typed;
  }
  // 0 decimals build with 2.
  EXPECT_EQ(DecimalesSorties, 2);
  EXPECT_EQ(w.Grille.TextMatrix(2, 3), "2.00");
  w.Ascens.SetValue(3);
  EXPECT_EQ(w.Decimales.Text(), "3");
  EXPECT_EQ(w.Grille.TextMatrix(2, 3), "2.000");
  w.Choix.SetSelectedTab(2);
  EXPECT_EQ(w.Grille.TextMatrix(3, 6), "t=2.000");
}

// Pictures of the three grids with their option frames, in both languages.
TEST_F(OutputGrids, SavesPicturesOfTheGrids) {
  QDir().mkpath(DossierImages());
  for (int langue : {0, 1}) {
    Langue = int16_t(langue);
    ConstruitMotsEffet();
    Sortie& w = Grilles(2);
    w.Move(0, 0, 15000, 8000);
    w.Show();
    for (int onglet : {2, 3, 4}) {
      w.Choix.SetSelectedTab(onglet);
      tk::DoEvents();
      const QString path = QString(DossierImages()) + "/grid_" + (langue ? "en_" : "fr_") +
                           QString::number(onglet) + ".png";
      ASSERT_TRUE(w.client()->grab().toImage().save(path));
    }
    w.Unload();
  }
}

class GridsInMainWindow : public OutputGrids {
 protected:
  void SetUp() override {
    OutputGrids::SetUp();
    QuitterDemande = 0;
    QTimer::singleShot(0, [] { DialogueAstuces().BoutonOK.Click(); });
    main_.Load();
    Langue = 0;
    tkt::Clear();
    main_.MenuBayes(2).Click = [this] {
      chosen_ = main_.MenuBayes(2).Caption() + "|" + main_.MenuBayes(2).Tag();
    };
  }
  void TearDown() override {
    OutputGrids::TearDown();
    for (tk::Form* form : tk::LoadedForms())
      if (form->Kind() != tk::FormKind::MdiFrame) form->Unload();
    FermeAstuces();
  }
  // A press on row r of the grid, choosing the pop-up's item 2.
  std::string Clique(Sortie& w, int r, const std::string& item) {
    chosen_.clear();
    tkt::Clear();
    tkt::QueuePopupAnswer(item);
    auto* v = static_cast<QTableView*>(w.Grille.widget());
    if (r >= 1) w.Grille.SetTopRow(r);
    QPoint at = v->visualRect(v->model()->index(r, 0)).center();
    QMouseEvent press(QEvent::MouseButtonPress, at, v->viewport()->mapToGlobal(at), Qt::RightButton,
                      Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(v->viewport(), &press);
    EXPECT_EQ(w.Grille.MouseRow(), r);
    return chosen_;
  }
  frmMdi main_;
  std::string chosen_;
};

TEST_F(GridsInMainWindow, AClickOffersTheRowsRecord) {
  Sortie& w = Grilles(4);
  w.Show();
  tk::DoEvents();
  // A title row: the first comparison row under it.
  EXPECT_EQ(Clique(w, 1, "first [A1] [SCORE] "), "first [A1] [SCORE] |1");
  EXPECT_EQ(main_.MenuBayes(2).Tag(), "");
  EXPECT_TRUE(main_.MenuBayes(2).Visible());
  // Record 2 has no equality of the variances: its effect row.
  EXPECT_EQ(Clique(w, 4, "first [A1] [SCORE] "), "first [A1] [SCORE] |2");

  w.Choix.SetSelectedTab(3);
  std::vector<std::string> col4 = Colonne(w, 4);
  const auto gg = std::find(col4.begin(), col4.end(), "Corrections circularité: Greenhouse-Geisser  ");
  ASSERT_NE(gg, col4.end());
  const int r = int(gg - col4.begin());
  EXPECT_EQ(w.Grille.TextMatrix(r - 1, 3), "Adjointe");
  // The analysis column is empty here: no regression or adjusted record.
  EXPECT_EQ(Clique(w, r, "second [B2] [] second [B2]"), "second [B2] [] second [B2]|3");

  // No record in the grid: an empty item with an empty tag.
  EXPECT_TRUE(w.ChargeFichierGrille(Chemin("x.txt"), 4));
  Clique(w, 0, "");
  ASSERT_FALSE(tkt::Shown().empty());
  EXPECT_EQ(tkt::Shown().back().kind, "popup");
  EXPECT_EQ(main_.MenuBayes(2).Caption(), "");
  EXPECT_EQ(main_.MenuBayes(2).Tag(), "");
}

}  // namespace
