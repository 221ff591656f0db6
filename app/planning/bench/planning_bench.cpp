// A 335-point table of the predictive probability of the standardised effect
// (n 2 to 1002 in steps of 3), target under 1 s on one core; one
// recomputation of the replication-probability window's results (the four
// forms, prep, psrep and preprep), target under 20 ms.
#include <benchmark/benchmark.h>

#include "app/distributions/special/elemfn_library.h"
#include "app/distributions/special/sfcore_library.h"
#include "app/planning/group_sizes.h"
#include "app/planning/predictive_probability.h"
#include "app/planning/replication_probabilities.h"
#include "app/planning/tests/predictive_cases.h"

namespace {

void Bibliotheques() {
  SetElemfnFolder(TARVO_BIN_DIR);
  SetSfcoreFolder(TARVO_BIN_DIR);
}

void TableEffetStandardise(benchmark::State& state) {
  Bibliotheques();
  const DonneesPredictives d = CasB(EnonceSuperieur);
  const PlageEffectifs plage = PlageTable(2, 1002);
  for (auto _ : state) {
    int16_t statut = 0, erreur = 0;
    double somme = 0, L = 0;
    for (int32_t j = 1; j <= plage.points; ++j)
      somme += CalculeProbabilitePredictive(d, EffectifPoint(plage, j), L, statut, erreur, [] { return false; });
    benchmark::DoNotOptimize(somme);
  }
}
BENCHMARK(TableEffetStandardise)->Unit(benchmark::kMillisecond);

void RecalculKaduni(benchmark::State& state) {
  Bibliotheques();
  double t = 2.5;
  for (auto _ : state) {
    const ConversionTest c = ConvertitTest(1, t, 20);
    int16_t e = 0;
    double v = CalculePrep(c.t, 20, e) + CalculePsrep(0.025, c.t, 20, e) + CalculePreprep(0.9, c.t, 20, e);
    benchmark::DoNotOptimize(v);
    // A new value each time: the K-prime routine keeps its last arguments.
    t = t == 2.5 ? 2.4 : 2.5;
  }
}
BENCHMARK(RecalculKaduni)->Unit(benchmark::kMillisecond);

}  // namespace
