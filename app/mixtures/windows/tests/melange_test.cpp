// The tutor windows through the main window's tutor menu, offscreen. The
// computed values were checked against mpmath at 30 digits (see the engine's
// tests); here they are read back through the window's list and panel.
#include "app/mixtures/windows/melange.h"

#include <QDir>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "app/distributions/codes/distribution_codes.h"
#include "app/distributions/special/elemfn_library.h"
#include "app/distributions/special/sfcore_library.h"
#include "app/mainwindow/tests/fixture.h"
#include "app/mixtures/mixture_computation.h"
#include "app/platform/toolkit/keys.h"
#include "app/support/text_helpers.h"
#include "app/support/windows/key_filters.h"
#include "testing/form_snapshot.h"
#include "testing/picture_folder.h"

namespace tk = tarvo::tk;
namespace tkt = tarvo::tk::testing;

namespace {

// The comma expression runs both folder calls while globals are initialised, before any test body;
// the constant itself only carries true.
const bool kLibraries = (SetSfcoreFolder(TARVO_BIN_DIR), SetElemfnFolder(TARVO_BIN_DIR), true);

// Fixture that drives the tutor windows by calling their event handlers directly. The windows,
// their places and the dialog are globals that outlive a test, so SetUp resets them and TearDown
// lets them go.
class Tuteur : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    InitialiseCodesDistributions();
    InstalleFenetresMelange();
    FenetresMelange.clear();
    // The dialog serves the whole run: each test starts from its first opening.
    FeuilleMelangeMoyenne().SauveDon = {};
    FeuilleMelangeMoyenne().SauveOptionEty = 0;
    // One place per family, numbered 1 to 5. The tests read 0 for a closed window and -1 for an
    // open one, so all start closed, and this is done before the main window starts.
    EmplacementsMelange.RedimensionneEnGardant(1, 5);
    for (int i = 1; i <= 5; ++i) EmplacementsMelange(i) = 0;
    Demarre(f_);
  }
  void TearDown() override {
    // An error that no handler trapped shows its box: none may.
    for (const tkt::ShownBox& b : tkt::Shown()) EXPECT_EQ(b.text.rfind("Run-time error", 0), std::string::npos) << b.text;
    MainWindowTest::TearDown();
    FenetresMelange.clear();
    // This plain pointer would otherwise still name a window that the line above has let go.
    FenetresSeules.Melange = nullptr;
  }
  // Opens family CF as the user does, through the menu. The windows are indexed by family number;
  // at() throws if the menu made no such entry, and the cast throws if the window is of another
  // class, so a failed opening cannot pass unnoticed.
  Melange& Ouvre(int CF) {
    f_.MenuDidac(CF).Click();
    return dynamic_cast<Melange&>(*FenetresMelange.at(size_t(CF)));
  }
  static std::vector<std::string> Lignes(Melange& w) {
    std::vector<std::string> l;
    for (int i = 0; i < w.ListeResultats.ListCount(); ++i) l.push_back(w.ListeResultats.List(i));
    return l;
  }
  // The whole line has to match, leading spaces included, which is why the expected texts below
  // keep their indentation.
  static bool Liste(Melange& w, const std::string& ligne) {
    const auto l = Lignes(w);
    return std::find(l.begin(), l.end(), ligne) != l.end();
  }
  // Typing into a box as the user does: focus, text, leaving.
  static void Tape(Melange& w, int colonne, int ligne, const std::string& texte) {
    // Any column other than 1 or 2 means the third, derived one.
    tk::ControlArray<tk::TextBox>& a = colonne == 1 ? w.Param1 : colonne == 2 ? w.Param2 : w.Param3;
    a(ligne).GotFocus();
    a(ligne).SetText(texte);
    a(ligne).LostFocus();
  }
  // Row 11 holds the data. The box that enables it is set only when needed, so repeated calls in
  // one window do not raise its event again.
  static void Donnees(Melange& w, const std::string& x1, const std::string& x2) {
    if (w.CaseDonnees.Value() != tk::vbChecked) w.CaseDonnees.SetValue(tk::vbChecked);
    Tape(w, 1, 11, x1);
    Tape(w, 2, 11, x2);
  }
  frmMdi f_;
};

// Checks the state of a window that has no saved inputs: captions, row layout, single mode on row
// 1 and no results yet.
TEST_F(Tuteur, FirstBinomialOpening) {
  f_.MenuLangue(0).Click();
  Melange& w = Ouvre(1);
  EXPECT_EQ(EmplacementsMelange(1), -1);
  EXPECT_EQ(w.Caption(), "Nimoret - Echantillonnage binomial");
  EXPECT_EQ(w.Famille, "b");
  for (int k = 1; k <= 10; ++k) {
    EXPECT_EQ(w.Poids(k).Text(), "1") << k;
    // Read back to the pixel: 15 twips.
    EXPECT_NEAR(w.Param1(k).Top(), w.Param1(1).Top() + 320 * (k - 1), 8) << k;
    EXPECT_EQ(w.OptionDistribution(k).Caption(), "& " + std::to_string(k));
    EXPECT_EQ(w.CaseDistribution(k).Caption(), "&" + std::to_string(k));
  }
  // The data row stands apart from the priors, 420 twips below row 10 instead of 320.
  EXPECT_NEAR(w.Param1(11).Top(), w.Param1(10).Top() + 420, 8);
  EXPECT_EQ(w.CaseDonnees.Top(), w.Param1(11).Top());
  EXPECT_TRUE(w.CaseMelange(0).Value());
  EXPECT_TRUE(w.OptionDistribution(1).Value());
  // In single mode only the chosen row can be typed in, so row 2 is disabled while row 1 is open.
  EXPECT_FALSE(w.Param1(2).Enabled());
  EXPECT_TRUE(w.Param1(1).Enabled());
  EXPECT_FALSE(w.CadreCourbe.Visible());
  EXPECT_EQ(w.ListeResultats.ListCount(), 0);
  EXPECT_EQ(w.OptionFinale(1).Caption(), "prédicti&Ve n =");
  // The tag holds the caption without its final "n =".
  EXPECT_EQ(w.OptionFinale(1).Tag(), "prédicti&Ve");
  EXPECT_EQ(w.CaseMelange(1).Caption(), "mé&Lange de densités : bêta");
  EXPECT_TRUE(w.BoutonPermute.Visible());
  EXPECT_EQ(w.Courbe.BackColor(), tk::Colour(0xE8FFFD));
  EXPECT_NEAR(w.CadreDistributions.Height(), w.Param1(11).Top() + 400, 8);

  // A second choice brings it back without resetting it.
  Tape(w, 1, 1, "3");
  // Minimised first, so that the menu has to restore the window; the typed "3" and the unchanged
  // address show that no new window was made.
  w.SetWindowState(tk::vbMinimized);
  f_.MenuDidac(1).Click();
  EXPECT_EQ(w.WindowState(), tk::vbNormal);
  EXPECT_EQ(w.Param1(1).Text(), "3");
  EXPECT_EQ(FenetresMelange.at(1).get(), &w);
}

// Opens each family once and compares the texts and colours that depend on it. The rows mix both
// languages, so the captions must follow a language change made between two openings.
TEST_F(Tuteur, FamilyCaptionsAndColours) {
  struct Cas {
    int CF;
    int16_t langue;
    const char *caption, *jeffreys, *p1, *p2, *troisieme, *melange;
    tk::Colour fond;
    bool permute;
  };
  const Cas cas[] = {
      {1, 1, "Nimoret - Binomial sampling", "posterior / prior &Beta(1/2,1/2)", "1", "0", "n [sum]",
       "mi&Xture of : beta", tk::Colour(0xE8FFFD), true},
      {2, 0, "Nimoret - Echantillonnage binomial négatif", "finale / initiale &Bêta(0,1/2)", "1", "0", "n [somme]",
       "mé&Lange de densités : bêta", tk::Colour(0x80FFFF), true},
      {3, 0, "Nimoret - Echantillonnage gamma", "finale / initiale a=0 e=infini", "a (forme)", "e (échelle)", "1/e",
       "mé&Lange de densités : gamma", tk::Colour(0xECF2FF), false},
      {4, 1, "Nimoret - Normal sampling (known variance)", "posterior / &Uniform prior", "mean",
       "standard deviation", "variance", "mi&Xture of : normal", tk::Colour(0xFFFFF2), false},
      {5, 1, "Nimoret - Poisson sampling", "posterior / prior n=0 S=½", "n", "S (sum)", "S/n (mean)",
       "mi&Xture of : gamma", tk::Colour(0xABD9FE), false},
  };
  for (const Cas& c : cas) {
    // The menu is used only when the language differs from the row's, so rows 3 and 5 open without
    // a new choice.
    if (Langue != c.langue) f_.MenuLangue(c.langue).Click();
    Melange& w = Ouvre(c.CF);
    EXPECT_EQ(w.Caption(), c.caption);
    EXPECT_EQ(w.CaseJeffreys.Caption(), c.jeffreys) << c.CF;
    EXPECT_EQ(w.EtiqParametre(1).Caption(), c.p1) << c.CF;
    EXPECT_EQ(w.EtiqParametre(2).Caption(), c.p2) << c.CF;
    EXPECT_EQ(w.EtiqPositionEchelle.Caption(), c.troisieme) << c.CF;
    EXPECT_EQ(w.CaseMelange(1).Caption(), c.melange) << c.CF;
    EXPECT_EQ(w.CadreCourbe.BackColor(), c.fond) << c.CF;
    EXPECT_EQ(w.BoutonPermute.Visible(), c.permute) << c.CF;
    // Family 2 asks for s in its predictive caption, the other four for n.
    EXPECT_EQ(w.OptionFinale(1).Caption(), std::string(c.langue ? "predicti&Ve" : "prédicti&Ve") + (c.CF == 2 ? " s =" : " n ="));
    w.BoutonGo.Click();
  }
  // Family 4 is opened again for what only its data row shows: the tooltip on the deviation and,
  // once data are enabled, the button that leads to the sampling deviation dialog.
  Melange& n = Ouvre(4);
  EXPECT_EQ(n.Param2(11).ToolTipText(), "standard deviation of the sampling distribution of the mean");
  EXPECT_EQ(n.Param1(11).ToolTipText(), "moyenne de l'échantillon");
  n.CaseDonnees.SetValue(tk::vbChecked);
  EXPECT_TRUE(n.BoutonDonnees.Visible());
}

// Checks how typing in one column of row 1 rewrites another.
TEST_F(Tuteur, DerivedThirdBoxes) {
  struct Pas {
    // One step: type texte in colonne, then read column lue and expect attendu. Steps of a family
    // share one window, so each starts from the boxes the former ones left.
    int colonne;
    const char* texte;
    int lue;
    const char* attendu;
  };
  struct Cas {
    int CF;
    std::vector<Pas> pas;
  };
  const Cas cas[] = {
      {1, {{1, "3", 3, "3"}, {2, "4", 3, "7"}, {3, "5", 2, "2"}, {3, "2", 2, ""}}},
      {3, {{2, "4", 3, "0.25"}, {2, "0", 3, ""}}},
      {4, {{2, "2", 3, "4"}, {3, "9", 2, "3"}, {1, "-1.5", 1, "-1.5"}, {2, "-2", 2, "2"}, {2, "-2", 3, "4"}}},
      {5, {{1, "4", 1, "4"}, {2, "10", 3, "2.5"}, {2, "", 3, ""}, {3, "3", 2, "12"}}},
  };
  for (const Cas& c : cas) {
    Melange& w = Ouvre(c.CF);
    for (const Pas& p : c.pas) {
      Tape(w, p.colonne, 1, p.texte);
      tk::ControlArray<tk::TextBox>& a = p.lue == 1 ? w.Param1 : p.lue == 2 ? w.Param2 : w.Param3;
      EXPECT_EQ(a(1).Text(), p.attendu) << c.CF << " " << p.colonne << " " << p.texte;
    }
    w.BoutonGo.Click();
  }
}

TEST_F(Tuteur, WeightsNormalisingAndSwapping) {
  Melange& w = Ouvre(1);
  w.CaseMelange(1).SetValue(true);
  // Leaving a weight box repairs it: a negative weight loses its sign, and 0 or an empty text
  // becomes 1.
  for (const auto& [texte, attendu] : {std::pair{"-0.5", "0.5"}, {"0", "1"}, {"", "1"}}) {
    w.Poids(1).SetText(texte);
    w.Poids(1).LostFocus();
    EXPECT_EQ(w.Poids(1).Text(), attendu) << texte;
  }
  w.CaseDistribution(3).SetValue(tk::vbChecked);
  w.Poids(1).SetText("1");
  w.Poids(3).SetText("3");
  // Only the checked rows 1 and 3 count: 1/(1 + 3) = 0.25 and 3/(1 + 3) = 0.75. The unchecked rows
  // get 0 instead of their former 1.
  w.BoutonPoids.Click();
  EXPECT_EQ(w.Poids(1).Text(), "0.25");
  EXPECT_EQ(w.Poids(3).Text(), "0.75");
  for (int k : {2, 4, 5, 6, 7, 8, 9, 10}) EXPECT_EQ(w.Poids(k).Text(), "0") << k;
  // Set without LostFocus, which would turn 0 into 1. The checked weights now add up to 0, so
  // there is nothing to divide by and the 5 of unchecked row 2 has to stay.
  w.Poids(1).SetText("0");
  w.Poids(3).SetText("0");
  w.Poids(2).SetText("5");
  w.BoutonPoids.Click();
  EXPECT_EQ(w.Poids(2).Text(), "5");

  for (int k = 1; k <= 11; ++k) {
    w.Param1(k).SetText("a" + std::to_string(k));
    w.Param2(k).SetText("b" + std::to_string(k));
  }
  // The swap moves texts as they are, numbers or not, in all eleven rows, the data row included.
  w.BoutonPermute.Click();
  for (int k = 1; k <= 11; ++k) {
    EXPECT_EQ(w.Param1(k).Text(), "b" + std::to_string(k));
    EXPECT_EQ(w.Param2(k).Text(), "a" + std::to_string(k));
  }
}

TEST_F(Tuteur, ClosingKeepsTheInputsForTheNextOpening) {
  Melange& w = Ouvre(1);
  w.CaseMelange(1).SetValue(true);
  w.CaseDistribution(1).SetValue(tk::vbUnchecked);
  w.CaseDistribution(2).SetValue(tk::vbChecked);
  w.CaseDistribution(5).SetValue(tk::vbChecked);
  Tape(w, 1, 2, "2");
  Tape(w, 2, 5, "9");
  w.Poids(5).SetText("3");
  Donnees(w, "4", "6");
  // This button closes the window and keeps its inputs, checked rows 2 and 5 among them.
  w.BoutonGo.Click();
  EXPECT_EQ(EmplacementsMelange(1), 0);
  Melange& v = Ouvre(1);
  // Same object at the next opening, so w, v, u and t all name one window and stay valid
  // throughout the test.
  EXPECT_EQ(&v, &w);
  EXPECT_TRUE(v.CaseMelange(1).Value());
  for (int k = 1; k <= 10; ++k)
    EXPECT_EQ(v.CaseDistribution(k).Value(), k == 2 || k == 5 ? tk::vbChecked : tk::vbUnchecked) << k;
  EXPECT_EQ(v.Param1(2).Text(), "2");
  EXPECT_EQ(v.Param2(5).Text(), "9");
  EXPECT_EQ(v.Poids(5).Text(), "3");
  EXPECT_EQ(v.Param1(11).Text(), "4");
  EXPECT_EQ(v.Param2(11).Text(), "6");

  // The close box keeps nothing new.
  Tape(v, 1, 2, "7");
  // Unload without the button closes the window too, but the 7 just typed is dropped and the 2
  // kept earlier returns.
  v.Unload();
  EXPECT_EQ(EmplacementsMelange(1), 0);
  Melange& u = Ouvre(1);
  EXPECT_EQ(u.Param1(2).Text(), "2");

  // Single mode on row 4: only row 4 checked at the next opening.
  u.CaseMelange(0).SetValue(true);
  u.OptionDistribution(4).SetValue(true);
  u.BoutonGo.Click();
  Melange& t = Ouvre(1);
  EXPECT_TRUE(t.CaseMelange(0).Value());
  EXPECT_TRUE(t.OptionDistribution(4).Value());
  for (int k = 1; k <= 10; ++k) EXPECT_EQ(t.CaseDistribution(k).Value(), k == 4 ? 1 : 0) << k;
}

// Inputs B computed after inputs A show what B shows in a window of the
// first opening computing B alone.
TEST_F(Tuteur, ASecondCalculationShowsWhatItShowsAlone) {
  // Each case has inputs A and B as functions on a window. Gardees names the controls whose
  // contents A changed and B does not touch, the only differences allowed.
  struct Cas {
    const char* nom;
    int famille;
    std::function<void(Melange&)> a, b;
    // Boxes of A that B leaves as they were typed, as a user would.
    std::set<std::string> gardees = {};
  };
  const Cas cas[] = {
      {"beta prior, other data", 1,
       [](Melange& w) {
         Tape(w, 1, 1, "1");
         Tape(w, 2, 1, "1");
         Donnees(w, "7", "3");
       },
       [](Melange& w) {
         Tape(w, 1, 1, "2");
         Tape(w, 2, 1, "5");
         Donnees(w, "4", "6");
       }},
      {"predictive, then the posterior", 1,
       [](Melange& w) {
         Tape(w, 1, 1, "1");
         Tape(w, 2, 1, "1");
         Donnees(w, "7", "3");
         w.OptionFinale(1).SetValue(true);
         w.NSupplement.SetText("10");
         w.NSupplement.LostFocus();
       },
       [](Melange& w) {
         w.OptionFinale(0).SetValue(true);
         Tape(w, 1, 1, "1");
         Tape(w, 2, 1, "1");
         Donnees(w, "2", "8");
       },
       {"NSupplement"}},
      {"normal mixture, then one component", 4,
       [](Melange& w) {
         w.CaseMelange(1).SetValue(true);
         w.CaseDistribution(2).SetValue(tk::vbChecked);
         Tape(w, 1, 1, "0");
         Tape(w, 2, 1, "1");
         Tape(w, 1, 2, "3");
         Tape(w, 2, 2, "1");
         Donnees(w, "2", "0.5");
       },
       [](Melange& w) {
         w.CaseMelange(0).SetValue(true);
         w.OptionDistribution(1).SetValue(true);
         Tape(w, 1, 1, "0");
         Tape(w, 2, 1, "1");
         Donnees(w, "1", "0.5");
       },
       {"CaseDistribution(2)", "Param1(2)", "Param2(2)", "Param3(2)"}},
  };
  // Gives a window without history: unloading comes first, then the windows are dropped and the
  // places set back to closed. References to earlier windows must not be used after this call.
  auto premiere = [this](int famille) -> Melange& {
    for (auto& w : FenetresMelange)
      if (w) w->Unload();
    FenetresMelange.clear();
    for (int i = 1; i <= 5; ++i) EmplacementsMelange(i) = 0;
    return Ouvre(famille);
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    Melange& w = premiere(c.famille);
    c.a(w);
    c.b(w);
    // Taken as a copy now, since the next call to premiere drops the window w refers to.
    auto apres = form_snapshot::Etat(w);
    Melange& seule = premiere(c.famille);
    c.b(seule);
    auto attendu = form_snapshot::Etat(seule);
    for (const std::string& nom : c.gardees) {
      // The erase must find the name, so a misspelt entry in gardees fails here instead of
      // silently allowing nothing.
      EXPECT_TRUE(apres.erase(nom)) << nom;
      attendu.erase(nom);
    }
    EXPECT_EQ(form_snapshot::Ecarts(apres, attendu), "");
  }
}

// Follows one calculation from the boxes to the list, the panel and the curve values, then its
// predictive, then a refused mixture.
TEST_F(Tuteur, BetaPosteriorThroughTheWindow) {
  f_.MenuLangue(0).Click();
  Melange& w = Ouvre(1);
  w.Decimales.SetText("6");
  Tape(w, 1, 1, "1");
  Tape(w, 2, 1, "1");
  // A Beta(1, 1) prior with 7 and 3 gives the posterior Beta(8, 4): mean 8/12 = 0.666667 and
  // deviation √(8·4/(12²·13)) = 0.130744.
  Donnees(w, "7", "3");
  ASSERT_TRUE(w.CadreCourbe.Visible());
  EXPECT_EQ(w.ResultatsAffiches, -1);
  EXPECT_EQ(w.ListeResultats.List(0), "Initiale/finale ...");
  for (const char* l : {"Données:", "      1 -> 7", "      0 -> 3", "      moyenne 0.666667", "      écart-type 0.130744",
                        "      médiane  0.676196", "        95% [0.390257,0.890737]"})
    EXPECT_TRUE(Liste(w, l)) << l;
  EXPECT_EQ(w.Moy.Caption(), "0.666667");
  EXPECT_EQ(w.Ety.Caption(), "0.130744");
  EXPECT_EQ(w.Moy.ForeColor(), kCouleurFinale);
  ASSERT_FALSE(w.ValeursCourbes.empty());
  // Three entries for two curves, because index 0 is unused.
  EXPECT_EQ(w.ValeursCourbes[1].size(), 3u);  // prior and posterior
  EXPECT_EQ(w.AbscisseMin, 0);
  EXPECT_EQ(w.AbscisseMax, 1);

  // Predictive of 10: one curve, the beta-binomial (8, 4, 10).
  w.OptionFinale(1).SetValue(true);
  w.NSupplement.SetText("10");
  w.NSupplement.LostFocus();
  EXPECT_EQ(w.ListeResultats.List(0), "Prédictive n = 10 ...");
  EXPECT_TRUE(Liste(w, "Prédictive|Finale"));
  // The mean is 10 × 8/12 = 6.666667, ten further observations at the posterior mean.
  EXPECT_EQ(w.Moy.Caption(), "6.666667");
  EXPECT_TRUE(w.CadrePrediction.Visible());
  EXPECT_FALSE(w.CaseInitiale.Visible());

  // A zero weight in a normal mixture stops with the results clear.
  w.BoutonGo.Click();
  Melange& n = Ouvre(4);
  n.CaseMelange(1).SetValue(true);
  n.CaseDistribution(2).SetValue(tk::vbChecked);
  Tape(n, 1, 1, "0");
  Tape(n, 2, 1, "1");
  Tape(n, 1, 2, "3");
  Tape(n, 2, 2, "1");
  // No LostFocus follows, since leaving the box would replace the 0 before the calculation sees
  // it.
  n.Poids(1).SetText("0");
  Donnees(n, "2", "0.5");
  EXPECT_EQ(n.ResultatsAffiches, 0);
  EXPECT_TRUE(n.ValeursCourbes.empty());
}

TEST_F(Tuteur, SharedControls) {
  Melange& w = Ouvre(1);
  // Two digits are not accepted and empty the box; leaving it empty then gives 0. The spin control
  // writes the same box, so text and NombreDecimales must agree afterwards.
  w.Decimales.SetText("12");
  EXPECT_EQ(w.Decimales.Text(), "");
  w.Decimales.LostFocus();
  EXPECT_EQ(w.Decimales.Text(), "0");
  EXPECT_EQ(w.NombreDecimales, 0);
  w.Ascens.SetValue(8);
  EXPECT_EQ(w.Decimales.Text(), "8");
  EXPECT_EQ(w.NombreDecimales, 8);

  w.NSupplement.SetText("5");
  // The scroll value is a step added to the box and then set back to 0. 5 - 10 would be -5, so the
  // number stops at 1, while 5 + 1 gives 6.
  w.Ascenseur.SetValue(-10);
  EXPECT_EQ(w.NSupplement.Text(), "1");
  EXPECT_EQ(w.Ascenseur.Value(), 0);
  w.NSupplement.SetText("5");
  w.Ascenseur.SetValue(1);
  EXPECT_EQ(w.NSupplement.Text(), "6");
  EXPECT_EQ(w.ResultatsAffiches, -1);

  // Down a column the text is not selected; from a weight it is.
  w.CaseMelange(1).SetValue(true);
  w.CaseDistribution(2).SetValue(tk::vbChecked);
  w.CaseDistribution(3).SetValue(tk::vbChecked);
  w.Param1(2).SetText("12");
  w.Param1(3).SetText("34");
  w.Param1(2).GotFocus();
  // The selection is cleared by hand before the focus arrives, so its length afterwards shows what
  // the handler did: nothing from row 2 of the same column, both characters of "12" when coming
  // from a weight.
  w.Param1(3).SetSelStart(1);
  w.Param1(3).SetSelLength(0);
  w.Param1(3).GotFocus();
  EXPECT_EQ(w.Param1(3).SelLength(), 0);
  w.Poids(1).GotFocus();
  w.Param1(2).SetSelLength(0);
  w.Param1(2).GotFocus();
  EXPECT_EQ(w.Param1(2).SelLength(), 2);
  EXPECT_EQ(w.LigneParam1, 2);

  w.OptionRepartition(2).SetValue(true);
  EXPECT_EQ(w.TypeRepartition, 2);
  EXPECT_EQ(w.BoutonCalcule.Tag(), "Pr(X<x)");

  // Set by hand in place of the click on the icon. Operation 3 squares the box it is dropped on:
  // 1.5² = 2.25.
  TypeOperation = 3;
  w.Param2(3).SetText("1.5");
  w.Param2(3).DragDrop(w.operation(3), 0, 0);
  EXPECT_EQ(w.Param2(3).Text(), "2.25");
  EXPECT_EQ(w.LigneParam2, 3);

  // KeyDown takes the key by reference, so a variable is needed.
  int f1 = tk::vbKeyF1;
  w.KeyDown(f1, 0);
  EXPECT_EQ(w.HelpContextID(), 5500);
}

TEST_F(Tuteur, CurvePanelExports) {
  Melange& w = Ouvre(1);
  // Three points made by hand, with index 0 unused in the outer list and in each curve. Spread
  // evenly from 0 to 1 they lie at x = 0, 0.5 and 1, so the mouse at 0.5 reads the middle one,
  // 0.25 and 1.
  w.ValeursCourbes = {{}, {0, 0, -1}, {0, 0.25, 1}, {0, 2, 0.125}};
  w.AbscisseMin = 0;
  w.AbscisseMax = 1;
  w.BoutonCalcule.SetTag("p(x)");
  w.NombreDecimales = 0;
  w.Courbe_MouseMove(0.5);
  EXPECT_EQ(w.Message(0).Caption(), "x=0.5  p(x)=0.250 | 1.000");
  EXPECT_EQ(w.Courbe.ToolTipText(), w.Message(0).Caption());

  const std::string dossier = work_.path().toStdString();
  const std::string chemin = dossier + "/table.txt";
  // The answer has to be queued before the click, as the file dialog is asked for inside it.
  tkt::QueueFileAnswer({false, chemin, 1});
  w.BoutonTexte_Click();
  // Read as binary so that the \r\n line ends reach the comparison unchanged on every platform.
  std::ifstream f(chemin, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  EXPECT_EQ(s.str(), "0  0  -1.000000\r\n0.5  0.250000  1.000000\r\n1  2.000000  0.125000\r\n");
  EXPECT_TRUE(w.BoutonOK.Visible());
  EXPECT_EQ(w.BoutonOK.Left(), w.BoutonTexte.Left());
  // The timer handler is called directly instead of waiting for the tick to disappear by itself.
  w.Chrono_Timer();
  EXPECT_FALSE(w.BoutonOK.Visible());

  // A folder that does not exist: the message, nothing left, no tick.
  tkt::Clear();
  const std::string absent = dossier + "/absent/table.txt";
  tkt::QueueFileAnswer({false, absent, 1});
  // A second answer is needed here, for the message that follows the failed write.
  tkt::QueueMessageAnswer(1);
  w.BoutonTexte_Click();
  EXPECT_FALSE(std::filesystem::exists(absent));
  EXPECT_FALSE(w.BoutonOK.Visible());
  ASSERT_FALSE(tkt::Shown().empty());
  EXPECT_EQ(tkt::Shown().back().kind, "message");

  // Cleared results: nothing asked, nothing written.
  tkt::Clear();
  w.VideResultats();
  w.BoutonTexte_Click();
  EXPECT_TRUE(tkt::Shown().empty());
}

// Opens the dialog three times from the normal window: closed with OK, cancelled, and cancelled
// again after looking at what was kept.
TEST_F(Tuteur, SamplingDeviationDialog) {
  Melange& w = Ouvre(4);
  w.CaseDonnees.SetValue(tk::vbChecked);
  MelangeMoyenne& d = FeuilleMelangeMoyenne();
  auto tape = [&d](int k, const std::string& t) {
    d.Don(k).GotFocus();
    d.Don(k).SetText(t);
    d.Don(k).LostFocus();
  };
  // The click below blocks while the dialog is open, so these steps are queued first and run
  // inside its event loop. They must end by closing it, or the click never returns; that is why
  // only EXPECT is used, which goes on after a failure.
  QTimer::singleShot(0, [&] {
    EXPECT_EQ(d.Top() + d.Height(), w.Top() + w.BoutonDonnees.Top() + (FenetreMdi().Top() + FenetreMdi().Height() -
                                                                       FenetreMdi().ScaleHeight()) + 300);
    tape(2, "10");
    tape(4, "0.5");
    EXPECT_EQ(d.Don(0).Text(), "5");
    EXPECT_EQ(d.Don(1).Text(), "25");
    // 1/b² = 4 means b = 0.5 again, so ε stays 0.5 × 10 = 5.
    tape(6, "4");
    EXPECT_EQ(d.Don(4).Text(), "0.5");
    EXPECT_EQ(d.Don(5).Text(), "0.25");
    EXPECT_EQ(d.Don(0).Text(), "5");
    tape(6, "0");
    EXPECT_EQ(d.Don(4).Text(), "");
    EXPECT_EQ(d.Don(5).Text(), "");
    EXPECT_EQ(d.Don(6).Text(), "0");
    tape(2, "-3");
    EXPECT_EQ(d.Don(2).Text(), "3");
    EXPECT_EQ(d.Don(3).Text(), "9");
    // With ε typed directly, the variance 9 gives 3, and these two texts are what OK carries to
    // row 11.
    d.OptionEty(1).SetValue(true);
    tape(1, "9");
    EXPECT_EQ(d.Don(0).Text(), "3");
    d.BoutonGo.Click();
  });
  w.BoutonDonnees.Click();
  EXPECT_EQ(w.Param2(11).Text(), "3");
  EXPECT_EQ(w.Param3(11).Text(), "9");

  // Cancel: nothing changes; the next opening shows the texts and the option.
  QTimer::singleShot(0, [&] {
    EXPECT_TRUE(d.OptionEty(1).Value());
    EXPECT_EQ(d.Don(1).Text(), "9");
    tape(0, "7");
    // Clearing leaves box 0 alone, so the 7 typed in it survives, both here and at the third
    // opening.
    d.BoutonEfface.Click();
    for (int k = 1; k <= 6; ++k) EXPECT_EQ(d.Don(k).Text(), "") << k;
    EXPECT_EQ(d.Don(0).Text(), "7");
    d.BoutonAbandonner.Click();
  });
  w.BoutonDonnees.Click();
  EXPECT_EQ(w.Param2(11).Text(), "3");
  QTimer::singleShot(0, [&] {
    EXPECT_EQ(d.Don(0).Text(), "7");
    int f1 = tk::vbKeyF1;
    d.KeyDown(f1, 0);
    EXPECT_EQ(d.HelpContextID(), 901);
    d.BoutonAbandonner.Click();
  });
  w.BoutonDonnees.Click();
}

// Pictures to look at: the binomial mixture with data, and the normal window
// with its dialog, in both languages.
TEST_F(Tuteur, SavesPicturesToLookAt) {
  // Creates missing parent folders too and is harmless when the folder exists.
  QDir().mkpath(DossierImages());
  for (int16_t langue : {0, 1}) {
    if (Langue != langue) f_.MenuLangue(langue).Click();
    const QString suffixe = langue ? "_en.png" : "_fr.png";
    Melange& b = Ouvre(1);
    b.CaseMelange(1).SetValue(true);
    b.CaseDistribution(2).SetValue(tk::vbChecked);
    Tape(b, 1, 1, "1");
    Tape(b, 2, 1, "1");
    Tape(b, 1, 2, "10");
    Tape(b, 2, 2, "10");
    Donnees(b, "3", "7");
    b.CaseJeffreys.SetValue(tk::vbChecked);
    ASSERT_TRUE(b.CadreCourbe.Visible());
    ASSERT_TRUE(b.client()->grab().toImage().save(QString(DossierImages()) + "/melange_binomial" + suffixe));
    b.BoutonGo.Click();

    Melange& n = Ouvre(4);
    n.CaseDonnees.SetValue(tk::vbChecked);
    Tape(n, 1, 1, "0");
    Tape(n, 2, 1, "1");
    Tape(n, 1, 11, "2");
    MelangeMoyenne& d = FeuilleMelangeMoyenne();
    // σ = 2 and b = 0.5 give ε = 1, the text expected in row 11 after OK. The pictures are taken
    // before that click, while both windows are on screen.
    QTimer::singleShot(0, [&] {
      d.Don(2).GotFocus();
      d.Don(2).SetText("2");
      d.Don(4).GotFocus();
      d.Don(4).SetText("0.5");
      EXPECT_TRUE(n.client()->grab().toImage().save(QString(DossierImages()) + "/melange_normale" + suffixe));
      EXPECT_TRUE(d.client()->grab().toImage().save(QString(DossierImages()) + "/melange_dialogue" + suffixe));
      d.BoutonGo.Click();
    });
    n.BoutonDonnees.Click();
    EXPECT_EQ(n.Param2(11).Text(), "1");
    ASSERT_TRUE(n.client()->grab().toImage().save(QString(DossierImages()) + "/melange_normale_finale" + suffixe));
    n.BoutonGo.Click();
  }
}

}  // namespace
namespace {

// What every control shows, each grabbed apart.
std::map<const tk::Control*, QImage> Vues(tk::Form& w) {
  std::map<const tk::Control*, QImage> vues;
  for (const tk::Control* c : tk::ControlsOf(w))
    if (c->created()) vues[c] = c->widget()->grab().toImage();
  return vues;
}

// A prior the drawing cannot take (Beta(1E300, 1E300) with data: no curve
// has an ordinate; a normal of standard deviation 1E308: its list fails)
// leaves the window as it was before the drawing, with "non available
// curve" and no box; a text that is no number is refused where it is typed,
// naming its field, and kept; good inputs then draw.
TEST_F(Tuteur, AFailedDrawingLeavesTheWindowAsItWas) {
  struct Cas {
    int CF;
    const char *a, *b, *x1, *x2;
  };
  for (int16_t langue : {1, 0}) {
    f_.MenuLangue(langue).Click();
    for (const Cas& c : {Cas{1, "1e300", "1e300", "7", "3"}, Cas{4, "0", "1e308", "2", "1e308"}}) {
      Melange& w = Ouvre(c.CF);
      // Draws good inputs first, so that there is a real drawing for the failure to leave
      // untouched.
      Tape(w, 1, 1, "1");
      Tape(w, 2, 1, "1");
      Donnees(w, "7", "3");
      ASSERT_TRUE(w.CadreCourbe.Visible());
      // The inputs typed with the drawing held, as the boxes' changes leave the window.
      w.EnInitialisation = -1;
      w.Param1(1).SetText(c.a);
      w.Param2(1).SetText(c.b);
      w.Param1(11).SetText(c.x1);
      w.Param2(11).SetText(c.x2);
      w.EnInitialisation = 0;
      // Taken after the new inputs are in their boxes, so that only the effect of the calculation
      // can make a difference.
      const auto vues = Vues(w);
      const std::string moyenne = w.Moy.Caption();
      tkt::Clear();
      w.BoutonCalcule.Click();
      EXPECT_TRUE(tkt::Shown().empty()) << c.CF;
      for (const tk::Control* k : tk::ControlsOf(w))
        if (k->created() && k != &w.MessageCourbe && !k->widget()->isAncestorOf(w.MessageCourbe.widget())) {
          EXPECT_TRUE(vues.at(k) == k->widget()->grab().toImage()) << c.CF << " " << k->Name() << "(" << k->Index() << ")";
        }
      EXPECT_TRUE(w.MessageCourbe.Visible());
      EXPECT_EQ(w.MessageCourbe.Caption(), langue == 0 ? "courbe non disponible" : "non available curve");
      EXPECT_EQ(w.ListeResultats.ListCount(), 0);
      EXPECT_EQ(w.Moy.Caption(), moyenne);
      EXPECT_TRUE(w.ValeursCourbes.empty());
      EXPECT_EQ(w.ResultatsAffiches, 0);
      w.client()->grab().toImage().save(QString(DossierImages()) + "/melange_echec_" + QString::number(c.CF) +
                                        (langue ? "_en" : "_fr") + ".png");

      // "1E309" is no number: refused when the box is left, never drawn as 0.
      for (const std::string texte : {"1E309", "1/0", "abc"}) {
        tkt::Clear();
        Tape(w, 1, 1, texte);
        ASSERT_EQ(tkt::Shown().size(), 1u) << texte;
        // The field name is the caption without its shortcut mark, followed by the row. For family
        // 1 in English the message starts: "1, row 1": "abc" is not a number.
        const std::string champ = Trim(RemplaceTexte(w.EtiqParametre(1).Caption(), "&", "")) +
                                  (langue == 0 ? ", ligne 1" : ", row 1");
        const std::string debut = langue == 0 ? "« " + champ + " » : « " + texte + " » n'est pas un nombre"
                                              : "\"" + champ + "\": \"" + texte + "\" is not a number";
        EXPECT_EQ(tkt::Shown()[0].text.rfind(debut, 0), 0u) << tkt::Shown()[0].text;
        EXPECT_EQ(w.Param1(1).Text(), texte);
        EXPECT_FALSE(w.ImageCadreMoments.Visible());
        EXPECT_TRUE(w.ValeursCourbes.empty());
        tkt::Clear();
        // Asking for the calculation again without correcting the text is refused again, with
        // exactly one box.
        w.BoutonCalcule.Click();
        EXPECT_EQ(tkt::Shown().size(), 1u) << texte;
        EXPECT_TRUE(w.ValeursCourbes.empty());
      }

      tkt::Clear();
      Tape(w, 1, 1, "1");
      Tape(w, 2, 1, "1");
      Donnees(w, "7", "3");
      EXPECT_TRUE(tkt::Shown().empty());
      EXPECT_TRUE(w.CadreCourbe.Visible());
      EXPECT_FALSE(w.MessageCourbe.Visible());
      EXPECT_FALSE(w.ValeursCourbes.empty());
      EXPECT_EQ(w.ResultatsAffiches, -1);
      // Closed with good inputs, so the opening in the other language does not start from the
      // refused text.
      w.BoutonGo.Click();
    }
  }
}

}  // namespace
