// Costs that the routines promise: digamma at most ten reciprocals and a short
// polynomial off the exact sums, one term per unit of distance for the harmonic
// sums up to 1e6 terms and a few dozen beyond, and the multiple-precision
// hypergeometric function at its working precision.
#include <benchmark/benchmark.h>

#include "numlibs/sfcore/gamma.h"
#include "numlibs/sfcore/harmonic_sum.h"
#include "numlibs/sfcore/hypergeometric.h"
#include "numlibs/sfcore/mp_real.h"

namespace {

using namespace tarvo::sf;

void BM_DigammaAsymptotic(benchmark::State& state) {
  double x = 0.37;
  for (auto _ : state) benchmark::DoNotOptimize(DigammaX(x));
}
BENCHMARK(BM_DigammaAsymptotic);

void BM_DigammaExactSum(benchmark::State& state) {
  double x = 100000.0;
  for (auto _ : state) benchmark::DoNotOptimize(DigammaX(x));
}
BENCHMARK(BM_DigammaExactSum);

// Alternating bounds: each call moves the cache by the distance between them.
void BM_HarmonicSumMove(benchmark::State& state) {
  const int distance = static_cast<int>(state.range(0));
  int n = 1000;
  for (auto _ : state) {
    n = n == 1000 ? 1000 + distance : 1000;
    benchmark::DoNotOptimize(HarmonicSum(1.5, n));
  }
}
BENCHMARK(BM_HarmonicSumMove)->Arg(10)->Arg(10000)->Arg(100000000);

void BM_Hyp2F1(benchmark::State& state) {
  int status = 0;
  for (auto _ : state) benchmark::DoNotOptimize(Hyp2F1(0.6, 0.5, 1.2, 2.3, status));
}
BENCHMARK(BM_Hyp2F1);

void BM_Hyp2F1Mp(benchmark::State& state) {
  SetWorkingPrecision();
  const MpReal x(0.6), a(0.5), b(1.2), c(2.3);
  int status = 0;
  for (auto _ : state) benchmark::DoNotOptimize(Hyp2F1Mp(x, a, b, c, status));
}
BENCHMARK(BM_Hyp2F1Mp);

}  // namespace
