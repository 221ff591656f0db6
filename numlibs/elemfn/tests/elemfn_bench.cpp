// Time per call of the noncentral Student, beta and chi-square laws on fixed
// grids (noncentrality up to 40, or 1000 for the chi-square, degrees of freedom
// 1 to 1000), beside the Boost.Math distributions on the same grids in the same run.
#include <benchmark/benchmark.h>

#include <boost/math/distributions/non_central_beta.hpp>
#include <boost/math/distributions/non_central_chi_squared.hpp>
#include <boost/math/distributions/non_central_t.hpp>
#include <vector>

#include "engine/numlib/probability/chi_square_normal.h"
#include "numlibs/elemfn/noncentral_beta.h"
#include "numlibs/elemfn/noncentral_chi_square.h"
#include "numlibs/elemfn/noncentral_student.h"

namespace {

// Boost in plain double, as the library computes.
using Double = boost::math::policies::policy<boost::math::policies::promote_double<false>>;

constexpr double kDof[] = {1, 2, 5, 10, 30, 100, 300, 1000};
constexpr double kNoncentrality[] = {0.5, 1, 2, 5, 10, 20, 40};
constexpr double kEps = 1e-10;
constexpr std::int32_t kTerms = 20000;

struct StudentPoint {
  double t, nu, delta;
};
struct BetaPoint {
  double x, a, b, lambda;
};
struct ChiSquarePoint {
  double x, nu, lambda;
};

// Points around the bulk of each law: delta plus or minus two, and the middle.
std::vector<StudentPoint> StudentGrid() {
  std::vector<StudentPoint> grid;
  for (double nu : kDof)
    for (double delta : kNoncentrality)
      for (double shift : {-2.0, 0.0, 2.0}) grid.push_back({delta + shift, nu, delta});
  return grid;
}

// Noncentral F points x on the beta scale, nu1 = 2a and nu2 = 2b degrees of freedom.
std::vector<BetaPoint> BetaGrid() {
  std::vector<BetaPoint> grid;
  for (double nu1 : {1.0, 4.0, 10.0, 100.0})
    for (double nu2 : kDof)
      for (double lambda : kNoncentrality)
        for (double f : {0.5, 1.0, 3.0}) {
          const double mean = (nu1 + lambda) / nu1;  // about the mean of F
          const double u = nu1 * f * mean / (nu1 * f * mean + nu2);
          grid.push_back({u, nu1 / 2, nu2 / 2, lambda});
        }
  return grid;
}

// Points below, at and above the mean nu + lambda of the noncentral chi-square.
std::vector<ChiSquarePoint> ChiSquareGrid() {
  std::vector<ChiSquarePoint> grid;
  for (double nu : kDof)
    for (double lambda : {0.5, 2.0, 10.0, 40.0, 200.0, 1000.0})
      for (double f : {0.6, 1.0, 1.4}) grid.push_back({f * (nu + lambda), nu, lambda});
  return grid;
}

void PerCall(benchmark::State& state, std::size_t calls) {
  state.counters["per_call"] = benchmark::Counter(
      static_cast<double>(calls), benchmark::Counter::kIsIterationInvariantRate |
                                      benchmark::Counter::kInvert);
}

void BM_TncDis(benchmark::State& state) {
  const auto grid = StudentGrid();
  for (auto _ : state) {
    for (const auto& p : grid) {
      std::int32_t ierr = 0;
      benchmark::DoNotOptimize(tarvo::TncDis(p.t, p.nu, p.delta, kEps, kTerms, ierr));
    }
  }
  PerCall(state, grid.size());
}

void BM_BoostNonCentralT(benchmark::State& state) {
  const auto grid = StudentGrid();
  for (auto _ : state) {
    for (const auto& p : grid) {
      boost::math::non_central_t_distribution<double, Double> law(p.nu, p.delta);
      benchmark::DoNotOptimize(cdf(law, p.t));
    }
  }
  PerCall(state, grid.size());
}

void BM_BncDis(benchmark::State& state) {
  const auto grid = BetaGrid();
  for (auto _ : state) {
    for (const auto& p : grid) {
      std::int32_t ierr = 0;
      benchmark::DoNotOptimize(tarvo::BncDis(p.x, p.a, p.b, p.lambda, kEps, kTerms, ierr));
    }
  }
  PerCall(state, grid.size());
}

void BM_BoostNonCentralBeta(benchmark::State& state) {
  const auto grid = BetaGrid();
  for (auto _ : state) {
    for (const auto& p : grid) {
      boost::math::non_central_beta_distribution<double, Double> law(p.a, p.b, p.lambda);
      benchmark::DoNotOptimize(cdf(law, p.x));
    }
  }
  PerCall(state, grid.size());
}

// Code 10 takes the variable divided by the degrees of freedom, code 14 as it is.
void BM_NchDis(benchmark::State& state) {
  const auto grid = ChiSquareGrid();
  for (auto _ : state) {
    for (const auto& p : grid) {
      std::int32_t ierr = 0;
      benchmark::DoNotOptimize(tarvo::NchDis(p.x / p.nu, p.nu, p.lambda, kEps, kTerms, ierr));
    }
  }
  PerCall(state, grid.size());
}

void BM_ChiNcDis(benchmark::State& state) {
  const auto grid = ChiSquareGrid();
  for (auto _ : state) {
    for (const auto& p : grid) {
      std::int32_t ierr = 0;
      benchmark::DoNotOptimize(tarvo::ChiNcDis(p.x, p.nu, p.lambda, kEps, kTerms, ierr));
    }
  }
  PerCall(state, grid.size());
}

void BM_BoostNonCentralChiSquare(benchmark::State& state) {
  const auto grid = ChiSquareGrid();
  for (auto _ : state) {
    for (const auto& p : grid) {
      boost::math::non_central_chi_squared_distribution<double, Double> law(p.nu, p.lambda);
      benchmark::DoNotOptimize(cdf(law, p.x));
    }
  }
  PerCall(state, grid.size());
}

}  // namespace

BENCHMARK(BM_NchDis);
BENCHMARK(BM_ChiNcDis);
BENCHMARK(BM_BoostNonCentralChiSquare);
BENCHMARK(BM_TncDis);
BENCHMARK(BM_BoostNonCentralT);
BENCHMARK(BM_BncDis);
BENCHMARK(BM_BoostNonCentralBeta);
