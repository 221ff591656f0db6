/*
 * Checks the distributions menu of the main window: its families and items in French and English,
 * their order, and the way a clicked item reaches a child window. Two tables hold the expected
 * numbers, captions and tags, and one comparison walks them in the current language. Small windows
 * that record what they are handed take the place of the real ones. The fixture sets their
 * factories, starts the frame and then has the window arrays rebuilt, so a click opens one of
 * these recorders. Factories and window arrays outlive a single test, so whatever a test installs
 * must be removed again.
 */
#include <QMdiArea>
#include <QMdiSubWindow>
#include <vector>

#include "app/explorer/windows/distributions_menu.h"
#include "app/mainwindow/distribution_handover.h"
#include "app/mainwindow/options.h"
#include "app/mainwindow/tests/fixture.h"
#include "app/mainwindow/window_model.h"
#include "app/platform/toolkit/application.h"

namespace tk = tarvo::tk;

namespace {

// The menu as it must come out: family numbers in French and English, then the tags and captions.
struct FamilleAttendue {
  // Index of the family in MenuD for each language. The numbers differ where the translated name
  // sorts elsewhere: Corrélation is 15 in French, Correlation is 25 in English.
  int fr, en;
  const char *tagFr, *tagEn, *fr_, *en_;
};
// One row per family or separator, 43 in all. A number can mean different families in the two
// languages: 110 is K-deux in French but K-prime in English, and 120 the reverse. Rows 500 and
// 1000, with the caption "-", are the separators.
const FamilleAttendue kFamilles[] = {
    {5, 5, "Bessel", "Bessel", "Bessel...", "Bessel..."},
    {10, 10, "Bet", "Bet", "Bêta...", "Beta..."},
    {12, 12, "BS", "BS", "Birnbaum-Saunders...", "Birnbaum-Saunders..."},
    {13, 13, "Burr", "Burr", "Burr...", "Burr..."},
    {15, 25, "Corrélation", "Correlation", "Corrélation...", "Correlation..."},
    {30, 30, "FE", "FE", "Erreur...", "Error..."},
    {40, 40, "Exp", "Exp", "Exponentielle...", "Exponential..."},
    {60, 60, "F", "F", "F...", "F..."},
    {80, 200, "FP", "FP", "Fonction puissance...", "Power function..."},
    {90, 90, "Gamma", "Gamma", "Gamma...", "Gamma..."},
    {100, 100, "IG", "IG", "Inverse Gaussienne...", "InverseGaussian..."},
    {105, 105, "kap", "kap", "Kappa...", "Kappa..."},
    {110, 120, "K2", "K2", "K-deux...", "K-square..."},
    {120, 110, "Kp", "Kp", "K-prime...", "K-prime..."},
    {130, 20, "k2k", "k2k", "Khi-deux/Khi...", "Chi-square/Chi..."},
    {140, 145, "L2", "L2", "Lambda-deux...", "Lambda-square..."},
    {145, 140, "Lp", "Lp", "Lambda-prime...", "Lambda-prime..."},
    {147, 103, "LG", "LG", "Lambda généralisée...", "Generalized Lambda..."},
    {150, 150, "La", "La", "Laplace...", "Laplace..."},
    {155, 155, "LQ", "LQ", "Logarithmique - Continue...", "Logarithmic - Continuous..."},
    {160, 160, "", "", "Logistique...", "Logistic..."},
    {170, 170, "nor", "nor", "Normale...", "Normal..."},
    {175, 175, "p seuil", "p seuil", "p seuil...", "p seuil..."},
    {180, 180, "Pareto", "Pareto", "Pareto...", "Pareto..."},
    {190, 190, "Ph2P", "Ph2P", "Phi-deux/Phi...", "Phi-square/Phi..."},
    {210, 210, "ps2", "ps2", "Psi-deux...", "Psi-square..."},
    {220, 220, "tg", "tg", "t...", "t..."},
    {230, 230, "tri", "tri", "Triangulaire...", "Triangular..."},
    {240, 240, "Uni", "Uni", "Uniforme...", "Uniform..."},
    {250, 50, "Valeur extrême", "Extreme value", "Valeur extrême...", "Extreme value..."},
    {260, 260, "Wei", "Wei", "Weibull...", "Weibull..."},
    {500, 500, "", "", "-", "-"},
    {501, 501, "Cas particuliers", "special cases", "Cas particuliers...", "special cases..."},
    {1000, 1000, "", "", "-", "-"},
    {1010, 1010, "1Ber", "1Ber", "Bernoulli...", "Bernoulli..."},
    {1020, 1020, "Bet", "Bet", "Bêta...", "Beta..."},
    {1030, 1030, "1B", "1B", "Binomiale...", "Binomial..."},
    {1050, 1050, "1G", "1G", "Géométrique...", "Geometric..."},
    {1100, 1100, "1HG", "1HG", "Hypergéométrique...", "Hypergeometric..."},
    {1120, 1180, "1P", "1P", "Poisson...", "Poisson..."},
    {1170, 1170, "1Pt", "1Pt", "Ponctuelle...", "Point mass..."},
    {1180, 1120, "1L", "1L", "Série logarithmique...", "Logarithmic series..."},
    {1190, 1190, "1Zi", "1Zi", "Zipf...", "Zipf..."},
};
// One item inside a family's submenu. The family number is repeated on each row, so the number of
// rows for a family is also the number of items its submenu must hold.
struct ElementAttendu {
  // The index is the item's position key in its family and may have gaps: family 170 goes from 1
  // to 3, so it has six items although its last index is 7.
  int fr, en, index;
  // First part of the item's tag; the family number is added when comparing, so "Max" becomes
  // "Max-130" in French and "Max-20" in English. "-" marks a separator and an empty code an item
  // without a tag.
  const char *code, *fr_, *en_;
};
// Rows of family 501 have no code because they are shortcuts: each names a distribution that
// already has its own item in another family, as "Maxwell (Chi)" does for item 8 of family 20.
const ElementAttendu kElements[] = {
    {5, 5, 1, "Bessel", "Bessel - Type 1", "Bessel - Type 1"},
    {5, 5, 2, "Bessel", "Bessel - Type 2", "Bessel - Type 2"},
    {10, 10, 1, "Bet", "Bêta - Standard", "Beta - Standard"},
    {10, 10, 2, "BetC", "Bêta - Complémentaire", "Complementary Beta"},
    {10, 10, 3, "BetII", "Bêta - Type II", "Beta - Type II"},
    {10, 10, 4, "BetInv", "Bêta - Inverse", "Beta - Inverse"},
    {10, 10, 5, "BetP", "Bêta - Puissance", "Beta - Power"},
    {10, 10, 6, "Bnc", "Bêta - Non-centrée", "Beta - Noncentral"},
    {10, 10, 7, "Bdnc", "Bêta - Doublement non-centrée", "Beta - Doubly noncentral"},
    {12, 12, 1, "BS", "Birnbaum-Saunders - Standard", "Birnbaum-Saunders - Standard"},
    {13, 13, 1, "Bu1", "Burr - Type I", "Burr - Type I"},
    {13, 13, 2, "Bu2", "Burr - Type II", "Burr - Type II"},
    {13, 13, 3, "Bu3", "Burr - Type III", "Burr - Type III"},
    {13, 13, 4, "Bu4", "Burr - Type IV", "Burr - Type IV"},
    {13, 13, 5, "Bu5", "Burr - Type V", "Burr - Type V"},
    {13, 13, 6, "Bu6", "Burr - Type VI", "Burr - Type VI"},
    {13, 13, 7, "Bu7", "Burr - Type VII", "Burr - Type VII"},
    {13, 13, 8, "Bu8", "Burr - Type VIII", "Burr - Type VIII"},
    {13, 13, 9, "Bu9", "Burr - Type IX", "Burr - Type IX"},
    {13, 13, 10, "Bu10", "Burr - Type X", "Burr - Type X"},
    {13, 13, 11, "Bu11", "Burr - Type XI", "Burr - Type XI"},
    {13, 13, 12, "Bu12", "Burr - Type XII", "Burr - Type XII"},
    {15, 25, 1, "R", "Corrélation - R simple", "Correlation - Simple R"},
    {15, 25, 2, "RM", "Corrélation - R multiple", "Correlation - Multiple R"},
    {15, 25, 3, "R2M", "Corrélation - R carré multiple", "Correlation - Multiple R square"},
    {30, 30, 1, "FE", "Erreur - générale", "Error - general"},
    {40, 40, 1, "Exp", "Exponentielle - Standard", "Exponential - Standard"},
    {60, 60, 1, "F", "F - Standard", "F - Standard"},
    {60, 60, 2, "Fnc", "F - Non-centrée", "F - Noncentral "},
    {60, 60, 3, "Fdnc", "F - Doublement non-centrée", "F - Doubly noncentral "},
    {80, 200, 1, "FP", "Fonction puissance - Standard", "Power function - Standard"},
    {90, 90, 1, "Gamma", "Gamma - Standard", "Gamma - Standard"},
    {90, 90, 2, "Pg", "Gamma - Puissance", "Gamma - Power"},
    {90, 90, 3, "DGP", "Gamma-puissance  - Double", "Power-Gamma - Double"},
    {90, 90, 4, "lg", "Log-Gamma - Standard", "LogGamma - Standard"},
    {90, 90, 5, "-", "-", "-"},
    {90, 90, 6, "Erl", "Gamma - Erlang", "Gamma - Erlang"},
    {100, 100, 1, "IG", "Inverse Gaussienne - Standard", "InverseGaussian - Standard"},
    {105, 105, 1, "kap", "Kappa - Standard", "Kappa - Standard"},
    {110, 120, 1, "K2", "K-deux - Standard", "K-square - Standard"},
    {120, 110, 1, "Kp", "K-prime - Standard", "K-prime - Standard"},
    {130, 20, 1, "kh2", "Khi-deux - Standard", "Chi-square - Standard"},
    {130, 20, 2, "kh2Inv", "Khi-deux - Inverse", "Chi-square - Inverse"},
    {130, 20, 3, "khi", "Khi - Standard", "Chi - Standard"},
    {130, 20, 4, "khinv", "Khi - Inverse", "Chi - Inverse"},
    {130, 20, 5, "ki2nc", "Khi-deux - Non-centrée", "Chi-square - Noncentral"},
    {130, 20, 6, "-", "-", "-"},
    {130, 20, 7, "Ray", "Khi - Rayleigh", "Chi - Rayleigh"},
    {130, 20, 8, "Max", "Khi - Maxwell", "Chi - Maxwell"},
    {140, 145, 1, "L2", "Lambda-deux - Standard", "Lambda-square - Standard"},
    {145, 140, 1, "Lp", "Lambda-prime - Standard", "Lambda-prime - Standard"},
    {147, 103, 1, "LG", "Lambda généralisée - Tukey", "Generalized Lambda - Tukey"},
    {150, 150, 1, "La", "Laplace - Standard", "Laplace - Standard"},
    {155, 155, 1, "LQ", "Logarithmique - Continue - Standard", "Logarithmic - Continuous - Standard"},
    {160, 160, 1, "lo4", "Logistique - Générale (Type IV)", "Logistic - General (Type IV)"},
    {160, 160, 2, "lo", "Logistique - Simple (a=b=1)", "Logistic - Simple (a=b=1)"},
    {160, 160, 3, "lo1", "Logistique - Type I (a=1)", "Logistic - Type I (a=1)"},
    {160, 160, 4, "lo2", "Logistique - Type II (b=1)", "Logistic - Type II (b=1)"},
    {160, 160, 5, "lo3", "Logistique - Type III (a=b)", "Logistic - Type III (a=b)"},
    {170, 170, 1, "nor", "Normale - Standard", "Normal - Standard"},
    {170, 170, 3, "dnor", "Demi-normale - Standard", "Normal - Half"},
    {170, 170, 4, "Lno", "Lognormale - Standard", "Lognormal - Standard"},
    {170, 170, 5, "Lgt", "Logit-normale - Standard", "Logit normal - Standard"},
    {170, 170, 6, "norR", "Normale/Normale - Standard", "Normal/Normal - Standard"},
    {170, 170, 7, "norRdll", "Normale/Normale - dll", "Normal/Normal - Standard dll"},
    {175, 175, 1, "pt", "p unilatéral - échantillonnage test t", "one-tailed p-value - sampling t test"},
    {175, 175, 2, "ptK", "p unilatéral - prédictive test t", "one-tailed p-value - predictive t test"},
    {180, 180, 1, "par1", "Pareto - Type I", "Pareto - Type I"},
    {180, 180, 2, "par2", "Pareto - Type II", "Pareto - Type II"},
    {190, 190, 1, "Ph2", "Phi-deux - Standard", "Phi-square - Standard"},
    {190, 190, 2, "ph2Inv", "Phi-deux - Inverse", "Phi-square - Inverse"},
    {190, 190, 3, "phi", "Phi - Standard", "Phi - Standard"},
    {190, 190, 4, "phinv", "Phi - Inverse", "Phi - Inverse"},
    {190, 190, 5, "ph2nc", "Phi-deux - Non-centrée", "Phi-square - Non-central"},
    {210, 210, 1, "ps2", "Psi-deux - Standard", "Psi-square - Standard"},
    {220, 220, 1, "tg", "t - Standard", "t - Standard"},
    {220, 220, 2, "tnc", "t - Non-centrée", "t - Noncentral"},
    {220, 220, 3, "tdnc", "t - Doublement non-centrée", "t - Doubly noncentral "},
    {220, 220, 4, "-", "-", "-"},
    {220, 220, 5, "cau", "t - Cauchy", "t - Cauchy"},
    {230, 230, 1, "tri", "Triangulaire - Standard", "Triangular - Standard"},
    {240, 240, 1, "Uni", "Uniforme - Standard", "Uniform - Standard"},
    {250, 50, 1, "Val1", "Valeur extrême - Type I", "Extreme value - Type I"},
    {250, 50, 2, "Val2", "Valeur extrême - Type II (phi-inverse)", "Extreme value - Type II (phi-inverse)"},
    {250, 50, 3, "Val3", "Valeur extrême - Type III (type Weibull)", "Extreme value - Type III (Weibull type)"},
    {250, 50, 4, "-", "-", "-"},
    {250, 50, 5, "Gum", "Valeur extrême - Gumbel", "Extreme value - Gumbel"},
    {260, 260, 1, "Wei", "Weibull - Standard", "Weibull - Standard"},
    {501, 501, 1, "", "Cauchy (t)", "Cauchy (t)"},
    {501, 501, 2, "", "Erlang (Gamma)", "Erlang (Gamma)"},
    {501, 501, 3, "", "Gumbel (Valeur extrême)", "Gumbel (Extreme value)"},
    {501, 501, 4, "", "Maxwell (Khi)", "Maxwell (Chi)"},
    {501, 501, 5, "", "Rayleigh (Khi)", "Rayleigh (Chi)"},
    {1010, 1010, 1, "1Ber", "Bernoulli - Standard", "Bernoulli - Standard"},
    {1020, 1020, 1, "1BB", "Bêta - Binomiale", "Beta - Binomial"},
    {1020, 1020, 2, "1BBN1", "Bêta - Binomiale-Négative 1 [n-s]", "Beta - Negative-Binomial 1 [n-s]"},
    {1020, 1020, 3, "1BBN2", "Bêta - Binomiale-Négative 2 [n]", "Beta - Negative-Binomial 2 [n]"},
    {1030, 1030, 1, "1B", "Binomiale - Standard", "Binomial - Standard"},
    {1030, 1030, 2, "BinC", "Binomiale - Continue", "Binomial - Continuous"},
    {1030, 1030, 3, "BinCF", "Binomiale - Fiduciaire", "Binomial - Fiducial"},
    {1030, 1030, 4, "1BN1", "Binomiale - Négative 1 [n-s]", "Binomial - Negative [n-a]"},
    {1030, 1030, 5, "BinNegC", "Binomiale - Négative - Continue", "Binomial - Negative - Continuous"},
    {1030, 1030, 6, "BinNegF", "Binomiale - Négative - Fiduciaire", "Binomial - Negative - Fiducial"},
    {1030, 1030, 7, "1BN2", "Binomiale - Négative 2 [n]", "Binomial - Negative [n]"},
    {1030, 1030, 8, "1BNMax1", "Binomiale - Négative maximale [n-2c]", "Binomial - Maximum negative [n-2c]"},
    {1030, 1030, 9, "1BNMax2", "Binomiale - Négative maximale [n-c]", "Binomial - Maximum negative [n-c]"},
    {1030, 1030, 10, "1BNMin", "Binomiale - Négative minimale (riff-shuffle)", "Binomial - Minimum negative (riff-shuffle)"},
    {1050, 1050, 1, "1G", "Géométrique - Standard", "Geometric - Standard"},
    {1100, 1100, 1, "1HG", "Hypergéométrique - Standard", "Hypergeometric - Standard"},
    {1100, 1100, 2, "HGC", "Hypergéométrique - Continue", "Hypergeometric - Continuous"},
    {1100, 1100, 3, "HGF", "Hypergéométrique - Fiduciaire", "Hypergeometric - Fiducial"},
    {1100, 1100, 4, "1HGNC", "Hypergéométrique - Non-centrée", "Hypergeometric - Noncentral"},
    {1100, 1100, 5, "HGncC", "Hypergéométrique - Non-centrée continue", "Hypergeometric - Noncentral continuous"},
    {1100, 1100, 6, "HGncF", "Hypergéométrique - Non-centrée fiduciaire", "Hypergeometric - Noncentral fiducial"},
    {1100, 1100, 7, "1HGN1", "Hypergéométrique - Négative [n-a]", "Hypergeometric - Negative [n-a]"},
    {1100, 1100, 8, "1HGN2", "Hypergéométrique - Négative [n]", "Hypergeometric - Negative [n]"},
    {1100, 1100, 9, "1HGNa", "Hypergéométrique - Négative [alternative]", "Hypergeometric - Negative (alternative)"},
    {1120, 1180, 1, "1P", "Poisson - Standard", "Poisson - Standard"},
    {1120, 1180, 2, "PoiC", "Poisson - Continue", "Poisson - Continuous"},
    {1120, 1180, 3, "PoiCF", "Poisson - Fiduciaire", "Poisson - Fiducial"},
    {1170, 1170, 1, "1Pt", "Ponctuelle - Standard", "Point mass - Standard"},
    {1180, 1120, 1, "1L", "Série logarithmique - Standard", "Logarithmic series - Standard"},
    {1190, 1190, 1, "1Zi", "Zipf - Standard", "Zipf - Standard"},
};

// A distribution window as the hand-over sees it: the items it receives.
class Recepteur : public tk::Form, public ChoixDistribution {
 public:
  // Ouvertes() counts the loaded forms by this name, so the two must stay the same.
  Recepteur() : Form("Orvique", tk::FormKind::MdiChild) {
    LoadEvent = [this] {
      // A load starts with an empty list, so a test can compare the whole of recus with what was
      // handed over since the window opened.
      recus.clear();
      PrendNumeroFenetre(*this, "L");
    };
    // Reports this window as the active one. The hand-over depends on it to choose between
    // changing the current window and opening another.
    Activate = [this] { MiseAJourFenetreActive(*this, true); };
    // Gives back the number taken in LoadEvent, under the same kind "L"; the two calls must stay
    // paired.
    UnloadEvent = [this](int&) { LibereNumeroFenetre(*this, "L"); };
  }
  // Caption and tag are copied as strings, so the record stays as it was even if the menu is
  // rebuilt in the other language afterwards.
  void ChangeLaDistribution(tk::Menu& M) override { recus.push_back({M.Caption(), M.Tag()}); }
  std::vector<std::pair<std::string, std::string>> recus;
};

// A child window of another kind, or a distribution window without the hand-over.
class Autre : public tk::Form {
 public:
  // The form name is "KDVData" whatever the kind. With kind "D" this is a data window; with "L" it
  // takes a distribution number but does not implement ChoixDistribution, so it cannot receive an
  // item.
  explicit Autre(std::string kind) : Form("KDVData", tk::FormKind::MdiChild), kind_(std::move(kind)) {
    LoadEvent = [this] { PrendNumeroFenetre(*this, kind_); };
    Activate = [this] { MiseAJourFenetreActive(*this, true); };
    UnloadEvent = [this](int&) { LibereNumeroFenetre(*this, kind_); };
  }

 private:
  std::string kind_;
};

// Shared set-up for the tests below, with one frame per test and helpers that read the menu and
// the open windows.
class DistributionsMenu : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    InstalleMenuDistributions();
    // The factories are in place before the frame starts and before Recree, so that windows made
    // from here on are the recorders.
    FenetresDistributions.Fabrique = [] { return std::make_unique<Recepteur>(); };
    FenetresDonnees.Fabrique = [] { return std::make_unique<Autre>("D"); };
    Demarre(f_);
    // Windows left by an earlier test go, so each factory makes its own.
    FenetresDistributions.Recree();
    FenetresDonnees.Recree();
  }
  void TearDown() override {
    MainWindowTest::TearDown();
    // Factories are cleared after the base class has finished its own tear-down, so a later test
    // does not get windows of these types.
    FenetresDistributions.Fabrique = nullptr;
    FenetresDonnees.Fabrique = nullptr;
  }
  // The active child window as a Recepteur. It throws instead of using ASSERT, which only works in
  // functions returning void; googletest reports the exception as a failure of the test. No active
  // window and a window of another kind both end in the throw.
  Recepteur& Active() {
    QMdiSubWindow* sub = f_.mdiArea()->currentSubWindow();
    auto* r = sub ? dynamic_cast<Recepteur*>(tk::FormOf(sub->widget())) : nullptr;
    if (!r) throw std::runtime_error("no distribution window active");
    return *r;
  }
  // Number of loaded distribution windows, active or not. Windows of kind "D" carry another name
  // and are not counted.
  int Ouvertes() {
    int n = 0;
    for (tk::Form* form : tk::LoadedForms()) n += form->Name() == "Orvique";
    return n;
  }
  // Caption, tag and visibility of every family and item, against the tables.
  void CompareAuxTables() {
    // Langue 0 is French and any other value is read as English. The choice is made once here and
    // selects the numbers, captions and tags for the whole comparison.
    const bool fr = Langue == 0;
    for (const auto& e : kFamilles) {
      const int k = fr ? e.fr : e.en;
      SCOPED_TRACE(k);
      // Existence is asserted before the entry is read. A failed ASSERT leaves this helper only;
      // the test that called it goes on.
      ASSERT_TRUE(f_.MenuD.Exists(k));
      const tk::Menu& d = f_.MenuD(k);
      EXPECT_TRUE(d.Visible());
      EXPECT_EQ(d.Caption(), fr ? e.fr_ : e.en_);
      // Separators are compared by caption and visibility only, since their tag carries no meaning
      // for the tables.
      if (k != 500 && k != 1000) { EXPECT_EQ(d.Tag(), fr ? e.tagFr : e.tagEn); }
    }
    // Rows seen per family number in the current language, compared with the real submenu sizes
    // after the loop.
    std::map<int, int> count;
    for (const auto& e : kElements) {
      const int k = fr ? e.fr : e.en;
      SCOPED_TRACE(std::to_string(k) + " " + e.fr_);
      ++count[k];
      // Both checks come before the item is read, because the submenu is reached through a pointer
      // that must exist first.
      ASSERT_TRUE(f_.MenusFamilles.count(k));
      ASSERT_TRUE(f_.MenusFamilles[k]->Exists(e.index));
      const tk::Menu& m = (*f_.MenusFamilles[k])(e.index);
      EXPECT_EQ(m.Caption(), fr ? e.fr_ : e.en_);
      EXPECT_TRUE(m.Visible());
      const std::string code = e.code;
      if (code == "-") continue;
      // Expected tag is code, dash, family number in the current language: "kh2" gives "kh2-130"
      // in French and "kh2-20" in English. The shortcuts of family 501 must have an empty tag.
      EXPECT_EQ(m.Tag(), code.empty() ? "" : code + "-" + std::to_string(k));
    }
    // Catches items left over from the other language, which the row by row check would miss.
    // Number 1120 holds three Poisson items in French but one logarithmic series item in English,
    // so two stale items would show up here. Separators inside a family count as items.
    for (auto& [k, n] : count) EXPECT_EQ(f_.MenusFamilles[k]->Count(), n) << k;
    // Families of the other language only stay hidden.
    int visibles = 0;
    // The numbers of both languages together, 48 in all. Five occur only in French (15, 80, 130,
    // 147, 250) and five only in English (20, 25, 50, 103, 200). A number added to kFamilles must
    // be added here too.
    for (int k : {5, 10, 12, 13, 15, 20, 25, 30, 40, 50, 60, 80, 90, 100, 103, 105, 110, 120, 130, 140, 145,
                  147, 150, 155, 160, 170, 175, 180, 190, 200, 210, 220, 230, 240, 250, 260, 500, 501, 1000,
                  1010, 1020, 1030, 1050, 1100, 1120, 1170, 1180, 1190})
      visibles += f_.MenuD.Exists(k) && f_.MenuD(k).Visible();
    // With French current, a family 25 left visible by the English menu would make this 44.
    EXPECT_EQ(visibles, 43);  // 41 families and 2 separators
  }
  // The visible families' captions in the order the menu shows them.
  std::vector<std::string> Ordre() {
    std::vector<std::string> out;
    // Walks the real Qt actions, since the order on screen is not visible from MenuD. Hidden
    // families are skipped, and so are separators, which have no submenu.
    for (QAction* a : f_.MenuOrvique.submenu()->actions())
      if (a->isVisible() && a->menu()) out.push_back(a->menu()->title().toStdString());
    return out;
  }
  // The five sampling entries as "caption|tag", in index order, so one comparison covers content
  // and order.
  std::vector<std::string> Echantillonnage() {
    std::vector<std::string> out;
    for (int i = 1; i <= 5; ++i)
      out.push_back(f_.MenuListeDistributionsEch(i).Caption() + "|" + f_.MenuListeDistributionsEch(i).Tag());
    return out;
  }
  // Index of a caption, or v.size() when it is absent.
  static size_t Position(const std::vector<std::string>& v, const std::string& s) {
    return size_t(std::find(v.begin(), v.end(), s) - v.begin());
  }
  frmMdi f_;
};

// Runs in the language the fixture starts with, English. The order follows the English numbers:
// Burr 13, Chi-square 20, Correlation 25.
TEST_F(DistributionsMenu, EnglishMenuFollowsTheTablesAndItsOrder) {
  CompareAuxTables();
  const auto o = Ordre();
  EXPECT_EQ(Position(o, "Burr...") + 1, Position(o, "Chi-square/Chi..."));
  EXPECT_EQ(Position(o, "Chi-square/Chi...") + 1, Position(o, "Correlation..."));
  EXPECT_EQ(Position(o, "InverseGaussian...") + 1, Position(o, "Generalized Lambda..."));
  EXPECT_LT(Position(o, "K-prime..."), Position(o, "K-square..."));
  // The 43 rows of the table less the two separators.
  EXPECT_EQ(o.size(), 41u);
  // The sampling entries are sorted by caption in each language, so Chi-square comes first here
  // and Khi-deux third in French. Their tags have no family number.
  EXPECT_EQ(Echantillonnage(), (std::vector<std::string>{"Chi-square - Standard|kh2", "Exponential|Exp",
                                                         "Gamma|Gamma", "Normal|nor", "Uniform|Uni"}));
  EXPECT_FALSE(f_.M_Bormane.Visible());
  EXPECT_EQ(f_.MenuDistributionsTrait.Caption(), "-");
}

// Goes to French, back to English and to French again, with the full comparison after each step,
// so that leftovers of either language are found in both directions.
TEST_F(DistributionsMenu, LanguageChangesRebuildAsFreshBuilds) {
  f_.MenuLangue(0).Click();
  ASSERT_EQ(Langue, 0);
  CompareAuxTables();
  const auto o = Ordre();
  // Chi-square has left its English place between these two: as Khi-deux it is now number 130,
  // after K-prime at 120.
  EXPECT_EQ(Position(o, "Burr...") + 1, Position(o, "Corrélation..."));
  EXPECT_EQ(Position(o, "K-prime...") + 1, Position(o, "Khi-deux/Khi..."));
  EXPECT_LT(Position(o, "K-deux..."), Position(o, "K-prime..."));
  EXPECT_EQ(Echantillonnage(), (std::vector<std::string>{"Exponentielle|Exp", "Gamma|Gamma",
                                                         "Khi-deux - Standard|kh2", "Normale|nor", "Uniforme|Uni"}));
  f_.MenuLangue(1).Click();
  ASSERT_EQ(Langue, 1);
  CompareAuxTables();
  // These two numbers swap families between the languages, so one submenu has to shrink from three
  // items to one while the other grows.
  EXPECT_EQ(f_.MenusFamilles[1120]->Count(), 1);  // "Logarithmic series..."
  EXPECT_EQ(f_.MenusFamilles[1180]->Count(), 3);  // "Poisson..."
  f_.MenuLangue(0).Click();
  CompareAuxTables();
}

// A click on a shortcut must hand over the item of the real family, with that family's caption and
// tag, and not the shortcut's own caption and empty tag.
TEST_F(DistributionsMenu, ShortcutsHandTheFamilyItemOver) {
  (*f_.MenusFamilles[501])(4).Click();
  // No distribution window was open, so the click itself had to open one.
  ASSERT_EQ(Ouvertes(), 1);
  EXPECT_EQ(Active().recus, (std::vector<std::pair<std::string, std::string>>{{"Chi - Maxwell", "Max-20"}}));
  f_.MenuLangue(0).Click();  // closes the window
  (*f_.MenusFamilles[501])(4).Click();
  // The same shortcut now leads to family 130 instead of 20. The list holds one entry because the
  // window was opened anew after the language change.
  EXPECT_EQ(Active().recus, (std::vector<std::pair<std::string, std::string>>{{"Khi - Maxwell", "Max-130"}}));
  (*f_.MenusFamilles[501])(3).Click();
  // The window is still active, so this hand-over is added to its list and only the last entry is
  // compared. Gumbel is item 5 of family 250 in French.
  EXPECT_EQ(Active().recus.back().second, "Gum-250");
}

// Covers the three cases in turn: no window open, a distribution window active, and a window of
// another kind active, up to the limit on distribution windows.
TEST_F(DistributionsMenu, HandOverOpensOnlyWhenNoDistributionWindowIsActive) {
  (*f_.MenusFamilles[10])(2).Click();
  ASSERT_EQ(Ouvertes(), 1);
  EXPECT_EQ(Active().recus.back(), (std::pair<std::string, std::string>{"Complementary Beta", "BetC-10"}));
  // With a distribution window active, that one changes.
  (*f_.MenusFamilles[170])(1).Click();
  EXPECT_EQ(Ouvertes(), 1);
  // The first click and this one both reached the same window.
  EXPECT_EQ(Active().recus.size(), 2u);
  // Another kind active: a new window each time, up to the maximum.
  for (int n = 2; n <= MaxFenetresDistributions; ++n) {
    // The test opens MaxFenetresDistributions data windows in total and closes none, so the limit
    // for kind "D" must not be lower than that.
    ASSERT_TRUE(OuvreNouvelleFenetre("D", -1));
    // Showing the data window makes it the active one; without this the next click would change
    // the distribution window already there.
    FenetresDonnees(NumeroDonnees).Show();
    (*f_.MenusFamilles[5])(2).Click();
    EXPECT_EQ(Ouvertes(), n);
    // A single entry shows that the item went to a new window and not to one opened in an earlier
    // round.
    EXPECT_EQ(Active().recus, (std::vector<std::pair<std::string, std::string>>{{"Bessel - Type 2", "Bessel-5"}}));
  }
  ASSERT_TRUE(OuvreNouvelleFenetre("D", -1));
  FenetresDonnees(NumeroDonnees).Show();
  // Drops earlier messages so that the count below belongs to the next click alone.
  tk::testing::Clear();
  (*f_.MenusFamilles[5])(1).Click();
  EXPECT_EQ(Ouvertes(), MaxFenetresDistributions);
  ASSERT_EQ(tk::testing::Shown().size(), 1u);
  EXPECT_EQ(tk::testing::Shown()[0].text, "3 : The maximum number of windows is reached");
}

// A distribution window that cannot take the item: the one retry opens
// another window; when that one cannot either, the user is told.
TEST_F(DistributionsMenu, FailedHandOverRetriesOnceThenReports) {
  // These windows take a distribution number and open normally, but are no ChoixDistribution, so
  // the hand-over fails each time.
  FenetresDistributions.Fabrique = [] { return std::make_unique<Autre>("L"); };
  tk::testing::Clear();
  (*f_.MenusFamilles[40])(1).Click();
  int autres = 0;
  for (tk::Form* form : tk::LoadedForms()) autres += form->Name() == "KDVData";
  // The first attempt and its one retry. The test opens no data windows, so the forms with this
  // name all come from the click.
  EXPECT_EQ(autres, 2);
  ASSERT_EQ(tk::testing::Shown().size(), 1u);
  EXPECT_EQ(tk::testing::Shown()[0].text, "the distribution is not available");
}

}  // namespace

namespace {

// A sampling-simulator window: takes its parents from the hidden menu.
class Echantillons : public tk::Form, public ChoixParentEchantillonnage {
 public:
  Echantillons() : Form("Bormane", tk::FormKind::MdiChild) {
    LoadEvent = [this] { PrendNumeroFenetre(*this, "H"); };
    Activate = [this] { MiseAJourFenetreActive(*this, true); };
    UnloadEvent = [this](int&) { LibereNumeroFenetre(*this, "H"); };
  }
  void ChangeLaDistribution(int16_t I, tk::Menu& M) override { recus.push_back({I, M.Caption() + "|" + M.Tag()}); }
  std::vector<std::pair<int, std::string>> recus;
};

// Sampling entries go to an active window of kind "H" and are otherwise ignored; unlike the
// distribution items, they open no window and show no message.
TEST_F(DistributionsMenu, SamplerItemsGoToTheActiveSamplingWindow) {
  // SetUp and TearDown do not handle this factory, so the test sets it, has the array rebuilt with
  // it and clears it at the end.
  FenetresEchantillons.Fabrique = [] { return std::make_unique<Echantillons>(); };
  FenetresEchantillons.Recree();
  ASSERT_TRUE(OuvreNouvelleFenetre("H", -1));
  // The cast relies on the factory set above. The number is read right after opening, and the
  // reference is kept because another window becomes active later.
  auto& w = static_cast<Echantillons&>(FenetresEchantillons(NumeroEchantillons));
  w.Show();
  f_.MenuListeDistributionsEch(2).Click();
  // Entry 2 of the English list, handed over with index 0.
  EXPECT_EQ(w.recus, (std::vector<std::pair<int, std::string>>{{0, "Exponential|Exp"}}));
  // Another kind active: nothing happens, nothing is said.
  ASSERT_TRUE(OuvreNouvelleFenetre("D", -1));
  FenetresDonnees(NumeroDonnees).Show();
  tk::testing::Clear();
  f_.MenuListeDistributionsEch(4).Click();
  EXPECT_EQ(w.recus.size(), 1u);
  EXPECT_TRUE(tk::testing::Shown().empty());
  // Unloading runs UnloadEvent, which gives back the "H" number, before the factory is cleared.
  w.Unload();
  FenetresEchantillons.Fabrique = nullptr;
}

}  // namespace
