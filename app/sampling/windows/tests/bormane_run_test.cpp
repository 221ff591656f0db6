// Runs of the simulator window: the parameter file given to a stand-in
// library, the refusals, the reading of hand-written coordinates, a real run
// of the simulator library and a real run stopped from its progress window.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTimer>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <stdexcept>

#include "app/distributions/evaluation/curve_points.h"
#include "app/distributions/codes/distribution_codes.h"
#include "app/distributions/tests/built_libraries.h"
#include "app/explorer/windows/distributions_menu.h"
#include "app/mainwindow/captions.h"
#include "app/mainwindow/help_contexts.h"
#include "app/mainwindow/tests/fixture.h"
#include "app/mainwindow/window_model.h"
#include "app/platform/runtime/number_text.h"
#include "app/platform/runtime/paths.h"
#include "app/platform/toolkit/application.h"
#include "app/platform/toolkit/dialogs.h"
#include "app/plotting/sample_plot/computation_progress.h"
#include "app/plotting/sample_plot/sampling_progress_window.h"
#include "app/sampling/samplr_library.h"
#include "app/sampling/windows/bormane.h"
#include "app/sampling/windows/tests/simulator_window_fixture.h"
#include "app/texts/interface_words.h"
#include "testing/picture_folder.h"

namespace tk = tarvo::tk;
namespace tkt = tarvo::tk::testing;
namespace fs = std::filesystem;

namespace {

// Presses the simulator window's draw button and checks what the library is given, which messages
// appear and what the histogram window receives. Tire makes a run under a timer, because the
// histogram is modal and the button's handler does not return until it is closed; the timer copies
// the window's values into a Vu and closes it. The runs exchange files in the working folder, so
// Efface comes before a run to keep old files from answering for it. The last two tests switch to
// the real library with SetSamplrFolder.
std::string Lit(const std::string& path) {
  // Binary mode keeps the CR LF pairs that the tests compare. A file that cannot be opened reads
  // as an empty text, which is how a library that was not called shows.
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

void Ecrit(const std::string& path, const std::string& texte) {
  std::ofstream out(path, std::ios::binary);
  out << texte;
}

// What the histogram window was given, read while it is shown.
struct Vu {
  // Stays false when no histogram window was seen; the other fields then hold their starting
  // values.
  bool ouverte = false;
  std::string caption, QA1, KK;
  // somme adds up the simulated frequencies, which must come to 1.
  double Mini = 0, Maxi = 0, MoyObs = 0, EtyObs = 0, somme = 0;
  int colonnes = 0, classes = 0;
  // The tests expect 0 or 1 here, and 0 for XM21 and XM22, so these starting values cannot pass
  // for values that were read.
  int16_t NumCourbe = -9;
  double XM21 = -1, XM22 = -1;
};

class BormaneRun : public BormaneFixture {
 protected:
  // The program has one histogram window, which outlives a test; left loaded, it would still be
  // open in the next one.
  void FermeAutres() override {
    EchantillonsDensite& h = FeuilleEchantillonsDensite();
    if (h.Loaded()) h.Unload();
  }
  // What the simulator wrote, while Recu is what reached the library; the tests compare both with
  // the same text.
  static std::string Parametres() { return Lit(vb::WorkingFile("!SAMPLR.TMP")); }
  // What the stand-in library was given; empty when it was not called.
  static std::string Recu() { return Lit(vb::WorkingFile("!SAMPLR.OUT")); }
  static void Efface() {
    // With an error code, a file that does not exist is passed over instead of raising an
    // exception.
    std::error_code ec;
    for (const char* n : {"!SAMPLR.TMP", "!SAMPLR.OUT", "!SAMPLR.COO", "!ESSAI.COO"})
      fs::remove(vb::WorkingFile(n), ec);
  }
  // A run; the histogram window, when it opens, is read and closed. The
  // watch repeats: under load a progress window may run its own loop before
  // the histogram shows, and a single look then would leave it open.
  Vu Tire(Bormane& w, std::function<void(EchantillonsDensite&)> pendant = {}) {
    Vu v;
    QTimer veille;
    veille.setInterval(5);
    // v and veille are captured by reference, which holds because Tire is still waiting in
    // BoutonTirer_Click whenever this runs.
    QObject::connect(&veille, &QTimer::timeout, [&v, &veille, pendant] {
      EchantillonsDensite& h = FeuilleEchantillonsDensite();
      // A window that is loaded but not yet shown is left for a later tick.
      if (!h.Loaded() || !h.Visible()) return;
      // Stopped before the reading, so that events handled during pendant cannot start a second
      // one.
      veille.stop();
      v.ouverte = true;
      v.caption = h.Caption();
      // The labels are drawn as pictures; their text is read from the Tag.
      v.QA1 = h.etiq(1).Tag();
      v.KK = h.etiq(0).Tag();
      v.Mini = h.Mini;
      v.Maxi = h.Maxi;
      v.MoyObs = h.MoyObs;
      v.EtyObs = h.EtyObs;
      v.NumCourbe = h.NumCourbe;
      v.XM21 = h.XM21;
      v.XM22 = h.XM22;
      v.classes = h.Classes.Points();
      v.colonnes = h.Classes.Courbes();
      for (int j = 1; j <= v.classes; ++j) v.somme += h.Classes(j, 1);
      // Runs before the closing, so what it changes in the window still goes through the unload,
      // as the decimals do.
      if (pendant) pendant(h);
      // pendant may already have closed the window.
      if (h.Loaded()) h.Fermer_Click();
    });
    veille.start();
    w.BoutonTirer_Click();
    // Needed for runs that open no histogram, where the watch never stops itself.
    veille.stop();
    return v;
  }
};

// Each case changes a few settings, makes a run and compares the whole file, line ends included,
// both as written and as the library received it.
TEST_F(BormaneRun, ParameterFileAsTheLibraryGetsIt) {
  struct Cas {
    const char* nom;
    std::function<void(BormaneRun&, Bormane&)> prepare;
    const char* fichier;
  };
  // Read across the cases, the file gives the number of parents, a family code and parameters for
  // each parent, the statistic with its own value if it has one, the sizes and the number of
  // samples. The size line has a place for each parent: "5 " for the first alone, " 8" for the
  // second alone, "5 10" for both.
  const Cas cas[] = {
      {"normal", [](BormaneRun&, Bormane&) {}, "-12345\r\n1\r\n3\r\n0 1\r\n1\r\n5 \r\n10000\r\n"},
      {"chi-square",
       [](BormaneRun& t, Bormane& w) {
         // Chi-square has no code of its own: it goes out as code 4, like the gamma, with scale 2
         // and shape half the degrees of freedom, here 5 / 2 = 2.5.
         t.Famille(w, 1, "kh2");
         w.Param1(1).SetText("5");
       },
       "-12345\r\n1\r\n4\r\n2 2.5\r\n1\r\n5 \r\n10000\r\n"},
      {"exponential",
       [](BormaneRun& t, Bormane& w) {
         t.Famille(w, 1, "Exp");
         w.Param2(1).SetText("2");
       },
       "-12345\r\n1\r\n2\r\n2 \r\n1\r\n5 \r\n10000\r\n"},
      {"gamma",
       [](BormaneRun& t, Bormane& w) {
         // The second box is written first: 3 and 0.5 give ".5 3". Numbers below 1 lose their
         // leading zero.
         t.Famille(w, 1, "Gamma");
         w.Param1(1).SetText("3");
         w.Param2(1).SetText("0.5");
       },
       "-12345\r\n1\r\n4\r\n.5 3\r\n1\r\n5 \r\n10000\r\n"},
      {"uniform",
       [](BormaneRun& t, Bormane& w) {
         // Bounds typed in reverse are put in order, in the file and, as checked below, in the
         // boxes.
         t.Famille(w, 1, "Uni");
         w.Param1(1).SetText("5");
         w.Param2(1).SetText("2");
       },
       "-12345\r\n1\r\n1\r\n2 5\r\n1\r\n5 \r\n10000\r\n"},
      {"parent 2 alone",
       [](BormaneRun&, Bormane& w) {
         w.CaseParente(2).SetValue(tk::vbChecked);
         w.CaseParente(1).SetValue(tk::vbUnchecked);
         w.NombreEntier(2).SetText("8");
       },
       "-12345\r\n1\r\n3\r\n0 1\r\n1\r\n 8\r\n10000\r\n"},
      {"both parents",
       [](BormaneRun& t, Bormane& w) {
         w.CaseParente(2).SetValue(tk::vbChecked);
         // The second parent's code and parameters follow the first's, ahead of the statistic. The
         // exponential has one parameter, and the blank after it stays.
         t.Famille(w, 2, "Exp");
         w.Param2(2).SetText("3");
         w.NombreEntier(2).SetText("10");
       },
       "-12345\r\n2\r\n3\r\n0 1\r\n2\r\n3 \r\n1\r\n5 10\r\n10000\r\n"},
      {"m/s", [](BormaneRun&, Bormane& w) { w.OptionStats(0).SetValue(true); },
       "-12345\r\n1\r\n3\r\n0 1\r\n3\r\nT 0\r\n5 \r\n10000\r\n"},
      {"t typed",
       [](BormaneRun&, Bormane& w) {
         // Statistic 3 takes a letter and a value. With the box unticked the typed 1.5 is sent
         // after T; in the next case the box stays ticked, F is sent and the typed value gives way
         // to 0.
         w.OptionStats(3).SetValue(true);
         w.CaseHypothese(0).SetValue(tk::vbUnchecked);
         w.TexteHypothese.SetText("1.5");
       },
       "-12345\r\n1\r\n3\r\n0 1\r\n3\r\nT 1.5\r\n5 \r\n10000\r\n"},
      {"t parent",
       [](BormaneRun&, Bormane& w) {
         w.OptionStats(3).SetValue(true);
         w.TexteHypothese.SetText("1.5");
       },
       "-12345\r\n1\r\n3\r\n0 1\r\n3\r\nF 0\r\n5 \r\n10000\r\n"},
      {"lower limit", [](BormaneRun&, Bormane& w) { w.OptionStats(4).SetValue(true); },
       "-12345\r\n1\r\n3\r\n0 1\r\n4\r\n.95\r\n5 \r\n10000\r\n"},
      {"upper limit",
       [](BormaneRun&, Bormane& w) {
         w.OptionStats(5).SetValue(true);
         w.ListeConfiance.SetListIndex(3);
       },
       "-12345\r\n1\r\n3\r\n0 1\r\n5\r\n.975\r\n5 \r\n10000\r\n"},
      {"50 samples", [](BormaneRun&, Bormane& w) { w.ListeTirages.SetText("50"); },
       "-12345\r\n1\r\n3\r\n0 1\r\n1\r\n5 \r\n100\r\n"},
      {"20000000 samples", [](BormaneRun&, Bormane& w) { w.ListeTirages.SetText("20000000"); },
       "-12345\r\n1\r\n3\r\n0 1\r\n1\r\n5 \r\n10000000\r\n"},
  };
  for (const Cas& c : cas) {
    Bormane& w = Ouvre();
    // Also removes !ESSAI.COO, so hand-written coordinates of another test cannot give this run a
    // histogram.
    Efface();
    c.prepare(*this, w);
    Tire(w);
    EXPECT_EQ(Recu(), c.fichier) << c.nom;
    EXPECT_EQ(Parametres(), c.fichier) << c.nom;
    if (std::string(c.nom) == "uniform") {
      EXPECT_EQ(w.Param1(1).Text(), "2");
      EXPECT_EQ(w.Param2(1).Text(), "5");
    }
    if (std::string(c.nom) == "50 samples") {
      // The number of samples is held between 100 and 10000000, and the box shows the number used,
      // not the 50 that was typed.
      EXPECT_EQ(w.ListeTirages.Text(), "100");
    }
    // The stand-in writes no coordinates: the reading reports it.
    EXPECT_EQ(MessagesMontres(), std::vector<std::string>{"calcul impossible|mémoire insuffisante?"}) << c.nom;
    // The expected files hold only for a case that starts from the default settings, so each one
    // opens and closes its own window.
    w.BoutonFermer.Click();
  }
}

// A folder that bears the parameter file's name makes the file impossible to write.
TEST_F(BormaneRun, UnwritableParameterFileStopsTheRun) {
  Bormane& w = Ouvre();
  Efface();
  fs::create_directory(vb::WorkingFile("!SAMPLR.TMP"));
  // With something inside, the folder also resists a plain delete, so the run cannot clear the way
  // for its file.
  fs::create_directory(vb::WorkingFile("!SAMPLR.TMP") + "/dedans");
  Tire(w);
  // The run ended before the library was called.
  EXPECT_EQ(Recu(), "");
  EXPECT_EQ(MessagesMontres(), std::vector<std::string>{"'Bormane': calcul impossible|problème..."});
  // Efface removes no folder that has content, so this one has to go here or it would block the
  // runs that follow.
  fs::remove_all(vb::WorkingFile("!SAMPLR.TMP"));
}

// Each refusal is checked in both languages for its message, for the box that takes the focus and
// for the absence of a parameter file.
TEST_F(BormaneRun, RefusalsInBothLanguages) {
  struct Cas {
    const char* nom;
    std::function<void(BormaneRun&, Bormane&)> prepare;
    // Title and text of the message, joined by a bar.
    const char *fr, *en;
    // The box that has the focus afterwards.
    std::function<tk::Control*(Bormane&)> focus;
  };
  const Cas cas[] = {
      {"chi-square 1.5",
       [](BormaneRun& t, Bormane& w) {
         t.Famille(w, 1, "kh2");
         w.Param1(1).SetText("1.5");
       },
       "entrée invalide|le nombre de degrés de liberté doit être au moins égal à 2",
       "invalid input|the degrees of freedom must be at least 2", [](Bormane& w) { return &w.Param1(1); }},
      {"gamma -0.5",
       [](BormaneRun& t, Bormane& w) {
         t.Famille(w, 1, "Gamma");
         w.Param1(1).SetText("-0.5");
       },
       "entrée invalide|le paramètre doit être au moins égal à 1", "invalid input|the parameter must be at least 1",
       [](Bormane& w) { return &w.Param1(1); }},
      {"uniform equal",
       [](BormaneRun& t, Bormane& w) {
         t.Famille(w, 1, "Uni");
         // Equal bounds leave an interval of no width and are refused, whereas reversed ones are
         // simply exchanged.
         w.Param1(1).SetText("2");
         w.Param2(1).SetText("2");
       },
       "entrée invalide|paramètres de la distribution", "invalid input|parameters of the distribution",
       [](Bormane& w) { return &w.Param1(1); }},
      {"size 2 with s",
       [](BormaneRun&, Bormane& w) {
         w.CaseParente(2).SetValue(tk::vbChecked);
         w.NombreEntier(2).SetText("2");
         // Both sizes are too small, and the focus is expected on the first. Size 2 is refused for
         // this statistic, while the mean, tried after the loop, accepts 1 and 2.
         w.NombreEntier(1).SetText("2");
         w.OptionStats(2).SetValue(true);
       },
       "calcul impossible|l'effectif doit être au moins égal à 3",
       "unable to compute|the sample size must be at least 3", [](Bormane& w) { return &w.NombreEntier(1); }},
  };
  for (int16_t langue : {0, 1})
    for (const Cas& c : cas) {
      Bormane& w = Ouvre(langue);
      Efface();
      c.prepare(*this, w);
      // Comes after the preparation, so that only what the run itself shows is compared.
      tkt::Clear();
      Tire(w);
      EXPECT_EQ(MessagesMontres(), std::vector<std::string>{langue == 0 ? c.fr : c.en}) << c.nom;
      EXPECT_EQ(tk::ActiveControl(), c.focus(w)) << c.nom;
      // Holds because Efface removed the file beforehand: a refusal must come before anything is
      // written.
      EXPECT_FALSE(fs::exists(vb::WorkingFile("!SAMPLR.TMP"))) << c.nom;
      // The minus sign is gone from the box; the 0.5 left is still below the least value of 1,
      // hence the refusal.
      if (std::string(c.nom) == "gamma -0.5") {
        EXPECT_EQ(w.Param1(1).Text(), "0.5");
      }
      w.BoutonFermer.Click();
    }
  // The mean takes sizes 1 and 2.
  Bormane& w = Ouvre();
  Efface();
  w.CaseParente(2).SetValue(tk::vbChecked);
  w.NombreEntier(1).SetText("1");
  w.NombreEntier(2).SetText("2");
  Tire(w);
  EXPECT_EQ(Recu(), "-12345\r\n2\r\n3\r\n0 1\r\n3\r\n0 1\r\n1\r\n1 2\r\n10000\r\n");
  // Without the library: the window's name before the title, no histogram window.
  SetSamplrFolder(work_.path().toStdString());
  tkt::Clear();
  const Vu v = Tire(w);
  EXPECT_FALSE(v.ouverte);
  EXPECT_EQ(MessagesMontres(), std::vector<std::string>{"'Bormane': calcul impossible|problème..."});
}

// A coordinates file: N, the moments, the extremes, then the class pairs.
std::string Coordonnees(int32_t N, const std::vector<std::pair<double, double>>& classes) {
  std::ostringstream s;
  // The tests read 0.5 and 0.25 back as MoyObs and EtyObs, and 0 and 1 as Mini and Maxi. These are
  // fixed and do not follow from the classes passed in.
  s << N << " 20\n0.5 0.25\n0.1 0\n0 1\n0 0\n";
  for (const auto& [x, n] : classes) s << x << " " << n << "\n";
  return s.str();
}

TEST_F(BormaneRun, ReadingHandWrittenCoordinates) {
  // The counts add up to 100, not to the 5000 samples announced. The frequencies must still sum to
  // 1, so they are shares of the counts read: 10 / 100 = 0.1, where dividing by 5000 would make
  // the sum 0.02.
  const std::vector<std::pair<double, double>> classes = {{0.1, 10}, {0.3, 30}, {0.5, 30}, {0.7, 20}, {0.9, 10}};
  Bormane& w = Ouvre();
  Efface();
  // This file is what gives the run its coordinates; without it the same library leaves the
  // reading with nothing to show.
  Ecrit(vb::WorkingFile("!ESSAI.COO"), Coordonnees(5000, classes));
  Vu v = Tire(w);
  ASSERT_TRUE(v.ouverte);
  EXPECT_EQ(v.classes, 5);
  EXPECT_EQ(v.colonnes, 2);
  EXPECT_NEAR(v.somme, 1, 1e-12);
  // The box takes the number announced in the coordinates, whatever was asked for.
  EXPECT_EQ(w.ListeTirages.Text(), "5000");
  // rfind from position 0 tests whether the title begins with this text.
  EXPECT_EQ(v.QA1.rfind("5000 échantillons dans ", 0), 0u) << v.QA1;
  EXPECT_EQ(v.QA1.substr(v.QA1.size() - 7), "# (n=5)") << v.QA1;
  EXPECT_EQ(v.NumCourbe, 1);
  EXPECT_EQ(v.XM21, 0);
  EXPECT_EQ(v.XM22, 0);
  EXPECT_TRUE(MessagesMontres().empty());

  // m/s with n = 25: everything read is multiplied by 0.2.
  w.NombreEntier(1).SetText("25");
  // The library is asked for Student's t with hypothesis 0, that is m / (s / sqrt(n)). Dividing by
  // sqrt(25) gives m/s, so the mean 0.5 becomes 0.1, the deviation 0.25 becomes 0.05 and the upper
  // extreme 1 becomes 0.2.
  w.OptionStats(0).SetValue(true);
  v = Tire(w);
  EXPECT_NEAR(v.Mini, 0, 1e-12);
  EXPECT_NEAR(v.Maxi, 0.2, 1e-12);
  EXPECT_NEAR(v.MoyObs, 0.1, 1e-12);
  EXPECT_NEAR(v.EtyObs, 0.05, 1e-12);
  // The simulator window keeps the mean after the scaling, as the histogram does.
  EXPECT_NEAR(w.MoyenneSimulee, 0.1, 1e-12);

  // Student's t against the parent mean names the window.
  w.OptionStats(3).SetValue(true);
  v = Tire(w);
  EXPECT_EQ(v.KK, "statistique du test de student t (H{0#: moyenne parente)");
  // The caption stops before the parenthesis, so the index marks of the label do not reach it; the
  // blank before the parenthesis stays.
  EXPECT_EQ(v.caption, "'Bormane 1' - statistique du test de student t ");

  // Two parents are joined.
  w.OptionStats(1).SetValue(true);
  w.CaseParente(2).SetValue(tk::vbChecked);
  v = Tire(w);
  EXPECT_NE(v.QA1.find("# et "), std::string::npos) << v.QA1;
  // One parent gives 1 here, as checked above, and two give 0.
  EXPECT_EQ(v.NumCourbe, 0);

  // More than 1000 pairs or an empty file: no window.
  std::vector<std::pair<double, double>> trop;
  // 1001 pairs, one more than the reading accepts.
  for (int j = 0; j < 1001; ++j) trop.push_back({j * 0.001, 1});
  for (const std::string& texte : {Coordonnees(5000, trop), std::string()}) {
    Ecrit(vb::WorkingFile("!ESSAI.COO"), texte);
    tkt::Clear();
    v = Tire(w);
    EXPECT_FALSE(v.ouverte);
    EXPECT_EQ(MessagesMontres(), std::vector<std::string>{"calcul impossible|mémoire insuffisante?"});
  }
}

// The mean of five standard normals is normal with mean 0 and deviation 1 / sqrt(5) = 0.447214, so
// a real run can be held against a known law.
TEST_F(BormaneRun, RealRunOfMeansOfFiveStandardNormals) {
  SetSamplrFolder(TARVO_BIN_DIR);
  Bormane& w = Ouvre();
  Efface();
  std::vector<double> frequences, theorie;
  int32_t N = 0;
  const Vu v = Tire(w, [&](EchantillonsDensite& h) {
    for (int j = 1; j <= h.Classes.Points(); ++j) {
      frequences.push_back(h.Classes(j, 1));
      // Without a theoretical column -1 is stored; the check on colonnes then ends the test before
      // the value enters the chi-square.
      theorie.push_back(h.Classes.Courbes() >= 2 ? h.Classes(j, 2) : -1);
    }
    N = int32_t(vb::Val(w.ListeTirages.Text()));
    QDir().mkpath(DossierImages());
    h.outer()->grab().save(QString(DossierImages()) + "/bormane_run_histogram.png");
    // Typed while the histogram is open; its unload hands the decimals back to the simulator
    // window, which the last two checks look for.
    h.Decimales.SetText("5");
  });
  ASSERT_TRUE(v.ouverte);
  EXPECT_EQ(N, 10000);
  EXPECT_NEAR(v.somme, 1, 1e-12);
  // Five standard errors: 1/sqrt(5)/sqrt(10000) for the mean, about sd/sqrt(2N) for the sd.
  EXPECT_NEAR(v.MoyObs, 0, 0.03);
  // Five standard errors come to 5 * 0.447214 / sqrt(20000), about 0.016, within the 0.02 allowed.
  // For the mean they come to about 0.022, within 0.03.
  EXPECT_NEAR(v.EtyObs, 0.447214, 0.02);
  ASSERT_EQ(v.colonnes, 2);
  // Pearson's chi-square of the counts against N times the class probabilities,
  // classes pooled until each expects at least 5.
  double khi2 = 0, observe = 0, attendu = 0;
  int cellules = 0;
  for (size_t j = 0; j < frequences.size(); ++j) {
    observe += N * frequences[j];
    attendu += N * theorie[j];
    // Classes expecting 2, 2 and 3 form one cell of 7 and add a single term. The last class closes
    // its cell whatever it expects, so that no count is left out.
    if (attendu >= 5 || j + 1 == frequences.size()) {
      khi2 += (observe - attendu) * (observe - attendu) / attendu;
      ++cellules;
      observe = attendu = 0;
    }
  }
  // The 0.9999 quantile by Wilson and Hilferty, z(0.9999) = 3.719016 (published normal tables).
  const double nu = cellules - 1, a = 2 / (9 * nu);
  // One degree of freedom is lost to the fixed total. With 20 cells nu is 19 and the limit about
  // 51.1; a correct simulator exceeds such a limit about once in ten thousand samples.
  EXPECT_LT(khi2, nu * std::pow(1 - a + 3.719016 * std::sqrt(a), 3)) << cellules << " cells";
  // The histogram window's decimals come back.
  EXPECT_EQ(w.Decimales.Text(), "5");
  EXPECT_EQ(w.NombreDecimales, 5);
}

// Ten million means of 30 values (some twenty seconds) stopped by the Stop
// button of the progress window: the window shows after 300 ms with the
// windows behind it disabled, the run ends at once, and the simulator window
// is left as the last complete run left it, with no message; the next run
// goes to its end.
TEST_F(BormaneRun, ARealRunStoppedFromItsProgressWindow) {
  using Horloge = std::chrono::steady_clock;
  using Ms = std::chrono::duration<double, std::milli>;
  SetSamplrFolder(TARVO_BIN_DIR);
  for (int16_t langue : {0, 1}) {
    Bormane& w = Ouvre(langue);
    Efface();
    w.NombreEntier(1).SetText("30");
    // A complete run comes first, because its mean is the value that the stopped run must leave in
    // place.
    ASSERT_TRUE(Tire(w).ouverte);
    const double moyenne = w.MoyenneSimulee;
    w.ListeTirages.SetText("10000000");
    const std::string tirages = w.ListeTirages.Text(), taille = w.NombreEntier(1).Text();

    struct Observe {
      // A time point still at its default means that the event has not happened.
      Horloge::time_point montre, clic;
      bool desactivees = false, histogramme = false;
      std::string boutons;
    } o;
    QTimer sonde;
    sonde.setInterval(10);
    QObject::connect(&sonde, &QTimer::timeout, [&] {
      // Looked at on every tick: a histogram opened by mistake would be modal and hold the test
      // up, so it is noted and closed.
      if (FeuilleEchantillonsDensite().Loaded()) {
        o.histogramme = true;
        FeuilleEchantillonsDensite().Fermer_Click();
      }
      Tirages& p = FenetreTirages();
      // Once montre is set the rest is skipped, so Stop is clicked once.
      if (o.montre != Horloge::time_point() || !p.Loaded() || !p.Visible()) return;
      o.montre = Horloge::now();
      // Has to be read while the progress window is up, since both windows must be enabled again
      // afterwards.
      o.desactivees = !w.Enabled() && !f_.Enabled();
      o.boutons = p.BoutonStopper.Caption() + " " + p.BoutonAnnuler.Caption();
      QDir().mkpath(DossierImages());
      f_.outer()->grab().save(QString(DossierImages()) + "/bormane_stop_" + QString::number(langue) + ".png");
      p.outer()->grab().save(QString(DossierImages()) + "/bormane_stop_progress_" + QString::number(langue) +
                             ".png");
      auto* stop = qobject_cast<QAbstractButton*>(p.BoutonStopper.widget());
      // Stamps the moment the click is delivered, not the moment it is queued.
      QObject::connect(stop, &QAbstractButton::clicked, [&o] { o.clic = Horloge::now(); });
      // Queued, so this handler returns to the event loop before the button acts.
      QMetaObject::invokeMethod(stop, "click", Qt::QueuedConnection);
    });
    sonde.start();
    tkt::Clear();
    const Horloge::time_point debut = Horloge::now();
    // Not through Tire, whose watch would take a histogram as the expected outcome; the probe does
    // the watching here.
    w.BoutonTirer_Click();
    const Horloge::time_point fin = Horloge::now();
    sonde.stop();

    // Both events must have happened before the durations are worked out; a default time point
    // would make them meaningless.
    ASSERT_NE(o.montre, Horloge::time_point()) << langue;
    ASSERT_NE(o.clic, Horloge::time_point()) << langue;
    const double avantFenetre = Ms(o.montre - debut).count(), apresClic = Ms(fin - o.clic).count();
    std::printf("progress window after %.0f ms, run ended %.1f ms after the click\n", avantFenetre, apresClic);
    // The probe sees the window at or after its showing, so the measured delay can be longer than
    // the real one but not shorter.
    EXPECT_GE(avantFenetre, 300) << langue;
    // Ten million draws take far longer; the bound is loose so that a loaded
    // machine's scheduling does not pass for a stop that was not heard.
    EXPECT_LT(apresClic, 2000) << langue;
    EXPECT_TRUE(o.desactivees) << langue;
    EXPECT_EQ(o.boutons, langue == 0 ? "&Stopper &Annuler" : "&Stop &Cancel");
    EXPECT_FALSE(o.histogramme) << langue;
    EXPECT_FALSE(FenetreTirages().Loaded()) << langue;
    EXPECT_TRUE(w.Enabled()) << langue;
    EXPECT_TRUE(f_.Enabled()) << langue;
    EXPECT_EQ(ArretTirage, 0) << langue;
    EXPECT_EQ(tk::MousePointer(), tk::vbDefault) << langue;
    EXPECT_TRUE(MessagesMontres().empty()) << langue;
    EXPECT_EQ(w.ListeTirages.Text(), tirages) << langue;
    EXPECT_EQ(w.NombreEntier(1).Text(), taille) << langue;
    // Compared exactly, because the value must be left alone and not computed again.
    EXPECT_EQ(w.MoyenneSimulee, moyenne) << langue;
    // An empty file is accepted as well as none. Existence is tested first because file_size
    // raises an error for a file that does not exist.
    EXPECT_FALSE(fs::exists(vb::WorkingFile("!SAMPLR.COO")) && fs::file_size(vb::WorkingFile("!SAMPLR.COO")) > 0);

    // A short run in the same window shows that nothing of the stop carries over to the next draw.
    w.ListeTirages.SetText("10000");
    EXPECT_TRUE(Tire(w).ouverte) << langue;
    EXPECT_TRUE(MessagesMontres().empty()) << langue;
    w.BoutonFermer.Click();
  }
}

}  // namespace
