#include <QApplication>
#include <algorithm>
#include <QDir>
#include <QListWidget>
#include <QMouseEvent>
#include <QTimer>
#include <QImage>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <vector>

#include "app/distributions/evaluation/curve_points.h"
#include "app/distributions/codes/distribution_codes.h"
#include "app/distributions/draws/dose_simulations.h"
#include "app/distributions/special/elemfn_library.h"
#include "app/distributions/special/sfcore_library.h"
#include "app/explorer/family_setup.h"
#include "app/explorer/windows/distribution_calculation.h"
#include "app/explorer/windows/distribution_window.h"
#include "app/explorer/windows/distributions_menu.h"
#include "app/explorer/spacing_test_texts.h"
#include "app/mainwindow/help_contexts.h"
#include "app/mainwindow/tests/fixture.h"
#include "app/mainwindow/window_model.h"
#include "app/output/list_window.h"
#include "app/support/windows/main_window_seams.h"
#include "app/platform/toolkit/help_viewer.h"
#include "app/platform/toolkit/application.h"
#include "app/platform/toolkit/keys.h"
#include "app/output/simple_results_window.h"
#include "app/platform/runtime/paths.h"
#include "testing/picture_folder.h"
#include <cstdio>
#include <filesystem>
#include <fstream>

namespace tk = tarvo::tk;

namespace {

// Stands in for the explorer's computations: records each request.
class Calculs : public CalculsOrvique {
 public:
  // Nothing is computed here, so the result fields stay as the window itself set them. The
  // suspension flag is copied at the moment of the call, because the window may change it
  // afterwards.
  void CalculeLaDistribution(Orvique& w, int16_t mode) override { demandes.push_back({mode, w.CalculSuspendu}); }
  void ZoomCourbeDistribution(Orvique& w) override {
    ++zooms;
    w.DisposeCadreCourbe(moinsUn);
  }
  // One pair for each request, in order: the mode, then CalculSuspendu as it was at the call.
  // Tests that look at a single step clear the list first, since opening a window already adds
  // requests.
  std::vector<std::pair<int, int>> demandes;
  int zooms = 0;
  int16_t moinsUn = -1;
};

// Common ground of the tests: a started main window with the distribution menus, the recorder in
// place of the computations, and helpers to open a window and to find menu items and messages.
class DistributionWindow : public MainWindowTest {
 protected:
  // The order matters. Menus and windows are installed before Demarre starts the main window, and
  // the recorder is in place before a test can open a distribution window, because loading one
  // already asks for computations.
  void SetUp() override {
    MainWindowTest::SetUp();
    InstalleMenuDistributions();
    InstalleFenetresDistributions();
    CalculsDistribution = &calculs_;
    Demarre(f_);
    FenetresDistributions.Recree();
  }
  // The base class closes down first, while the hooks are still set. Then the factory and the
  // recorder are taken out, so neither is left behind for a later test that does not install them.
  void TearDown() override {
    MainWindowTest::TearDown();
    FenetresDistributions.Fabrique = nullptr;
    CalculsDistribution = nullptr;
  }
  // The first argument is the family's key in the menu map, and an unknown key throws from at().
  // The second is the item's index, counted from 1.
  tk::Menu& Element(int famille, int i) { return (*f_.MenusFamilles.at(famille))(i); }
  // The window that a click on the normal family's first item opens.
  Orvique& Ouvre() {
    // The click makes the new window the current one of the MDI area, and that is where it is
    // picked up. The cast checks the kind of form, so an unexpected window or none at all ends the
    // test with an exception instead of a null reference.
    Element(170, 1).Click();
    QMdiSubWindow* sub = f_.mdiArea()->currentSubWindow();
    auto* w = sub ? dynamic_cast<Orvique*>(tk::FormOf(sub->widget())) : nullptr;
    if (!w) throw std::runtime_error("no distribution window");
    return *w;
  }
  // The item of the menu whose tag begins with the code and "-".
  tk::Menu& ParCode(const std::string& code) {
    // Goes through the families in key order and returns the first match. Indexes can have gaps,
    // hence the test with Exists before an item is touched, and separators, whose caption is "-",
    // are passed over. An unknown code throws, so a misspelt one cannot pass unnoticed.
    for (auto& [k, items] : f_.MenusFamilles)
      for (int i = 1; i <= items->UBound(); ++i)
        if (items->Exists(i) && DecoupeElement((*items)(i).Caption(), (*items)(i).Tag()).code == code &&
            (*items)(i).Caption() != "-")
          return (*items)(i);
    throw std::runtime_error("no item for " + code);
  }
  // Each message becomes "title|text"; other kinds, such as pop-up menus, are left out. The
  // toolkit's list keeps growing until tk::testing::Clear(), so a test clears it before the step
  // whose messages it compares.
  static std::vector<std::string> Boites() {
    std::vector<std::string> out;
    for (const auto& b : tk::testing::Shown())
      if (b.kind == "message") out.push_back(b.title + "|" + b.text);
    return out;
  }
  // Declared before calculs_ and therefore destroyed after it. This is why TearDown must already
  // have set CalculsDistribution to null: the main window outlives the recorder.
  frmMdi f_;
  Calculs calculs_;
};

TEST_F(DistributionWindow, LoadShowsTheStandardNormal) {
  Orvique& w = Ouvre();
  EXPECT_EQ(w.Caption(), "'Orvique 1' - Normal - Standard");
  EXPECT_EQ(w.Tag(), "1");
  // Entry 1 reads "o" while window 1 is open. Unloading the window empties the entry again and
  // brings the count back to 0, as the end of this test checks.
  EXPECT_EQ(EmplacementsDistributions(1), "o");
  for (int k = 0; k <= 2; ++k) EXPECT_EQ(w.Decimales(k).Text(), "3");
  EXPECT_EQ(w.DecimalesLimite, 3);
  EXPECT_EQ(w.TypeEnonce, 1);
  EXPECT_TRUE(w.InfSup(1).Value());
  EXPECT_EQ(w.ListeTirages.Text(), "10000");
  EXPECT_EQ(w.ListeTrans.ListCount(), 15);
  EXPECT_EQ(w.ListeTrans.Text(), "X=|V|");
  EXPECT_FALSE(w.CadreGrille.Visible());
  EXPECT_TRUE(w.CadreLimite.Visible());
  EXPECT_TRUE(w.CadreVoirCourbe.Visible());
  EXPECT_EQ(w.Etiqmoments(2).Tag(), "standard deviation");
  EXPECT_EQ(w.BoutonDis.ToolTipText(), "select distribution");
  EXPECT_EQ(w.Calcule.Caption(), "&Compute");
  EXPECT_EQ(w.BoutonSpecial.Caption(), "&Results");
  // Decimals (1) then (2) ask for a computation; the first comes while suspended.
  EXPECT_EQ(calculs_.demandes, (std::vector<std::pair<int, int>>{{0, -1}, {0, -1}}));
  // The hidden controls that the computations use exist.
  EXPECT_FALSE(w.CaseTest.Visible() || w.BoutonSimuler.Visible() || w.TexteEmpirique.Visible() ||
               w.BoutonGenererEmpirique.Visible() || w.CadrePositionEchelle.Visible() || w.ListePlus.Visible() ||
               w.MessageInt(1).Visible() || w.MessageInt(2).Visible());
  w.Unload();
  EXPECT_EQ(EmplacementsDistributions(1), "");
  EXPECT_EQ(NumeroDistributions, 0);
}

// A left click at the middle of a control, given to whatever the window shows
// there, as the user's mouse is.
void CliqueAuMilieu(tk::Control& c) {
  // The centre goes through global coordinates to find the innermost visible child at that point,
  // and the event is sent to that child in its own coordinates. If another control lies on top, or
  // nothing is there, the assertion fails. It leaves only this function, so the calling test
  // carries on.
  QWidget* cible = c.widget();
  QWidget* fenetre = cible->window();
  const QPoint global = cible->mapToGlobal(cible->rect().center());
  QWidget* dessous = fenetre->childAt(fenetre->mapFromGlobal(global));
  ASSERT_TRUE(dessous == cible || cible->isAncestorOf(dessous)) << c.Name() << " is covered";
  const QPoint at = dessous->mapFromGlobal(global);
  // A button fires on the release that follows a press, so both are sent. In the release event the
  // set of buttons still held is empty, as Qt reports it for a real mouse.
  for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    QMouseEvent event(type, at, global, Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(dessous, &event);
  }
}

// F1 in the window, wherever the focus stands, opens the explorer's page.
TEST_F(DistributionWindow, F1OpensTheExplorersPage) {
  Orvique& w = Ouvre();
  std::vector<int> shown;
  tk::SetContextHelpHandler([&](int id) { shown.push_back(id); });
  QApplication::setActiveWindow(w.window());
  // The focus is put in an ordinary text box, not on the window, and the events are run so that it
  // has settled before the key is sent. The second DoEvents lets the key reach the handler.
  w.Decimales(0).SetFocus();
  tk::DoEvents();
  tk::SendKeys("{F1}");
  tk::DoEvents();
  // The handler holds a reference to the local vector, so it is removed before the vector goes out
  // of scope.
  tk::SetContextHelpHandler(nullptr);
  EXPECT_EQ(shown, std::vector<int>{AideOrvique});
  w.Unload();
}

TEST_F(DistributionWindow, FrenchCaptionsAndTheFamilyButtons) {
  // The language is switched before the window opens, so the captions are set in French while it
  // loads.
  f_.MenuLangue(0).Click();
  Orvique& w = Ouvre();
  EXPECT_EQ(w.Caption(), "'Orvique 1' - Normale - Standard");
  EXPECT_EQ(w.Etiqmoments(1).Tag(), "moyenne");
  EXPECT_EQ(w.Calcule.Caption(), "&Calculer");
  EXPECT_EQ(w.CaseTroncature.Caption(), "tronc&Ature");
  EXPECT_EQ(w.BoutonDis.ToolTipText(), "choisir la distribution");
  EXPECT_EQ(w.EtiqPosition(0).Caption(), "ce&NTre");
  // The buttons, clicked where they show, pop the menus up at their places:
  // the family button the whole Distributions menu.
  f_.Show();
  // The main window must be shown and laid out first: the search for the child under the mouse
  // skips hidden widgets and depends on final positions.
  QApplication::processEvents();
  tk::testing::Clear();
  CliqueAuMilieu(w.BoutonDis);
  CliqueAuMilieu(w.BoutonType);
  const auto shown = tk::testing::Shown();
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0].kind, "popup");
  const std::vector<std::string>& familles = shown[0].buttons;
  // The keys 170 and 10 are two families of the Distributions menu. Finding both captions shows
  // that the pop-up lists the families and not just the variants of the current one.
  for (int k : {170, 10})
    EXPECT_NE(std::find(familles.begin(), familles.end(), f_.MenuD(k).Caption()), familles.end()) << k;
  EXPECT_EQ(shown[0].x, w.CadreDis(0).Left() + 90);
  EXPECT_EQ(shown[0].y, w.CadreDis(0).Top() + w.BoutonDis.Height() + 90);
  EXPECT_EQ(shown[1].buttons.front(), "Normale - Standard");
  EXPECT_EQ(shown[1].x, w.CadreDis(1).Left() + 90);
  // An item chosen in the variant pop-up goes to this window.
  w.ChangeLaDistribution(Element(10, 1));
  // The answer is queued before the click because the pop-up takes it while the click is being
  // handled.
  tk::testing::QueuePopupAnswer("Bêta - Complémentaire");
  w.BoutonType.Click();
  EXPECT_EQ(w.Caption(), "'Orvique 1' - Bêta - Complémentaire");
  EXPECT_EQ(w.BoutonDis.Tag(), "BetC");
}

TEST_F(DistributionWindow, SizeAndCurveLayout) {
  Orvique& w = Ouvre();
  // A width of 9000 does not hold: once the events have run, the window is back at its normal size
  // of 12050 by 7600 twips. TailleNormaleFaite is then -1, and it reads 0 when the window is
  // maximised.
  w.SetWidth(9000);
  tk::DoEvents();
  // Sizes hold to the pixel (15 twips).
  EXPECT_NEAR(w.Width(), 12050, 15);
  EXPECT_NEAR(w.Height(), 7600, 15);
  EXPECT_EQ(w.TailleNormaleFaite, -1);
  // Laid out for the client it has inside the main window: the moments panel
  // with "Plus..." and the curve panel end inside it.
  f_.Show();
  QApplication::processEvents();
  EXPECT_LE(w.GrandCadre.Height(), w.ScaleHeight());
  EXPECT_LE(w.CadreMoments.Top() + w.CadreMoments.Height(), w.ScaleHeight());
  EXPECT_LE(w.CadreMoments.Left() + w.CadreMoments.Width(), w.ScaleWidth());
  EXPECT_LE(w.CadreCourbe.Top() + w.CadreCourbe.Height(), w.ScaleHeight());
  // The curve panel's enlarged view and back.
  const int top = w.CadreCourbe.Top();
  // In the normal layout the curve panel starts right below Cadre and CadreLimite. The top is kept
  // here to be compared after the return from the enlarged view, where it is 0.
  EXPECT_EQ(top, w.Cadre.Height() + w.CadreLimite.Height());
  int16_t bascule = -1;
  w.DisposeCadreCourbe(bascule);
  EXPECT_EQ(w.CadreCourbe.Top(), 0);
  EXPECT_NEAR(w.CadreCourbe.Width(), w.GrandCadre.Width(), 15);
  EXPECT_EQ(w.BarreCourbe.X2(), w.CadreCourbe.Width() - 600);
  EXPECT_EQ(w.BarreCourbe.Y2(), w.CadreCourbe.Height() - 600);
  // A set-up while enlarged brings the normal layout back first.
  w.ChangeLaDistribution(Element(10, 1));
  // Exactly one request for the zoom: ChangeLaDistribution saw the enlarged panel and asked for
  // the switch back before laying out the new distribution.
  EXPECT_EQ(calculs_.zooms, 1);
  EXPECT_EQ(w.CadreCourbe.Top(), top);
  EXPECT_EQ(w.BarreCourbe.X1(), 300);
  EXPECT_EQ(w.BarreCourbe.Y1(), 300);
  EXPECT_EQ(w.BarreCourbe.X2(), w.CadreCourbe.Width() - 600);
  EXPECT_EQ(w.BarreCourbe.Y2(), w.CadreCourbe.Height() - 600);
  EXPECT_NEAR(w.Courbe.Width(), w.CadreCourbe.Width() - 200, 15);
}

TEST_F(DistributionWindow, MaximisedLayoutComputesAgain) {
  f_.SetWindowState(tk::vbNormal);
  // The frame is made larger than the window's normal 12050 by 7600, so the window has room at its
  // normal size and still grows when maximised.
  f_.Move(0, 0, 22000, 15000);
  Orvique& w = Ouvre();
  const int normale = w.CadreCourbe.Width();
  w.CadreCourbe.SetVisible(true);
  // The grid is opened before maximising. A change of a box would hide it, but the new computation
  // caused by the resize has to leave it open.
  w.BasculeGrille();
  calculs_.demandes.clear();
  w.SetWindowState(tk::vbMaximized);
  tk::DoEvents();
  ASSERT_EQ(w.WindowState(), tk::vbMaximized);
  EXPECT_GT(w.CadreCourbe.Width(), normale);
  ASSERT_FALSE(calculs_.demandes.empty());
  // The mode tells which view asked: 0 for the normal layout here, -9 further down when the window
  // is maximised with the curve panel enlarged.
  EXPECT_EQ(calculs_.demandes.back().first, 0);
  EXPECT_TRUE(w.CadreGrille.Visible());
  EXPECT_EQ(w.TailleNormaleFaite, 0);
  // Back to the normal size, and the enlarged view kept through a resize.
  w.SetWindowState(tk::vbNormal);
  tk::DoEvents();
  EXPECT_NEAR(w.Width(), 12050, 15);
  int16_t bascule = -1;
  w.DisposeCadreCourbe(bascule);
  w.CadreCourbe.SetVisible(true);
  calculs_.demandes.clear();
  w.SetWindowState(tk::vbMaximized);
  tk::DoEvents();
  EXPECT_EQ(w.CadreCourbe.Top(), 0);
  ASSERT_FALSE(calculs_.demandes.empty());
  EXPECT_EQ(calculs_.demandes.back().first, -9);
  // A frame too small for the normal size sends a maximised window back.
  w.SetWindowState(tk::vbNormal);
  // The frame of 9000 by 6000 is smaller than the normal size in both directions, the case in
  // which maximising is undone.
  f_.Move(0, 0, 9000, 6000);
  tk::DoEvents();
  w.SetWindowState(tk::vbMaximized);
  tk::DoEvents();
  EXPECT_EQ(w.WindowState(), tk::vbNormal);
}

TEST_F(DistributionWindow, SetUpOfChosenDistributions) {
  Orvique& w = Ouvre();
  w.ChangeLaDistribution(ParCode("Bu12"));
  EXPECT_EQ(w.Caption(), "'Orvique 1' - Burr - Type XII");
  EXPECT_EQ(w.BoutonType.Tag(), "13");
  EXPECT_EQ(w.CodeDistributionCourante(), "Bu12");

  // Another law starts from empty boxes: the beta's values are not carried over.
  w.ChangeLaDistribution(ParCode("Bet"));
  EXPECT_TRUE(w.Param(1).Visible() && w.Param(2).Visible());
  EXPECT_EQ(w.CadreParametres(1).Caption(), "a>0 / b>0");
  EXPECT_EQ(w.EtiParam(1).Caption(), "a");
  w.Param(1).SetText("2");
  w.Param(2).SetText("3");
  w.ChangeLaDistribution(ParCode("Exp"));
  EXPECT_FALSE(w.CadreParametres(1).Visible());
  EXPECT_FALSE(w.Param(1).Visible());
  EXPECT_EQ(w.Param(1).Text(), "");
  EXPECT_EQ(w.Param(2).Text(), "");

  // Gamma puts "1" into the hidden extra box.
  w.ChangeLaDistribution(ParCode("Gamma"));
  EXPECT_EQ(w.NonCentre(1).Text(), "1");
  EXPECT_FALSE(w.CadreNonCentre.Visible());
  EXPECT_EQ(w.CadreParametres(1).Caption(), "s&Hape >0");

  // Pareto I: a disabled location holding "0"; another family enables it again.
  w.Position.SetText("4");
  w.ChangeLaDistribution(ParCode("par1"));
  EXPECT_EQ(w.Position.Text(), "0");
  EXPECT_FALSE(w.Position.Enabled());
  EXPECT_EQ(w.Position.BackColor(), w.EtiParam(1).BackColor());
  w.ChangeLaDistribution(ParCode("par2"));
  EXPECT_TRUE(w.Position.Enabled());

  // An integer code: no transformation, location nor standardise, the limit side, "Pr(x)".
  w.CaseTransformation.SetValue(tk::vbChecked);
  w.Lim(2).SetValue(true);
  w.ChangeLaDistribution(ParCode("1B"));
  EXPECT_EQ(w.CaseTransformation.Value(), tk::vbUnchecked);
  EXPECT_FALSE(w.CadreTransforma.Visible() || w.CadreTransformation.Visible());
  EXPECT_FALSE(w.CadrePosition.Visible() || w.CadreStandardiser.Visible() || w.Cadre01(0).Visible());
  EXPECT_TRUE(w.Lim(1).Value());
  EXPECT_EQ(w.VoirCourbe(1).Caption(), "Pr(x)");
  EXPECT_EQ(w.DistributionDiscrete, -1);
  EXPECT_EQ(w.EtiParam(1).FontName(), "Symbol");
  // The transformation comes back unticked with the next continuous family.
  w.ChangeLaDistribution(ParCode("Bet"));
  EXPECT_TRUE(w.CadreTransforma.Visible());
  EXPECT_FALSE(w.CadreTransformation.Visible());
  EXPECT_EQ(w.VoirCourbe(1).Caption(), "p(x)");

  // A code without a row (the family's own, "k2k") keeps location and scale and hides every box.
  w.ChangeLaDistribution(f_.MenuD(20));
  EXPECT_EQ(w.CodeDistributionCourante(), "k2k");
  EXPECT_FALSE(w.CadreParametres(1).Visible());
  EXPECT_TRUE(w.CadrePosition.Visible());

  // Two extra parameters; R2M's caption; labels 4 to 6 never left over.
  w.ChangeLaDistribution(ParCode("Fdnc"));
  EXPECT_TRUE(w.NonCentre(2).Visible());
  EXPECT_EQ(w.CadreNonCentre.Height(), 885);
  w.ChangeLaDistribution(ParCode("R2M"));
  EXPECT_EQ(w.CadreNonCentre.Caption(), "Rho square");
  // This code comes first because it gives label 4 the caption "u". The next one does not use that
  // label, so an old caption left in place would show up.
  w.ChangeLaDistribution(ParCode("HGF"));
  EXPECT_EQ(w.EtiParam(4).Caption(), "u");
  w.ChangeLaDistribution(ParCode("norR"));
  EXPECT_EQ(w.EtiParam(4).Caption(), "");
  EXPECT_FALSE(w.EtiParam(4).Visible());
  EXPECT_EQ(w.Param(4).Left(), 75);
  EXPECT_EQ(w.EtiParam(6).FontName(), "Symbol");
  EXPECT_EQ(w.CadreParametres(2).Caption(), "2");
  EXPECT_EQ(w.Param(6).Text(), "0");
}

TEST_F(DistributionWindow, EveryMenuCodeSetsUp) {
  Orvique& w = Ouvre();
  int n = 0;
  // The click goes through the menu, as a user's does, and with w open it sets up that same
  // window. The expected caption and code come from splitting the item's own caption and tag, so
  // no separate list has to be kept in step with the menu.
  for (auto& [k, items] : f_.MenusFamilles) {
    if (k == 501) continue;  // the shortcuts click other items
    for (int i = 1; i <= items->UBound(); ++i) {
      if (!items->Exists(i) || (*items)(i).Caption() == "-") continue;
      tk::Menu& m = (*items)(i);
      SCOPED_TRACE(m.Caption());
      m.Click();
      ++n;
      const ElementChoisi e = DecoupeElement(m.Caption(), m.Tag());
      EXPECT_EQ(w.Caption(), "'Orvique 1' - " + e.famille + " - " + e.variante);
      EXPECT_EQ(w.BoutonDis.Tag(), e.code);
      EXPECT_TRUE(w.CadreEntrees.Visible());
    }
  }
  // Without this lower limit the test would also pass if the menus were empty and the loop never
  // ran.
  EXPECT_GT(n, 100);
  EXPECT_TRUE(Boites().empty());
}

TEST_F(DistributionWindow, LeavingAndReadingTheBoxes) {
  Orvique& w = Ouvre();
  w.ChangeLaDistribution(ParCode("1B"));
  // Leaving a box corrects its text. For this code "-3.7" loses its sign and its fraction and
  // becomes 3. The value 3000000000, above the largest signed 32-bit integer 2147483647, becomes
  // 0. In box 1, 1.5 is held just under 1.
  w.Param(2).SetText("-3.7");
  w.QuitteParam(2);
  EXPECT_EQ(w.Param(2).Text(), "3");
  w.Param(2).SetText("3000000000");
  w.QuitteParam(2);
  EXPECT_EQ(w.Param(2).Text(), "0");
  w.Param(1).SetText("1.5");
  w.QuitteParam(1);
  EXPECT_EQ(w.Param(1).Text(), "0.999999999");

  // A refusal: the message, the result -1, the boxes as corrected.
  w.ChangeLaDistribution(ParCode("1HG"));
  // With 20, 20 and 5 the reading is refused; lowering only the second value to 5 makes it
  // acceptable. The two readings thus pin the refusal on that one value.
  w.Param(1).SetText("20");
  w.Param(2).SetText("20");
  w.Param(3).SetText("5");
  tk::testing::Clear();
  // Six places, so that the indexes 1 to 5 match the numbers of the parameters; p[0] is not used.
  double r = 1, p[6] = {};
  std::vector<double> donnees;
  EXPECT_EQ(w.LitParametresDistribution("1HG", "", r, p[1], p[2], p[3], p[4], p[5], donnees), -1);
  EXPECT_EQ(Boites(), (std::vector<std::string>{"invalid input|parameters of the distribution"}));
  w.Param(2).SetText("5");
  EXPECT_EQ(w.LitParametresDistribution("1HG", "", r, p[1], p[2], p[3], p[4], p[5], donnees), 0);
  EXPECT_DOUBLE_EQ(p[2], 5);

  // Correlation: ρ held inside ±0.9999, the sample size at least 3.
  w.ChangeLaDistribution(ParCode("R"));
  w.NonCentre(1).SetText("-5");
  w.QuitteNonCentre(1);
  EXPECT_EQ(w.NonCentre(1).Text(), "-0.9999");
  // A sample size n of 10 is handed on as n - 1 = 9 in p[2] and n - 2 = 8 in p[3], with the
  // corrected correlation in p[5].
  w.Param(2).SetText("10");
  EXPECT_EQ(w.LitParametresDistribution("R", "", r, p[1], p[2], p[3], p[4], p[5], donnees), 0);
  EXPECT_DOUBLE_EQ(p[2], 9);
  EXPECT_DOUBLE_EQ(p[3], 8);
  EXPECT_DOUBLE_EQ(p[5], -0.9999);
  EXPECT_EQ(w.NomVariable, "X");
  // The empirical data are read while their box is shown.
  w.TexteEmpirique.SetText("1 2\r\n4.5");
  w.LitParametresDistribution("R", "", r, p[1], p[2], p[3], p[4], p[5], donnees);
  EXPECT_TRUE(donnees.empty());
  w.TexteEmpirique.SetVisible(true);
  w.LitParametresDistribution("R", "", r, p[1], p[2], p[3], p[4], p[5], donnees);
  EXPECT_EQ(donnees, (std::vector<double>{1, 2, 4.5}));
  // Lines end with a line feed alone in the box; a comma separates.
  w.TexteEmpirique.SetText("1\n2,5\n\n-1E2");
  EXPECT_EQ(w.LitParametresDistribution("R", "", r, p[1], p[2], p[3], p[4], p[5], donnees), 0);
  EXPECT_EQ(donnees, (std::vector<double>{1, 2, 5, -100}));
  // A number beyond a double's range refuses the reading with its box.
  tk::testing::Clear();
  w.TexteEmpirique.SetText("1 1E999");
  EXPECT_EQ(w.LitParametresDistribution("R", "", r, p[1], p[2], p[3], p[4], p[5], donnees), -1);
  EXPECT_EQ(Boites(), (std::vector<std::string>{"Tarvo|erreur dans les données..."}));

  f_.MenuLangue(0).Click();
  Orvique& v = Ouvre();
  tk::testing::Clear();
  // An exponent of 0 is refused for the power transformation. The earlier readings passed r = 1
  // with no transformation, where it did not matter.
  r = 0;
  EXPECT_EQ(v.LitParametresDistribution("nor", "X=|V|^r", r, p[1], p[2], p[3], p[4], p[5], donnees), -1);
  EXPECT_EQ(Boites(), (std::vector<std::string>{"entrée invalide|paramètres de la distribution"}));
}

TEST_F(DistributionWindow, MarkingResultsOutOfDate) {
  Orvique& w = Ouvre();
  // Builds the state of an up-to-date curve by hand: panel visible, cross hidden, buttons enabled.
  // EffaceResultats(-1) then has something to turn around in each of them.
  w.CadreCourbe.SetVisible(true);
  w.BarreCourbe.SetVisible(false);
  w.CadreBoutonscourbe.SetEnabled(true);
  w.BoutonLoupe.SetEnabled(true);
  w.NomDis.SetTag("N(0,1)");
  // The scale runs from 1 at the top to 0 at the bottom, with y growing upwards as in a graph.
  w.Courbe.Scale(0, 1, 1, 0);
  w.Courbe.Cls();
  w.EffaceResultats(-1);
  EXPECT_TRUE(w.BarreCourbe.Visible());
  EXPECT_FALSE(w.CadreBoutonscourbe.Enabled() || w.BoutonLoupe.Enabled() || w.CadreMoments.Enabled());
  EXPECT_EQ(w.NomDis.Tag(), "N(0,1)");
  EXPECT_FALSE(w.CadreEnonce.Visible());
  // The red cross meets at x 0.5, y 0.3 of the curve's scale.
  const QImage img = w.Courbe.Image();
  // Image rows count downwards, so y 0.3 lies at 0.7 of the height from the top: in an image 200
  // high, row 140.
  const int px = img.width() / 2, py = int(img.height() * 0.7);
  EXPECT_EQ(tk::FromQColor(img.pixelColor(px, py)), tk::QBColor(4));

  // Level 0 keeps the sample; level 2 with an up-to-date curve keeps the range.
  w.TirageCourant = {1, 2};
  w.ValeursTirees = {1, 2};
  w.TirageDisponible = -1;
  w.EffaceResultats(0);
  EXPECT_EQ(w.TirageDisponible, -1);
  EXPECT_EQ(w.ValeursTirees.size(), 2u);
  // A hidden cross is what tells the window that the curve is current. Level 2 then sets
  // CourbeARetracer to -1 and keeps TirageCourant, though the sample itself is no longer
  // available. Level 1 drops both, so the levels are run in this order on the same data.
  w.BarreCourbe.SetVisible(false);
  w.EffaceResultats(2);
  EXPECT_EQ(w.CourbeARetracer, -1);
  EXPECT_EQ(w.TirageCourant.size(), 2u);
  EXPECT_EQ(w.TirageDisponible, 0);
  w.EffaceResultats(1);
  EXPECT_EQ(w.CourbeARetracer, 0);
  EXPECT_TRUE(w.TirageCourant.empty());

  // Any change of a box marks the results; the grid is hidden with it.
  w.BasculeGrille();
  EXPECT_TRUE(w.CadreGrille.Visible());
  EXPECT_FALSE(w.Cadre.Visible());
  w.BarreCourbe.SetVisible(false);
  w.Position.SetText("2");
  EXPECT_TRUE(w.BarreCourbe.Visible());
  EXPECT_FALSE(w.CadreGrille.Visible());
  EXPECT_TRUE(w.Cadre.Visible());
  // The plus button is a switch: from the hidden grid, two clicks open and close it. The third
  // opens it for BoutonMoins to close.
  w.BoutonGrillePlus.Click();
  w.BoutonGrillePlus.Click();
  EXPECT_FALSE(w.CadreGrille.Visible());
  w.BoutonGrillePlus.Click();
  w.BoutonMoins.Click();
  EXPECT_FALSE(w.CadreGrille.Visible());
  int pageDown = tk::vbKeyPageDown;
  w.ListePlus.KeyDown(pageDown, 0);
  EXPECT_FALSE(w.CadreGrille.Visible());
  // The shift state 2 is the Ctrl key. Page Down alone leaves the grid hidden, and Ctrl with Page
  // Down opens it.
  w.ListePlus.KeyDown(pageDown, 2);
  EXPECT_TRUE(w.CadreGrille.Visible());
}

TEST_F(DistributionWindow, TransformationAndTruncationInputs) {
  Orvique& w = Ouvre();
  w.CaseTransformation.SetValue(tk::vbChecked);
  EXPECT_TRUE(w.CadreTransformation.Visible());
  EXPECT_FALSE(w.TexteTrans.Visible());
  // Index 4 is the fifth entry, "X=|V|^r", which needs an exponent; its box appears for this entry
  // and goes away with the next one or when the transformation is unticked.
  w.ListeTrans.SetListIndex(4);
  EXPECT_TRUE(w.TexteTrans.Visible() && w.Etiqr.Visible());
  w.ListeTrans.SetListIndex(5);
  EXPECT_FALSE(w.TexteTrans.Visible());
  w.ListeTrans.SetListIndex(4);
  w.CaseTransformation.SetValue(tk::vbUnchecked);
  EXPECT_FALSE(w.TexteTrans.Visible() || w.CadreTransformation.Visible());

  w.Position.SetText("5");
  w.Echelle.SetText("2");
  w.TransPosition.SetText("1");
  w.BarreCourbe.SetVisible(false);
  // Each button resets its own pair: button 0 puts location 0 and scale 1 back and leaves the
  // transformed location at 1, which button 1 then clears. The reset counts as a change, so the
  // cross comes back over the curve.
  w.Bouton01(0).Click();
  EXPECT_EQ(w.Position.Text(), "0");
  EXPECT_EQ(w.Echelle.Text(), "1");
  EXPECT_EQ(w.TransPosition.Text(), "1");
  EXPECT_TRUE(w.BarreCourbe.Visible());
  w.Bouton01(1).Click();
  EXPECT_EQ(w.TransPosition.Text(), "0");

  // The truncation panel opens, its sides show their bounds, and it closes.
  w.CaseTroncature.SetValue(tk::vbChecked);
  EXPECT_TRUE(w.CadreTroncature.Visible());
  EXPECT_FALSE(w.CadreTronca.Visible());
  w.CaseTronquer(1).SetValue(tk::vbChecked);
  EXPECT_TRUE(w.TexteTronquer(1).Visible());
  EXPECT_FALSE(w.TexteTronquer(2).Visible());
  // Side 2 is ticked before side 1 is unticked, so one side stays in use and the panel stays open.
  // Unticking the last side closes the panel and also clears the main truncation box.
  w.CaseTronquer(2).SetValue(tk::vbChecked);
  w.CaseTronquer(1).SetValue(tk::vbUnchecked);
  EXPECT_TRUE(w.CadreTroncature.Visible());
  w.CaseTronquer(2).SetValue(tk::vbUnchecked);
  EXPECT_EQ(w.CaseTroncature.Value(), tk::vbUnchecked);
  EXPECT_FALSE(w.CadreTroncature.Visible());
  EXPECT_TRUE(w.CadreTronca.Visible());
}

TEST_F(DistributionWindow, StatementPanel) {
  Orvique& w = Ouvre();
  struct Cas {
    const char *texte, *decimales, *attendu;
  };
  // Text typed, number of decimals, text after leaving the box. A comma is taken as the decimal
  // point. A value above 1 is held one unit of the last decimal below it, with 4 decimals 1 -
  // 0.0001 = 0.9999, and an empty box gives the smallest step, 0.001 with 3 decimals.
  const Cas probabilites[] = {{"0,05", "3", "0.05"}, {"1.2", "4", "0.9999"}, {"", "3", "0.001"}};
  for (const auto& c : probabilites) {
    SCOPED_TRACE(c.texte);
    w.Decimales(2).SetText(c.decimales);
    w.Prob.SetText(c.texte);
    w.Prob.LostFocus();
    EXPECT_EQ(w.Prob.Text(), c.attendu);
  }
  w.Decimales(2).SetText("3");
  // Five decimals are typed where three are set, so the setting grows to 5 in the box, in the
  // stored number and in the spin control alike.
  w.Prob.SetText("0.12345");
  w.Prob.LostFocus();
  EXPECT_EQ(w.Decimales(2).Text(), "5");
  EXPECT_EQ(w.DecimalesProbabilite, 5);
  EXPECT_EQ(w.Ascens(2).Value(), 5);

  w.Decimales(1).SetText("3");
  // Ten decimals are typed, but the number of decimals stops at 9. Values out of range are
  // replaced as well: 12 and -1 by 9 in boxes 1 and 0, and 1 by 8 in the probability's box.
  w.Limite(1).SetText("2.1234567891");
  w.Limite(1).LostFocus();
  EXPECT_EQ(w.Decimales(1).Text(), "9");
  EXPECT_EQ(w.DecimalesLimite, 9);
  w.Decimales(1).SetText("12");
  EXPECT_EQ(w.Decimales(1).Text(), "9");
  w.Decimales(2).SetText("1");
  EXPECT_EQ(w.Decimales(2).Text(), "8");
  w.Decimales(0).SetText("-1");
  EXPECT_EQ(w.Decimales(0).Text(), "9");
  const size_t avant = calculs_.demandes.size();
  // An emptied box asks for no computation, since the user may still be typing. Leaving it puts
  // "0" in and only then makes the request.
  w.Decimales(0).SetText("");
  EXPECT_EQ(calculs_.demandes.size(), avant);
  w.Decimales(0).LostFocus();
  EXPECT_EQ(w.Decimales(0).Text(), "0");
  EXPECT_GT(calculs_.demandes.size(), avant);

  // Kinds 0, 5 and 9 arrange the fields.
  w.InfSup(0).SetValue(true);
  EXPECT_EQ(w.TypeEnonce, 0);
  EXPECT_FALSE(w.Prob.Enabled());
  EXPECT_EQ(w.Etiqdensite.Caption(), "p(x)");
  EXPECT_EQ(w.Lim(1).Caption(), "va&Lue");
  EXPECT_FALSE(w.Lim(2).Visible());
  w.InfSup(5).SetValue(true);
  EXPECT_EQ(w.Lim(1).Caption(), "&Limits");
  EXPECT_EQ(w.Etiqx(1).Caption(), "x1");
  EXPECT_TRUE(w.Limite(2).Visible());
  EXPECT_EQ(w.Etiqdensite.Caption(), "probability");
  w.InfSup(9).SetValue(true);
  EXPECT_EQ(w.Etiqdensite.Caption(), "h(x)");
  w.Lim(2).SetVisible(true);
  w.InfSup(2).SetValue(true);
  // Side 2, chosen under kind 2, stays chosen when the statement goes to kind 1. Kind 1 also has
  // the probability box enabled, which kind 0 had turned off.
  w.Lim(2).SetValue(true);
  w.InfSup(1).SetValue(true);
  EXPECT_TRUE(w.Lim(2).Value());
  EXPECT_TRUE(w.Prob.Enabled());
  EXPECT_EQ(w.Lim(1).Caption(), "&Limit");

  // Integer codes: kinds 3 and 4 on the third row, 5 and 6 on the fourth.
  const int rang3 = w.TexteOptionInfSup(2).Top() + 300;
  EXPECT_EQ(w.InfSup(5).Top(), rang3);
  w.ChangeLaDistribution(ParCode("1P"));
  EXPECT_EQ(w.InfSup(3).Top(), rang3);
  EXPECT_EQ(w.InfSup(5).Top(), rang3 + 300);
  EXPECT_EQ(w.InfSup(3).Left(), w.InfSup(1).Left());
  EXPECT_EQ(w.VoirCourbe(2).Tag(), "Pr(X<=x)");
  // The table switch moves kinds 5 and 6 away and falls back to kind 1.
  w.InfSup(6).SetValue(true);
  w.CaseTable.SetValue(tk::vbChecked);
  w.AfficheOptionsProbabilite();
  EXPECT_NEAR(w.InfSup(6).Left(), 5000, 15);
  EXPECT_FALSE(w.TexteOptionInfSup(6).Visible());
  EXPECT_EQ(w.TypeEnonce, 1);
}

// A click on row `row` of the list window, as the user makes it.
void ClickItem(int row) {
  auto* list = static_cast<QListWidget*>(ListeGene().Liste.widget());
  const QPoint at = list->visualItemRect(list->item(row)).center();
  for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    QMouseEvent event(type, at, list->viewport()->mapToGlobal(at), Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(list->viewport(), &event);
  }
}

TEST_F(DistributionWindow, EnlargedTransformationList) {
  InstalleListeGene();
  Orvique& w = Ouvre();
  w.CaseTransformation.SetValue(tk::vbChecked);
  w.ListeTrans.SetListIndex(2);
  // Closed without a choice: the transformation stays.
  QTimer::singleShot(0, [] { ListeGene().BoutonAnnuler.Click(); });
  w.AgranditListeTrans.Click();
  EXPECT_EQ(w.ListeTrans.ListIndex(), 2);
  // The fifth line chooses the power, whose exponent box then shows.
  QTimer::singleShot(0, [] {
    EXPECT_EQ(ListeGene().Caption(), "Transformation");
    EXPECT_EQ(ListeGene().Liste.ListCount(), 15);
    EXPECT_EQ(ListeGene().Liste.ListIndex(), 2);
    // Row 4 is the fifth line, as rows count from 0. The click alone makes the choice and closes
    // the window, with no separate confirmation.
    ClickItem(4);
  });
  w.AgranditListeTrans.Click();
  EXPECT_EQ(w.ListeTrans.Text(), "X=|V|^r");
  EXPECT_TRUE(w.TexteTrans.Visible());
  EXPECT_FALSE(ListeGene().Loaded());
  // The hook is shared by the program and the fixture does not clear it, so this test removes what
  // InstalleListeGene put in.
  FenetresPrincipales.ListeGene = nullptr;
}

// Pictures of the window in both languages, kept with the test outputs.
TEST_F(DistributionWindow, PicturesInBothLanguages) {
  const QString folder = QString(DossierImages()) + "/explorer";
  QDir().mkpath(folder);
  // English comes first, as it is the language at the start; the menu switches to French for the
  // second round. Only the saving is checked, and the pictures themselves are for the eye.
  for (int langue : {1, 0}) {
    if (langue == 0) f_.MenuLangue(0).Click();
    Orvique& w = Ouvre();
    w.ChangeLaDistribution(ParCode("Bet"));
    w.CaseTransformation.SetValue(tk::vbChecked);
    w.CaseTroncature.SetValue(tk::vbChecked);
    w.CadreCourbe.SetVisible(true);
    w.Show();
    f_.SetWindowState(tk::vbMaximized);
    tk::DoEvents();
    EXPECT_TRUE(f_.window()->grab().save(folder + (langue ? "/orvique_en.png" : "/orvique_fr.png")));
  }
}

TEST_F(DistributionWindow, SpacingModeActionsAndTables) {
  Orvique& w = Ouvre();
  tk::testing::Clear();
  // The check box's own click leaves "o", which names no action.
  w.CaseTest.SetTag("");
  w.CaseTest.Click();
  EXPECT_EQ(w.CaseTest.Tag(), "o");
  w.SpecialEspacement();
  EXPECT_TRUE(Boites().empty());
  // The two zero values make a zero spacing: the statistic is 0, no second line.
  w.CaseTest.SetTag("H");
  w.SpecialEspacement();
  w.CaseTest.SetTag("T");
  w.SpecialEspacement();
  EXPECT_EQ(Boites(), (std::vector<std::string>{"Hn|Hn = 0", "Test|Test impossible"}));
  EXPECT_EQ(w.CaseTest.Tag(), "");
  // An estimation on them fails in the search.
  tk::testing::Clear();
  ParametreHn = "d";
  w.CaseTest.SetTag("E");
  w.SpecialEspacement();
  ASSERT_FALSE(Boites().empty());
  EXPECT_EQ(Boites().back(), "Tarvo|Estimation impossible");
  ParametreHn.clear();

  SortieSimple().Texte.SetText("");
  // The menu item is disabled beforehand, so that finding it enabled later shows that writing the
  // table turned it on.
  f_.MenuVisualiser.SetEnabled(false);
  w.FaireTableGamma();
  const std::string gamma = SortieSimple().Texte.Text();
  // Searching backwards from position 0 can only match at the very start, so this tests how the
  // text begins: a row for 2, a blank line, then the row for 3.
  EXPECT_EQ(gamma.rfind("2\t0.53037\t0\t0\t0\t0\t0\t0\t0\t0\t0\r\n\r\n3\t1.05043\t", 0), 0u);
  EXPECT_TRUE(f_.MenuVisualiser.Enabled());
  // Counts rows by their ending of nine zero columns and a line end. Counting one by one from 2,
  // 19 rows reach 20 in the first table and 499 reach 500 in the second.
  auto lignes = [](const std::string& t) {
    int n = 0;
    for (size_t i = 0; (i = t.find("\t0\t0\t0\t0\t0\t0\t0\t0\t0\r\n", i)) != std::string::npos; ++i) ++n;
    return n;
  };
  EXPECT_EQ(lignes(gamma), 19);
  SortieSimple().Texte.SetText("");
  w.FaireTablePhi2();
  const std::string phi2 = SortieSimple().Texte.Text();
  EXPECT_EQ(phi2.rfind("2\t1.060746\t", 0), 0u);
  EXPECT_EQ(lignes(phi2), 499);
  int32_t LN = 10;
  EXPECT_EQ(w.SeuilPhi2(LN, 0.5), 0);
  // One spacing has no variance: the shape fails.
  tk::testing::Clear();
  // The returned 0 is the same as for ten spacings above, so only the message tells this failure
  // apart.
  LN = 1;
  EXPECT_EQ(w.SeuilPhi2(LN, 0.5), 0);
  EXPECT_EQ(Boites(), (std::vector<std::string>{"Tarvo|problème?"}));
}

TEST_F(DistributionWindow, DoseFileColumnInTheMomentBoxesAndCounts) {
  Orvique& w = Ouvre();
  {
    // The inner block closes both streams, so the files are complete on disk before the window
    // reads them.
    std::ofstream r(vb::WorkingFile("!Tempo0.txt"));
    r << "4\n0 0 0.425 0 0 0 0 0 0 0\n0 0 0.5123 0 0 0 0 0 0 0\n";
    std::ofstream t(vb::WorkingFile("!Tempo.txt"));
    for (double v : {0.1, 0.1, 0.5, 1.2}) t << "1 9 9 " << v << " 9 9 9 9 9 9 9\n";
  }
  w.DecimalesDistribution = 3;
  // Column 2 counts from 0, after the leading number in the lines of draws. It holds 0.425 and
  // 0.5123, shown with three decimals as 0.425 and 0.512. Of the draws 0.1, 0.1, 0.5 and 1.2 the
  // last is not counted, hence a total of 3. The 9s around them would reveal a wrong column.
  int16_t CI = 2;
  w.TraceUneCourbeSpeciale(CI);
  EXPECT_EQ(w.Moy.Text(), "0.425");
  EXPECT_EQ(w.Ety.Text(), "0.512");
  ASSERT_EQ(w.ComptesSpeciaux.size(), 801u);
  double total = 0;
  for (double v : w.ComptesSpeciaux) total += v;
  EXPECT_EQ(total, 3);
  tk::testing::Clear();
  // The lines have columns 0 to 9, so 10 is past the last one and ends in a message.
  CI = 10;
  w.TraceUneCourbeSpeciale(CI);
  EXPECT_EQ(Boites(), (std::vector<std::string>{"Tarvo|problème?"}));
  std::remove(vb::WorkingFile("!Tempo0.txt").c_str());
  std::remove(vb::WorkingFile("!Tempo.txt").c_str());
}

TEST_F(DistributionWindow, SimulatedSpacingStatisticAndItsHistogram) {
  const std::string bin = TARVO_BIN_DIR;
  // The special functions come from shared libraries loaded out of the build folder, so the test
  // is skipped, not failed, where the first one has not been built.
  if (!std::filesystem::exists(bin + "/libelemfn.so")) GTEST_SKIP() << "libelemfn.so is not built";
  SetElemfnFolder(bin);
  SetSfcoreFolder(bin);
  InitialiseCodesDistributions();
  Orvique& w = Ouvre();
  tk::testing::Clear();
  SortieSimple().Texte.SetText("");
  int32_t N = 1;
  int16_t CLog = 1;
  double SM1 = 0, SMLog1 = 0.55;
  // One draw: not even the hourglass.
  tk::SetMousePointer(tk::vbArrow);
  w.TraceCourbeSGamma(0, N, CLog, SM1, SMLog1);
  EXPECT_EQ(tk::MousePointer(), tk::vbArrow);
  tk::SetMousePointer(tk::vbDefault);
  // Nothing set by a caller.
  N = 1000;
  w.TraceCourbeSGamma(0, N, CLog, SM1, SMLog1);
  w.TraceCourbeSGammaBak(0, N, CLog, SM1, SMLog1);
  EXPECT_EQ(Boites(), (std::vector<std::string>{"Tarvo|problème fichier?", "Tarvo|problème fichier?"}));
  EXPECT_EQ(SortieSimple().Texte.Text(), "");

  // Ten values 0.1 .. 1 of S for samples of one value, as a distribution function.
  w.TailleHn = 1;
  // Eleven places for ten values, since the draws are held from index 1 and place 0 is not used. N
  // must agree with the ten values, which is why it is set to 10 before the call.
  w.TiragesHn.assign(11, 0.0);
  for (int i = 1; i <= 10; ++i) w.TiragesHn[size_t(i)] = 0.1 * i;
  w.LimiteHistogrammeHn = 5;
  w.VoirCourbe(2).SetValue(true);
  f_.MenuVisualiser.SetEnabled(false);
  tk::testing::Clear();
  N = 10;
  w.TraceCourbeSGamma(0, N, CLog, SM1, SMLog1);
  EXPECT_TRUE(Boites().empty());
  const std::string texte = SortieSimple().Texte.Text();
  EXPECT_EQ(texte.find("10 échantillons de taille 1 - Logarithmes"), 2u);
  EXPECT_NE(texte.find("\t0.86603]"), std::string::npos);
  EXPECT_TRUE(f_.MenuVisualiser.Enabled());
  ASSERT_EQ(w.ValeursLecture.size(), 1001u);
  EXPECT_DOUBLE_EQ(w.ValeursLecture[1000], 1);  // the running sums end at the largest value
  EXPECT_EQ(w.LectureMax, 1);
  EXPECT_EQ(w.EtatCourbe.AbscisseMax, 1);
  EXPECT_EQ(w.MaxAbs.Text(), "1.000");
  EXPECT_TRUE(w.CadreCourbe.Visible());
  EXPECT_TRUE(w.BoutonLoupe.Enabled());
  EXPECT_EQ(tk::MousePointer(), tk::vbDefault);
}

// Stands in for the dose simulations: writes the two files of four draws
// (column 2: 0.1, 0.1, 0.5, 0.7) and notes what was enabled meanwhile.
class SimulationsEssai : public SimulationsDoses {
 public:
  explicit SimulationsEssai(frmMdi& f) : f_(f) {}
  void SimuleDosesNonInformatif(DosesObservees&, int32_t&, int16_t, double, double, int16_t& status,
                                int16_t& state) override {
    // The outcome is set by the test through statut: 0 lets the run go on, and -1, also copied to
    // the state, acts as a cancelled run.
    Note();
    status = statut;
    if (statut == -1) state = -1;
  }
  void SimuleDoses(DosesObservees& d, double, double, double, double, double, int32_t& N, int16_t, double, double,
                   int16_t& status, int16_t&) override {
    Note();
    // Keeps one label so the test can see what the window passed in. The files then carry the N of
    // the caller but always four draws, so N has to be 4 for them to agree.
    etiquette = d.etiquettes[6];
    std::ofstream r(vb::WorkingFile("!Tempo0.txt"));
    r << N << "\n0 0 0.35 0 0 0 0 0 0 0\n0 0 0.26 0 0 0 0 0 0 0\n";
    std::ofstream t(vb::WorkingFile("!Tempo.txt"));
    for (double v : {0.1, 0.1, 0.5, 0.7}) t << "1 9 9 " << v << " 9 9 9 9 9 9 9\n";
    status = 0;
  }
  void Note() {
    // Once anything is found enabled during a call, actives stays true. A false at the end
    // therefore means that the main window and the three menus were disabled at every call.
    ++appels;
    actives = actives || f_.Enabled() || f_.M_langue.Enabled() || f_.M_Ecran.Enabled() || f_.M_Fichiers.Enabled();
  }
  frmMdi& f_;
  int16_t statut = 0;
  int appels = 0;
  bool actives = false;
  std::string etiquette;
};

TEST_F(DistributionWindow, DoseRunAndItsHistogram) {
  Orvique& w = Ouvre();
  w.Show();
  tk::DoEvents();
  SimulationsEssai essai(f_);
  // The program now points at a local object, so the pointer is set back to null before the test
  // ends.
  SimulationDoses = &essai;
  int16_t genre = 1, classes = 0, CI = 2;
  std::string code = "nor";
  int32_t N = 4;
  double inf = 0, sup = 1, pas = 0;
  // Captures by reference, so later changes to the code, the limits or N count in the next call.
  // CourbeARetracer is set to -1 each time, because with 0 only the axis would be drawn.
  auto lance = [&](int16_t g) {
    genre = g;
    w.CourbeARetracer = -1;
    w.TraceTiragesDoses(genre, code, N, 0, 1, 0, 1, 1, 0.5, 0, inf, sup, classes, pas);
  };
  w.CaseTirer.SetValue(tk::vbChecked);
  tk::testing::Clear();
  lance(1);
  // Two calls make a full run. SimuleDosesNonInformatif comes first: further down, its refusal
  // stops the run after a single call.
  EXPECT_EQ(essai.appels, 2);
  EXPECT_FALSE(essai.actives);
  EXPECT_EQ(essai.etiquette, "0/0");
  EXPECT_TRUE(f_.Enabled() && f_.M_langue.Enabled() && f_.M_Ecran.Enabled() && f_.M_Fichiers.Enabled());
  EXPECT_TRUE(w.Enabled());
  EXPECT_EQ(classes, 400);
  EXPECT_EQ(w.EtatCourbe.TiragesEffectues, 4);
  EXPECT_NE(w.TirageDisponible, 0);
  // No counts were held yet: the histogram is flat.
  EXPECT_TRUE(Boites().empty());
  ASSERT_GE(w.TirageCourant.size(), 3u);
  EXPECT_EQ(w.TirageCourant[2], 0);

  // The counts of the files just written, drawn in the five kinds without a run.
  // The window keeps point j - 1 of each histogram drawn at j = 2, 3 ..., times
  // the class width for the kinds 1, 4 and 5.
  w.TraceUneCourbeSpeciale(CI);
  code = "Special";
  essai.appels = 0;
  std::vector<std::vector<double>> kinds(6);
  for (int16_t g = 1; g <= 5; ++g) {
    lance(g);
    ASSERT_GE(w.TirageCourant.size(), 3u) << g;
    // The first two places are skipped, as the drawn points start at index 2. For kind 2 that
    // leaves 400 values, one for each class.
    kinds[size_t(g)].assign(w.TirageCourant.begin() + 2, w.TirageCourant.end());
  }
  EXPECT_EQ(essai.appels, 0);
  EXPECT_TRUE(Boites().empty());
  ASSERT_EQ(kinds[2].size(), 400u);
  for (size_t j = 0; j < kinds[2].size(); ++j) EXPECT_EQ(kinds[3][j], 1 - kinds[2][j]);
  EXPECT_EQ(kinds[2].back(), 1);
  // The stored value is -1 times the class width of 1/400 = 0.0025, so the ordinate itself is -1
  // at this end.
  EXPECT_EQ(kinds[5].back(), -0.0025);  // the cumulative share has reached 1
  EXPECT_EQ(kinds[4].back(), -0.0025);
  double aire = 0;
  // Each entry is a density times the class width, that is, the share of the draws in that class.
  // The four draws all lie between 0 and 1, so the shares add up to 1 apart from rounding.
  for (double d : kinds[1]) aire += d;
  EXPECT_NEAR(aire, 1, 1e-12);
  EXPECT_EQ(pas, 0.0025);
  ASSERT_EQ(w.TirageCourant.size(), 401u);
  EXPECT_TRUE(w.CadreCourbe.Visible());
  EXPECT_FALSE(w.BarreCourbe.Visible());

  // Density again, kept as a picture to look at.
  lance(1);
  const QString folder = QString(DossierImages()) + "/explorer";
  QDir().mkpath(folder);
  EXPECT_TRUE(w.Courbe.Image().save(folder + "/dose_histogram.png"));

  // Nothing to redraw: only the axis.
  w.CourbeARetracer = 0;
  w.CaseTirer.SetValue(tk::vbUnchecked);
  w.TraceTiragesDoses(genre, code, N, 0, 1, 0, 1, 1, 0.5, 0, inf, sup, classes, pas);
  EXPECT_EQ(w.MinAbs.Text(), "0");
  EXPECT_TRUE(w.CadreCourbe.Visible());

  // A cancelled run draws nothing.
  code = "nor";
  essai.statut = -1;
  w.CaseTirer.SetValue(tk::vbChecked);
  w.TirageCourant.clear();
  lance(1);
  EXPECT_EQ(Boites(), (std::vector<std::string>{"Tarvo|Tirage annulé"}));
  EXPECT_EQ(essai.appels, 1);
  EXPECT_FALSE(w.CadreCourbe.Visible());
  EXPECT_TRUE(w.TirageCourant.empty());

  // No simulation in the program.
  SimulationDoses = nullptr;
  tk::testing::Clear();
  lance(1);
  EXPECT_EQ(Boites(), (std::vector<std::string>{"Tarvo|Tirage non disponible"}));
  EXPECT_FALSE(w.CaseTirer.Enabled());
  EXPECT_EQ(w.CaseTirer.Value(), tk::vbUnchecked);
  EXPECT_EQ(w.EtatCourbe.EtatTirage, -2);
  EXPECT_EQ(w.TirageDisponible, 0);
  // After a run that could not start, the main window and this window must be usable again, with
  // the tick box for drawing turned off.
  EXPECT_TRUE(f_.Enabled() && w.Enabled());
  std::remove(vb::WorkingFile("!Tempo0.txt").c_str());
  std::remove(vb::WorkingFile("!Tempo.txt").c_str());
}

}  // namespace
