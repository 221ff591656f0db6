// The interpretation window opened from a computed means window, for tests
// that look at it while it is shown.
#pragma once

#include <QTimer>
#include <functional>
#include <string>
#include <vector>

#include "app/interpretation/windows/interpretation_window.h"
#include "app/means/windows/tests/means_window_fixture.h"
#include "app/plotting/windows/plot_window.h"

class Interpretation : public MeansWindowTest {
 protected:
  void SetUp() override {
    MeansWindowTest::SetUp();
    InstalleFenetreInterpretation();
    InstalleDensite();
    PIF& f = FenetrePIF();
    f.ListeProbabilites.clear();
    f.ProbabiliteChoisie.clear();
    f.TexteLimite1.clear();
    f.TexteLimite2.clear();
    f.TexteFonctionX.clear();
    f.DeuxLimites = f.ChoixFonctionX = f.VoirFrequentistes = false;
    f.ChoixLimGarantie = f.DecimalesLimites = f.DecimalesProbabilites = 0;
  }
  void TearDown() override {
    if (FenetrePIF().Loaded()) FenetrePIF().Unload();
    FenetreInterpretation = nullptr;
    FenetresSeules.Densite = nullptr;
    MeansWindowTest::TearDown();
  }
  Quilvar& Calcule() {
    Quilvar& w = Complet();
    w.BoutonCalcule.Click();
    return w;
  }
  // Clicks picture k, looks at the window while it is shown, then closes it.
  void Regarde(Quilvar& w, int16_t k, const std::function<void(PIF&)>& regarde) {
    bool vu = false;
    QTimer::singleShot(0, [&] {
      vu = true;
      regarde(FenetrePIF());
      FenetrePIF().Fermer.Click();
    });
    w.AffichePIF(k);
    EXPECT_TRUE(vu);
  }
  static std::vector<std::string> Liste(PIF& f) {
    std::vector<std::string> items;
    for (int i = 0; i < f.Proba.ListCount(); ++i) items.push_back(f.Proba.List(i));
    return items;
  }
};
