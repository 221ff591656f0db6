// The likelihood confidence band for n = 20 to 640 (n = 20 should take under
// 0.5 s; the cost grows as n^3), and one 2500-point distribution-function curve of the codes
// computed by integration or by a quantile search at each point.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "app/distributions/evaluation/cumulative_by_code.h"
#include "app/distributions/codes/distribution_codes.h"
#include "app/distributions/special/elemfn_library.h"
#include "app/distributions/evaluation/likelihood_band.h"
#include "app/distributions/special/sfcore_library.h"

namespace {

void Bande(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  std::vector<double> sample(n + 1, 0.0);
  for (int i = 1; i <= n; ++i) sample[i] = 0.5 + i + 0.01 * i * i;  // sorted, no ties
  for (auto _ : state) {
    BandeConfiance b;
    AvisCalcul avis;
    benchmark::DoNotOptimize(CalculeBandesConfiance(sample, b, avis));
  }
}
BENCHMARK(Bande)->RangeMultiplier(2)->Range(20, 640)->Unit(benchmark::kMillisecond)->Iterations(1);

// 2500 points over [lo, hi] of the code with the parameters P1 .. P5.
void Courbe(benchmark::State& state, std::string code, double lo, double hi, std::vector<double> P) {
  SetElemfnFolder(TARVO_BIN_DIR);
  SetSfcoreFolder(TARVO_BIN_DIR);
  InitialiseCodesDistributions();
  for (auto _ : state) {
    for (int k = 0; k < 2500; ++k) {
      int32_t pas = 0;
      int16_t err = 0;
      const double x = lo + (hi - lo) * (k + 0.5) / 2500;
      benchmark::DoNotOptimize(ValeurEtStatut(
          CalculeRepartition(pas,
                             {code, "", 1, 0, 0, 0, 0, 0,
                              {{0, 1}, {0, P[0]}, {0, P[1]}, {0, P[2]}, {0, P[3]}, {0, P[4]}, {0, 0}, {0, 1}}, 0, 1},
                             x, 0, 1e-6),
          err));
    }
  }
}
BENCHMARK_CAPTURE(Courbe, imp, "imp", -2.0, 0.99, {6, 2, 3, 5, 0})->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK_CAPTURE(Courbe, bbd, "bbd", -0.99, 0.99, {3, 2, 2, 4, 0})->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK_CAPTURE(Courbe, bdpd, "bdpd", -0.99, 0.99, {3, 2, 4, 5, 0})->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK_CAPTURE(Courbe, pt, "pt", 0.0, 1.0, {0, 0, 7, 1, 1.5})->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
