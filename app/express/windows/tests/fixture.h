// Zadovud windows on their own (no main window), with a temporary working
// folder and settings store, and the page routines recorded.
#pragma once

#include <QApplication>
#include <QKeyEvent>
#include <QTemporaryDir>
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

// The page routines of the later parts, recorded by name.
class PagesEnregistrees : public PagesExpress {
 public:
  std::vector<std::string> appels;
  int16_t annuleSauvegarde = 0;
  void VideOFacteurs(FExpress&, bool) override { appels.push_back("VideOFacteurs"); }
  void InitVoirOccasions(FExpress&) override { appels.push_back("InitVoirOccasions"); }
  void CaseSauvegarde_Click(FExpress&, int) override {}
  void CaseTransformations_Click(FExpress&, int) override {}
  void SauvegarderExpress(FExpress&, int16_t& Annule) override {
    appels.push_back("SauvegarderExpress");
    Annule = annuleSauvegarde;
  }
  void ExecuterExpress(FExpress&) override { appels.push_back("ExecuterExpress"); }
};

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
    RoutinesPagesExpress = &pages_;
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
    RoutinesPagesExpress = nullptr;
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
    w.Show();
    w.SetWindowState(tarvo::tk::vbNormal);
    return w;
  }

  // The keys of the tabs in order.
  static std::vector<std::string> Cles(FExpress& w) {
    std::vector<std::string> out;
    for (int i = 1; i <= w.CFenetre.TabCount(); ++i) out.push_back(w.CFenetre.TabKey(i));
    return out;
  }

  static std::vector<std::string> Boites() {
    std::vector<std::string> out;
    for (const auto& b : tarvo::tk::testing::Shown())
      if (b.kind == "message") out.push_back(b.title + "|" + b.text);
    return out;
  }

  PagesEnregistrees pages_;
  QTemporaryDir settings_, work_;
};
