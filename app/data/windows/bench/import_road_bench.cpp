// The road of a workbook through the import window offscreen, in a child
// process per round: the numeric table of 100,000 records of 50 fields read
// and shown in the grid, converted with its preview loaded, then saved and
// opened in a data window. Each stage's wall time, CPU time and the peak
// memory reached by its end.
#include <QApplication>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <string>

#include "app/data/windows/data_window.h"
#include "app/data/windows/database_access.h"
#include "app/data/windows/import_window.h"
#include "app/data/workbook/bench/numeric_workbook.h"
#include "app/mainwindow/options.h"
#include "app/platform/toolkit/error_reports.h"
#include "app/support/file_kinds.h"
#include "app/mainwindow/window_model.h"
#include "app/platform/runtime/library_loader.h"
#include "app/platform/toolkit/dialogs.h"
#include "app/platform/toolkit/settings.h"
#include "app/support/file_operations.h"
#include "app/texts/interface_words.h"

namespace tk = tarvo::tk;

namespace {

struct Mark {
  double wall = 0, cpu = 0, peakMB = 0;
};
// Start, preview shown, conversion and its preview text, data window opened.
using Marks = std::array<Mark, 4>;

Mark Now() {
  rusage usage;
  ::getrusage(RUSAGE_SELF, &usage);
  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
  return {wall, Seconds(usage.ru_utime) + Seconds(usage.ru_stime), double(usage.ru_maxrss) / 1024.0};
}

// The whole road in this process; false when a stage did not end as it should.
bool Road(const std::string& workbook, Marks& marks) {
  if (qgetenv("QT_QPA_PLATFORM").isEmpty()) qputenv("QT_QPA_PLATFORM", "offscreen");
  int argc = 1;
  char name[] = "import_road_bench";
  char* argv[] = {name, nullptr};
  QApplication application(argc, argv);
  tarvo::tk::InstallErrorReports();
  QTemporaryDir settings, work, folder;
  tk::SetSettingsFolder(settings.path().toStdString());
  qputenv("TARVO_WORKDIR", work.path().toUtf8());
  Langue = 0;
  MotImpossible = "impossible";  // the main window's captions set it at start-up
  InitialiseMotsDefaut();
  InstalleFenetresDonnees();
  MaxFenetresDonnees = 3;
  DimensionneTablesFenetres();
  InitialiseTablesFichiers();
  // The main window's opener, without the main window.
  ServicesImport.OuvreFichierDonnees = [](const std::string& file, int16_t isNew) {
    OuvreNouvelleFenetre("D", -1);
    static_cast<KDVData&>(FenetresDonnees(NumeroDonnees)).OuvrirFichier(isNew, ExtraitDossier(file), file);
  };
  const std::string target = folder.path().toStdString() + "/table.don";
  tk::Form principale("frmMdi");
  bool converted = false;
  QTimer attente;
  attente.setInterval(0);
  QObject::connect(&attente, &QTimer::timeout, [&] {
    KDVDataBase& w = FenetreImport();
    if (!w.Loaded() || !w.Visible()) return;
    attente.stop();
    QApplication::processEvents();
    marks[1] = Now();
    w.BoutonImporter.Click();
    w.OK.Click();
    QApplication::processEvents();
    marks[2] = Now();
    converted = w.BoutonEnregistrer.Enabled();
    tk::testing::QueueFileAnswer({false, target, 1});
    w.BoutonEnregistrer.Click();
    QApplication::processEvents();
    marks[3] = Now();
    if (w.Loaded()) w.Unload();
  });
  std::string file = workbook;
  marks[0] = Now();
  attente.start();
  ImporteBaseDonnees(principale, 3, file);
  return converted && NumeroDonnees > 0 && marks[3].wall > 0;
}

void ImportRoad(benchmark::State& state) {
  // The readers' library from the build's program folder.
  tarvo::SetLibraryFolder(TARVO_BIN_DIR);
  const std::string& path = NumericWorkbook();
  if (path.empty()) {
    state.SkipWithError("the workbook could not be written");
    return;
  }
  Marks sum{};
  int rounds = 0;
  for (auto _ : state) {
    rusage usage;
    Marks marks{};
    if (!ResultInChild([&](Marks& own) { return Road(path, own); }, marks, usage)) {
      state.SkipWithError("the road was not run to its end");
      return;
    }
    state.SetIterationTime(marks[3].wall - marks[0].wall);
    for (size_t i = 1; i < marks.size(); ++i) {
      sum[i].wall += marks[i].wall - marks[i - 1].wall;
      sum[i].cpu += marks[i].cpu - marks[i - 1].cpu;
      sum[i].peakMB = std::max(sum[i].peakMB, marks[i].peakMB);
    }
    ++rounds;
  }
  const char* stages[] = {"", "preview", "conversion", "data_window"};
  for (size_t i = 1; i < sum.size(); ++i) {
    state.counters[std::string(stages[i]) + "_s"] = sum[i].wall / rounds;
    state.counters[std::string(stages[i]) + "_cpu_s"] = sum[i].cpu / rounds;
    state.counters[std::string(stages[i]) + "_peak_MB"] = sum[i].peakMB;
  }
}
BENCHMARK(ImportRoad)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

}  // namespace
