#include "app/support/windows/window_helpers.h"

#include <QTimer>
#include <gtest/gtest.h>

#include "app/platform/toolkit/application.h"
#include "app/platform/toolkit/controls.h"
#include "app/platform/toolkit/dialogs.h"
#include "app/platform/toolkit/picture_box.h"
#include "app/platform/toolkit/rich_text_box.h"
#include "app/support/windows/main_window_seams.h"

namespace tk = tarvo::tk;

namespace {

class ListForm : public tk::Form {
 public:
  ListForm() : Form("FListe") {}
  tk::ListBox Choix{this, "Choix"};
  tk::TextBox Nombre{this, "Nombre"};
  tk::PictureBox Image{this, "Image"};
  tk::RichTextBox Texte{this, "Texte"};
  tk::ControlArray<tk::Label> Etiquette{this, "Etiquette"};

 protected:
  void Design() override {
    Move(0, 0, 6000, 4000);
    Image.Move(0, 0, 2000, 300);
    Texte.Move(0, 400, 3000, 1500);
    Etiquette.Load(0);
  }
};

// An enlarged-list window as the output subsystem's would be: a chosen item
// sets the tag to its position from 1.
class FakeListeGene : public tk::Form, public FenetreListeGene {
 public:
  FakeListeGene() : Form("ListeGene") {}
  tk::Form& Feuille() override { return *this; }
  void InitListeGene(const std::string& m, int16_t page) override {
    mode = m;
    helpPage = page;
  }
  tk::ListBox& Liste() override { return ListeBox; }
  void FixeTitre(const std::string& t) override { title = t; }
  tk::ListBox ListeBox{this, "Liste"};
  std::string mode, title;
  int16_t helpPage = 0;
};

class WindowHelpers : public ::testing::Test {
 protected:
  void TearDown() override {
    form.Unload();
    FenetresPrincipales = {};
  }
  ListForm form;
};

TEST_F(WindowHelpers, EnlargedListGivesThePositionChosen) {
  FakeListeGene window;
  FenetresPrincipales.ListeGene = &window;
  for (const char* item : {"0.90", "0.95", "0.975"}) form.Choix.AddItem(item);
  for (int click : {3, 0}) {
    QTimer::singleShot(0, [&window, click] {
      window.SetTag(click ? std::to_string(click) : "");
      window.Hide();
    });
    int16_t chosen = 99;
    AfficheListeAgrandie(form.Choix, "niveaux", "o", chosen, 905);
    EXPECT_EQ(chosen, click ? 3 : -1);
    EXPECT_FALSE(window.Loaded());
  }
  EXPECT_EQ(window.mode, "o");
  EXPECT_EQ(window.helpPage, 905);
  EXPECT_EQ(window.title, "niveaux");
  EXPECT_EQ(window.Caption(), "niveaux");
}

TEST_F(WindowHelpers, WithoutTheWindowNothingIsChosen) {
  int16_t chosen = 5;
  AfficheListeAgrandie(form.Choix, "t", "", chosen, 0);
  EXPECT_EQ(chosen, -1);
}

TEST_F(WindowHelpers, FontsOfPicturesAndRichTextBoxes) {
  int16_t ok = 0;
  AppliquePolice(0, form.Image, "Symbol", ok);
  EXPECT_EQ(ok, -1);
  EXPECT_EQ(form.Image.FontName(), "Symbol");
  EXPECT_TRUE(form.Image.FontBold());
  form.Texte.SetText("abc");
  form.Texte.SetSelStart(0);
  form.Texte.SetSelLength(3);
  form.Texte.SetSelBold(true);
  ok = 0;
  AppliquePolice(-1, form.Texte, "Courier New", ok);
  EXPECT_EQ(ok, -1);
  EXPECT_EQ(form.Texte.FontName(), "Courier New");
  EXPECT_FALSE(form.Texte.FontBold());
  EXPECT_FALSE(form.Texte.SelBold());
  EXPECT_EQ(form.Texte.SelFontSize(), 10);  // a box taller than 500 units
}

TEST_F(WindowHelpers, SmallWindowSteps) {
  EXPECT_EQ(IndexControle(form.Nombre), -1);
  EXPECT_EQ(IndexControle(form.Etiquette(0)), 0);
  form.Nombre.SetText("12.5");
  SelectionneTout(form.Nombre);
  EXPECT_EQ(form.Nombre.SelLength(), 4);
  CentreFeuille(form);
  EXPECT_NEAR(form.Left(), (tk::ScreenWidth() - form.Width()) / 2, 15);
  EXPECT_EQ(NomFenetreActive(), "");  // no main window
  tk::Form* recorded = nullptr;
  FenetresPrincipales.MiseAJourFenetreActive = [&](tk::Form& f, int16_t active) {
    if (active == -1) recorded = &f;
  };
  ActiveFenetre(form);
  EXPECT_EQ(recorded, &form);
  EXPECT_TRUE(form.Visible());
  FermeToutesFenetres();
  EXPECT_FALSE(form.Loaded());
}

// A step's run-time error skips that step alone; a fault of the program stops
// the event that ran it and is reported with the window and the step.
class StepsForm : public tk::Form {
 public:
  StepsForm() : Form("FEtapes") {
    Bouton.Click = [this] { Trace(); };
  }
  void Trace() {
    EtapeSansErreur([] { vb::Raise(380); });
    ++after;
    EtapeSansErreur([] { (void)std::string("abc").at(7); });
    ++after;
  }
  tk::CommandButton Bouton{this, "Bouton"};
  int after = 0;

 protected:
  void Design() override {
    SetCaption("'Etapes 1'");
    Move(0, 0, 3000, 2000);
    Bouton.Move(0, 0, 1000, 400);
  }
};

TEST_F(WindowHelpers, AFaultInAStepIsReportedWithItsWindowAndStep) {
  tk::testing::Clear();
  StepsForm steps;
  steps.Show();
  DonneFocus(steps.Bouton);
  tk::DoEvents();
  steps.Bouton.Click();
  EXPECT_EQ(steps.after, 1) << "the run-time error skipped its step; the fault stopped the event";
  ASSERT_EQ(tk::testing::Shown().size(), 1u);
  const std::string text = tk::testing::Shown()[0].text;
  EXPECT_EQ(text.find("Internal error of the program\r\n\r\nWindow: 'Etapes 1'\r\nStep: "), 0u) << text;
  EXPECT_NE(text.find("StepsForm::Trace() (app/support/windows/tests/window_helpers_test.cpp:"), std::string::npos)
      << text;
  EXPECT_NE(text.find("Error: basic_string"), std::string::npos) << text;
  // The window goes on: the next click runs again.
  tk::testing::Clear();
  steps.Bouton.Click();
  EXPECT_EQ(steps.after, 2);
  steps.Unload();
  tk::testing::Clear();
}

class FakeManual : public FenetreManuel {
 public:
  void InitManuelZEP(const std::string& document) override { shown = document; }
  std::string shown;
};

TEST_F(WindowHelpers, ManualDocumentsOpenWhereTheOptionSays) {
  FakeManual inside, outside;
  FenetresPrincipales.Internet = &inside;
  FenetresPrincipales.InternetExterne = &outside;
  ManuelInterne = -1;
  OuvreDocumentManuel("Comm01 Syntaxe.pdf");
  EXPECT_EQ(inside.shown, "Comm01 Syntaxe.pdf");
  ManuelInterne = 0;
  OuvreDocumentManuel("Guide Index.pdf");
  EXPECT_EQ(outside.shown, "Guide Index.pdf");
  ManuelInterne = 3;
  OuvreDocumentManuel("Avant propos.pdf");
  EXPECT_EQ(inside.shown, "Comm01 Syntaxe.pdf");
  EXPECT_EQ(outside.shown, "Guide Index.pdf");
  ManuelInterne = -1;
}

}  // namespace
