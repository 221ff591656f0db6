// Time per call of the noncentral Student, Lambda-prime, beta and chi-square laws
// and of the chi-square, normal and Poisson laws on fixed grids (noncentrality up
// to 40, or 1000 for the beta and chi-square, degrees of freedom 1 to 1000), beside
// the Boost.Math distributions on the same grids in the same run.
#include <benchmark/benchmark.h>

#include <boost/math/distributions/chi_squared.hpp>
#include <boost/math/distributions/non_central_beta.hpp>
#include <boost/math/distributions/non_central_chi_squared.hpp>
#include <boost/math/distributions/non_central_t.hpp>
#include <boost/math/distributions/normal.hpp>
#include <boost/math/distributions/poisson.hpp>
#include <vector>

#include "engine/numlib/probability/chi_square_normal.h"
#include "engine/numlib/probability/noncentral_chi_square.h"
#include "numlibs/elemfn/lambda_prime.h"
#include "numlibs/elemfn/noncentral_beta.h"
#include "numlibs/elemfn/noncentral_chi_square.h"
#include "numlibs/elemfn/noncentral_student.h"
#include "numlibs/elemfn/poisson.h"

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
      for (double lambda : {0.5, 2.0, 10.0, 40.0, 200.0, 1000.0})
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

// Chi-square points on either side of the mean and at it.
struct CentralChiSquarePoint {
  double x, nu;
};
std::vector<CentralChiSquarePoint> CentralChiSquareGrid() {
  std::vector<CentralChiSquarePoint> grid;
  for (double nu : kDof)
    for (double f : {0.3, 0.7, 1.0, 1.3, 2.0}) grid.push_back({f * nu, nu});
  return grid;
}

std::vector<double> NormalGrid() {
  std::vector<double> grid;
  for (double z = -8.0; z <= 8.0; z += 0.25) grid.push_back(z);
  return grid;
}

struct PoissonPoint {
  std::int32_t k;
  double mu;
};
std::vector<PoissonPoint> PoissonGrid() {
  std::vector<PoissonPoint> grid;
  for (double mu : {0.5, 2.0, 10.0, 50.0, 200.0, 1000.0})
    for (double f : {0.5, 0.8, 1.0, 1.2, 1.5})
      grid.push_back({static_cast<std::int32_t>(f * mu + 0.5), mu});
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

// Code 8 is code 17 with the point and the parameter exchanged: the same grid.
void BM_LpDis(benchmark::State& state) {
  const auto grid = StudentGrid();
  for (auto _ : state) {
    for (const auto& p : grid) {
      std::int32_t ierr = 0;
      benchmark::DoNotOptimize(tarvo::LpDis(p.delta, p.nu, p.t, kEps, kTerms, ierr));
    }
  }
  PerCall(state, grid.size());
}

void BM_BoostNonCentralTComplement(benchmark::State& state) {
  const auto grid = StudentGrid();
  for (auto _ : state) {
    for (const auto& p : grid) {
      boost::math::non_central_t_distribution<double, Double> law(p.nu, p.delta);
      benchmark::DoNotOptimize(cdf(complement(law, p.t)));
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

// Code 3 with the program's limit for its normal approximation.
void BM_ChiDis(benchmark::State& state) {
  const auto grid = CentralChiSquareGrid();
  for (auto _ : state) {
    for (const auto& p : grid) {
      std::int32_t ierr = 0;
      benchmark::DoNotOptimize(tarvo::ChiDis(p.x, p.nu, 2e6, ierr));
    }
  }
  PerCall(state, grid.size());
}

void BM_BoostChiSquare(benchmark::State& state) {
  const auto grid = CentralChiSquareGrid();
  for (auto _ : state) {
    for (const auto& p : grid) {
      boost::math::chi_squared_distribution<double, Double> law(p.nu);
      benchmark::DoNotOptimize(cdf(law, p.x));
    }
  }
  PerCall(state, grid.size());
}

void BM_NorDis(benchmark::State& state) {
  const auto grid = NormalGrid();
  for (auto _ : state) {
    for (const double z : grid) benchmark::DoNotOptimize(tarvo::NorDis(z));
  }
  PerCall(state, grid.size());
}

void BM_BoostNormal(benchmark::State& state) {
  const auto grid = NormalGrid();
  const boost::math::normal_distribution<double, Double> law;
  for (auto _ : state) {
    for (const double z : grid) benchmark::DoNotOptimize(cdf(law, z));
  }
  PerCall(state, grid.size());
}

void BM_PoiDis(benchmark::State& state) {
  const auto grid = PoissonGrid();
  for (auto _ : state) {
    for (const auto& p : grid) {
      std::int32_t ierr = 0;
      benchmark::DoNotOptimize(tarvo::PoiDis(p.k, p.mu, ierr));
    }
  }
  PerCall(state, grid.size());
}

void BM_BoostPoisson(benchmark::State& state) {
  const auto grid = PoissonGrid();
  for (auto _ : state) {
    for (const auto& p : grid) {
      boost::math::poisson_distribution<double, Double> law(p.mu);
      benchmark::DoNotOptimize(cdf(law, p.k));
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
BENCHMARK(BM_LpDis);
BENCHMARK(BM_BoostNonCentralTComplement);
BENCHMARK(BM_BncDis);
BENCHMARK(BM_BoostNonCentralBeta);
BENCHMARK(BM_ChiDis);
BENCHMARK(BM_BoostChiSquare);
BENCHMARK(BM_NorDis);
BENCHMARK(BM_BoostNormal);
BENCHMARK(BM_PoiDis);
BENCHMARK(BM_BoostPoisson);
