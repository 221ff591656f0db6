// A data file opened in the data window offscreen, timed until the window
// answers the user, in a child process per round so that the peak memory is its own:
// 750,000, 1,500,000 and 3,000,000 rows of 10 numbers (about 54, 108 and
// 216 MB). The time and the memory should grow as the file does.
#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <cstdio>
#include <string>

#include "app/data/windows/data_window.h"
#include "app/data/workbook/bench/numeric_workbook.h"
#include "app/mainwindow/window_model.h"
#include "app/platform/toolkit/error_reports.h"
#include "app/platform/toolkit/settings.h"
#include "app/texts/interface_words.h"
#include "testing/bench_folder.h"
#include "testing/event_loop_answer.h"

namespace {

const BenchFolder& Dossier() {
  static const BenchFolder folder("tarvo_bench_data");
  return folder;
}

// A file of this many rows of ten numbers of three decimals, 72 bytes a row.
std::string Fichier(long rows) {
  const std::string path = (Dossier() / ("d" + std::to_string(rows) + ".don")).string();
  std::FILE* out = std::fopen(path.c_str(), "wb");
  if (!out) return {};
  char line[128];
  for (long r = 0; r < rows; ++r) {
    int n = 0;
    for (int c = 0; c < 10; ++c) n += std::snprintf(line + n, sizeof line - size_t(n), "%6.3f ", double((r * 7 + c * 13) % 99991) / 1000.0);
    line[n++] = '\r';
    line[n++] = '\n';
    std::fwrite(line, 1, size_t(n), out);
  }
  return std::fclose(out) == 0 ? path : std::string();
}

// Opens the file in a data window as the main window's opener does; the
// seconds it took, or a negative value when the window did not show it.
double Ouvre(const std::string& path) {
  if (qgetenv("QT_QPA_PLATFORM").isEmpty()) qputenv("QT_QPA_PLATFORM", "offscreen");
  int argc = 1;
  char name[] = "data_file_bench";
  char* argv[] = {name, nullptr};
  QApplication application(argc, argv);
  tarvo::tk::InstallErrorReports();
  QTemporaryDir settings, work;
  tarvo::tk::SetSettingsFolder(settings.path().toStdString());
  qputenv("TARVO_WORKDIR", work.path().toUtf8());
  Langue = 1;
  MotImpossible = "impossible";
  InitialiseMotsDefaut();
  InstalleFenetresDonnees();
  DimensionneTablesFenetres();
  const auto start = std::chrono::steady_clock::now();
  OuvreNouvelleFenetre("D", -1);
  auto& w = static_cast<KDVData&>(FenetresDonnees(NumeroDonnees));
  w.OuvrirFichier(0, Dossier().string(), path);
  w.Show();
  AttendReponse();
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  // Read back, a text of hundreds of megabytes would count its own copies.
  const bool shown = w.Fichier == path && w.DonneesModifiees == 0 && w.Caption().find(path) != std::string::npos;
  w.Unload();
  return shown ? seconds : -1;
}

void DataFileOpening(benchmark::State& state) {
  const std::string path = Fichier(long(state.range(0)));
  if (path.empty()) {
    state.SkipWithError("the data file could not be written");
    return;
  }
  double peak = 0;
  for (auto _ : state) {
    rusage usage;
    double seconds = 0;
    const bool done = ResultInChild(
        [&](double& own) {
          own = Ouvre(path);
          return own >= 0;
        },
        seconds, usage);
    if (!done) {
      state.SkipWithError("the file was not shown");
      return;
    }
    state.SetIterationTime(seconds);
    peak = std::max(peak, double(usage.ru_maxrss) / 1024.0);
  }
  state.counters["file_MB"] = double(std::filesystem::file_size(path)) / 1e6;
  state.counters["peak_MB"] = peak;
}
BENCHMARK(DataFileOpening)->Arg(750000)->Arg(1500000)->Arg(3000000)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

}  // namespace
