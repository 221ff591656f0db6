/*
 * Checks the main window's menus and toolbar by clicking their entries and reading back captions,
 * enabled states, shared globals and the calls the opened windows have noted. Test windows take
 * the place of the child windows, and the fixture installs them after the main window has started
 * and before a test body runs. Numbers such as NumeroDonnees and NumeroSortie pick the current
 * window of a kind, while other entries follow the active window, so many tests activate a window
 * before they click. Several tests replace a factory or set a global to steer the handler, and put
 * back what would outlive them.
 */
#include <QMdiArea>
#include <QTimer>
#include <filesystem>
#include <stdexcept>

#include "app/mainwindow/calculator.h"
#include "app/mainwindow/main_toolbar.h"
#include "app/mainwindow/menu_handlers.h"
#include "app/mainwindow/tests/contract_windows.h"
#include "app/mainwindow/tests/fixture.h"
#include "app/platform/toolkit/application.h"
#include "app/platform/toolkit/clipboard.h"
#include "app/platform/toolkit/dialog_language.h"
#include "app/platform/toolkit/dialogs.h"
#include "app/platform/toolkit/layout_audit.h"
#include "app/platform/toolkit/text_box.h"
#include "app/support/file_kinds.h"
#include "app/support/remembered_files.h"
#include "app/support/windows/window_helpers.h"

namespace tk = tarvo::tk;

namespace {

// The order in SetUp matters: the frame starts first, then the test windows are installed, and
// only then does Recree run on the five window collections. TearDown runs the base class's part
// while the test windows are still installed.
class Menus : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    Demarre(f_);
    InstalleFenetresTest();
    for (auto* t : {&FenetresDonnees, &FenetresExpress, &FenetresCommandes, &FenetresSorties, &FenetresMoyennes})
      t->Recree();
  }
  void TearDown() override {
    MainWindowTest::TearDown();
    RetireFenetresTest();
  }
  // Runs the pending events after taking the focus, so that the activation has been handled before
  // the caller's next click reads which window is active.
  static void Active(tk::Form& w) {
    w.Show();
    w.SetFocus();
    tk::DoEvents();
  }
  // The cast to a reference throws std::bad_cast when the form is not a FenetreTest, so a wrong
  // window ends the test instead of giving an empty list.
  static std::vector<std::string>& Appels(tk::Form& w) { return dynamic_cast<FenetreTest&>(w).appels; }
  // Opens the window through the menu and relies on the click leaving NumeroDonnees at the new
  // window's number.
  tk::Form& NouvelleDonnees() {
    f_.MenuNouveauDonnees.Click();
    return FenetresDonnees(NumeroDonnees);
  }
  // Goes round the menus: it sets the current number itself and makes the collection reach that
  // number before indexing it. A test can thus choose 5 or 10, which the toolbar treats
  // differently.
  tk::Form& NouvelleSortie(int16_t number) {
    NumeroSortie = number;
    FenetresSorties.Agrandit(number);
    tk::Form& w = FenetresSorties(number);
    Active(w);
    return w;
  }
  frmMdi f_;
};

TEST_F(Menus, TheDataMenuEnablesConversionAndSavingByTheActiveWindowAndItsText) {
  f_.MenuDonnees.Click();
  EXPECT_FALSE(f_.MenuConvertirDonnees.Enabled());
  EXPECT_FALSE(f_.MenuSauvegarderDonnees(1).Enabled());
  EXPECT_FALSE(f_.MenuSauvegarderDonnees(2).Enabled());
  tk::Form& w = NouvelleDonnees();
  auto& data = dynamic_cast<DonneesTest&>(w);
  Active(w);
  struct Case {
    const char* text;
    bool conversion;
  };
  // Four spaces count as no text, so conversion stays off, while "1 2 3" turns it on. Saving needs
  // only the active window and is on in both cases.
  for (const Case& c : {Case{"    ", false}, Case{"1 2 3", true}}) {
    data.Texte.SetText(c.text);
    f_.MenuDonnees.Click();
    EXPECT_EQ(f_.MenuConvertirDonnees.Enabled(), c.conversion) << c.text;
    EXPECT_TRUE(f_.MenuSauvegarderDonnees(1).Enabled());
  }
  EXPECT_EQ(f_.MenuListeDonnees(1).Caption(), "    " + w.Caption());
  f_.MenuConvertirDonnees.Click();
  EXPECT_EQ(Appels(w).back(), "InitialiseConversion");
}

TEST_F(Menus, TheZadovudAndCommandMenusRefreshOnlyTheEntriesOfOpenWindows) {
  f_.MenuListeExpress(0).Click();
  // Only window 1 is open, so entry 2 belongs to no window. The marker caption would be lost if
  // the refresh went over entries without a window; entry 3 of the command list is used the same
  // way below.
  f_.MenuListeExpress(2).SetCaption("ancien");
  f_.MenuZEPExpress.Click();
  EXPECT_EQ(f_.MenuListeExpress(1).Caption(), "    " + FenetresExpress(1).Caption());
  EXPECT_EQ(f_.MenuListeExpress(2).Caption(), "ancien");
  EXPECT_TRUE(f_.MenuSauvegarderExpress(2).Enabled());
  f_.menuListeCommandesZEP(0).Click();
  f_.menuListeCommandesZEP(3).SetCaption("ancien");
  f_.MenuZEP.Click();
  EXPECT_EQ(f_.menuListeCommandesZEP(1).Caption(), "    " + FenetresCommandes(1).Caption());
  EXPECT_EQ(f_.menuListeCommandesZEP(3).Caption(), "ancien");
  EXPECT_TRUE(f_.MenuExecuterCommandes(1).Enabled());
  f_.MenuExecuterCommandes(1).Click();
  EXPECT_EQ(Appels(FenetresCommandes(1)).back(), "ExecuterCommandesZEP");
}

TEST_F(Menus, BayesCommandsActOnlyOnTheActiveOutputWindow) {
  tk::Form& out = NouvelleSortie(10);
  auto& s = dynamic_cast<SortieTest&>(out);
  NouvelleDonnees();
  Active(FenetresDonnees(NumeroDonnees));
  // The output window exists and is the current one, but a data window is active, so the click
  // must not reach it.
  f_.MenuBayes(1).Click();
  EXPECT_TRUE(s.appels.empty());

  Active(out);
  // The tag "n" diverts one click: the first enlarges the distributions and clears the tag, so the
  // second goes on to Go_Click.
  s.VaDistribution.SetTag("n");
  f_.MenuBayes(1).Click();
  EXPECT_EQ(s.appels, (std::vector<std::string>{"AgranditDistributions_Click"}));
  EXPECT_EQ(s.VaDistribution.Tag(), "");
  f_.MenuBayes(1).Click();
  EXPECT_EQ(s.appels.back(), "Go_Click||");

  // Entry 2 chooses its call by its own tag: with "4" it passes tag and caption to AffichePIFIni,
  // and with an empty tag it falls back to Go_Click, whose last argument is then a space.
  f_.MenuBayes(2).SetTag("4");
  f_.MenuBayes(2).SetCaption("moyenne");
  f_.MenuBayes(2).Click();
  EXPECT_EQ(s.appels.back(), "AffichePIFIni|4|moyenne");
  f_.MenuBayes(2).SetTag("");
  f_.MenuBayes(2).Click();
  EXPECT_EQ(s.appels.back(), "Go_Click|| ");
  // Entry 5 copies the tag kept on entry 4, not anything of its own.
  f_.MenuBayes(4).SetTag("copié");
  f_.MenuBayes(5).Click();
  EXPECT_EQ(tk::Clipboard::GetText(), "copié");
}

TEST_F(Menus, TheEditMenuFollowsTheCurrentOutputWindowAndTheActiveWindow) {
  NumeroSortie = 0;
  f_.MenuCouperColler(1).SetEnabled(false);
  f_.MenuEdition.Click();
  EXPECT_FALSE(f_.MenuChercher(5).Enabled());
  EXPECT_FALSE(f_.MenuChercher(6).Enabled());
  EXPECT_FALSE(f_.MenuCouperColler(1).Enabled());  // left as it was

  tk::Form& out = NouvelleSortie(10);
  f_.MenuEdition.Click();
  EXPECT_TRUE(f_.MenuChercher(5).Enabled());
  EXPECT_FALSE(f_.MenuCouperColler(1).Enabled());
  EXPECT_FALSE(f_.MenuCouperColler(3).Enabled());
  ASSERT_TRUE(out.Unload());
  NumeroSortie = 10;  // the current output window, closed
  // NumeroSortie still says 10 but that window is unloaded, so the number alone must not enable
  // entries 5 and 6. Cut and paste go by the active window instead, here a data window, and come
  // on.
  NouvelleDonnees();
  Active(FenetresDonnees(NumeroDonnees));
  f_.MenuEdition.Click();
  EXPECT_FALSE(f_.MenuChercher(5).Enabled());
  EXPECT_FALSE(f_.MenuChercher(6).Enabled());
  EXPECT_TRUE(f_.MenuCouperColler(1).Enabled());
  EXPECT_TRUE(f_.MenuCouperColler(3).Enabled());
}

TEST_F(Menus, EditEntriesActOnTheActiveTextBox) {
  tk::Form& w = NouvelleDonnees();
  auto& data = dynamic_cast<DonneesTest&>(w);
  Active(w);
  data.Texte.SetText("alpha beta");
  data.Texte.SetFocus();
  tk::DoEvents();
  f_.MenuSelectionner(1).Click();
  EXPECT_EQ(data.Texte.SelLength(), 10);
  // Selects "alpha", the first 5 of 10 characters. Copying must keep the selection, because the
  // cut that follows works on it and leaves " beta"; position 5 is then the end of the text, where
  // the paste goes. Undo takes back the paste alone.
  data.Texte.SetSelStart(0);
  data.Texte.SetSelLength(5);
  f_.MenuCouperColler(2).Click();
  EXPECT_EQ(tk::Clipboard::GetText(), "alpha");
  f_.MenuCouperColler(1).Click();
  EXPECT_EQ(data.Texte.Text(), " beta");
  data.Texte.SetSelStart(5);
  f_.MenuCouperColler(3).Click();
  EXPECT_EQ(data.Texte.Text(), " betaalpha");
  f_.MenuAnnuler(0).Click();
  EXPECT_EQ(data.Texte.Text(), " beta");
  f_.MenuEdition.Click();
  EXPECT_TRUE(f_.MenuChercher(1).Enabled());
  EXPECT_FALSE(f_.MenuSyntaxe(1).Enabled());
}

TEST_F(Menus, AnalysisEntriesAndTheirOneShotRequests) {
  // Reads the request while it is being constructed, the moment a real window would need it. The
  // click must therefore set DemandeEclair to -1 before the factory runs and put it back to 0
  // afterwards.
  struct Quilvar : FenetreTest {
    Quilvar() : FenetreTest("Quilvar", "B") { demande = DemandeEclair; }
    int16_t demande;
  };
  FenetresMoyennes.Fabrique = [] { return std::make_unique<Quilvar>(); };
  f_.MenuQuilvarEclair.Click();
  EXPECT_EQ(static_cast<Quilvar&>(FenetresMoyennes(1)).demande, -1);
  EXPECT_EQ(DemandeEclair, 0);
  f_.MenuQuilvar(0).Click();
  f_.MenuSarvoni.Click();
  EXPECT_TRUE(f_.MenuQuilvar(0).Enabled());
  // A means window opened from an output window counts towards the maximum.
  NumeroMoyennes = 5;
  // Window 5 is opened here without its menu entry, so the maximum has to be found from the open
  // windows and not from a count of clicks.
  FenetresMoyennes.Agrandit(5);
  FenetresMoyennes(5).Show();
  f_.MenuSarvoni.Click();
  EXPECT_FALSE(f_.MenuQuilvar(0).Enabled());
  // A refused correlation opening resets its request.
  f_.MenuQuilvar(0).Click();
  // Drops earlier messages, so the single one counted below comes from the refused correlation.
  tk::testing::Clear();
  f_.MenuYombert.Click();
  EXPECT_EQ(tk::testing::Shown().size(), 1u);
  EXPECT_EQ(DemandeCorrelation, 0);

  int model = 0;
  InitialiseFaustel = [&model](tk::Form&, int m) { model = m; };
  FenetresCouvertures.Fabrique = [] { return std::make_unique<FenetreTest>("Faustel", "V"); };
  f_.MenuCouvertureModele(3).Click();
  EXPECT_EQ(model, 3);
  // The hook holds a reference to the local model and must be gone before this test returns.
  InitialiseFaustel = nullptr;
  // Entry 2 is loaded into the menu array here, before it can be clicked.
  f_.MenuMethode.Load(2);
  f_.MenuMethode(2).Click();
  EXPECT_EQ(MethodeCouverture, 2);
  EXPECT_FALSE(f_.MenuOptionCouverture.Visible());
}

// The listing read as DOS text: kept on OK, brought back on Cancel; without a
// current output window the conversion fails and leaves no exchange file.
TEST_F(Menus, TheOutputConversionReadsTheListingAsDosText) {
  EXPECT_FALSE(f_.MenuVisualiser.Visible());
  EXPECT_FALSE(f_.MenuVisualiser.Enabled());
  auto& w = dynamic_cast<SortieTest&>(NouvelleSortie(10));
  const std::string dos = "caf\u201A\r\nl\u2026";  // bytes 130 and 133 shown as Windows-1252
  struct Case {
    int answer;
    std::string text;
  };
  // The text is set again on each pass, so neither answer depends on the other. On OK, byte 130
  // becomes é and 133 becomes à, and the last line, which had no line end, gains one.
  for (const Case& c : {Case{tk::vbCancel, dos}, Case{tk::vbOK, "café\r\nlà\r\n"}}) {
    w.Out.SetText(dos);
    tk::testing::Clear();
    // The answer has to be queued before the click, since the message box is answered during it.
    tk::testing::QueueMessageAnswer(c.answer);
    f_.MenuConvertirSortie(1).Click();
    EXPECT_EQ(w.Out.Text(), c.text) << c.answer;
    ASSERT_EQ(tk::testing::Shown().size(), 1u);
    EXPECT_EQ(tk::testing::Shown()[0].style, 33);
    EXPECT_NE(tk::testing::Shown()[0].title.find(w.Caption()), std::string::npos);
  }
  EXPECT_EQ(tk::MousePointer(), tk::vbDefault);

  w.Unload();
  tk::testing::Clear();
  f_.MenuConvertirSortie(1).Click();
  ASSERT_EQ(tk::testing::Shown().size(), 1u);
  EXPECT_EQ(tk::testing::Shown()[0].text, "unable to convert");
  EXPECT_EQ(tk::testing::Shown()[0].title, "problem");
  for (const char* name : {"!TEMPOC1", "!TEMPOC2"})
    EXPECT_FALSE(std::filesystem::exists(DossierGenre[1] + name)) << name;
}

TEST_F(Menus, ASecondChoiceOfATutorEntryRestoresItsWindow) {
  struct Tuteur : FenetreTest, ContratMelange {
    Tuteur() : FenetreTest("Melange", "") {}
    // Shows itself after noting the call, which makes it the active form that the test then looks
    // up.
    void initialiseMelange(int16_t e, int16_t n) override {
      Note({"initialiseMelange", std::to_string(e), std::to_string(n)});
      Show();
    }
  };
  int made = 0;
  FenetresSeules.Melange = [&made]() -> std::unique_ptr<tk::Form> {
    ++made;
    return std::make_unique<Tuteur>();
  };
  f_.MenuDidac(2).Click();
  ASSERT_EQ(made, 1);
  EXPECT_EQ(EmplacementsMelange(2), -1);
  tk::Form* tutor = tk::ActiveForm();
  ASSERT_TRUE(tutor && tutor->Name() == "Melange");
  EXPECT_EQ(Appels(*tutor).back(), "initialiseMelange|2|10");
  // Minimized first, so that the second click has something to restore; made staying at 1 shows
  // that no second window was built.
  tutor->SetWindowState(tk::vbMinimized);
  f_.MenuDidac(2).Click();
  EXPECT_EQ(made, 1);
  EXPECT_EQ(tutor->WindowState(), tk::vbNormal);
  // The slot is a global that outlives the test, so it is freed by hand.
  EmplacementsMelange(2) = 0;
}

// The plot window as the menus open it on a curve file: the user's choice of
// curves either cancelled or leaving fichier as the curve file; a kept choice
// shows the window modally, which the user then closes.
struct DensiteDesMenus : FenetreTest, ContratDensite {
  DensiteDesMenus() : FenetreTest("Densite", "") {}
  void InitFichier(const std::string& file) override {
    // Loads even when the choice will be cancelled, so a test that finds the window unloaded knows
    // the menu handler did it.
    Load();
    Note({"InitFichier", file});
    if (annule) {
      // Cancelling is reported through this global and not by a return value; the handler is
      // expected to set it back to 0.
      ChoixCourbeAnnule = -1;
      return;
    }
    FichierCourbes = fichier;
    // The modal display starts only after this method returns. The zero timer fires in its event
    // loop and closes the window; without it the click would never come back.
    QTimer::singleShot(0, [this] { Unload(); });
  }
  // The menus never plot a distribution.
  int16_t InitialiseDensite(tk::Form&, int16_t, int16_t, const EntreeDensite&) override {
    ADD_FAILURE() << "InitialiseDensite";
    return -1;
  }
  int16_t InitialiseDensiteVarnoud(tk::Form&, const TableCourbes&, int16_t, int16_t, int16_t, const std::string&,
                                   double, double, double, double, double, int16_t, int16_t, int16_t) override {
    ADD_FAILURE() << "InitialiseDensiteVarnoud";
    return -1;
  }
  bool annule = true;
  std::string fichier;
};

TEST_F(Menus, CancellingTheCurveListLeavesNoPlotWindowAndTheEntriesUnchanged) {
  DensiteDesMenus plot;
  FenetresSeules.Densite = [&plot]() -> tk::Form& { return plot; };
  f_.M_Distributions(1).Click();
  EXPECT_EQ(plot.appels.back(), "InitFichier|");
  EXPECT_FALSE(plot.Loaded());
  EXPECT_EQ(ChoixCourbeAnnule, 0);
  EXPECT_FALSE(f_.M_Distributions(3).Visible());
}

// A curve file opened from the file menu shows its name in the menu's second
// entry, which opens it again; a plot window without a curve file shows none.
TEST_F(Menus, TheCurveFileOpenedIsOfferedInTheFileMenu) {
  DensiteDesMenus plot;
  plot.annule = false;
  FenetresSeules.Densite = [&plot]() -> tk::Form& { return plot; };
  FichierCourbes.clear();
  f_.MenuFichiers(1).Click();
  EXPECT_EQ(plot.appels.back(), "InitFichier|");
  EXPECT_FALSE(f_.MenuFichiers(2).Visible());
  // The first click left an empty curve file and entry 2 stayed hidden. Now the path reaches
  // FichierCourbes, becomes the caption and is handed back to InitFichier by entry 2.
  plot.fichier = "/home/u/courbes.dis";
  f_.MenuFichiers(1).Click();
  EXPECT_TRUE(f_.MenuFichiers(2).Visible());
  EXPECT_EQ(f_.MenuFichiers(2).Caption(), "/home/u/courbes.dis");
  f_.MenuFichiers(2).Click();
  EXPECT_EQ(plot.appels.back(), "InitFichier|/home/u/courbes.dis");
  FichierCourbes.clear();
}

TEST_F(Menus, OptionsEntries) {
  // The check mark and the global run opposite ways: checked gives ManuelInterne 0, unchecked
  // gives -1.
  f_.MenuAfficheManuel(1).SetChecked(false);
  f_.MenuAfficheManuel(1).Click();
  EXPECT_TRUE(f_.MenuAfficheManuel(1).Checked());
  EXPECT_EQ(ManuelInterne, 0);
  f_.MenuAfficheManuel(1).Click();
  EXPECT_EQ(ManuelInterne, -1);
  // F9 opens the calculator on the clipboard's number without waiting.
  tk::Clipboard::SetText("2.5");
  f_.MenuCalculatrice(1).Click();
  EXPECT_TRUE(Calculatrice().Visible());
  EXPECT_EQ(Calculatrice().ReadOut.Text(), "2.5");
  Calculatrice().Unload();
}

TEST_F(Menus, TilingAndClosingAllWindows) {
  tk::Form& a = NouvelleDonnees();
  tk::Form& b = NouvelleDonnees();
  Active(a);
  Active(b);
  const QSize area = f_.mdiArea()->viewport()->size();
  f_.MenuEcran(1).Click();
  for (tk::Form* w : {&a, &b}) {
    // Entry 1 stacks the two windows at full width and half height; entry 2 puts them side by
    // side. The tolerance of one pixel absorbs the integer division, as 601 / 2 gives 300.
    EXPECT_NEAR(w->outer()->width(), area.width(), 1);
    EXPECT_NEAR(w->outer()->height(), area.height() / 2, 1);
  }
  f_.MenuEcran(2).Click();
  for (tk::Form* w : {&a, &b}) {
    EXPECT_NEAR(w->outer()->width(), area.width() / 2, 1);
    EXPECT_NEAR(w->outer()->height(), area.height(), 1);
  }
  // One window refusing to close must not keep the others open. The refusal is lifted before the
  // teardown.
  dynamic_cast<FenetreTest&>(a).refuse = true;
  f_.MenuEcran(6).Click();
  EXPECT_TRUE(a.Loaded());
  EXPECT_FALSE(b.Loaded());
  dynamic_cast<FenetreTest&>(a).refuse = false;
}

TEST_F(Menus, ToolbarTipsInBothLanguages) {
  EXPECT_EQ(f_.Outils.Count(), 41);
  EXPECT_EQ(f_.Outils.Buttons(1).ToolTipText(), "new");
  EXPECT_EQ(f_.Outils.Buttons(40).ToolTipText(), "square root");
  EXPECT_EQ(f_.Outils.Buttons(7).ToolTipText(), "ZEP express");
  for (int i : {4, 35, 37}) EXPECT_EQ(f_.Outils.Buttons(i).ToolTipText(), "") << i;
  f_.MenuLangue(0).Click();
  EXPECT_EQ(f_.Outils.Buttons(1).ToolTipText(), "nouveau");
  EXPECT_EQ(f_.Outils.Buttons(16).ToolTipText(), "Quilvar - Mode éclair");
  EXPECT_EQ(f_.Outils.Buttons(39).ToolTipText(), "inverse");
  EXPECT_FALSE(f_.Outils.Buttons(8).Visible());
  EXPECT_FALSE(f_.Outils.Buttons(35).Visible());
  EXPECT_EQ(f_.Outils.Buttons(29).Visible(), VoirOrvique != 0);
}

TEST_F(Menus, ActivationSetsTheToolbarRows) {
  // Gives one character per button in the order asked, so "1110" for {1, 2, 3, 31} means that only
  // button 31 is off, and a failure shows which button differs.
  auto enabled = [this](std::initializer_list<int> buttons) {
    std::string s;
    for (int i : buttons) s += f_.Outils.Buttons(i).Enabled() ? '1' : '0';
    return s;
  };
  EXPECT_EQ(enabled({1, 2, 3, 11, 13, 29, 31, 32, 33}), "000000000");
  NouvelleSortie(10);
  EXPECT_EQ(enabled({1, 2, 3, 31}), "1110");
  // Both are output windows, yet number 10 enables buttons 1 to 3 and number 5 only button 3: the
  // row depends on the number as well as the kind.
  NouvelleSortie(5);
  EXPECT_EQ(enabled({1, 2, 3, 31}), "0010");
  f_.menuListeCommandesZEP(0).Click();
  Active(FenetresCommandes(NumeroCommandes));
  EXPECT_EQ(enabled({1, 2, 3, 11, 13, 31}), "111111");
  EXPECT_TRUE(f_.MenuSyntaxe(1).Enabled());
}

TEST_F(Menus, ToolbarCyclingAndItsCommonExit) {
  NouvelleDonnees();
  NouvelleDonnees();
  NouvelleDonnees();
  // Leaves a gap at 2, so the step from 3 passes the end and lands on 1.
  ASSERT_TRUE(FenetresDonnees(2).Unload());
  Active(FenetresDonnees(3));
  NumeroDonnees = 3;
  BoutonOutils_Click(f_.BarreOutils(), 5);
  EXPECT_EQ(NomFenetreActive(), "KDVDATA");
  EXPECT_EQ(NumeroDonnees, 1);
  Active(FenetresDonnees(3));
  f_.MenuListeExpress(0).Click();
  Active(FenetresExpress(NumeroExpress));
  BoutonOutils_Click(f_.BarreOutils(), 5);
  EXPECT_EQ(NumeroDonnees, 3);
  // A handler that fails still ends with the default pointer and the button up.
  FenetresCommandes.Fabrique = nullptr;
  NumeroCommandes = 3;
  // The pressed button and the hourglass are set beforehand so that the common exit has something
  // to undo.
  f_.Outils.Buttons(11).SetValue(tk::tbrPressed);
  tk::SetMousePointer(tk::vbHourglass);
  BoutonOutils_Click(f_.BarreOutils(), 11);
  EXPECT_EQ(tk::MousePointer(), tk::vbDefault);
  EXPECT_EQ(f_.Outils.Buttons(11).Value(), tk::tbrUnpressed);
}

TEST_F(Menus, TheCalculatorDroppedOnTheToolbarOpensOnTheClipboardsNumber) {
  tk::Clipboard::SetText("4");
  f_.Outils.DragDrop(f_.operation(0), 0, 0);
  EXPECT_TRUE(Calculatrice().Visible());
  EXPECT_EQ(Calculatrice().ReadOut.Text(), "4");
  // With the calculator shown the operation buttons only raise it.
  TypeOperation = 0;
  // Button 40 would otherwise set TypeOperation to 40 - 38 = 2; staying at 0 shows that the drag
  // was not started.
  BoutonOutils_Click(f_.BarreOutils(), 40);
  EXPECT_EQ(TypeOperation, 0);
  Calculatrice().Unload();
  f_.Outils.DragDrop(f_.operation(2), 0, 0);
  EXPECT_FALSE(Calculatrice().Loaded() && Calculatrice().Visible());
}

// A calculator button starts the drag of its operation's image, which shows
// nothing on the frame: no image stands over the menu bar, then or after the
// windows are closed.
TEST_F(Menus, TheOperationButtonsLeaveNothingOverTheMenuBar) {
  for (int bouton = 38; bouton <= 41; ++bouton) {
    BoutonOutils_Click(f_.BarreOutils(), bouton);
    EXPECT_EQ(TypeOperation, bouton - 38);
    EXPECT_TRUE(tk::AuditLayout(f_).empty()) << bouton;
    // Ends the drag begun by the button. A calculator opened by the drop is unloaded next, since
    // while it is shown the following button would only raise it and leave TypeOperation
    // unchanged.
    f_.Outils.DragDrop(f_.operation(TypeOperation), 0, 0);
    if (Calculatrice().Loaded()) Calculatrice().Unload();
  }
  f_.MenuEcran(6).Click();
  for (int i = 0; i <= 3; ++i) EXPECT_FALSE(f_.operation(i).Visible());
  EXPECT_TRUE(tk::AuditLayout(f_).empty());
}

// A menu step that a missing library ends names the file in the program's
// language and the handler's next steps run; a fault of the program is no
// step to skip: it goes on to the event's report.
TEST_F(Menus, AStepEndedByAMissingLibraryNamesTheFile) {
  const tarvo::LibraryError manque(tarvo::LibraryError::Kind::NoRoutine, "/x/libelemfn.so", "elemfn");
  for (bool french : {false, true}) {
    tk::SetDialogLanguage(french);
    tk::testing::Clear();
    bool suivante = false;
    // The first step throws and the second must still run, with exactly one message shown for the
    // two.
    EtapeMenu([&] { throw manque; });
    EtapeMenu([&] { suivante = true; });
    ASSERT_EQ(tk::testing::Shown().size(), 1u);
    EXPECT_EQ(tk::testing::Shown()[0].text, french ? "la biblioth\u00e8que /x/libelemfn.so n'a pas de routine elemfn"
                                                   : "the library /x/libelemfn.so has no routine elemfn");
    EXPECT_TRUE(suivante);
  }
  // The dialog language is shared by the whole program, so English is put back.
  tk::SetDialogLanguage(false);
  EXPECT_THROW(EtapeMenu([] { throw std::logic_error("fault"); }), std::logic_error);
}

}  // namespace
