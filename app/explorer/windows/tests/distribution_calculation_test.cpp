// The distribution window computing for real: chosen from the menu, typed
// into and computed with its button. Expected values are R's (pnorm, pt,
// pbinom, ppois, dnorm), recomputed with mpmath.
#include <QMdiArea>
#include <QMdiSubWindow>
#include <cmath>
#include <fstream>
#include <sstream>

#include "app/distributions/distribution_codes.h"
#include "app/distributions/tests/built_libraries.h"
#include "app/explorer/family_setup.h"
#include "app/explorer/statement_text.h"
#include "app/texts/interface_words.h"
#include "app/explorer/windows/distribution_window.h"
#include "app/explorer/windows/distributions_menu.h"
#include "app/mainwindow/tests/fixture.h"
#include "app/mainwindow/window_model.h"
#include "app/output/simple_results_window.h"
#include "app/platform/runtime/paths.h"
#include "app/platform/toolkit/application.h"
#include "app/support/number_display.h"
#include "app/support/text_helpers.h"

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
    if (code != "nor") w->ChangeLaDistribution(ParCode(code));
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

  // A transformation scale of 0 becomes 1.
  a.ListeTrans.SetText("X=exp(V)");
  a.TransEchelle.SetText("0");
  Valeur(a, 1, "1");
  EXPECT_EQ(a.TransEchelle.Text(), "1");
  EXPECT_EQ(a.Prob.Text(), "0.500");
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

}  // namespace
