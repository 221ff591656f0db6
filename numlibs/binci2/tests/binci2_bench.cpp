// Time of one call of binci2 at level 0.95: the intervals of every count and
// the interval file.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "numlibs/binci2/casella_intervals.h"
#include "testing/bench_folder.h"

extern "C" int binci2(const std::int32_t*, const std::int32_t*, const double*, const double*,
                      double*, double*, std::int32_t*, const char*, std::int32_t);

static void BM_Binci2(benchmark::State& state) {
  const auto n = static_cast<std::int32_t>(state.range(0));
  const std::int32_t x = n / 3;
  const double level = 0.95, param = 0;
  const BenchFolder folder("binci2_bench");
  const std::string file = (folder / "binci2_bench.tmp").string();
  double lower = 0, upper = 0;
  std::int32_t ierr = 0;
  for (auto _ : state) {
    binci2(&n, &x, &level, &param, &lower, &upper, &ierr, file.data(),
           static_cast<std::int32_t>(file.size()));
    benchmark::DoNotOptimize(lower);
  }
  if (ierr != 0) state.SkipWithError("binci2 failed");
}
BENCHMARK(BM_Binci2)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// The exact limits alone, to show what share of a call they take.
static void BM_ExactLimits(benchmark::State& state) {
  const auto n = static_cast<std::int32_t>(state.range(0));
  for (auto _ : state) {
    tarvo::BinomialIntervals limits;
    benchmark::DoNotOptimize(tarvo::LimitesCP(n, 0.95, limits));
  }
}
BENCHMARK(BM_ExactLimits)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
