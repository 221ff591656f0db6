// A fresh settings store and working folder for each test, and a start-up
// that answers the start dialog as a user would.
#pragma once

#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

#include "app/mainwindow/main_window.h"
#include "app/mainwindow/options.h"
#include "app/mainwindow/start_dialog.h"
#include "app/platform/toolkit/dialogs.h"
#include "app/platform/toolkit/settings.h"
#include "app/texts/interface_words.h"
#include "testing/long_temporary_dir.h"

class MainWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    tarvo::tk::SetSettingsFolder(settings_.path().toStdString());
    qputenv("TARVO_WORKDIR", work_.path().toUtf8());
    tarvo::tk::testing::Clear();
    Langue = 1;
    QuitterDemande = 0;
  }
  void TearDown() override {
    for (tarvo::tk::Form* form : tarvo::tk::LoadedForms())
      if (form->Kind() != tarvo::tk::FormKind::MdiFrame) form->Unload();
    FermeAstuces();
    tarvo::tk::testing::Clear();
    tarvo::tk::SetSettingsFolder({});
  }

  // Loads the main window; inside the start dialog `act` runs, then `button`
  // (the run button unless told otherwise) is pressed.
  void Demarre(frmMdi& f, std::function<void(Astuces&)> act = {},
               tarvo::tk::CommandButton Astuces::*button = &Astuces::BoutonOK) {
    QTimer::singleShot(0, [act, button] {
      Astuces& d = DialogueAstuces();
      if (act) act(d);
      (d.*button).Click();
    });
    f.Load();
  }

  std::string Stored(const std::string& section, const std::string& key) {
    return tarvo::tk::GetSetting(section, key, "<absent>");
  }

  LongTemporaryDir settings_;
  LongTemporaryDir work_;
};
