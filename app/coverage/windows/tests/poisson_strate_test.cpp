// The Poisson strata window offscreen, opened by test callers as the
// proportions window and the coverage window open it. Expected values are
// closed forms: BetaII(a, b) has mean a/(b-1) and variance
// a(a+b-1)/((b-2)(b-1)^2); Gamma(q, s) mean qs and variance qs^2.
#include "app/coverage/windows/poisson_strate.h"

#include <QDir>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>

#include "app/distributions/codes/distribution_codes.h"
#include "app/distributions/special/poiscalc_library.h"
#include "app/distributions/tests/built_libraries.h"
#include "app/mainwindow/options.h"
#include "app/mainwindow/tests/fixture.h"
#include "app/platform/toolkit/dialogs.h"
#include "app/support/windows/numbered_messages.h"
#include "app/plotting/sample_plot/computation_progress.h"
#include "app/plotting/sample_plot/tests/progress_presses.h"
#include "testing/picture_folder.h"

namespace tk = tarvo::tk;
namespace tkt = tarvo::tk::testing;

namespace {

// The controls that the window reads of a proportions window or of the
// coverage window.
class Appelant : public tk::Form, public AppelantPoissonStrate {
 public:
  Appelant() : Form("Appelant") {}
  tk::PictureBox Courbe{this, "Courbe"};
  tk::ControlArray<tk::Label> Etiqmoments{this, "Etiqmoments"};
  tk::Label EtiDecimales{this, "EtiDecimales"};
  tk::ControlArray<tk::TextBox> Decimales{this, "Decimales"};
  tk::Frame CadreConfiance{this, "CadreConfiance"};
  tk::ComboBox ListeConfiance{this, "ListeConfiance"};
  tk::ControlArray<tk::OptionButton> OptioncCouverture{this, "OptioncCouverture"};

  // Finds a control by its name, and by its index for the arrays. An unknown name or an index that
  // isn't loaded gives null; Exists is asked first so that an array isn't read at a missing index.
  tk::Control* Controle(const std::string& nom, int index) override {
    if (nom == "Courbe") return &Courbe;
    if (nom == "Etiqmoments" && Etiqmoments.Exists(index)) return &Etiqmoments(index);
    if (nom == "EtiDecimales") return &EtiDecimales;
    if (nom == "Decimales" && Decimales.Exists(index)) return &Decimales(index);
    if (nom == "CadreConfiance") return &CadreConfiance;
    if (nom == "ListeConfiance") return &ListeConfiance;
    if (nom == "OptioncCouverture" && OptioncCouverture.Exists(index)) return &OptioncCouverture(index);
    return nullptr;
  }

 protected:
  // The texts and the colour are chosen to be recognised later: the tests look for them on the
  // strata window, to see that it took them from its caller.
  void Design() override {
    Courbe.SetBackColor(tk::Colour(0xE0F0FF));
    Etiqmoments.Load(1).SetCaption("moy.");
    Etiqmoments.Load(2).SetCaption("é.-t.");
    EtiDecimales.SetCaption("décimales");
    Decimales.Load(0).SetText("3");
    CadreConfiance.SetCaption(" &one &Tailed ");
    for (int i = 0; i <= 2; ++i) OptioncCouverture.Load(i);
    // Option 0 stands for error rates and option 1 for coverage; SimulatedCoverage switches
    // between them on the caller while the strata window is open.
    OptioncCouverture(0).SetValue(true);
    // Given as a fraction on purpose: once the window is open, the caller's list must read
    // "0.025".
    ListeConfiance.SetText("1/40");
  }
};

// The values passed by reference to the window. The defaults are ones that OK doesn't give in
// these tests, so finding them again after closing shows that the window wrote nothing back.
struct Retour {
  double P1 = -1, Q1 = -1, P2 = -1, Q2 = -1;
  int16_t OptionInf = 4;
  std::string TStrate = "<inchangé>";
};

class Strates : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    REQUIERT_BIBLIOTHEQUES();
    SetPoiscalcFolder(TARVO_BIN_DIR);
    InitialiseCodesDistributions();
    // Sets the size that CallerBeyondTheFirstTables goes past.
    MaxFenetresAnalyse = 3;
    // The window serves the whole run: each test starts from its first opening.
    PoissonStrate& w = FeuillePoissonStrate();
    // Empties what the window remembers for each caller; strata left by an earlier test would
    // otherwise come back at the next opening.
    for (auto* t : {&w.StratesCochees, &w.StratesChoisies}) t->clear();
    for (auto* t : {&w.TextesParam0, &w.TextesParam1, &w.TextesParam2, &w.TextesParam3}) t->clear();
    w.PlusieursStrates.clear();
    w.ChoixDistribution = w.ModeInference = w.NombreDecimales = w.TypeRepartition = 0;
  }

  // Opens the window for caller n; pendant runs while it is shown, and the
  // window is cancelled afterwards if pendant left it open.
  Retour Ouvre(int16_t n, const std::function<void(PoissonStrate&)>& pendant, Retour r = {}) {
    PoissonStrate& w = FeuillePoissonStrate();
    // The opening below is modal and returns only once the window is closed, so the work must be
    // queued before it. The captured locals live until then for the same reason.
    QTimer::singleShot(0, [&] {
      pendant(w);
      // An ASSERT that fails in pendant returns from pendant alone, so this line still closes the
      // window and the run doesn't hang.
      if (w.Loaded() && w.Visible()) w.BoutonAnnuler_Click();
    });
    // Caller 0 is the coverage window, which opens the simulation; other numbers are proportions
    // windows, which open the inference.
    Appelant& a = n == 0 ? simulation_ : inference_;
    w.initialisePoissonStrate(a, n, 2, n == 0 ? "couverture" : "2 groupes stratifiés poisson", 10, r.P1, r.Q1, r.P2,
                              r.Q2, r.OptionInf, r.TStrate);
    return r;
  }

  // Types a text as a user does: the focus handlers run around the change, which setting the text
  // alone would not do. Columns 0 and 1 are the count and the exposure of group 1, columns 2 and 3
  // those of group 2; in the simulation, rates stand in place of the counts.
  static void Tape(PoissonStrate& w, int colonne, int ligne, const std::string& texte) {
    tk::TextBox& b = colonne == 0 ? w.Param0(ligne) : colonne == 1 ? w.Param1(ligne) : colonne == 2 ? w.Param2(ligne) : w.Param3(ligne);
    b.GotFocus();
    b.SetText(texte);
    b.LostFocus();
  }
  // Fills one row, group 1 first. It doesn't check the row's box, so with several strata a filled
  // row can still be left out of the sums.
  static void Ligne(PoissonStrate& w, int ligne, const std::string& a, const std::string& b, const std::string& c,
                    const std::string& d) {
    Tape(w, 0, ligne, a);
    Tape(w, 1, ligne, b);
    Tape(w, 2, ligne, c);
    Tape(w, 3, ligne, d);
  }

  Appelant inference_, simulation_;
};

TEST_F(Strates, FirstOpeningThenOK) {
  const Retour r = Ouvre(2, [](PoissonStrate& w) {
    EXPECT_TRUE(w.IsModal());
    EXPECT_EQ(w.Caption(), "2 groupes stratifiés poisson");
    EXPECT_TRUE(w.CaseMelange(0).Value());
    EXPECT_TRUE(w.OptionDistribution(1).Value());
    EXPECT_TRUE(w.OptionInf(0).Value());
    EXPECT_TRUE(w.CadreInference.Visible());
    EXPECT_FALSE(w.CadreSimulation.Visible());
    for (int i = 1; i <= 10; ++i) {
      EXPECT_EQ(w.Param0(i).Text(), "") << i;
      EXPECT_EQ(w.Param3(i).Text(), "") << i;
      EXPECT_FALSE(w.CaseDistribution(i).Visible()) << i;
      EXPECT_TRUE(w.OptionDistribution(i).Visible()) << i;
      // With a single stratum only row 1 can be typed in, even though the ten rows are shown.
      EXPECT_EQ(w.Param1(i).Enabled(), i == 1) << i;
    }
    // Places in twips go through whole pixels of 15 twips.
    for (int i = 2; i <= 10; ++i) {
      EXPECT_NEAR(w.Param1(i).Top() - w.Param1(1).Top(), 320 * (i - 1), 15) << i;
      EXPECT_EQ(w.Param3(i).Left(), w.Param3(1).Left());
      EXPECT_EQ(w.CaseDistribution(i).Caption(), "&" + std::to_string(i));
    }
    EXPECT_NEAR(w.CadreDistributions.Height(), w.Param1(10).Top() + 400, 15);
    EXPECT_NEAR(w.CadreOperations.Top() + w.CadreOperations.Height(), w.CadreDistributions.Height() - 25, 15);
    EXPECT_EQ(w.EtiqParametre(0).Caption(), "S1");
    EXPECT_EQ(w.EtiqParametre(3).Caption(), "n2");
    EXPECT_EQ(w.Etiqmoments(1).Caption(), "moy.");
    EXPECT_EQ(w.EtiDeci.Caption(), "décimales");
    EXPECT_EQ(w.Courbe.BackColor(), tk::Colour(0xE0F0FF));
    w.BoutonGo.Click();
  });
  // Empty boxes count as 0, and each stratum adds one half to its group's count: 0 + 0.5 for Q1
  // and Q2, nothing for P1 and P2.
  EXPECT_EQ(r.P1, 0);
  EXPECT_EQ(r.P2, 0);
  EXPECT_EQ(r.Q1, 0.5);
  EXPECT_EQ(r.Q2, 0.5);
  // Button 0 is returned as 6, not 0; QuantityReturnedAndShown goes through the other buttons.
  EXPECT_EQ(r.OptionInf, 6);
  // In this text the digit after S and N is the number of the stratum, not of the group, which has
  // its own "g1:" or "g2:" line.
  EXPECT_EQ(r.TStrate, "g1:\r\n  S1=   N1=\r\ng2:\r\n  S1=   N1=\r\n");
  EXPECT_FALSE(FeuillePoissonStrate().Loaded());
}

TEST_F(Strates, SeveralStrataKeptPerCaller) {
  Retour r = Ouvre(2, [](PoissonStrate& w) {
    w.CaseMelange(1).SetValue(true);
    for (int i = 1; i <= 10; ++i) EXPECT_TRUE(w.CaseDistribution(i).Visible());
    // Checked in the order 5, 2; the returned text lists them by row, 2 then 5.
    w.CaseDistribution(5).SetValue(tk::vbChecked);
    w.CaseDistribution(2).SetValue(tk::vbChecked);
    EXPECT_TRUE(w.Param0(5).Enabled());
    EXPECT_FALSE(w.Param0(1).Enabled());
    Ligne(w, 2, "3", "20", "1", "7");
    Ligne(w, 5, "4", "6/2", "0", "8");
    // Row 3 is filled but not checked: it must stay out of the sums and still be there at the next
    // opening.
    Ligne(w, 3, "100", "100", "100", "100");
    w.BoutonGo.Click();
  });
  // One half for each stratum taken: (3 + 0.5) + (4 + 0.5) = 8 for group 1 and (1 + 0.5) + (0 +
  // 0.5) = 2 for group 2. The exposures are plain sums: 20 + 6/2 = 23 and 7 + 8 = 15.
  EXPECT_EQ(r.Q1, 3 + 4 + 1.0);
  EXPECT_EQ(r.P1, 23);
  EXPECT_EQ(r.Q2, 2);
  EXPECT_EQ(r.P2, 15);
  // The text keeps what was typed, "6/2", where P1 uses its value 3.
  EXPECT_EQ(r.TStrate, "g1:\r\n  S2=3   N2=20\r\n  S5=4   N5=6/2\r\ng2:\r\n  S2=1   N2=7\r\n  S5=0   N5=8\r\n");

  // Another caller finds its own strata; Cancel keeps nothing.
  r = Ouvre(1, [](PoissonStrate& w) {
    EXPECT_TRUE(w.CaseMelange(0).Value());
    EXPECT_EQ(w.Param0(2).Text(), "");
    Ligne(w, 1, "9", "9", "9", "9");
    w.BoutonAnnuler.Click();
  });
  // Cancel leaves the caller's variables as they were, the text and the numbers alike.
  EXPECT_EQ(r.TStrate, "<inchangé>");
  EXPECT_EQ(r.Q1, -1);
  r = Ouvre(2, [](PoissonStrate& w) {
    EXPECT_TRUE(w.CaseMelange(1).Value());
    EXPECT_EQ(w.CaseDistribution(2).Value(), tk::vbChecked);
    EXPECT_EQ(w.CaseDistribution(5).Value(), tk::vbChecked);
    EXPECT_EQ(w.CaseDistribution(1).Value(), tk::vbUnchecked);
    EXPECT_EQ(w.Param1(5).Text(), "6/2");
    EXPECT_EQ(w.Param0(3).Text(), "100");
    EXPECT_EQ(w.Param0(1).Text(), "");
    w.CaseDistribution(2).SetValue(tk::vbUnchecked);
    w.CaseDistribution(5).SetValue(tk::vbUnchecked);
    w.BoutonGo.Click();
  });
  // With no stratum checked even the halves go, so Q1 and Q2 are 0 and not 0.5, and the text has
  // only the two group lines.
  EXPECT_EQ(r.P1, 0);
  EXPECT_EQ(r.Q1, 0);
  EXPECT_EQ(r.Q2, 0);
  EXPECT_EQ(r.TStrate, "g1:\r\ng2:\r\n");
  // Caller 1 left with Cancel after typing 9 in row 1, so its row is empty again.
  Ouvre(1, [](PoissonStrate& w) { EXPECT_EQ(w.Param0(1).Text(), ""); });
}

TEST_F(Strates, QuantityReturnedAndShown) {
  struct Cas {
    int bouton;
    int16_t rendu;
  };
  // The button and the returned number agree for 1 and 2, while button 0 gives 6. ModeInference
  // keeps the button's index, not the returned number.
  for (const Cas& c : {Cas{1, 1}, Cas{2, 2}, Cas{0, 6}}) {
    const Retour r = Ouvre(1, [&](PoissonStrate& w) {
      w.OptionInf(c.bouton).SetValue(true);
      EXPECT_EQ(w.ModeInference, c.bouton);
      w.BoutonGo.Click();
    });
    EXPECT_EQ(r.OptionInf, c.rendu);
    // Opens again without touching anything, to see that the choice made before OK is the one
    // shown.
    Ouvre(1, [&](PoissonStrate& w) {
      EXPECT_TRUE(w.OptionInf(c.bouton).Value()) << c.bouton;
      EXPECT_EQ(w.ModeInference, c.bouton);
    });
  }
  // The simulation shows its own design choice for a quantity of the other frame, and back.
  Ouvre(1, [](PoissonStrate& w) { w.OptionInf(2).SetValue(true); });
  // Choice 2 belongs to the inference frame, so the simulation opens on its own first choice, 3.
  Ouvre(0, [](PoissonStrate& w) {
    EXPECT_TRUE(w.OptionInf(3).Value());
    EXPECT_EQ(w.ModeInference, 3);
    w.OptionInf(5).SetValue(true);
    w.BoutonF.Click();
  });
  // The other way round: the simulation was closed on 5, which the inference frame doesn't have,
  // so it opens on 0 and not on the 2 chosen earlier.
  const Retour r = Ouvre(1, [](PoissonStrate& w) {
    EXPECT_TRUE(w.OptionInf(0).Value());
    EXPECT_EQ(w.ModeInference, 0);
    w.BoutonGo.Click();
  });
  EXPECT_EQ(r.OptionInf, 6);
}

TEST_F(Strates, CallerBeyondTheFirstTables) {
  Ouvre(1, [](PoissonStrate& w) { w.BoutonGo.Click(); });
  // MaxFenetresAnalyse is 3 in these tests, so this is caller 7; the strata must be kept for it as
  // for the first callers.
  const int16_t loin = int16_t(MaxFenetresAnalyse + 4);
  Retour r = Ouvre(loin, [](PoissonStrate& w) {
    Ligne(w, 1, "2", "10", "1", "5");
    w.BoutonGo.Click();
  });
  EXPECT_EQ(r.Q1, 2.5);
  Ouvre(loin, [](PoissonStrate& w) { EXPECT_EQ(w.Param1(1).Text(), "10"); });
}

TEST_F(Strates, PooledPosteriorCurvesAndMoments) {
  Ouvre(1, [this](PoissonStrate& w) {
    Ligne(w, 1, "3", "20", "2", "30");
    w.BoutonCalcule.Click();
    EXPECT_EQ(w.Q1, 3.5);
    EXPECT_EQ(w.P1, 20);
    EXPECT_EQ(w.Q2, 2.5);
    EXPECT_EQ(w.P2, 30);
    // tau = 1.5 BetaII(3.5, 2.5): mean 3.5, variance 35.
    EXPECT_EQ(w.Moy.Caption(), "3.500");
    // The window shows the standard deviation, sqrt(35) = 5.916. The factor 1.5 is P2 / P1 = 30 /
    // 20.
    EXPECT_EQ(w.Ety.Caption(), "5.916");
    EXPECT_TRUE(w.CadreCourbe.Visible());
    EXPECT_TRUE(w.ImageCadreMoments.Visible());
    ASSERT_FALSE(w.ValeursCourbes.empty());
    // The read-out and the text table of the curve.
    w.Courbe_MouseMove((w.AbscisseMin + w.AbscisseMax) / 2);
    EXPECT_FALSE(w.Message(0).Caption().empty());
    const std::string chemin = work_.path().toStdString() + "/strates.txt";
    // The file dialog's answer is queued before the click, which would otherwise wait for a user.
    tkt::QueueFileAnswer({false, chemin, 1});
    w.BoutonTexte_Click();
    EXPECT_TRUE(std::filesystem::file_size(chemin) > 0);

    // lambda1 = Gamma(3.5, 1/20): mean 0.175, sd 0.0935.
    w.OptionInf(1).SetValue(true);
    EXPECT_EQ(w.Moy.Caption(), "0.175");
    EXPECT_EQ(w.Ety.Caption(), "0.094");
    // More decimals reformat what is shown, without drawing again.
    w.ValeursCourbes.clear();
    w.Ascens.SetValue(6);
    EXPECT_EQ(w.Decimales.Text(), "6");
    // The full values are kept behind the captions: 3.5 / 20 = 0.175 and sqrt(3.5) / 20 =
    // 0.093541, not the rounded 0.094 followed by zeros.
    EXPECT_EQ(w.Moy.Caption(), "0.175000");
    EXPECT_EQ(w.Ety.Caption(), "0.093541");
    EXPECT_TRUE(w.ValeursCourbes.empty());
    w.Ascens.SetValue(3);

    // Any box change clears; the compute button draws again.
    Tape(w, 0, 1, "6/2");
    EXPECT_FALSE(w.CadreCourbe.Visible());
    EXPECT_FALSE(w.ImageCadreMoments.Visible());
    EXPECT_TRUE(w.ValeursCourbes.empty());
    w.BoutonCalcule.Click();
    // 6/2 + 0.5: the fraction is read as a number for the sum.
    EXPECT_EQ(w.Q1, 3.5);
    EXPECT_TRUE(w.CadreCourbe.Visible());

    // Two strata: 3 + 0.5 + 4 + 0.5.
    w.CaseMelange(1).SetValue(true);
    w.CaseDistribution(1).SetValue(tk::vbChecked);
    w.CaseDistribution(2).SetValue(tk::vbChecked);
    Ligne(w, 2, "4", "10", "1", "10");
    w.BoutonCalcule.Click();
    // Row 1 still holds "6/2" over 20, and row 2 adds 4 over 10; the exposures give 20 + 10 = 30.
    EXPECT_EQ(w.Q1, 8);
    EXPECT_EQ(w.P1, 30);

    // The swap twice gives the four columns back.
    w.BoutonPermute(0).Click();
    // The count and exposure of group 1 change places with those of group 2 in each row: row 2
    // goes from 4, 10, 1, 10 to 1, 10, 4, 10.
    EXPECT_EQ(w.Param0(2).Text(), "1");
    EXPECT_EQ(w.Param1(2).Text(), "10");
    EXPECT_EQ(w.Param2(2).Text(), "4");
    EXPECT_EQ(w.Param0(1).Text(), "2");
    EXPECT_EQ(w.Param3(1).Text(), "20");
    w.BoutonPermute(0).Click();
    // The texts themselves are moved, so "6/2" comes back as typed and not as 3.
    EXPECT_EQ(w.Param0(1).Text(), "6/2");
    EXPECT_EQ(w.Param1(1).Text(), "20");
    EXPECT_EQ(w.Param2(1).Text(), "2");
    EXPECT_EQ(w.Param3(1).Text(), "30");

    // No exposure in group 1: the scale stays 0 and the window says nothing.
    tkt::Clear();
    Tape(w, 1, 1, "");
    // One exposure is empty and the other is "0"; both count as 0, so P1 is 0 + 0.
    Tape(w, 1, 2, "0");
    w.BoutonCalcule.Click();
    EXPECT_EQ(w.P1, 0);
    // Other boxes may have been shown; only this text is ruled out.
    for (const auto& s : tkt::Shown()) EXPECT_NE(s.text, "unable to compute");
  });
}

TEST_F(Strates, SimulatedCoverage) {
  Retour r = Ouvre(0, [this](PoissonStrate& w) {
    EXPECT_FALSE(w.CadreInference.Visible());
    EXPECT_TRUE(w.CadreSimulation.Visible());
    // In the symbol font the letter l is drawn as a lambda, so the caption reads as the rate of
    // group 1.
    EXPECT_EQ(w.EtiqParametre(0).Caption(), "l1");
    EXPECT_EQ(w.EtiqParametre(0).FontName(), "symbol");
    EXPECT_EQ(w.CadreConfiance.Caption(), " &one &Tailed ");
    // The caller's own list is rewritten: its "1/40" has become the decimal value, and the strata
    // window shows the same.
    EXPECT_EQ(simulation_.ListeConfiance.Text(), "0.025");
    EXPECT_EQ(w.ListeTirages.Text(), "100000");
    EXPECT_EQ(w.ListeConfiance.Text(), "0.025");
    EXPECT_TRUE(w.OptionInf(3).Value());

    // Error rates (coverage option off), one stratum: the exact report, a
    // line break, the simulated one; the exact rates sum the Poisson
    // probabilities of the counts whose Gamma(k + 1/2) interval misses 3.5
    // (mpmath): 0.0569363, 0.0267389, 0.0301974.
    Ligne(w, 1, "0.175", "20", "", "");
    w.BoutonSimuler.Click();
    const std::string t = w.Texte.Text();
    const size_t fin = t.find("0.0569 | 0.0267 - 0.0302\r\n\r\nSimulation : ");
    // Stops here with the report printed, since the figures are cut out of it by position below.
    ASSERT_NE(fin, std::string::npos) << t;
    EXPECT_EQ(t.rfind("Calcul exact", 0), 0u);
    // The last tab stands before the simulated total, written as "total | lower - upper". Each
    // figure is found from the separator before it, and stod stops by itself at the first
    // character that isn't part of a number.
    const size_t tab = t.rfind('\t');
    const double total = std::stod(t.substr(tab + 1));
    const double inf = std::stod(t.substr(t.find(" | ", tab) + 3));
    const double sup = std::stod(t.substr(t.rfind(" - ") + 3));
    // With 100000 draws the standard error of the total is about sqrt(0.057 x 0.943 / 100000) =
    // 0.0007, so 0.003 leaves some four of them; the two sides have more room still.
    EXPECT_NEAR(total, 0.0569363, 0.003);
    EXPECT_NEAR(inf, 0.0267389, 0.003);
    EXPECT_NEAR(sup, 0.0301974, 0.003);

    simulation_.OptioncCouverture(1).SetValue(true);
    w.BoutonSimuler.Click();
    // The same exact figures taken from 1: 1 - 0.0569 = 0.9431, 1 - 0.0267 = 0.9733 and 1 - 0.0302
    // = 0.9698.
    EXPECT_NE(w.Texte.Text().find("0.9431 | 0.9733 - 0.9698\r\n\r\nSimulation"), std::string::npos) << w.Texte.Text();
    simulation_.OptioncCouverture(0).SetValue(true);

    // Two strata: an empty first line; the ratio: the simulated report alone.
    w.ListeTirages.SetText("1000");
    w.CaseMelange(1).SetValue(true);
    w.CaseDistribution(1).SetValue(tk::vbChecked);
    w.CaseDistribution(2).SetValue(tk::vbChecked);
    Ligne(w, 2, "0.2", "10", "0.3", "10");
    Ligne(w, 1, "0.175", "20", "0.1", "30");
    w.BoutonCalcule.Click();
    w.BoutonSimuler.Click();
    // The level comes from the one-sided 0.025: 1 - 2 x 0.025 = 0.95. The line break in front
    // holds the place of the exact report.
    EXPECT_EQ(w.Texte.Text().rfind("\r\nSimulation : Intervalle de confiance 0.95\r\n2 strates", 0), 0u) << w.Texte.Text();
    w.OptionInf(5).SetValue(true);
    w.BoutonSimuler.Click();
    EXPECT_EQ(w.Texte.Text().rfind("Simulation : ", 0), 0u);

    // No row taken: nothing.
    w.CaseDistribution(1).SetValue(tk::vbUnchecked);
    w.CaseDistribution(2).SetValue(tk::vbUnchecked);
    w.BoutonSimuler.Click();
    EXPECT_EQ(w.Texte.Text(), "");
    // One row is checked again before closing, so that the next opening has a choice to find.
    w.CaseDistribution(2).SetValue(tk::vbChecked);
    w.BoutonF.Click();
  });
  // Nothing goes back to the coverage window; Close keeps the strata.
  EXPECT_EQ(r.TStrate, "<inchangé>");
  // Unlike Cancel, the Close button of the simulation keeps the rows, the boxes checked and the
  // quantity for this caller's next opening.
  Ouvre(0, [](PoissonStrate& w) {
    EXPECT_TRUE(w.CaseMelange(1).Value());
    EXPECT_EQ(w.CaseDistribution(2).Value(), tk::vbChecked);
    EXPECT_EQ(w.Param0(2).Text(), "0.2");
    EXPECT_TRUE(w.OptionInf(5).Value());
  });
}

// A ratio whose second group has no count fails the simulation: the window
// tells it in one box, in the user's language, and shows no report; the
// same window then simulates a sound ratio.
TEST_F(Strates, AFailedSimulationIsToldByTheWindow) {
  // 0 is French and 1 is English; the trace tells which of them failed.
  for (int16_t langue : {0, 1}) {
    SCOPED_TRACE(langue);
    Langue = langue;
    Ouvre(0, [](PoissonStrate& w) {
      w.OptionInf(5).SetValue(true);
      w.ListeTirages.SetText("1000");
      // The mean count of group 2 is 0.1 x 0 = 0, so each draw gives it no event and the ratio
      // can't be formed.
      Ligne(w, 1, "0.175", "20", "0.1", "0");
      tarvo::tk::testing::Clear();
      w.BoutonSimuler.Click();
      const auto& boites = tarvo::tk::testing::Shown();
      // Exactly one box, and checked with ASSERT because the next lines read the first entry.
      ASSERT_EQ(boites.size(), 1u);
      EXPECT_EQ(boites[0].kind, "message");
      // The expected text is asked for while Langue is set, so the same line serves both
      // languages.
      EXPECT_EQ(boites[0].text, TexteMessageNumero(2));
      EXPECT_EQ(w.Texte.Text(), "");
      // Only the exposure of group 2 changes, from 0 to 30, which shows that the failure left
      // nothing behind in the window.
      Ligne(w, 1, "0.175", "20", "0.1", "30");
      tarvo::tk::testing::Clear();
      w.BoutonSimuler.Click();
      EXPECT_TRUE(tarvo::tk::testing::Shown().empty());
      EXPECT_EQ(w.Texte.Text().rfind("Simulation : ", 0), 0u) << w.Texte.Text();
    });
  }
}

// A simulation of 10^8 draws stopped from its progress window, by its Stop
// or Cancel button or by Escape pressed as a user does while the modal
// window waits for it, leaves the last report and the window as they were.
TEST_F(Strates, AStoppedSimulationLeavesTheWindowAsItWas) {
  // Sets both delays to zero and keeps the earlier pair, which the call returns. The setting is
  // shared and outlasts the test, so the last line puts it back; it's reached even when an ASSERT
  // in the lambda fails, as that leaves the lambda only.
  const auto delais = SuiviCalcul::DefinitDelais({std::chrono::milliseconds(0), std::chrono::milliseconds(0)});
  Ouvre(0, [](PoissonStrate& w) {
    w.OptionInf(5).SetValue(true);
    Ligne(w, 1, "2", "100", "3", "100");
    w.ListeTirages.SetText("1000");
    w.BoutonSimuler.Click();
    // The report of a short simulation that ran to its end; each stopped run must leave this very
    // text.
    const std::string rapport = w.Texte.Text();
    ASSERT_EQ(rapport.rfind("Simulation : ", 0), 0u) << rapport;
    w.ListeTirages.SetText("100000000");
    for (Pression p : {Pression::Stop, Pression::Cancel, Pression::Escape}) {
      // Prepared before the click, because the click doesn't return until the simulation is over
      // or stopped.
      PresseProgression(p, QString(DossierImages()) + "/strates_arret_" + NomPression(p) + ".png");
      const auto debut = std::chrono::steady_clock::now();
      w.BoutonSimuler.Click();
      // The bound tells a stopped run from one that went on through its 10^8 draws.
      EXPECT_LT(std::chrono::steady_clock::now() - debut, std::chrono::seconds(10)) << NomPression(p);
      EXPECT_EQ(w.Texte.Text(), rapport) << NomPression(p);
      // After each stop the progress window is closed, the strata window can be used and is still
      // modal, and the stop flag is back at 0. The next turn of the loop starts from this state.
      EXPECT_FALSE(FenetreTirages().Loaded()) << NomPression(p);
      EXPECT_TRUE(w.Enabled()) << NomPression(p);
      EXPECT_TRUE(w.IsModal()) << NomPression(p);
      EXPECT_EQ(ArretTirage, 0) << NomPression(p);
    }
  });
  SuiviCalcul::DefinitDelais(delais);
}

TEST_F(Strates, CaptionsInBothLanguages) {
  struct Cas {
    int16_t langue;
    const char *annule, *ferme, *simule, *calcule, *deci, *ety, *astuce;
  };
  for (const Cas& c : {Cas{0, "&Annule", "fe&Rmer", "&Calculer", "&Calculer", "deci&Males", "écart-type",
                           "créer un fichier texte"},
                       Cas{1, "&Cancel", "c&Lose", "&Compute", "&Compute", "deci&Mals", "standard deviation",
                           "create a text file"}}) {
    Langue = c.langue;
    PoissonStrate& w = FeuillePoissonStrate();
    // The captions are taken at loading, and the same window serves the whole run: it must be
    // unloaded first for the new language to be seen.
    w.Unload();
    w.Load();
    EXPECT_EQ(w.BoutonAnnuler.Caption(), c.annule);
    EXPECT_EQ(w.BoutonF.Caption(), c.ferme);
    EXPECT_EQ(w.BoutonSimuler.Caption(), c.simule);
    EXPECT_EQ(w.BoutonCalcule.Caption(), c.calcule);
    EXPECT_EQ(w.EtiDeci.Caption(), c.deci);
    EXPECT_EQ(w.Etiqmoments(2).Caption(), c.ety);
    EXPECT_EQ(w.BoutonTexte.ToolTipText(), c.astuce);
    EXPECT_EQ(w.ListeConfiance.ListCount(), 4);
    // Loaded without a caller, the list has its own default, already in decimal form.
    EXPECT_EQ(w.ListeConfiance.Text(), "0.025");
    w.Unload();
  }
}

// Pictures to look at: both modes.
TEST_F(Strates, SavesPicturesToLookAt) {
  // The folder must exist before the pictures are saved, as saving an image doesn't create it.
  QDir().mkpath(DossierImages());
  Ouvre(1, [](PoissonStrate& w) {
    w.CaseMelange(1).SetValue(true);
    w.CaseDistribution(1).SetValue(tk::vbChecked);
    w.CaseDistribution(2).SetValue(tk::vbChecked);
    Ligne(w, 1, "3", "20", "2", "30");
    Ligne(w, 2, "5", "25", "4", "20");
    w.BoutonCalcule.Click();
    EXPECT_TRUE(w.client()->grab().toImage().save(QString(DossierImages()) + "/strates_inference.png"));
  });
  Ouvre(0, [](PoissonStrate& w) {
    // One stratum and group 1 only, so the picture shows the exact report above the simulated one.
    Ligne(w, 1, "0.175", "20", "", "");
    w.ListeTirages.SetText("10000");
    w.BoutonSimuler.Click();
    EXPECT_TRUE(w.client()->grab().toImage().save(QString(DossierImages()) + "/strates_simulation.png"));
  });
}

}  // namespace
namespace {

// A stratum the drawing cannot take (a count of 1E300 over an exposure of
// 1E-300: the rate's gamma lies beyond the doubles, and no range holds it)
// leaves the window as it was
// when Compute was pressed, with "non available curve" and no box; a box
// that is no number ("1E309") is refused naming its field, by Compute and by
// OK, never read as 0; good strata then draw.
TEST_F(Strates, AFailedDrawingLeavesTheWindowAsItWas) {
  for (int16_t langue : {1, 0}) {
    Langue = langue;
    Ouvre(1, [langue](PoissonStrate& w) {
      w.OptionInf(1).SetValue(true);
      // A sound drawing first, so that there are a curve and moments that the failed one could
      // damage.
      Ligne(w, 1, "3", "20", "2", "30");
      w.BoutonCalcule.Click();
      ASSERT_TRUE(w.CadreCourbe.Visible());
      // The rate would be about 1e300 / 1e-300 = 1e600, far above the largest double, near
      // 1.8e308. Both texts are valid numbers, so the boxes are accepted and it's the drawing that
      // fails.
      Ligne(w, 1, "1e300", "1e-300", "2", "30");
      // The pictures are taken after the typing, which already clears the curve: the state to keep
      // is the one just before Compute, not the one with the first curve.
      std::map<const tk::Control*, QImage> vues;
      for (const tk::Control* c : tk::ControlsOf(w))
        if (c->created()) vues[c] = c->widget()->grab().toImage();
      const std::string moyenne = w.Moy.Caption();
      tkt::Clear();
      w.BoutonCalcule.Click();
      EXPECT_TRUE(tkt::Shown().empty());
      for (const tk::Control* c : tk::ControlsOf(w)) {
        // The message and the controls that contain it are left out, since the message is the one
        // thing allowed to change and it shows in its containers too.
        if (c->created() && c != &w.MessageCourbe && !c->widget()->isAncestorOf(w.MessageCourbe.widget())) {
          // at() throws for a control that had no picture before, so a control created by the
          // failed drawing would fail the test as well.
          EXPECT_TRUE(vues.at(c) == c->widget()->grab().toImage()) << c->Name() << "(" << c->Index() << ")";
        }
      }
      EXPECT_TRUE(w.MessageCourbe.Visible());
      EXPECT_EQ(w.MessageCourbe.Caption(), langue == 0 ? "courbe non disponible" : "non available curve");
      EXPECT_EQ(w.Moy.Caption(), moyenne);
      EXPECT_TRUE(w.ValeursCourbes.empty());
      EXPECT_EQ(w.ResultatsAffiches, 0);
      w.client()->grab().toImage().save(QString(DossierImages()) + "/strates_echec_" + (langue ? "en" : "fr") + ".png");

      // "1E309" looks like a number but goes past the largest double; "abc" isn't one at all. Both
      // must get the same refusal.
      for (const std::string texte : {"1E309", "abc"}) {
        Tape(w, 0, 1, texte);
        tkt::Clear();
        w.BoutonCalcule.Click();
        ASSERT_EQ(tkt::Shown().size(), 1u) << texte;
        // The field is named by its column caption and its row, so the English box starts with
        // "S1, row 1": "abc" is not a number.
        const std::string champ = "S1" + std::string(langue == 0 ? ", ligne 1" : ", row 1");
        const std::string debut = langue == 0 ? "« " + champ + " » : « " + texte + " » n'est pas un nombre"
                                              : "\"" + champ + "\": \"" + texte + "\" is not a number";
        // Only the start of the message is compared; it may go on after it.
        EXPECT_EQ(tkt::Shown()[0].text.rfind(debut, 0), 0u) << tkt::Shown()[0].text;
        EXPECT_FALSE(w.CadreCourbe.Visible());
        EXPECT_FALSE(w.ImageCadreMoments.Visible());
        // The refused text stays in its box, where the user can correct it.
        EXPECT_EQ(w.Param0(1).Text(), texte);
        // OK keeps the window open, the box refused.
        tkt::Clear();
        // A refused OK shows its one box and doesn't close the window, so no value goes back to
        // the caller.
        w.BoutonGo.Click();
        EXPECT_EQ(tkt::Shown().size(), 1u);
        EXPECT_TRUE(w.Visible());
      }

      tkt::Clear();
      // The first row again: the message must go away and the mean be 3.5 / 20 = 0.175, as if
      // nothing had failed in between.
      Ligne(w, 1, "3", "20", "2", "30");
      w.BoutonCalcule.Click();
      EXPECT_TRUE(tkt::Shown().empty());
      EXPECT_TRUE(w.CadreCourbe.Visible());
      EXPECT_FALSE(w.MessageCourbe.Visible());
      EXPECT_EQ(w.Moy.Caption(), "0.175");
    });
  }
}

}  // namespace
