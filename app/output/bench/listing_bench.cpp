// The output window opening an engine listing offscreen, timed until it
// answers the user with its text laid out whole: listings of 1,000, 2,000,
// 4,000 and 8,000 pages (about 1.2, 2.4, 4.9 and 9.8 MB) with the banner, a
// header, a title and an inference per page. The time should grow as the
// listing does.
#include <QApplication>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "app/mainwindow/window_model.h"
#include "app/output/output_seams.h"
#include "app/output/output_window.h"
#include "app/platform/toolkit/error_reports.h"
#include "app/platform/toolkit/settings.h"
#include "app/support/file_kinds.h"
#include "app/texts/interface_words.h"
#include "engine/analyses/banner_marks.h"
#include "testing/bench_folder.h"
#include "testing/event_loop_answer.h"

namespace {

const BenchFolder& Dossier() {
  static const BenchFolder folder("tarvo_bench_listing");
  return folder;
}

// The static initializer runs its set-up on the first call only, so each benchmark size can call
// this and share one application.
void Prepare() {
  // Static because QApplication keeps referring to argc and argv for as long as it lives.
  static int argc = 1;
  static char nom[] = "listing_bench";
  static char* argv[] = {nom, nullptr};
  static QApplication* application = [] {
    // The platform is chosen while the application is constructed, so this must come first; a
    // value already set in the environment is respected.
    if (qgetenv("QT_QPA_PLATFORM").isEmpty()) qputenv("QT_QPA_PLATFORM", "offscreen");
    auto* a = new QApplication(argc, argv);
    tarvo::tk::InstallErrorReports();
    tarvo::tk::SetSettingsFolder((Dossier() / "settings").string());
    qputenv("TARVO_WORKDIR", QByteArray::fromStdString(Dossier().string()));
    Langue = 1;
    MotImpossible = "impossible";
    InitialiseMotsDefaut();
    InitialiseTablesFichiers();
    InstalleFenetresSorties();
    DimensionneTablesFenetres();
    // A fixed date keeps the output independent of the day of the run.
    DateCourteSorties = [] { return std::string("01/02/27"); };
    return a;
  }();
  (void)application;
}

// A listing of this many pages of about 1,400 bytes each.
std::string Listing(int pages) {
  const std::string path = (Dossier() / ("r" + std::to_string(pages) + ".out")).string();
  std::string text = " " + std::string(tarvo::banner::kLogoTopRow) + "\r\n  " +
                     std::string(tarvo::banner::kLogoLastRow) + "\r\n  \r\n           Programme:  " +
                     std::string(tarvo::banner::kClosingWord) + "\r\n";
  // The longest line formatted here is a group line, 56 bytes with its line end, so it fits;
  // snprintf would cut a longer one.
  char line[96];
  for (int p = 1; p <= pages; ++p) {
    std::snprintf(line, sizeof line, "\fPage%5d - ZEP    15/12/26\r\n", p);
    text += line;
    text += "COMM one-way analysis\r\nProblem " + std::to_string(p) + "\r\n";
    for (int k = 0; k < 20; ++k) {
      std::snprintf(line, sizeof line, "  group %2d   mean %10.4f   sd %9.4f   n %6d\r\n", k, 12.5 + k, 3.25, 40 + k);
      text += line;
    }
    // The remainder keeps the number at three digits: page 1000 gives "@000".
    std::snprintf(line, sizeof line, "@%03d  Bayesian inference on delta\r\n", p % 1000);
    text += line;
  }
  // Binary mode keeps the "\r\n" pairs as written, and the temporary stream closes at the end of
  // the statement, so the file is complete before its path is returned.
  std::ofstream(path, std::ios::binary) << text;
  return path;
}

void ListingOpening(benchmark::State& state) {
  Prepare();
  const std::string path = Listing(int(state.range(0)));
  OuvreNouvelleFenetre("S", -1);
  auto& w = static_cast<Sortie&>(FenetresSorties(NumeroSortie));
  // Only the opening and the wait for an answer are timed; writing the listing and creating the
  // window come before, the counters after.
  for (auto _ : state) {
    w.OuvreFichierVisualiser(path, "r.out", "V", path, false);
    AttendReponse();
  }
  state.counters["pages"] = double(w.VaPage.ListCount());
  state.counters["MB"] = double(w.Out.Text().size()) / 1e6;
  w.SortiesEnregistrees = true;
  w.Unload();
}
BENCHMARK(ListingOpening)->Arg(1000)->Arg(2000)->Arg(4000)->Arg(8000)->Iterations(2)->Unit(benchmark::kSecond);

}  // namespace
