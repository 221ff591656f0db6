// The main window with the simulator windows installed, the stand-in
// simulator library in use and error boxes unattended; Ouvre opens a new
// simulator window through its menu item.
#pragma once

#include <gtest/gtest.h>

#include <QMdiArea>
#include <QMdiSubWindow>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/distributions/codes/distribution_codes.h"
#include "app/distributions/tests/built_libraries.h"
#include "app/explorer/windows/distributions_menu.h"
#include "app/mainwindow/captions.h"
#include "app/mainwindow/help_contexts.h"
#include "app/mainwindow/tests/fixture.h"
#include "app/mainwindow/window_model.h"
#include "app/platform/toolkit/application.h"
#include "app/platform/toolkit/dialogs.h"
#include "app/sampling/samplr_library.h"
#include "app/sampling/windows/bormane.h"
#include "app/texts/interface_words.h"

// The message boxes shown since the last clearing, as "title|text".
inline std::vector<std::string> MessagesMontres() {
  std::vector<std::string> out;
  for (const auto& b : tarvo::tk::testing::Shown())
    if (b.kind == "message") out.push_back(b.title + "|" + b.text);
  return out;
}

class BormaneFixture : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    ASSERT_TRUE(BibliothequesConstruites());
    InitialiseAides();
    InitialiseCodesDistributions();
    InstalleMenuDistributions();
    InstalleFenetresEchantillons();
    SetSamplrFolder(TARVO_SAMPLR_COPY_DIR);
  }
  void TearDown() override {
    for (int i = 1; i <= FenetresEchantillons.UBound(); ++i)
      if (FenetresEchantillons.Cree(i) && FenetresEchantillons(i).Loaded()) FenetresEchantillons(i).QueryUnload = nullptr;
    FermeAutres();
    MainWindowTest::TearDown();
    FenetresEchantillons.Fabrique = nullptr;
    SetSamplrFolder(TARVO_BIN_DIR);
  }
  // What a test suite closes before the main window goes.
  virtual void FermeAutres() {}
  // The main window in a language, then a new simulator window through its menu item.
  Bormane& Ouvre(int16_t langue = 0) {
    Langue = langue;
    if (!f_.Loaded()) {
      Demarre(f_);
      FenetresEchantillons.Recree();
    }
    Langue = langue;
    TextesfrmMdi(f_);
    ConstruitMenuDistributions();
    f_.MenuBormane(0).Click();
    QMdiSubWindow* sub = f_.mdiArea()->currentSubWindow();
    auto* w = sub ? dynamic_cast<Bormane*>(tarvo::tk::FormOf(sub->widget())) : nullptr;
    if (!w) throw std::runtime_error("no simulator window");
    w->Graine = [] { return int32_t(-12345); };
    tarvo::tk::testing::Clear();
    return *w;
  }

 public:
  // Parent k takes the family of the sampler menu's item of that code.
  void Famille(Bormane& w, int16_t k, const std::string& code) {
    for (int i = 1; i <= 5; ++i)
      if (f_.MenuListeDistributionsEch(i).Tag() == code) {
        w.ChangeLaDistribution(k, f_.MenuListeDistributionsEch(i));
        return;
      }
    throw std::runtime_error("no item " + code);
  }

 protected:
  frmMdi f_;
};
