// The distribution window computing offscreen on one core: a fresh standard
// normal p(x) curve (target under 50 ms) and a 5000-row table of its
// distribution function (target under 1 s).
#include <QApplication>
#include <benchmark/benchmark.h>

#include "app/distributions/codes/distribution_codes.h"
#include "app/distributions/special/elemfn_library.h"
#include "app/distributions/special/sfcore_library.h"
#include "app/explorer/windows/distribution_calculation.h"
#include "app/explorer/windows/distribution_window.h"
#include "app/platform/toolkit/controls.h"
#include "app/platform/toolkit/error_reports.h"
#include "app/platform/toolkit/menus.h"

namespace tk = tarvo::tk;

namespace {

// One window showing the standard normal, made once.
Orvique& Fenetre() {
  // QApplication keeps a reference to argc and uses argv for as long as it lives, so these are
  // static.
  static int argc = 1;
  static char nom[] = "distribution_window_bench";
  static char* argv[] = {nom, nullptr};
  static QApplication* application = [] {
    // Offscreen unless the environment already names a platform, so the bench runs without a
    // display.
    if (qgetenv("QT_QPA_PLATFORM").isEmpty()) qputenv("QT_QPA_PLATFORM", "offscreen");
    auto* a = new QApplication(argc, argv);
    tarvo::tk::InstallErrorReports();
    return a;
  }();
  (void)application;
  static Orvique* fenetre = [] {
    SetElemfnFolder(TARVO_BIN_DIR);
    SetSfcoreFolder(TARVO_BIN_DIR);
    InitialiseCodesDistributions();
    // Installs the object that carries out the calculations, so it comes before the window that
    // will ask for them.
    InstalleFenetresDistributions();
    auto* w = new Orvique();
    w->Show();
    w->Move(0, 0, 24000, 9000);
    // ChangeLaDistribution takes a menu element, so one is made up here with the caption and tag
    // of the law.
    static tk::Form porteur("PorteurMenu", tk::FormKind::Dialog);
    static tk::Menu element(&porteur, "ElementNormale");
    element.SetCaption("Normal - Standard");
    element.SetTag("nor");
    w->ChangeLaDistribution(element);
    // A suspended calculation returns at once and clears the flag, which would leave the first
    // measured run empty.
    w->CalculSuspendu = 0;
    return w;
  }();
  return *fenetre;
}

void CourbeNormale(benchmark::State& state) {
  Orvique& w = Fenetre();
  w.CaseTable.SetValue(tk::vbUnchecked);
  w.InfSup(1).SetValue(true);
  w.Lim(1).SetValue(true);
  w.Limite(1).SetText("1");
  for (auto _ : state) {
    // Clearing inside the loop makes each run start afresh; its cost is part of the measured time.
    w.EffaceResultats(-1);
    w.CalculeLaDistribution(0);
  }
  // Item 0 is a filler and no point of the curve.
  state.counters["points"] = double(w.ValeursLecture.size() - 1);
}
BENCHMARK(CourbeNormale)->Unit(benchmark::kMillisecond);

void Table5000(benchmark::State& state) {
  Orvique& w = Fenetre();
  w.CaseTable.SetValue(tk::vbChecked);
  w.InfSup(1).SetValue(true);
  w.Limite(1).SetText("0");
  w.Limite(2).SetText("1");
  // 0 to 1 by 0.0001 asks for 10001 rows, so the table stops at its cut of 5000.
  w.Limite(0).SetText("0.0001");
  for (auto _ : state) w.CalculeLaDistribution(0);
  // The list opens with the notation and the header, two lines that are no rows.
  state.counters["rows"] = double(w.ListePlus.ListCount() - 2);
}
BENCHMARK(Table5000)->Unit(benchmark::kMillisecond);

}  // namespace
