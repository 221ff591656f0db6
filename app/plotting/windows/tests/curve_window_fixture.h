// The plot window with a curve memory in a temporary working folder: opens
// it on a law and runs a step while it is shown, and writes curve files of
// given records.
#pragma once

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QTimer>
#include <fstream>
#include <functional>
#include <sstream>

#include "app/distributions/evaluation/curve_points.h"
#include "app/distributions/codes/distribution_codes.h"
#include "app/mainwindow/window_contracts.h"
#include "app/platform/runtime/text_encoding.h"
#include "app/platform/toolkit/dialogs.h"
#include "app/plotting/curve_records.h"
#include "app/plotting/plotting_state.h"
#include "app/plotting/windows/curve_list.h"
#include "app/plotting/windows/legend_editor.h"
#include "app/plotting/windows/plot_window.h"
#include "app/support/file_kinds.h"
#include "app/texts/interface_words.h"

// Shared ground for the tests that store or list curves. Each test gets a new fixture object and
// so a new temporary folder, while the windows and the plotting state are shared by the whole
// process; SetUp and TearDown therefore put back by hand what a test may have changed.
class CurveWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    qputenv("TARVO_WORKDIR", work_.path().toUtf8());
    InitialiseCodesDistributions();
    tarvo::tk::testing::Clear();
    Langue = 0;
    TraceImpossible = "tracé impossible";
    MotImpossible = "impossible";
    CalculImpossible = "calcul impossible";
    MotSecours = "secours";
    FichierCourbesTemporaire = "ZEPTEMPO.dis";
    FichierCourbes.clear();
    ChoixCourbeAnnule = 0;
    CourbeAjoutee = 0;
    ValeursCourbe.fill(0);
    ValeursCourbeAjoutee.fill(0);
    MarqueLimites = MarqueLimitesSupplementaires = 0;
    // The dialog remembers these two choices from one opening to the next, so ticks left by one
    // test would otherwise change the redraw in another.
    FeuilleListeDis().GardeDimensions = FeuilleListeDis().GardeAxe = 0;
  }
  void TearDown() override {
    // The casts give the three different windows one pointer type, which the braced list needs.
    for (tarvo::tk::Form* f : {static_cast<tarvo::tk::Form*>(&FeuilleListeDis()),
                               static_cast<tarvo::tk::Form*>(&FeuilleEtiquettes()),
                               static_cast<tarvo::tk::Form*>(&FeuilleDensite())})
      if (f->Loaded()) f->Unload();
    FeuilleDensite().CVarnoud = 0;
  }

  // Opens the window on the standard normal over [-4, 4], runs pendant while
  // it is shown, then closes it with "&Fermer" when pendant left it open.
  void Ouvre(std::function<void(Densite&)> pendant, const std::string& code = "nor") {
    Densite& f = FeuilleDensite();
    // Queued before InitialiseDensite, which shows the window and returns only when it is closed.
    // If the set-up fails and no window appears, pendant is not run.
    QTimer::singleShot(0, [&f, pendant] {
      if (!f.Visible()) return;
      pendant(f);
      if (f.Loaded() && f.Visible()) f.Fermer_Click();
    });
    // The vectors count from 1: slot 0 is filler and the single law sits in slot 1.
    std::vector<double> poids{0, 1}, P1{0, 0}, P2{0, 0}, zero{0, 0}, echelle{0, 1};
    f.InitialiseDensite(hote_, 0, 0,
                        {1, code, {poids, P1, P2, zero, zero, zero, zero, echelle}, 0, 1, 0, 0, -1e300, 1e300, -4, 4,
                         0, 0, 0, 2, 2, 2, "x", "", "", "titre"});
  }
  // Runs act once the next modal window is shown (a nested event loop).
  static void Ensuite(std::function<void()> act) { QTimer::singleShot(0, std::move(act)); }

  std::string Memoire() const { return MemoireCourbes(); }
  std::string Chemin(const std::string& nom) const { return work_.filePath(QString::fromStdString(nom)).toStdString(); }
  // Binary mode keeps CR LF and single bytes as stored, for exact comparison. A missing file reads
  // as an empty string.
  static std::string Lit(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  static void Ecrit(const std::string& path, const std::string& octets) {
    std::ofstream(path, std::ios::binary) << octets;
  }
  // A curve file of the records.
  static void EcritCourbes(const std::string& path, const std::vector<EnregistrementCourbe>& records) {
    std::string octets;
    // Records follow one another with no header, each turned into Windows-1252 bytes.
    for (const EnregistrementCourbe& e : records) octets += vb::ToWindows1252(TexteEnregistrement(e));
    Ecrit(path, octets);
  }
  static EnregistrementCourbe Record(const std::string& legende, const std::string& de = "0",
                                     const std::string& a = "10") {
    EnregistrementCourbe e;
    e.Numero = 7;
    e.Legende = legende;
    e.De = de;
    e.A = a;
    e.MaxiOrd = "20";
    e.Hauteur = "5.0";
    e.Largeur = "8.0";
    e.Etiquettes = {"y", "", "b", "Enregistrée", "", ""};
    e.Zero = 1;
    // Rows and values carry their own index, for example row 2 is ticked with "r2" and "2" and
    // value 5 is 5, so a copy shifted by one place shows up.
    for (int i = 1; i <= 6; ++i) e.Lignes[size_t(i)] = {1, "r" + std::to_string(i), std::to_string(i)};
    for (int i = 1; i <= 16; ++i) e.Valeurs[size_t(i)] = i;
    e.MarqueLimites = 1;
    e.MarqueSupplementaires = 1;
    return e;
  }
  const tarvo::tk::testing::ShownBox* Dernier() const {
    const auto& s = tarvo::tk::testing::Shown();
    // Null when no box was shown, so a caller has to check before reading the text.
    return s.empty() ? nullptr : &s.back();
  }

  QTemporaryDir work_;
  tarvo::tk::Form hote_{"Hote"};
};
