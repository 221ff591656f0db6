/*
 * Checks the life of the proportions windows inside the main window: opening from the menu,
 * initial captions and values in both languages, numbering, closing and resizing. Message boxes
 * are scripted: an answer is queued before the action that asks, and the recorded boxes are then
 * inspected. The last test calls the question hook of the conditional limits directly and expects
 * it to reach the same message boxes.
 */
#include "app/proportions/windows/dosterk.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <stdexcept>

#include "app/mainwindow/help_contexts.h"
#include "app/mainwindow/options.h"
#include "app/mainwindow/tests/fixture.h"
#include "app/mainwindow/window_model.h"
#include "app/platform/toolkit/keys.h"
#include "app/proportions/conditional_limits.h"

namespace tk = tarvo::tk;
namespace tkt = tarvo::tk::testing;

namespace {

// Starts the main window without opening a proportions window, so that a test can first change the
// language or the maximum number of windows. Ouvre then goes through the menu and may be called
// several times.
class DosterkTest : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    InstalleFenetresProportions();
    Demarre(f_);
    FenetresProportions.Recree();
  }
  void TearDown() override {
    // Tests may leave several windows open, or gaps after closing one. Cree is asked first so that
    // a slot without a form is not indexed, and the hooks are cleared before the base teardown so
    // that no close question comes up there.
    for (int i = 1; i <= FenetresProportions.UBound(); ++i)
      if (FenetresProportions.Cree(i) && FenetresProportions(i).Loaded()) FenetresProportions(i).QueryUnload = nullptr;
    MainWindowTest::TearDown();
    FenetresProportions.Fabrique = nullptr;
  }
  void Francais() { f_.MenuLangue(0).Click(); }
  // Through the main window's "new" item.
  Dosterk& Ouvre() {
    f_.MenuDosterk(0).Click();
    // The new window is expected to be the current one of the MDI area; an exception stops the
    // test if it is not a Dosterk.
    QMdiSubWindow* sub = f_.mdiArea()->currentSubWindow();
    auto* w = sub ? dynamic_cast<Dosterk*>(tk::FormOf(sub->widget())) : nullptr;
    if (!w) throw std::runtime_error("no proportions window");
    return *w;
  }
  static std::string Priors(Dosterk& w) {
    std::string s;
    for (int i = 1; i <= 4; ++i) s += (i > 1 ? "," : "") + w.valeurI(i).Text();
    return s;
  }
  frmMdi f_;
};

TEST_F(DosterkTest, NewWindowInFrench) {
  // The language is switched before opening, so the window is built with French captions.
  Francais();
  Dosterk& w = Ouvre();
  EXPECT_EQ(w.Caption(), "'Dosterk 1'");
  EXPECT_EQ(w.OptionPlan(1).Caption(), "1 &groupe");
  EXPECT_EQ(w.OptionPlan(2).Caption(), "2 groupes indépendants");
  EXPECT_EQ(w.OptionPlan(4).Caption(), "Tre&valis");
  EXPECT_TRUE(w.OptionPlan(1).Value());
  EXPECT_TRUE(w.OptionModele(0).Value());
  EXPECT_EQ(w.OptionModele(1).Caption(), "binomial négatif");
  EXPECT_TRUE(w.OptionInf(1).Value());
  EXPECT_EQ(w.OptionInf(1).Caption(), "j");
  EXPECT_EQ(Priors(w), "1/2,1/2,1/2,1/2");
  EXPECT_EQ(w.Decimales(0).Text(), "3");
  EXPECT_EQ(w.Decimales(1).Text(), "3");
  EXPECT_EQ(w.Decimales(2).Text(), "2");
  EXPECT_EQ(w.CadreDecimales.Caption(), " décimales");
  EXPECT_EQ(w.ListeTirages.Text(), "10000");
  EXPECT_EQ(w.ListeTirages.ListCount(), 7);
  EXPECT_EQ(w.Message(0).Tag(), "p(x)");
  EXPECT_EQ(w.TitreMelange, "Mélange de densités : bêta");
  EXPECT_EQ(w.TitreMelangeBetaII, "Mélange de densités Beta II");
  EXPECT_EQ(w.PlanCourant, 1);
  EXPECT_EQ(w.CourbeChoisie, 1);
  EXPECT_TRUE(w.CadreUnGroupe.Visible());
  EXPECT_FALSE(w.CadreGroupesIndependants.Visible());
  EXPECT_FALSE(w.valeurD(3).Visible());
  EXPECT_FALSE(w.CadreCourbe.Visible());
  EXPECT_EQ(EmplacementsProportions(1), "o");
}

TEST_F(DosterkTest, EnglishCaptionsHelpAndNumbering) {
  MaxFenetresAnalyse = 3;
  // The window tables are sized from the maximum, so they are redimensioned after it changes and
  // before the first window opens.
  DimensionneTablesFenetres();
  Dosterk& w1 = Ouvre();
  EXPECT_EQ(w1.OptionPlan(1).Caption(), "1 &group");
  EXPECT_EQ(w1.OptionPlan(2).Caption(), "2 independent groups");
  EXPECT_EQ(w1.BoutonCalcule.Caption(), "&Compute");
  EXPECT_EQ(w1.OptionModele(1).Caption(), "negative binomial");
  EXPECT_EQ(w1.CadreDecimales.Caption(), " decimals");
  int key = tk::vbKeyF1;
  w1.KeyDown(key, 0);
  EXPECT_EQ(w1.HelpContextID(), AideDosterk);
  Dosterk& w2 = Ouvre();
  Ouvre();
  tkt::Clear();
  // Three windows are open and the maximum is 3, so the fourth is refused with a message.
  EXPECT_FALSE(OuvreNouvelleFenetre("P", 0));
  ASSERT_EQ(tkt::Shown().size(), 1u);
  EXPECT_EQ(tkt::Shown()[0].text, "3 : The maximum number of windows is reached");
  EXPECT_NE(tkt::Shown()[0].title.find("'Dosterk'"), std::string::npos);
  // Closing by the button asks nothing; the freed number is taken again.
  tkt::Clear();
  w2.BoutonFermer.Click();
  EXPECT_TRUE(tkt::Shown().empty());
  EXPECT_EQ(NumeroProportions, 0);
  // Windows 1 and 3 are still open, so the new one takes the lowest free number, 2.
  EXPECT_EQ(Ouvre().Caption(), "'Dosterk 2'");
}

TEST_F(DosterkTest, CloseBoxAsksAndNoKeepsTheWindow) {
  Dosterk& w = Ouvre();
  tkt::Clear();
  // Queued before closing, because the box takes its answer as soon as it is shown. The second
  // pass answers yes and the form unloads.
  tkt::QueueMessageAnswer(tk::vbNo);
  w.userClose();
  EXPECT_TRUE(w.Loaded());
  ASSERT_EQ(tkt::Shown().size(), 1u);
  EXPECT_EQ(tkt::Shown()[0].title, "'Dosterk 1'");
  tkt::QueueMessageAnswer(tk::vbYes);
  w.userClose();
  EXPECT_FALSE(w.Loaded());
}

TEST_F(DosterkTest, HandResizeSnapsBack) {
  Dosterk& w = Ouvre();
  w.Move(w.Left(), w.Top(), 9000, 5000);
  // The requested 9000 by 5000 is undone. Sizes in twips are rounded to whole pixels, hence the
  // tolerance of two pixels.
  EXPECT_NEAR(w.Width(), 12050, 2 * tk::kTwipsPerPixel);
  EXPECT_NEAR(w.Height(), 7600, 2 * tk::kTwipsPerPixel);
}

}  // namespace

namespace {

TEST_F(DosterkTest, ConditionalLimitQuestionGoesToTheConfirmationBox) {
  Ouvre();
  // Checked after a window is open, since the call below needs the hook to be set.
  ASSERT_TRUE(QuestionProportions);
  tkt::Clear();
  tkt::QueueMessageAnswer(tk::vbYes);
  EXPECT_EQ(QuestionProportions(5, 101, "", "", 36), tk::vbYes);
  ASSERT_EQ(tkt::Shown().size(), 1u);
  EXPECT_EQ(tkt::Shown()[0].title, "maximum number of iterations reached");
}

}  // namespace
