// Blaker's binomial limits of every count for n = 1000, both ends (2002
// searches, as a coverage study of that n asks for): the whole set should take
// under 2 s on one core.
#include <benchmark/benchmark.h>

#include "app/distributions/codes/distribution_codes.h"
#include "app/distributions/special/elemfn_library.h"
#include "app/distributions/special/sfcore_library.h"
#include "app/frequentist/count_model_tails.h"

namespace {

constexpr int32_t kEssais = 1000;

void BlakerTousLesComptes(benchmark::State& state) {
  SetElemfnFolder(TARVO_BIN_DIR);
  SetSfcoreFolder(TARVO_BIN_DIR);
  InitialiseCodesDistributions();
  for (auto _ : state) {
    for (int32_t x = 0; x <= kEssais; ++x) {
      int16_t err = 0;
      benchmark::DoNotOptimize(LimiteSuperieureBlakerBinomiale(1e-10, 0.05, x, kEssais, err));
      benchmark::DoNotOptimize(1 - LimiteSuperieureBlakerBinomiale(1e-10, 0.05, kEssais - x, kEssais, err));
    }
  }
  // Time per search.
  state.counters["search"] = benchmark::Counter(2 * (kEssais + 1), benchmark::Counter::kIsIterationInvariantRate |
                                                                       benchmark::Counter::kInvert);
}
BENCHMARK(BlakerTousLesComptes)->Unit(benchmark::kMillisecond);

}  // namespace
