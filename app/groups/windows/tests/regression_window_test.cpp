/*
 * Drives the regression window through the group window that opens it, and checks its model
 * choices, fitted values, tests, refusals and what it hands to the means window. A test opens a
 * means window, then nests two showings: Saisit queues a zero-delay timer before clicking "G / O",
 * and inside the group window Regresse does the same with the regression button, so the checks run
 * while each window waits for input. The regression window is a single object that outlives a test
 * and serves several means windows, which is why its remembered choices are emptied before each
 * test. Expected figures come from the four-group example that ExempleREG types in, and many can
 * be worked out by hand from its means and sums of squares.
 */
#include "app/groups/windows/regression_window.h"

#include <QDir>
#include <QImage>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/groups/windows/group_window.h"
#include "app/groups/windows/tests/group_window_fixture.h"
#include "app/platform/toolkit/dialogs.h"
#include "app/platform/toolkit/keys.h"
#include "app/support/number_display.h"
#include "app/support/windows/control_captions.h"
#include "app/support/windows/window_helpers.h"
#include "testing/picture_checks.h"
#include "testing/picture_folder.h"

// The REG example: 4 groups of 8 at abscissae 1 to 4, means 2.75, 3.5, 6.25
// and 9, within-group sums of squares 15.5, 6, 7.5 and 12. Reference values
// from R 4.2: anova(lm(v ~ z + group)) on the raw values for the regression
// and residual tests, lm on the means with weights 8 for the equations.

namespace tk = tarvo::tk;

namespace {

// Fixture whose means windows are QuilvarTrace objects, so a test can read the order in which
// their fields were written. Its static helpers go from the outside in: Saisit reaches the group
// window, ExempleREG fills it, Regresse reaches the regression window, and Liste with Contient
// read the detailed results there.
class RegressionWindow : public GroupWindowFixture<QuilvarTrace> {
 protected:
  // The window lives for the program: each test starts from what a new run has.
  void SetUp() override {
    GroupWindowFixture::SetUp();
    Reg& r = FenetreRegression();
    // Choices are remembered per means window and numbering starts again at 1 in a new test, so a
    // leftover entry would make a first opening look like a return to an earlier window.
    r.Memoire = Tableau<MemoireRegression>{};
    r.TitreModele.clear();
  }
  // Must replace the factory before the first Ouvre, otherwise the means window would not be of
  // the tracing type that the hand-over tests rely on.
  void InstalleMoyennes() override { FenetresMoyennes.Fabrique = [] { return std::make_unique<QuilvarTrace>(); }; }
  // "G / O" of the means window; `act` runs inside the group window's
  // showing, which "&Fermer" then ends if it is still open.
  static void Saisit(Quilvar& w, const std::function<void(kgroupes&)>& act) {
    // The timer is queued before the click because the click returns only once the group window
    // has closed. The same blocking keeps the captured references alive while the lambda runs.
    QTimer::singleShot(0, [&w, &act] {
      kgroupes& g = Groupes(w);
      act(g);
      // The action may already have closed the window, as a hand-over does, so its state is tested
      // before the click. A window left open here would keep Entree_Click from returning.
      if (g.Loaded() && g.Visible()) g.BoutonAbandon.Click();
    });
    w.Entree_Click(2);
  }
  // The regression window opened from the group window; `act` runs inside
  // its showing, which "&Fermer" then ends if it is still open.
  static void Regresse(kgroupes& g, const std::function<void(Reg&)>& act) {
    // Set inside the showing and read after it, so that a button which opens nothing fails the
    // test instead of silently skipping the checks in `act`.
    bool vu = false;
    QTimer::singleShot(0, [&act, &vu] {
      Reg& r = FenetreRegression();
      // Visibility is noted before `act`, since the action may close the window itself.
      vu = r.Visible();
      act(r);
      if (r.Loaded() && r.Visible()) r.BoutonAbandon.Click();
    });
    g.BoutonRegression.Click();
    EXPECT_TRUE(vu) << "the regression window was not shown";
  }
  static void ExempleREG(kgroupes& g) {
    g.NombredeGroupes(4).SetValue(true);
    const char* moyennes[] = {"2.75", "3.5", "6.25", "9"};
    const double sc[] = {15.5, 6, 7.5, 12};
    for (int i = 1; i <= 4; ++i) {
      g.fg(i).SetText("8");
      g.yg(i).SetText(moyennes[i - 1]);
      // The group window takes standard deviations, so each within-group sum of squares is divided
      // by its 7 degrees of freedom before the root: 15.5 / 7 = 2.2143, whose root is about
      // 1.4880.
      g.sg(i).SetText(FormateNombreLibre(std::sqrt(sc[i - 1] / 7)));
    }
  }
  // Copies the results list into a vector so that lines can be checked by position or searched.
  // Positions count from 0, unlike the rows and options of the window, whose indices here mostly
  // start at 1.
  static std::vector<std::string> Liste(Reg& r) {
    std::vector<std::string> l;
    for (int i = 0; i < r.ListeANOVA.ListCount(); ++i) l.push_back(r.ListeANOVA.List(i));
    return l;
  }
  // The whole line has to match, with its leading spaces and its sign; part of a line is not
  // enough.
  static bool Contient(const std::vector<std::string>& l, const std::string& ligne) {
    return std::find(l.begin(), l.end(), ligne) != l.end();
  }
};

TEST_F(RegressionWindow, FirstOpeningFromTheGroupWindow) {
  Francais();
  Quilvar& w = Ouvre();
  Saisit(w, [](kgroupes& g) {
    EXPECT_TRUE(g.BoutonRegression.Visible());
    ExempleREG(g);
    Regresse(g, [](Reg& r) {
      // All eight abscissae receive their default, although only four groups are in use and the
      // rows beyond them stay hidden.
      for (int i = 1; i <= 8; ++i) EXPECT_EQ(r.zg(i).Text(), std::to_string(i));
      EXPECT_TRUE(r.OptionDeg(1).Value());
      EXPECT_EQ(r.Caption(), "linéaire");
      EXPECT_EQ(r.Nombre(1).Text(), "0");
      EXPECT_EQ(r.Nombre(2).Text(), "");
      EXPECT_EQ(r.Hypo.Text(), "");
      EXPECT_TRUE(r.OptionEgalite(1).Value());
      EXPECT_EQ(r.CaseSpecifique.Value(), tk::vbChecked);
      EXPECT_EQ(r.yg(3).Caption(), "6.250");
      EXPECT_EQ(r.Etig(4).Caption(), "g4");
      EXPECT_FALSE(r.zg(5).Visible());
      // Frame 2 belongs to independent groups and frame 1 to occasions; the two-occasion case
      // further down expects the opposite pair.
      EXPECT_TRUE(r.CadreConditions(2).Visible());
      EXPECT_FALSE(r.CadreConditions(1).Visible());
      EXPECT_EQ(r.Etidl(2).Caption(), "1 dl");
      EXPECT_EQ(r.OptionDeg(12).Caption(), "linéaire+quadratique");
      EXPECT_EQ(r.OptionDeg(14).Caption(), "linéaire+ ... +degré");
      EXPECT_EQ(r.BoutonCalcule.Caption(), "&Calculer");
    });
  });
}


TEST_F(RegressionWindow, TheModelsTheirTitlesAndTheBoxes) {
  Francais();
  Quilvar& w = Ouvre();
  Saisit(w, [](kgroupes& g) {
    ExempleREG(g);
    Regresse(g, [](Reg& r) {
      // The first click on a model chooses it.
      r.OptionDeg(2).SetValue(true);
      EXPECT_TRUE(r.OptionDeg(2).Value());
      EXPECT_EQ(r.Caption(), "quadratique");
      // The two degree boxes lead to different models: box 1 asks for a single degree (option 4),
      // box 2 for all degrees up to the one typed (option 14). Typing in either selects its option
      // and, for box 1, moves the spinner as well.
      r.Nombre(1).SetText("2");
      EXPECT_TRUE(r.OptionDeg(4).Value()) << "typing a degree chooses its model";
      EXPECT_EQ(r.Caption(), "degré 2");
      EXPECT_EQ(r.Ascens(1).Value(), 2);
      // With four groups the highest degree is k - 1 = 3, so 9 is refused by emptying the box
      // rather than by lowering it to 3.
      r.Nombre(1).SetText("9");
      EXPECT_EQ(r.Nombre(1).Text(), "") << "above k - 1";
      r.Nombre(1).SetText("1.0");
      EXPECT_EQ(r.Nombre(1).Text(), "1");
      // A sum that stops at degree 1 is titled like the single degree 1. Once 3 is typed the model
      // is a true sum, but its title appears only with the next computation.
      r.Nombre(2).SetText("1");
      EXPECT_TRUE(r.OptionDeg(14).Value());
      EXPECT_EQ(r.Caption(), "degré 1");
      r.Nombre(2).SetText("3");
      EXPECT_EQ(r.Caption(), "degré 1") << "the title follows the box at the next computation";
      r.BoutonCalcule.Click();
      EXPECT_EQ(r.Caption(), "linéaire+ ... +degré 3");
      // The lowest value differs between the boxes: 0 is refused in box 2, which falls back to 1
      // when left empty, while box 1 falls back to 0, the degree of a constant.
      r.Nombre(2).SetText("0");
      EXPECT_EQ(r.Nombre(2).Text(), "");
      r.Nombre(2).LostFocus();
      EXPECT_EQ(r.Nombre(2).Text(), "1");
      r.Nombre(1).SetText("");
      r.Nombre(1).LostFocus();
      EXPECT_EQ(r.Nombre(1).Text(), "0");
      // Ticking a degree switches to the model made of chosen components, and the title lists the
      // ticked degrees. The box for degree 4 is hidden because it exceeds k - 1 = 3.
      r.CaseDegre(1).SetValue(tk::vbChecked);
      EXPECT_TRUE(r.OptionDeg(22).Value());
      r.CaseDegre(3).SetValue(tk::vbChecked);
      EXPECT_EQ(r.Caption(), "composantes de degrés: 1 3");
      EXPECT_FALSE(r.CaseDegre(4).Visible());
      EXPECT_FALSE(r.OptionDeg(13).Visible() && !r.OptionDeg(13).Enabled());

      // A refused number of decimals empties the box and leaves the stored count at 0; an accepted
      // one is copied to the spinner.
      r.Decimales.SetText("9");
      EXPECT_EQ(r.Decimales.Text(), "");
      EXPECT_EQ(r.NombreDecimales, 0);
      r.Decimales.SetText("3");
      EXPECT_EQ(r.AscensDecimales.Value(), 3);
      r.DefautAbscisses(1).Click();
      for (int i = 1; i <= 8; ++i) EXPECT_EQ(r.zg(i).Text(), std::to_string(i - 1));

      r.CaseSpecifique.SetValue(tk::vbUnchecked);
      EXPECT_EQ(r.CaseSpecifique.Caption(), "non s&Pécifique");
      // The choice of a specific test exists only under equal variances: its box disappears with
      // option 2 and returns with option 1.
      r.OptionEgalite(2).SetValue(true);
      EXPECT_FALSE(r.CaseSpecifique.Visible());
      r.OptionEgalite(1).SetValue(true);
      EXPECT_TRUE(r.CaseSpecifique.Visible());
      // The order matters: typing a degree selects option 4, so the quadratic must be clicked
      // afterwards to be the remembered model. Both the degree 3 and the quadratic are then out of
      // range for the two groups tested next.
      r.Nombre(1).SetText("3");
      r.OptionDeg(2).SetValue(true);
    });
  });
  // Two groups: the options they allow, the remembered quadratic falls back
  // to the linear model; occasions show the circularity frame.
  Saisit(w, [](kgroupes& g) {
    g.Occasions(1).SetValue(true);
    g.NombredeGroupes(2).SetValue(true);
    g.dlq.SetText("7");
    g.zg(2).SetText("0.5");
    Regresse(g, [](Reg& r) {
      // With two groups k - 1 = 1, so the options needing degree 2 or more (2, 3, 12 and 13) have
      // to be hidden. The count compared with 1 serves as a membership test.
      const std::vector<int> montrees = {0, 1, 4, 8, 9, 14, 22};
      for (int x : {0, 1, 2, 3, 4, 8, 9, 12, 13, 14, 22})
        EXPECT_EQ(r.OptionDeg(x).Visible(), std::count(montrees.begin(), montrees.end(), x) == 1) << x;
      EXPECT_TRUE(r.CaseDegre(1).Visible());
      EXPECT_FALSE(r.CaseDegre(2).Visible());
      EXPECT_EQ(r.Ascens(1).Max(), 1);
      EXPECT_EQ(r.Ascens(2).Max(), 1);
      EXPECT_TRUE(r.CadreConditions(1).Visible());
      EXPECT_FALSE(r.CadreConditions(2).Visible());
      EXPECT_EQ(r.Etidl(1).Caption(), ">1 dl");
      EXPECT_EQ(r.Etig(2).Caption(), "o2");
      EXPECT_TRUE(r.OptionDeg(1).Value());
      EXPECT_EQ(r.Caption(), "linéaire");
      EXPECT_EQ(r.Nombre(1).Text(), "1") << "the remembered degree 2 is beyond k - 1";
      // Abscissae are not reset when the number of groups changes: the 0 comes from the default
      // series starting at 0, chosen in the first showing.
      EXPECT_EQ(r.zg(1).Text(), "0") << "the abscissae as they were left";
      EXPECT_EQ(r.CaseSpecifique.Value(), tk::vbUnchecked);
      EXPECT_EQ(r.CaseSpecifique.Caption(), "non s&Pécifique");
    });
  });
}

TEST_F(RegressionWindow, LinearFitOfTheExampleItsTestsAndList) {
  REQUIERT_BIBLIOTHEQUES();
  Francais();
  Quilvar& w = Ouvre();
  Saisit(w, [](kgroupes& g) {
    ExempleREG(g);
    Regresse(g, [](Reg& r) {
      r.Decimales.SetText("4");
      r.BoutonCalcule.Click();
      // The slope is 10.75 / 5 = 2.15, from the products and squares of deviations about the means
      // 2.5 and 5.375. The intercept is 5.375 - 2.15 * 2.5 = 0, so the fitted values are plain
      // multiples of 2.15 and the first deviation is 2.75 - 2.15 = 0.60.
      const char* ajustees[] = {"2.1500", "4.3000", "6.4500", "8.6000"};
      const char* ecarts[] = {"0.6000", "-0.8000", "-0.2000", "0.4000"};
      for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(r.AJ(i).Caption(), ajustees[i - 1]);
        EXPECT_EQ(r.yd(i).Caption(), ecarts[i - 1]);
      }
      EXPECT_TRUE(r.CadreCalculs.Visible());
      EXPECT_TRUE(r.CadreHypo.Visible());
      EXPECT_EQ(r.EtiEffet(1).Caption(), "effet");
      EXPECT_EQ(r.EtiCal(1).Caption(), "effet cal.");
      EXPECT_EQ(r.GrandeurEffet(1).Caption(), "2.1500");
      EXPECT_EQ(r.EcartType(1).Caption(), "1.2101");
      // R: F 126.2732 on (1, 28), p 6.9e-12; residual F 3.2780 on (2, 28), p 0.05259.
      EXPECT_EQ(r.test1(1).Caption(), "t=11.2371   p/2=3.4509E-12");
      EXPECT_EQ(r.test1(1).Tag(), "F=126.2732   p=6.9018E-12");
      // The deviations have a sum of squares of 1.2, times 8 subjects gives 9.6, and 9.6 / 2 over
      // the error variance 41 / 28 gives 3.278.
      EXPECT_EQ(r.test1(2).Caption(), "F=3.2780   p=0.053");
      EXPECT_EQ(r.EtiEffet(2).Caption(), "effet:grandeur");
      const auto l = Liste(r);
      EXPECT_EQ(r.ListeANOVA.Text(), "plus...");
      ASSERT_GT(l.size(), 40u);
      EXPECT_EQ(l[1], "+++ linéaire +++") << "no least-squares block for the linear model";
      EXPECT_EQ(l[2], " y = +0");
      EXPECT_EQ(l[3], "      +2.150000z");
      EXPECT_EQ(l[13], "degrés de liberté t: 28");
      EXPECT_EQ(l[14], "t=d/e=11.2371");
      EXPECT_EQ(l[23], "F=126.2732   p=6.9018E-12 (F=t^2)");
      EXPECT_EQ(l[24], "dl1= 1");
      // These are the contrast weights of the slope, (z - 2.5) / 5: -1.5 / 5 = -0.3 for the first
      // group and 0.3 for the last.
      EXPECT_EQ(l[31], "-0.300000000");
      EXPECT_EQ(l[34], "0.300000000");
      EXPECT_EQ(l[35], "+++ résiduelle +++");
      EXPECT_EQ(l[36], "degrés de liberté F: 2  et  28");
      // The root mean square of the four deviations: sqrt(1.2 / 4) = 0.5477.
      EXPECT_EQ(l[37], "l=0.5477") << "no t line for two degrees of freedom";
      EXPECT_TRUE(Contient(l, "dl1=2"));
      EXPECT_TRUE(Contient(l, "dl2=28"));

      // The quadratic and linear components: lm on the means weighted by 8.
      r.OptionDeg(12).SetValue(true);
      r.BoutonCalcule.Click();
      auto q = Liste(r);
      EXPECT_EQ(q[1], "+++ linéaire (droite de régression) +++");
      EXPECT_TRUE(Contient(q, "+++ linéaire+quadratique +++"));
      // The contrast 1, -1, -1, 1 on the means gives 2, and 2 / 4 = 0.5 is the weight of z^2.
      // Adding 0.5 (z^2 - 5z + 5) to 2.15z changes the slope term to 2.15 - 2.5 = -0.35 and the
      // constant to 2.5.
      EXPECT_TRUE(Contient(q, " y = +2.500000"));
      EXPECT_TRUE(Contient(q, "      -0.350000z"));
      EXPECT_TRUE(Contient(q, "      +0.500000z^2"));
      EXPECT_TRUE(Contient(q, "degrés de liberté F: 2  et  28"));
      EXPECT_FALSE(r.CadreHypo.Visible());
      EXPECT_EQ(r.test1(2).Caption().substr(0, 2), "t=") << "a residual of one degree of freedom";

      // Proportional: b1 z; intercept: "/" and no equation.
      r.OptionDeg(9).SetValue(true);
      r.BoutonCalcule.Click();
      q = Liste(r);
      // A line forced through zero has slope sum(z y) / sum(z^2) = 64.5 / 30 = 2.15, the same as
      // the free line because that one already has a zero intercept.
      const double b1 = 64.5 / 30;
      EXPECT_TRUE(Contient(q, " y = +" + FormateNombre(b1, 6) + "z"));
      EXPECT_EQ(r.AJ(2).Caption(), FormateNombre(2 * b1, 4));
      r.OptionDeg(8).SetValue(true);
      r.BoutonCalcule.Click();
      EXPECT_EQ(r.AJ(1).Caption(), "/");
      EXPECT_EQ(r.yd(4).Caption(), "/");
      EXPECT_FALSE(Contient(Liste(r), "- moyennes observées"));

      // A change of model clears the results and the test tags with them.
      r.OptionDeg(1).SetValue(true);
      EXPECT_FALSE(r.CadreCalculs.Visible());
      EXPECT_EQ(r.test1(1).Tag(), "");
      EXPECT_EQ(r.AJ(1).Caption(), "");
      EXPECT_EQ(r.ListeANOVA.ListCount(), 0);
      // While the results are hidden the null hypothesis is emptied.
      r.Hypo.SetText("1");
      r.BoutonCalcule.Click();
      EXPECT_EQ(r.Hypo.Text(), "");
      r.Hypo.SetText("1");
      EXPECT_EQ(r.test1(1).Caption(), "");
      r.BoutonCalcule.Click();
      EXPECT_EQ(r.GrandeurEffet(1).Caption(), "1.1500") << "the slope less the null hypothesis";
    });
  });
}

TEST_F(RegressionWindow, StopsOfTheComputationAndOfTheHandOver) {
  REQUIERT_BIBLIOTHEQUES();
  Francais();
  QuilvarTrace& w = Ouvre();
  Saisit(w, [&w](kgroupes& g) {
    ExempleREG(g);
    Regresse(g, [&w](Reg& r) {
      // Group 3 now repeats the abscissa 1 of group 1. The focus is expected on the later of the
      // two equal fields.
      r.zg(3).SetText("1");
      tk::testing::Clear();
      r.BoutonCalcule.Click();
      ASSERT_FALSE(tk::testing::Shown().empty());
      EXPECT_EQ(tk::testing::Shown().back().text, "les abscisses doivent être différentes");
      EXPECT_EQ(r.ActiveControl(), &r.zg(3));
      EXPECT_FALSE(r.CadreCalculs.Visible());
      r.DefautAbscisses(0).Click();

      r.OptionDeg(22).SetValue(true);
      tk::testing::Clear();
      r.BoutonCalcule.Click();
      ASSERT_FALSE(tk::testing::Shown().empty());
      EXPECT_EQ(tk::testing::Shown().back().text, "sélectionnez une comparaison");

      // The saturated model leaves no residual to hand over.
      r.Nombre(2).SetText("3");
      // Filled before recording starts, so that this write does not enter the trace, which must
      // stay empty to prove that a refused hand-over touches nothing.
      w.Don(1).SetText("123");
      w.enregistre = true;
      tk::testing::Clear();
      r.BoutonGo(2).Click();
      w.enregistre = false;
      ASSERT_FALSE(tk::testing::Shown().empty());
      EXPECT_EQ(tk::testing::Shown().back().text, "résiduelle non définie");
      EXPECT_TRUE(r.Visible());
      EXPECT_TRUE(w.trace.empty()) << "nothing written";
      EXPECT_EQ(w.Don(1).Text(), "123");
      EXPECT_EQ(r.yd(2).Caption(), "0");

      // Unequal variances with groups of 5: no approximation, nothing handed over.
      r.OptionDeg(1).SetValue(true);
      r.OptionEgalite(2).SetValue(true);
      // The group sizes are changed through the group window attached to the regression window,
      // while the latter stays open.
      for (int i = 1; i <= 4; ++i) r.FeuilleGroupes->fg(i).SetText("5");
      tk::testing::Clear();
      r.BoutonGo(1).Click();
      ASSERT_FALSE(tk::testing::Shown().empty());
      EXPECT_EQ(tk::testing::Shown().back().text, "solution sans égalité des variances: effectifs insuffisants");
      EXPECT_TRUE(r.Visible());
      EXPECT_EQ(w.Don(1).Text(), "123");
    });
  });
}

TEST_F(RegressionWindow, HandOverWritesTheMeansWindowAndReopensDirectly) {
  REQUIERT_BIBLIOTHEQUES();
  Francais();
  QuilvarTrace& w = Ouvre();
  std::string legende;
  Saisit(w, [&](kgroupes& g) {
    ExempleREG(g);
    legende = g.Caption();
    Regresse(g, [&w](Reg& r) {
      // Distinct values in the means window, so that every write runs its handler.
      w.Dl1(1).SetText("7");
      w.Dl1(2).SetText("7");
      w.Variables(1).SetText("2");
      w.Variables(2).SetText("1");
      w.OptionCircularite(2).SetValue(true);
      w.OptionAfficheb(1).SetValue(true);
      w.OptionAfficheEchelle(1).SetValue(true);
      w.OptionEgalite(2).SetValue(true);
      w.enregistre = true;
      r.BoutonGo(1).Click();
      w.enregistre = false;
      EXPECT_FALSE(r.Loaded());
    });
    EXPECT_FALSE(g.Loaded()) << "the group window unloads after the hand-over";
  });
  // The writes have to occur in this order, but others may come between them: each search starts
  // just after the previous match, so a field written too early counts as missing.
  const std::vector<std::string> attendu = {"Variables(1)", "OptionCircularite(1)",
                                            "OptionAfficheb(0)", "OptionAfficheEchelle(0)",
                                            "Don(2)",         "Don(4)",       "Dl1(1)",
                                            "Dl1(2)",         "Don(1)",       "Don(3)"};
  size_t position = 0;
  for (const std::string& nom : attendu) {
    auto it = std::find(w.trace.begin() + long(position), w.trace.end(), nom);
    ASSERT_NE(it, w.trace.end()) << nom << " missing or out of order in " << ::testing::PrintToString(w.trace);
    position = size_t(it - w.trace.begin()) + 1;
  }
  EXPECT_TRUE(w.OptionEgalite(1).Value());
  // The error scale pools the four sums of squares: 15.5 + 6 + 7.5 + 12 = 41 on 32 - 4 = 28
  // degrees of freedom. The next value, 1 / sqrt(8 * 5), is the factor that turns it into the
  // standard error of the slope.
  EXPECT_NEAR(LitNombre(w.Don(2).Tag()), std::sqrt(41.0 / 28), 1e-12);
  EXPECT_NEAR(LitNombre(w.Don(4).Tag()), 1 / std::sqrt(40.0), 1e-12);
  EXPECT_EQ(w.Variables(2).Text(), "0");
  EXPECT_EQ(w.Dl1(1).Text(), "1");
  EXPECT_EQ(w.Dl1(2).Text(), "1");
  EXPECT_NEAR(LitNombre(w.Don(1).Text()), 2.15, 1e-12);
  EXPECT_EQ(w.Don(3).Text(), "28");
  EXPECT_EQ(w.Caption(), "'Quilvar 1': " + legende + " - linéaire (1 dl)");
  EXPECT_EQ(w.BoutonCalcule.Tag(), "g");
  EXPECT_EQ(w.Entree(2).Tag(), "r");
  EXPECT_EQ(w.StructureDonnees, "g");

  // The next "G / O" goes straight to the regression window on the kept rows.
  bool vu = false, groupesCaches = false;
  // Saisit cannot serve here because the group window stays hidden: the timer fires in the
  // regression window, which the second "G / O" opens directly. Handing over the residual closes
  // it and lets Entree_Click return.
  QTimer::singleShot(0, [&] {
    Reg& r = FenetreRegression();
    vu = r.Visible();
    groupesCaches = !Groupes(w).Visible();
    EXPECT_EQ(r.yg(4).Caption(), "9.000");
    EXPECT_TRUE(r.OptionDeg(1).Value());
    r.OptionDeg(12).SetValue(true);
    r.BoutonGo(2).Click();
  });
  w.Entree_Click(2);
  EXPECT_TRUE(vu);
  EXPECT_TRUE(groupesCaches);
  EXPECT_FALSE(Groupes(w).Loaded());
  // The linear and quadratic terms use 2 of the 3 degrees of freedom between groups, which leaves
  // 1 for the residual.
  EXPECT_EQ(w.Caption(), "'Quilvar 1': " + legende + " - résiduelle/linéaire+quadratique (1 dl)");
  EXPECT_EQ(w.Entree(2).Tag(), "r");
}

TEST_F(RegressionWindow, ChoicesAreKeptPerMeansWindow) {
  Francais();
  Quilvar& w1 = Ouvre();
  Saisit(w1, [](kgroupes& g) {
    ExempleREG(g);
    Regresse(g, [](Reg& r) {
      r.OptionDeg(0).SetValue(true);
      r.zg(2).SetText("2.5");
      // The hypothesis is kept as the text typed, so the return to this window must show "1/2" and
      // not its decimal value.
      r.Hypo.SetText("1/2");
      r.OptionEgalite(2).SetValue(true);
    });
  });
  Quilvar& w2 = Ouvre();
  Saisit(w2, [](kgroupes& g) {
    ExempleREG(g);
    Regresse(g, [](Reg& r) {
      EXPECT_EQ(r.Tag(), "2");
      EXPECT_TRUE(r.OptionDeg(1).Value());
      EXPECT_EQ(r.zg(2).Text(), "2");
      EXPECT_EQ(r.Hypo.Text(), "");
      EXPECT_TRUE(r.OptionEgalite(1).Value());
    });
  });
  // The first means window has to become the active one again, so that the regression window takes
  // up its choices and not those of the second.
  w1.SetFocus();
  ActiveFenetre(w1);
  Saisit(w1, [](kgroupes& g) {
    // No example is typed this time: the group window still holds the rows entered at the first
    // visit.
    Regresse(g, [](Reg& r) {
      EXPECT_EQ(r.Tag(), "1");
      EXPECT_TRUE(r.OptionDeg(0).Value());
      EXPECT_EQ(r.Caption(), "moyenne");
      EXPECT_EQ(r.zg(2).Text(), "2.5");
      EXPECT_EQ(r.Hypo.Text(), "1/2");
      EXPECT_TRUE(r.OptionEgalite(2).Value());
    });
  });
}

// Without a call to Francais the captions are in English, in this test as in the first pass of the
// loops over both languages.
TEST_F(RegressionWindow, EnglishCaptions) {
  Quilvar& w = Ouvre();
  Saisit(w, [](kgroupes& g) {
    ExempleREG(g);
    Regresse(g, [](Reg& r) {
      EXPECT_EQ(r.Caption(), "linear");
      EXPECT_EQ(r.CadreAbscisse.Caption(), " &X-axis values ");
      EXPECT_EQ(r.BoutonGo(1).Caption(), "&Go regression");
      EXPECT_EQ(r.OptionDeg(8).Caption(), "Y-axis/zero");
      EXPECT_EQ(r.OptionDeg(13).Caption(), "linear+quadratic+cubic");
      EXPECT_EQ(r.CadreMoy(0).Caption(), " residuals ");
      EXPECT_EQ(r.BoutonTexte.ToolTipText(), "create a text file");
      EXPECT_EQ(r.Etidl(2).Caption(), "1 df");
      r.CaseSpecifique.SetValue(tk::vbUnchecked);
      EXPECT_EQ(r.CaseSpecifique.Caption(), "no s&Pecific");
      r.CaseDegre(2).SetValue(tk::vbChecked);
      EXPECT_EQ(r.Caption(), "components of degrees: 2");
      r.BoutonCalcule.Click();
      EXPECT_EQ(r.ListeANOVA.Text(), "more...");
      int f1 = tk::vbKeyF1;
      r.KeyDown(f1, 0);
      EXPECT_EQ(r.HelpContextID(), 5005);
    });
  });
}

// Pictures of the window after a computation, to be looked at.
// The window after a computation, kept to be looked at: its first graph
// holds the points and the fitted curve.
void Photographie(Reg& r, const std::string& nom) {
  // QImage::save does not create folders, so the path has to exist first.
  QDir().mkpath(DossierImages());
  QWidget& fond = *r.client();
  const QImage image = fond.grab().toImage();
  ASSERT_TRUE(image.save(QString(DossierImages()) + "/Reg_" + QString::fromStdString(nom) + ".png"));
  const QRect graphe = RegionDans(*r.Graphe(1).widget(), fond);
  // The pixel two steps in from the corner gives the background colour, so nothing may be drawn at
  // that point. More than 200 pixels of another colour are then taken as proof of a drawing.
  const QColor fondGraphe = image.pixelColor(graphe.topLeft() + QPoint(2, 2));
  EXPECT_GT(PixelsAutresQue(image, graphe, fondGraphe), 200) << "nothing drawn in the graph";
}

TEST_F(RegressionWindow, PicturesInBothLanguages) {
  REQUIERT_BIBLIOTHEQUES();
  // English comes first because Francais switches the language and nothing in the loop switches it
  // back.
  for (int langue : {1, 0}) {
    if (langue == 0) Francais();
    Quilvar& w = Ouvre();
    Saisit(w, [langue](kgroupes& g) {
      ExempleREG(g);
      Regresse(g, [langue](Reg& r) {
        r.OptionDeg(12).SetValue(true);
        r.BoutonCalcule.Click();
        Photographie(r, langue == 0 ? "fr" : "en");
      });
    });
  }
}

}  // namespace
namespace {

// A fit refused by its own rule (two equal abscissae) leaves the window as
// it was when Compute was pressed, then says why once; an abscissa that is
// no number is refused naming its field, never read as 0.
TEST_F(RegressionWindow, ARefusedFitLeavesTheWindowAsItWas) {
  REQUIERT_BIBLIOTHEQUES();
  for (int langue : {1, 0}) {
    if (langue == 0) Francais();
    QuilvarTrace& w = Ouvre();
    Saisit(w, [langue](kgroupes& g) {
      ExempleREG(g);
      Regresse(g, [langue](Reg& r) {
        r.zg(3).SetText(r.zg(2).Text());
        // One picture per created control, keyed by its address, taken between the faulty entry
        // and the click so that only the effect of the computation can differ.
        std::map<const tk::Control*, QImage> vues;
        for (const tk::Control* c : tk::ControlsOf(r))
          if (c->created()) vues[c] = c->widget()->grab().toImage();
        tk::testing::Clear();
        r.BoutonCalcule.Click();
        ASSERT_EQ(tk::testing::Shown().size(), 1u);
        for (const tk::Control* c : tk::ControlsOf(r)) {
          if (c->created()) {
            // The lookup throws for a control that came into being after the pictures were taken,
            // so a refused computation that creates one fails the test too.
            EXPECT_TRUE(vues.at(c) == c->widget()->grab().toImage()) << c->Name() << "(" << c->Index() << ")";
          }
        }
        // The first text is written like a number but exceeds the largest double, about 1.8E308;
        // the second has no numeric form. Both must get the same refusal.
        for (const std::string texte : {"1E309", "abc"}) {
          r.zg(3).SetText(texte);
          tk::testing::Clear();
          r.BoutonCalcule.Click();
          ASSERT_EQ(tk::testing::Shown().size(), 1u) << texte;
          const std::string champ = NomDeChamp(r.CadreAbscisse) + " " + NomDeChamp(r.Etig(3));
          const std::string debut = langue == 0 ? "« " + champ + " » : « " + texte + " » n'est pas un nombre"
                                                : "\"" + champ + "\": \"" + texte + "\" is not a number";
          // Only the start of the message is fixed: a reverse search from position 0 yields 0
          // exactly when the text begins with the expected words.
          EXPECT_EQ(tk::testing::Shown()[0].text.rfind(debut, 0), 0u) << tk::testing::Shown()[0].text;
          EXPECT_FALSE(r.CadreCalculs.Visible());
        }
        // Distinct abscissae make the same button succeed without a message, which shows that the
        // refusals left nothing behind.
        r.DefautAbscisses(0).Click();
        tk::testing::Clear();
        r.BoutonCalcule.Click();
        EXPECT_TRUE(tk::testing::Shown().empty());
        EXPECT_TRUE(r.CadreCalculs.Visible());
      });
    });
  }
}

}  // namespace
