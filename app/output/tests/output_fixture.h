// Output windows on their own (no main window), with a temporary working
// folder, settings store and output folder, a fixed date for the rewritten
// page headers, and fixtures in the engine's forms.
#pragma once

#include <QApplication>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/mainwindow/window_model.h"
#include "app/output/output_seams.h"
#include "app/output/output_window.h"
#include "app/platform/runtime/file_numbers.h"
#include "app/platform/toolkit/dialogs.h"
#include "app/platform/toolkit/settings.h"
#include "app/support/file_kinds.h"
#include "app/texts/interface_words.h"
#include "engine/analyses/banner_marks.h"
#include "testing/long_temporary_dir.h"

namespace sortie_test {

// The number is padded to four characters, so page 2 gives "Page   2". The date differs from the
// one SetUp fixes, so a rewritten header can be told from an original one.
inline std::string Entete(int page, const std::string& mark = "\f") {
  char number[8];
  std::snprintf(number, sizeof number, "%4d", page);
  return mark + "Page" + number + " - ZEP    15/12/26\r\n";
}

inline std::string Banniere() {
  return " " + std::string(tarvo::banner::kLogoTopRow) + "\r\n  " + std::string(tarvo::banner::kLogoLastRow) +
         "\r\n  \r\n           Programme:  " + std::string(tarvo::banner::kClosingWord) + "\r\n";
}

// A listing of three pages with three inferences marked.
inline std::string Listing() {
  // The banner stands before the first page mark. Page n carries code n, and page 1 has a COMM
  // line ahead of its title.
  return Banniere() + Entete(1) + "COMM x\r\nPremier titre\r\nintro\r\n@001 inference one\r\n" + Entete(2) +
         "Second titre\r\n@002 inference two\r\n" + Entete(3) + "Troisieme\r\n@003 inference three\r\nend\r\n";
}

// In record 2 of Bayes(), "3, 4, 0, 1" reads back as variables 3 and 4, Circularite 2 and Egalite
// 1. The middle line gives the effect 0.5, the deviation 1.2 and the scale 0.3; the tail gives the
// other scale 0.4, then 20, 5 and 1 as DlErreur, DlGroupes and DlOccasions.
inline std::string Record(int k, const std::string& values, const std::string& tail = " 0.4 20 1 3") {
  char code[8];
  std::snprintf(code, sizeof code, "@%03d", k);
  return std::string(code) + " " + values + "\r\n 0.5 1.2 0.3\r\n" + tail + "\r\n";
}

// Records 2 and 3 share the second heading. The quoted "&c" puts an ampersand inside a value,
// unlike the one that begins the heading line.
inline std::string Bayes() {
  return "P   t\r\n    A1 first\r\n" + Record(1, "1, 2, 1, 0, 1, V1") + "&   B2 second\r\n" +
         Record(2, "3, 4, 0, 1, 0, \"&c\"", " 0.4 20 5 1") + Record(3, "1, 1, 0, 1, 1, W");
}

}  // namespace sortie_test

// The window arrays, the language and the file numbers are globals that outlive a test, so SetUp
// sets a known state and TearDown unloads the windows before rebuilding the arrays.
class OutputWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    tarvo::tk::SetSettingsFolder(settings_.path().toStdString());
    qputenv("TARVO_WORKDIR", work_.path().toUtf8());
    tarvo::tk::testing::Clear();
    Langue = 0;
    MotImpossible = "impossible";
    InitialiseMotsDefaut();
    InitialiseTablesFichiers();
    InstalleFenetresSorties();
    DimensionneTablesFenetres();
    DateCourteSorties = [] { return std::string("01/02/27"); };
    ServicesSorties = {};
  }
  void TearDown() override {
    for (int i = 1; i <= FenetresSorties.UBound(); ++i) {
      // Window numbers start at 1 and may have gaps; an empty slot is skipped before it is
      // indexed.
      if (!FenetresSorties.Cree(i)) continue;
      auto& w = static_cast<Sortie&>(FenetresSorties(i));
      w.SortiesEnregistrees = true;
      w.Unload();
    }
    FenetresSorties.Recree();
    DimensionneTablesFenetres();
    // A file number left open would change what FreeFile() returns in the next test.
    vb::CloseAll();
    ServicesSorties = {};
    tarvo::tk::testing::Clear();
    // Done while settings_ still exists, as the fixture's members are destroyed after TearDown.
    tarvo::tk::SetSettingsFolder({});
    Langue = 0;
  }

  // Writes r.out, and r.log and r.bay when given, in the output folder.
  std::string Sorties(const std::string& listing, const std::string& log = {}, const std::string& bay = {},
                      const std::string& name = "r.out") {
    const std::string out = Chemin(name);
    Ecrit(out, listing);
    // The cut is at the last dot of the whole path, so name needs an extension: "r.out" leads to
    // "r.log" and "r.bay".
    const std::string base = out.substr(0, out.rfind('.'));
    if (!log.empty()) Ecrit(base + ".log", log);
    if (!bay.empty()) Ecrit(base + ".bay", bay);
    return out;
  }

  // An output window as the window model hands one out, showing the file.
  Sortie& Ouvre(const std::string& path, bool execution = false, const std::string& genre = "V") {
    OuvreNouvelleFenetre("S", -1);
    auto& w = static_cast<Sortie&>(FenetresSorties(NumeroSortie));
    w.OuvreFichierVisualiser(path, "r.out", genre, path, execution);
    return w;
  }

  std::string Dossier() const { return dir_.path().toStdString() + "/"; }
  std::string Chemin(const std::string& name) const { return Dossier() + name; }
  static void Ecrit(const std::string& path, const std::string& bytes) {
    // Binary mode keeps each "\r\n" of the fixtures as written on every platform; an existing file
    // is replaced.
    std::ofstream(path, std::ios::binary) << bytes;
  }
  // A file that cannot be opened gives an empty string, just as an empty file does.
  static std::string Lit(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
  }
  static std::vector<std::string> Boites() {
    std::vector<std::string> out;
    for (const auto& b : tarvo::tk::testing::Shown())
      if (b.kind == "message") out.push_back(b.title + "|" + b.text);
    return out;
  }
  static void Touche(QWidget* target, Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier,
                     const QString& text = {}) {
    QKeyEvent press(QEvent::KeyPress, key, mods, text);
    // sendEvent delivers at once and takes no ownership, so the events can live on the stack and
    // the handlers have run on return.
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, mods, text);
    QApplication::sendEvent(target, &release);
  }

  LongTemporaryDir settings_, work_, dir_;
};
