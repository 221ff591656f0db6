// A 2500-point density curve and a 2500-point distribution-function curve of
// every code through the ordinate routine on a wide off-screen surface, and
// the quantile search of five families with its count of distribution-function
// evaluations. A curve that fails is reported with ok = 0.
#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

#include "app/distributions/evaluation/family_registry.h"
#include "app/distributions/bench/bench_libraries.h"
#include "app/distributions/evaluation/cumulative_by_code.h"
#include "app/distributions/codes/distribution_codes.h"
#include "app/distributions/special/elemfn_library.h"
#include "app/distributions/evaluation/ordinates_by_code.h"
#include "app/distributions/evaluation/quantile_by_code.h"
#include "app/distributions/special/sfcore_library.h"

namespace {

// Times curves and quantile searches for laws chosen by code. Each law is a Loi whose vectors are
// 1-based: slot 0 is padding, so the defaults give one component of weight 1 with parameters 2, 5,
// 3, 0, 1, 0, 1. The benchmarks are registered during static initialisation, and both kinds call
// Bibliotheques before evaluating a law. Courbe takes its Loi from Parametres and finds its range
// through Quantile before timing CalculeOrdonnees. QuantileRecherche receives its Loi at
// registration and times Quantile itself.
struct Loi {
  std::vector<double> poids{0, 1}, p1{0, 2}, p2{0, 5}, p3{0, 3}, p4{0, 0}, p5{0, 1}, p6{0, 0}, p7{0, 1};
};

// Parameters in each code's range where the common set (2, 5, 3, 0, 1) is not.
Loi Parametres(const std::string& code) {
  // Starts as the common set, which a code absent from the table keeps unchanged.
  Loi l;
  static const std::map<std::string, std::vector<double>> kAutres = {
      {"1B", {0.3, 20}},          {"1Ber", {0.3}},         {"1BN1", {0.3, 4}},   {"1BN2", {0.3, 4}},
      {"1BNMax1", {0.4, 4}},      {"1BNMax2", {0.4, 4}},   {"1BNMin", {0.4, 4}}, {"1G", {0.3}},
      {"1L", {0.6}},              {"1P", {4}},             {"1Pt", {3}},         {"1HG", {30, 10, 12}},
      {"1HGNC", {30, 10, 12, 0, 2}}, {"1HGNa", {30, 10, 12}}, {"1HGN1", {30, 10, 12}}, {"1HGN2", {30, 10, 12}},
      {"1BB", {2, 3, 20}},        {"1BBN1", {4, 3, 5}},    {"1BBN2", {4, 3, 5}}, {"1Zi", {1.5, 50}},
      {"BinC", {0.3, 20}},        {"PoiC", {4}},           {"BinNegC", {0.4, 4}}, {"HGC", {30, 10, 12}},
      {"HGncC", {30, 10, 12, 0, 2}}, {"BinCF", {20, 6, 0.5}}, {"PoiCF", {6, 0.5}}, {"BinNegF", {6, 4, 0.5}},
      {"HGF", {30, 10, 6, 0.5}},  {"HGncF", {30, 10, 6, 0.5, 2}}, {"R", {0, 20, 0, 0, 0.3}}, {"RM", {3, 30, 0, 0, 0.5}},
      {"R2M", {3, 30, 0, 0, 0.25}}, {"BetMB", {2, 3, 2}},  {"LG", {0.2, 0.2}},   {"Kp", {0, 5, 10, 0, 1.5}},
      {"tri", {0, 0, 0, 0, 0.3}}, {"U", {3, 2, 20}},       {"kap", {0.2, 0.1}},  {"1PTWC", {0.5, 10, 1, 1}}};
  if (auto it = kAutres.find(code); it != kAutres.end()) {
    std::vector<double>* P[5] = {&l.p1, &l.p2, &l.p3, &l.p4, &l.p5};
    // Listed values fill p1 to p5 in order, and the rest become 0 instead of keeping the common
    // default: 1Ber gets p1 = 0.3 and p2 to p5 = 0. p6 and p7 stay at 0 and 1.
    for (size_t i = 0; i < 5; ++i) (*P[i])[1] = i < it->second.size() ? it->second[i] : 0;
  }
  return l;
}

// Returns the value of the search and passes its status out through err, where Courbe takes
// anything but 0 as a failure.
double Quantile(const std::string& code, const Loi& l, double p, int16_t& err) {
  int32_t pas = 0;
  return ValeurEtStatut(
      CalculeQuantile(pas, {code, "", 1, 0, 0, 0, 0, 0, {l.poids, l.p1, l.p2, l.p3, l.p4, l.p5, l.p6, l.p7}, 0, 1}, 0,
                      p, 1e-8),
      err);
}

void Courbe(benchmark::State& state, std::string code, int16_t genre) {
  Bibliotheques();
  const Loi l = Parametres(code);
  const bool entier = LoiEntiere(code);
  int16_t e1 = 0, e2 = 0;
  double minX = Quantile(code, l, 0.001, e1), maxX = Quantile(code, l, 0.999, e2);
  // Written as a negated comparison so that a NaN bound also leads to the fallback range.
  if (e1 != 0 || e2 != 0 || !(maxX > minX)) minX = 0.05, maxX = 0.95;
  // The upper quantile is dropped so that 2500 points fall one unit apart: from minX = 4 the range
  // ends at 2503.
  if (entier) maxX = minX + 2499;
  SurfaceLarge surface;
  // Starts as a failure and, like courbes, outlives the loop, so the counters describe the last
  // iteration.
  StatutLoi ok{statut_loi::Echec};
  TableCourbes courbes;
  for (auto _ : state) {
    // Built anew in each iteration, so nothing one computation stores here reaches the next.
    TableCourbesStockees stockees;
    ResultatsOrdonnees resultats;
    ok = CalculeOrdonnees({1, int16_t(entier ? 9 : 0), genre,
                           {code, "", 1, 0, 0, 1, 0, 0, {l.poids, l.p1, l.p2, l.p3, l.p4, l.p5, l.p6, l.p7}, 0, 1},
                           -1e308, 1e308, 0, minX, maxX, 0},
                          surface, resultats, courbes, stockees);
  }
  state.counters["points"] = courbes.Points();
  state.counters["ok"] = ok.Echoue() ? 0 : 1;
}

void QuantileRecherche(benchmark::State& state, std::string code, Loi l) {
  Bibliotheques();
  const double p = state.range(0) / 1000.0;
  // The evaluation count is a running total, so only its growth over the loop is charged to this
  // row.
  const int64_t avant = EvaluationsRepartition();
  int16_t err = 0;
  for (auto _ : state) benchmark::DoNotOptimize(Quantile(code, l, p, err));
  state.counters["F_evaluations"] =
      static_cast<double>(EvaluationsRepartition() - avant) / static_cast<double>(state.iterations());
  state.counters["flag"] = err;
}

// Registered before main: the registry is built on first use, the Burr codes
// (filled at start-up) are spelled out.
const bool kEnregistres = [] {
  std::vector<std::string> codes;
  // Families without a distribution function are left out, as the Repartition rows and the
  // quantile range need one.
  for (const Famille* f : LoisEnregistrees())
    if (f->repartition) codes.emplace_back(f->code);
  for (int i = 1; i <= 12; ++i) codes.push_back("Bu" + std::to_string(i));
  for (const auto& code : codes) {
    benchmark::RegisterBenchmark(("Densite/" + code).c_str(), Courbe, code, int16_t{1})
        ->Unit(benchmark::kMillisecond)->Iterations(3);
    benchmark::RegisterBenchmark(("Repartition/" + code).c_str(), Courbe, code, int16_t{2})
        ->Unit(benchmark::kMillisecond)->Iterations(3);
  }
  Loi melange;
  // A two-component law: weight 0.4 on parameters (2, 3) and 0.6 on (5, 2). Every vector has three
  // slots, padding included, so that both components have an entry in each.
  melange.poids = {0, 0.4, 0.6};
  melange.p1 = {0, 2, 5};
  melange.p2 = {0, 3, 2};
  melange.p3 = melange.p4 = melange.p5 = melange.p6 = {0, 0, 0};
  melange.p7 = {0, 1, 1};
  const std::vector<std::pair<std::string, Loi>> recherches = {
      {"Gamma", Parametres("Gamma")}, {"Bet", melange}, {"tg", Parametres("tg")}, {"Fnc", Parametres("Fnc")},
      {"Kp", Parametres("Kp")}};
  // The arguments are thousandths, so each law is searched at p = 0.001, 0.5 and 0.999, from one
  // tail through the median to the other.
  for (const auto& [code, l] : recherches)
    benchmark::RegisterBenchmark(("Quantile/" + code).c_str(), QuantileRecherche, code, l)
        ->Arg(1)->Arg(500)->Arg(999)->Unit(benchmark::kMicrosecond);
  return true;
}();

}  // namespace
