/*
 * Checks the dialog that turns a test result (F, t, a level p, sums of squares or mean squares)
 * into the scale when the effect is given, or into the effect when the scale is given. Each test
 * opens a window in some mode, clicks its options button, and drives the modal dialog from a
 * callback that runs while that click is still waiting. Button 0 computes and shows results inside
 * the dialog, while button 1 also writes them to the window and closes the dialog on success. The
 * tests lean on shared state: the active window number, the current language, the recorded message
 * boxes and the scale sign globals.
 */
#include "app/means/windows/scale_dialog.h"

#include <QDir>
#include <QImage>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTimer>
#include <cmath>
#include <functional>

#include "app/distributions/codes/distribution_codes.h"
#include "app/distributions/tests/built_libraries.h"
#include "app/mainwindow/options.h"
#include "app/means/windows/tests/means_window_fixture.h"
#include "app/mainwindow/window_model.h"
#include "app/means/windows/means_window.h"
#include "app/platform/toolkit/dialogs.h"
#include "app/platform/toolkit/keys.h"
#include "app/support/number_display.h"
#include "app/support/text_helpers.h"
#include "app/support/windows/key_filters.h"
#include "app/support/windows/main_window_seams.h"
#include "testing/picture_folder.h"

namespace tk = tarvo::tk;
namespace tkt = tarvo::tk::testing;

namespace {

// Stands in for the list window: picks item `choix` (0: closed without a choice).
class ListeFactice : public FenetreListeGene {
 public:
  tk::Form& Feuille() override { return form; }
  void InitListeGene(const std::string& m, int16_t page) override {
    mode = m;
    pageAide = page;
  }
  tk::ListBox& Liste() override { return liste; }
  void FixeTitre(const std::string&) override {}
  tk::Form form{"ListeGene", tk::FormKind::Dialog};
  // Built on the address of `form`, so it must stay declared after it: members are constructed in
  // declaration order.
  tk::ListBox liste{&form, "Liste"};
  std::string mode;
  // Starts at -1 so that a later 0 proves the dialog really passed a help page.
  int pageAide = -1;
};

// Fixture that adds to the window fixture a way to run code inside the modal dialog, plus
// shortcuts for filling it in and reading its messages.
class ScaleDialog : public MeansWindowTest {
 protected:
  void TearDown() override {
    if (DialogueEchelle().Loaded()) DialogueEchelle().Unload();
    MeansWindowTest::TearDown();
    // The balanced designs test points this global at a local object, so it is cleared to keep a
    // dead pointer out of the next test.
    FenetresPrincipales.ListeGene = nullptr;
  }
  Quilvar& Ouvre(int mode) {
    Quilvar& w = MeansWindowTest::Ouvre();
    // For 8 no entry option is clicked, and the window stays in the mode it opened with.
    if (mode != 8) w.Entree(mode).Click();
    return w;
  }
  // Opens the dialog from the window's button, as a click there would (the
  // click activates the window first); `act` runs inside, and a dialog still
  // open afterwards is closed with its close button.
  void Dialogue(Quilvar& w, const std::function<void(PIFEchelle&)>& act) {
    NumeroMoyennes = w.Numero();
    // Queued before the click because the click does not return until the modal dialog closes; the
    // dialog's own event loop fires the timer. `act` is copied into the lambda, but whatever it
    // captured by reference stays alive, since the caller is still blocked in the click.
    QTimer::singleShot(0, [act] {
      PIFEchelle& d = DialogueEchelle();
      act(d);
      // A successful write-back has already unloaded the dialog, hence the test. A failed ASSERT
      // inside `act` leaves only `act`, so this line still runs and the test does not hang on an
      // open dialog.
      if (d.Loaded() && d.Visible()) d.BoutonFermer.Click();
    });
    w.BoutonOptions.Click();
  }
  // Fills in the degrees of freedom, then the option, then its value. The order matters: a first
  // degree of freedom other than 1 disables some options and moves the choice back to option 2, so
  // setting it last could undo the option.
  static void Saisit(PIFEchelle& d, const char* dl1, const char* dl2, int k, const char* v) {
    d.Dl1(1).SetText(dl1);
    d.Dl1(2).SetText(dl2);
    d.OptionEntree(k).SetValue(true);
    d.Don(k).SetText(v);
  }
  // Needs at least one box recorded since the last Clear.
  static const tkt::ShownBox& Dernier() { return tkt::Shown().back(); }
};

TEST_F(ScaleDialog, FirstOpeningAndCaptionsInBothLanguages) {
  Francais();
  Quilvar& w = Ouvre(6);
  Dialogue(w, [&](PIFEchelle& d) {
    EXPECT_EQ(d.Caption(), "Calcul à partir de sc/cm... (une seule variable)");
    EXPECT_TRUE(d.IsModal());
    EXPECT_TRUE(d.OptionEntree(2).Value());
    EXPECT_EQ(d.OptionEntree(2).Caption(), "&Rapport F");
    EXPECT_TRUE(d.OptionCalcul(0).Value());
    EXPECT_EQ(d.OptionCalcul(0).Caption(), w.EtiEff.Caption());
    EXPECT_EQ(d.OptionCalcul(1).Caption(), "échelle e=bs");
    for (int k = 2; k <= 11; ++k) EXPECT_EQ(d.Don(k).Text(), "") << k;
    EXPECT_EQ(d.TxtEntree(2).Text(), "1");
    EXPECT_EQ(d.ListeComparaisons.ListCount(), 7);
    EXPECT_EQ(d.ListeComparaisons.ListIndex(), 1);
    EXPECT_EQ(d.ListeComparaisons.List(3), "S×O2: Comparaison O");
    EXPECT_EQ(d.EtiEt(0).Caption(), "et");
    EXPECT_EQ(d.CadreConstanteb.Caption(), "plans de base équilibrés: calcul de la constante b");
    EXPECT_EQ(d.BoutonCalcule(0).Caption(), w.BoutonCalcule.Caption());
    EXPECT_EQ(d.BoutonCalculerb.Caption(), "c&Alculer b");
    EXPECT_FALSE(d.Cadreseta.Visible());
    int f1 = tk::vbKeyF1;
    d.KeyDown(f1, 0);
    EXPECT_EQ(d.HelpContextID(), 5001);
  });
  Quilvar& c = Ouvre(8);
  Dialogue(c, [](PIFEchelle& d) {
    EXPECT_EQ(d.CadreConstanteb.Caption(), "plans de base équilibrés: calcul des constantes b et a");
    EXPECT_EQ(d.BoutonCalculerb.Caption(), "c&Alculer b et a");
    EXPECT_EQ(d.OptionCalcul(1).Caption(), "constante b");
    EXPECT_TRUE(d.Cadreseta.Visible());
  });
  f_.MenuLangue(1).Click();
  Quilvar& e = Ouvre(6);
  Dialogue(e, [](PIFEchelle& d) {
    EXPECT_EQ(d.Caption(), "Compute from ss/ms... (a single variable)");
    EXPECT_EQ(d.BoutonFermer.Caption(), "c&Ancel");
    EXPECT_EQ(d.OptionEntree(9).Caption(), "one-tailed le&Vel p/&2 <");
    EXPECT_EQ(d.EtiEty.Caption(), "st &Deviation s");
    EXPECT_EQ(d.EtiEt(1).Caption(), "and");
    EXPECT_EQ(d.ListeComparaisons.List(6), "S<G2>×O2: Comparison G.O");
    EXPECT_EQ(d.CadreConstanteb.Caption(), "basic balanced designs: compute constant b");
  });
  Quilvar& e8 = Ouvre(8);
  Dialogue(e8, [](PIFEchelle& d) {
    EXPECT_EQ(d.CadreConstanteb.Caption(), "basic balanced designs: compute constants b and a");
  });
}

// References: R's 2*(1-pt(2, 20)) = 0.0592655354 and qt(0.975, 20) = 2.08596344727.
TEST_F(ScaleDialog, DerivationsShowEveryFormOfTheInput) {
  Quilvar& w = Ouvre(6);
  // Effect and scale boxes of the window before the dialog opens; button 0 must leave both as they
  // were.
  const std::string avant = w.Don(1).Text() + "|" + w.Don(4).Text();
  Dialogue(w, [](PIFEchelle& d) {
    // F = 4 with 1 and 20 degrees of freedom gives t = sqrt(4) = 2, so the scale is effect / t = 2
    // / 2 = 1. The two-tailed level is 0.059266 and the one-tailed level is half of it, 0.029633.
    Saisit(d, "1", "20", 2, "4");
    d.TxtEntree(0).SetText("2");
    d.BoutonCalcule(0).Click();
    EXPECT_EQ(d.CadreOptionCalcul(1).Caption(), "1.000000");
    EXPECT_EQ(d.Don(3).Text(), "2.000000");
    EXPECT_EQ(d.Don(4).Text(), "0.059266");
    EXPECT_EQ(d.Don(5).Text(), "0.029633");
    // F carries no sign, so t takes the sign of the effect: an effect of -2 gives t = -2.
    d.TxtEntree(0).SetText("-2");
    d.BoutonCalcule(0).Click();
    EXPECT_EQ(d.Don(3).Text(), "-2.000000");
    d.OptionEntree(3).SetValue(true);
    d.Don(3).SetText("-2");
    d.BoutonCalcule(0).Click();
    EXPECT_EQ(d.Don(2).Text(), "4.000000");
    // The box that was typed in keeps its text, while the derived ones are rewritten with six
    // decimals: F becomes (-2)² = 4.000000.
    EXPECT_EQ(d.Don(3).Text(), "-2");
    // From here the scale is given and the effect is derived as t × scale. A level of 0.05 gives t
    // = 2.085963, times 1.
    d.OptionCalcul(1).SetValue(true);
    d.TxtEntree(1).SetText("1");
    d.OptionEntree(4).SetValue(true);
    d.Don(4).SetText("0.05");
    d.BoutonCalcule(0).Click();
    EXPECT_EQ(d.CadreOptionCalcul(0).Caption(), "2.085963");
    // A typed t brings its own sign, so the effect is -2.5 × 1 = -2.5.
    d.OptionEntree(3).SetValue(true);
    d.Don(3).SetText("-2.5");
    d.BoutonCalcule(0).Click();
    EXPECT_EQ(d.CadreOptionCalcul(0).Caption(), "-2.500000");
    // Mean squares 18 and 4 are multiplied by their degrees of freedom to give the sums of
    // squares: 18 × 1 = 18 and 4 × 10 = 40.
    Saisit(d, "1", "10", 7, "18");
    d.Don(11).SetText("4");
    d.BoutonCalcule(0).Click();
    EXPECT_EQ(d.Don(6).Text(), "18.000000");
    EXPECT_EQ(d.Don(10).Text(), "40.000000");
    EXPECT_TRUE(d.Visible());
  });
  EXPECT_EQ(w.Don(1).Text() + "|" + w.Don(4).Text(), avant);
  EXPECT_EQ(w.BoutonOptions.Tag(), "");
}

TEST_F(ScaleDialog, RefusalsKeepTheDialogOpenAndTheWindowUntouched) {
  for (int langue : {0, 1}) {
    if (langue == 0) Francais();
    else f_.MenuLangue(1).Click();
    const bool fr = langue == 0;
    Quilvar& w = Ouvre(6);
    // A marker value: finding it again after all the refusals shows that nothing was written back.
    w.Don(1).SetText("5");
    struct Cas {
      int k;
      const char *v, *titre;
    };
    // Each entry sits on an excluded bound. p = 1, or its half 0.5, and F = 0 all mean t = 0, by
    // which the effect cannot be divided, and p = 0 would need an infinite t. An empty box is read
    // as 0 and reported as such.
    const Cas cas[] = {{4, "1", fr ? "'Seuil p' = 1" : "'Level p' = 1"},
                       {4, "0", fr ? "'Seuil p' = 0" : "'Level p' = 0"},
                       {4, "", fr ? "'Seuil p' = 0" : "'Level p' = 0"},
                       {5, "0.5", fr ? "'Seuil unilatéral p/2' = 0.5" : "'One-tailed level p/2' = 0.5"},
                       {2, "0", fr ? "'Rapport f' = 0" : "'F ratio' = 0"}};
    Dialogue(w, [&](PIFEchelle& d) {
      for (const Cas& c : cas) {
        Saisit(d, "1", "20", c.k, c.v);
        tkt::Clear();
        d.BoutonCalcule(1).Click();
        ASSERT_EQ(tkt::Shown().size(), 1u);
        EXPECT_EQ(Dernier().text, fr ? "valeur inadmissible" : "improper value");
        EXPECT_EQ(Dernier().title, c.titre);
        EXPECT_TRUE(d.Visible());
      }
      auto message = [&](const std::function<void()>& prepare, int button) {
        prepare();
        tkt::Clear();
        d.BoutonCalcule(button).Click();
        EXPECT_TRUE(d.Visible());
        return tkt::Shown().empty() ? std::string("<none>") : Dernier().text;
      };
      EXPECT_EQ(message([&] { Saisit(d, "1", "", 2, "4"); }, 1),
                fr ? "définissez les degrés de liberté" : "define the degrees of freedom");
      EXPECT_EQ(message([&] {
                  Saisit(d, "1", "20", 2, "4");
                  d.TxtEntree(0).SetText("0");
                }, 1),
                fr ? "définissez l'effet" : "define the effect");
      EXPECT_EQ(message([&] {
                  d.OptionCalcul(1).SetValue(true);
                  d.TxtEntree(1).SetText("0");
                }, 1),
                fr ? "définissez l'échelle" : "define the scale");
      // The scale is put back to 1 so that the zero count is the only thing left to refuse.
      d.TxtEntree(1).SetText("1");
      d.TexteEffectif.SetText("0");
      tkt::Clear();
      d.BoutonCalculerb.Click();
      ASSERT_EQ(tkt::Shown().size(), 1u);
      EXPECT_EQ(Dernier().text, fr ? "effectif nul" : "the count is zero");
      d.OptionCalcul(0).SetValue(true);
      d.TxtEntree(0).SetText("2");
      Saisit(d, "1", "10", 6, "18");
      // A zero second sum of squares would put zero in the denominator of F.
      d.Don(10).SetText("0");
      message([] {}, 1);
      EXPECT_EQ(Dernier().title, fr ? "'Sommes-des-carrés du rapport f' = 0" : "'Sums of squares of the f ratio' = 0");
      // With zero as the first degrees of freedom, button 0 shows no message, whereas button 1
      // reports that the computation is impossible.
      Saisit(d, "0", "10", 6, "18");
      d.Don(10).SetText("40");
      EXPECT_EQ(message([] {}, 0), "<none>");
      EXPECT_EQ(message([] {}, 1), fr ? "problème..." : "problem...");
      EXPECT_EQ(Dernier().title, fr ? "Calcul à partir de sc/cm... (une seule variable): calcul impossible"
                                    : "Compute from ss/ms... (a single variable): unable to compute");
    });
    EXPECT_EQ(w.Don(1).Text(), "5");
    EXPECT_EQ(w.BoutonOptions.Tag(), "");
    // The same zero in the same box is named after the mode: the scale in mode 6, the constant b
    // in mode 7.
    Quilvar& b = Ouvre(7);
    Dialogue(b, [&](PIFEchelle& d) {
      d.Dl1(2).SetText("10");
      d.OptionCalcul(1).SetValue(true);
      d.TxtEntree(1).SetText("0");
      tkt::Clear();
      d.BoutonCalcule(1).Click();
      EXPECT_EQ(Dernier().text, fr ? "définissez la constante b" : "define the constant b");
    });
    Quilvar& c = Ouvre(8);
    Dialogue(c, [&](PIFEchelle& d) {
      Saisit(d, "1", "10", 6, "18");
      d.Don(10).SetText("40");
      d.TxtEntree(0).SetText("3");
      // Box 2 holds the constant a, and mode 8 refuses a zero there even though the sums of
      // squares and the effect are valid.
      d.TxtEntree(2).SetText("0");
      tkt::Clear();
      d.BoutonCalcule(1).Click();
      EXPECT_EQ(Dernier().text, fr ? "définissez la constante a" : "define the constant a");
    });
    for (Quilvar* q : {&w, &b, &c}) q->BoutonFermer(0).Click();
  }
}

// In effect+scale mode the window takes its scale from its test box: the scale
// written back stays, with the t it implies, and the window computes from it.
// t(22) = 2.40 with d = 3.1 gives e = 3.1 / 2.4.
TEST_F(ScaleDialog, EffectAndScaleModeKeepsTheScaleWrittenBack) {
  Quilvar& w = Ouvre(6);
  ASSERT_TRUE(w.CaseTest.Visible() && w.CaseTest.Checked());
  Dialogue(w, [](PIFEchelle& d) {
    Saisit(d, "1", "22", 3, "2.40");
    d.OptionCalcul(0).SetValue(true);
    d.TxtEntree(0).SetText("3.1");
    d.BoutonCalcule(1).Click();
    EXPECT_FALSE(d.Loaded());
  });
  EXPECT_EQ(w.Don(1).Text(), "3.1");
  EXPECT_EQ(w.Don(3).Text(), "22");
  // The scale is 3.1 / 2.4, about 1.291667, and box 0 of the window must show the t of 2.4 that
  // goes with it.
  EXPECT_NEAR(LitNombre(w.Don(4)), 3.1 / 2.4, 1e-6);
  EXPECT_NEAR(LitNombre(w.Don(0)), 2.4, 1e-9);
  tkt::Clear();
  w.BoutonCalcule.Click();
  // The front() in the failure text is evaluated only when the check fails, that is, when there is
  // a box to read.
  EXPECT_TRUE(tkt::Shown().empty()) << tkt::Shown().front().text;
  EXPECT_TRUE(w.CadreCourbe(1).Visible());
}

TEST_F(ScaleDialog, CompleteModeWritesBackBAndS) {
  Quilvar& w = Ouvre(8);
  // Both display choices are moved off 0 so that finding them at 0 afterwards proves the
  // write-back reset them.
  w.OptionAfficheb(1).SetValue(true);
  w.OptionAfficheEty(1).SetValue(true);
  Dialogue(w, [](PIFEchelle& d) {
    EXPECT_TRUE(d.OptionEntree(6).Value());
    // F, t and the levels depend only on a ratio, so s cannot be recovered from them; this mode
    // therefore starts on the sums of squares and disables those options.
    for (int k = 2; k <= 5; ++k) EXPECT_FALSE(d.OptionEntree(k).Enabled()) << k;
    EXPECT_FALSE(d.OptionEntree(8).Visible());
    EXPECT_FALSE(d.OptionEntree(9).Visible());
    // s = sqrt(40 / 10) = 2 and t = sqrt(18 / 4) = 2.1213, so b = 3 / (2.1213 × 2) = 0.707107.
    Saisit(d, "1", "10", 6, "18");
    d.Don(10).SetText("40");
    d.TxtEntree(0).SetText("3");
    d.BoutonCalcule(0).Click();
    EXPECT_EQ(d.CadreOptionCalcul(1).Caption(), "0.707107");
    EXPECT_EQ(d.CadreOptionCalcul(2).Caption(), "2.000000");
    d.BoutonCalcule(1).Click();
    EXPECT_FALSE(d.Loaded());
  });
  EXPECT_EQ(w.Don(1).Text(), "3");
  // The window receives b at full precision, not the six decimals shown in the dialog.
  EXPECT_NEAR(LitNombre(w.Don(4)), 3 / std::sqrt(18.0), 1e-12);
  EXPECT_EQ(w.Don(2).Text(), "2");
  EXPECT_EQ(w.Don(3).Text(), "10");
  EXPECT_TRUE(w.OptionAfficheb(0).Value());
  EXPECT_TRUE(w.OptionAfficheEchelle(0).Value());
  EXPECT_TRUE(w.OptionAfficheEty(0).Value());
  EXPECT_EQ(w.BoutonOptions.Tag(), "");
  // The window computed again and drew its curves.
  EXPECT_TRUE(w.Enonces.Visible());
}

// qf(0.95, 1, 20) = qt(0.975, 20)² with R's qt(0.975, 20) = 2.08596344727.
TEST_F(ScaleDialog, UpperBoundOfTheLevelMarksTheScale) {
  Quilvar& w = Ouvre(6);
  Dialogue(w, [](PIFEchelle& d) {
    // A level below 0.05 means t is above 2.085963, so the scale is below 2 / 2.085963 = 0.958790.
    // The result is an upper bound, which the "<" label, the check box and the sign globals all
    // have to show.
    Saisit(d, "1", "20", 8, "0.05");
    d.TxtEntree(0).SetText("2");
    d.BoutonCalcule(0).Click();
    EXPECT_TRUE(d.EtiInf.Visible());
    EXPECT_EQ(d.Don(9).Text(), "0.025000");
    EXPECT_EQ(d.CadreOptionCalcul(1).Caption(), FormateNombre(2 / 2.08596344727, 6));
    EXPECT_EQ(d.CadreOptionCalcul(1).Caption(), "0.958790");
    d.BoutonCalcule(1).Click();
  });
  EXPECT_EQ(w.CaseMajorant.Value(), tk::vbChecked);
  EXPECT_EQ(w.CaseMajorant.ForeColor(), tk::RGB(0, 0, 128));
  EXPECT_EQ(SigneEchelle, "<");
  EXPECT_EQ(SigneEchelleInverse, ">");
  Dialogue(w, [](PIFEchelle& d) {
    EXPECT_TRUE(d.OptionEntree(8).Value());
    // An exact F replaces the bound kept from the previous opening, so the mark must go away and
    // the sign must return to "=".
    Saisit(d, "1", "20", 2, "4");
    d.BoutonCalcule(1).Click();
  });
  EXPECT_EQ(w.CaseMajorant.Value(), tk::vbUnchecked);
  EXPECT_EQ(SigneEchelle, "=");
  Dialogue(w, [&](PIFEchelle& d) {
    d.OptionCalcul(1).SetValue(true);
    d.TxtEntree(1).SetText("1");
    Saisit(d, "1", "20", 2, "4");
    // Read before the click, because a successful write-back unloads the dialog.
    const std::string titre = FormateLibelle(d.OptionCalcul(0).Caption(), 0);
    tkt::Clear();
    d.BoutonCalcule(1).Click();
    ASSERT_FALSE(tkt::Shown().empty());
    EXPECT_EQ(tkt::Shown().front().title, titre);
    EXPECT_EQ(titre, "effect d");
    // The effect is sqrt(4) × 1 = 2, but F cannot tell +2 from -2, so the user is asked to check
    // the sign.
    EXPECT_EQ(tkt::Shown().front().text, "the effect found is positive: change its sign if the observed effect is negative");
  });
  EXPECT_EQ(w.Don(1).Text(), "2");
}

TEST_F(ScaleDialog, BalancedDesignsGiveBAndA) {
  ListeFactice liste;
  FenetresPrincipales.ListeGene = &liste;
  Quilvar& w = Ouvre(8);
  Dialogue(w, [&](PIFEchelle& d) {
    d.OptionCalcul(1).SetValue(true);
    EXPECT_TRUE(d.CadreConstanteb.Visible());
    d.TexteEffectif.SetText("10");
    int montres = 0;
    // Answers the list as a user would. The timer is queued before the click, which waits while
    // the list is open; the tag carries the chosen item, an empty tag means no choice, and hiding
    // the form ends the wait.
    auto choisit = [&](int k) {
      QTimer::singleShot(0, [&liste, &montres, k] {
        montres = liste.liste.ListCount();
        liste.form.SetTag(k ? std::to_string(k) : "");
        liste.form.Hide();
      });
      d.BoutonCalculerb.Click();
    };
    choisit(3);
    EXPECT_EQ(liste.mode, "n");
    EXPECT_EQ(liste.pageAide, 0);
    EXPECT_EQ(montres, 7);
    // With a count of 10 this design gives b = sqrt(2 / 10) = 0.4472 and a = 1.
    EXPECT_NEAR(LitNombre(d.TxtEntree(1)), 0.4472135955, 1e-10);
    EXPECT_EQ(d.TxtEntree(2).Text(), "1");
    choisit(4);
    // This design gives b = sqrt(1 / 10) = 0.3162 and a = sqrt(2); the product a × b is the same
    // 0.4472 as for the previous one.
    EXPECT_NEAR(LitNombre(d.TxtEntree(1)), std::sqrt(0.1), 1e-12);
    EXPECT_NEAR(LitNombre(d.TxtEntree(2)), 1.4142135624, 1e-10);
    const std::string b = d.TxtEntree(1).Text(), a = d.TxtEntree(2).Text();
    // Closing the list without a choice must leave both constants alone.
    choisit(0);
    EXPECT_EQ(d.TxtEntree(1).Text(), b);
    EXPECT_EQ(d.TxtEntree(2).Text(), a);
  });
}

TEST_F(ScaleDialog, KeptValuesByWindowNumber) {
  Quilvar& w1 = Ouvre(6);
  Quilvar& w2 = Ouvre(6);
  w1.Don(3).SetText("12");
  // Leaves through the close button: the entries are remembered for the next opening although
  // nothing goes to the window.
  Dialogue(w1, [](PIFEchelle& d) {
    Saisit(d, "1", "20", 7, "18");
    d.Don(11).SetText("4");
    d.OptionCalcul(1).SetValue(true);
    d.TexteEffectif.SetText("7");
    d.TxtEntree(2).SetText("2");
  });
  EXPECT_EQ(w1.Don(3).Text(), "12");
  Dialogue(w1, [](PIFEchelle& d) {
    EXPECT_TRUE(d.OptionEntree(7).Value());
    EXPECT_EQ(d.Don(7).Text(), "18");
    EXPECT_EQ(d.Don(11).Text(), "4");
    EXPECT_TRUE(d.OptionCalcul(1).Value());
    EXPECT_EQ(d.TexteEffectif.Text(), "7");
    EXPECT_EQ(d.TxtEntree(2).Text(), "2");
    // The degrees of freedom are the exception: they are read again from the window at each
    // opening, so its 12 wins over the 20 typed earlier.
    EXPECT_EQ(d.Dl1(2).Text(), "12");
    d.OptionEntree(4).SetValue(true);
    d.Don(4).SetText("0.05");
  });
  // Another window number starts from the initial values, and opening the dialog there must not
  // disturb what is kept for the first window.
  Dialogue(w2, [](PIFEchelle& d) {
    EXPECT_TRUE(d.OptionEntree(2).Value());
    EXPECT_TRUE(d.OptionCalcul(0).Value());
    EXPECT_EQ(d.Don(2).Text(), "");
    EXPECT_EQ(d.TxtEntree(2).Text(), "1");
  });
  Dialogue(w1, [](PIFEchelle& d) {
    EXPECT_TRUE(d.OptionEntree(4).Value());
    EXPECT_EQ(d.Don(4).Text(), "0.05");
  });
  // A window above the kept range opens with the first values and keeps nothing.
  NumeroMoyennes = int16_t(MaxFenetresAnalyse + 1);
  // The window array has to grow before this index can be used.
  FenetresMoyennes.Agrandit(NumeroMoyennes);
  auto& a = dynamic_cast<Quilvar&>(FenetresMoyennes(NumeroMoyennes));
  a.Load();
  a.Entree_Click(6);
  // The first pass changes the choices; the second must find the initial values again.
  for (int fois = 0; fois < 2; ++fois)
    Dialogue(a, [](PIFEchelle& d) {
      EXPECT_TRUE(d.OptionEntree(2).Value());
      EXPECT_TRUE(d.OptionCalcul(0).Value());
      EXPECT_EQ(d.Don(2).Text(), "");
      d.OptionEntree(3).SetValue(true);
      d.Don(3).SetText("2");
    });
  // The window above the range must not have overwritten the values of the first one either.
  Dialogue(w1, [](PIFEchelle& d) { EXPECT_TRUE(d.OptionEntree(4).Value()); });
}

TEST_F(ScaleDialog, ModesAndDegreesOfFreedomShapeTheInputs) {
  Francais();
  Quilvar& w = Ouvre(6);
  Dialogue(w, [&](PIFEchelle& d) {
    d.OptionEntree(3).SetValue(true);
    // t and the one-tailed levels exist only with 1 as the first degree of freedom. With 2 they
    // are disabled, the chosen t gives way to F, and the effect is labelled as a magnitude.
    d.Dl1(1).SetText("2");
    EXPECT_TRUE(d.OptionEntree(2).Value());
    for (int k : {3, 5, 9}) EXPECT_FALSE(d.OptionEntree(k).Enabled()) << k;
    EXPECT_TRUE(d.OptionCalcul(0).Caption().ends_with(":grandeur")) << d.OptionCalcul(0).Caption();
    d.Dl1(1).SetText("1");
    EXPECT_TRUE(d.OptionEntree(9).Enabled());
    // The scroll bar value is a step, not a position: it is applied to the box and the bar returns
    // to 0. The degrees of freedom do not go below 1, nor the count below 0.
    d.AscDl1(1).SetValue(-1);
    EXPECT_EQ(d.Dl1(1).Text(), "1");
    EXPECT_EQ(d.AscDl1(1).Value(), 0);
    d.Dl1(2).SetText("1");
    d.AscDl1(2).SetValue(1);
    EXPECT_EQ(d.Dl1(2).Text(), "2");
    d.TexteEffectif.SetText("0");
    d.Ascenseur.SetValue(-1);
    EXPECT_EQ(LitNombre(d.TexteEffectif), 0);
    // The scale given hides the upper bounds; a kept bound becomes the F ratio.
    d.OptionEntree(8).SetValue(true);
    d.OptionCalcul(1).SetValue(true);
    EXPECT_FALSE(d.OptionEntree(8).Visible());
    EXPECT_TRUE(d.OptionEntree(2).Value());
    EXPECT_FALSE(d.CadreConstanteb.Visible());
    // Typing in a value box chooses its option.
    int key = '5';
    // Box 10 has no option of its own; it is the second value of option 6.
    d.Don(10).KeyDown(key, 0);
    EXPECT_TRUE(d.OptionEntree(6).Value());
    // An operation icon dropped on a box applies its operation there.
    EXPECT_FALSE(d.operation(2).Picture().isNull());
    d.Don(6).SetText("16");
    // Pressing the icon records which operation is being dragged, so it must come before the drop.
    // Here 16 becomes 4, its square root.
    d.operation(2).MouseDown(1, 0, 0, 0);
    EXPECT_EQ(TypeOperation, 2);
    d.Don(6).DragDrop(d.operation(2), 0, 0);
    EXPECT_EQ(d.Don(6).Text(), "4");
  });
  // When the window hides its degrees of freedom, the dialog still shows the first one but does
  // not let it be changed.
  w.CadreDegres.SetVisible(false);
  Dialogue(w, [](PIFEchelle& d) {
    EXPECT_TRUE(d.Dl1(1).Visible());
    EXPECT_FALSE(d.Dl1(1).Enabled());
    EXPECT_FALSE(d.AscDl1(1).Enabled());
  });
}

TEST_F(ScaleDialog, SavesPicturesOfTheDialog) {
  // QImage::save does not create missing folders.
  QDir().mkpath(DossierImages());
  // English comes first because the loop only ever switches to French; in the other order both
  // passes would be in French.
  for (int langue : {1, 0}) {
    if (langue == 0) Francais();
    for (int mode : {6, 8}) {
      Quilvar& w = Ouvre(mode);
      Dialogue(w, [&](PIFEchelle& d) {
        // Mode 8 accepts sums of squares but hides the upper bound options, so each mode is filled
        // in with a kind of input it offers.
        Saisit(d, "1", "10", mode == 8 ? 6 : 8, mode == 8 ? "18" : "0.05");
        if (mode == 8) d.Don(10).SetText("40");
        d.TxtEntree(0).SetText("3");
        d.BoutonCalcule(0).Click();
        const QString nom = QString(DossierImages()) + "/pifechelle_mode" + QString::number(mode) + "_" +
                            (langue ? "en" : "fr") + ".png";
        // The picture has to be taken inside the callback, while the dialog is still on screen.
        EXPECT_TRUE(d.window()->grab().toImage().save(nom));
      });
      w.BoutonFermer(0).Click();
    }
  }
}

}  // namespace
