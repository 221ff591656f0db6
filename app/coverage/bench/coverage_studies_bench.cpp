// The long work of the coverage study windows: one value of a of the
// hypergeometric coherence table at a population of 1001 (501 exact
// intervals, then the pending events let through as the window does), and
// the strata simulation of one stratum with 100000 draws; the coverage
// window's grid of the binomial proportion (0.01 to 0.99, 501 points) for
// Clopper-Pearson at every size from 1 to 100.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "app/coverage/coherence_tables.h"
#include "app/coverage/coverage_dispatch.h"
#include "app/coverage/poisson_strata.h"
#include "app/distributions/codes/distribution_codes.h"
#include "app/distributions/special/elemfn_library.h"
#include "app/distributions/special/poiscalc_library.h"
#include "app/distributions/special/sfcore_library.h"
#include "app/platform/toolkit/application.h"
#include "app/platform/toolkit/error_reports.h"

namespace {

void Bibliotheques() {
  SetSfcoreFolder(TARVO_BIN_DIR);
  SetElemfnFolder(TARVO_BIN_DIR);
  SetPoiscalcFolder(TARVO_BIN_DIR);
  InitialiseCodesDistributions();
}

void HypergeometricRow(benchmark::State& state) {
  Bibliotheques();
  size_t taille = 0;
  for (auto _ : state) {
    const std::string rangs = RangsHypergeometriques(CataloguesIntervalles(), 1, 500, 1001, 0.025);
    tarvo::tk::DoEvents();
    taille = rangs.size();
    benchmark::DoNotOptimize(taille);
  }
  state.counters["bytes"] = double(taille);
}
BENCHMARK(HypergeometricRow)->Unit(benchmark::kMillisecond);

void StrataSimulation(benchmark::State& state) {
  Bibliotheques();
  const std::vector<StratePoisson> un{{0.175, 20, 0, 0}};
  for (auto _ : state) {
    AvisCalcul avis;
    const std::string t = SimulationStrates(3, un, 100000, 0.025, 0, avis).texte;
    benchmark::DoNotOptimize(t);
  }
}
BENCHMARK(StrataSimulation)->Unit(benchmark::kMillisecond);

void ClopperPearsonGrids(benchmark::State& state) {
  Bibliotheques();
  for (auto _ : state) {
    for (int32_t n = 1; n <= 100; ++n) {
      DemandeCouverture d;
      d.grille = true, d.methode = 8, d.n1 = n, d.a = 0.01, d.b = 0.99;
      double debut = 0, fin = 0;
      PrepareDemande(d, debut, fin);
      const ResultatCouverture r = CalculeCouverture(d, RoutinesFrequentistes());
      benchmark::DoNotOptimize(r.grille.data());
    }
  }
}
BENCHMARK(ClopperPearsonGrids)->Unit(benchmark::kMillisecond);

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
