/*
 * Drives the sample-size window through its controls and compares captions, box texts, list rows
 * and curve arrays with expected values. The fixture starts a main window and opens sample-size
 * windows from its menu; the tests then set boxes and options, fire Click or LostFocus by hand and
 * read the result back. Many tests replace the window's ProbabilitePredictive with a simple
 * function of n, so that table, curve and search can be checked with known numbers. Modal windows
 * are handled by a zero-delay timer queued before the click that opens them, message boxes through
 * tkt::Shown and QueueMessageAnswer.
 */
#include "app/planning/windows/varnoud.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QImage>
#include <QTimer>
#include <gtest/gtest.h>

#include <map>
#include <vector>
#include <stdexcept>

#include "app/distributions/codes/distribution_codes.h"
#include "app/distributions/tests/built_libraries.h"
#include "app/mainwindow/tests/fixture.h"
#include "app/means/windows/means_window.h"
#include "app/mainwindow/window_model.h"
#include "app/output/list_window.h"
#include "app/plotting/windows/plot_window.h"
#include "app/platform/runtime/runtime_error.h"
#include "app/platform/toolkit/dialogs.h"
#include "app/platform/toolkit/keys.h"
#include "app/support/number_display.h"
#include "app/texts/interface_words.h"
#include "testing/picture_folder.h"

namespace tk = tarvo::tk;
namespace tkt = tarvo::tk::testing;

namespace {

// Googletest builds a new fixture object, and so a new f_, for each test. The window collections
// and Langue are shared by the whole process, which is why SetUp fills the factories again and
// TearDown empties them.
class VarnoudTest : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    ASSERT_TRUE(BibliothequesConstruites());
    InitialiseCodesDistributions();
    // The factories go in before the main window starts and before Recree, so that the collections
    // have something to build their windows with.
    InstalleFenetresEffectifs();
    InstalleDensite();
    Demarre(f_);
    FenetresEffectifs.Recree();
    // Drops messages left from the start-up, so that the counts the tests take from tkt::Shown()
    // begin at zero.
    tkt::Clear();
  }
  void TearDown() override {
    // Cree(i) is asked first so that an index without a window is not touched. Removing
    // QueryUnload keeps the close confirmation out of the base teardown, where no answer is
    // queued.
    for (int i = 1; i <= FenetresEffectifs.UBound(); ++i)
      if (FenetresEffectifs.Cree(i) && FenetresEffectifs(i).Loaded()) FenetresEffectifs(i).QueryUnload = nullptr;
    MainWindowTest::TearDown();
    // Reset after the base teardown has run, so that no factory stays behind for a later test that
    // did not install it.
    FenetresEffectifs.Fabrique = nullptr;
    FenetresMoyennes.Fabrique = nullptr;
    FenetresSeules.Densite = nullptr;
  }
  // Through the main window's "new" item.
  Varnoud& Ouvre() {
    // The window is found as the current MDI child after the click, not through its number. The
    // cast gives null for another kind of form, and the throw then ends the test with a message
    // instead of a null reference.
    f_.MenuVarnoud(0).Click();
    QMdiSubWindow* sub = f_.mdiArea()->currentSubWindow();
    auto* w = sub ? dynamic_cast<Varnoud*>(tk::FormOf(sub->widget())) : nullptr;
    if (!w) throw std::runtime_error("no sample-size window");
    return *w;
  }
  // SetText raises Change but moves no focus, so the handler is called directly. For boxes 2 and 4
  // it is this handler that turns the shown text into the stored value in Tag.
  static void Quitte(tk::TextBox& box) { box.LostFocus(); }
  // Case (A): the effect itself, frequentist negligible effect, future
  // analysis with a known variance.
  static void CasA(Varnoud& w) {
    // SetValue on an option runs its Click handler, so this sets TypeEnonce to 3 and clears
    // earlier results. Ticking CaseqInfini next also ticks CaseOptionVariance, which hides the
    // degrees of freedom; that is why box 3 is not filled here.
    w.OptionEnonce(3).SetValue(true);
    w.CaseqInfini.SetValue(tk::vbChecked);
    w.TexteEffectif(1).SetText("20");
    w.Groupes.SetText("2");
    w.Vg2.SetText("2");
    w.TexteX.SetText("1");
    w.TexteInitiale(1).SetText("0.1");
    w.TexteInitiale(2).SetText("1");
    // Boxes 2 and 4 are left one at a time because they share one "modified" flag. If both were
    // typed first, the first LostFocus would reset the flag and the second would return without
    // storing its value.
    Quitte(w.TexteInitiale(2));
    w.TexteInitiale(4).SetText("0.5");
    Quitte(w.TexteInitiale(4));
  }
  // Case (B): the standardised effect.
  static void CasB(Varnoud& w, int kind) {
    // Choosing the standardised effect runs MiseAJour, which shows the interval boxes and unticks
    // the known variance. The degrees of freedom in box 3 are therefore needed in this case.
    w.OptionDelta(2).SetValue(true);
    w.OptionEnonce(kind).SetValue(true);
    w.TexteInitiale(1).SetText("0.5");
    w.TexteInitiale(2).SetText("1");
    Quitte(w.TexteInitiale(2));
    w.TexteInitiale(3).SetText("30");
    w.TexteInitiale(4).SetText("0.3");
    Quitte(w.TexteInitiale(4));
    w.TexteEffectif(1).SetText("20");
    w.Groupes.SetText("2");
    w.Vg2.SetText("2");
    w.TexteX.SetText("0.2");
  }
  frmMdi f_;
};

// Checks the state left by PrepareFenetre: list index 1 of Gamma is 0.95 and index 6 of TexteP is
// 0.90. With the inference on the effect itself, the interval boxes stay hidden.
TEST_F(VarnoudTest, NewWindowDefaults) {
  Varnoud& w = Ouvre();
  EXPECT_EQ(w.Caption(), "'Varnoud 1'");
  EXPECT_EQ(EmplacementsEffectifs(1), "o");
  EXPECT_EQ(w.TexteEffectif(1).Text(), "10");
  EXPECT_EQ(w.CaseTable.Value(), tk::vbUnchecked);
  EXPECT_FALSE(w.TexteEffectif(2).Visible());
  EXPECT_EQ(w.TexteP.Text(), "0.90");
  EXPECT_EQ(w.Gamma.Text(), "0.95");
  EXPECT_EQ(w.TexteX.Text(), "0");
  EXPECT_EQ(w.Vg2.Text(), "1");
  EXPECT_EQ(w.Groupes.Text(), "1");
  EXPECT_EQ(w.InferenceSur, 1);
  EXPECT_EQ(w.TypeEnonce, 0);
  EXPECT_EQ(w.Decimales(2).Text(), "3");
  EXPECT_EQ(w.DecimalesProbabilites, 3);
  for (int i = 1; i <= 4; ++i) {
    EXPECT_EQ(w.TexteInitiale(i).Text(), "") << i;
    EXPECT_TRUE(w.TexteInitiale(i).Visible()) << i;
  }
  EXPECT_FALSE(w.TexteIntervalle(1).Visible());
  EXPECT_FALSE(w.cadreListeP.Visible());
  EXPECT_FALSE(w.ImageCadreCourbe.Visible());
  EXPECT_TRUE(w.TexteProbaP.Visible());
  EXPECT_EQ(w.ListeComparaisons.ListCount(), 7);
  EXPECT_EQ(w.BoutonCalcule(1).Caption(), "compute &P");
  EXPECT_EQ(w.EtiqIntervalle(2).Caption(), "set of the values of d/s\r\ngiving the statement");
  // The number is free again once the window closes without a question.
  w.BoutonFermer.Click();
  EXPECT_FALSE(w.Loaded());
  EXPECT_EQ(EmplacementsEffectifs(1), "");
}

// The Tag of box 2 holds the standard deviation whichever form is shown. Typing -2 stores 2, the
// squared form shows 2 × 2 = 4, and typing 4 in that form stores sqrt(4) = 2 again.
TEST_F(VarnoudTest, StoredValuesAndShownForms) {
  Varnoud& w = Ouvre();
  w.TexteInitiale(2).SetText("-2");
  Quitte(w.TexteInitiale(2));
  EXPECT_EQ(w.TexteInitiale(2).Text(), "2");
  EXPECT_EQ(w.TexteInitiale(2).Tag(), "2");
  w.OptionAfficheEty(1).SetValue(true);
  EXPECT_EQ(w.TexteInitiale(2).Text(), "4");
  w.TexteInitiale(2).SetText("4");
  Quitte(w.TexteInitiale(2));
  EXPECT_EQ(w.TexteInitiale(2).Tag(), "2");
  w.OptionAfficheEty(0).SetValue(true);
  EXPECT_EQ(w.TexteInitiale(2).Text(), "2");
  // b shown as 1/b0²: 0 stores 1e300; the display of a stored 0 leaves the box.
  w.OptionAfficheb(2).SetValue(true);
  w.TexteInitiale(4).SetText("0");
  Quitte(w.TexteInitiale(4));
  EXPECT_EQ(LitNombre(w.TexteInitiale(4).Tag()), 1e300);
  w.OptionAfficheb(0).SetValue(true);
  w.TexteInitiale(4).SetText("0");
  Quitte(w.TexteInitiale(4));
  EXPECT_EQ(w.TexteInitiale(4).Tag(), "0");
  // Tag is "0" at this point and 1/0² has no value, so the switch to the inverse form must leave
  // whatever text the box has.
  w.TexteInitiale(4).SetText("kept");
  w.OptionAfficheb(2).SetValue(true);
  EXPECT_EQ(w.TexteInitiale(4).Text(), "kept");
}

// Covers the small handlers that rewrite boxes: decimals, range, steppers and the list of
// comparison types.
TEST_F(VarnoudTest, DecimalsRangeGroupsAndComparisonTypes) {
  Varnoud& w = Ouvre();
  // Both values fall outside the accepted range, 1 below the minimum of 2 and 12 above the scroll
  // bar's maximum, so each is replaced by "2".
  for (const char* t : {"1", "12"}) {
    w.Decimales(2).SetText(t);
    EXPECT_EQ(w.Decimales(2).Text(), "2") << t;
  }
  w.Decimales(2).SetText("7");
  EXPECT_EQ(w.Decimales(2).Text(), "7");
  EXPECT_EQ(w.Ascens(2).Value(), 7);
  EXPECT_EQ(w.DecimalesProbabilites, 7);
  // Text that is no number is left alone while typing, and replaced when the box loses the focus
  // because it reads as 0.
  w.Decimales(2).SetText("abc");
  EXPECT_EQ(w.Decimales(2).Text(), "abc");
  w.Decimales(2).LostFocus();
  EXPECT_EQ(w.Decimales(2).Text(), "2");
  // The range box.
  w.CaseTable.SetValue(tk::vbChecked);
  // The upper size was blank, so ticking the box fills in the lower size plus one: 10 + 1 = 11.
  EXPECT_EQ(w.TexteEffectif(2).Text(), "11");
  EXPECT_TRUE(w.TexteEffectif(2).Visible());
  w.CaseTable.SetValue(tk::vbUnchecked);
  EXPECT_FALSE(w.TexteEffectif(2).Visible());
  EXPECT_FALSE(w.Ascenseur(2).Visible());
  // The groups' stepper never goes below 0.
  w.Ascenseur(0).SetValue(1);
  EXPECT_EQ(w.Groupes.Text(), "2");
  EXPECT_EQ(w.Ascenseur(0).Value(), 0);
  for (int k = 0; k < 3; ++k) w.Ascenseur(0).SetValue(-1);
  EXPECT_EQ(w.Groupes.Text(), "0");
  // The list of comparison types: the third entry, then closed without a choice.
  InstalleListeGene();
  // Click does not return while the list is open, so the choice is queued beforehand and runs in
  // the list's own event loop. Index 2 comes back as choice 3, whose row in the table of types
  // gives Σv² = 2 and 2 groups.
  QTimer::singleShot(0, [] {
    ListeGene().Liste.SetListIndex(2);
  });
  w.VoirListe.Click();
  EXPECT_EQ(w.Vg2.Text(), "2");
  EXPECT_EQ(w.Groupes.Text(), "2");
  QTimer::singleShot(0, [] { ListeGene().BoutonAnnuler.Click(); });
  // A value of its own, 5, shows that the cancelled list writes nothing.
  w.Vg2.SetText("5");
  w.VoirListe.Click();
  EXPECT_EQ(w.Vg2.Text(), "5");
}

// The steps build on each other: each expectation depends on the ticks left by the lines above it,
// so their order cannot be changed freely.
TEST_F(VarnoudTest, LayoutForTheInferenceAndTheVarianceChoices) {
  Varnoud& w = Ouvre();
  w.CaseOptionVariance.SetValue(tk::vbChecked);
  EXPECT_FALSE(w.TexteInitiale(3).Visible());
  EXPECT_FALSE(w.EtiDl.Visible());
  EXPECT_EQ(w.ImageEty(0).Tag(), "¤s");
  EXPECT_EQ(w.ImageEty(1).Tag(), "¤s}2");
  // Standardised inference without a known future variance does not allow a known initial
  // variance. The tick set above is removed and the option is hidden.
  w.OptionDelta(2).SetValue(true);
  EXPECT_FALSE(w.CaseOptionVariance.Visible());
  EXPECT_EQ(w.CaseOptionVariance.Value(), tk::vbUnchecked);
  EXPECT_TRUE(w.TexteIntervalle(1).Visible());
  EXPECT_TRUE(w.EtiqIntervalle(2).Visible());
  // With the effect known, neither b nor the standard deviation is asked for, but the degrees of
  // freedom still are. They go as well once CaseqInfini is ticked.
  w.CaseOptionEffetConnu.SetValue(tk::vbChecked);
  EXPECT_FALSE(w.TexteInitiale(4).Visible());
  EXPECT_FALSE(w.TexteInitiale(2).Visible());
  EXPECT_TRUE(w.TexteInitiale(3).Visible());
  w.CaseqInfini.SetValue(tk::vbChecked);
  EXPECT_EQ(w.CaseOptionVariance.Value(), tk::vbChecked);
  EXPECT_FALSE(w.TexteInitiale(3).Visible());
  // With inference on the effect, unticking the known variance unticks the future one.
  w.OptionDelta(1).SetValue(true);
  w.CaseOptionVariance.SetValue(tk::vbUnchecked);
  EXPECT_EQ(w.CaseqInfini.Value(), tk::vbUnchecked);
}

// Writes into the box directly, without a computation. The decimals argument of -3 gives "1.5"
// where 3 would pad with zeros, and setting Langue is enough because the text is built at each
// call.
TEST_F(VarnoudTest, IntervalTextsInBothLanguages) {
  Varnoud& w = Ouvre();
  const char* fr[] = {"[1.5,infini[", "]-infini,1.5]", "[-1.5,1.5]", "[-1.5,1.5]"};
  const char* en[] = {"[1.5,infinity[", "]-infinity,1.5]", "[-1.5,1.5]", "[-1.5,1.5]"};
  for (int langue : {0, 1}) {
    Langue = int16_t(langue);
    for (int16_t k = 0; k <= 3; ++k) {
      w.EcritIntervalle(1, k, 1.5, -3);
      EXPECT_EQ(w.TexteIntervalle(1).Text(), langue == 0 ? fr[k] : en[k]) << k;
    }
  }
  // A kind outside 0 to 3 must leave the box unchanged.
  w.TexteIntervalle(1).SetText("kept");
  w.EcritIntervalle(1, 7, 1.5, 3);
  EXPECT_EQ(w.TexteIntervalle(1).Text(), "kept");
}

TEST_F(VarnoudTest, ChecksBeforeComputing) {
  Varnoud& w = Ouvre();
  CasA(w);
  // Confidence values outside the accepted range are put back to "0.50" by the computation itself,
  // and the box shows the value used.
  for (const char* g : {"0.3", "1"}) {
    w.Gamma.SetText(g);
    w.BoutonCalcule(1).Click();
    EXPECT_EQ(w.Gamma.Text(), "0.50") << g;
  }
  w.Gamma.SetText("0.95");
  for (const char* n : {"0", "1"}) {
    w.TexteEffectif(1).SetText(n);
    w.BoutonCalcule(1).Click();
    EXPECT_EQ(w.TexteEffectif(1).Text(), "1") << n;  // the future variance is known
  }
  w.CaseqInfini.SetValue(tk::vbUnchecked);
  // This second line is needed: with the inference on the effect, unticking CaseqInfini leaves the
  // known variance ticked, and the degrees of freedom would not be checked.
  w.CaseOptionVariance.SetValue(tk::vbUnchecked);
  w.TexteEffectif(1).SetText("1");
  w.TexteInitiale(3).SetText("");
  tkt::Clear();
  w.BoutonCalcule(1).Click();
  ASSERT_EQ(tkt::Shown().size(), 1u);
  EXPECT_EQ(tkt::Shown()[0].text, "define the degrees of freedom");
  EXPECT_EQ(tkt::Shown()[0].title, CalculImpossible);
  EXPECT_EQ(w.TexteProbaP.Text(), "");
  w.TexteInitiale(3).SetText("30");
  // Writes the stored value directly, past the LostFocus handler. The computation reads the Tag,
  // so a text of "1" in the box does not prevent the message.
  w.TexteInitiale(2).SetTag("0");
  tkt::Clear();
  w.BoutonCalcule(1).Click();
  ASSERT_EQ(tkt::Shown().size(), 1u);
  EXPECT_EQ(tkt::Shown()[0].text, "the standard deviation is zero");
  // Searching for a size with statement kind 2 is refused with advice, while the same window
  // accepts kinds 0, 1 and 3 in the tests below and above.
  w.OptionEnonce(2).SetValue(true);
  tkt::Clear();
  w.BoutonCalcule(2).Click();
  ASSERT_EQ(tkt::Shown().size(), 1u);
  EXPECT_EQ(tkt::Shown()[0].text, "use the option \"negligible effect - frequentist\"");
  EXPECT_EQ(tkt::Shown()[0].title, "unavailable in this version");
}

// Checks which sizes a table visits. The recorded sizes give the number of points, and the last
// two show the step and that the end of the range is included.
TEST_F(VarnoudTest, TableRanges) {
  Varnoud& w = Ouvre();
  // A stand-in probability that records the sizes.
  std::vector<double> tailles;
  // Captures the recorder by reference, which holds because the vector lives until the end of the
  // test body. Dividing by 2000 keeps the result below 1 for the largest size, 1002.
  w.ProbabilitePredictive = [&](const DonneesPredictives&, double n, double& L, int16_t& s, int16_t& e) {
    tailles.push_back(n);
    L = n;
    s = e = 0;
    return n / 2000;
  };
  struct Case {
    const char *n, *N;
    const char *boite1, *boite2;
    size_t points;
    double avantDernier, dernier;
  };
  // Equal bounds give two points, 10 and 11, without changing the boxes. Reversed bounds are
  // swapped: 50 and 10 give 10 to 50, 41 points. From 2 to 501 the step is 1, hence 500 points.
  // From 2 to 1002 the step is 3: 2 + 3 × 333 = 1001 is point 334, and 1002 is added as point 335.
  const Case cases[] = {{"10", "10", "10", "10", 2, 10, 11},
                        {"50", "10", "10", "50", 41, 49, 50},
                        {"2", "501", "2", "501", 500, 500, 501},
                        {"2", "1002", "2", "1002", 335, 1001, 1002}};
  w.TexteInitiale(1).SetText("0.1");
  w.TexteInitiale(2).SetTag("1");
  w.TexteInitiale(3).SetText("20");
  for (const Case& c : cases) {
    tailles.clear();
    w.TexteEffectif(1).SetText(c.n);
    w.CaseTable.SetValue(tk::vbChecked);
    w.TexteEffectif(2).SetText(c.N);
    w.BoutonCalcule(1).Click();
    EXPECT_EQ(w.TexteEffectif(1).Text(), c.boite1) << c.n;
    EXPECT_EQ(w.TexteEffectif(2).Text(), c.boite2) << c.n;
    ASSERT_EQ(tailles.size(), c.points) << c.n;
    EXPECT_EQ(tailles[c.points - 2], c.avantDernier);
    EXPECT_EQ(tailles.back(), c.dernier);
    EXPECT_EQ(w.ListeP.ListCount(), int(c.points));
    // The curve array has one slot more than the table has points, because its values start at
    // index 1.
    EXPECT_EQ(w.ProbabilitesCourbe.size(), size_t(c.points) + 1);
    EXPECT_TRUE(w.cadreListeP.Visible());
    EXPECT_TRUE(w.ImageCadreCourbe.Visible());
  }
  // The readout over the 1002-point range names 2, 5, 8 ... and 1002 at the end.
  w.Courbe_MouseMove(2 + 3 * 0.3);
  EXPECT_EQ(w.Message.Caption().substr(0, 4), "n=2 ");
  w.Courbe_MouseMove(5);
  EXPECT_EQ(w.Message.Caption().substr(0, 4), "n=5 ");
  w.Courbe_MouseMove(1002);
  EXPECT_EQ(w.Message.Caption().substr(0, 7), "n=1002 ");
}

// One failing size must not stop the table: its row shows the failure text and its curve value is
// -1, while the sizes after it are computed as usual.
TEST_F(VarnoudTest, TableWithAFailedPointAndTheReadout) {
  Varnoud& w = Ouvre();
  w.ProbabilitePredictive = [&](const DonneesPredictives&, double n, double& L, int16_t& s, int16_t& e) {
    L = n;
    s = 0;
    if (n == 12) {
      e = -1;
      return -1.0;
    }
    e = 0;
    return n / 100;
  };
  w.TexteInitiale(2).SetTag("1");
  w.TexteInitiale(3).SetText("20");
  w.TexteEffectif(1).SetText("10");
  w.CaseTable.SetValue(tk::vbChecked);
  w.TexteEffectif(2).SetText("14");
  w.BoutonCalcule(1).Click();
  ASSERT_EQ(w.ListeP.ListCount(), 5);
  EXPECT_EQ(w.ListeP.List(2), "n=12 \t " + CalculImpossible);
  EXPECT_EQ(w.ListeP.List(3), "n=13 \t 0.130");
  // Index 3 is n = 12, as index 1 is n = 10.
  EXPECT_EQ(w.ProbabilitesCourbe[3], -1);
  // The readout takes the nearest point. With four steps from 10 to 14, 0.62 is 2.48 steps and
  // reads n = 12, while 0.63 is 2.52 steps and reads n = 13. A failed point shows an empty P, and
  // a position past the end reads the last point.
  const std::pair<double, const char*> lectures[] = {
      {0, "n=10  P=0.100"}, {0.5, "n=12  P="}, {0.62, "n=12  P="}, {0.63, "n=13  P=0.130"}, {1, "n=14  P=0.140"},
      {1.4, "n=14  P=0.140"}};
  for (auto [f, texte] : lectures) {
    w.Courbe_MouseMove(10 + 4 * f);
    EXPECT_EQ(w.Message.Caption(), texte) << f;
  }
}

// A target at or above the limit of P as n grows is out of reach at any
// size. The limits, computed with mpmath: for the effect itself, Pr(T10 <
// 0.5) = 0.686053 (d0 0.5, b0 1, s0 1, x 0); for the standardised effect of
// case (B), the fiducial Pr(noncentral t(30, 0.2/0.3) <= 0.5/0.3) = 0.832546;
// for case (A), Phi(1.8) - Phi(-2.2) = 0.950166.
TEST_F(VarnoudTest, ATargetBeyondTheLimitOfPIsOutOfReachAtAnySize) {
  for (int16_t langue : {0, 1}) {
    Langue = langue;
    const std::string hors = langue == 0 ? "inaccessible : P tend vers " : "unreachable: P tends to ";
    Varnoud& w = Ouvre();
    w.OptionEnonce(0).SetValue(true);
    w.TexteX.SetText("0");
    w.TexteInitiale(1).SetText("0.5");
    w.TexteInitiale(2).SetText("1");
    Quitte(w.TexteInitiale(2));
    w.TexteInitiale(3).SetText("10");
    w.TexteInitiale(4).SetText("1");
    Quitte(w.TexteInitiale(4));
    const std::pair<const char*, std::string> cibles[] = {{"0.90", hors + "0.686"}, {"1", hors + "0.686"}};
    for (const auto& [cible, texte] : cibles) {
      // Both 0.90 and the extreme target 1 lie above 0.686, so the answer names the limit instead
      // of a size and leaves the interval box empty.
      w.TexteP.SetText(cible);
      w.BoutonCalcule(2).Click();
      EXPECT_EQ(w.TexteEffectifn.Text(), texte) << cible;
      EXPECT_EQ(w.TexteIntervalle(2).Text(), "");
    }
    // Below the limit a size is found.
    w.TexteP.SetText("0.6");
    w.BoutonCalcule(2).Click();
    EXPECT_EQ(w.TexteEffectifn.Text().rfind("n = ", 0), 0u) << w.TexteEffectifn.Text();
    Varnoud& v = Ouvre();
    CasB(v, 0);
    v.TexteP.SetText("0.95");
    v.BoutonCalcule(2).Click();
    EXPECT_EQ(v.TexteEffectifn.Text(), hors + "0.833");
  }
  Langue = 0;
}

// Values computed in R for these cases (see the planning tests for the
// independent checks): (A) 0.5760735, n 59 for 0.80, 17 for 0.5, beyond
// 10000 for 0.99; (B) L 0.7432845 and P 0.2944235, kind 1 L −0.326, P 0.0318904.
TEST_F(VarnoudTest, PredictiveProbabilitiesOfTheTwoCases) {
  // Uses the real probability, not a replacement, so it covers the path from the typed boxes
  // through the stored values to the formatted results.
  Varnoud& w = Ouvre();
  CasA(w);
  w.BoutonCalcule(1).Click();
  EXPECT_EQ(w.TexteProbaP.Text(), "P = 0.576");
  // The probability in brackets is the one at the size found, and it reaches the target: 0.801 for
  // 0.80 and 0.522 for 0.5. For 0.99 the limit 0.950 is reported.
  const std::pair<const char*, const char*> cibles[] = {
      {"0.80", "n = 59  (P=0.801)"}, {"0.5", "n = 17  (P=0.522)"}, {"0.99", "unreachable: P tends to 0.950"}};
  for (auto [cible, texte] : cibles) {
    w.TexteP.SetText(cible);
    w.BoutonCalcule(2).Click();
    EXPECT_EQ(w.TexteEffectifn.Text(), texte) << cible;
  }
  EXPECT_EQ(w.TexteIntervalle(2).Text(), "");
  Varnoud& v = Ouvre();
  EXPECT_EQ(v.Caption(), "'Varnoud 2'");
  CasB(v, 0);
  v.BoutonCalcule(1).Click();
  EXPECT_EQ(v.TexteIntervalle(1).Text(), "[0.743,infinity[");
  EXPECT_EQ(v.TexteProbaP.Text(), "P = 0.294");
  // Changing the kind of statement clears the earlier results, so the computation is started again
  // before the next values are read.
  v.OptionEnonce(1).SetValue(true);
  v.BoutonCalcule(1).Click();
  EXPECT_EQ(v.TexteIntervalle(1).Text(), "]-infinity,-0.326]");
  EXPECT_EQ(v.TexteProbaP.Text(), "P = 0.032");
}

// With P = n / 10000 and a target of 0.5 the answer would be 5000. The failure is placed at one
// size above it, so the test holds only as long as the search probes 5128; a change in its
// sequence of probes needs another number here.
TEST_F(VarnoudTest, AFailedProbeOfTheSearch) {
  Varnoud& w = Ouvre();
  w.ProbabilitePredictive = [](const DonneesPredictives&, double n, double& L, int16_t& s, int16_t& e) {
    L = n;
    s = 0;
    e = n == 5128 ? -1 : 0;
    return n / 10000;
  };
  w.TexteInitiale(2).SetTag("1");
  w.TexteInitiale(3).SetText("20");
  w.TexteP.SetText("0.5");
  w.BoutonCalcule(2).Click();
  EXPECT_EQ(w.TexteEffectifn.Text(), CalculImpossible);
  // The slash marks the interval of a failed search, unlike the empty text of an unreachable
  // target.
  EXPECT_EQ(w.TexteIntervalle(2).Text(), "/");
}

// Follows values from a means window into a sample-size window opened by its button. The boxes
// must take over both the shown captions and the stored values in Tag.
TEST_F(VarnoudTest, OpenedFromAMeansWindowWithAKnownVariance) {
  InstalleFenetresMoyennes();
  FenetresMoyennes.Recree();
  ASSERT_TRUE(OuvreNouvelleFenetre("B", 0));
  QMdiSubWindow* sub = f_.mdiArea()->currentSubWindow();
  auto* q = sub ? dynamic_cast<Quilvar*>(tk::FormOf(sub->widget())) : nullptr;
  ASSERT_NE(q, nullptr);
  const std::pair<int, const char*> saisies[] = {{1, "1.5"}, {2, "2"}, {3, "10"}, {4, "0.5"}};
  for (const auto& [i, texte] : saisies) {
    q->Don(i).SetText(texte);
    // The entry handler is called by hand after each text, as setting the text does not move the
    // focus.
    q->Don_LostFocus(i);
  }
  q->CaseOptionVariance.SetValue(tk::vbChecked);
  q->BoutonVarnoud.Click();
  // Checked before the collection is indexed, so that a window that did not open ends the test
  // here.
  ASSERT_TRUE(FenetresEffectifs.Cree(1));
  auto& w = dynamic_cast<Varnoud&>(FenetresEffectifs(1));
  EXPECT_EQ(w.Caption(), "'Varnoud 1'");
  EXPECT_EQ(w.CaseOptionVariance.Value(), tk::vbChecked);
  EXPECT_FALSE(w.TexteInitiale(3).Visible());
  EXPECT_EQ(w.TexteInitiale(2).Text(), q->Fin(2).Caption());
  EXPECT_EQ(w.TexteInitiale(2).Tag(), q->Fin(2).Tag());
  EXPECT_EQ(w.TexteInitiale(4).Tag(), q->Fin(4).Tag());
}

TEST_F(VarnoudTest, CloseBoxAsksAndNoKeepsTheWindow) {
  Varnoud& w = Ouvre();
  Varnoud& v = Ouvre();
  // The answer is queued before userClose, since the question is asked inside that call. "No" sets
  // the cancel flag and the window stays loaded; "Yes" closes this window and leaves the other one
  // open.
  tkt::QueueMessageAnswer(tk::vbNo);
  v.userClose();
  EXPECT_TRUE(v.Loaded());
  tkt::QueueMessageAnswer(tk::vbYes);
  v.userClose();
  EXPECT_FALSE(v.Loaded());
  EXPECT_TRUE(w.Loaded());
}

}  // namespace

namespace {

// Two sample-size windows computing in turn, each twice with another range:
// each keeps the curve of its own sizes, and the plot window, redrawn while
// the other window computes, still draws the curve it was handed.
TEST_F(VarnoudTest, TwoWindowsComputingInTurnKeepTheirOwnCurves) {
  Varnoud& a = Ouvre();
  Varnoud& b = Ouvre();
  ASSERT_NE(&a, &b);
  const auto regle = [](Varnoud& w, double diviseur) {
    w.ProbabilitePredictive = [diviseur](const DonneesPredictives&, double n, double& L, int16_t& s, int16_t& e) {
      L = n;
      s = e = 0;
      return n / diviseur;
    };
    w.TexteInitiale(2).SetTag("1");
    w.TexteInitiale(3).SetText("20");
    w.TexteEffectif(1).SetText("10");
    w.CaseTable.SetValue(tk::vbChecked);
  };
  // The probabilities n / diviseur for n = 10 ... dernier, from index 1.
  const auto attendue = [](double diviseur, int dernier) {
    // Index 0 is a filler, like the unused first slot of ProbabilitesCourbe. The values come from
    // the same division as in the replaced probability, so they can be compared exactly.
    std::vector<double> p{0};
    for (int n = 10; n <= dernier; ++n) p.push_back(n / diviseur);
    return p;
  };
  // Writes both sizes again on each call because a computation may change the boxes.
  const auto calcule = [](Varnoud& w, const char* dernier) {
    w.TexteEffectif(1).SetText("10");
    w.TexteEffectif(2).SetText(dernier);
    w.BoutonCalcule(1).Click();
  };
  regle(a, 100);
  regle(b, 200);
  calcule(a, "14");
  calcule(b, "12");
  EXPECT_EQ(a.ProbabilitesCourbe, attendue(100, 14));
  EXPECT_EQ(b.ProbabilitesCourbe, attendue(200, 12));
  calcule(a, "16");
  calcule(b, "18");
  EXPECT_EQ(a.ProbabilitesCourbe, attendue(100, 16));
  EXPECT_EQ(b.ProbabilitesCourbe, attendue(200, 18));

  std::vector<double> donnee, redessinee;
  // Runs while a's plot window is open inside the click below. The curve is read, b computes
  // another range, the plot is redrawn and the curve is read again; both readings must still be
  // a's values for 10 to 16.
  QTimer::singleShot(0, [&] {
    Densite& d = FeuilleDensite();
    donnee = d.OrdonneesCourbe1;
    calcule(b, "13");
    d.Dessine_Click();
    redessinee = d.OrdonneesCourbe1;
    d.Fermer.Click();
  });
  a.BoutonLoupe.Click();
  EXPECT_EQ(donnee, attendue(100, 16));
  EXPECT_EQ(redessinee, attendue(100, 16));
  EXPECT_EQ(b.ProbabilitesCourbe, attendue(200, 13));
  EXPECT_EQ(a.ProbabilitesCourbe, attendue(100, 16));
}

// No Compute click comes first: the magnifier button does the computation and then opens the plot
// window. The target 0.3 and the last size 60 must be stored by that same call.
TEST_F(VarnoudTest, TheCurveEnlargedInThePlotWindow) {
  Varnoud& w = Ouvre();
  w.ProbabilitePredictive = [](const DonneesPredictives&, double n, double& L, int16_t& s, int16_t& e) {
    L = n;
    s = e = 0;
    return n / 100;
  };
  w.TexteInitiale(2).SetTag("1");
  w.TexteInitiale(3).SetText("20");
  w.TexteEffectif(1).SetText("10");
  w.CaseTable.SetValue(tk::vbChecked);
  w.TexteEffectif(2).SetText("60");
  w.TexteP.SetText("0.3");
  std::string titre;
  QTimer::singleShot(0, [&titre] {
    titre = FeuilleDensite().Caption();
    FeuilleDensite().Fermer.Click();
  });
  w.BoutonLoupe.Click();
  EXPECT_EQ(titre, "predictive probability P");
  EXPECT_EQ(w.ProbabiliteCible, 0.3);
  EXPECT_EQ(w.DernierEffectif, 60);
  EXPECT_TRUE(w.ImageCadreCourbe.Visible());
}

}  // namespace

namespace {

TEST_F(VarnoudTest, FrenchCaptionsAndTheWindowLimit) {
  // The language is chosen before the window opens, because its captions are written while it
  // loads.
  f_.MenuLangue(0).Click();
  Varnoud& w = Ouvre();
  EXPECT_EQ(w.Etiq(2).Caption(), "effet négligeable (procédure fiducio-bayésienne)");
  EXPECT_EQ(w.BoutonCalcule(2).Caption(), "calculer &n");
  EXPECT_EQ(w.CaseqInfini.Caption(), "analyse des données a&Vec variance connue");
  EXPECT_EQ(w.EtiqIntervalle(1).Caption(), "ensemble des valeurs de d/s\r\nconduisant à l'énoncé");
  EXPECT_EQ(w.ListeComparaisons.List(3), "S×O2: Comparaison O");
  EXPECT_EQ(w.BoutonFermer.Caption(), "&Fermer");
  Ouvre();
  Ouvre();
  tkt::Clear();
  // Clicks the menu directly, since Ouvre returns the current window and would not show that a
  // fourth one was refused.
  f_.MenuVarnoud(0).Click();
  EXPECT_FALSE(FenetresEffectifs.Cree(4) && FenetresEffectifs(4).Loaded());
  ASSERT_FALSE(tkt::Shown().empty());
  EXPECT_EQ(tkt::Shown().back().title, "'Varnoud' : fermez une fenêtre");
}

}  // namespace
namespace {

// A table that fails part way (its probability raises a run-time error at
// n = 12) leaves the window as it was when Compute was pressed (the list,
// the curve, the typed sizes), with "unable to compute" in its box in the
// interface language; a box that is no number is refused naming its field;
// a computation after them works.
TEST_F(VarnoudTest, AFailedComputationLeavesTheWindowAsItWas) {
  for (int16_t langue : {1, 0}) {
    f_.MenuLangue(langue).Click();
    Varnoud& w = Ouvre();
    // The probability holds this flag by reference, so the failure can be switched on and off
    // without replacing the function.
    bool echoue = false;
    w.ProbabilitePredictive = [&](const DonneesPredictives&, double n, double& L, int16_t& s, int16_t& e) {
      if (echoue && n == 12) vb::Raise(vb::err::Overflow);
      L = n;
      s = e = 0;
      return n / 100;
    };
    w.TexteInitiale(2).SetTag("1");
    w.TexteInitiale(3).SetText("20");
    w.TexteEffectif(1).SetText("10");
    w.CaseTable.SetValue(tk::vbChecked);
    w.TexteEffectif(2).SetText("14");
    w.BoutonCalcule(1).Click();
    ASSERT_EQ(w.ListeP.ListCount(), 5);
    ASSERT_TRUE(w.ImageCadreCourbe.Visible());

    echoue = true;
    w.TexteEffectif(2).SetText("16");
    // The pictures are taken after the new size is typed, because typing already clears and hides
    // results. What is compared is the effect of the Compute click alone.
    std::map<const tk::Control*, QImage> vues;
    for (const tk::Control* c : tk::ControlsOf(w))
      if (c->created()) vues[c] = c->widget()->grab().toImage();
    const std::vector<double> probabilites = w.ProbabilitesCourbe;
    tkt::Clear();
    w.BoutonCalcule(1).Click();
    EXPECT_TRUE(tkt::Shown().empty());
    for (const tk::Control* c : tk::ControlsOf(w)) {
      // The box that receives the failure text is left out together with its ancestors, since the
      // picture of a container includes its children.
      if (c->created() && c != &w.TexteProbaP && !c->widget()->isAncestorOf(w.TexteProbaP.widget())) {
        EXPECT_TRUE(vues.at(c) == c->widget()->grab().toImage()) << c->Name() << "(" << c->Index() << ")";
      }
    }
    EXPECT_EQ(w.TexteProbaP.Text(), CalculImpossible);
    EXPECT_EQ(CalculImpossible, langue == 0 ? "calcul impossible" : "unable to compute");
    EXPECT_EQ(w.TexteEffectif(1).Text(), "10");
    // Still the five rows for 10 to 14: the sizes 10 and 11 computed before the failure must not
    // have replaced any of them.
    EXPECT_EQ(w.ListeP.ListCount(), 5);
    EXPECT_EQ(w.ProbabilitesCourbe, probabilites);
    w.client()->grab().toImage().save(QString(DossierImages()) + "/varnoud_echec_" + (langue ? "en" : "fr") + ".png");

    // "1E309" as the prior effect is refused, never computed as 0.
    w.TexteInitiale(1).SetText("1E309");
    tkt::Clear();
    w.BoutonCalcule(1).Click();
    ASSERT_EQ(tkt::Shown().size(), 1u);
    const std::string debut = langue == 0 ? "« d0 » : « 1E309 » n'est pas un nombre" : "\"d0\": \"1E309\" is not a number";
    // rfind with position 0 tests for a prefix, so the rest of the message may vary.
    EXPECT_EQ(tkt::Shown()[0].text.rfind(debut, 0), 0u) << tkt::Shown()[0].text;
    EXPECT_EQ(w.TexteInitiale(1).Text(), "1E309");

    echoue = false;
    w.TexteInitiale(1).SetText("0");
    tkt::Clear();
    w.BoutonCalcule(1).Click();
    EXPECT_TRUE(tkt::Shown().empty());
    // Sizes 10 to 16 give seven rows, which shows that the failures left nothing behind that
    // blocks a later computation.
    EXPECT_EQ(w.ListeP.ListCount(), 7);
    EXPECT_EQ(w.TexteEffectif(2).Text(), "16");
  }
}

}  // namespace
