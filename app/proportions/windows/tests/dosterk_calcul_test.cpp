#include <QAbstractButton>
#include <QDir>
#include <QImage>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <chrono>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/plotting/plotting_state.h"
#include "app/plotting/sample_plot/computation_progress.h"
#include "app/plotting/sample_plot/sampling_progress_window.h"
#include "app/proportions/windows/tests/dosterk_fixture.h"
#include "app/support/number_display.h"
#include "app/texts/interface_words.h"
#include "testing/picture_folder.h"

namespace tk = tarvo::tk;

namespace {

class DosterkCalcul : public DosterkFenetre {
 protected:
  // In French a new window is opened after the switch; then the difference of
  // counts 3, 7 against 5, 5 under the prior of BoutonI(4), Pr(d < 0): the
  // computation the roads below start from.
  void DifferenceDeReference(int langue) {
    if (langue == 0) {
      f_.MenuLangue(0).Click();
      ASSERT_TRUE(OuvreNouvelleFenetre("P", 0));
      w_ = dynamic_cast<Dosterk*>(tk::FormOf(f_.mdiArea()->currentSubWindow()->widget()));
      ASSERT_TRUE(w_);
    }
    Dosterk& w = *w_;
    w.OptionPlan(2).SetValue(true);
    w.BoutonI(4).Click();
    Comptes({"3", "7", "5", "5"});
    w.OptionLimite(0).SetValue(true);
    w.Limite(1).SetText("0");
    w.OptionInfG(5).SetValue(true);
    Calcule();
    ASSERT_EQ(w.Probabilite.Text(), "0.81");  // 0.8065015, R integration of dbeta * pbeta
    ASSERT_EQ(w.Message(3).Caption(), "");
  }
};

// Counts 3, 7 and the prior 1/2, 1/2: the posterior Beta(3.5, 7.5).
TEST_F(DosterkCalcul, OneGroupLimitGiven) {
  Dosterk& w = *w_;
  w.valeurD(1).SetText("3");
  w.valeurD(2).SetText("7");
  w.OptionLimite(0).SetValue(true);
  w.Limite(1).SetText("0.5");
  const std::string enonce = Calcule();
  EXPECT_EQ(w.Probabilite.Text(), "0.90");  // 0.8979845, R pbeta(0.5, 3.5, 7.5)
  EXPECT_EQ(w.Moy.Text(), "0.318");         // 3.5/11
  EXPECT_EQ(w.Ety.Text(), "0.134");         // sqrt(3.5*7.5/(11^2*12))
  EXPECT_EQ(enonce, "Pr(¤j<0.500) = 0.90");
  // The statement is drawn over the curve, whose tag keeps it up to its last number.
  EXPECT_TRUE(w.CadreCourbe.Visible());
  EXPECT_FALSE(w.CadreEnonce.Visible());
  EXPECT_EQ(w.Courbe.Tag(), "¤j<");
  EXPECT_TRUE(w.CadreMoments.Visible());
  // A limit outside the support is replaced by the bound.
  w.Limite(1).SetText("1.2");
  Calcule();
  EXPECT_EQ(w.Limite(1).Text(), "1.000");
  EXPECT_EQ(w.Probabilite.Text(), "1.00");
  // An empty limit computes nothing.
  w.Limite(1).SetText("");
  EXPECT_EQ(Calcule(), "");
}

// The caption names the posterior with its values; two notations for a
// difference, led by the statement label.
TEST_F(DosterkCalcul, CaptionOfTheDistribution) {
  Dosterk& w = *w_;
  w.valeurD(1).SetText("3");
  w.valeurD(2).SetText("7");
  w.Limite(1).SetText("0.5");
  Calcule();
  EXPECT_TRUE(w.NomDis.Visible());
  EXPECT_FALSE(w.ListeBetasFinale.Visible());
  const std::string un = w.NomDis.Tag();
  EXPECT_EQ(un.rfind("¤j", 0), 0u) << un;
  EXPECT_NE(un.find("3.500"), std::string::npos) << un;
  EXPECT_NE(un.find("7.500"), std::string::npos) << un;
  EXPECT_EQ(un.back(), ' ');
  w.OptionPlan(2).SetValue(true);
  w.BoutonI(4).Click();
  const char* comptes[] = {"3", "7", "5", "5"};
  for (int i = 1; i <= 4; ++i) w.valeurD(i).SetText(comptes[i - 1]);
  w.OptionLimite(0).SetValue(true);
  w.Limite(1).SetText("0");
  w.OptionInfG(5).SetValue(true);
  const std::string deux = w.NomDis.Tag();
  EXPECT_EQ(deux.rfind("¤d : ¤j1", 0), 0u) << deux;
  EXPECT_NE(deux.find("| ¤j2"), std::string::npos) << deux;
  EXPECT_NE(deux.find("(4,8)"), std::string::npos) << deux;  // 3 + 1, 7 + 1
  EXPECT_NE(deux.find("(6,6)"), std::string::npos) << deux;  // 5 + 1, 5 + 1
}

TEST_F(DosterkCalcul, OneGroupProbabilityGiven) {
  Dosterk& w = *w_;
  w.valeurD(1).SetText("3");
  w.valeurD(2).SetText("7");
  w.InfSup(4).SetValue(true);
  w.Probabilite.SetText("0.9");
  const std::string enonce = Calcule();
  EXPECT_EQ(w.Limite(1).Text(), "0.117");  // R qbeta(0.05, 3.5, 7.5)
  EXPECT_EQ(w.Limite(2).Text(), "0.558");  // R qbeta(0.95, 3.5, 7.5)
  EXPECT_EQ(enonce, "Pr(0.117<¤j<0.558) = 0.90");
  w.InfSup(1).SetValue(true);
  w.Probabilite.SetText("0.05");
  const std::string superieur = Calcule();
  EXPECT_EQ(superieur.substr(superieur.size() - 8), ") = 0.05");
  EXPECT_EQ(superieur.substr(0, 7), "Pr(¤j>");
  EXPECT_EQ(w.Courbe.Tag(), "¤j>");
}

TEST_F(DosterkCalcul, TwoGroupsDifferenceAndPoissonRatio) {
  Dosterk& w = *w_;
  w.OptionPlan(2).SetValue(true);
  w.BoutonI(4).Click();
  const char* comptes[] = {"3", "7", "5", "5"};
  for (int i = 1; i <= 4; ++i) w.valeurD(i).SetText(comptes[i - 1]);
  w.OptionLimite(0).SetValue(true);
  w.Limite(1).SetText("0");
  // Choosing the parameter computes at once.
  w.OptionInfG(5).SetValue(true);
  EXPECT_EQ(w.Probabilite.Text(), "0.81");  // 0.8065015, R integration of dbeta * pbeta
  // Poisson: sums 5, 20, numbers 100, 200, shapes 0.5, rates 0.
  w.OptionModele(2).SetValue(true);
  const char* poisson[] = {"5", "100", "20", "200"};
  for (int i = 1; i <= 4; ++i) w.valeurD(i).SetText(poisson[i - 1]);
  const char* prior[] = {"0.5", "0", "0.5", "0"};
  for (int i = 1; i <= 4; ++i) w.valeurI(i).SetText(prior[i - 1]);
  w.OptionInfG(6).SetValue(true);
  w.OptionLimite(0).SetValue(true);
  w.Limite(1).SetText("1");
  Calcule();
  EXPECT_EQ(w.Probabilite.Text(), "0.93");  // 0.9260567
}

// The interval list at large counts (the exact limits of a difference sum
// over a group's size) runs under the progress window; stopped by its Stop
// button, it leaves the window as the last complete calculation left it,
// with no new list and no new limits, and the windows enabled.
TEST_F(DosterkCalcul, AStoppedIntervalListLeavesTheWindowAsItWas) {
  Dosterk& w = *w_;
  w.OptionPlan(2).SetValue(true);
  Comptes({"300", "700", "400", "600"});
  w.OptionInfG(5).SetValue(true);
  w.InfSup(4).SetValue(true);
  w.OptionLimite(1).SetValue(true);
  w.Probabilite.SetText("0.95");
  Calcule();
  auto liste = [&w] {
    std::vector<std::string> l;
    for (int i = 0; i < w.ListeResultats.ListCount(); ++i) l.push_back(w.ListeResultats.List(i));
    return l;
  };
  const std::vector<std::string> avant = liste();
  ASSERT_GT(avant.size(), 20u);
  EXPECT_EQ(avant[1], "two-sided 0.95");
  const std::string limite1 = w.Limite(1).Text(), limite2 = w.Limite(2).Text();
  ASSERT_FALSE(limite1.empty());
  const auto delais = SuiviCalcul::DefinitDelais({std::chrono::milliseconds(0), std::chrono::milliseconds(0)});
  w.Probabilite.SetText("0.90");
  QMetaObject::invokeMethod(qobject_cast<QAbstractButton*>(FenetreTirages().BoutonStopper.widget()), "click",
                            Qt::QueuedConnection);
  w.BoutonCalcule.Click();
  EXPECT_EQ(liste(), avant);
  EXPECT_EQ(w.Limite(1).Text(), limite1);
  EXPECT_EQ(w.Limite(2).Text(), limite2);
  EXPECT_TRUE(w.CadreListe.Visible());
  EXPECT_FALSE(FenetreTirages().Loaded());
  EXPECT_TRUE(w.Enabled());
  EXPECT_TRUE(f_.Enabled());
  EXPECT_EQ(ArretTirage, 0);
  // Not stopped, the calculation runs to its end.
  w.BoutonCalcule.Click();
  EXPECT_EQ(liste()[1], "two-sided 0.90");
  EXPECT_NE(w.Limite(1).Text(), limite1);
  SuiviCalcul::DefinitDelais(delais);
}

// With the limit given, the list is worked out only when the curve's range
// is empty (here the range kept from the last curve, made empty); stopped by
// its Stop button, that list leaves the window as the last complete
// calculation left it: its probability, its moments, no message, no list.
TEST_F(DosterkCalcul, AStoppedListOverAnEmptyRangeLeavesTheWindowAsItWas) {
  Dosterk& w = *w_;
  w.OptionPlan(2).SetValue(true);
  Comptes({"300", "700", "400", "600"});
  w.OptionInfG(5).SetValue(true);
  w.OptionLimite(0).SetValue(true);
  w.Limite(1).SetText("-0.05");
  Calcule();
  const std::string probabilite = w.Probabilite.Text(), moyenne = w.Moy.Text();
  ASSERT_FALSE(probabilite.empty());
  ASSERT_TRUE(w.CadreCourbe.Visible());
  ASSERT_EQ(w.NouvelleCourbe, 0);
  EXPECT_FALSE(w.CadreListe.Visible());
  w.MinAbs.SetTag(w.MaxAbs.Tag());
  const auto delais = SuiviCalcul::DefinitDelais({std::chrono::milliseconds(0), std::chrono::milliseconds(0)});
  QMetaObject::invokeMethod(qobject_cast<QAbstractButton*>(FenetreTirages().BoutonStopper.widget()), "click",
                            Qt::QueuedConnection);
  w.BoutonCalcule.Click();
  EXPECT_EQ(w.Probabilite.Text(), probabilite);
  EXPECT_EQ(w.Moy.Text(), moyenne);
  EXPECT_EQ(w.Message(3).Caption(), "");
  EXPECT_FALSE(w.CadreListe.Visible());
  EXPECT_EQ(w.ListeResultats.ListCount(), 0);
  EXPECT_TRUE(w.CadreCourbe.Visible());
  EXPECT_FALSE(FenetreTirages().Loaded());
  EXPECT_TRUE(w.Enabled());
  EXPECT_TRUE(f_.Enabled());
  // Not stopped, the list is shown with the calculation's failure.
  w.BoutonCalcule.Click();
  EXPECT_TRUE(w.CadreListe.Visible());
  EXPECT_GT(w.ListeResultats.ListCount(), 20);
  EXPECT_EQ(w.Message(3).Caption(), CalculImpossible);
  EXPECT_EQ(w.Probabilite.Text(), "");
  SuiviCalcul::DefinitDelais(delais);
}

// Counts (3, 7) and (5, 5) under the prior 1: d = phi1 - phi2 of Beta(4, 8) and Beta(6, 6).
TEST_F(DosterkCalcul, AbsoluteValueStatementsOnTheDifference) {
  Dosterk& w = *w_;
  w.OptionPlan(2).SetValue(true);
  w.BoutonI(4).Click();
  Comptes({"3", "7", "5", "5"});
  w.OptionInfG(5).SetValue(true);
  w.InfSup(6).SetValue(true);
  w.OptionLimite(0).SetValue(true);
  w.Limite(1).SetText("-0.2");
  const std::string enonce = Calcule();
  // mpmath: the integral of dbeta(y; 6, 6) (pbeta(y + 0.2; 4, 8) - pbeta(y - 0.2; 4, 8)) = 0.5301851
  EXPECT_EQ(w.Probabilite.Text(), "0.53");
  EXPECT_EQ(enonce, "Pr(|¤d|<0.200) = 0.53");
  EXPECT_EQ(w.Courbe.Tag(), "|¤d|<");
  // The limit 1 computes nothing.
  w.Limite(1).SetText("1");
  EXPECT_EQ(Calcule(), "");
}

// The curve memory receives the first component's four parameters, 0 and the
// factor: Beta(4, 8) and Beta(6, 6) for the difference.
TEST_F(DosterkCalcul, DescribingValuesOfTheCurve) {
  Dosterk& w = *w_;
  ValeursCourbe.fill(-7);
  w.OptionPlan(2).SetValue(true);
  w.BoutonI(4).Click();
  Comptes({"3", "7", "5", "5"});
  w.OptionInfG(5).SetValue(true);
  w.OptionLimite(0).SetValue(true);
  w.Limite(1).SetText("0");
  Calcule();
  const double attendu[] = {4, 8, 6, 6, 0, 1};
  for (int i = 1; i <= 6; ++i) EXPECT_EQ(ValeursCourbe[i], attendu[i - 1]) << i;
  for (int i = 7; i <= 16; ++i) EXPECT_EQ(ValeursCourbe[i], -7) << i;
}

TEST_F(DosterkCalcul, InvalidPriorShowsCalculImpossible) {
  Dosterk& w = *w_;
  w.OptionModele(2).SetValue(true);
  for (int i = 1; i <= 4; ++i) w.valeurI(i).SetText("0");
  w.OptionLimite(0).SetValue(true);
  w.Limite(1).SetText("1");
  EXPECT_EQ(Calcule(), "");
  EXPECT_TRUE(w.Message(3).Visible());
  EXPECT_EQ(w.BoutonPredi.Tag(), "n");
}

// Bad input in the count, prior, limit and probability boxes never stops the window.
TEST_F(DosterkCalcul, BadInputsAreCorrectedOrRefused) {
  Dosterk& w = *w_;
  for (const char* texte : {"-3", "abc", "2e10", ""}) {
    for (int i = 1; i <= 2; ++i) {
      w.valeurD(i).SetText(texte);
      w.valeurI(i).SetText(texte);
    }
    for (int mode : {0, 1}) {
      w.OptionLimite(mode).SetValue(true);
      w.Limite(1).SetText(texte);
      w.Probabilite.SetText(texte);
      EXPECT_NO_THROW(Calcule()) << texte;
      // A result or the reason shown, never both missing with a typed value.
      if (std::string(texte) == "-3" && mode == 0) { EXPECT_TRUE(w.Message(3).Visible() || !w.Probabilite.Text().empty()); }
    }
  }
  // The leaving rule then turns the typed values into usable ones.
  w.valeurD(1).SetText("-3");
  w.Boite_LostFocus(w.valeurD(1));
  w.valeurD(2).SetText("7");
  for (int i = 1; i <= 2; ++i) w.valeurI(i).SetText("1/2");
  w.OptionLimite(0).SetValue(true);
  w.Limite(1).SetText("0.5");
  Calcule();
  EXPECT_EQ(w.Probabilite.Text(), "0.90");
}

// Pictures of the three designs, after a computation with a sample, to look at.
TEST_F(DosterkCalcul, SavesPicturesOfTheDesigns) {
  QDir().mkpath(DossierImages());
  Dosterk& w = *w_;
  for (int plan : {1, 2, 4}) {
    w.OptionPlan(plan).SetValue(true);
    w.valeurD(1).SetText("3");
    w.valeurD(2).SetText("7");
    w.valeurD(3).SetText("5");
    w.valeurD(4).SetText("5");
    w.OptionLimite(0).SetValue(true);
    w.Limite(1).SetText("0.5");
    w.CaseTirer.SetValue(tk::vbChecked);
    w.ListeTirages.SetText("5000");
    w.BoutonCalcule.Click();
    const QString path = QString(DossierImages()) + "/dosterk_" + QString::number(plan) + ".png";
    ASSERT_TRUE(w.client()->grab().toImage().save(path));
  }
}

}  // namespace
namespace {

// Counts 0 and 1E9 against 1E9 and 0, which the difference's grid once
// could not take, are computed from its direct tails: Pr(d < 1) is 1 at the
// support's end, with no message; the next computation starts afresh.
TEST_F(DosterkCalcul, ExtremeCountsAreComputedAtTheSupportsEnd) {
  for (int langue : {1, 0}) {
    DifferenceDeReference(langue);
    if (HasFatalFailure()) return;
    Dosterk& w = *w_;

    Comptes({"0", "1e9", "1e9", "0"});
    w.Limite(1).SetText("1");
    tk::testing::Clear();
    EXPECT_EQ(Calcule(), "Pr(\u00a4d<1.000) = 1.00");
    EXPECT_TRUE(tk::testing::Shown().empty());
    EXPECT_EQ(w.Message(3).Caption(), "");

    // Counts 3, 7 against 5, 5 again, the limit 0.
    Comptes({"3", "7", "5", "5"});
    w.Limite(1).SetText("0");
    Calcule();
    EXPECT_EQ(w.Message(3).Caption(), "");
    EXPECT_EQ(w.Probabilite.Text(), "0.81");
  }
}

}  // namespace
namespace {

// A difference the computation cannot take (no success in the first group
// under the prior 0, 0: its posterior Beta(0, 7) has no shape to stand on)
// fails: the window stays as it was when Compute was pressed (its
// probability, moments, curve, caption and list), "unable to compute" in its
// message in the interface language, no statement left for the predictive
// window; the next computation starts afresh.
TEST_F(DosterkCalcul, AFailedComputationLeavesTheWindowAsItWas) {
  for (int langue : {1, 0}) {
    DifferenceDeReference(langue);
    if (HasFatalFailure()) return;
    Dosterk& w = *w_;

    Comptes({"0", "7", "5", "5"});
    w.valeurI(1).SetText("0");
    w.valeurI(2).SetText("0");
    w.Limite(1).SetText("0.5");
    const std::string probabilite = w.Probabilite.Text(), moyenne = w.Moy.Text(), ecart = w.Ety.Text();
    const QImage courbe = w.Courbe.Image(), nom = w.NomDis.Image();
    const bool cadre = w.CadreCourbe.Visible();
    // Each control as it looked, the message and the frames holding it apart.
    std::map<const tk::Control*, QImage> vues;
    for (const tk::Control* c : tk::ControlsOf(w))
      if (c->created()) vues[c] = c->widget()->grab().toImage();
    tk::testing::Clear();
    EXPECT_EQ(Calcule(), "");
    for (const tk::Control* c : tk::ControlsOf(w)) {
      if (c->created() && c != &w.Message(3) && !c->widget()->isAncestorOf(w.Message(3).widget())) {
        EXPECT_TRUE(vues[c] == c->widget()->grab().toImage()) << c->Name() << "(" << c->Index() << ")";
      }
    }
    EXPECT_TRUE(tk::testing::Shown().empty());
    EXPECT_EQ(w.Message(3).Caption(), CalculImpossible);
    EXPECT_TRUE(w.Message(3).Visible());
    EXPECT_EQ(w.BoutonPredi.Tag(), "n");
    EXPECT_EQ(w.Probabilite.Text(), probabilite);
    EXPECT_EQ(w.Moy.Text(), moyenne);
    EXPECT_EQ(w.Ety.Text(), ecart);
    EXPECT_EQ(w.CadreCourbe.Visible(), cadre);
    EXPECT_TRUE(w.Courbe.Image() == courbe);
    EXPECT_TRUE(w.NomDis.Image() == nom);
    w.client()->grab().toImage().save(QString(DossierImages()) + "/dosterk_echec_" + (langue ? "en" : "fr") + ".png");

    // Counts 3, 7 against 5, 5 again under the prior 1, 1, the limit 0.
    Comptes({"3", "7", "5", "5"});
    w.valeurI(1).SetText("1");
    w.valeurI(2).SetText("1");
    w.Limite(1).SetText("0");
    Calcule();
    EXPECT_EQ(w.Message(3).Caption(), "");
    EXPECT_EQ(w.Probabilite.Text(), "0.81");
  }
}

}  // namespace
