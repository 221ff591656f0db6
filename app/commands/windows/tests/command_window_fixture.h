// What the tests of the command insertion and of the argument dialogs share:
// keys sent as the keyboard would, answers given while a modal dialog shows,
// and a command window holding a program.
#pragma once

#include <QApplication>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/commands/windows/command_window.h"
#include "app/commands/windows/number_dialog.h"
#include "app/mainwindow/help_contexts.h"
#include "app/mainwindow/window_model.h"
#include "app/platform/toolkit/dialogs.h"
#include "app/platform/toolkit/keys.h"
#include "app/platform/toolkit/settings.h"
#include "app/shared/windows/engine_bridge.h"
#include "app/support/file_kinds.h"
#include "app/texts/interface_words.h"
#include "testing/temporary_folder.h"

namespace insertion_tests {

namespace fs = std::filesystem;
namespace tk = tarvo::tk;
namespace tkt = tarvo::tk::testing;

inline void Touche(QWidget* w, int key, Qt::KeyboardModifiers m = Qt::NoModifier, const QString& text = {}) {
  QKeyEvent press(QEvent::KeyPress, key, m, text);
  QApplication::sendEvent(w, &press);
  QKeyEvent release(QEvent::KeyRelease, key, m, text);
  QApplication::sendEvent(w, &release);
}
inline void Tape(QWidget* w, const std::string& text) {
  for (QChar c : QString::fromStdString(text)) Touche(w, 0, Qt::NoModifier, QString(c));
}

// Runs step while the next modal dialog is shown; a step that leaves the
// dialog open is followed by its cancel button, so that no test hangs.
inline void PendantDialogue(tk::Form& d, std::function<void()> step, tk::CommandButton* annuler = nullptr) {
  QTimer::singleShot(0, [&d, step, annuler] {
    if (!d.Loaded() || !d.Visible()) return;
    // As the window system would: the dialog shown becomes the active window.
    d.activated();
    step();
    if (d.Loaded() && d.Visible() && annuler) annuler->Click();
  });
}

class Insertion : public ::testing::Test {
 protected:
  void SetUp() override {
    tk::SetSettingsFolder(settings_.path().toStdString());
    qputenv("TARVO_WORKDIR", work_.path().toUtf8());
    tkt::Clear();
    Langues(0);
    InitialiseAides();
    InitialiseTablesFichiers();
    InstalleFenetresCommandes();
    DimensionneTablesFenetres();
    dossier_ = files_.path();
  }
  void TearDown() override {
    for (int i = 1; i <= FenetresCommandes.UBound(); ++i) {
      if (!FenetresCommandes.Cree(i) || !FenetresCommandes(i).Loaded()) continue;
      static_cast<FComZEP&>(FenetresCommandes(i)).TexteModifie = false;
      FenetresCommandes(i).Unload();
    }
    FenetresCommandes.Recree();
    DimensionneTablesFenetres();
    DechargeDialoguesArguments();
    tkt::Clear();
    tk::SetSettingsFolder({});
    Langues(0);
  }
  static void Langues(int16_t langue) {
    Langue = LangueMotsCles = langue;
    InitialiseMotsDefaut();
    InitialiseMotsCles();
  }
  // A window holding text, the caret at the first character of mark (shifted).
  FComZEP& Fenetre(const std::string& text, const std::string& mark = {}, int shift = 0) {
    OuvreNouvelleFenetre("C", -1);
    auto& w = static_cast<FComZEP&>(FenetresCommandes(NumeroCommandes));
    w.Show();
    w.SetWindowState(tk::vbNormal);
    w.Move(0, 0, 12000, 8000);
    w.Editeur.SetText(text);
    w.TexteModifie = false;
    Curseur(w, mark, shift);
    return w;
  }
  static void Curseur(FComZEP& w, const std::string& mark, int shift = 0) {
    const QString t = QString::fromStdString(w.Editeur.Text());
    const int p = mark.empty() ? int(t.size()) : int(t.indexOf(QString::fromStdString(mark))) + shift;
    w.Editeur.SetSelStart(p);
    w.Editeur.SetSelLength(0);
  }
  // Chooses the paragraph and the command in the lists, then Enter in the command list.
  static void Active(FComZEP& w, int paragraph, const std::string& command) {
    if (w.Paragraphes.ListIndex() != paragraph) w.Paragraphes.SetListIndex(paragraph);
    w.Commandes.SetText(command);
    ASSERT_EQ(w.Commandes.Text(), command);
    // The list's own key event: offscreen, a dialog hidden a moment ago may
    // still hold the application's focus, which the key handlers look at.
    int key = tk::vbKeyReturn;
    w.Commandes.KeyDown(key, 0);
  }
  static void Nombre(const std::string& typed) {
    DialogueEntier& d = FeuilleDialogueEntier();
    PendantDialogue(d, [&d, typed] {
      d.NombreEntier.SetText("");
      Tape(d.NombreEntier.widget(), typed);
      Touche(d.NombreEntier.widget(), Qt::Key_Return, Qt::NoModifier, "\r");
    }, &d.Abandon);
  }
  static std::vector<std::string> Messages() {
    std::vector<std::string> out;
    for (const auto& b : tkt::Shown())
      if (b.kind == "message") out.push_back(b.text);
    return out;
  }
  QTemporaryDir settings_, work_;
  // The files a program names: a long folder with a blank and an apostrophe.
  TemporaryFolder files_{"tarvo-commands"};
  fs::path dossier_;
};

}  // namespace insertion_tests
