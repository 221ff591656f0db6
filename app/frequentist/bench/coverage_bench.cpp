// The coverage routines at the sizes the coverage window asks for: a 501-point
// binomial grid at n = 100 under 1 s for each of the exact, Blaker and
// Blyth-Still-Casella methods (Blaker's within 5 times its 101 catalogue
// calls), one point of every method at n = 1000 under 2 s, the n grid 20 ..
// 1020 of Blaker's method under 60 s, the two-sample grids at n1 = n2 = 30
// under 5 s (ratio, Koopman) and 20 s (difference, mid-p), the rate-ratio
// table of about 1600 pairs under 5 s, and the table of every difference method
// at one point for n1 = n2 = 10, 20, 40, whose time grows with the (n + 1)^2
// pairs (the posterior quantiles of the four Bayes methods take nearly all of it).
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <string>
#include <vector>

#include "app/distributions/codes/distribution_codes.h"
#include "app/distributions/special/elemfn_library.h"
#include "app/distributions/special/sfcore_library.h"
#include "app/frequentist/binomial_catalogue.h"
#include "app/frequentist/casella_bindings.h"
#include "app/frequentist/one_sample_coverage.h"
#include "app/frequentist/poisson_ratio_coverage_table.h"
#include "app/frequentist/two_sample_coverage.h"
#include "app/frequentist/two_sample_coverage_tables.h"
#include "app/frequentist/two_sample_pvalues.h"
#include "testing/bench_folder.h"

namespace {

void Prepare() {
  static bool fait = false;
  if (fait) return;
  fait = true;
  SetElemfnFolder(TARVO_BIN_DIR);
  SetSfcoreFolder(TARVO_BIN_DIR);
  SetBinci2Folder(TARVO_BIN_DIR);
  InitialiseCodesDistributions();
  EnregistreFonctionsPValeur();
  static const BenchFolder dossier("tarvo_coverage_bench");
  setenv("TARVO_WORKDIR", dossier.path().c_str(), 1);
}

void GrilleBinomiale(benchmark::State& state) {
  Prepare();
  AvisCalcul avis;
  const auto methode = static_cast<int16_t>(state.range(0));
  std::vector<std::string> libelles;
  CourbeCouverture courbe;
  for (auto _ : state) {
    FixeRoutineBlythStillCasella({});  // every run fills the Casella cache again
    double reference = 0, erreurMoyenne = 0;
    benchmark::DoNotOptimize(CouvertureBinomiale(0, libelles, courbe, 0.025, methode, 100, 100, 0.01, 0.99, 0,
                                                 reference, erreurMoyenne, avis));
  }
}
BENCHMARK(GrilleBinomiale)->Arg(8)->Arg(15)->Arg(16)->Unit(benchmark::kMillisecond);

// What the grid of method 15 costs at least: its interval at every count once.
void CatalogueBlakerCentUn(benchmark::State& state) {
  Prepare();
  for (auto _ : state)
    for (int x = 0; x <= 100; ++x) {
      std::string label;
      double L = 0, U = 0;
      int16_t e1 = 0, e2 = 0;
      IntervalleBinomiale(0, 15, x, 100 - x, 0.025, 2, label, L, U, e1, e2);
      benchmark::DoNotOptimize(L + U);
    }
}
BENCHMARK(CatalogueBlakerCentUn)->Unit(benchmark::kMillisecond);

void PointBinomialMille(benchmark::State& state) {
  Prepare();
  AvisCalcul avis;
  std::vector<std::string> libelles;
  CourbeCouverture courbe;
  for (auto _ : state) {
    FixeRoutineBlythStillCasella({});
    double reference = 0, erreurMoyenne = 0;
    benchmark::DoNotOptimize(
        CouvertureBinomiale(0, libelles, courbe, 0.025, 8, 1000, 1000, 0.3, 0.3, 0, reference, erreurMoyenne, avis));
  }
}
BENCHMARK(PointBinomialMille)->Unit(benchmark::kMillisecond);

void GrilleTaillesBlaker(benchmark::State& state) {
  Prepare();
  AvisCalcul avis;
  std::vector<std::string> libelles;
  CourbeCouverture courbe;
  for (auto _ : state) {
    double reference = 0, erreurMoyenne = 0;
    benchmark::DoNotOptimize(
        CouvertureBinomiale(0, libelles, courbe, 0.025, 15, 20, 1020, 0.3, 0.3, 0, reference, erreurMoyenne, avis));
  }
}
BENCHMARK(GrilleTaillesBlaker)->Unit(benchmark::kMillisecond)->Iterations(1);

void GrilleRapportKoopman(benchmark::State& state) {
  Prepare();
  AvisCalcul avis;
  CourbeCouverture courbe;
  for (auto _ : state)
    benchmark::DoNotOptimize(CouvertureRapportBinomiales(courbe, 0.025, 8, 30, 30, 0.5, 2, 0.3, avis));
}
BENCHMARK(GrilleRapportKoopman)->Unit(benchmark::kMillisecond)->Iterations(1);

void GrilleDifferenceMidP(benchmark::State& state) {
  Prepare();
  AvisCalcul avis;
  CourbeCouverture courbe;
  for (auto _ : state)
    benchmark::DoNotOptimize(CouvertureDifferenceBinomiales(courbe, 0.025, 20, 30, 30, -0.2, 0.4, 0.3, avis));
}
BENCHMARK(GrilleDifferenceMidP)->Unit(benchmark::kMillisecond)->Iterations(1);

void TableRapportPoisson(benchmark::State& state) {
  Prepare();
  AvisCalcul avis;
  for (auto _ : state) {
    FixeRoutineBlythStillCasella({});
    benchmark::DoNotOptimize(TableCouvertureRapportPoisson(10, 10, 2, 2, 0.05, 0, avis));
  }
}
BENCHMARK(TableRapportPoisson)->Unit(benchmark::kMillisecond)->Iterations(1);

// One point of every difference method at the window's proportions 0.5 and
// 0.5, n1 = n2 = n: the coverage table the window shows first at n = 20.
void TableDifferenceToutesMethodes(benchmark::State& state) {
  Prepare();
  AvisCalcul avis;
  const auto n = static_cast<int32_t>(state.range(0));
  for (auto _ : state) {
    double reference = 0;
    benchmark::DoNotOptimize(TableCouvertureDifferenceBinomiales(n, n, 0.5, 0.5, 0, reference, 0.025, avis));
  }
}
BENCHMARK(TableDifferenceToutesMethodes)->Arg(10)->Arg(20)->Arg(40)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
