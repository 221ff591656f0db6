// Data windows on their own (no main window), with a temporary working folder
// and settings store, and key presses as a user types them.
#pragma once

#include <QApplication>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/data/windows/data_window.h"
#include "app/mainwindow/window_model.h"
#include "app/platform/toolkit/dialogs.h"
#include "app/platform/toolkit/settings.h"
#include "app/texts/interface_words.h"
#include "testing/long_temporary_dir.h"

class DataWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    tarvo::tk::SetSettingsFolder(settings_.path().toStdString());
    qputenv("TARVO_WORKDIR", work_.path().toUtf8());
    tarvo::tk::testing::Clear();
    Langue = 0;
    MotImpossible = "impossible";  // the main window's captions set it at start-up
    InitialiseMotsDefaut();
    InstalleFenetresDonnees();
    DimensionneTablesFenetres();
  }
  void TearDown() override {
    for (int i = 1; i <= FenetresDonnees.UBound(); ++i) {
      if (!FenetresDonnees.Cree(i)) continue;
      auto& w = static_cast<KDVData&>(FenetresDonnees(i));
      w.DonneesModifiees = 0;
      w.Unload();
    }
    FenetresDonnees.Recree();
    DimensionneTablesFenetres();
    tarvo::tk::testing::Clear();
    tarvo::tk::SetSettingsFolder({});
    Langue = 0;
  }

  // A new data window as the window model hands it out, loaded and shown.
  KDVData& Nouvelle() {
    OuvreNouvelleFenetre("D", -1);
    auto& w = static_cast<KDVData&>(FenetresDonnees(NumeroDonnees));
    w.OuvrirFichier(-1, Dossier(), Dossier() + "sansnom" + std::to_string(NumeroDonnees) + ".don");
    w.Show();
    w.SetWindowState(tarvo::tk::vbNormal);
    return w;
  }

  std::string Dossier() const { return dir_.path().toStdString() + "/"; }
  std::string Chemin(const std::string& name) const { return Dossier() + name; }
  std::string Travail(const std::string& name) const { return work_.path().toStdString() + "/" + name; }

  static void Ecrit(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
  }
  static std::string Lit(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
  }

  static void Tape(QWidget* target, const std::string& keys) {
    for (QChar c : QString::fromStdString(keys)) {
      const Qt::Key key = c == ',' ? Qt::Key_Comma : Qt::Key(c.toUpper().unicode());
      QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(c));
      QApplication::sendEvent(target, &press);
      QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(c));
      QApplication::sendEvent(target, &release);
    }
  }

  // The message boxes shown since the last clear, as "title|text".
  static std::vector<std::string> Boites() {
    std::vector<std::string> out;
    for (const auto& b : tarvo::tk::testing::Shown())
      if (b.kind == "message") out.push_back(b.title + "|" + b.text);
    return out;
  }

  LongTemporaryDir settings_, work_, dir_;
};
