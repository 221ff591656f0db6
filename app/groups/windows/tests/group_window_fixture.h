// The main window with its means and group windows, for the group-window
// tests: each test program says how its means windows are made.
#pragma once

#include <QMdiArea>
#include <QMdiSubWindow>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/distributions/tests/built_libraries.h"
#include "app/groups/windows/group_window.h"
#include "app/mainwindow/tests/fixture.h"
#include "app/mainwindow/window_model.h"
#include "app/means/windows/means_window.h"

// A means window that records the handlers the hand-over runs, in order.
class QuilvarTrace : public Quilvar {
 public:
  // Every handler goes through Note, which logs its name and index and then calls the base class's
  // handler, so the window still behaves as a plain Quilvar.
  QuilvarTrace() {
    Don.On(&tarvo::tk::TextBox::Change, [this](int i) { Note("Don", i, [&] { Don_Change(i); }); });
    Dl1.On(&tarvo::tk::TextBox::Change, [this](int i) { Note("Dl1", i, [&] { Dl1_Change(i); }); });
    Variables.On(&tarvo::tk::TextBox::Change, [this](int i) { Note("Variables", i, [&] { Variables_Change(i); }); });
    OptionCircularite.On(&tarvo::tk::OptionButton::Click,
                         [this](int i) { Note("OptionCircularite", i, [&] { OptionCircularite_Click(i); }); });
    OptionEgalite.On(&tarvo::tk::OptionButton::Click, [this](int i) { Note("OptionEgalite", i, [&] { OptionEgalite_Click(i); }); });
    OptionAfficheEty.On(&tarvo::tk::OptionButton::Click,
                        [this](int i) { Note("OptionAfficheEty", i, [&] { OptionAfficheEty_Click(i); }); });
    OptionAfficheb.On(&tarvo::tk::OptionButton::Click, [this](int i) { Note("OptionAfficheb", i, [&] { OptionAfficheb_Click(i); }); });
    OptionAfficheEchelle.On(&tarvo::tk::OptionButton::Click,
                            [this](int i) { Note("OptionAfficheEchelle", i, [&] { OptionAfficheEchelle_Click(i); }); });
  }
  std::vector<std::string> trace;
  // Off by default, so a test can first set values that run handlers and then record the hand-over
  // alone.
  bool enregistre = false;

 private:
  // The entry is added before the handler runs, so a handler set off by another one is listed
  // after its cause.
  void Note(const std::string& nom, int i, const std::function<void()>& handler) {
    if (enregistre) trace.push_back(nom + "(" + std::to_string(i) + ")");
    handler();
  }
};

template <class FenetreMoyennes>
class GroupWindowFixture : public MainWindowTest {
 protected:
  // Both factories are set before Demarre and the two Recree calls, so none of these runs without
  // them.
  void SetUp() override {
    MainWindowTest::SetUp();
    InstalleMoyennes();
    InstalleFenetresGroupes();
    Demarre(f_);
    FenetresMoyennes.Recree();
    FenetresGroupes.Recree();
    BibliothequesConstruites();
  }
  // The factories are globals that outlive the fixture. They are cleared last, once the base class
  // has finished its own teardown.
  void TearDown() override {
    MainWindowTest::TearDown();
    FenetresMoyennes.Fabrique = nullptr;
    FenetresGroupes.Fabrique = nullptr;
  }
  // Sets the factory of the means windows.
  virtual void InstalleMoyennes() = 0;
  void Francais() { f_.MenuLangue(0).Click(); }
  // It must return a reference, so a failure throws and ends the test. The cast gives null when
  // the current window is not a FenetreMoyennes.
  FenetreMoyennes& Ouvre() {
    if (!OuvreNouvelleFenetre("B", 0)) throw std::runtime_error("not opened");
    QMdiSubWindow* sub = f_.mdiArea()->currentSubWindow();
    auto* w = sub ? dynamic_cast<FenetreMoyennes*>(tarvo::tk::FormOf(sub->widget())) : nullptr;
    if (!w) throw std::runtime_error("no means window");
    return *w;
  }
  // The means window's number selects its group window; the cast throws std::bad_cast if that is
  // not a kgroupes.
  static kgroupes& Groupes(Quilvar& w) { return dynamic_cast<kgroupes&>(FenetresGroupes(w.Numero())); }

  frmMdi f_;
};
