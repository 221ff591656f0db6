// A main window with the means windows installed, for tests that open one.
#pragma once

#include <QMdiArea>
#include <QMdiSubWindow>
#include <stdexcept>
#include <utility>

#include "app/distributions/codes/distribution_codes.h"
#include "app/distributions/tests/built_libraries.h"
#include "app/mainwindow/tests/fixture.h"
#include "app/mainwindow/window_model.h"
#include "app/means/windows/means_window.h"
#include "app/platform/toolkit/dialogs.h"

class MeansWindowTest : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    ASSERT_TRUE(BibliothequesConstruites());
    InitialiseCodesDistributions();
    InstalleFenetresMoyennes();
    Demarre(f_);
    FenetresMoyennes.Recree();
    tarvo::tk::testing::Clear();
  }
  void TearDown() override {
    MainWindowTest::TearDown();
    FenetresMoyennes.Fabrique = nullptr;
  }
  void Francais() { f_.MenuLangue(0).Click(); }
  Quilvar& Ouvre() {
    if (!OuvreNouvelleFenetre("B", 0)) throw std::runtime_error("not opened");
    QMdiSubWindow* sub = f_.mdiArea()->currentSubWindow();
    auto* w = sub ? dynamic_cast<Quilvar*>(tarvo::tk::FormOf(sub->widget())) : nullptr;
    if (!w) throw std::runtime_error("no means window");
    return *w;
  }
  // Complete mode: d, s, q, b typed, each box left as the user does.
  Quilvar& Complet(const char* d = "1.5", const char* s = "2", const char* q = "10", const char* b = "0.5") {
    Quilvar& w = Ouvre();
    w.Entree(8).Click();
    Saisit(w, d, s, q, b);
    return w;
  }
  // d, s, q, b typed in the boxes, each box left as the user does.
  static void Saisit(Quilvar& w, const char* d, const char* s, const char* q, const char* b) {
    const std::pair<int, const char*> saisies[] = {{1, d}, {2, s}, {3, q}, {4, b}};
    for (const auto& [i, texte] : saisies) {
      w.Don(i).SetText(texte);
      w.Don_LostFocus(i);
    }
  }
  frmMdi f_;
};
