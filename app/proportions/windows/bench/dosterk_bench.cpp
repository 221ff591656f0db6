// One posterior analysis of the difference of two proportions with 90
// integration points, and one analysis of the implications design, each with
// its curve, in a proportions window of a headless main window.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTemporaryDir>
#include <QTimer>

#include "app/distributions/special/elemfn_library.h"
#include "app/distributions/special/sfcore_library.h"
#include "app/mainwindow/main_window.h"
#include "app/mainwindow/start_dialog.h"
#include "app/mainwindow/window_model.h"
#include "app/platform/toolkit/error_reports.h"
#include "app/platform/toolkit/settings.h"
#include "app/proportions/windows/dosterk.h"
#include "app/support/number_display.h"

namespace tk = tarvo::tk;

namespace {

Dosterk* Fenetre() {
  static QTemporaryDir reglages, travail;
  static frmMdi f;
  static Dosterk* w = nullptr;
  if (w) return w;
  SetSfcoreFolder(TARVO_BIN_DIR);
  SetElemfnFolder(TARVO_BIN_DIR);
  tk::SetSettingsFolder(reglages.path().toStdString());
  qputenv("TARVO_WORKDIR", travail.path().toUtf8());
  InstalleFenetresProportions();
  QTimer::singleShot(0, [] { DialogueAstuces().BoutonOK.Click(); });
  f.Load();
  FenetresProportions.Recree();
  OuvreNouvelleFenetre("P", 0);
  w = dynamic_cast<Dosterk*>(tk::FormOf(f.mdiArea()->currentSubWindow()->widget()));
  return w;
}

void Comptes(Dosterk& w, const std::array<const char*, 4>& d, const std::array<const char*, 4>& a) {
  for (int i = 1; i <= 4; ++i) {
    w.valeurD(i).SetText(d[size_t(i - 1)]);
    w.valeurI(i).SetText(a[size_t(i - 1)]);
  }
}

void Difference(benchmark::State& state) {
  Dosterk& w = *Fenetre();
  w.OptionPlan(2).SetValue(true);
  Comptes(w, {"3", "7", "5", "5"}, {"1", "1", "1", "1"});
  w.OptionInfG(5).SetValue(true);
  w.PointsIntegre.SetValue(0);
  w.OptionLimite(0).SetValue(true);
  w.Limite(1).SetText("0");
  for (auto _ : state) {
    w.NouvelleCourbe = -1;
    std::string enonce;
    w.calcul(enonce);
    benchmark::DoNotOptimize(enonce);
  }
  state.counters["P"] = LitNombre(w.Probabilite);
}
BENCHMARK(Difference)->Unit(benchmark::kMillisecond);

void Implications(benchmark::State& state) {
  Dosterk& w = *Fenetre();
  w.OptionPlan(4).SetValue(true);
  Comptes(w, {"10", "2", "3", "5"}, {"0", "0", "0", "0"});
  w.OptionLimite(0).SetValue(true);
  w.Limite(1).SetText("0.5");
  for (auto _ : state) {
    w.NouvelleCourbe = -1;
    w.calculImpli();
  }
  state.counters["P"] = LitNombre(w.Probabilite);
}
BENCHMARK(Implications)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (qgetenv("QT_QPA_PLATFORM").isEmpty()) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  tarvo::tk::InstallErrorReports();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
