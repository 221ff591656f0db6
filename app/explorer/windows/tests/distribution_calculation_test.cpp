// The distribution window computing for real: chosen from the menu, typed
// into and computed with its button. Expected values are R's (pnorm, pt,
// pbinom, ppois, dnorm), recomputed with mpmath.
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QMdiArea>
#include <QTimer>
#include <QMdiSubWindow>
#include <QImage>
#include <QTableView>
#include <array>
#include <charconv>
#include <chrono>
#include <cmath>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>

#include "app/distributions/codes/distribution_codes.h"
#include "app/distributions/evaluation/one_component_evaluation.h"
#include "app/distributions/tests/built_libraries.h"
#include "app/explorer/family_setup.h"
#include "app/explorer/statement_text.h"
#include "app/texts/interface_words.h"
#include "app/support/windows/numbered_messages.h"
#include "app/explorer/windows/axis_options_dialog.h"
#include "app/explorer/windows/distribution_calculation.h"
#include "app/explorer/windows/distribution_window.h"
#include "app/explorer/windows/distributions_menu.h"
#include "app/mainwindow/captions.h"
#include "app/mainwindow/tests/fixture.h"
#include "app/mainwindow/window_model.h"
#include "app/output/simple_results_window.h"
#include "app/platform/runtime/paths.h"
#include "app/platform/toolkit/application.h"
#include "app/platform/toolkit/dialogs.h"
#include "app/platform/toolkit/layout_audit.h"
#include "app/plotting/plotting_state.h"
#include "app/plotting/sample_plot/computation_progress.h"
#include "app/plotting/sample_plot/sampling_progress_window.h"
#include "app/support/number_display.h"
#include "app/support/text_helpers.h"
#include "app/platform/toolkit/clipboard.h"
#include "testing/form_snapshot.h"
#include "testing/picture_folder.h"

namespace tk = tarvo::tk;

namespace {

class DistributionCalculation : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    if (!BibliothequesConstruites()) GTEST_SKIP() << "libelemfn.so or libsfcore.so is not built";
    InitialiseCodesDistributions();
    InstalleMenuDistributions();
    InstalleFenetresDistributions();
    Demarre(f_);
    FenetresDistributions.Recree();
    SortieSimple().Texte.SetText("");
    SortieSimple().TexteMemorise.clear();
  }
  void TearDown() override {
    MainWindowTest::TearDown();
    FenetresDistributions.Fabrique = nullptr;
  }
  // A window showing the distribution of the menu item with this code.
  Orvique& Ouvre(const std::string& code) {
    for (tk::Form* form : tk::LoadedForms())
      if (dynamic_cast<Orvique*>(form)) form->Unload();
    ParCode("nor").Click();
    QMdiSubWindow* sub = f_.mdiArea()->currentSubWindow();
    auto* w = sub ? dynamic_cast<Orvique*>(tk::FormOf(sub->widget())) : nullptr;
    if (!w) throw std::runtime_error("no distribution window");
    if (code == "EL") {
      // The smoothed empirical law has no item of the menu: one stands in.
      tk::Menu item(&f_, "ElementEmpirique");
      item.SetCaption("Empirique lissée");
      item.SetTag("EL");
      w->ChangeLaDistribution(item);
    } else if (code != "nor") {
      w->ChangeLaDistribution(ParCode(code));
    }
    return *w;
  }
  tk::Menu& ParCode(const std::string& code) {
    for (auto& [k, items] : f_.MenusFamilles)
      for (int i = 1; i <= items->UBound(); ++i)
        if (items->Exists(i) && (*items)(i).Caption() != "-" &&
            DecoupeElement((*items)(i).Caption(), (*items)(i).Tag()).code == code)
          return (*items)(i);
    throw std::runtime_error("no item for " + code);
  }
  // The statement from a value: kind k at x.
  static void Valeur(Orvique& w, int k, const std::string& x) {
    w.InfSup(k).SetValue(true);
    w.Lim(1).SetValue(true);
    w.Limite(1).SetText(x);
    w.Calcule.Click();
  }
  static std::vector<std::string> Boites() {
    std::vector<std::string> out;
    for (const auto& b : tk::testing::Shown())
      if (b.kind == "message") out.push_back(b.title + "|" + b.text);
    return out;
  }
  static int Occurrences(const std::string& text, const std::string& part) {
    int n = 0;
    for (size_t p = text.find(part); p != std::string::npos; p = text.find(part, p + 1)) ++n;
    return n;
  }
  frmMdi f_;
};

TEST_F(DistributionCalculation, StatementsFromValuesAndLimits) {
  Orvique& w = Ouvre("nor");
  w.Decimales(1).SetText("2");
  w.Decimales(2).SetText("4");
  Valeur(w, 2, "1.96");
  // 1 - pnorm(1.96) = 0.0249979
  EXPECT_EQ(w.Prob.Text(), "0.0250");
  EXPECT_EQ(FormeSimpleEnonce(w.Courbe.Tag(), 1), "Pr(X>1.96)=0.0250");
  EXPECT_TRUE(w.CadreCourbe.Visible());
  EXPECT_FALSE(w.BarreCourbe.Visible());
  w.Calcule.Click();
  EXPECT_EQ(Occurrences(SortieSimple().Texte.Text(), "Pr(X>1.96)=0.0250"), 1);
  EXPECT_TRUE(f_.MenuVisualiser.Enabled());

  // Kind 3 takes |x|: 2 pt(2, 5) - 1 = 0.8980605.
  Orvique& t = Ouvre("tg");
  t.Param(2).SetText("5");
  Valeur(t, 3, "-2");
  EXPECT_EQ(t.Limite(1).Text(), "2.000");
  EXPECT_EQ(t.Prob.Text(), "0.898");

  // Hazard at 1: dnorm(1) / (1 - pnorm(1)) = 1.5251353.
  Orvique& h = Ouvre("nor");
  Valeur(h, 9, "1");
  EXPECT_EQ(h.Prob.Text(), "1.525");
  // Density beyond the support of a gamma law is taken at its end.
  Orvique& g = Ouvre("Gamma");
  Valeur(g, 0, "-3");
  EXPECT_EQ(g.Limite(1).Text(), "0");

  // A limit from a probability: qnorm(0.975) = 1.959964.
  Orvique& q = Ouvre("nor");
  q.InfSup(1).SetValue(true);
  q.Lim(2).SetValue(true);
  q.Prob.SetText("0.975");
  q.Calcule.Click();
  EXPECT_EQ(q.Limite(1).Text(), "1.960");
}

// Every calculation stores its parameters and transformation for the curve memory.
// A parameter or a value that is no number is refused where it was typed,
// naming its field, before anything of the window changes.
TEST_F(DistributionCalculation, AValueThatIsNoNumberIsRefusedNamingItsField) {
  for (int16_t langue : {1, 0}) {
    Langue = langue;
    Orvique& w = Ouvre("nor");
    Valeur(w, 2, "1.96");
    const std::string prob = w.Prob.Text();
    // The normal law's scale.
    ASSERT_TRUE(w.Echelle.Visible());
    const std::string echelle = w.Echelle.Text();
    w.Echelle.SetText("1E309");
    tk::testing::Clear();
    w.Calcule.Click();
    ASSERT_EQ(Boites().size(), 1u);
    const std::string suite = langue == 0 ? " » : « 1E309 » n'est pas un nombre ; un nombre fini est attendu"
                                          : "\": \"1E309\" is not a number; a finite number is expected";
    EXPECT_NE(Boites()[0].find(suite), std::string::npos) << Boites()[0];
    EXPECT_EQ(w.Echelle.Text(), "1E309");
    EXPECT_EQ(w.Prob.Text(), prob);
    w.Echelle.SetText(echelle);
    tk::testing::Clear();
    Valeur(w, 2, "abc");
    ASSERT_EQ(Boites().size(), 1u);
    EXPECT_NE(Boites()[0].find(langue == 0 ? "|« x » : « abc »" : "|\"x\": \"abc\""), std::string::npos) << Boites()[0];
  }
}

// A scale of 0 is refused where it was typed, naming the field, before
// anything changes; a scale whose curve cannot be drawn (1E308 at 1E308)
// fails the calculation: the window stays as it was (its title, boxes,
// curve and statement), "unable to compute" beside the statement, never the
// plotter's index error; the next calculation starts afresh.
TEST_F(DistributionCalculation, AScaleTheLawCannotTake) {
  for (int16_t langue : {1, 0}) {
    if (langue == 0) f_.MenuLangue(0).Click();
    Orvique& w = Ouvre("nor");
    Valeur(w, 2, "1.96");
    const std::string prob = w.Prob.Text();
    const std::string titre = w.Caption();
    tk::testing::Clear();
    w.Echelle.SetText("0");
    w.Calcule.Click();
    ASSERT_EQ(Boites().size(), 1u);
    const std::string suite = langue == 0 ? " » : « 0 » est hors du domaine de la loi ; une échelle non nulle"
                                          : "\": \"0\" is outside the law's domain; a nonzero scale";
    EXPECT_NE(Boites()[0].find(suite), std::string::npos) << Boites()[0];
    EXPECT_EQ(w.Echelle.Text(), "0");
    EXPECT_EQ(w.Prob.Text(), prob);
    EXPECT_EQ(w.Caption(), titre);
    EXPECT_TRUE(w.CadreCourbe.Visible());

    tk::testing::Clear();
    // As the window was when Compute was pressed: the inputs typed.
    w.Echelle.SetText("1e308");
    w.Limite(1).SetText("1e308");
    const QImage notation = w.NomDis.Image(), courbe = w.Courbe.Image();
    const std::string moyenne = w.Moy.Text(), ecart = w.Ety.Text(), enonce = w.Courbe.Tag();
    const QImage fenetre = w.client()->grab().toImage();
    w.Calcule.Click();
    EXPECT_TRUE(Boites().empty()) << Boites()[0];
    EXPECT_EQ(w.Caption(), titre);
    EXPECT_TRUE(w.NomDis.Image() == notation);
    EXPECT_EQ(w.Prob.Text(), prob);
    EXPECT_EQ(w.Moy.Text(), moyenne);
    EXPECT_EQ(w.Ety.Text(), ecart);
    EXPECT_TRUE(w.CadreCourbe.Visible());
    EXPECT_TRUE(w.Courbe.Image() == courbe);
    EXPECT_EQ(w.Courbe.Tag(), enonce);
    EXPECT_TRUE(w.Message(2).Visible());
    EXPECT_EQ(w.Message(2).Caption(), CalculImpossible);
    EXPECT_EQ(w.Limite(1).Text(), "1e308");
    EXPECT_TRUE(w.Message(2).Visible());
    w.Message(2).SetVisible(false);
    EXPECT_TRUE(w.client()->grab().toImage() == fenetre);
    w.Message(2).SetVisible(true);
    w.client()->grab().toImage().save(QString(DossierImages()) + "/orvique_echec_" + (langue ? "en" : "fr") + ".png");

    // The scale 2 at 1.96: 1 - pnorm(0.98) = 0.163543.
    w.Echelle.SetText("2");
    Valeur(w, 2, "1.96");
    EXPECT_TRUE(Boites().empty()) << Boites()[0];
    EXPECT_EQ(w.Prob.Text(), "0.164");
    EXPECT_EQ(w.Ety.Text(), "2.000");
    EXPECT_EQ(w.Message(2).Caption(), "");
    EXPECT_FALSE(w.NomDis.Image() == notation);
  }
}

TEST_F(DistributionCalculation, DescribingValuesOfTheCurve) {
  ValeursCourbe.fill(-7);
  Orvique& b = Ouvre("Bet");
  b.Param(1).SetText("2");
  b.Param(2).SetText("3");
  b.CaseTransformation.SetValue(tk::vbChecked);
  b.ListeTrans.SetText("X=exp(V)");
  b.TransPosition.SetText("0.5");
  b.TransEchelle.SetText("4");
  Valeur(b, 1, "2");
  // Parameters 3 to 5 are those the window computed with.
  const DescriptionFenetre& d = b.DistributionFenetre;
  const double attendu[] = {2, 3, d.ValeursParam3.at(1), d.ValeursParam4.at(1), 0.5, 4, d.ValeursParam5.at(1)};
  for (int i = 1; i <= 7; ++i) EXPECT_EQ(ValeursCourbe[i], attendu[i - 1]) << i;
  for (int i = 8; i <= 16; ++i) EXPECT_EQ(ValeursCourbe[i], -7) << i;
  // Without a transformation: location 0, scale 1.
  b.CaseTransformation.SetValue(tk::vbUnchecked);
  Valeur(b, 1, "0.5");
  EXPECT_EQ(ValeursCourbe[5], 0);
  EXPECT_EQ(ValeursCourbe[6], 1);
}

TEST_F(DistributionCalculation, IntegerValuedStatements) {
  Orvique& b = Ouvre("1B");
  b.Param(1).SetText("0.3");
  b.Param(2).SetText("10");
  // pbinom(3, 10, 0.3) = 0.6496107; Pr(X<3) = pbinom(2, 10, 0.3) = 0.3827828.
  Valeur(b, 1, "3");
  EXPECT_EQ(b.Prob.Text(), "0.650");
  Valeur(b, 3, "3");
  EXPECT_EQ(b.Prob.Text(), "0.383");

  // ppois(3, 4) = 0.4334701, ppois(4, 4) = 0.6288369.
  Orvique& p = Ouvre("1P");
  p.Param(1).SetText("4");
  p.InfSup(1).SetValue(true);
  p.Lim(2).SetValue(true);
  p.Prob.SetText("0.5");
  p.Calcule.Click();
  EXPECT_EQ(FormeSimpleEnonce(p.Courbe.Tag(), 1), "Pr(X<=3)=0.433  Pr(X<=4)=0.629");
  EXPECT_EQ(p.Limite(1).Text(), "3.000");
}

// A count of successes off the integers, which the negative binomial and
// beta-negative-binomial laws in trials allow: their values s + k, from s.
// pnbinom-style sums by mpmath at 40 digits: I_0.9(4.5, 3) = 0.97955 for at
// most 2 failures of 4.5 successes at 0.9 (a whole count 4 gives 0.98415).
TEST_F(DistributionCalculation, AFractionalCountOfSuccesses) {
  Orvique& b = Ouvre("1BN2");
  b.Param(1).SetText("0.9");
  b.Param(2).SetText("4.5");
  b.QuitteParam(2);
  EXPECT_EQ(b.Param(2).Text(), "4.5");
  Valeur(b, 1, "6.5");
  EXPECT_EQ(b.Prob.Text(), "0.980");
  EXPECT_EQ(b.BorneInf, 4.5);
  EXPECT_EQ(b.AbscisseMinCourbe, 4.5);
  // Again with a whole count: its values from 4, F(6) = I_0.9(4, 3).
  b.Param(2).SetText("4");
  Valeur(b, 1, "6.5");
  EXPECT_EQ(b.Prob.Text(), "0.984");
  EXPECT_EQ(b.AbscisseMinCourbe, 4);
  Orvique& c = Ouvre("1BBN2");
  c.Param(3).SetText("2.5");
  c.QuitteParam(3);
  EXPECT_EQ(c.Param(3).Text(), "2.5");
}

TEST_F(DistributionCalculation, TruncationAndTransformationChecks) {
  // pnorm(1) - pnorm(0) over 1 - pnorm(0): 0.6826895.
  Orvique& n = Ouvre("nor");
  n.CaseTroncature.SetValue(tk::vbChecked);
  n.CaseTronquer(1).SetValue(tk::vbChecked);
  n.TexteTronquer(1).SetText("0");
  Valeur(n, 1, "1");
  EXPECT_EQ(n.Prob.Text(), "0.683");

  // Bounds typed in the wrong order are put in order.
  n.CaseTronquer(2).SetValue(tk::vbChecked);
  n.TexteTronquer(1).SetText("5");
  n.TexteTronquer(2).SetText("2");
  Valeur(n, 1, "3");
  EXPECT_EQ(n.TexteTronquer(1).Text(), "2");
  EXPECT_EQ(n.TexteTronquer(2).Text(), "5");

  // A bound keeping almost nothing.
  n.TexteTronquer(1).SetText("40");
  n.TexteTronquer(2).SetText("50");
  tk::testing::Clear();
  Valeur(n, 1, "45");
  ASSERT_EQ(Boites().size(), 1u);
  EXPECT_NE(Boites()[0].find("probabilité de troncature trop faible"), std::string::npos);
  EXPECT_FALSE(n.CadreCourbe.Visible());

  // A gamma law's bound below its support is dropped.
  Orvique& g = Ouvre("Gamma");
  g.CaseTroncature.SetValue(tk::vbChecked);
  g.CaseTronquer(1).SetValue(tk::vbChecked);
  g.TexteTronquer(1).SetText("-1");
  Valeur(g, 1, "1");
  EXPECT_EQ(g.CaseTronquer(1).Value(), tk::vbUnchecked);
  EXPECT_EQ(g.TexteTronquer(1).Text(), "0");

  // An arc sine of a normal variable is refused, of a beta one accepted.
  Orvique& a = Ouvre("nor");
  a.CaseTransformation.SetValue(tk::vbChecked);
  a.ListeTrans.SetText("X=arcsinus(V) [-1<=V<=1]");
  tk::testing::Clear();
  Valeur(a, 1, "0.5");
  ASSERT_EQ(Boites().size(), 1u);
  EXPECT_EQ(Boites()[0].find(CalculImpossible), 0u);

  // Doubling needs V >= 0.
  a.ListeTrans.SetText("X=double(V) (V>ZERO)");
  tk::testing::Clear();
  Valeur(a, 1, "0.5");
  ASSERT_EQ(Boites().size(), 1u);
  EXPECT_NE(Boites()[0].find(TexteMessageNumero(9)), std::string::npos);
  // Beta(2, 3) fits [-1, 1]: Pr(arcsin V < 0.5) = betainc(2, 3, 0, sin 0.5) = 0.6560213.
  Orvique& b = Ouvre("Bet");
  b.Param(1).SetText("2");
  b.Param(2).SetText("3");
  b.CaseTransformation.SetValue(tk::vbChecked);
  b.ListeTrans.SetText("X=arcsinus(V) [-1<=V<=1]");
  tk::testing::Clear();
  Valeur(b, 1, "0.5");
  EXPECT_TRUE(Boites().empty());
  EXPECT_EQ(b.Prob.Text(), "0.656");

  // An integer-valued law cut at 2.5 is cut at 2: (F(3) - F(1)) / (1 - F(1)) = 0.5881125 for B(10, 0.3).
  Orvique& d = Ouvre("1B");
  d.Param(1).SetText("0.3");
  d.Param(2).SetText("10");
  d.CaseTroncature.SetValue(tk::vbChecked);
  d.CaseTronquer(1).SetValue(tk::vbChecked);
  d.TexteTronquer(1).SetText("2.5");
  Valeur(d, 1, "3");
  EXPECT_EQ(d.Prob.Text(), "0.588");

  // A transformation scale of 0 becomes 1.
  Orvique& x = Ouvre("nor");
  x.CaseTransformation.SetValue(tk::vbChecked);
  x.ListeTrans.SetText("X=exp(V)");
  x.TransEchelle.SetText("0");
  Valeur(x, 1, "1");
  EXPECT_EQ(x.TransEchelle.Text(), "1");
  EXPECT_EQ(x.Prob.Text(), "0.500");
}

TEST_F(DistributionCalculation, StandardisingAndTheCharacteristics) {
  Orvique& k = Ouvre("kh2");
  k.Param(2).SetText("2");
  k.CaseStandardiser.SetValue(tk::vbChecked);
  Valeur(k, 1, "0");
  EXPECT_EQ(k.Position.Text(), "-1");
  EXPECT_EQ(k.Echelle.Text(), "0.5");
  EXPECT_EQ(k.Moy.Text(), "0");
  EXPECT_EQ(k.Ety.Text(), "1.000");

  Orvique& c = Ouvre("cau");
  c.CaseStandardiser.SetValue(tk::vbChecked);
  tk::testing::Clear();
  Valeur(c, 1, "0");
  EXPECT_EQ(c.CaseStandardiser.Value(), tk::vbUnchecked);
  bool vue = false;
  for (const auto& b : tk::testing::Shown()) vue = vue || b.text == "impossible de standardiser la distribution";
  EXPECT_TRUE(vue);

  // The grid of the standard normal: infinite ends, its mode and quartiles.
  Orvique& n = Ouvre("nor");
  Valeur(n, 1, "0");
  EXPECT_EQ(n.Grille.TextMatrix(1, 1), "-infinity");
  EXPECT_EQ(n.Grille.TextMatrix(1, 2), "+infinity");
  // Rows told apart by their labels in column 0, which shows.
  EXPECT_EQ(n.Grille.LeftCol(), 0);
  EXPECT_EQ(n.Grille.TextMatrix(5, 0), "Absolute moments");
  EXPECT_EQ(n.Grille.TextMatrix(6, 0), "Central moments");
  EXPECT_EQ(n.Grille.TextMatrix(7, 0), "Cumulants");
  EXPECT_EQ(n.Moy.Text(), "0");
  EXPECT_EQ(n.Ety.Text(), "1.000");
  // qnorm(0.25) = -0.6744898
  EXPECT_EQ(n.Grille.TextMatrix(n.Grille.Rows() - 1, 1), "-0.674");

  // A Student law has two inflexion points, at -+sqrt(3/5) = 0.7745967 for 3 df.
  f_.MenuLangue(0).Click();
  Orvique& t = Ouvre("tg");
  t.Param(2).SetText("3");
  Valeur(t, 1, "0");
  int ligne = -1;
  for (int r = 0; r < t.Grille.Rows(); ++r)
    if (t.Grille.TextMatrix(r, 1) == "Mode") ligne = r;
  ASSERT_GT(ligne, 0);
  EXPECT_EQ(t.Grille.TextMatrix(ligne, 2), "Point d'inflexion1");
  EXPECT_EQ(t.Grille.TextMatrix(ligne, 3), "Point d'inflexion2");
  EXPECT_EQ(t.Grille.TextMatrix(ligne + 1, 2), "-0.775");
  EXPECT_EQ(t.Grille.TextMatrix(ligne + 1, 3), "0.775");
  EXPECT_EQ(t.Grille.TextMatrix(1, 1), "-infini");
}

// Whether a cell's text shows as drawn: some pixels inside the cell, off its
// borders, stand out from its background as any text does.
bool TexteDessine(tk::Grid& g, int r, int c) {
  auto* view = qobject_cast<QTableView*>(g.widget());
  if (!view) return false;
  const QRect cell = view->visualRect(view->model()->index(r, c)).adjusted(2, 2, -2, -2);
  const QImage image = view->viewport()->grab().toImage();
  const QColor fond = image.pixelColor(cell.topLeft());
  int marques = 0;
  for (int y = cell.top(); y <= cell.bottom(); ++y)
    for (int x = cell.left(); x <= cell.right(); ++x)
      if (image.rect().contains(x, y) && tk::ContrastRatio(image.pixelColor(x, y), fond) >= 3) ++marques;
  return marques >= 3;
}

// Every row of the characteristics grid reads on screen, the value rows
// drawn on the boxes' background included, for a continuous law, a count
// law and a truncated one, in both languages.
TEST_F(DistributionCalculation, EveryRowOfTheGridIsDrawnReadably) {
  f_.SetWindowState(tk::vbMaximized);
  for (int langue : {0, 1}) {
    f_.MenuLangue(langue).Click();
    for (const char* code : {"nor", "1P", "1PT"}) {
      SCOPED_TRACE(std::string(code) + " " + std::to_string(langue));
      Orvique& w = Ouvre(code == std::string("1PT") ? "1P" : code);
      if (code != std::string("nor")) w.Param(1).SetText("3.7");
      if (code == std::string("1PT")) {
        w.CaseTroncature.SetValue(tk::vbChecked);
        w.CaseTronquer(1).SetValue(tk::vbChecked);
        w.TexteTronquer(1).SetText("1");
      }
      Valeur(w, 1, "3");
      w.BoutonGrillePlus.Click();
      tk::DoEvents();
      ASSERT_TRUE(w.Grille.Visible());
      auto* view = qobject_cast<QTableView*>(w.Grille.widget());
      ASSERT_TRUE(view);
      int vues = 0;
      for (int r = 0; r < w.Grille.Rows(); ++r)
        for (int c = 0; c <= 4; ++c) {
          const QRect cell = view->visualRect(view->model()->index(r, c));
          if (Trim(w.Grille.TextMatrix(r, c)).empty() || !view->viewport()->rect().contains(cell)) continue;
          ++vues;
          EXPECT_TRUE(TexteDessine(w.Grille, r, c)) << r << "," << c << " " << w.Grille.TextMatrix(r, c);
        }
      // The minimum/maximum row and the moments' rows at least.
      EXPECT_GE(vues, 20);
      if (code == std::string("1PT")) {
        const QString folder = QString(DossierImages()) + "/explorer";
        QDir().mkpath(folder);
        EXPECT_TRUE(f_.window()->grab().save(folder + "/orvique_grid_" + QString::number(langue) + ".png"));
      }
    }
  }
}

// A text agrees with a value to its last shown digit, half a unit either way.
bool AuDernierChiffre(const std::string& texte, double attendu) {
  const size_t point = texte.find('.');
  const int decimales = point == std::string::npos ? 0 : int(texte.size() - point - 1);
  // Read with a point whatever the locale, as the window writes it.
  double lu = 0;
  if (std::from_chars(texte.data(), texte.data() + texte.size(), lu).ec != std::errc()) return false;
  return std::abs(lu - attendu) <= 0.5 * std::pow(10.0, -decimales) * (1 + 1E-9);
}

// A Poisson truncated at 1 at large means: the sums still give the mean, the
// standard deviation and the skewness (the fourth moments need more points
// than a sum takes), each shown to the digits the sum holds, against the
// closed forms of the law kept from 1 on: mean L/(1 - exp(-L)), variance
// L(1 + L)/(1 - exp(-L)) - mean², skewness 1/sqrt(L) (exp(-L) is 0 in double
// for these L, so mean L, sd sqrt(L)); the curve is drawn.
TEST_F(DistributionCalculation, TruncatedPoissonAtLargeMeans) {
  struct Cas {
    double L;
    const char* texte;
  } cas[] = {{20000, "20000"}, {22500, "22500"}, {25000, "25000"}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.texte);
    Orvique& w = Ouvre("1P");
    w.Decimales(0).SetText("8");
    w.Param(1).SetText(c.texte);
    w.CaseTroncature.SetValue(tk::vbChecked);
    w.CaseTronquer(1).SetValue(tk::vbChecked);
    w.TexteTronquer(1).SetText("1");
    Valeur(w, 1, c.texte);
    ASSERT_NE(w.Moy.Text(), "/");
    ASSERT_NE(w.Ety.Text(), "/");
    EXPECT_TRUE(AuDernierChiffre(w.Moy.Text(), c.L)) << w.Moy.Text();
    EXPECT_TRUE(AuDernierChiffre(w.Ety.Text(), std::sqrt(c.L))) << w.Ety.Text();
    EXPECT_TRUE(AuDernierChiffre(w.Grille.TextMatrix(3, 3), 1 / std::sqrt(c.L))) << w.Grille.TextMatrix(3, 3);
    // Some decimals all the same: the mean's sum holds more than its units.
    EXPECT_NE(w.Moy.Text().find('.'), std::string::npos) << w.Moy.Text();
    EXPECT_TRUE(w.CadreCourbe.Visible());
  }
}

// The median of a symmetric law centred on 0, found by the search of the
// plot range, is a residue of the order of 1E-12: at the grid's decimals it
// reads 0, as its other values round to theirs.
TEST_F(DistributionCalculation, AMedianBelowThePrecisionReadsZero) {
  for (const char* code : {"nor", "tg", "cau"}) {
    Orvique& w = Ouvre(code);
    if (std::string(code) == "tg") w.Param(2).SetText("3");
    Valeur(w, 1, "0");
    const int bas = w.Grille.Rows() - 1;
    ASSERT_EQ(w.Grille.TextMatrix(bas, 0), "Quartiles") << code;
    for (int c = 1; c <= 4; ++c) {
      const std::string t = w.Grille.TextMatrix(bas, c);
      EXPECT_EQ(t.find('E'), std::string::npos) << code << " " << t;
      if (w.Grille.TextMatrix(bas - 1, c) == "Median") { EXPECT_EQ(t, "0") << code; }
    }
  }
}

// One window through several laws, nothing of one reaching the next. Exact
// sums in a throwaway program: in rationals for the beta-binomial BB(10; 2, 3)
// (mean 4, variance 6, raw moment 3 = 982/7, skewness 0.291605921760), to 50
// digits for the Poisson(3.7) kept from 2 on (mean 4.08296593953, standard
// deviation 1.70361233617), in mpmath at 50 digits over k = 2 … 400.
TEST_F(DistributionCalculation, DiscreteCharacteristicsAfterAnotherLaw) {
  Orvique& w = Ouvre("nor");
  w.Decimales(0).SetText("8");
  w.CaseTransformation.SetValue(tk::vbChecked);
  w.ListeTrans.SetText("X=exp(V)");
  Valeur(w, 1, "1");
  // Drawn last over about [-3, 3]: a range that cuts the next law's support.
  w.CaseTransformation.SetValue(tk::vbUnchecked);
  Valeur(w, 1, "1");

  w.ChangeLaDistribution(ParCode("1BB"));
  w.Param(1).SetText("2");
  w.Param(2).SetText("3");
  w.Param(3).SetText("10");
  Valeur(w, 1, "3");
  EXPECT_EQ(w.Moy.Text(), "4.00000000");
  EXPECT_EQ(w.Grille.TextMatrix(3, 3), "0.29160592");
  EXPECT_EQ(w.Grille.TextMatrix(5, 3), "140.28571429");

  // Kept from 2 on: summed over the whole support, unbounded above.
  w.ChangeLaDistribution(ParCode("1P"));
  EXPECT_EQ(w.Param(1).Text(), "");
  w.Param(1).SetText("3.7");
  w.CaseTroncature.SetValue(tk::vbChecked);
  w.CaseTronquer(1).SetValue(tk::vbChecked);
  w.TexteTronquer(1).SetText("2");
  Valeur(w, 1, "3");
  EXPECT_EQ(w.Moy.Text(), "4.08296594");
  EXPECT_EQ(w.Ety.Text(), "1.70361234");
  // Its fourth moments too (the same sums: kurtosis 3.65969709380, raw moment
  // 4 668.446488928, central moment 4 30.8267858917, cumulant 4 5.55683723073).
  EXPECT_EQ(w.Grille.TextMatrix(3, 4), "3.65969709");
  EXPECT_EQ(w.Grille.TextMatrix(5, 4), "668.44648893");
  EXPECT_EQ(w.Grille.TextMatrix(6, 4), "30.82678589");
  EXPECT_EQ(w.Grille.TextMatrix(7, 4), "5.55683723");
  EXPECT_EQ(w.Grille.TextMatrix(1, 1), "2");
  EXPECT_EQ(w.Grille.TextMatrix(1, 2), "+infinity");

  // The Poisson's truncation is not the normal law's.
  w.ChangeLaDistribution(ParCode("nor"));
  EXPECT_EQ(w.CaseTronquer(1).Value(), tk::vbUnchecked);
  EXPECT_EQ(w.TexteTronquer(1).Text(), "");
  Valeur(w, 1, "0");
  EXPECT_EQ(w.Grille.TextMatrix(1, 1), "-infinity");
  EXPECT_EQ(w.Prob.Text(), "0.500");

  // A beta's parameters are no binomial's.
  w.ChangeLaDistribution(ParCode("Bet"));
  w.Param(1).SetText("2.5");
  w.Param(2).SetText("3.5");
  w.ChangeLaDistribution(ParCode("1B"));
  EXPECT_EQ(w.Param(1).Text(), "");
  EXPECT_EQ(w.Param(2).Text(), "");
}

TEST_F(DistributionCalculation, TableOfValues) {
  Orvique& n = Ouvre("nor");
  n.CaseTable.SetValue(tk::vbChecked);
  n.InfSup(1).SetValue(true);
  n.Limite(1).SetText("0");
  n.Limite(2).SetText("1");
  n.Limite(0).SetText("0.25");
  n.Calcule.Click();
  // pnorm(0, 0.25, 0.5, 0.75, 1)
  std::vector<std::string> lignes;
  for (int i = 0; i < n.ListePlus.ListCount(); ++i) lignes.push_back(n.ListePlus.List(i));
  ASSERT_EQ(lignes.size(), 7u);
  EXPECT_EQ(lignes[1], "x -> Pr(X<x)");
  const char* attendus[] = {"0.500", "0.599", "0.691", "0.773", "0.841"};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(lignes[size_t(i + 2)].substr(lignes[size_t(i + 2)].find('\t') + 2), attendus[i]);
  // Downwards, and cut at 5000 rows.
  n.Limite(1).SetText("1");
  n.Limite(2).SetText("0");
  n.Calcule.Click();
  EXPECT_EQ(n.ListePlus.List(2).substr(0, 5), "1.000");
  n.Limite(1).SetText("0");
  n.Limite(2).SetText("1");
  n.Limite(0).SetText("0.0001");
  n.Calcule.Click();
  EXPECT_EQ(n.ListePlus.ListCount(), 5002);

  Orvique& b = Ouvre("1B");
  b.Param(1).SetText("0.3");
  b.Param(2).SetText("10");
  b.CaseTable.SetValue(tk::vbChecked);
  b.InfSup(0).SetValue(true);
  b.Limite(1).SetText("0");
  b.Limite(2).SetText("10");
  b.Limite(0).SetText("0");
  b.Calcule.Click();
  EXPECT_EQ(b.Limite(0).Text(), "1");
  EXPECT_EQ(b.ListePlus.ListCount(), 13);
  EXPECT_EQ(b.ListePlus.List(1), "x -> Pr(x)");
}

TEST_F(DistributionCalculation, CurveDrawnOnceAndItsSample) {
  Orvique& n = Ouvre("nor");
  Valeur(n, 1, "1");
  const QImage premiere = n.Courbe.Picture();
  ASSERT_FALSE(premiere.isNull());
  Valeur(n, 1, "1.5");
  // The frozen curve stays: the same picture object behind the new statement.
  EXPECT_EQ(n.Courbe.Picture().cacheKey(), premiere.cacheKey());
  EXPECT_GT(n.ValeursLecture.size(), 100u);

  // A sample of 100 draws is listed in the results window.
  n.CaseTirer.SetValue(tk::vbChecked);
  n.ListeTirages.SetText("100");
  n.Calcule.Click();
  EXPECT_NE(SortieSimple().Texte.Text().find(" - n = 100"), std::string::npos);
  EXPECT_EQ(n.EtatCourbe.NombreTirages, 100);
}

// Inputs B computed after inputs A show what B computed alone shows, control
// by control (values, captions, states, cells, drawings); a window opened
// after one that computed shows what the first window showed when new.
TEST_F(DistributionCalculation, ASecondCalculationShowsWhatItShowsAlone) {
  using Reglage = std::function<void(Orvique&)>;
  struct Cas {
    const char* nom;
    std::string loiA;
    Reglage a;
    std::string loiB;
    Reglage b;
    // Boxes of A that B leaves as they were typed, as a user would.
    std::set<std::string> gardees = {};
  };
  const Reglage valeurNormale = [](Orvique& w) { Valeur(w, 1, "0.5"); };
  const Cas cas[] = {
      {"a value, then a quantile", "nor", [](Orvique& w) { Valeur(w, 2, "1.96"); }, "nor",
       [](Orvique& w) {
         w.InfSup(1).SetValue(true);
         w.Lim(2).SetValue(true);
         w.Prob.SetText("0.975");
         w.Calcule.Click();
       }},
      {"other decimals", "nor",
       [](Orvique& w) {
         w.Decimales(0).SetText("8");
         w.Decimales(1).SetText("2");
         w.Decimales(2).SetText("5");
         Valeur(w, 2, "1.96");
       },
       "nor",
       [](Orvique& w) {
         w.Decimales(0).SetText("3");
         w.Decimales(1).SetText("3");
         w.Decimales(2).SetText("3");
         Valeur(w, 1, "0.5");
       }},
      {"a binomial, then a Poisson", "1B",
       [](Orvique& w) {
         w.Param(1).SetText("0.3");
         w.Param(2).SetText("10");
         Valeur(w, 0, "3");
       },
       "1P",
       [](Orvique& w) {
         w.Param(1).SetText("3.7");
         Valeur(w, 1, "2");
       }},
      {"a Student law, then another", "tg",
       [](Orvique& w) {
         w.Param(2).SetText("5");
         Valeur(w, 3, "-2");
       },
       "tg",
       [](Orvique& w) {
         w.Param(2).SetText("12");
         Valeur(w, 2, "1.5");
       }},
      {"truncated, then not", "1P",
       [](Orvique& w) {
         w.Param(1).SetText("3.7");
         w.CaseTroncature.SetValue(tk::vbChecked);
         w.CaseTronquer(1).SetValue(tk::vbChecked);
         w.TexteTronquer(1).SetText("2");
         Valeur(w, 1, "3");
       },
       "1P",
       [](Orvique& w) {
         w.Param(1).SetText("3.7");
         w.CaseTronquer(1).SetValue(tk::vbUnchecked);
         Valeur(w, 1, "3");
       },
       {"TexteTronquer(1)"}},
      {"transformed, then not", "nor",
       [](Orvique& w) {
         w.CaseTransformation.SetValue(tk::vbChecked);
         w.ListeTrans.SetText("X=exp(V)");
         Valeur(w, 1, "1");
       },
       "nor",
       [](Orvique& w) {
         w.CaseTransformation.SetValue(tk::vbUnchecked);
         Valeur(w, 1, "1");
       },
       {"ListeTrans"}},
      {"a table, then a value", "nor",
       [](Orvique& w) {
         w.CaseTable.SetValue(tk::vbChecked);
         w.InfSup(1).SetValue(true);
         w.Limite(1).SetText("0");
         w.Limite(2).SetText("1");
         w.Limite(0).SetText("0.25");
         w.Calcule.Click();
       },
       "nor",
       [&](Orvique& w) {
         w.CaseTable.SetValue(tk::vbUnchecked);
         valeurNormale(w);
       },
       {"Limite(0)", "Limite(2)"}},
      // Unticking the sample keeps it on a curve kept for the next statement:
      // another law draws its own.
      {"a sample, then another law", "tg",
       [](Orvique& w) {
         w.Param(2).SetText("5");
         w.CaseTirer.SetValue(tk::vbChecked);
         w.ListeTirages.SetText("100");
         Valeur(w, 1, "1");
       },
       "tg",
       [](Orvique& w) {
         w.Param(2).SetText("12");
         w.CaseTirer.SetValue(tk::vbUnchecked);
         Valeur(w, 1, "0.5");
       },
       {"ListeTirages"}},
  };
  // The first window of a run empties the hidden noncentrality boxes that the
  // next ones keep at their design "0": the second is the reference.
  Ouvre("nor");
  const auto vierge = form_snapshot::Etat(Ouvre("nor"));
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    Orvique& w = Ouvre(c.loiA);
    c.a(w);
    if (c.loiB != c.loiA) w.ChangeLaDistribution(ParCode(c.loiB));
    c.b(w);
    auto apres = form_snapshot::Etat(w);
    Orvique& seul = Ouvre(c.loiB);
    c.b(seul);
    auto attendu = form_snapshot::Etat(seul);
    for (const std::string& nom : c.gardees) {
      EXPECT_TRUE(apres.erase(nom)) << nom;
      attendu.erase(nom);
    }
    EXPECT_EQ(form_snapshot::Ecarts(apres, attendu), "");
    EXPECT_EQ(form_snapshot::Ecarts(form_snapshot::Etat(Ouvre("nor")), vierge), "");
  }
}

}  // namespace

namespace {

TEST_F(DistributionCalculation, PicturesToLookAt) {
  const QString folder = QString(DossierImages()) + "/explorer";
  QDir().mkpath(folder);
  f_.SetWindowState(tk::vbMaximized);
  Orvique& n = Ouvre("nor");
  n.CaseTroncature.SetValue(tk::vbChecked);
  n.CaseTronquer(1).SetValue(tk::vbChecked);
  n.TexteTronquer(1).SetText("-1");
  n.CaseTirer.SetValue(tk::vbChecked);
  n.ListeTirages.SetText("5000");
  Valeur(n, 2, "1.5");
  tk::DoEvents();
  EXPECT_TRUE(f_.window()->grab().save(folder + "/orvique_curve.png"));
  n.BoutonGrillePlus.Click();
  tk::DoEvents();
  EXPECT_TRUE(f_.window()->grab().save(folder + "/orvique_grid.png"));
  n.BoutonGrillePlus.Click();
  n.BoutonLoupe.Click();
  tk::DoEvents();
  EXPECT_TRUE(f_.window()->grab().save(folder + "/orvique_enlarged.png"));
  n.BoutonLoupe.Click();
  QTimer::singleShot(0, [folder] {
    OrviqueOptionsForm& d = OrviqueOptions();
    d.OptionMinMax(1).SetValue(true);
    tk::DoEvents();
    EXPECT_TRUE(d.window()->grab().save(folder + "/orvique_options.png"));
    d.BoutonAnnule.Click();
  });
  n.BoutonOptions.Click();
  Orvique& b = Ouvre("1B");
  b.Param(1).SetText("0.3");
  b.Param(2).SetText("10");
  b.InfSup(5).SetValue(true);
  b.Limite(2).SetText("5");
  Valeur(b, 5, "2");
  tk::DoEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(f_.window()->grab().save(folder + "/orvique_binomial.png"));
  // A fractional count of successes, in both languages.
  for (int16_t langue : {1, 0}) {
    Langue = langue;
    Orvique& t = Ouvre("1BN2");
    t.Param(1).SetText("0.6");
    t.Param(2).SetText("4.5");
    Valeur(t, 1, "8.5");
    tk::DoEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(f_.window()->grab().save(folder + (langue == 0 ? "/orvique_trials_fr.png" : "/orvique_trials.png")));
  }
}

}  // namespace

namespace {

TEST_F(DistributionCalculation, ReadoutAndTextTable) {
  Orvique& n = Ouvre("nor");
  Valeur(n, 1, "1");
  // 2500 points from -1 by 0.001 put 1.5 at xs = 2500 / 2499: dnorm(1.5) = 0.1295176.
  n.ValeursLecture.assign(2501, 0);
  n.LectureMin = -1;
  n.LectureMax = 1.499;
  for (int i = 1; i <= 2500; ++i) {
    const double x = -0.999 + 0.001 * (i - 1);
    n.ValeursLecture[size_t(i)] = std::exp(-x * x / 2) / std::sqrt(2 * M_PI);
  }
  n.LectureMin = -0.999;
  n.LectureMax = 1.5;
  n.Courbe.MouseMove(0, 0, 1.0, 0);
  EXPECT_EQ(n.Message(0).Caption(), "x=1.5  p(x)=0.130");
  EXPECT_EQ(n.Courbe.ToolTipText(), "x=1.5  p(x)=0.130");
  EXPECT_TRUE(n.CadreMessage0.Visible());
  n.CadreLimite.MouseMove(0, 0, 0, 0);
  EXPECT_FALSE(n.CadreMessage0.Visible());
  n.ValeursLecture[1] = -1;
  n.Courbe.MouseMove(0, 0, -5, 0);
  EXPECT_EQ(n.Message(0).Caption(), "x=-0.999  ");

  // The text table: one CR LF line a point, 6 decimals (8 with 8 probability decimals).
  const std::string chemin = vb::WorkingFile("table.txt");
  tk::testing::QueueFileAnswer({false, chemin, 1});
  n.BoutonTexte.Click();
  std::ifstream f(chemin, std::ios::binary);
  std::stringstream lu;
  lu << f.rdbuf();
  const std::string texte = lu.str();
  EXPECT_EQ(Occurrences(texte, "\r\n"), 2500);
  EXPECT_EQ(texte.substr(0, texte.find("\r\n")), "-0.999  -1.000000");
  EXPECT_TRUE(n.BoutonOK.Visible());
  n.Decimales(2).SetText("8");
  tk::testing::QueueFileAnswer({false, chemin, 1});
  n.BoutonTexte.Click();
  std::ifstream g(chemin, std::ios::binary);
  std::string premiere;
  std::getline(g, premiere);
  EXPECT_EQ(premiere, "-0.999  -1.00000000\r");
  // A cancelled file dialog writes nothing; the clipboard takes the picture.
  tk::testing::QueueFileAnswer({true, "", 1});
  n.BoutonBitmap.Click();
  n.BoutonPressePapier.Click();
  EXPECT_FALSE(tk::Clipboard::GetData().isNull());
}

TEST_F(DistributionCalculation, AxisOptionsDialog) {
  Orvique& n = Ouvre("nor");
  Valeur(n, 1, "1");
  const double min = n.EtatCourbe.AbscisseMin;
  // Custom bounds typed the wrong way round come back in order.
  QTimer::singleShot(0, [] {
    OrviqueOptionsForm& d = OrviqueOptions();
    // The bounds, longer than their boxes, show from their sign and first digits.
    EXPECT_GT(d.TexteMinMax(1).Text().size(), 10u);
    EXPECT_EQ(d.TexteMinMax(1).SelStart(), 0);
    EXPECT_TRUE(tk::AuditLayout(d).empty());
    d.OptionMinMax(1).SetValue(true);
    d.TexteMinMax(1).SetText("5");
    d.TexteMinMax(2).SetText("2");
    d.OK.Click();
  });
  n.BoutonOptions.Click();
  EXPECT_EQ(OrviqueOptions().HistoriqueBornes[1], "5");
  EXPECT_EQ(n.AxePersonnalise, -1);
  EXPECT_EQ(n.EtatCourbe.AbscisseMin, 2);
  EXPECT_EQ(n.EtatCourbe.AbscisseMax, 5);
  EXPECT_FALSE(n.BarreCourbe.Visible());
  // Cancel changes nothing.
  QTimer::singleShot(0, [] { OrviqueOptions().BoutonAnnule.Click(); });
  n.BoutonOptions.Click();
  EXPECT_EQ(n.EtatCourbe.AbscisseMin, 2);
  EXPECT_EQ(AnnulationOptions, 0);
  // The history offers the last texts, latest first; all automatic resets the maxima.
  QTimer::singleShot(0, [] {
    OrviqueOptionsForm& d = OrviqueOptions();
    EXPECT_EQ(d.TexteMinMax(1).ListCount(), 1);
    if (d.TexteMinMax(1).ListCount() > 0) { EXPECT_EQ(d.TexteMinMax(1).List(0), "5"); }
    d.TexteMinMax(1).SetText(".5");
    d.OK.Click();
  });
  n.OrdonneesMax[1] = 3;
  n.BoutonOptions.Click();
  EXPECT_EQ(n.AxePersonnalise, 0);
  // The automatic maximum again: dnorm(0) = 0.3989423.
  EXPECT_NEAR(n.OrdonneesMax[1], 0.3989423, 1e-6);
  EXPECT_NE(n.EtatCourbe.AbscisseMin, 2);
  EXPECT_EQ(n.EtatCourbe.AbscisseMin, min);
  EXPECT_EQ(OrviqueOptions().HistoriqueBornes[1].substr(0, 5), "0.5,5");
}

TEST_F(DistributionCalculation, ZoomTableSwitchAndResults) {
  Orvique& n = Ouvre("nor");
  n.BoutonSpecial.Click();
  EXPECT_FALSE(SortieSimple().Visible());
  Valeur(n, 1, "1");
  const int haut = n.CadreCourbe.Top();
  n.BoutonLoupe.Click();
  EXPECT_EQ(n.CadreCourbe.Top(), 0);
  EXPECT_TRUE(n.CadreCourbe.Visible());
  n.BoutonLoupe.Click();
  EXPECT_EQ(n.CadreCourbe.Top(), haut);
  EXPECT_TRUE(n.CadreCourbe.Visible());
  // A new calculation starts from the normal size.
  n.BoutonLoupe.Click();
  n.Calcule.Click();
  EXPECT_EQ(n.CadreCourbe.Top(), haut);

  n.InfSup(5).SetValue(true);
  n.CaseTable.SetValue(tk::vbChecked);
  EXPECT_TRUE(n.InfSup(1).Value());
  EXPECT_FALSE(n.Prob.Visible());
  EXPECT_TRUE(n.Limite(0).Visible());
  n.CaseTable.SetValue(tk::vbUnchecked);
  EXPECT_TRUE(n.Prob.Visible());
  EXPECT_FALSE(n.Limite(0).Visible());

  // A size typed as 0 or text becomes 1; choosing one ticks the sample switch.
  n.ListeTirages.SetText("abc");
  EXPECT_EQ(n.CaseTirer.Value(), tk::vbChecked);
  n.ListeTirages.LostFocus();
  EXPECT_EQ(n.ListeTirages.Text(), "1");
  n.BoutonSpecial.Click();
  EXPECT_TRUE(SortieSimple().Visible());
}

TEST_F(DistributionCalculation, BandsOfTheEmpiricalLaw) {
  Orvique& e = Ouvre("EL");
  e.TexteEmpirique.SetText("0.9 0.1 0.5 0.3");
  e.BoutonSimuler.Click();
  EXPECT_TRUE(e.VoirCourbe(2).Value());
  EXPECT_EQ(e.DistributionFenetre.ValeursParam1, (std::vector<double>{0, 0.1, 0.3, 0.5, 0.9}));
  EXPECT_EQ(Occurrences(SortieSimple().Texte.Text(), "\r\n"), 4);

  // The fixed-width band study on 20 values, once, then over 1000 simulated samples.
  std::vector<double> v{0};
  for (int i = 1; i <= 20; ++i) v.push_back((i * 7 % 20) / 20.0 + 0.02);
  e.DistributionFenetre.ValeursParam1 = v;
  e.KSbandes(0);
  std::string r = SortieSimple().Texte.Text();
  EXPECT_EQ(r.substr(0, 10), "1 tirages:");
  EXPECT_EQ(Occurrences(r, "\r\n"), 204);
  EXPECT_NE(r.find("\r\n1\t0\t0\r\n"), std::string::npos);
  EXPECT_NE(r.find("\r\n200\t0\t0"), std::string::npos);
  e.KSbandes(-1);
  r = SortieSimple().Texte.Text();
  EXPECT_EQ(r.substr(0, 13), "1000 tirages:");
  // More values than the bands hold.
  e.DistributionFenetre.ValeursParam1.assign(202, 0.5);
  tk::testing::Clear();
  e.KSbandes(0);
  ASSERT_EQ(Boites().size(), 1u);
  EXPECT_NE(Boites()[0].find("tilt"), std::string::npos);

  // Both studies stopped from the progress window as soon as it shows leave
  // the results window, and the sample of the band study, as they were.
  const auto delais = SuiviCalcul::DefinitDelais({std::chrono::milliseconds(0), std::chrono::milliseconds(0)});
  for (const bool ks : {false, true}) {
    e.DistributionFenetre.ValeursParam1 = v;
    SortieSimple().Texte.SetText("avant");
    tk::testing::Clear();
    QTimer::singleShot(0, [] { FenetreTirages().BoutonStopper.Click(); });
    if (ks)
      e.KSbandes(-1);
    else
      e.Cbandes(-1);
    EXPECT_EQ(SortieSimple().Texte.Text(), "avant") << ks;
    EXPECT_TRUE(Boites().empty()) << ks;
    EXPECT_FALSE(FenetreTirages().Loaded()) << ks;
    EXPECT_TRUE(e.Enabled()) << ks;
  }
  EXPECT_EQ(e.DistributionFenetre.ValeursParam1, v);
  SuiviCalcul::DefinitDelais(delais);
}

}  // namespace

namespace {

// One family with its boxes: Param(1..5) then NonCentre(1) ("" leaves a box alone).
struct Famille {
  const char* code;
  std::array<const char*, 6> boites;
  double x;
  double attendu;  // independent value of F(x), or -1 to take the library's own
};

TEST_F(DistributionCalculation, FamiliesAgreeWithTheLibrary) {
  // mpmath: gammainc(2.5, 0, 1.7) = 0.3614300769, betainc(2, 3, 0, 0.4) = 0.5248,
  // F(3, 7) at 1.5 = 0.7041910807, Cauchy at 1 = 0.75, chi-square 3 at 2 = 0.4275932955,
  // pt(1.2, 5) = 0.8580544716, pbinom(3, 10, 0.3) = 0.6496107, ppois(3, 4) = 0.4334701.
  const Famille familles[] = {
      {"nor", {"", "", "", "", "", ""}, 1.3, 0.9031995154},
      {"Gamma", {"", "2.5", "", "", "", ""}, 1.7, 0.3614300769},
      {"Bet", {"2", "3", "", "", "", ""}, 0.4, 0.5248},
      {"tg", {"", "5", "", "", "", ""}, 1.2, 0.8580544716},
      {"kh2", {"", "3", "", "", "", ""}, 2, 0.4275932955},
      {"F", {"3", "7", "", "", "", ""}, 1.5, 0.7041910807},
      {"cau", {"", "", "", "", "", ""}, 1, 0.75},
      {"ki2nc", {"3", "", "", "", "", "2"}, 4, -1},
      {"Fnc", {"3", "7", "", "", "", "2"}, 1.5, -1},
      {"tnc", {"", "5", "", "", "", "1"}, 1.2, -1},
      {"Wei", {"", "", "", "", "", "1.5"}, 1.1, -1},
      {"Lno", {"", "", "", "", "", "0.5"}, 1.2, -1},
      {"1B", {"0.3", "10", "", "", "", ""}, 3, 0.6496107184},
      {"1P", {"4", "", "", "", "", ""}, 3, 0.4334701204},
      {"1HG", {"20", "5", "8", "", "", ""}, 2, -1},
      {"1BN1", {"0.4", "3", "", "", "", ""}, 3, -1},
  };
  for (const Famille& f : familles) {
    SCOPED_TRACE(f.code);
    Orvique& w = Ouvre(f.code);
    for (int i = 1; i <= 5; ++i)
      if (*f.boites[size_t(i - 1)]) w.Param(i).SetText(f.boites[size_t(i - 1)]);
    if (*f.boites[5]) w.NonCentre(1).SetText(f.boites[5]);
    w.Decimales(1).SetText("8");
    w.Decimales(2).SetText("6");
    Valeur(w, 1, FormateNombre(f.x, -8));
    const auto& d = w.DistributionFenetre;
    auto F = [&](double x) {
      int16_t err = 0;
      return ValeurEtStatut(RepartitionDistribution(f.code, 0, 0, 0, x, d.ValeursParam1[1], d.ValeursParam2[1],
                                                    d.ValeursParam3[1], d.ValeursParam4[1], d.ValeursParam5[1],
                                                    d.ValeursPosition[1], d.ValeursEchelle[1], 1e-10),
                            err);
    };
    const double attendu = f.attendu >= 0 ? f.attendu : F(f.x);
    EXPECT_EQ(w.Prob.Text(), FormateNombre(attendu, 6));
    if (f.code[0] == '1') continue;
    w.Lim(2).SetValue(true);
    w.Prob.SetText("0.9");
    w.Calcule.Click();
    EXPECT_NEAR(F(LitNombre(w.Limite(1))), 0.9, 1e-5);
  }
}

}  // namespace
