// The means window's fixed size, its curves stretched when maximised, the
// read-outs hidden when the pointer leaves the curves, and the captions of
// every mode computed.
#include <QApplication>
#include <QDir>

#include "app/means/windows/tests/means_window_fixture.h"
#include "app/platform/toolkit/layout_audit.h"
#include "testing/picture_folder.h"

namespace tk = tarvo::tk;

namespace {

// Twips go to whole pixels of 15 twips each.
constexpr int kPixel = 15;

// The fixture builds on MeansWindowTest, whose f_ is the main window and whose Complet() gives a
// window with its data typed. Tests that depend on the available room call Principale first,
// because it decides whether a later Maximise can take effect.
class MeansGeometry : public MeansWindowTest {
 protected:
  Quilvar& Calcule() {
    Quilvar& w = Complet();
    w.BoutonCalcule.Click();
    return w;
  }
  // The main window at a size in twips, its child area following at once.
  void Principale(int largeur, int hauteur) {
    f_.SetWidth(largeur);
    f_.SetHeight(hauteur);
    QApplication::processEvents();
  }
  // The events are run before returning, so that the layout answering the new state is finished
  // when the caller measures. The request may be refused: callers check WindowState() before
  // relying on it.
  static void Maximise(Quilvar& w) {
    w.SetWindowState(tk::vbMaximized);
    QApplication::processEvents();
  }
};

// A main window of 10000 by 7000 twips is smaller than the means window's 12120 by 7600 both ways,
// and the request to maximise ends with the state normal. DispositionFaite then reads -1, against
// 0 once the maximised layout is done.
TEST_F(MeansGeometry, ASmallMainWindowKeepsTheWindowNormalAtItsFixedSize) {
  Principale(10000, 7000);
  Quilvar& w = Calcule();
  Maximise(w);
  EXPECT_EQ(w.WindowState(), tk::vbNormal);
  // The tolerance of one pixel is needed because sizes are rounded: 12120 twips make exactly 808
  // pixels, but 7600 make 506.67, so the height can only read back as 7590 or 7605.
  EXPECT_NEAR(w.Width(), 12120, kPixel);
  EXPECT_NEAR(w.Height(), 7600, kPixel);
  EXPECT_EQ(w.DispositionFaite, -1);
}

TEST_F(MeansGeometry, MaximisedTheCurvesShareTheWidthAndAreRecomputed) {
  Principale(18000, 12000);
  Quilvar& w = Calcule();
  // The frame must be shown beforehand, since maximising recomputes only curves that were on
  // screen.
  ASSERT_TRUE(w.CadreCourbe(1).Visible());
  Maximise(w);
  ASSERT_EQ(w.WindowState(), tk::vbMaximized);
  EXPECT_EQ(w.DispositionFaite, 0);
  const int tiers = w.ScaleWidth() / 3;
  // The frame height comes from the main window's height, not from the means window's. For 12000
  // twips it is (12000 - 980 - 690) / 3 = 3443.33, cut to 3443.
  const int h = int((f_.Height() - 980 - 690) / 3.0f);
  for (int k = 1; k <= 3; ++k) {
    SCOPED_TRACE(k);
    EXPECT_NEAR(w.CadreCourbe(k).Width(), tiers, kPixel);
    // The frame takes the computed height unless less room is left below its top, in which case it
    // stops at the bottom of the window.
    EXPECT_NEAR(w.CadreCourbe(k).Height(), std::min(h, w.ScaleHeight() - w.CadreCourbe(k).Top()), kPixel);
    EXPECT_NEAR(w.CadreCourbe(k).Top(), 4400, kPixel);
    EXPECT_NEAR(w.BoutonLoupe(k).Left(), w.CadreCourbe(k).Width() - w.BoutonLoupe(k).Width() - 50, kPixel);
    EXPECT_NEAR(w.Message(k).Top(), w.CadreCourbe(1).Height() - w.Message(k).Height(), kPixel);
    EXPECT_NEAR(w.Message(k).Width(), w.CadreCourbe(k).Width() - 50, kPixel);
  }
  // Each frame starts where the previous one ends, so an error in one width would show up in the
  // left edge of the next.
  EXPECT_NEAR(w.CadreCourbe(2).Left(), w.CadreCourbe(1).Width(), kPixel);
  EXPECT_NEAR(w.CadreCourbe(3).Left(), w.CadreCourbe(2).Left() + w.CadreCourbe(2).Width(), kPixel);
  // Pictures 4 and 5 are the alternatives to 1 and 3 in the same frames, so the five share the
  // size taken from frame 1, less 50 twips in width.
  for (int k = 1; k <= 5; ++k) {
    EXPECT_NEAR(w.Courbe(k).Height(), w.CadreCourbe(1).Height(), kPixel);
    EXPECT_NEAR(w.Courbe(k).Width(), w.CadreCourbe(1).Width() - 50, kPixel);
    EXPECT_NEAR(w.Dis(k).Width(), w.Courbe(k).Width() - w.Dis(k).Left(), kPixel);
  }
  EXPECT_NEAR(w.CadreEcran.Width(), w.ScaleWidth(), kPixel);
  EXPECT_NEAR(w.Courbe(0).Width(), w.ScaleWidth(), kPixel);
  EXPECT_NEAR(w.BoutonLoupe(0).Left(), w.ScaleWidth() - w.BoutonLoupe(0).Width(), kPixel);
  // The option frames must stay lined up with the curves they govern: a frame left at its normal
  // position would sit over another curve.
  EXPECT_NEAR(w.CadreDelta.Left(), w.CadreCourbe(1).Left(), kPixel);
  EXPECT_NEAR(w.CadreSigma.Left(), w.CadreCourbe(2).Left(), kPixel);
  EXPECT_NEAR(w.CadreDeltaCal.Left(), w.CadreCourbe(3).Left(), kPixel);
  EXPECT_NEAR(w.CadreOptionPrediction.Left(), w.CadreCourbe(3).Left(), kPixel);
  EXPECT_NEAR(w.Enonces.Left(), w.ScaleWidth() - w.Enonces.Width(), kPixel);
  EXPECT_NEAR(w.CadreFermer.Left(), w.ScaleWidth() - w.CadreFermer.Width(), kPixel);
  // Hidden by the layout, shown again by the recomputation.
  EXPECT_TRUE(w.CadreCourbe(1).Visible());
  // Frame 0 holds the enlarged view, which the recomputation must not bring up.
  EXPECT_FALSE(w.CadreCourbe(0).Visible());

  // Going back to normal must undo the whole maximised layout, with the curves still on screen
  // afterwards.
  w.SetWindowState(tk::vbNormal);
  QApplication::processEvents();
  EXPECT_NEAR(w.Width(), 12120, kPixel);
  EXPECT_NEAR(w.Height(), 7600, kPixel);
  EXPECT_EQ(w.DispositionFaite, -1);
  EXPECT_TRUE(w.CadreCourbe(1).Visible());
}

// Ouvre() is used instead of Calcule(), so no curve is on screen. Maximising still gives the
// frames their new width but must leave them hidden.
TEST_F(MeansGeometry, NothingIsRecomputedWhenNoCurveWasShown) {
  Principale(18000, 12000);
  Quilvar& w = Ouvre();
  ASSERT_FALSE(w.CadreCourbe(1).Visible());
  Maximise(w);
  ASSERT_EQ(w.WindowState(), tk::vbMaximized);
  for (int k = 1; k <= 3; ++k) EXPECT_FALSE(w.CadreCourbe(k).Visible());
  EXPECT_NEAR(w.CadreCourbe(1).Width(), w.ScaleWidth() / 3, kPixel);
}

TEST_F(MeansGeometry, ANormalWindowDraggedLargerComesBackToItsFixedSize) {
  Principale(18000, 12000);
  Quilvar& w = Ouvre();
  // At 15 twips a pixel, 900 by 700 pixels are 13500 by 10500 twips, larger than the fixed size
  // both ways.
  w.outer()->resize(900, 700);
  QApplication::processEvents();
  EXPECT_NEAR(w.Width(), 12120, kPixel);
  EXPECT_NEAR(w.Height(), 7600, kPixel);
}

TEST_F(MeansGeometry, LeavingTheCurvesHidesTheReadOutsAndTheTimerItsMark) {
  Quilvar& w = Ouvre();
  // The read-outs are shown again before each move; otherwise the previous move would have hidden
  // them already and the next check would prove nothing.
  auto montre = [&w] {
    for (int k = 1; k <= 3; ++k) w.Message(k).SetVisible(true);
  };
  auto caches = [&w] { return !w.Message(1).Visible() && !w.Message(2).Visible() && !w.Message(3).Visible(); };
  montre();
  w.CadreEcran.MouseMove(0, 0, 100, 100);
  EXPECT_TRUE(caches());
  montre();
  w.OptionDelta(1).MouseMove(0, 0, 0, 0);
  EXPECT_TRUE(caches());
  montre();
  w.CaseDistribution(1).MouseMove(0, 0, 0, 0);
  EXPECT_TRUE(caches());
  montre();
  w.Enonces.MouseMove(0, 0, 0, 0);
  EXPECT_TRUE(caches());

  // Enabled at creation with an empty tag: its first event hides mark 0.
  EXPECT_TRUE(w.Chrono.Enabled());
  w.BoutonOK(0).SetVisible(true);
  // The event is called directly, so the test does not wait for the interval. It must also switch
  // the timer off.
  w.Chrono.TimerEvent();
  EXPECT_FALSE(w.BoutonOK(0).Visible());
  EXPECT_FALSE(w.Chrono.Enabled());
}

// Every mode computed, with its variances equal or not and with predictive
// inference or not, in both languages and both states of the window: the
// curves and the statements hint shown keep every caption whole, apart and
// inside the window (at the fixed size the third curve frame ended a pixel
// past the right edge and the hint crossed the predictive frame's border).
TEST_F(MeansGeometry, EveryModeComputedKeepsItsCaptionsWholeAndApart) {
  Principale(19200, 13500);
  const QString dossier = QString(DossierImages()) + "/means_computed";
  // Saving a picture does not create its folder, so the path is made first.
  QDir().mkpath(dossier);
  for (int langue : {1, 0}) {
    if (langue == 0) Francais();
    for (int mode = 1; mode <= 10; ++mode)
      for (int egalite : {1, 2})
        for (int predictive : {0, 1})
          for (int etat : {tk::vbNormal, tk::vbMaximized}) {
            Quilvar& w = Ouvre();
            // The guard unloads the window on every way out of the loop body, the continue
            // statements included. Without it, skipped combinations would leave windows open and
            // use up the limited window numbers.
            struct Ferme {
              Quilvar& w;
              ~Ferme() {
                if (w.Loaded()) w.Unload();
              }
            } ferme{w};
            w.SetWindowState(etat);
            QApplication::processEvents();
            if (!w.Entree.Exists(mode)) continue;
            w.Entree(mode).Click();
            // Where the unequal choice is not offered the combination is skipped, as it would only
            // repeat the equal case under another name.
            if (egalite == 2 && !w.OptionEgalite(2).Visible()) continue;
            if (egalite == 2) w.OptionEgalite(2).SetValue(true);
            // The index is the number of the box: box 1 gets 1.5 and box 3 gets 10. Boxes that the
            // mode does not show are left alone.
            const char* valeurs[] = {"2", "1.5", "2", "10", "0.5"};
            for (int i = 0; i <= 4; ++i)
              if (w.Don.Exists(i) && w.Don(i).Visible()) {
                w.Don(i).SetText(valeurs[i]);
                // Setting the text from code does not move the focus, so the handler for leaving
                // the box is called by hand.
                w.Don_LostFocus(i);
              }
            if (predictive && !(w.CasePredictive.Visible() && w.CasePredictive.Enabled())) continue;
            if (predictive) w.CasePredictive.SetValue(tk::vbChecked);
            w.BoutonCalcule.Click();
            QApplication::processEvents();
            // The name identifies the combination in failure messages and in the picture's file
            // name, for example en_mode8_unequal_maximised.
            const std::string nom = (langue ? "en" : "fr") + std::string("_mode") + std::to_string(mode) +
                                    (egalite == 2 ? "_unequal" : "") + (predictive ? "_predictive" : "") +
                                    (etat == tk::vbMaximized ? "_maximised" : "");
            EXPECT_TRUE(w.Enonces.Visible()) << nom;
            // These failures do not end the test, so the remaining faults are still listed and the
            // picture is still saved.
            for (const tk::LayoutFault& faute : tk::AuditLayout(w))
              ADD_FAILURE() << nom << " " << tk::DescribeFault(faute);
            w.client()->grab().save(dossier + "/" + QString::fromStdString(nom) + ".png");
          }
  }
}

}  // namespace
