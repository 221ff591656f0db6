#include <QDir>
#include <QImage>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <cmath>
#include <string>

#include "app/distributions/codes/distribution_codes.h"
#include "app/distributions/tests/built_libraries.h"
#include "app/mainwindow/window_model.h"
#include "app/means/windows/means_window.h"
#include "app/means/windows/tests/means_window_fixture.h"
#include "app/platform/toolkit/colors.h"
#include "app/platform/toolkit/dialogs.h"
#include "app/support/number_display.h"
#include "app/support/windows/numbered_messages.h"
#include "app/support/text_helpers.h"
#include "app/texts/effect_words.h"
#include "app/texts/interface_words.h"
#include "testing/picture_folder.h"
#include "testing/label_captions.h"

namespace tk = tarvo::tk;
namespace tkt = tarvo::tk::testing;

namespace {

class MeansFinal : public MeansWindowTest {
 protected:
  static void Initiale(Quilvar& w, const char* d0, const char* b0, const char* s0, const char* q0) {
    w.CaseInitiale.SetValue(tk::vbChecked);
    const std::pair<int, const char*> saisies[] = {{1, d0}, {4, b0}, {2, s0}, {3, q0}};
    for (const auto& [i, texte] : saisies) {
      w.Init(i).SetText(texte);
      w.Init_LostFocus(i);
    }
  }
  static std::string Fins(Quilvar& w) {
    std::string t;
    for (int i = 1; i <= 4; ++i) t += w.Fin(i).Caption() + (i < 4 ? "|" : "");
    return t;
  }
  static const tkt::ShownBox* Dernier() { return tkt::Shown().empty() ? nullptr : &tkt::Shown().back(); }
  // The plotter shows the statements hint once it has drawn a curve.
  static bool Trace(Quilvar& w) { return w.Enonces.Visible(); }
};

TEST_F(MeansFinal, FiducialThroughTheWindow) {
  Quilvar& w = Complet("1.5", "2", "10", "0.5");
  w.BoutonCalcule.Click();
  EXPECT_EQ(Fins(w), "1.500|2.000|10|0.500");
  EXPECT_EQ(w.CodesFinales[1], "tg");
  EXPECT_EQ(w.Finale1.P[2], 10);
  EXPECT_EQ(w.Finale1.P[6], 1.5);
  EXPECT_EQ(w.Finale1.P[7], 1);
  EXPECT_EQ(w.RapportFinal, 2.25);
  EXPECT_EQ(w.TitresCourbes[1], "effect ¤d");
  EXPECT_EQ(w.TitresCourbes[2], "standard deviation ¤s");
  EXPECT_EQ(w.TitresCourbes[4], "deviation ¤z=|¤d-d|");
  EXPECT_TRUE(Trace(w));
  for (int k = 1; k <= 3; ++k) EXPECT_TRUE(w.CadreCourbe(k).Visible()) << k;
  EXPECT_TRUE(w.BoutonFinaleInitiale.Visible());
  EXPECT_EQ(w.CalculeFinale(0, 0), -1);
  EXPECT_TRUE(tkt::Shown().empty());
}

// An effect that is no number (beyond the range of a double, empty, letters,
// a zero divisor) is refused, naming its field and what it accepts, before
// anything of the window changes.
TEST_F(MeansFinal, AValueThatIsNoNumberIsRefusedNamingItsField) {
  for (int langue : {1, 0}) {
    if (langue == 0) Francais();
    Quilvar& w = Complet("1.5", "2", "10", "0.5");
    w.BoutonCalcule.Click();
    for (const std::string texte : {"1E309", "", "abc", "1/0"}) {
      w.Don(1).SetText(texte);
      w.Don_LostFocus(1);
      const std::string fins = Fins(w);
      tkt::Clear();
      w.BoutonCalcule.Click();
      ASSERT_EQ(tkt::Shown().size(), 1u) << texte;
      const std::string champ = Trim(RemplaceTexte(w.EtiEff.Caption(), "&", ""));
      const std::string debut = langue == 0 ? "« " + champ + " » : « " + texte + " » n'est pas un nombre ; un nombre fini"
                                            : "\"" + champ + "\": \"" + texte + "\" is not a number; a finite number";
      EXPECT_EQ(tkt::Shown()[0].text.rfind(debut, 0), 0u) << tkt::Shown()[0].text;
      EXPECT_EQ(Fins(w), fins) << texte;
      EXPECT_EQ(w.Don(1).Text(), texte);
    }
  }
}

TEST_F(MeansFinal, FrenchTitles) {
  Francais();
  Quilvar& w = Complet("1.5", "2", "10", "0.5");
  w.BoutonCalcule.Click();
  EXPECT_EQ(w.TitresCourbes[1], "effet ¤d");
  EXPECT_EQ(w.TitresCourbes[2], "écart-type ¤s");
  EXPECT_EQ(w.TitresCourbes[4], "écart ¤z=|¤d-d|");
}

TEST_F(MeansFinal, BayesianAndTheFinalAsTheNewInitial) {
  Quilvar& w = Complet("1", "2", "10", "0.5");
  ASSERT_TRUE(w.CaseInitiale.Visible());
  Initiale(w, "0", "1", "2", "5");
  w.BoutonCalcule.Click();
  EXPECT_EQ(Fins(w), "0.800|1.949|16|0.447");
  EXPECT_EQ(w.Initiale1.P[2], 5);
  EXPECT_EQ(w.Initiale1.P[7], 2);
  w.BoutonFinaleInitiale.Click();
  EXPECT_EQ(w.Init(1).Text(), "0.8");
  EXPECT_EQ(w.Init(3).Text(), "16");
  EXPECT_NEAR(LitNombre(w.Init(2).Text()), std::sqrt(3.8), 1e-12);
  EXPECT_NEAR(LitNombre(w.Init(4).Text()), 1 / std::sqrt(5.0), 1e-12);
}

TEST_F(MeansFinal, KnownVariance) {
  Quilvar& w = Complet("1.5", "2", "10", "0.5");
  w.CaseOptionVariance.SetValue(tk::vbChecked);
  w.BoutonCalcule.Click();
  EXPECT_EQ(w.Fin(3).Caption(), "infinity");
  EXPECT_EQ(w.Finale1.P[2], 1e10);
  EXPECT_FALSE(w.CourbesAffichees[2]);
}

// qt(0.95, 10) × 0.5/√0.5 = 1.28160355058 (R).
TEST_F(MeansFinal, PredictiveLimit) {
  Quilvar& w = Complet("1.5", "2", "10", "0.5");
  w.CasePredictive.SetValue(tk::vbChecked);
  ASSERT_TRUE(w.CadrePredictive.Visible());
  w.Futurb.SetText("0.5");
  w.Futurb_LostFocus();
  w.FuturQ.SetText("10");
  w.OptionPrediction(3).SetValue(true);
  w.BoutonCalcule.Click();
  EXPECT_EQ(w.Fin(4).Caption(), "0.707");
  EXPECT_EQ(w.CodesFinales[3], "Kp");
  EXPECT_NEAR(w.Finale3.P[5], 1.28160355058, 1e-8);
  EXPECT_EQ(w.SymbolesCourbes[3], "L}0.95#");
  EXPECT_FALSE(w.BoutonFinaleInitiale.Visible());
  EXPECT_EQ(w.EtiFinale.Caption(), "predictive distribution");
  w.OptionPrediction(2).SetValue(true);
  w.BoutonCalcule.Click();
  EXPECT_NEAR(w.Finale3.P[5], -1.28160355058, 1e-8);
  // An empty future b becomes 1.
  w.Futurb.SetText("");
  w.BoutonCalcule.Click();
  EXPECT_EQ(w.Futurb.Text(), "1");
  EXPECT_EQ(w.Futurb.Tag(), "1");
}

struct CasMessage {
  const char* nom;
  bool inegales;
  const char* s;
  const char* q;
  const char* b;
  const char* texte;
};

TEST_F(MeansFinal, RefusalsShowTheirMessageAndDrawNothing) {
  const CasMessage cas[] = {
      {"unequal variances, b 0", true, "2", "10", "0", "define the scale"},
      {"and q 0", true, "2", "0", "0", "define the degrees of freedom"},
      {"s 0", false, "0", "10", "0.5", "the standard deviation is zero"},
      {"q 0 and s 0", false, "0", "0", "0.5", "the standard deviation is zero"},
  };
  for (const CasMessage& k : cas) {
    tkt::Clear();
    Quilvar& w = Complet("1.5", k.s, k.q, k.b);
    if (k.inegales) w.OptionEgalite(2).SetValue(true);
    EXPECT_EQ(w.CalculeFinale(0, 0), 0) << k.nom;
    ASSERT_NE(Dernier(), nullptr) << k.nom;
    EXPECT_EQ(Dernier()->text, k.texte) << k.nom;
    EXPECT_EQ(Dernier()->title, "unable to compute") << k.nom;
    EXPECT_FALSE(Trace(w)) << k.nom;
    EXPECT_EQ(Fins(w), "|||") << k.nom;
    w.BoutonFermer(0).Click();
  }
  // b 0 with equal variances and one variable: only the standard deviation.
  tkt::Clear();
  Quilvar& w = Complet("1.5", "2", "10", "0");
  EXPECT_EQ(w.CalculeFinale(0, 0), -1);
  EXPECT_TRUE(tkt::Shown().empty());
  EXPECT_EQ(w.Fin(1).Caption(), "/");
  EXPECT_EQ(w.Fin(4).Caption(), "0");
  EXPECT_EQ((std::array<bool, 4>{false, false, true, false}), w.CourbesAffichees);
  // A replication-only run with a failing check shows nothing.
  w.Don(3).SetText("0");
  tkt::Clear();
  EXPECT_EQ(w.CalculeFinale(0, -1), 0);
  EXPECT_TRUE(tkt::Shown().empty());
}

TEST_F(MeansFinal, InitialRefusalsAndNeitherColumn) {
  Francais();
  Quilvar& w = Complet("1", "2", "10", "0.5");
  Initiale(w, "0", "0", "2", "5");
  EXPECT_EQ(w.CalculeFinale(0, 0), 0);
  ASSERT_NE(Dernier(), nullptr);
  EXPECT_EQ(Dernier()->text, "définissez la constante b");
  EXPECT_EQ(Dernier()->title, "calcul impossible");
  // Observations off, initial distribution on, then C 1 hides the initial distribution.
  Initiale(w, "0", "1", "2", "5");
  w.CaseDonnees.SetValue(tk::vbUnchecked);
  ASSERT_TRUE(w.CadreInitiale.Visible());
  w.Variables(2).SetText("1");
  ASSERT_FALSE(w.CaseInitiale.Visible());
  ASSERT_EQ(w.CaseDonnees.Value(), tk::vbUnchecked);
  tkt::Clear();
  EXPECT_EQ(w.CalculeFinale(0, 0), 0);
  ASSERT_NE(Dernier(), nullptr);
  EXPECT_EQ(Dernier()->text, "distribution finale");
  EXPECT_EQ(Dernier()->title, "calcul impossible");
}

// The initial distribution alone with q0 0: the ratio of its degrees of
// freedom is 0/0, a trapped run-time error, not a NaN in the descriptors.
TEST_F(MeansFinal, TrappedErrorTakesTheMessagePath) {
  Quilvar& w = Complet("1", "2", "10", "0.5");
  Initiale(w, "0", "1", "2", "0");
  w.CaseDonnees.SetValue(tk::vbUnchecked);
  ASSERT_FALSE(w.CadreDonnees.Visible());
  tkt::Clear();
  EXPECT_EQ(w.CalculeFinale(0, 0), 0);
  ASSERT_NE(Dernier(), nullptr);
  EXPECT_EQ(Dernier()->text, "posterior distribution");
  EXPECT_FALSE(Trace(w));
  // The same run asked for the replication only shows nothing.
  tkt::Clear();
  EXPECT_EQ(w.CalculeFinale(0, -1), 0);
  EXPECT_TRUE(tkt::Shown().empty());
}

TEST_F(MeansFinal, CorrectedInputs) {
  Quilvar& w = Complet("1.5", "2", "-10", "0.5");
  w.Dl1(1).SetText("0");
  w.BoutonCalcule.Click();
  EXPECT_EQ(w.Don(3).Text(), "10");
  EXPECT_EQ(w.Dl1(1).Text(), "1");
  EXPECT_EQ(w.Finale1.P[2], 10);
  // Letters read 0 degrees of freedom.
  w.Don(3).SetText("abc");
  w.CalculeFinale(0, 0);
  ASSERT_NE(Dernier(), nullptr);
  EXPECT_EQ(Dernier()->text, "define the degrees of freedom");
  // A huge b with an initial distribution is used as 1E100.
  w.Don(3).SetText("10");
  w.Don(4).SetText("2e100");
  w.Don_LostFocus(4);
  Initiale(w, "0", "1", "2", "5");
  w.CalculeFinale(0, 0);
  EXPECT_EQ(w.Don(4).Text(), "1E100");
}

TEST_F(MeansFinal, NormsKeepTheirLegends) {
  Quilvar& w = Ouvre();
  w.Entree(8).Click();
  w.Dl1(1).SetText("2");
  w.Variables(1).SetText("2");
  const std::pair<int, const char*> saisies[] = {{1, "3"}, {3, "10"}, {4, "1"}};
  for (const auto& [i, texte] : saisies) {
    w.Don(i).SetText(texte);
    w.Don_LostFocus(i);
  }
  w.BoutonCalcule.Click();
  EXPECT_EQ(w.CodesFinales[1], "psi");
  EXPECT_NEAR(w.Finale1.P[2], 8.067797, 1e-6);
  EXPECT_NEAR(w.RapportFinal, 8.376536, 1e-6);
  const auto titres = w.TitresCourbes;
  w.SaisieModifiee = -1;
  w.BoutonCalcule.Click();
  EXPECT_EQ(w.TitresCourbes[4], titres[4]);
  EXPECT_EQ(w.TitresCourbes[5], titres[5]);
}

// n 10, r 0.5: t = 1.633, two-sided p 0.14111328125 (Student with 8 df, closed form).
TEST_F(MeansFinal, CorrelationFrame) {
  Quilvar& w = Ouvre();
  w.Entree(11).Click();
  w.BoutonCalcule.Click();
  EXPECT_EQ(w.testRho.Caption(), "t=0  p=1.000");
  w.TexteEffectif.SetText("10");
  w.TexteCorrel.SetText("0.5");
  EXPECT_EQ(w.testRho.Caption(), "t=1.633  p=0.141");
  w.OptionH(1).SetValue(true);
  EXPECT_EQ(w.testRho.Caption(), "t=1.633  p=0.071");
  w.Decimales.SetText("5");
  EXPECT_EQ(w.testRho.Caption(), "t=1.63299  p=0.07056");
  w.Decimales.SetText("3");
  // r0 ≠ 0 hides ρ≠0 even when a one-sided hypothesis is already chosen.
  w.TexteHypoR.SetText("0.3");
  EXPECT_FALSE(w.OptionH(0).Visible());
  EXPECT_TRUE(w.OptionH(1).Value());
  w.TexteHypoR.SetText("0");
  EXPECT_TRUE(w.OptionH(0).Visible());
  w.OptionH(0).SetValue(true);
  w.TexteHypoR.SetText("-0.3");
  EXPECT_FALSE(w.OptionH(0).Visible());
  EXPECT_TRUE(w.OptionH(2).Value());
  w.TexteHypoR.SetText("1.5");
  EXPECT_EQ(w.TexteHypoR.Text(), "0");
  // n 2: no test; leaving the box rewrites it.
  w.TexteEffectif.SetText("2");
  EXPECT_EQ(w.testRho.Caption(), "");
  w.TexteEffectif_LostFocus();
  EXPECT_EQ(w.TexteEffectif.Text(), "3");
  // The computation corrects n and r.
  w.TexteEffectif.SetText("2");
  w.TexteCorrel.SetText("-1.2");
  EXPECT_EQ(w.CalculeFinale(0, 0), -1);
  EXPECT_EQ(w.TexteEffectif.Text(), "3");
  EXPECT_EQ(w.TexteCorrel.Text(), "-0.999");
  EXPECT_EQ(w.CodesFinales[3], "R");
  EXPECT_EQ(w.Finale3.P[2], 1);
  EXPECT_EQ(w.Finale3.P[3], 2);
  EXPECT_EQ(w.Finale3.P[5], -0.999);
}

// pt(2.5/√2, 10) = 0.946229 and pnorm(2.5/√2) = 0.961450 (closed forms).
TEST_F(MeansFinal, ReplicationProbability) {
  Quilvar& w = Ouvre();
  w.Entree(6).Click();
  w.CaseTest.SetValue(tk::vbChecked);
  w.Don(1).SetText("2.5");
  w.Don(3).SetText("10");
  w.Don(0).SetText("2.5");
  w.CasePredictive.SetValue(tk::vbChecked);
  w.BoutonCalcule.Click();
  EXPECT_EQ(w.CaseReplique.Value(), tk::vbChecked);
  EXPECT_EQ(w.EtiPrep.Caption(), "Prep(effect > 0) = 0.946");
  w.Decimales.SetText("5");
  EXPECT_EQ(w.EtiPrep.Caption(), "Prep(effect > 0) = 0.94623");
  w.Decimales.SetText("3");
  w.Don(1).SetText("-2.5");
  EXPECT_EQ(w.EtiPrep.Caption(), "Prep(effect > 0) = 0.054");
  w.Don(1).SetText("2.5");
  w.CaseOptionVariance.SetValue(tk::vbChecked);
  w.CaseReplique.SetValue(tk::vbUnchecked);
  w.CaseReplique.SetValue(tk::vbChecked);
  EXPECT_EQ(w.EtiPrep.Caption(), "Prep(effect > 0) = 0.961");
  // Only an exact replication has a probability; q 0 has none.
  double T = 2.5 / std::sqrt(2.0);
  w.CaseOptionVariance.SetValue(tk::vbUnchecked);
  // Written while the box follows the data (disabled), so nothing copies it back.
  const std::string b = w.Futurb.Text();
  w.Futurb.SetText("0.7");
  w.CalculePrep(T);
  EXPECT_EQ(w.EtiPrep.Caption(), "");
  w.Futurb.SetText(b);
  w.CalculePrep(T);
  EXPECT_EQ(w.EtiPrep.Caption(), "Prep(effect > 0) = 0.946");
  w.Don(3).SetText("0");
  w.FuturQ.SetText("0");
  w.CalculePrep(T);
  EXPECT_EQ(w.EtiPrep.Caption(), "");
}

// A computation shows what a fresh window shows for the same inputs: after
// one with replication in the same window, in the window closed and opened
// again, and in a second window beside the first. Complete mode, 1 degree of
// freedom, predictive inference on.
TEST_F(MeansFinal, AComputationShowsWhatAFreshWindowShows) {
  for (int langue : {0, 1}) {
    SCOPED_TRACE(langue);
    f_.MenuLangue(langue).Click();
    const auto calcule = [](Quilvar& w, const char* d, bool replique) {
      w.Entree(8).Click();
      Saisit(w, d, "2", "10", "0.5");
      w.CasePredictive.SetValue(tk::vbChecked);
      w.CaseReplique.SetValue(replique ? tk::vbChecked : tk::vbUnchecked);
      // The future data are inputs the user sees: the same ones each time.
      if (!replique) {
        w.Futurb.SetText("1");
        w.Futurb_LostFocus();
        w.FuturQ.SetText("20");
        w.FuturQ_LostFocus();
      }
      w.BoutonCalcule.Click();
      return LegendesFenetre(w);
    };
    Quilvar& w = Ouvre();
    const auto fraiche = calcule(w, "1.5", false);
    EXPECT_EQ(w.EtiPrep.Caption(), "");
    // With replication, then without it and with other data in the same window.
    calcule(w, "2.5", true);
    ASSERT_NE(w.EtiPrep.Caption(), "");
    EXPECT_EQ(calcule(w, "1.5", false), fraiche);
    // Closed with a replication probability shown, opened again.
    calcule(w, "2.5", true);
    ASSERT_NE(w.EtiPrep.Caption(), "");
    ASSERT_TRUE(w.Unload());
    Quilvar& encore = Ouvre();
    EXPECT_EQ(&encore, &w);
    EXPECT_EQ(calcule(encore, "1.5", false), fraiche);
    QDir().mkpath(DossierImages());
    EXPECT_TRUE(f_.window()->grab().save(QString(DossierImages()) + "/means_reopened_" + QString::number(langue) +
                                         ".png"));
    // A second window after the first.
    calcule(encore, "2.5", true);
    Quilvar& seconde = Ouvre();
    EXPECT_NE(&seconde, &encore);
    EXPECT_EQ(calcule(seconde, "1.5", false), fraiche);
    seconde.Unload();
    encore.Unload();
  }
}

TEST_F(MeansFinal, ProbabilityListOnLeaving) {
  Quilvar& w = Ouvre();
  const std::pair<const char*, const char*> cas[] = {
      {"0.4", "0.95"}, {"2", "0.99999999"}, {"-0.3", "0.95"}, {"abc", "0.95"}, {"-0.9", "0.9"}};
  for (const auto& [texte, attendu] : cas) {
    w.ListeProba.SetText(texte);
    w.ListeProba_LostFocus();
    EXPECT_EQ(w.ListeProba.Text(), attendu) << texte;
  }
  w.ListeProba.SetText("0.925");
  w.ListeProba_LostFocus();
  int n925 = 0;
  for (int i = 0; i < w.ListeProba.ListCount(); ++i) n925 += w.ListeProba.List(i) == "0.925";
  EXPECT_EQ(n925, 1);
}

TEST_F(MeansFinal, DecimalsBoxAndFinalCaptions) {
  Quilvar& w = Complet("1.5", "2", "12.5", "0");
  w.Decimales.SetText("");
  EXPECT_EQ(w.Decimales.Text(), "2");
  w.Decimales.SetText("12");
  EXPECT_EQ(w.Decimales.Text(), "8");
  w.Ascens.SetValue(5);
  EXPECT_EQ(w.Decimales.Text(), "5");
  EXPECT_EQ(w.NombreDecimales, 5);
  w.Decimales.SetText("3");
  w.BoutonCalcule.Click();
  EXPECT_EQ(w.Fin(3).Caption(), "12.5");
  // 1/b² shown with b′ 0: the infinity word only where something was shown.
  w.OptionAfficheb(2).SetValue(true);
  w.Fin(4).SetCaption("");
  w.AfficheValeursFinales();
  EXPECT_EQ(w.Fin(4).Caption(), "");
  w.Fin(4).SetCaption("0");
  w.AfficheValeursFinales();
  EXPECT_EQ(w.Fin(4).Caption(), MotInfini);
}

// Pictures to look at: a computed window with the predictive frame, and the
// correlation frame after its test, in both languages.
TEST_F(MeansFinal, SavesPicturesOfComputedWindows) {
  QDir().mkpath(DossierImages());
  for (int langue : {1, 0}) {
    if (langue == 0) Francais();
    Quilvar& w = Complet("1.5", "2", "10", "0.5");
    w.CasePredictive.SetValue(tk::vbChecked);
    w.Futurb.SetText("0.5");
    w.Futurb_LostFocus();
    w.FuturQ.SetText("10");
    w.BoutonCalcule.Click();
    const QString tete = QString(DossierImages()) + "/quilvar_final_" + (langue ? "en" : "fr");
    ASSERT_TRUE(w.client()->grab().toImage().save(tete + "_predictive.png"));
    w.Entree(11).Click();
    w.TexteEffectif.SetText("10");
    w.TexteCorrel.SetText("0.5");
    w.TexteHypoR.SetText("0.3");
    w.BoutonCalcule.Click();
    ASSERT_TRUE(w.client()->grab().toImage().save(tete + "_correlation.png"));
    w.BoutonFermer(0).Click();
  }
}

// An effect whose curves have no ordinate (1E308: the range overflows) is
// the computation's failure, told once in either language, never the
// plotter's index error, and the window stays as it was before the press:
// its boxes, its curves and their titles (typing the effect had cleared
// them); a computation after it starts afresh.
TEST_F(MeansFinal, CurvesWithoutOrdinatesLeaveTheWindowAsItWas) {
  auto images = [](Quilvar& w) {
    std::vector<QImage> v;
    for (int j = 1; j <= 3; ++j) v.push_back(w.Courbe(j).Image());
    return v;
  };
  for (int langue : {1, 0}) {
    if (langue == 0) Francais();
    Quilvar& w = Complet("1.5", "2", "10", "0.5");
    w.BoutonCalcule.Click();
    const std::vector<QImage> premieres = images(w);
    Saisit(w, "1e308", "1", "10", "1");
    const std::string fins = Fins(w);
    const std::array<std::string, 6> titres = w.Titres;
    const std::vector<QImage> avant = images(w);
    const auto table = w.TableCourbes;
    std::array<bool, 4> cadres{};
    for (int j = 0; j <= 3; ++j) cadres[j] = w.CadreCourbe(j).Visible();
    const QImage fenetre = w.client()->grab().toImage();
    tkt::Clear();
    w.BoutonCalcule.Click();
    ASSERT_EQ(tkt::Shown().size(), 1u);
    EXPECT_EQ(tkt::Shown()[0].title, TitreMessageNumero(2));
    EXPECT_EQ(tkt::Shown()[0].text, w.EtiFinale.Caption());
    EXPECT_EQ(Fins(w), fins);
    EXPECT_EQ(w.Titres, titres);
    EXPECT_EQ(images(w), avant);
    EXPECT_EQ(w.TableCourbes, table);
    for (int j = 0; j <= 3; ++j) EXPECT_EQ(w.CadreCourbe(j).Visible(), cadres[j]) << j;
    EXPECT_TRUE(w.client()->grab().toImage() == fenetre);
    EXPECT_TRUE(w.BoutonCalcule.Enabled());
    w.client()->grab().toImage().save(QString(DossierImages()) + "/quilvar_echec_" + (langue ? "en" : "fr") + ".png");

    // Computed again with other inputs: nothing of the failed run is left.
    tkt::Clear();
    Saisit(w, "2.5", "1", "20", "0.5");
    w.BoutonCalcule.Click();
    EXPECT_TRUE(tkt::Shown().empty());
    EXPECT_EQ(Fins(w), "2.500|1.000|20|0.500");
    EXPECT_NE(images(w), premieres);
    EXPECT_TRUE(Trace(w));
    w.BoutonFermer(0).Click();
  }
}

}  // namespace
