/*
 * Drives the window through its controls: it is opened from the main window's menu, values are
 * typed by setting a box's text and releasing a key, and the boxes and labels are read back. The
 * window is a single object shared by the tests, so the fixture installs it before each one and
 * rebuilds it afterwards. The cases cover conversion, the mending of bad input, the clipboard,
 * both languages and the stored settings.
 */
#include "app/planning/windows/kaduni.h"

#include <QAbstractButton>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "app/distributions/special/elemfn_library.h"
#include "app/distributions/special/sfcore_library.h"
#include "app/mainwindow/tests/fixture.h"
#include "app/mainwindow/window_contracts.h"
#include "app/platform/toolkit/clipboard.h"
#include "app/platform/toolkit/keys.h"
#include "app/support/number_display.h"

namespace tk = tarvo::tk;
namespace tkt = tarvo::tk::testing;

namespace {

// A comma expression evaluated while the program's statics are initialised, so both library
// folders are set before a test computes anything.
const bool kBibliotheques = (SetElemfnFolder(TARVO_BIN_DIR), SetSfcoreFolder(TARVO_BIN_DIR), true);

// 1 − F_20(2.5) and twice it; prep, psrep and preprep of t 2.5 with 20
// degrees of freedom (mpmath, the K' chi-square mixture integral; the same as
// computed in R).
constexpr double kP1 = 0.0106167727195661985, kP2 = 0.0212335454391323969;

// Tests call Ouvre for the window, then Donnees or Tape to enter values; f_ is the main window
// whose menu opens it.
class KaduniTest : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    // Has to come before Ouvre, whose menu click depends on this registration.
    InstalleKaduni();
    Demarre(f_);
  }
  void TearDown() override {
    MainWindowTest::TearDown();
    FenetresSeules.Kaduni = nullptr;
    // The one window outlives its closing with its last results, as the
    // program's does; the next test opens it as first made.
    Kaduni& w = FeuilleKaduni();
    // Rebuilt at the same address, so the pointer held in FeuilleKaduni stays valid and the fields
    // return to their initial values.
    std::destroy_at(&w);
    std::construct_at(&w);
  }
  Kaduni& Ouvre() {
    f_.MenuKaduni.Click();
    return FeuilleKaduni();
  }
  // A value typed in a box: its Change, then the key's release.
  static void Tape(tk::TextBox& box, const std::string& text) {
    box.SetText(text);
    // KeyUp takes the key by reference, hence a variable; the window's handlers ignore its value.
    int key = 0;
    box.KeyUp(key, 0);
  }
  static void Tape(tk::ComboBox& box, const std::string& text) {
    box.SetText(text);
    int key = 0;
    box.KeyUp(key, 0);
  }
  static Kaduni& Donnees(Kaduni& w, const std::string& df, int mode, const std::string& value) {
    // The degrees of freedom go first. In a fresh window the value box is still empty, so this
    // computes nothing and the first conversion already has both numbers.
    Tape(w.Textedf, df);
    Tape(w.Textet(mode), value);
    return w;
  }
  frmMdi f_;
};

TEST_F(KaduniTest, TAndItsDegreesOfFreedomGiveTheOtherFormsAndTheThreeProbabilities) {
  Kaduni& w = Donnees(Ouvre(), "20", 1, "2.5");
  EXPECT_EQ(w.Caption(), "Kaduni");
  EXPECT_EQ(w.Left(), 0);
  EXPECT_EQ(w.Textet(2).Text(), "6.25");
  EXPECT_NEAR(LitNombre(w.Textet(3)), kP2, 1e-12);
  EXPECT_NEAR(LitNombre(w.Textet(4)), kP1, 1e-12);
  EXPECT_EQ(w.EtiPrep.Caption(), " prep(same sign) = 0.954");
  EXPECT_EQ(w.EtiPrept.Caption(), " psrep = 0.607");  // hidden, computed all the same
  EXPECT_EQ(w.EtiPreprep.Caption(), " preprep = 0.660");
  EXPECT_FALSE(w.EtiPrept.Visible());
  // One-tailed, the whole alpha of 0.05 is used instead of 0.025, so psrep rises from 0.607 to
  // 0.696.
  w.OptionAlpha(1).SetValue(true);
  EXPECT_EQ(w.EtiPrept.Caption(), " psrep = 0.696");
  w.CasePsrep.SetValue(tk::vbChecked);
  EXPECT_TRUE(w.EtiPrept.Visible());
  EXPECT_TRUE(w.CadreAlpha.Visible());
  w.CasePreprep.SetValue(tk::vbChecked);
  EXPECT_TRUE(w.TexteGamma.Visible());
  // Moving the scroll bar reformats the stored results, so the new digits are those of the same
  // values: 0.954 becomes 0.95382.
  w.Ascenseur.SetValue(5);
  EXPECT_EQ(w.EtiPrep.Caption(), " prep(same sign) = 0.95382");
  EXPECT_EQ(w.EtiPreprep.Caption(), " preprep = 0.66003");
  EXPECT_EQ(w.EtiDecimales.Caption(), "decimals 5");
  // q_12(0.97) = 2.07644062887301 (mpmath findroot).
  Donnees(w, "12", 4, "0.03");
  // Typing in box 4 is enough to move the choice there from form 1.
  EXPECT_TRUE(w.Optiont(4).Value());
  EXPECT_EQ(w.ModeEntree, 4);
  EXPECT_NEAR(LitNombre(w.Textet(1)), 2.07644062887301, 1e-6);
  EXPECT_EQ(w.Textet(3).Text(), "0.06");
}

TEST_F(KaduniTest, TheInputFormsAreOneGroupOfOptionsAsTheUserClicksThem) {
  Kaduni& w = Donnees(Ouvre(), "20", 1, "2.5");
  // Clicks the Qt button itself rather than calling SetValue, so that the exclusive grouping of
  // the real widgets is tested.
  auto click = [](tk::OptionButton& o) { qobject_cast<QAbstractButton*>(o.widget())->click(); };
  // Starts away from form 1, which is already chosen, and comes back to it last, so each click
  // changes the choice.
  for (int mode : {3, 2, 4, 1}) {
    click(w.Optiont(mode));
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(w.Optiont(i).Value(), i == mode) << mode << " then " << i;
    EXPECT_EQ(w.ModeEntree, mode);
  }
  EXPECT_TRUE(w.OptionAlpha(0).Value());  // the sides of alpha are a group of their own
  Tape(w.Textedf, "");  // no result left for the next opening of the window
}

TEST_F(KaduniTest, TestFormsMendedInPlace) {
  struct Case {
    int mode;
    const char* typed;
    const char* t1;  // expected texts of the four boxes ("*" not checked)
    const char* t2;
    const char* t3;
    const char* t4;
  };
  // A p out of range is mended in its own box: 0.7 becomes 0.5, whose two-tailed form is 1, and
  // -0.02 becomes 0.02, doubled to 0.04. The t case must stay last, because the checks after the
  // loop read the p and prep it leaves.
  const Case cases[] = {
      {4, "0.7", "*", "*", "1", "0.5"},
      {4, "-0.02", "*", "*", "0.04", "0.02"},
      {3, "1.4", "*", "*", "1", "0.5"},
      {2, "0", "0", "0", "1", "0.5"},
      {1, "-2.5", "-2.5", "6.25", "*", "*"},
  };
  Kaduni& w = Ouvre();
  Tape(w.Textedf, "20");
  for (const Case& c : cases) {
    Tape(w.Textet(c.mode), c.typed);
    const char* expected[] = {c.t1, c.t2, c.t3, c.t4};
    for (int i = 1; i <= 4; ++i)
      if (std::string(expected[i - 1]) != "*") { EXPECT_EQ(w.Textet(i).Text(), expected[i - 1]) << c.typed << " box " << i; }
  }
  // A negative t gives the same p-values and probabilities as its absolute value.
  EXPECT_NEAR(LitNombre(w.Textet(4)), kP1, 1e-12);
  EXPECT_EQ(w.EtiPrep.Caption(), " prep(same sign) = 0.954");
  Tape(w.Textet(4), "0.7");
  // One-tailed 0.7 is mended to 0.5, the p of t 0; the tolerance allows for rounding in the
  // inverse.
  EXPECT_NEAR(LitNombre(w.Textet(1)), 0, 1e-15);
}

TEST_F(KaduniTest, DegreesOfFreedomAlphaAndGammaBoxes) {
  Kaduni& w = Donnees(Ouvre(), "20", 1, "2.5");
  Tape(w.Textedf, "-12");
  EXPECT_EQ(w.Textedf.Text(), "12");
  // An expression is evaluated and its result, 2.5, takes its place in the box.
  Tape(w.Textedf, "10/4");
  EXPECT_EQ(w.Textedf.Text(), "2.5");
  Tape(w.Textedf, "12.");
  EXPECT_EQ(w.Textedf.Text(), "12.");  // the point just typed stays
  Tape(w.Textedf, "12.5");
  EXPECT_EQ(w.Textedf.Text(), "12.5");
  // Without degrees of freedom the three computations fail, and each must clear its label rather
  // than leave the old figure.
  Tape(w.Textedf, "");
  EXPECT_EQ(w.EtiPrep.Caption(), "");
  EXPECT_EQ(w.EtiPrept.Caption(), "");
  EXPECT_EQ(w.EtiPreprep.Caption(), "");
  Tape(w.Textedf, "20");
  for (const char* a : {"0.7", "-0.1"}) {
    Tape(w.Textealpha, a);
    EXPECT_EQ(w.Textealpha.Text(), "0.05") << a;
  }
  // The rejected alphas end at 0.05 two-tailed, so psrep is back at its first value.
  EXPECT_EQ(w.EtiPrept.Caption(), " psrep = 0.607");
  Tape(w.TexteGamma, "0.3");
  EXPECT_EQ(w.TexteGamma.Text(), "0.5");
  Tape(w.TexteGamma, "1");
  EXPECT_EQ(w.TexteGamma.Text(), "0.9");
  EXPECT_EQ(w.EtiPreprep.Caption(), " preprep = 0.660");
  // Zero is not mended as 0.3 and 1 are: it stays and leaves preprep without a result.
  Tape(w.TexteGamma, "0");
  EXPECT_EQ(w.EtiPreprep.Caption(), "");
}

TEST_F(KaduniTest, CopyToTheClipboardInFrench) {
  // The language is chosen before opening because the captions are written at load.
  f_.MenuLangue(0).Click();
  Kaduni& w = Ouvre();
  EXPECT_EQ(w.BoutonQuitter.Caption(), "&Quitter");
  EXPECT_EQ(w.Optiont(3).Caption(), "p bilatéral");
  EXPECT_EQ(w.EtiDecimales.Caption(), "décimales 3");
  EXPECT_EQ(w.BoutonAide.Caption(), f_.M_Aide(1).Tag());
  // A known text, to show that the button leaves the clipboard alone while there is no result.
  tk::Clipboard::SetText("avant");
  // Empties the record of message boxes, so that the counts below concern this button alone.
  tkt::Clear();
  w.BoutonOK.Click();  // nothing shown yet
  EXPECT_EQ(tk::Clipboard::GetText(), "avant");
  EXPECT_TRUE(tkt::Shown().empty());
  Donnees(w, "20", 1, "2.5");
  w.BoutonOK.Click();
  EXPECT_EQ(tk::Clipboard::GetText(), " prep(même signe) = 0.954");
  ASSERT_EQ(tkt::Shown().size(), 1u);
  EXPECT_EQ(tkt::Shown()[0].text, " prep(même signe) = 0.954 a été copié dans le presse-papier");
}

TEST_F(KaduniTest, EnglishCaptionsAndSettingsKeptAcrossClosing) {
  Kaduni& w = Ouvre();
  EXPECT_EQ(w.BoutonQuitter.Caption(), "e&Xit");
  EXPECT_EQ(w.Optiont(4).Caption(), "one-tailed p");
  EXPECT_EQ(w.Etidonnees.Caption(), "Data");
  EXPECT_EQ(w.Textealpha.Text(), "0.05");
  EXPECT_EQ(w.TexteGamma.Text(), "0.90");
  EXPECT_EQ(w.Textealpha.ListCount(), 5);
  EXPECT_EQ(w.TexteGamma.ListCount(), 4);
  Donnees(w, "20", 3, "0.04");
  w.Ascenseur.SetValue(5);
  Tape(w.Textealpha, "0.01");
  Tape(w.TexteGamma, "0.95");
  // Quitting unloads the window, and that is when the settings are saved.
  w.BoutonQuitter.Click();
  EXPECT_FALSE(w.Loaded());
  EXPECT_EQ(Stored("Options", "LpD"), "5");
  EXPECT_EQ(Stored("Options", "LpO"), "3");
  // This is the same object as w, loaded again, so the checks below show what Charge restores from
  // the settings.
  Kaduni& v = Ouvre();
  EXPECT_EQ(v.NombreDecimales, 5);
  EXPECT_EQ(v.Ascenseur.Value(), 5);
  EXPECT_TRUE(v.Optiont(3).Value());
  EXPECT_EQ(v.Textealpha.Text(), "0.01");
  EXPECT_EQ(v.TexteGamma.Text(), "0.95");
  for (int i = 1; i <= 4; ++i) EXPECT_EQ(v.Textet(i).Text(), "") << i;  // nothing converted at load
  EXPECT_EQ(v.Textedf.Text(), "");
}

TEST_F(KaduniTest, StoredValuesOutsideTheirRangesAreReadAsTheDefaults) {
  // Both lie just outside what Charge accepts or beyond it: decimals run from 2 to 9 and input
  // forms from 1 to 4.
  tk::SaveSetting("Options", "LpD", "12");
  tk::SaveSetting("Options", "LpO", "7");
  Kaduni& w = Ouvre();
  EXPECT_EQ(w.NombreDecimales, 3);
  EXPECT_EQ(w.ModeEntree, 1);
  EXPECT_TRUE(w.Optiont(1).Value());
}

}  // namespace
