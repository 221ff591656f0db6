// A main window with one proportions window open, for the computing tests.
#pragma once

#include <QMdiArea>
#include <QMdiSubWindow>
#include <stdexcept>
#include <string>

#include "app/distributions/special/elemfn_library.h"
#include "app/distributions/special/sfcore_library.h"
#include "app/mainwindow/tests/fixture.h"
#include "app/mainwindow/window_model.h"
#include "app/proportions/windows/dosterk.h"

// Registers the proportions windows, starts the main frame and opens one form through the same
// call the application uses for a new window, then keeps a non-owning pointer to it in w_. Tests
// type counts and priors through Comptes and Priors, whose 0-based arrays fill the 1-based boxes,
// and Calcule returns the text that calcul writes into its argument.
class DosterkFenetre : public MainWindowTest {
 protected:
  void SetUp() override {
    SetSfcoreFolder(TARVO_BIN_DIR);
    SetElemfnFolder(TARVO_BIN_DIR);
    MainWindowTest::SetUp();
    InstalleFenetresProportions();
    Demarre(f_);
    FenetresProportions.Recree();
    if (!OuvreNouvelleFenetre("P", 0)) throw std::runtime_error("not opened");
    w_ = dynamic_cast<Dosterk*>(tarvo::tk::FormOf(f_.mdiArea()->currentSubWindow()->widget()));
  }
  void TearDown() override {
    // Cleared before the base teardown, so that no handler of this form runs if it is unloaded
    // there.
    w_->QueryUnload = nullptr;
    MainWindowTest::TearDown();
    FenetresProportions.Fabrique = nullptr;
  }
  std::string Calcule() {
    std::string enonce;
    w_->calcul(enonce);
    return enonce;
  }
  void Comptes(const std::array<const char*, 4>& c) {
    for (int i = 0; i < 4; ++i) w_->valeurD(i + 1).SetText(c[size_t(i)]);
  }
  void Priors(const std::array<const char*, 4>& c) {
    for (int i = 0; i < 4; ++i) w_->valeurI(i + 1).SetText(c[size_t(i)]);
  }
  frmMdi f_;
  Dosterk* w_ = nullptr;
};
