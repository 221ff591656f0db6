// Draws per second of the deviates (items_per_second), and the time of a
// sampling run of 10^6 values to a sample file.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/distributions/special/poiscalc_library.h"
#include "app/distributions/special/random_generator.h"
#include "app/distributions/families/random_variates.h"
#include "app/distributions/draws/sampling_run.h"
#include "testing/bench_folder.h"

namespace {

// Times single draws through Debit and one whole sampling run through EchantillonMillion. Debit
// starts each benchmark from the same seed and passes it by reference to every draw, so the calls
// walk along one repeatable sequence instead of repeating a single value. The library folder is
// set before the first draw, outside the timed loop.
template <class F>
void Debit(benchmark::State& state, F f) {
  SetPoiscalcFolder(TARVO_BIN_DIR);
  int32_t seed = -17;
  int16_t err = 0;
  for (auto _ : state) benchmark::DoNotOptimize(f(seed, err));
  // One iteration is one draw, so the iteration count is the item count.
  state.SetItemsProcessed(state.iterations());
}

void Uniforme(benchmark::State& s) { Debit(s, [](int32_t& seed, int16_t&) { return TireUniforme(seed); }); }
void Normale(benchmark::State& s) { Debit(s, [](int32_t& seed, int16_t&) { return TireNormale(seed); }); }
void Gamma(benchmark::State& s) {
  // TireGamma returns value and status together, so they are split here to fit the form Debit
  // calls.
  Debit(s, [](int32_t& seed, int16_t& err) { return ValeurEtStatut(TireGamma(2.5, seed), err); });
}
void Beta(benchmark::State& s) {
  Debit(s, [](int32_t& seed, int16_t& err) { return TireBeta(2, 3, seed, err); });
}
void Binomiale(benchmark::State& s) {
  Debit(s, [](int32_t& seed, int16_t& err) { return TireBinomiale(0.4, 200, seed, err); });
}
void Poisson(benchmark::State& s) {
  Debit(s, [](int32_t& seed, int16_t& err) { return TirePoisson(12, seed, err); });
}

// A normal sample of 10^6 values to "!Tirage-bench.tmp" in a folder of its own.
void EchantillonMillion(benchmark::State& state) {
  const BenchFolder dossier("tarvo_bench_run");
  // Must precede the run, and dossier must stay in scope until the loop ends, since the run works
  // in its folder.
  setenv("TARVO_WORKDIR", dossier.path().c_str(), 1);
  const std::vector<double> un{0, 1}, zero{0, 0};
  for (auto _ : state) {
    const LoiDonnee loi{"nor", "", 1, 0, 0, 1, -1e308, 1e308, {un, zero, zero, zero, zero, zero, zero, un}, 0, 1};
    const EchantillonTire run = TireEchantillon(loi, 0, 0, 1000000, 100, "bench", -4, 4);
    // Marks the row as an error, so a failed run is not read as a fast one.
    if (run.statut.statut != statut_loi::Succes) state.SkipWithError("the run failed");
  }
}

}  // namespace

BENCHMARK(Uniforme);
BENCHMARK(Normale);
BENCHMARK(Gamma);
BENCHMARK(Beta);
BENCHMARK(Binomiale);
BENCHMARK(Poisson);
BENCHMARK(EchantillonMillion)->Unit(benchmark::kMillisecond)->Iterations(1);
