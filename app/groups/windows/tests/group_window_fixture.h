// The main window with its means and group windows, for the group-window
// tests: each test program says how its means windows are made.
#pragma once

#include <QMdiArea>
#include <QMdiSubWindow>
#include <stdexcept>

#include "app/distributions/tests/built_libraries.h"
#include "app/groups/windows/group_window.h"
#include "app/mainwindow/tests/fixture.h"
#include "app/mainwindow/window_model.h"

template <class FenetreMoyennes>
class GroupWindowFixture : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    InstalleMoyennes();
    InstalleFenetresGroupes();
    Demarre(f_);
    FenetresMoyennes.Recree();
    FenetresGroupes.Recree();
    BibliothequesConstruites();
  }
  void TearDown() override {
    MainWindowTest::TearDown();
    FenetresMoyennes.Fabrique = nullptr;
    FenetresGroupes.Fabrique = nullptr;
  }
  // Sets the factory of the means windows.
  virtual void InstalleMoyennes() = 0;
  void Francais() { f_.MenuLangue(0).Click(); }
  FenetreMoyennes& Ouvre() {
    if (!OuvreNouvelleFenetre("B", 0)) throw std::runtime_error("not opened");
    QMdiSubWindow* sub = f_.mdiArea()->currentSubWindow();
    auto* w = sub ? dynamic_cast<FenetreMoyennes*>(tarvo::tk::FormOf(sub->widget())) : nullptr;
    if (!w) throw std::runtime_error("no means window");
    return *w;
  }
  static kgroupes& Groupes(Quilvar& w) { return dynamic_cast<kgroupes&>(FenetresGroupes(w.Numero())); }

  frmMdi f_;
};
