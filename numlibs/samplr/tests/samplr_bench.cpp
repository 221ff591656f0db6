// One run of 10^6 draws of the mean of 10 standard normal values.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "numlibs/samplr/simulation_run.h"
#include "testing/bench_folder.h"

namespace {

void BM_MillionMeansOfTenNormals(benchmark::State& state) {
  const BenchFolder dir("tarvo_samplr_bench");
  const std::string parameters = (dir / "!SAMPLR.TMP").string();
  std::ofstream(parameters, std::ios::binary) << "-1\r\n1\r\n3\r\n0 1\r\n1\r\n10 \r\n1000000\r\n";
  tarvo::samplr::SimulatorState simulator;
  for (auto _ : state) {
    const int ierr = tarvo::samplr::RunSimulation(simulator, parameters, (dir / "!SAMPLR.OUT").string(),
                                                  (dir / "!SAMPLR.COO").string());
    if (ierr != 0) state.SkipWithError("the run failed");
  }
  state.counters["draws/s"] = benchmark::Counter(1e6 * state.iterations(), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_MillionMeansOfTenNormals)->Unit(benchmark::kMillisecond);

}  // namespace
