/*
 * Checks how a Dosterk window reacts to its inputs: margins, prior buttons, swaps, model and
 * design changes, and the corrections made when a box is left. The fixture starts a main window
 * and opens one Dosterk in it through the same call as the program. Most tests set an option or a
 * text and read the controls back, with no calculation. The order of the settings matters, since a
 * design change can change the model and a model change rewrites the counts.
 */
#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <stdexcept>

#include "app/mainwindow/tests/fixture.h"
#include "app/mainwindow/window_model.h"
#include "app/proportions/windows/dosterk.h"
#include "testing/label_captions.h"
#include "testing/picture_folder.h"

namespace tk = tarvo::tk;

namespace {

// Owns the main window; w_ points to a window created by the program and has to be set again
// whenever another one is opened.
class DosterkEntries : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    // The proportions windows must be installed before one can be opened.
    InstalleFenetresProportions();
    Demarre(f_);
    FenetresProportions.Recree();
    // Throws instead of going on, as the tests and TearDown use w_ without checking it.
    if (!OuvreNouvelleFenetre("P", 0)) throw std::runtime_error("not opened");
    w_ = dynamic_cast<Dosterk*>(tk::FormOf(f_.mdiArea()->currentSubWindow()->widget()));
  }
  void TearDown() override {
    // The close handler is detached first so that it has no say when the main window is taken
    // down.
    w_->QueryUnload = nullptr;
    MainWindowTest::TearDown();
    // The factory is global; it is cleared so that tests with other fixtures do not inherit it.
    FenetresProportions.Fabrique = nullptr;
  }
  void Comptes(const std::array<const char*, 4>& c) {
    // The boxes are numbered from 1: 1 and 2 for the first group, 3 and 4 for the second.
    for (int i = 0; i < 4; ++i) w_->valeurD(i + 1).SetText(c[i]);
  }
  // Joins the four texts with commas, hidden boxes included, so a change in a row that is not
  // shown is seen too.
  std::string Textes(tk::ControlArray<tk::TextBox>& boxes) {
    std::string s;
    for (int i = 1; i <= 4; ++i) s += (i > 1 ? "," : "") + boxes(i).Text();
    return s;
  }
  // Gives the two row margins, the two column margins and the overall one, in that order.
  std::string Marges() {
    Dosterk& w = *w_;
    return w.Etiqng1.Caption() + " " + w.Etiqng2.Caption() + " " + w.Etiqn1.Caption() + " " + w.Etiqn0.Caption() +
           " " + w.Etiqn.Caption();
  }
  frmMdi f_;
  Dosterk* w_ = nullptr;
};

TEST_F(DosterkEntries, MarginsOfCountsAndRates) {
  Dosterk& w = *w_;
  w.OptionPlan(2).SetValue(true);
  Comptes({"3", "7", "5", "5"});
  // Rows 3 + 7 and 5 + 5, columns 3 + 5 and 7 + 5, total 20.
  EXPECT_EQ(Marges(), "10 10 8 12 20");
  w.OptionModele(2).SetValue(true);
  Comptes({"3", "7", "5", "5"});
  // With the Poisson model the row margins are rates, 3/7 and 5/5; the columns are still sums, and
  // the last value is the overall rate 8/12.
  EXPECT_EQ(Marges(), "0.4286 1.0000 8 12 0.6667");
  // A zero number of observations keeps the rate shown.
  w.valeurD(4).SetText("0");
  EXPECT_EQ(w.Etiqng2.Caption(), "1.0000");
}

// The margins and results shown after a computation are a fresh window's
// for the same inputs: after other inputs in the same window, in the window
// closed and opened again, and in a second window beside the first; a window
// opened again shows no margin of the one before. One group binomial, two
// groups Poisson, in both languages.
TEST_F(DosterkEntries, AComputationShowsWhatAFreshWindowShows) {
  // Opens a window and makes w_ follow it, so that the handler detached later is that of the
  // window last opened.
  const auto ouvre = [this]() -> Dosterk& {
    if (!OuvreNouvelleFenetre("P", 0)) throw std::runtime_error("not opened");
    w_ = dynamic_cast<Dosterk*>(tk::FormOf(f_.mdiArea()->currentSubWindow()->widget()));
    return *w_;
  };
  struct Cas {
    int plan, modele;
    // The counts whose results are compared, then others used in between to leave different values
    // behind.
    std::array<const char*, 4> comptes, autres;
  } cas[] = {{1, 0, {"14", "6", "", ""}, {"3", "9", "", ""}}, {2, 2, {"14", "6", "9", "5"}, {"2", "8", "4", "6"}}};
  for (int langue : {0, 1}) {
    // Detached before the language switch so that the handler cannot interfere with it.
    w_->QueryUnload = nullptr;
    f_.MenuLangue(langue).Click();
    for (const Cas& c : cas) {
      SCOPED_TRACE(std::to_string(langue) + " " + std::to_string(c.plan));
      Dosterk& w = ouvre();
      // Captions before any input, the reference for a window opened again.
      const auto vierge = LegendesFenetre(w);
      // Sets the design, then the model, then the counts: each step can alter what the following
      // one sets, so another order could leave converted counts.
      const auto calcule = [&](Dosterk& f, const std::array<const char*, 4>& comptes) {
        f.OptionPlan(c.plan).SetValue(true);
        f.OptionModele(c.modele).SetValue(true);
        for (int i = 0; i < 4; ++i) f.valeurD(i + 1).SetText(comptes[size_t(i)]);
        f.BoutonCalcule.Click();
        return LegendesFenetre(f);
      };
      const auto fraiche = calcule(w, c.comptes);
      // Binomial total 14 + 6 = 20; Poisson overall rate (14 + 9) / (6 + 5) = 2.0909.
      EXPECT_EQ(w.Etiqn.Caption(), c.plan == 1 ? "20" : "2.0909");
      calcule(w, c.autres);
      EXPECT_EQ(calcule(w, c.comptes), fraiche);
      ASSERT_TRUE(w.Unload());
      Dosterk& encore = ouvre();
      // The closed window's object is used again, so whatever closing fails to reset would show up
      // in the captions compared next.
      EXPECT_EQ(&encore, &w);
      EXPECT_EQ(LegendesFenetre(encore), vierge);
      QDir().mkpath(DossierImages());
      EXPECT_TRUE(f_.window()->grab().save(QString(DossierImages()) +
                                           QString("/dosterk_reopened_%1_%2.png").arg(langue).arg(c.plan)));
      EXPECT_EQ(calcule(encore, c.comptes), fraiche);
      calcule(encore, c.autres);
      Dosterk& seconde = ouvre();
      // With the first window still open, a second object has to be made.
      EXPECT_NE(&seconde, &encore);
      EXPECT_EQ(calcule(seconde, c.comptes), fraiche);
      seconde.QueryUnload = nullptr;
      seconde.Unload();
      encore.QueryUnload = nullptr;
      encore.Unload();
      // Opening the second window moved w_ to it; the pointer goes back to the first one, which
      // the next round and TearDown use.
      w_ = &encore;
    }
  }
}

TEST_F(DosterkEntries, PriorButtonsByDesignAndModel) {
  Dosterk& w = *w_;
  EXPECT_EQ(w.BoutonI(5).Caption(), "10");
  w.BoutonI(5).Click();
  // The button writes all four boxes, even in the one-group design where its caption shows two
  // digits; the caption grows to "1001" with two groups.
  EXPECT_EQ(Textes(w.valeurI), "1,0,0,1");
  w.OptionPlan(2).SetValue(true);
  EXPECT_EQ(w.BoutonI(5).Caption(), "1001");
  w.BoutonI(6).Click();
  EXPECT_EQ(Textes(w.valeurI), "0,1,1,0");
  w.OptionPlan(1).SetValue(true);
  w.OptionModele(1).SetValue(true);
  EXPECT_EQ(w.BoutonI(3).Caption(), "0 ½");
  // Choosing a model also replaces the prior by that model's own starting values.
  EXPECT_EQ(Textes(w.valeurI), "0,1/2,1/2,0");
  w.OptionModele(2).SetValue(true);
  EXPECT_EQ(Textes(w.valeurI), "1/2,0,1/2,0");
  EXPECT_FALSE(w.BoutonI(1).Visible());
}

TEST_F(DosterkEntries, PosteriorAsPriorAndSwaps) {
  Dosterk& w = *w_;
  Comptes({"3", "7", "", ""});
  w.BoutonFinaleInitiale.Click();
  // The prior 1/2, 1/2 plus the counts 3 and 7 gives 3.5 and 7.5.
  EXPECT_EQ(Textes(w.valeurI), "3.5,7.5,1/2,1/2");  // the second row is hidden
  w.OptionPlan(2).SetValue(true);
  Comptes({"1", "2", "3", "4"});
  for (int i = 1; i <= 4; ++i) w.valeurI(i).SetText(std::to_string(10 * i));
  // Priors 10, 20, 30, 40 are all different, so that each box can be followed through the swaps.
  w.BoutonPermute(1).Click();
  // Button 1 exchanges the two groups, counts and priors together; a second click brings them
  // back. Button 0, below, exchanges the two columns inside each group.
  EXPECT_EQ(Textes(w.valeurD), "3,4,1,2");
  EXPECT_EQ(Textes(w.valeurI), "30,40,10,20");
  w.BoutonPermute(1).Click();
  EXPECT_EQ(Textes(w.valeurD), "1,2,3,4");
  w.BoutonPermute(0).Click();
  EXPECT_EQ(Textes(w.valeurD), "2,1,4,3");
  EXPECT_EQ(Textes(w.valeurI), "20,10,40,30");
}

TEST_F(DosterkEntries, BoxesLeavingAndImplicationCells) {
  Dosterk& w = *w_;
  // A minus sign is dropped and an exponent is written out; a text that is no number, or an empty
  // one, is left as typed.
  const std::pair<const char*, const char*> cas[] = {{"-3", "3"}, {"2e10", "10000000000"}, {"abc", "abc"}, {"", ""}};
  for (const auto& [entree, sortie] : cas) {
    w.valeurD(1).SetText(entree);
    w.Boite_LostFocus(w.valeurD(1));
    EXPECT_EQ(w.valeurD(1).Text(), sortie) << entree;
  }
  w.OptionPlan(4).SetValue(true);
  EXPECT_EQ(w.BoutonI(5).Caption(), "1001");
  EXPECT_EQ(w.InfSup(0).Caption(), "h<");
  // In the Symbol font the letter h is drawn as the Greek eta.
  EXPECT_EQ(w.InfSup(0).FontName(), "Symbol");
  w.BoutonI(1).Click();
  Comptes({"10", "2", "-3", "5"});
  const Implication c = w.PrepareImplication();
  EXPECT_EQ(c.Code, "imp");
  // The cells are taken with the columns exchanged: 10, 2 becomes 2, 10 and 3, 5 becomes 5, 3. The
  // -3 is corrected to 3 on the way, and the box is rewritten as well.
  EXPECT_EQ(c.P, (std::array<double, 4>{2, 10, 5, 3}));
  EXPECT_EQ(c.D, c.P);
  EXPECT_EQ(w.valeurD(3).Text(), "3");
  w.CaseDonnees.SetValue(tk::vbUnchecked);
  EXPECT_FALSE(w.CadreLesDonnees.Visible());
  // With the data box unticked the counts are taken as zeros, though their texts are still in the
  // hidden boxes.
  EXPECT_EQ(w.PrepareImplication().P, (std::array<double, 4>{0, 0, 0, 0}));
}

TEST_F(DosterkEntries, ModelChangeConvertsCounts) {
  Dosterk& w = *w_;
  Comptes({"3", "7", "", ""});
  w.OptionModele(2).SetValue(true);
  // The second count turns from failures into a number of observations, 3 + 7 = 10, and the way
  // back gives 10 - 3 = 7. Empty boxes stay empty.
  EXPECT_EQ(Textes(w.valeurD), "3,10,,");
  EXPECT_EQ(w.OptionInf(1).Caption(), "l");
  EXPECT_EQ(w.CadreValeur(1).Caption(), "s");
  w.OptionModele(0).SetValue(true);
  EXPECT_EQ(Textes(w.valeurD), "3,7,,");
  // The negative binomial is not offered to two groups.
  // A model change inside design 1 leaves the second row; the design change shows it.
  w.OptionModele(1).SetValue(true);
  EXPECT_FALSE(w.valeurD(3).Visible());
  // The handler is called directly, since design 1 is already chosen and the button does not
  // change.
  w.OptionPlan_Click(1);
  EXPECT_TRUE(w.valeurD(3).Visible());
  // The row shown, a model change keeps it inside its frame, in either model.
  for (int modele : {0, 2, 1}) {
    w.OptionModele(modele).SetValue(true);
    EXPECT_TRUE(w.valeurD(3).Visible()) << modele;
    // Compares bottom edges, top plus height, with the frame's height: a row moved lower by a
    // model would be cut off.
    EXPECT_LE(w.valeurD(3).Top() + w.valeurD(3).Height(), w.CadreLesDonnees.Height()) << modele;
    EXPECT_LE(w.Etiqn.Top() + w.Etiqn.Height(), w.CadreLesDonnees.Height()) << modele;
  }
  w.OptionPlan(2).SetValue(true);
  EXPECT_TRUE(w.OptionModele(0).Value());
  EXPECT_FALSE(w.OptionModele(1).Visible());
  w.OptionPlan(1).SetValue(true);
  EXPECT_FALSE(w.valeurD(3).Visible());
}

TEST_F(DosterkEntries, SettingsKeptForEachDesign) {
  Dosterk& w = *w_;
  w.OptionPlan(2).SetValue(true);
  w.InfSup(1).SetValue(true);
  w.VoirCourbe(3).SetValue(true);
  w.CaseTirer.SetValue(tk::vbChecked);
  w.OptionPlan(1).SetValue(true);
  // Design 1 shows its own choices, not those just made for design 2; coming back must restore the
  // latter, in the buttons and in the fields the calculation reads.
  EXPECT_TRUE(w.InfSup(0).Value());
  EXPECT_TRUE(w.VoirCourbe(1).Value());
  EXPECT_EQ(w.CaseTirer.Value(), tk::vbUnchecked);
  w.OptionPlan(2).SetValue(true);
  EXPECT_TRUE(w.InfSup(1).Value());
  EXPECT_EQ(w.TypeEnonce, 1);
  EXPECT_TRUE(w.VoirCourbe(3).Value());
  EXPECT_EQ(w.CourbeChoisie, 3);
  EXPECT_EQ(w.CaseTirer.Value(), tk::vbChecked);
}

TEST_F(DosterkEntries, TwoGroupParameters) {
  Dosterk& w = *w_;
  w.OptionPlan(2).SetValue(true);
  for (const char* texte : {"1.5", "0", ""}) {
    w.valeurI(0).SetText(texte);
    w.OptionInfG(12).SetValue(true);
    // The reference value has to lie strictly between 0 and 1; otherwise choosing parameter 12
    // writes .5.
    EXPECT_EQ(w.valeurI(0).Text(), ".5") << texte;
    EXPECT_TRUE(w.EtiqPhiZero.Visible());
    // Moves to another parameter so that choosing 12 in the next round is a change again and runs
    // its check.
    w.OptionInfG(1).SetValue(true);
  }
  w.valeurI(0).SetText("0.3");
  w.OptionInfG(12).SetValue(true);
  EXPECT_EQ(w.valeurI(0).Text(), "0.3");
  w.OptionInfG(5).SetValue(true);
  EXPECT_TRUE(w.InfSup(6).Visible());
  EXPECT_EQ(w.InfSup(6).Caption(), "Pr(|X|<x)");
  w.InfSup(7).SetValue(true);
  w.OptionInfG(6).SetValue(true);
  // Statement 7 is offered for the difference but not for parameter 6; a hidden choice cannot stay
  // selected, so it falls back to statement 0.
  EXPECT_FALSE(w.InfSup(7).Visible());
  EXPECT_TRUE(w.InfSup(0).Value());
  w.EtiqYule.Click();
  // Parameter 14 has no button of its own here: button 6 stays on while the field holds 14, so the
  // button alone does not tell the parameter.
  EXPECT_EQ(w.ParametreDeuxGroupes, 14);
  EXPECT_TRUE(w.OptionInfG(6).Value());
  w.OptionModele(2).SetValue(true);
  EXPECT_EQ(w.OptionInfG(6).Caption(), "t=l1/l2");
  EXPECT_FALSE(w.EtiqYule.Visible());
}

}  // namespace

namespace {

TEST_F(DosterkEntries, StatementKindAndLeavingRules) {
  Dosterk& w = *w_;
  w.OptionLimite(0).SetValue(true);
  EXPECT_EQ(w.OptionLimite(0).Caption(), "&Limit");
  w.InfSup(4).SetValue(true);
  EXPECT_EQ(w.TypeEnonce, 4);
  EXPECT_TRUE(w.Limite(2).Visible());
  EXPECT_EQ(w.OptionLimite(0).Caption(), "&Limits");
  // A second click on the kind already chosen must not add another "s" to the caption.
  w.InfSup_Click(4);
  EXPECT_EQ(w.OptionLimite(0).Caption(), "&Limits");
  w.InfSup(0).SetValue(true);
  EXPECT_FALSE(w.Limite(2).Visible());
  EXPECT_EQ(w.OptionLimite(0).Caption(), "&Limit");

  // Probability box: text typed, box afterwards, probability decimals afterwards.
  const struct {
    const char* typed;
    const char* box;
    const char* decimals;
  } probas[] = {{"0.975", "0.975", "3"}, {".5", ".5", "2"}, {"1.2", "0.99", "2"}, {"-0.3", "0.3", "2"},
                {"0.123456789012", "0.123456789012", "8"}};
  for (const auto& c : probas) {
    // Reset in each round, so that the decimals read afterwards come from the text just typed.
    w.Decimales(2).SetText("2");
    w.Probabilite.SetText(c.typed);
    w.Probabilite_LostFocus();
    EXPECT_EQ(w.Probabilite.Text(), c.box) << c.typed;
    EXPECT_EQ(w.Decimales(2).Text(), c.decimals) << c.typed;
  }
  EXPECT_EQ(w.DecimalesProba, 8);
  const struct {
    const char* typed;
    const char* decimals;
  } limites[] = {{"12", "2"}, {"0.125", "3"}, {"", "0"}, {"0.1234567890123", "9"}};
  for (const auto& c : limites) {
    w.Decimales(1).SetText("0");
    w.Limite(1).SetText(c.typed);
    w.Limite_LostFocus(1);
    EXPECT_EQ(w.Decimales(1).Text(), c.decimals) << c.typed;
  }
  EXPECT_EQ(w.DecimalesLimite, 9);
  // Out of range: the box is emptied, and leaving it restores the floor.
  w.Decimales(0).SetText("12");
  EXPECT_EQ(w.Decimales(0).Text(), "");
  w.Decimales_LostFocus(0);
  EXPECT_EQ(w.Decimales(0).Text(), "0");
  w.Decimales(2).SetText("1");
  EXPECT_EQ(w.Decimales(2).Text(), "");
  w.Decimales_LostFocus(2);
  // The floor differs by box: 0 for box 0, 2 for the probability's box.
  EXPECT_EQ(w.Decimales(2).Text(), "2");
  // A text that is no integer leaves the decimals alone until the box is left.
  w.Decimales(0).SetText("4");
  w.Decimales(0).SetText("abc");
  EXPECT_EQ(w.Decimales(0).Text(), "abc");
  // The field keeps the last valid number while the box shows a text that cannot be read.
  EXPECT_EQ(w.DecimalesDistribution, 4);
  w.Decimales_LostFocus(0);
  EXPECT_EQ(w.Decimales(0).Text(), "0");
}

}  // namespace
