// The mixture-prior window offscreen, opened by a stand-in caller that has the
// controls the window reads, and once by the real proportions window. The
// values were computed with mpmath at 30 digits: the beta and gamma moments
// in closed form, the quantiles by findroot on betainc and gammainc.
#include "app/mixtures/windows/mixture_prior_window.h"

#include <QDir>
#include <QTimer>
#include <functional>

#include "app/distributions/codes/distribution_codes.h"
#include "app/distributions/special/elemfn_library.h"
#include "app/distributions/special/sfcore_library.h"
#include "app/distributions/special/casella_limits.h"
#include "app/mainwindow/tests/fixture.h"
#include "app/platform/toolkit/colors.h"
#include "app/proportions/windows/tests/dosterk_fixture.h"
#include "app/support/number_display.h"
#include "app/support/windows/key_filters.h"
#include "app/support/windows/window_helpers.h"
#include "testing/picture_folder.h"

namespace tk = tarvo::tk;
namespace tkt = tarvo::tk::testing;

namespace {

// The controls of the proportions window that the mixture window reads.
class Appelant : public tk::Form, public AppelantMelangeProp {
 public:
  Appelant() : Form("Appelant") {}
  tk::PictureBox Courbe{this, "Courbe"};
  tk::ControlArray<tk::Label> Etiqmoments{this, "Etiqmoments"};
  tk::Frame CadreDecimales{this, "CadreDecimales"};
  tk::CheckBox CaseMelange{this, "CaseMelange"};
  tk::ControlArray<tk::TextBox> Decimales{this, "Decimales"};

  // The index counts only for the two control arrays, where an element that was not loaded gives
  // null; the single controls ignore it.
  tk::Control* ControleAppelant(const std::string& nom, int index) override {
    if (nom == "Courbe") return &Courbe;
    if (nom == "CadreDecimales") return &CadreDecimales;
    if (nom == "CaseMelange") return &CaseMelange;
    if (nom == "Etiqmoments") return Etiqmoments.Exists(index) ? &Etiqmoments(index) : nullptr;
    if (nom == "Decimales") return Decimales.Exists(index) ? &Decimales(index) : nullptr;
    return nullptr;
  }

 protected:
  // These values are what the first-opening test expects to find copied into the mixture window,
  // so a change here must be made there too.
  void Design() override {
    Courbe.SetBackColor(tk::Colour(0xE8FFFD));
    Etiqmoments.Load(1).SetCaption("moyenne p");
    Etiqmoments.Load(2).SetCaption("écart-type p");
    CadreDecimales.SetCaption("déci&Males");
    CaseMelange.SetCaption("mé&Lange de bêtas");
    Decimales.Load(0).SetText("6");
  }
};

// The exchange as the proportions window fills it, for ten rows.
struct Echange : EchangeMelangeProp {
  // The flags follow the Basic convention, -1 for true and 0 for false. A maximum of 0 sets no
  // limit: the third column accepts 1E+200 while the first is cut to 1e100. The arrays run from 1
  // to 10 to agree with Nd.
  Echange() {
    Appel = {.Voirparam = {-1, -1, 0},
             .CM = "'Dosterk 1' - a priori",
             .QParametres = "p",
             .QNonCentre = "q",
             .CMaximumP = {1e100, 1e100, 0},
             .Nd = 10};
    for (auto* t : {&Param1M, &Param2M, &Param3M, &NonCentreM, &PositionM, &EchelleM, &PoidsM}) t->Redimensionne(1, 10);
    CaseM.Redimensionne(1, 10);
    ChoixM.Redimensionne(1, 10);
  }
};

// Goes through the focus events as a user would, because the window checks the entry and
// recomputes when the box is left, not when its text changes.
void Tape(tk::ControlArray<tk::TextBox>& a, int ligne, const std::string& texte) {
  a(ligne).GotFocus();
  a(ligne).SetText(texte);
  a(ligne).LostFocus();
}
// Columns are 1 and 2; any other number means the third box.
void Tape(MelangeProp& w, int colonne, int ligne, const std::string& texte) {
  Tape(colonne == 1 ? w.Param1 : colonne == 2 ? w.Param2 : w.Param3, ligne, texte);
}
// Row 11 holds the observed data and is hidden until the box is ticked, hence the tick before the
// typing. An existing tick is left alone so that its handler does not run twice.
void Donnees(MelangeProp& w, const std::string& x1, const std::string& x2) {
  if (w.CaseDonnees.Value() != tk::vbChecked) w.CaseDonnees.SetValue(tk::vbChecked);
  Tape(w, 1, 11, x1);
  Tape(w, 2, 11, x2);
}

// Exists only for its initialiser: the comma expression sets both library folders during static
// initialisation, before a test can ask for a computation.
const bool kLibraries = (SetSfcoreFolder(TARVO_BIN_DIR), SetElemfnFolder(TARVO_BIN_DIR), true);

class FenetreProp : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    InitialiseCodesDistributions();
    Langue = 0;
    appelant_.Load();
    // One window object serves the whole test, so what it remembers between openings, such as the
    // decimals or the mixture mode, can be checked by calling Ouvre again.
    w_ = std::make_unique<MelangeProp>();
  }
  void TearDown() override {
    // An error that no handler trapped shows its box: none may.
    for (const tkt::ShownBox& b : tkt::Shown())
      EXPECT_EQ(b.text.rfind("Run-time error", 0), std::string::npos) << b.text;
    appelant_.Unload();
    w_.reset();
    MainWindowTest::TearDown();
  }

  // Opens the window with the exchange a; pendant runs while it is
  // shown, and a window left open is then cancelled so that no test waits.
  void Ouvre(Echange& a, const std::function<void(MelangeProp&)>& pendant = {}, AppelantMelangeProp* F = nullptr) {
    MelangeProp& w = *w_;
    // Owns the queued step, so an opening that shows no window leaves nothing for a later test.
    QObject garde;
    // Queued beforehand because the opening call below returns only once the window is closed; the
    // step then runs from the window's own event loop. If pendant has already confirmed or closed
    // the window, Loaded is false and the cancel is skipped, so the confirmation stands.
    QTimer::singleShot(0, &garde, [&w, pendant] {
      if (pendant) pendant(w);
      if (w.Loaded()) w.Abandon_Click();
    });
    w.initialiseMelangeProp(F ? *F : appelant_, a);
  }
  static std::vector<std::string> Lignes(MelangeProp& w) {
    std::vector<std::string> l;
    for (int i = 0; i < w.ListeResultats.ListCount(); ++i) l.push_back(w.ListeResultats.List(i));
    return l;
  }
  // The whole line must match, leading blanks included.
  static bool Liste(MelangeProp& w, const std::string& ligne) {
    const auto l = Lignes(w);
    return std::find(l.begin(), l.end(), ligne) != l.end();
  }

  Appelant appelant_;
  std::unique_ptr<MelangeProp> w_;
};

TEST_F(FenetreProp, FirstOpeningFromEmptyArrays) {
  Echange a;
  // Shows that the step really ran; if the window never opened, the checks inside it would be
  // skipped without a failure.
  bool vu = false;
  Ouvre(a, [&](MelangeProp& w) {
    vu = true;
    EXPECT_EQ(w.Caption(), "'Dosterk 1' - a priori");
    for (int k = 1; k <= 10; ++k) {
      for (auto* c : {&w.Param1, &w.Param2, &w.Param3, &w.Poids}) EXPECT_EQ((*c)(k).Text(), "") << k;
      EXPECT_EQ(w.CaseDistribution(k).Value(), tk::vbUnchecked) << k;
    }
    EXPECT_TRUE(w.OptionDistribution(1).Value());
    EXPECT_TRUE(w.CaseMelange(0).Value());
    EXPECT_EQ(w.Decimales.Text(), "6");
    EXPECT_EQ(w.Etiqmoments(1).Caption(), "moyenne p");
    EXPECT_EQ(w.Etiqmoments(2).Caption(), "écart-type p");
    EXPECT_EQ(w.EtiDeci.Caption(), "déci&Males");
    EXPECT_EQ(w.CaseMelange(1).Caption(), "mé&Lange de bêtas");
    EXPECT_EQ(w.Courbe.BackColor(), tk::Colour(0xE8FFFD));
    EXPECT_EQ(w.Abandon.Caption(), "&Annuler");
    EXPECT_EQ(w.EtiqParametre(1).Caption(), "1");
    EXPECT_EQ(w.EtiqParametre(2).Caption(), "0");
    EXPECT_EQ(w.EtiqPositionEchelle.Caption(), "somme");
    EXPECT_EQ(w.CaseJeffreys.Caption(), "finale / initiale &Bêta(1/2,1/2)");
    // Rows 320 apart, the data row 420 below row 10, the frame 400 below it,
    // to the pixel (15 twips).
    const int haut1 = w.Param1(1).Top();
    // The tolerance of 14 twips stays just under one pixel. Row 3, for instance, is due 640 below
    // row 1, and row 11 is due 2880 + 420 = 3300 below it.
    for (int k = 2; k <= 10; ++k) EXPECT_NEAR(w.Param1(k).Top(), haut1 + 320 * (k - 1), 14) << k;
    EXPECT_NEAR(w.Param1(11).Top(), haut1 + 320 * 9 + 420, 14);
    EXPECT_EQ(w.CaseDonnees.Top(), w.Param1(11).Top());
    EXPECT_NEAR(w.CadreDistributions.Height(), w.Param1(11).Top() + 400, 14);
    EXPECT_NEAR(w.BoutonPoids.Top() + w.BoutonPoids.Height(), w.CadreDistributions.Height() - 75, 14);
    EXPECT_NEAR(w.CadreOperations.Top() + w.CadreOperations.Height(), w.CadreDistributions.Height() - 25, 14);
    EXPECT_TRUE(w.Trait(11).Visible());
    // The separating line must fall in the gap between the bottom of row 10 and the top of the
    // data row.
    EXPECT_GT(w.Trait(11).Y1(), w.Param1(10).Top() + w.Param1(10).Height());
    EXPECT_LT(w.Trait(11).Y1(), w.Param1(11).Top());
    EXPECT_FALSE(w.Param1(11).Visible());
  });
  EXPECT_TRUE(vu);
  EXPECT_EQ(a.OptionD, 1);
  EXPECT_EQ(a.Appel.Voirparam[2], -1);
  // Ouvre cancelled the window, so the exchange reports no confirmation.
  EXPECT_EQ(a.Appel.COKMel, 0);
  EXPECT_FALSE(w_->Loaded());
}

TEST_F(FenetreProp, PredictiveCaptionAndColumnsByModel) {
  struct Cas {
    int16_t langue, modele;
    const char *prediction, *colonne2, *troisieme;
  };
  // Models 0 and 1 share the beta headings and differ in the letter of the predictive size, n or
  // s. Model 2 has n again but heads its columns with a sum and a mean.
  for (const Cas& c :
       {Cas{0, 0, "prédicti&Ve n =", "0", "somme"}, Cas{0, 1, "prédicti&Ve s =", "0", "somme"},
        Cas{0, 2, "prédicti&Ve n =", "S (somme)", "S/n (moyenne)"}, Cas{1, 0, "predicti&Ve n =", "0", "sum"},
        Cas{1, 1, "predicti&Ve s =", "0", "sum"}, Cas{1, 2, "predicti&Ve n =", "S (sum)", "S/n (mean)"}}) {
    Langue = c.langue;
    Echange a;
    a.Appel.LeModele = c.modele;
    Ouvre(a, [&](MelangeProp& w) {
      EXPECT_EQ(w.OptionFinale(1).Caption(), c.prediction);
      EXPECT_EQ(w.EtiqParametre(2).Caption(), c.colonne2);
      EXPECT_EQ(w.EtiqPositionEchelle.Caption(), c.troisieme);
    });
    // Only the beta families show the third column through the caller's array.
    EXPECT_EQ(a.Appel.Voirparam[2], c.modele == 2 ? 0 : -1);
  }
}

// The window reads the caller's decimals while its own count is 0. The second opening therefore
// keeps 6 although the caller now says 2; setting the box to 0 there makes the third opening read
// the 2.
TEST_F(FenetreProp, DecimalsComeFromTheCallerOnlyAtTheFirstOpening) {
  Echange a;
  Ouvre(a);
  appelant_.Decimales(0).SetText("2");
  Ouvre(a, [](MelangeProp& w) {
    EXPECT_EQ(w.Decimales.Text(), "6");
    w.Decimales.SetText("0");
  });
  Ouvre(a, [](MelangeProp& w) { EXPECT_EQ(w.Decimales.Text(), "2"); });
  // A caller whose decimals box holds no number: the set-up fails unseen.
  w_->NombreDecimales = 0;
  appelant_.Decimales(0).SetText("x");
  bool vu = false;
  Ouvre(a, [&](MelangeProp&) { vu = true; });
  EXPECT_FALSE(vu);
  EXPECT_FALSE(w_->Loaded());
}

TEST_F(FenetreProp, WeightBoxesAndNormalising) {
  Echange a;
  Ouvre(a, [](MelangeProp& w) {
    w.CaseMelange(1).SetValue(true);
    // A typed weight loses its sign, and an empty or zero one becomes 1. The ".5" without a
    // leading zero is the Basic way of writing the number.
    for (const auto& [tape, lu] :
         std::vector<std::pair<const char*, const char*>>{{"-0.5", ".5"}, {"", "1"}, {"0", "1"}, {"2", "2"}}) {
      Tape(w.Poids, 2, tape);
      EXPECT_EQ(w.Poids(2).Text(), lu) << tape;
    }
    w.CaseDistribution(1).SetValue(tk::vbChecked);
    w.CaseDistribution(3).SetValue(tk::vbChecked);
    w.Poids(1).SetText("1");
    w.Poids(3).SetText("3");
    // Only the ticked rows count: 1 and 3 add up to 4, giving 0.25 and 0.75, and the unticked rows
    // are set to 0.
    w.BoutonPoids.Click();
    EXPECT_EQ(w.Poids(1).Text(), "0.25");
    EXPECT_EQ(w.Poids(3).Text(), "0.75");
    for (int k : {2, 4, 5, 6, 7, 8, 9, 10}) EXPECT_EQ(w.Poids(k).Text(), "0") << k;
    // The ticked rows now add up to 0, so there is nothing to divide by and the button changes no
    // weight, not even the 5 in the unticked row 2.
    w.Poids(1).SetText("0");
    w.Poids(3).SetText("0");
    w.Poids(2).SetText("5");
    w.BoutonPoids.Click();
    EXPECT_EQ(w.Poids(1).Text(), "0");
    EXPECT_EQ(w.Poids(2).Text(), "5");
  });
}

TEST_F(FenetreProp, ThirdColumnFollowsTheEditedRow) {
  Echange a;
  Ouvre(a, [](MelangeProp& w) {
    struct Cas {
      const char *somme, *b;
    };
    int r = 2;
    // In the beta families the third box is the sum, 2 + 3 = 5, and typing a sum recomputes b. A
    // sum of 4 gives b = 4 - 2 = 2; a sum of 2 would leave 0, and b stays 3; a sum of 1 would make
    // b negative, and its box is emptied. Each case takes a fresh row.
    for (const Cas& c : {Cas{"4", "2"}, Cas{"2", "3"}, Cas{"1", ""}}) {
      Tape(w, 1, r, "2");
      Tape(w, 2, r, "3");
      EXPECT_EQ(w.Param3(r).Text(), "5");
      Tape(w, 3, r, c.somme);
      EXPECT_EQ(w.Param2(r).Text(), c.b) << c.somme;
      ++r;
    }
    // Emptying the sum keeps b.
    Tape(w, 3, 3, "");
    EXPECT_EQ(w.Param2(3).Text(), "3");
  });
  // In this model the third box is the second divided by the first: 10 / 4 = 2.5. Typing a mean of
  // 3 works backwards to 3 x 4 = 12.
  a.Appel.LeModele = 2;
  Ouvre(a, [](MelangeProp& w) {
    Tape(w, 1, 3, "4");
    Tape(w, 2, 3, "10");
    EXPECT_EQ(w.Param3(3).Text(), "2.5");
    Tape(w, 3, 3, "3");
    EXPECT_EQ(w.Param2(3).Text(), "12");
    Tape(w, 2, 3, "");
    EXPECT_EQ(w.Param3(3).Text(), "");
    // With a first number of 0 the mean cannot be computed, so the 7 typed before it must survive.
    Tape(w, 3, 4, "7");
    Tape(w, 1, 4, "0");
    Tape(w, 2, 4, "5");
    EXPECT_EQ(w.Param3(4).Text(), "7");
  });
}

TEST_F(FenetreProp, LeavingABoxAppliesTheColumnConstraints) {
  Echange a;
  // Each array has one entry per column, the first entry for column 1: whole numbers are asked of
  // column 2, positive ones of column 1, and a minimum of 2 of column 3.
  a.Appel.CEntierP = {0, -1, 0};
  a.Appel.CPositifP = {-1, 0, 0};
  a.Appel.CMinimumP = {0, 0, 2};
  Ouvre(a, [](MelangeProp& w) {
    // Just above the 1e100 limit set by Echange, so the entry is brought down to the limit.
    Tape(w, 1, 1, "1E+101");
    EXPECT_EQ(LitNombre(w.Param1(1)), 1e100);
    EXPECT_EQ(w.Param1(1).Text(), FormateNombre(1e100, -20));
    Tape(w, 1, 1, "-2.5");
    EXPECT_EQ(w.Param1(1).Text(), "2.5");
    // The whole-number rule drops the sign as well as the fraction, though the positive flag is
    // not set for this column.
    Tape(w, 2, 1, "-3.7");
    EXPECT_EQ(w.Param2(1).Text(), "3");
    // The text passes through a double, which cannot hold 21 digits; the expected text is the
    // nearest double written out in full.
    Tape(w, 2, 1, "123456789012345678901");
    EXPECT_EQ(w.Param2(1).Text(), "123456789012345683968");
    Tape(w, 3, 1, "1E+200");
    EXPECT_EQ(w.Param3(1).Text(), "1E+200");
    Tape(w, 3, 1, "1");
    EXPECT_EQ(w.Param3(1).Text(), "2");
    // Leaving a box again, unchanged, neither clears nor draws.
    Tape(w, 1, 1, "2");
    Tape(w, 2, 1, "3");
    // Results must be on display first, or the marker check below would prove nothing: a clear or
    // a redraw would remove the marker line.
    ASSERT_EQ(w.ResultatsAffiches, -1);
    w.ListeResultats.AddItem("marque");
    w.Param2(1).LostFocus();
    EXPECT_EQ(w.ListeResultats.List(w.ListeResultats.ListCount() - 1), "marque");
  });
}

TEST_F(FenetreProp, OperationIconDroppedOnABox) {
  Echange a;
  Ouvre(a, [](MelangeProp& w) {
    w.operation(3).Click();
    EXPECT_EQ(TypeOperation, 3);
    w.Param2(3).SetText("1.5");
    // Operation 3 squares the box it is dropped on, 1.5 x 1.5 = 2.25, and the window notes the row
    // that received it.
    w.Param2(3).DragDrop(w.operation(3), 0, 0);
    EXPECT_EQ(w.Param2(3).Text(), "2.25");
    EXPECT_EQ(w.LigneParam2, 3);
  });
}

TEST_F(FenetreProp, BetaPriorAndPosterior) {
  Echange a;
  Ouvre(a, [](MelangeProp& w) {
    // Beta(1, 1) with 7 and 3 gives Beta(8, 4): the mean is 8 / 12 = 0.666667 and the standard
    // deviation sqrt(32 / (144 x 13)) = 0.130744.
    Tape(w, 1, 1, "1");
    Tape(w, 2, 1, "1");
    Donnees(w, "7", "3");
    ASSERT_TRUE(w.CaseInitiale.Visible());
    ASSERT_TRUE(w.CadreCourbe.Visible());
    EXPECT_EQ(w.ValeursCourbes.empty() ? 0u : w.ValeursCourbes[1].size(), 3u);  // two curves from 1
    for (const char* l : {" | Initiale", " | Finale", "      1 -> 7", "      0 -> 3", "      moyenne p 0.666667",
                          "      écart-type p 0.130744", "      médiane  0.676196", "      quartiles 0.579529 0.763597",
                          "        95% [0.390257,0.890737]"})
      EXPECT_TRUE(Liste(w, l)) << l;
    EXPECT_EQ(w.Moy.Caption(), "0.666667");
    EXPECT_EQ(w.Ety.Caption(), "0.130744");
    // Fewer decimals reformat the panel from its tags without computing.
    w.Decimales.SetText("2");
    EXPECT_EQ(w.Moy.Caption(), "0.67");
    EXPECT_EQ(w.Ety.Caption(), "0.13");
    EXPECT_EQ(w.ResultatsAffiches, -1);
  });
}

TEST_F(FenetreProp, NegativeBinomialAndPoissonResults) {
  Echange a;
  a.Appel.LeModele = 1;
  Ouvre(a, [](MelangeProp& w) {
    Tape(w, 1, 1, "1");
    Tape(w, 2, 1, "1");
    Donnees(w, "4", "6");
    w.CaseJeffreys.SetValue(tk::vbChecked);
    // Prior, posterior and reference posterior make three curves, and element 0 is unused, hence
    // 4. The empty test avoids indexing a table that was never filled.
    ASSERT_EQ(w.ValeursCourbes.empty() ? 0u : w.ValeursCourbes[1].size(), 4u);
    EXPECT_TRUE(Liste(w, " | Finale / initiale bêta(0,1/2):"));
    // The reference posterior Beta(4, 6.5): mean 4/10.5.
    EXPECT_TRUE(Liste(w, "      moyenne p 0.380952"));
  });
  a.Appel.LeModele = 2;
  // The first column adds up to 2 + 10 = 12 and the second to 3 + 25 = 28. The gamma posterior
  // then has mean 28 / 12 = 2.333333 and standard deviation sqrt(28) / 12 = 0.440959.
  Ouvre(a, [](MelangeProp& w) {
    Tape(w, 1, 1, "2");
    Tape(w, 2, 1, "3");
    Donnees(w, "10", "25");
    EXPECT_FALSE(w.Param3(11).Visible());
    EXPECT_EQ(w.Moy.Caption(), "2.333333");
    EXPECT_EQ(w.Ety.Caption(), "0.440959");
    EXPECT_TRUE(Liste(w, "      médiane  2.305615"));
    w.OptionFinale(1).SetValue(true);
    ASSERT_TRUE(w.CadrePrediction.Visible());
    // The predictive mean is the new size times the posterior mean, 5 x 2.333333 = 11.666667. The
    // size is taken up when its box is left.
    w.NSupplement.SetText("5");
    w.NSupplement.LostFocus();
    EXPECT_EQ(w.Moy.Caption(), "11.666667");
    EXPECT_TRUE(Liste(w, "Prédictive n = 5 ..."));
  });
}

TEST_F(FenetreProp, NothingToDraw) {
  Echange a;
  Ouvre(a, [](MelangeProp& w) {
    // Two rows, one weighing 0: the end step with nothing listed.
    w.CaseMelange(1).SetValue(true);
    for (int k : {1, 2}) {
      w.CaseDistribution(k).SetValue(tk::vbChecked);
      Tape(w, 1, k, "2");
      Tape(w, 2, k, "2");
    }
    // Zeroed last and without the focus events, since leaving the box would turn a 0 into 1.
    w.Poids(2).SetText("0");
    w.BoutonCalcule.Click();
    EXPECT_EQ(w.ResultatsAffiches, -1);
    EXPECT_EQ(w.ListeResultats.ListCount(), 0);
    EXPECT_FALSE(w.CadreCourbe.Visible());
    EXPECT_TRUE(w.MessageCourbe.Visible());
    EXPECT_EQ(w.MessageCourbe.Caption(), "courbe non disponible");
    // A zero parameter: the reference posterior alone, the prior highlighted.
    w.CaseMelange(0).SetValue(true);
    // Row 1 still has 2 in its second box, so the prior is Beta(0, 2), which has no proper density
    // to draw.
    Tape(w, 1, 1, "0");
    Donnees(w, "7", "3");
    w.CaseJeffreys.SetValue(tk::vbChecked);
    EXPECT_EQ(w.MessageImpropre.BackColor(), tk::Colour(0xFF0000));
    EXPECT_EQ(w.MessageImpropre.ForeColor(), tk::kWindowBackground);
    EXPECT_TRUE(Liste(w, " | Initiale"));
    // A single curve stored from index 1 gives a size of 2.
    EXPECT_EQ(w.ValeursCourbes.empty() ? 0u : w.ValeursCourbes[1].size(), 2u);
    // Without it no curve results: nothing listed, the prior still highlighted.
    w.CaseJeffreys.SetValue(tk::vbUnchecked);
    EXPECT_EQ(w.ListeResultats.ListCount(), 0);
    EXPECT_EQ(w.ResultatsAffiches, 0);
    EXPECT_EQ(w.MessageImpropre.BackColor(), tk::Colour(0xFF0000));
    // No data and no prior curve: nothing, the results flag clear.
    Tape(w, 1, 1, "2");
    w.CaseDonnees.SetValue(tk::vbUnchecked);
    w.CaseInitiale.SetValue(tk::vbUnchecked);
    w.BoutonCalcule.Click();
    EXPECT_EQ(w.ListeResultats.ListCount(), 0);
    EXPECT_EQ(w.ResultatsAffiches, 0);
  });
  // A predictive without a mean, Beta(0.5, 1) with s = 2, has no curve to
  // draw: the window is put back as it was, its message shown.
  a.Appel.LeModele = 1;
  Ouvre(a, [](MelangeProp& w) {
    // The mean of this predictive needs a beta parameter above 1, and neither 0.5 nor 1 is.
    Tape(w, 1, 1, "0.5");
    Tape(w, 2, 1, "1");
    w.OptionFinale(1).SetValue(true);
    w.NSupplement.SetText("2");
    w.NSupplement.LostFocus();
    EXPECT_EQ(w.ResultatsAffiches, 0);
    EXPECT_FALSE(w.ImageCadreMoments.Visible());
    EXPECT_EQ(w.ListeResultats.ListCount(), 0);
    EXPECT_TRUE(w.MessageCourbe.Visible());
  });
}

TEST_F(FenetreProp, RowsInUseAreEnabledAndColoured) {
  Echange a;
  Ouvre(a, [](MelangeProp& w) {
    w.CaseMelange(1).SetValue(true);
    w.CaseDistribution(1).SetValue(tk::vbChecked);
    w.CaseDistribution(3).SetValue(tk::vbChecked);
    for (int k = 1; k <= 10; ++k) {
      // In mixture mode the ticks decide which rows can be edited, so row 2 stays grey between two
      // active rows.
      const bool choisie = k == 1 || k == 3;
      for (auto* c : {&w.Param1, &w.Param2, &w.Param3, &w.Poids}) {
        EXPECT_EQ((*c)(k).Enabled(), choisie) << k;
        EXPECT_EQ((*c)(k).BackColor(), choisie ? tk::kWindowBackground : tk::kButtonFace) << k;
      }
    }
    // Without the permissions the hidden position box stays disabled.
    EXPECT_FALSE(w.Position(1).Enabled());
    EXPECT_EQ(w.Position(1).BackColor(), tk::kButtonFace);
    EXPECT_EQ(w.NonCentre(1).BackColor(), tk::kWindowBackground);
  });
}

TEST_F(FenetreProp, OkHandsTheRowsBack) {
  Echange a;
  a.Appel.A = "7";
  a.Appel.B = "3";
  // Filler that the confirmation must overwrite with the empty texts of the window's boxes, as
  // checked further down.
  for (int k = 1; k <= 10; ++k) a.NonCentreM(k) = a.PositionM(k) = a.EchelleM(k) = "x";
  Ouvre(a, [](MelangeProp& w) {
    // The caller's data reach row 11 at the opening, before the data box is ticked.
    EXPECT_EQ(w.Param1(11).Text(), "7");
    w.CaseMelange(1).SetValue(true);
    w.CaseDistribution(2).SetValue(tk::vbChecked);
    Tape(w, 1, 2, "2");
    Tape(w, 2, 2, "3");
    Tape(w.Poids, 2, "-0.5");
    w.OptionDistribution(4).SetValue(true);
    w.CaseDonnees.SetValue(tk::vbChecked);
    w.BoutonGo.Click();
  });
  // The data still read 7 and 3 as they came in, so the window closes without asking about them.
  EXPECT_TRUE(tkt::Shown().empty());
  EXPECT_EQ(a.Appel.COKMel, -1);
  EXPECT_EQ(a.Appel.CChangeDonnees, 0);
  EXPECT_EQ(a.CLaCaseMelange, 1);
  EXPECT_EQ(a.OptionD, 4);
  EXPECT_EQ(a.CaseM(2), -1);
  EXPECT_EQ(a.ChoixM(2), -1);
  // In mixture mode this array follows the ticked rows; the selected option, 4, goes back through
  // OptionD alone.
  EXPECT_EQ(a.ChoixM(4), 0);
  EXPECT_EQ(a.Param1M(2), "2");
  EXPECT_EQ(a.Param2M(2), "3");
  EXPECT_EQ(a.Param3M(2), "5");
  EXPECT_EQ(a.PoidsM(2), ".5");
  EXPECT_EQ(a.PoidsM(1), "");  // the "1" of the set-up gave way to the empty text
  for (int k = 1; k <= 10; ++k) EXPECT_EQ(a.NonCentreM(k) + a.PositionM(k) + a.EchelleM(k), "") << k;
  EXPECT_EQ(w_->TypeFinale, 0);

  // The next opening, from another caller, starts in mixture mode with the data.
  Appelant autre;
  Echange b;
  b.Appel.A = "1";
  b.Appel.B = "1";
  Ouvre(
      b,
      [](MelangeProp& w) {
        EXPECT_TRUE(w.CaseMelange(1).Value());
        EXPECT_EQ(w.CaseDonnees.Value(), tk::vbChecked);
        EXPECT_TRUE(w.Param1(11).Visible());
        // The weight boxes take the place of the option buttons in mixture mode.
        EXPECT_TRUE(w.Poids(3).Visible());
        EXPECT_FALSE(w.OptionDistribution(3).Visible());
      },
      &autre);
  autre.Unload();
}

TEST_F(FenetreProp, ChangedDataAskBeforeTheyGoBack) {
  // The message box answers 6 for Yes and 7 for No.
  for (int reponse : {6, 7}) {
    Echange a;
    a.Appel.A = "7";
    a.Appel.B = "3";
    // Drops the box shown in the previous pass, so that the count of one below holds for each
    // answer. The answer is queued before the opening because the question comes up while the
    // window is still running.
    tkt::Clear();
    tkt::QueueMessageAnswer(reponse);
    Ouvre(a, [](MelangeProp& w) {
      Tape(w, 1, 1, "1");
      Tape(w, 2, 1, "1");
      w.CaseDonnees.SetValue(tk::vbChecked);
      Tape(w, 1, 11, "8");
      w.BoutonGo.Click();
    });
    ASSERT_EQ(tkt::Shown().size(), 1u);
    EXPECT_EQ(tkt::Shown()[0].text, "mettre à jour les données?");
    EXPECT_EQ(tkt::Shown()[0].title, "les données ont été modifiées");
    EXPECT_EQ(a.Appel.COKMel, -1);
    // The prior rows go back whatever the answer; only the data depend on it.
    EXPECT_EQ(a.Param1M(1), "1");
    EXPECT_EQ(a.Appel.CChangeDonnees, reponse == 6 ? -1 : 0);
    EXPECT_EQ(a.Appel.A, reponse == 6 ? "8" : "7");
    EXPECT_EQ(a.Appel.B, "3");
  }
}

TEST_F(FenetreProp, CancelAndTheTitleBarHandNothingBack) {
  Echange a;
  // Confirms a 2 first, so that the cancelled openings have a stored value and a -1 flag to
  // compare against.
  Ouvre(a, [](MelangeProp& w) {
    Tape(w, 1, 1, "2");
    w.BoutonGo.Click();
  });
  ASSERT_EQ(a.Appel.COKMel, -1);
  for (bool barre : {false, true}) {
    Ouvre(a, [barre](MelangeProp& w) {
      // On the second pass this also shows that the 9 typed before the cancel was forgotten.
      EXPECT_EQ(w.Param1(1).Text(), "2");
      Tape(w, 1, 1, "9");
      w.CaseMelange(1).SetValue(true);
      if (barre)
        w.userClose();
      else
        w.Abandon.Click();
    });
    EXPECT_EQ(a.Appel.COKMel, 0) << barre;
    EXPECT_EQ(a.Param1M(1), "2");
    EXPECT_EQ(a.CLaCaseMelange, 0);
  }
}

// From the proportions window: a two-component beta prior typed and
// confirmed comes back into its prior arrays and its next computation.
class FenetrePropDosterk : public DosterkFenetre {
 protected:
  void SetUp() override {
    SetBinci2Folder(TARVO_BIN_DIR);
    DosterkFenetre::SetUp();
    InitialiseCodesDistributions();
    m_ = std::make_unique<MelangeProp>();
    // The proportions window gets its mixture window through this hook; handing out m_ lets the
    // test drive the very object that window opens.
    FenetreMelangeProp = [this]() -> ContratMelangeProp* { return m_.get(); };
  }
  void TearDown() override {
    for (const tkt::ShownBox& b : tkt::Shown()) EXPECT_EQ(b.text.rfind("Run-time error", 0), std::string::npos) << b.text;
    // The hook refers to this fixture, so it is emptied before m_ is destroyed.
    FenetreMelangeProp = nullptr;
    DosterkFenetre::TearDown();
    m_.reset();
  }
  std::unique_ptr<MelangeProp> m_;
};

TEST_F(FenetrePropDosterk, TwoComponentPriorComesBack) {
  Dosterk& d = *w_;
  Comptes({"3", "7", "", ""});
  d.CaseMelange.SetValue(tk::vbChecked);
  MelangeProp& m = *m_;
  // Must be queued before the BoutonApriori click further down, which does not return until the
  // mixture window has closed.
  QTimer::singleShot(0, [&m, &d] {
    EXPECT_EQ(m.Etiqmoments(1).Caption(), d.Etiqmoments(1).Caption());
    EXPECT_EQ(m.CaseMelange(1).Caption(), d.CaseMelange.Caption());
    EXPECT_EQ(m.Param1(11).Text(), "3");
    m.CaseMelange(1).SetValue(true);
    for (int k : {1, 2}) {
      m.CaseDistribution(k).SetValue(tk::vbChecked);
      Tape(m.Poids, k, "1");
      Tape(m.Param1, k, k == 1 ? "2" : "10");
      Tape(m.Param2, k, k == 1 ? "3" : "10");
    }
    EXPECT_TRUE(m.CadreCourbe.Visible());
    m.BoutonGo.Click();
    if (m.Loaded()) m.Abandon_Click();
  });
  d.BoutonApriori(1).Click();
  EXPECT_EQ(d.EchangeMelange.Appel.COKMel, -1);
  EXPECT_EQ(d.MelangeGroupe[1], -1);
  EXPECT_EQ(d.EchangeMelange.Param1M(2), "10");
  ASSERT_EQ(d.Apriori.PoidsApriori.K(), 2);
  // The component comes first and the group second: 2 is the first number of component 1, and the
  // 10 below is the second number of component 2, both for group 1.
  EXPECT_EQ(d.Apriori.PApriori(1, 1), 2);
  EXPECT_EQ(d.Apriori.QApriori(2, 1), 10);
  EXPECT_EQ(d.ListeBetas(1).ListCount(), 3);
}

// Pictures to look at: a two-component prior with data and curves, in both languages.
TEST_F(FenetreProp, SavesPicturesToLookAt) {
  // Saving an image does not create missing folders, so the folder has to exist before the first
  // picture.
  QDir().mkpath(DossierImages());
  for (int16_t langue : {0, 1}) {
    Langue = langue;
    Echange a;
    a.Appel.A = "7";
    a.Appel.B = "3";
    Ouvre(a, [langue](MelangeProp& w) {
      w.CaseMelange(1).SetValue(true);
      // Equal weights on Beta(1, 1) and Beta(10, 10), a flat and a peaked component.
      for (int k : {1, 2}) {
        w.CaseDistribution(k).SetValue(tk::vbChecked);
        Tape(w.Poids, k, "1");
        Tape(w, 1, k, k == 1 ? "1" : "10");
        Tape(w, 2, k, k == 1 ? "1" : "10");
      }
      w.CaseDonnees.SetValue(tk::vbChecked);
      w.CaseJeffreys.SetValue(tk::vbChecked);
      EXPECT_TRUE(w.CadreCourbe.Visible());
      // Renders the window's contents into an image without needing a screen; the suffix keeps the
      // two languages from overwriting each other.
      EXPECT_TRUE(w.client()->grab().toImage().save(QString(DossierImages()) + "/melange_prop" +
                                                    (langue ? "_en.png" : "_fr.png")));
    });
  }
}

}  // namespace
