// Seven continuous and three integer-valued families through the evaluations
// by code against Boost.Math in the same run: a 2500-point density (or
// probability) curve and a 2500-point distribution-function curve through the
// ordinate routine, and 100 quantiles through the one-component wrapper. Each
// benchmark reports its time per point (ns_point); the ratio of a family's
// Tarvo and Boost rows is the cost of the evaluation by code over the plain
// library call. Boost runs with its fastest double policy (no promotion to
// long double), which is as accurate as the tables need; its integer
// quantiles round up, to the smallest k with F(k) >= p, as ours are. The Loi
// rows call the law's own density and distribution-function lines from its
// record over the same points: what a curve pays beyond them is the curve's
// machinery. An integer-valued curve runs over 2500 consecutive integers from
// the law's 0.001 quantile. A quantile row counts its distribution-function
// evaluations (F_evaluations). The Point rows call the density and the
// distribution function by code for one point at a time, over the curve's
// points, with the code looked up once as the single values, the searches and
// the tables do (the density by the one-component ordinate that a single point
// of CalculeOrdonnees runs): what one call pays beyond the law, against one
// call of Boost.Math in the row beside it.
#include <benchmark/benchmark.h>

#include <boost/math/distributions/beta.hpp>
#include <boost/math/distributions/binomial.hpp>
#include <boost/math/distributions/gamma.hpp>
#include <boost/math/distributions/hypergeometric.hpp>
#include <boost/math/distributions/logistic.hpp>
#include <boost/math/distributions/lognormal.hpp>
#include <boost/math/distributions/normal.hpp>
#include <boost/math/distributions/poisson.hpp>
#include <boost/math/distributions/students_t.hpp>
#include <boost/math/distributions/weibull.hpp>
#include <string>
#include <vector>

#include "app/distributions/bench/bench_libraries.h"
#include "app/distributions/codes/distribution_codes.h"
#include "app/distributions/evaluation/cumulative_by_code.h"
#include "app/distributions/evaluation/family_registry.h"
#include "app/distributions/evaluation/one_component_evaluation.h"
#include "app/distributions/evaluation/ordinates_by_code.h"

namespace {

constexpr int kPoints = 2500;
constexpr int kQuantiles = 100;

using Rapide = boost::math::policies::policy<boost::math::policies::promote_double<false>>;
using RapideEntier = boost::math::policies::policy<
    boost::math::policies::promote_double<false>,
    boost::math::policies::discrete_quantile<boost::math::policies::integer_round_up>>;

// A family by its code and parameters, and the same law in Boost.Math.
template <class Loi>
struct Famille {
  std::string code;
  double P[7];
  Loi boost;
  double bas, haut;  // the curve's range: the 0.001 and 0.999 quantiles, or 2500 integers
  bool entier;
  double minEntier, maxEntier;  // the support an integer quantile searches
};

template <class Loi>
Famille<Loi> De(std::string code, std::initializer_list<double> p, Loi loi) {
  Famille<Loi> f{std::move(code), {0, 0, 0, 0, 0, 0, 1}, loi, 0, 0, false, 0, 0};
  int i = 0;
  for (double v : p) f.P[i++] = v;
  f.bas = quantile(loi, 0.001);
  f.haut = quantile(loi, 0.999);
  return f;
}

template <class Loi>
Famille<Loi> DeEntier(std::string code, std::initializer_list<double> p, Loi loi, double minEntier,
                      double maxEntier) {
  Famille<Loi> f = De(std::move(code), p, loi);
  f.haut = f.bas + (kPoints - 1);
  f.entier = true;
  f.minEntier = minEntier;
  f.maxEntier = maxEntier;
  return f;
}

void ParPoint(benchmark::State& state, int points) {
  state.counters["ns_point"] = benchmark::Counter(static_cast<double>(state.iterations()) * points,
                                                  benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

template <class Loi>
void CourbeTarvo(benchmark::State& state, Famille<Loi> f, int16_t genre) {
  Bibliotheques();
  SurfaceLarge surface;
  const std::vector<double> poids{0, 1};
  std::vector<double> P[7];
  for (int i = 0; i < 7; ++i) P[i] = {0, f.P[i]};
  TableCourbes courbes;
  StatutLoi ok{statut_loi::Echec};
  for (auto _ : state) {
    TableCourbesStockees stockees;
    ResultatsOrdonnees resultats;
    ok = CalculeOrdonnees({1, int16_t(f.entier ? 9 : 0), genre,
                           {f.code, "", 1, 0, 0, 1, 0, 0, {poids, P[0], P[1], P[2], P[3], P[4], P[5], P[6]}, 0, 1},
                           -1e308, 1e308, 0, f.bas, f.haut, 0},
                          surface, resultats, courbes, stockees);
  }
  if (ok.Echoue() || courbes.Points() != kPoints) state.SkipWithError("the curve failed");
  ParPoint(state, kPoints);
}

template <class Loi>
void CourbeBoost(benchmark::State& state, Famille<Loi> f, bool densite) {
  const double h = (f.haut - f.bas) / (kPoints - 1);
  std::vector<double> y(kPoints);
  for (auto _ : state) {
    double x = f.bas;
    for (int i = 0; i < kPoints; ++i, x += h) y[i] = densite ? pdf(f.boost, x) : cdf(f.boost, x);
    benchmark::DoNotOptimize(y.data());
  }
  ParPoint(state, kPoints);
}

template <class Loi>
void LigneSeule(benchmark::State& state, Famille<Loi> f, bool densite) {
  Bibliotheques();
  const ::Famille* loi = TrouveFamille(f.code);
  if (!loi || !loi->densite || !loi->repartition) {
    state.SkipWithError("the law has no record");
    return;
  }
  const double h = (f.haut - f.bas) / (kPoints - 1);
  std::vector<double> y(kPoints);
  for (auto _ : state) {
    double x = f.bas;
    for (int i = 0; i < kPoints; ++i, x += h) {
      int16_t err = 0;
      if (densite) {
        ComposanteDensite c{.P1 = f.P[0], .P2 = f.P[1], .P3 = f.P[2], .P4 = f.P[3], .P5 = f.P[4]};
        y[i] = loi->densite(c, x, err);
      } else {
        ComposanteRepartition c{.z = x, .v = x, .P1 = f.P[0], .P2 = f.P[1], .P3 = f.P[2], .P4 = f.P[3],
                                .P5 = f.P[4], .P6 = 0, .P7 = 1, .acc = 1e-5};
        y[i] = loi->repartition(c, err);
      }
    }
    benchmark::DoNotOptimize(y.data());
  }
  ParPoint(state, kPoints);
}

// One ordinate or one F by code per call, each at the next point of the curve.
template <class Loi>
void PointTarvo(benchmark::State& state, Famille<Loi> f, bool densite) {
  Bibliotheques();
  SurfaceLarge surface;
  const std::vector<double> poids{0, 1};
  std::vector<double> P[7];
  for (int i = 0; i < 7; ++i) P[i] = {0, f.P[i]};
  const double h = f.entier ? 1 : (f.haut - f.bas) / (kPoints - 1);
  std::vector<double> y(kPoints);
  const LoiParCode loi = TrouveLoi(f.code);
  if (!loi.famille) {
    state.SkipWithError("the law has no record");
    return;
  }
  bool echec = false;
  for (auto _ : state) {
    double x = f.bas;
    for (int i = 0; i < kPoints; ++i, x += h) {
      if (densite) {
        const ResultatLoi o = OrdonneeUnComposant(*loi.famille, {poids, P[0], P[1], P[2], P[3], P[4], P[5], P[6]},
                                                  -1e308, 1e308, 1, x, surface.avis);
        y[i] = o.valeur;
        echec |= o.Echoue();
      } else {
        int16_t err = 0;
        y[i] = ValeurEtStatut(RepartitionDistribution(loi, f.code, 0, 0, 0, x, f.P[0], f.P[1], f.P[2], f.P[3], f.P[4],
                                                      f.P[5], f.P[6], 1e-5),
                              err);
        echec |= err < 0;
      }
    }
    benchmark::DoNotOptimize(y.data());
  }
  if (echec) state.SkipWithError("a point failed");
  ParPoint(state, kPoints);
}

template <class Loi>
void QuantilesTarvo(benchmark::State& state, Famille<Loi> f) {
  Bibliotheques();
  int16_t pire = 0;
  const int64_t avant = EvaluationsRepartition();
  for (auto _ : state) {
    for (int i = 0; i < kQuantiles; ++i) {
      int16_t err = 0;
      const double p = (i + 0.5) / kQuantiles;
      if (f.entier) {
        double inf = 0, sup = 0;
        benchmark::DoNotOptimize(
            ValeurEtStatut(QuantileDiscretDistribution(p, inf, sup, f.code, f.minEntier, f.maxEntier, f.P[0], f.P[1],
                                                       f.P[2], f.P[3], f.P[4], 1e-10),
                           err));
      } else {
        benchmark::DoNotOptimize(ValeurEtStatut(
            QuantileDistribution(0, {.Tdis = f.code, .P = {f.P[0], f.P[1], f.P[2], f.P[3], f.P[4], f.P[5], f.P[6]}}, 0,
                                 p, 1e-10),
            err));
      }
      if (err != 0) pire = err;
    }
  }
  if (pire != 0) state.SkipWithError("a quantile failed");
  state.counters["F_evaluations"] = static_cast<double>(EvaluationsRepartition() - avant) /
                                    (static_cast<double>(state.iterations()) * kQuantiles);
  ParPoint(state, kQuantiles);
}

template <class Loi>
void QuantilesBoost(benchmark::State& state, Famille<Loi> f) {
  for (auto _ : state)
    for (int i = 0; i < kQuantiles; ++i) benchmark::DoNotOptimize(quantile(f.boost, (i + 0.5) / kQuantiles));
  ParPoint(state, kQuantiles);
}

template <class Loi>
void Enregistre(const Famille<Loi>& f) {
  const std::string n = f.code;
  benchmark::RegisterBenchmark(("Densite/" + n + "/Tarvo").c_str(), CourbeTarvo<Loi>, f, int16_t{1});
  benchmark::RegisterBenchmark(("Densite/" + n + "/Boost").c_str(), CourbeBoost<Loi>, f, true);
  benchmark::RegisterBenchmark(("Densite/" + n + "/Loi").c_str(), LigneSeule<Loi>, f, true);
  benchmark::RegisterBenchmark(("Repartition/" + n + "/Tarvo").c_str(), CourbeTarvo<Loi>, f, int16_t{2});
  benchmark::RegisterBenchmark(("Repartition/" + n + "/Boost").c_str(), CourbeBoost<Loi>, f, false);
  benchmark::RegisterBenchmark(("Repartition/" + n + "/Loi").c_str(), LigneSeule<Loi>, f, false);
  benchmark::RegisterBenchmark(("Point/Densite/" + n + "/Tarvo").c_str(), PointTarvo<Loi>, f, true);
  benchmark::RegisterBenchmark(("Point/Densite/" + n + "/Boost").c_str(), CourbeBoost<Loi>, f, true);
  benchmark::RegisterBenchmark(("Point/Repartition/" + n + "/Tarvo").c_str(), PointTarvo<Loi>, f, false);
  benchmark::RegisterBenchmark(("Point/Repartition/" + n + "/Boost").c_str(), CourbeBoost<Loi>, f, false);
  benchmark::RegisterBenchmark(("Quantile/" + n + "/Tarvo").c_str(), QuantilesTarvo<Loi>, f);
  benchmark::RegisterBenchmark(("Quantile/" + n + "/Boost").c_str(), QuantilesBoost<Loi>, f);
}

// The quantile rows alone, for a law of few values under a name of its own.
template <class Loi>
void EnregistreQuantiles(const Famille<Loi>& f, const std::string& nom) {
  benchmark::RegisterBenchmark(("Quantile/" + nom + "/Tarvo").c_str(), QuantilesTarvo<Loi>, f);
  benchmark::RegisterBenchmark(("Quantile/" + nom + "/Boost").c_str(), QuantilesBoost<Loi>, f);
}

const bool kEnregistres = [] {
  using namespace boost::math;
  Enregistre(De("nor", {}, normal_distribution<double, Rapide>(0, 1)));
  Enregistre(De("lo", {}, logistic_distribution<double, Rapide>(0, 1)));
  Enregistre(De("Lno", {0, 0, 0, 0, 0.5}, lognormal_distribution<double, Rapide>(0, 0.5)));
  Enregistre(De("Wei", {0, 0, 0, 0, 2}, weibull_distribution<double, Rapide>(2, 1)));
  Enregistre(De("tg", {0, 5}, students_t_distribution<double, Rapide>(5)));
  Enregistre(De("Gamma", {0, 3}, gamma_distribution<double, Rapide>(3, 1)));
  Enregistre(De("Bet", {2, 3}, beta_distribution<double, Rapide>(2, 3)));
  // Standard deviations near 400, so that 2500 integers span the 0.001 … 0.999 range.
  Enregistre(DeEntier(std::string(Code1B), {0.2, 1e6}, binomial_distribution<double, RapideEntier>(1e6, 0.2), 0, 1e6));
  Enregistre(DeEntier(std::string(Code1P), {160000}, poisson_distribution<double, RapideEntier>(160000), 0, 1e9));
  // A sample of 10^6 from 4·10^6 units of which 2·10^6 are marked.
  Enregistre(DeEntier(std::string(Code1HG), {4e6, 1e6, 2e6},
                      hypergeometric_distribution<double, RapideEntier>(2000000, 1000000, 4000000), 0, 1e6));
  // The same laws with a few dozen values.
  EnregistreQuantiles(DeEntier(std::string(Code1B), {0.3, 20}, binomial_distribution<double, RapideEntier>(20, 0.3), 0, 20),
                      "1B-20");
  EnregistreQuantiles(DeEntier(std::string(Code1P), {4}, poisson_distribution<double, RapideEntier>(4), 0, 1e9), "1P-4");
  EnregistreQuantiles(DeEntier(std::string(Code1HG), {30, 10, 12},
                               hypergeometric_distribution<double, RapideEntier>(12, 10, 30), 0, 10),
                      "1HG-30");
  return true;
}();

}  // namespace
