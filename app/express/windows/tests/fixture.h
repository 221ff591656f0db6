// Zadovud windows on their own (no main window), with a temporary working
// folder and settings store.
#pragma once

#include <QApplication>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <fstream>
#include <sstream>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/express/windows/express_window.h"
#include "app/mainwindow/help_contexts.h"
#include "app/mainwindow/window_model.h"
#include "app/platform/toolkit/dialogs.h"
#include "app/platform/toolkit/settings.h"
#include "app/support/windows/question_dialog.h"
#include "app/texts/interface_words.h"
#include "testing/long_temporary_dir.h"

class ExpressTest : public ::testing::Test {
 protected:
  void SetUp() override {
    tarvo::tk::SetSettingsFolder(settings_.path().toStdString());
    qputenv("TARVO_WORKDIR", work_.path().toUtf8());
    tarvo::tk::testing::Clear();
    DialogueTesting::Clear();
    Langue = 0;
    LangueMotsCles = 0;
    InitialiseMotsDefaut();
    InitialiseMotsCles();
    InitialiseAides();
    InstalleFenetresExpress();
    DimensionneTablesFenetres();
  }
  void TearDown() override {
    for (int i = 1; i <= FenetresExpress.UBound(); ++i) {
      if (!FenetresExpress.Cree(i)) continue;
      auto& w = static_cast<FExpress&>(FenetresExpress(i));
      w.ExpressModifie = false;
      w.EditeurModifie = 0;
      w.Unload();
    }
    FenetresExpress.Recree();
    DimensionneTablesFenetres();
    tarvo::tk::testing::Clear();
    DialogueTesting::Clear();
    tarvo::tk::SetSettingsFolder({});
    Langue = 0;
    LangueMotsCles = 0;
    InitialiseMotsCles();
  }

  // A new Zadovud window as the window model hands it out, loaded and shown normal.
  FExpress& Nouvelle() {
    OuvreNouvelleFenetre("E", -1);
    auto& w = static_cast<FExpress&>(FenetresExpress(NumeroExpress));
    // The design maximises the window; made normal before it shows, the state
    // is the window's own, not a request that a window manager answers later
    // (or, on a display without one, never).
    w.SetWindowState(tarvo::tk::vbNormal);
    w.Show();
    return w;
  }

  // The keys of the tabs in order.
  static std::vector<std::string> Cles(FExpress& w) {
    std::vector<std::string> out;
    for (int i = 1; i <= w.CFenetre.TabCount(); ++i) out.push_back(w.CFenetre.TabKey(i));
    return out;
  }

  // A file of the working folder written with these bytes, and read back.
  std::string EcritFichier(const std::string& nom, const std::string& octets) {
    const std::string chemin = work_.path().toStdString() + "/" + nom;
    std::ofstream(chemin, std::ios::binary) << octets;
    return chemin;
  }
  static std::string LitFichier(const std::string& chemin) {
    std::ifstream f(chemin, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
  }
  // A new window with the data file opened as the choose button opens it.
  FExpress& AvecDonnees(const std::string& nom, const std::string& octets) {
    FExpress& w = Nouvelle();
    w.OuvrirFichierDonneesExpress(EcritFichier(nom, octets), 0, -1);
    return w;
  }

  static std::vector<std::string> Boites() {
    std::vector<std::string> out;
    for (const auto& b : tarvo::tk::testing::Shown())
      if (b.kind == "message") out.push_back(b.title + "|" + b.text);
    return out;
  }

  LongTemporaryDir settings_, work_;
};
