// The interpretation window opened from a computed means window: what its
// set-up takes from the caller, its layout, the inputs kept from one opening
// to the next, and its captions in both languages.
#include <QDir>
#include <string>

#include "app/interpretation/windows/tests/interpretation_window_fixture.h"
#include "app/platform/toolkit/colors.h"
#include "app/texts/interface_words.h"
#include "testing/picture_folder.h"

namespace tk = tarvo::tk;

namespace {

// Every input is checked at its starting value, and the distribution fields are compared with the
// caller's own members rather than with fixed numbers, so the test holds whatever the fixture
// computes.
TEST_F(Interpretation, FirstOpeningTakesTheCurveAndTheDefaultInputs) {
  Quilvar& w = Calcule();
  // Tagged before the opening, so that the check on the three Message tags further down has a
  // known text to compare with.
  w.Message(1).SetTag("p(x)");
  Regarde(w, 1, [&](PIF& f) {
    EXPECT_EQ(f.Caption(), "fiducial Bayesian distribution");
    EXPECT_EQ(Liste(f), (std::vector<std::string>{"0.90", "0.95", "0.975", "0.99", "0.999"}));
    EXPECT_EQ(f.Proba.Text(), "0.90");
    EXPECT_EQ(f.Decimales(1).Text(), "2");
    EXPECT_EQ(f.Decimales(2).Text(), "3");
    // Lim(2) and Fonction(2) are the choices at the first opening; the next test moves to index 1
    // so that a restored choice cannot pass for a default.
    EXPECT_TRUE(f.Lim(2).Value());
    EXPECT_TRUE(f.Fonction(2).Value());
    EXPECT_FALSE(f.CadreListe.Visible());
    EXPECT_FALSE(f.CaseLimites.Value());
    EXPECT_FALSE(f.Limite(2).Visible());

    // The distribution as the means window describes it.
    EXPECT_EQ(f.ModeDistribution, 1);
    EXPECT_FALSE(f.AvecEcart);
    EXPECT_EQ(f.CodesDistri[1], w.CodesFinales[1]);
    // Without a deviation the second entry repeats the first; the deviation test finds "psi" in
    // its place.
    EXPECT_EQ(f.CodesDistri[2], w.CodesFinales[1]);
    EXPECT_EQ(f.MelangeD[1], w.Finale1.P[6]);
    EXPECT_EQ(f.MelangeE[1], w.Finale1.P[7]);
    EXPECT_EQ(f.MinimaDistri[1], w.BorneInf[1]);
    EXPECT_EQ(f.MinAbscisses[3], w.AbscisseMin[1]);
    EXPECT_EQ(f.EtiquetteEcart, f.EtiquetteParametre);
    ASSERT_EQ(f.OrdonneesCourbes.size(), w.TableCourbes[1].size());
    // The indices are swapped between the two tables: here the point comes first and the curve
    // second, in the caller's the curve comes first. Column 2 stays at 0 because no deviation was
    // given.
    EXPECT_EQ(f.OrdonneesCourbes[50][1], w.TableCourbes[1][50]);
    EXPECT_EQ(f.OrdonneesCourbes[50][2], 0);

    // Three frames of the caller's size, the interval on top.
    const int g = 240, h = w.CadreCourbe(1).Height();
    // From top to bottom the frames stand in the order 3, 1, 2, with a gap g above each. With h =
    // 1000 the tops would be 240, 1480 and 2720, and the window 3720 high.
    EXPECT_EQ(f.CadreCourbe(3).Top(), g);
    EXPECT_EQ(f.CadreCourbe(1).Top(), 2 * g + h);
    EXPECT_EQ(f.CadreCourbe(2).Top(), 3 * g + 2 * h);
    // The window's inner size may differ by up to 15 units, whereas the frames' positions have to
    // match exactly.
    EXPECT_NEAR(f.ScaleHeight(), 3 * g + 3 * h, 15);
    EXPECT_NEAR(f.ScaleWidth(), f.CadreCourbe(1).Left() + w.CadreCourbe(1).Width(), 15);
    for (int k = 1; k <= 3; ++k) {
      EXPECT_TRUE(f.CadreCourbe(k).Visible()) << k;
      EXPECT_EQ(f.CadreCourbe(k).Width(), w.CadreCourbe(1).Width()) << k;
      EXPECT_EQ(f.Courbe(k).BackColor(), w.Courbe(1).BackColor()) << k;
      EXPECT_EQ(f.Message(k).Tag(), "p(x)") << k;
      // The caller's Image is compared with the Picture here by size alone, not by content.
      EXPECT_EQ(f.Courbe(k).Picture().size(), w.Courbe(1).Image().size()) << k;
    }
    EXPECT_EQ(f.Courbe(1).Tag(), "o");
    EXPECT_EQ(f.IntEnonce(1).Tag(), "n");
    // g + h is the bottom edge of frame 3, so the option starts where the interval's frame ends.
    EXPECT_EQ(f.CaseOptionNegligeable.Top(), g + h);
    EXPECT_EQ(f.IntEnonce(2).Top(), f.CaseOptionNotable.Top());
    EXPECT_EQ(f.CaseOptionIntervalle.Caption(), "inter&Val");
    EXPECT_EQ(f.BoutonCalcule.Caption(), w.BoutonCalcule.Caption());
    // The significance test of the effect, and its title in the second row.
    EXPECT_TRUE(f.CaseTest.Visible());
    EXPECT_EQ(f.CaseTest.Value(), tk::vbChecked);
    EXPECT_EQ(f.EtiDis(2).Tag(), w.Dis(1).Tag());
    EXPECT_EQ(f.Distribution(2).Tag(), w.Titres[1]);
  });
  // The window must be unloaded again once the checks have run; its object can still be asked.
  EXPECT_FALSE(FenetrePIF().Loaded());
}

TEST_F(Interpretation, ASecondOpeningRestoresTheInputs) {
  Quilvar& w = Calcule();
  Regarde(w, 1, [](PIF& f) {
    // Added after the five defaults, the new level is expected last at the next opening: the list
    // keeps the order of entry and is not sorted by value.
    f.Proba.AddItem("0.80");
    f.Proba.SetText("0.95");
    f.Limite(1).SetText("0.5");
    f.Limite(2).SetText("1");
    f.CaseLimites.SetValue(tk::vbChecked);
    f.Fonction(1).SetValue(true);
    f.FonctionX.SetText("2");
    // Nothing above sets Lim(1) directly; the choice follows from the inputs just given, since a
    // first opening has Lim(2).
    EXPECT_TRUE(f.Lim(1).Value());
    EXPECT_TRUE(f.Limite(2).Visible());
  });
  // Opened for another curve on purpose: the inputs must carry over while ModeDistribution follows
  // the index of this opening.
  Regarde(w, 2, [](PIF& f) {
    EXPECT_EQ(Liste(f), (std::vector<std::string>{"0.90", "0.95", "0.975", "0.99", "0.999", "0.80"}));
    EXPECT_EQ(f.Proba.Text(), "0.95");
    EXPECT_EQ(f.Limite(1).Text(), "0.5");
    EXPECT_EQ(f.Limite(2).Text(), "1");
    EXPECT_EQ(f.CaseLimites.Value(), tk::vbChecked);
    EXPECT_TRUE(f.Limite(2).Visible());
    EXPECT_TRUE(f.Lim(1).Value());
    EXPECT_TRUE(f.Fonction(1).Value());
    EXPECT_EQ(f.FonctionX.Text(), "2");
    // The distribution is the new one's.
    EXPECT_EQ(f.ModeDistribution, 2);
  });
}

// The standard deviation: no test panel, no negligible-effect reading of a sign.
TEST_F(Interpretation, ModeTwoHasNoTestPanel) {
  Quilvar& w = Calcule();
  Regarde(w, 2, [&](PIF& f) {
    EXPECT_FALSE(f.CaseTest.Visible());
    EXPECT_EQ(f.CaseTest.Value(), tk::vbUnchecked);
    EXPECT_EQ(f.Etoiles.Caption(), "");
    // The centre is read at the index passed to the opening, here 2.
    EXPECT_EQ(f.DistriE[1], w.CentresCourbes[2]);
    EXPECT_FALSE(f.CaseFrequentistes.Visible());
  });
}

TEST_F(Interpretation, AFactorOfZeroClosesAtOnce) {
  Quilvar& w = Calcule();
  // Set to zero after the calculation, so that the factor is the one thing that differs from an
  // opening that works.
  w.FacteursFinales[1] = 0;
  int16_t k = 1;
  // Called directly and not through Regarde, as no window stays open for checks to run in.
  w.AffichePIF(k);
  EXPECT_FALSE(FenetrePIF().Loaded());
}

TEST_F(Interpretation, SeveralVariablesWithoutDeviationKeepOnlyTheInterval) {
  Quilvar& w = Calcule();
  // Both values are changed after a one-variable calculation; ParametreVR is then expected to be
  // 2, and frames 1 and 2 to disappear with their options.
  w.NombreVariables = 2;
  w.DlComparaison = 2;
  Regarde(w, 1, [](PIF& f) {
    EXPECT_EQ(f.ParametreVR, 2);
    EXPECT_FALSE(f.CadreCourbe(1).Visible());
    EXPECT_FALSE(f.CadreCourbe(2).Visible());
    EXPECT_FALSE(f.CaseOptionNegligeable.Visible());
    EXPECT_FALSE(f.CaseOptionNotable.Visible());
    EXPECT_EQ(f.Courbe(1).Tag(), "");
    EXPECT_TRUE(f.CadreCourbe(3).Visible());
  });
}

TEST_F(Interpretation, TheDeviationGoesIntoCurveThree) {
  // English has to come first: the loop switches to French and has no step back.
  for (int langue : {1, 0}) {
    if (langue == 0) Francais();
    Quilvar& w = Calcule();
    w.OptionDelta(2).SetValue(true);
    w.Dis(4).SetTag("deviation title");
    // A colour of its own on the caller's first curve lets the checks below tell which curves took
    // it and that curve 3 did not.
    w.Courbe(1).SetBackColor(tk::RGB(250, 240, 200));
    Regarde(w, 4, [&](PIF& f) {
      EXPECT_TRUE(f.AvecEcart);
      EXPECT_TRUE(f.CourbeEcartPresente);
      EXPECT_EQ(f.CodesDistri[2], "psi");
      EXPECT_EQ(f.MelangeAEcart[1], 0);
      // The second entries come from the caller's curve 4, while MinAbscisses[1] still comes from
      // curve 1.
      EXPECT_EQ(f.MinimaDistri[2], w.BorneInf[4]);
      EXPECT_EQ(f.MinAbscisses[3], w.AbscisseMin[4]);
      EXPECT_EQ(f.MinAbscisses[1], w.AbscisseMin[1]);
      EXPECT_EQ(f.CentresDistri[2], w.CentresCourbes[4]);
      EXPECT_EQ(f.OrdonneesCourbes[50][2], w.TableCourbes[4][50]);
      EXPECT_EQ(f.CaseOptionIntervalle.Caption(), langue == 1 ? "de&Viation" : "éca&Rt");
      // With a deviation its titles take place 1; without one, the first test finds the curve's
      // own titles at place 2.
      EXPECT_EQ(f.EtiDis(1).Tag(), "deviation title");
      EXPECT_EQ(f.Distribution(1).Tag(), w.Titres[4]);
      // Curve 3 keeps the deviation's picture; the others take the curve's colour.
      EXPECT_EQ(f.Courbe(3).Tag(), "");
      EXPECT_EQ(f.Courbe(3).Picture().size(), w.Courbe(4).Image().size());
      EXPECT_NE(f.Courbe(3).BackColor(), tk::RGB(250, 240, 200));
      EXPECT_EQ(f.Courbe(1).BackColor(), tk::RGB(250, 240, 200));
      EXPECT_TRUE(f.CadreCourbe(1).Visible());
      EXPECT_EQ(f.Caption(), langue == 1 ? "fiducial Bayesian distribution" : "distribution fiducio-bayésienne");
    });
  }
}

TEST_F(Interpretation, TheFrequentistFrameOnlyWhereTheProceduresApply) {
  // Mode 6, one variable: offered.
  Quilvar& w = Ouvre();
  w.Entree(6).Click();
  w.CaseTest.SetValue(tk::vbChecked);
  w.Don(1).SetText("2.5");
  w.Don(3).SetText("10");
  w.Don(0).SetText("2.5");
  w.BoutonCalcule.Click();
  Regarde(w, 1, [](PIF& f) {
    EXPECT_TRUE(f.CaseFrequentistes.Visible());
    EXPECT_TRUE(f.CadreFrequentistes.Visible());
  });
  // The correlation's distribution "R": never.
  Quilvar& r = Ouvre();
  r.Entree(11).Click();
  r.TexteEffectif.SetText("10");
  r.TexteCorrel.SetText("0.5");
  r.BoutonCalcule.Click();
  r.OptionDeltaCal(1).SetValue(true);
  // Given a non-zero value just before the opening, so that the hidden frame cannot be put down to
  // a zero left there.
  FrequentistesDisponibles = -1;
  Regarde(r, 3, [](PIF& f) {
    EXPECT_EQ(f.CodesDistri[1], "R");
    EXPECT_NE(f.ModeCorrelation, 0);
    EXPECT_FALSE(f.CaseFrequentistes.Visible());
    EXPECT_FALSE(f.CadreFrequentistes.Visible());
    EXPECT_FALSE(f.CaseExprimer.Visible());
  });
}

TEST_F(Interpretation, CaptionsInBothLanguages) {
  struct Attendu {
    const char *limites, *fermer, *intervalle, *negligeable, *frequentistes, *etiq1;
  };
  for (int langue : {1, 0}) {
    if (langue == 0) Francais();
    const Attendu a = langue == 1 ? Attendu{"t&Wo limits", "clos&E", "inter&Val", "ne&Gligible?",
                                            "frequentist &Procedures: negligible/notable effect", "probabilities"}
                                  : Attendu{"de&Ux limites", "&Fermer", "inter&Valle", "né&Gligeable?",
                                            "&Procédures fréquentistes effet négligeable/notable", "probabilités"};
    Quilvar& w = Calcule();
    Regarde(w, 1, [&](PIF& f) {
      EXPECT_EQ(f.CaseLimites.Caption(), a.limites);
      // Compared with the caller's label in the same language, so the text itself need not be
      // repeated in Attendu.
      EXPECT_EQ(f.EtiDeci.Caption(), w.EtiDeci.Caption());
      EXPECT_EQ(f.Fermer.Caption(), a.fermer);
      EXPECT_EQ(f.CaseOptionIntervalle.Caption(), a.intervalle);
      EXPECT_EQ(f.CaseOptionNegligeable.Caption(), a.negligeable);
      // The same in both languages, hence a literal and no member of Attendu.
      EXPECT_EQ(f.CaseOptionNotable.Caption(), "no&Table?");
      EXPECT_EQ(f.CaseFrequentistes.Caption(), a.frequentistes);
      EXPECT_EQ(f.Etiq(1).Caption(), a.etiq1);
    });
  }
}

// Pictures to look at, in both languages.
TEST_F(Interpretation, SavesPicturesOfTheWindow) {
  // Creates the missing parent folders too; without the folder the save below would fail.
  QDir().mkpath(DossierImages());
  for (int langue : {1, 0}) {
    if (langue == 0) Francais();
    Quilvar& w = Calcule();
    w.OptionDelta(2).SetValue(true);
    Regarde(w, 1, [&](PIF& f) {
      const QString nom = QString(DossierImages()) + "/pif_" + (langue ? "en" : "fr") + ".png";
      // Only the success of the save is tested; the files pif_en.png and pif_fr.png are there for
      // the eye.
      EXPECT_TRUE(f.client()->grab().toImage().save(nom));
    });
  }
}

}  // namespace
