// The running program, headless: the wiring that main installs, the main
// window loaded through its start dialog, a fresh settings store and working
// folder, and the engines and numerical libraries of the build.
#pragma once

#include <QDir>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "app/mainwindow/main_window.h"
#include "app/mainwindow/options.h"
#include "app/mainwindow/start_dialog.h"
#include "app/mainwindow/window_model.h"
#include "app/means/windows/means_window.h"
#include "app/platform/runtime/library_loader.h"
#include "app/platform/toolkit/dialogs.h"
#include "app/platform/toolkit/settings.h"
#include "app/program_wiring.h"
#include "app/shared/windows/engine_bridge.h"
#include "app/support/windows/question_dialog.h"
#include "app/texts/interface_words.h"
#include "testing/long_temporary_dir.h"
#include "testing/picture_folder.h"

class ProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    tarvo::tk::SetSettingsFolder(settings_.path().toStdString());
    qputenv("TARVO_WORKDIR", work_.path().toUtf8());
    tarvo::tk::testing::Clear();
    DialogueTesting::Clear();
    QuitterDemande = 0;
    Langue = 0;
    InstalleProgramme();
    // Every library from the build's program folder, as the installed program
    // loads them from its own.
    tarvo::SetLibraryFolder(TARVO_BIN_DIR);
    main_ = std::make_unique<frmMdi>();
    QTimer::singleShot(0, [] { DialogueAstuces().BoutonOK.Click(); });
    main_->Load();
    // French unless a test asks otherwise, whatever the machine's own language.
    if (Langue != 0) main_->MenuLangue(0).Click();
    tarvo::tk::testing::Clear();
  }
  void TearDown() override {
    for (tarvo::tk::Form* form : tarvo::tk::LoadedForms())
      if (form->Kind() != tarvo::tk::FormKind::MdiFrame) form->Unload();
    FermeAstuces();
    main_.reset();
    // The window objects go with the test, not after the application object.
    for (TableFenetres* t : {&FenetresDonnees, &FenetresExpress, &FenetresCommandes, &FenetresSorties,
                             &FenetresMoyennes, &FenetresProportions, &FenetresCouvertures, &FenetresDistributions,
                             &FenetresEffectifs, &FenetresEchantillons, &FenetresGroupes}) {
      auto fabrique = t->Fabrique;
      *t = TableFenetres();
      t->Fabrique = fabrique;
    }
    DimensionneTablesFenetres();
    tarvo::tk::testing::Clear();
    DialogueTesting::Clear();
    tarvo::tk::SetSettingsFolder({});
  }

  // A picture of the main window (or of a dialog) as the road left it, in the
  // build's test output, to be looked at.
  void Photo(const std::string& nom, QWidget* fenetre = nullptr) const {
    const QString dossier = QString(DossierImages()) + "/program";
    QDir().mkpath(dossier);
    EXPECT_TRUE((fenetre ? fenetre : main_->window())->grab().save(dossier + "/" + QString::fromStdString(nom) + ".png")) << nom;
  }

  std::string Chemin(const std::string& nom) const { return work_.path().toStdString() + "/" + nom; }
  std::string Ecrit(const std::string& nom, const std::string& octets) const {
    const std::string chemin = Chemin(nom);
    std::ofstream(chemin, std::ios::binary) << octets;
    return chemin;
  }
  static std::string Lit(const std::string& chemin) {
    std::ifstream f(chemin, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
  }
  // Changes the language as a user who goes on and keeps no window's text:
  // every window closes, so the switch is made.
  void ChangeLangueSansGarder(int langue) {
    tarvo::tk::testing::QueueMessageAnswer(tarvo::tk::vbYes);  // every window will be closed: go on
    tarvo::tk::testing::QueueMessageAnswer(tarvo::tk::vbNo);   // save the window's text? no
    main_->MenuLangue(langue).Click();
    ASSERT_EQ(Langue, langue);
  }

  // The message boxes shown since the last Clear, "title|text".
  static std::vector<std::string> Messages() {
    std::vector<std::string> out;
    for (const auto& b : tarvo::tk::testing::Shown())
      if (b.kind == "message") out.push_back(b.title + "|" + b.text);
    return out;
  }

  LongTemporaryDir settings_, work_;
  std::unique_ptr<frmMdi> main_;
};
