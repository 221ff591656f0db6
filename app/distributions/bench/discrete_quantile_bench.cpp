// The integer quantile search of the Poisson and negative-binomial laws over
// the probe's support (0 … 1e9) as the mean grows, five probabilities an
// iteration, with its count of distribution-function evaluations a quantile;
// and the Poisson distribution function alone at a small and a large mean.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "app/distributions/bench/bench_libraries.h"
#include "app/distributions/evaluation/cumulative_by_code.h"
#include "app/distributions/evaluation/discrete_quantile.h"
#include "app/distributions/codes/distribution_codes.h"
#include "app/distributions/special/elemfn_library.h"
#include "app/distributions/special/sfcore_library.h"

namespace {

void Recherche(benchmark::State& state, std::string code, double p1, double p2) {
  Bibliotheques();
  const std::vector<double> poids{0, 1}, P1{0, p1}, P2{0, p2}, zero{0, 0}, un{0, 1};
  const double ps[] = {0.01, 0.3, 0.5, 0.8, 0.999};
  int16_t flag = 0;
  const int64_t avant = EvaluationsRepartition();
  for (auto _ : state)
    for (double p : ps) {
      benchmark::DoNotOptimize(ValeurEtStatut(
          CalculeQuantileDiscret(p, {code, 0, 0, 0, 0, 1e9, {poids, P1, P2, zero, zero, zero, zero, un}, 0, 1}, 0, 1e9,
                                 1e-10)
              .Resultat,
          flag));
    }
  state.counters["flag"] = flag;
  state.counters["F_evaluations"] =
      static_cast<double>(EvaluationsRepartition() - avant) / static_cast<double>(state.iterations() * 5);
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * 5);
}

// One distribution-function evaluation at the mean, the search's unit of cost.
void RepartitionAuCentre(benchmark::State& state, double l) {
  Bibliotheques();
  const std::vector<double> poids{0, 1}, P1{0, l}, zero{0, 0}, un{0, 1};
  int16_t flag = 0;
  for (auto _ : state) {
    int32_t pas = 0;
    benchmark::DoNotOptimize(ValeurEtStatut(
        CalculeRepartition(pas, {"1P", "", 1, 0, 0, 0, 0, 0, {poids, P1, zero, zero, zero, zero, zero, un}, 0, 1}, l, 0,
                           1e-11),
        flag));
  }
  state.counters["flag"] = flag;
}

const bool kEnregistres = [] {
  for (double l : {20.0, 2000.0, 200000.0})
    benchmark::RegisterBenchmark(("Poisson/" + std::to_string(static_cast<int>(l))).c_str(), Recherche, "1P", l, 0.0)
        ->Unit(benchmark::kMicrosecond);
  for (double l : {20.0, 200000.0})
    benchmark::RegisterBenchmark(("RepartitionPoisson/" + std::to_string(static_cast<int>(l))).c_str(),
                                 RepartitionAuCentre, l)
        ->Unit(benchmark::kMicrosecond);
  for (double s : {4.0, 400.0, 40000.0})
    benchmark::RegisterBenchmark(("BinomialeNegative/" + std::to_string(static_cast<int>(s))).c_str(), Recherche,
                                 "1BN1", 0.2, s)
        ->Unit(benchmark::kMicrosecond);
  return true;
}();

}  // namespace
