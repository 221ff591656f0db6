/*
 * Drives the option controls of the means window from code and checks which pictures are shown,
 * which are redrawn, and what the sample-size link does. Redrawing is detected by a mark left in
 * the tags of pictures 1 to 3, which must be set again before each action to be measured. The link
 * is tested against a substitute form made by the global factory FenetresEffectifs, which notes
 * what it receives in static members. Factory and window slots outlive a test, so the teardown
 * clears them.
 */
#include <QMdiArea>
#include <QMdiSubWindow>
#include <memory>

#include "app/distributions/codes/distribution_codes.h"
#include "app/distributions/tests/built_libraries.h"
#include "app/mainwindow/options.h"
#include "app/means/windows/tests/means_window_fixture.h"
#include "app/mainwindow/window_model.h"
#include "app/means/windows/means_window.h"
#include "app/platform/toolkit/dialogs.h"

namespace tk = tarvo::tk;
namespace tkt = tarvo::tk::testing;

namespace {

// Stands in for the sample-size window: records what the means window hands over.
class VarnoudFactice : public tk::Form, public ContratEffectifs {
 public:
  VarnoudFactice() : Form("Varnoud", tk::FormKind::Dialog) {}
  void InitialiseQuilvar(int16_t& CVarianceConnue, int16_t& Cb, int16_t& CeTy, std::string& I1, std::string& I2c,
                         std::string& I2, std::string& I3, std::string& I4c, std::string& I4) override {
    ++appels;
    // The nine arguments are joined in the order of the parameters, so one comparison covers them
    // all and an empty text shows as two bars in a row.
    recu = std::to_string(CVarianceConnue) + "|" + std::to_string(Cb) + "|" + std::to_string(CeTy) + "|" + I1 + "|" +
           I2c + "|" + I2 + "|" + I3 + "|" + I4c + "|" + I4;
  }
  // Static, because the factory makes the form and the test holds no pointer to it. The count
  // therefore carries over and must be reset before each use.
  static inline int appels = 0;
  static inline std::string recu;
};

class MeansOptions : public MeansWindowTest {
 protected:
  void TearDown() override {
    MeansWindowTest::TearDown();
    FenetresEffectifs.Fabrique = nullptr;
    // The limit test fills these slots with "o"; left like that, they would count as open windows
    // in the next test.
    for (int i = 1; i <= 3; ++i)
      if (EmplacementsEffectifs.Existe(i)) EmplacementsEffectifs(i) = "";
  }
  // The window's opening mode with d, s, q, b typed and left.
  Quilvar& Complet() {
    Quilvar& w = Ouvre();
    Saisit(w, "1.5", "2", "10", "0.5");
    return w;
  }
  // Each curve the plotter redraws loses the mark in its picture's tag.
  static void Marque(Quilvar& w) {
    for (int k = 1; k <= 3; ++k) w.Courbe(k).SetTag("x");
  }
  // The result lists the redrawn pictures in order: "" for none, "2" for the second alone, "123"
  // for the three.
  static std::string Redessinees(Quilvar& w) {
    std::string r;
    for (int k = 1; k <= 3; ++k)
      if (w.Courbe(k).Tag() != "x") r += std::to_string(k);
    return r;
  }
};

TEST_F(MeansOptions, EffectChoiceSwitchesThePicturesWithoutComputing) {
  Quilvar& w = Complet();
  Marque(w);
  w.OptionDelta(2).SetValue(true);
  EXPECT_TRUE(w.Courbe(4).Visible());
  EXPECT_TRUE(w.Dis(4).Visible());
  EXPECT_FALSE(w.Courbe(1).Visible());
  EXPECT_FALSE(w.Dis(1).Visible());
  w.ImageDeltaCal(2).Click();
  EXPECT_TRUE(w.OptionDeltaCal(2).Value());
  EXPECT_TRUE(w.Courbe(5).Visible());
  EXPECT_FALSE(w.Courbe(3).Visible());
  w.ImageDelta(1).Click();
  EXPECT_TRUE(w.OptionDelta(1).Value());
  EXPECT_TRUE(w.Courbe(1).Visible());
  EXPECT_FALSE(w.Courbe(4).Visible());
  // Changing the effect only swaps which picture is visible, so the marks must survive the three
  // changes above.
  EXPECT_EQ(Redessinees(w), "");
}

TEST_F(MeansOptions, CurveKindAndDeviationRecomputeOnlyWithAFrameShown) {
  Quilvar& w = Complet();
  Marque(w);
  w.OptionRepartition(2).SetValue(true);
  EXPECT_EQ(w.TypeCourbe, 2);
  // The kind of curve reaches the read-out tags even though nothing is drawn yet.
  for (int k = 1; k <= 3; ++k) EXPECT_EQ(w.Message(k).Tag(), "Pr(X<x)") << k;
  EXPECT_EQ(Redessinees(w), "");
  w.OptionSigma(2).SetValue(true);
  EXPECT_EQ(Redessinees(w), "");
  // The plotter shows the frames it draws into.
  w.BoutonCalcule.Click();
  ASSERT_TRUE(w.CadreCourbe(2).Visible());
  Marque(w);
  w.OptionRepartition(3).SetValue(true);
  // The kind of curve concerns the three pictures, whereas the deviation choice below redraws only
  // the second.
  EXPECT_EQ(Redessinees(w), "123");
  Marque(w);
  w.OptionSigma(1).SetValue(true);
  EXPECT_EQ(Redessinees(w), "2");
}

TEST_F(MeansOptions, DrawnDistributionsAndSample) {
  Quilvar& w = Complet();
  w.BoutonCalcule.Click();
  ASSERT_NE(w.Fin(1).Caption(), "");
  w.CaseDistribution(1).SetValue(tk::vbChecked);
  EXPECT_EQ(w.Fin(1).Caption(), "");
  w.CaseTirer.SetValue(tk::vbChecked);
  EXPECT_EQ(w.SaisieModifiee, -1);
  // Set by hand to pretend that a sample exists, so that unticking the box can be seen to discard
  // it.
  w.TirageDisponible = -1;
  w.CaseTirer.SetValue(tk::vbUnchecked);
  EXPECT_EQ(w.TirageDisponible, 0);
  EXPECT_EQ(w.SaisieModifiee, 0);
  w.ListeTirages.SetText("2500.5");
  EXPECT_EQ(w.SaisieModifiee, -1);
}

TEST_F(MeansOptions, SampleSizeLinkStopsAtTheWindowLimit) {
  // The slots filled below and the 3 in the expected messages rely on this limit.
  ASSERT_EQ(MaxFenetresAnalyse, 3);
  for (int langue : {0, 1}) {
    if (langue == 0) f_.MenuLangue(0).Click();
    else f_.MenuLangue(1).Click();
    for (int i = 1; i <= 3; ++i) EmplacementsEffectifs(i) = "o";
    Quilvar& w = Complet();
    w.CasePredictive.SetValue(tk::vbChecked);
    Marque(w);
    tkt::Clear();
    w.BoutonVarnoud.Click();
    // The refusal comes after the predictive choice has been cleared and the curves redrawn, so
    // both effects remain although no window opens.
    EXPECT_EQ(w.CasePredictive.Value(), tk::vbUnchecked);
    EXPECT_EQ(Redessinees(w), "123");
    ASSERT_FALSE(tkt::Shown().empty());
    EXPECT_EQ(tkt::Shown().back().text, langue == 0 ? "3 : Le nombre maximum de fenêtres ouvertes est atteint"
                                                    : "3 : The maximum number of windows is reached");
    EXPECT_EQ(tkt::Shown().back().title, langue == 0 ? "'Varnoud' : fermez une fenêtre" : "'Varnoud' : close a window");
    w.BoutonFermer(0).Click();
  }
}

TEST_F(MeansOptions, SampleSizeWindowReceivesTheFinalDistribution) {
  FenetresEffectifs.Fabrique = [] { return std::make_unique<VarnoudFactice>(); };
  Quilvar& w = Complet();
  w.OptionAfficheb(2).SetValue(true);
  VarnoudFactice::appels = 0;
  w.BoutonVarnoud.Click();
  ASSERT_EQ(VarnoudFactice::appels, 1);
  EXPECT_EQ(NumeroEffectifs, 1);
  // The first three fields are the option numbers; the 2 comes from OptionAfficheb(2) ticked
  // above. Parameters 2 and 4 are handed over both as shown and as kept in their tags.
  const std::string attendu = "0|2|0|" + w.Fin(1).Caption() + "|" + w.Fin(2).Caption() + "|" + w.Fin(2).Tag() + "|" +
                              w.Fin(3).Caption() + "|" + w.Fin(4).Caption() + "|" + w.Fin(4).Tag();
  EXPECT_EQ(VarnoudFactice::recu, attendu);
  // An undefined final location (b 0 with one variable) reaches the window empty.
  w.OptionAfficheb(0).SetValue(true);
  w.Don(4).SetText("0");
  w.Don_LostFocus(4);
  w.BoutonVarnoud.Click();
  ASSERT_EQ(w.Fin(1).Caption(), "/");
  // The caption "/" must travel as an empty text: after "0|0|0|" the fourth field is empty and the
  // next bar follows at once, which makes seven characters.
  EXPECT_EQ(VarnoudFactice::recu.substr(0, 7), "0|0|0||");
  // Without a sample-size window plugged in, the link opens nothing.
  FenetresEffectifs.Fabrique = nullptr;
  // The holder is rebuilt once the factory is empty, so that the form used above does not answer
  // the next click.
  FenetresEffectifs.Recree();
  VarnoudFactice::appels = 0;
  tkt::Clear();
  w.BoutonVarnoud.Click();
  EXPECT_EQ(VarnoudFactice::appels, 0);
  EXPECT_TRUE(tkt::Shown().empty());
}

}  // namespace
