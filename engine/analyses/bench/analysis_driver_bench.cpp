// Runs through the French engine. Comparisons: a design of 4 groups and 6
// occasions, five comparisons with ANOVA, the multivariate tests of the
// default options and a Bayes-results file, the subject records read once per
// comparison. OneWay: 4 groups and one measure, the group effect with ANOVA,
// where the data stage (reading and converting the values, the hand-over
// file) carries most of the cost. RepeatedMeasures: the subjects of
// Comparisons (4 groups, 6 occasions), the group, occasion and interaction
// effects with ANOVA in one comparison.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/platform/runtime/number_text.h"
#include "engine/analyses/analysis_stage.h"
#include "engine/language/engine_run.h"
#include "testing/bench_folder.h"

namespace {

namespace fs = std::filesystem;

// The subjects of a design of 4 groups and 6 occasions: the group, then the
// six measures.
void WriteOccasions(const fs::path& file, int subjects) {
  std::ofstream data(file, std::ios::binary);
  for (int i = 1; i <= subjects; ++i) {
    const int g = (i - 1) % 4 + 1;
    std::string line = std::to_string(g);
    for (int t = 1; t <= 6; ++t)
      line += " " + vb::FixedDigits(10 + 0.15 * g * t + 0.4 * ((i * (t + 1) + 3 * t) % 7), 2);
    data << line << "\r\n";
  }
}

const fs::path& Folder(int subjects) {
  static const BenchFolder runs("tarvo_bench_driver");
  static fs::path folder;
  folder = runs / std::to_string(subjects);
  if (fs::exists(folder / "prog.zep")) return folder;
  fs::create_directories(folder);
  WriteOccasions(folder / "data.don", subjects);
  std::ofstream(folder / "prog.zep", std::ios::binary)
      << "$PROB OBJETS=7; FICHIER=data.don; BREF;\r\n$OBJETS NOMS=GRP,Y1,Y2,Y3,Y4,Y5,Y6;$/\r\n"
      << "$PLAN GFAC=1; DEP=1; OCCA=6; GSYM=A; OSYM=B;$/\r\n$BAYES FICHIER=r.bay;\r\n"
      << "$COMP ANOVA; FORMULES = A ? B ? A.B ? LINB ? A1,A2;$/\r\n$STOP$/\r\n";
  return folder;
}

// Runs the program prepared in folder once per iteration.
void RunsIn(benchmark::State& state, const fs::path& folder) {
  const fs::path previous = fs::current_path();
  fs::current_path(folder);
  for (auto _ : state) {
    std::int32_t status = -1;
    tarvo::RunEngine(tarvo::EngineLanguage::French, "prog.zep", "prog.lst", "prog.log", status, &tarvo::ZepStage());
    if (status != 0) state.SkipWithError("the run did not end normally");
  }
  fs::current_path(previous);
}

void BM_Comparisons(benchmark::State& state) {
  RunsIn(state, Folder(static_cast<int>(state.range(0))));
}

BENCHMARK(BM_Comparisons)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond);

const fs::path& OneWayFolder(int subjects) {
  static const BenchFolder runs("tarvo_bench_oneway");
  static fs::path folder;
  folder = runs / std::to_string(subjects);
  if (fs::exists(folder / "prog.zep")) return folder;
  fs::create_directories(folder);
  std::ofstream data(folder / "data.don", std::ios::binary);
  for (int i = 1; i <= subjects; ++i) {
    const int g = (i - 1) % 4 + 1;
    data << std::to_string(g) + " " + vb::FixedDigits(10 + 0.5 * g + 0.37 * ((i * 7 + 3) % 11), 2) + "\r\n";
  }
  std::ofstream(folder / "prog.zep", std::ios::binary)
      << "$PROB OBJETS=2; FICHIER=data.don; BREF;\r\n$OBJETS NOMS=GRP,Y;$/\r\n"
      << "$PLAN GFAC=1; DEP=1; GSYM=A;$/\r\n$COMP ANOVA; FORMULES = A;$/\r\n$STOP$/\r\n";
  return folder;
}

void BM_OneWay(benchmark::State& state) {
  RunsIn(state, OneWayFolder(static_cast<int>(state.range(0))));
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

BENCHMARK(BM_OneWay)->Arg(1000000)->Unit(benchmark::kMillisecond);

const fs::path& RepeatedFolder(int subjects) {
  static const BenchFolder runs("tarvo_bench_repeated");
  static fs::path folder;
  folder = runs / std::to_string(subjects);
  if (fs::exists(folder / "prog.zep")) return folder;
  fs::create_directories(folder);
  WriteOccasions(folder / "data.don", subjects);
  std::ofstream(folder / "prog.zep", std::ios::binary)
      << "$PROB OBJETS=7; FICHIER=data.don; BREF;\r\n$OBJETS NOMS=GRP,Y1,Y2,Y3,Y4,Y5,Y6;$/\r\n"
      << "$PLAN GFAC=1; DEP=1; OCCA=6; GSYM=A; OSYM=B;$/\r\n"
      << "$COMP ANOVA; FORMULES = A ? B ? A.B;$/\r\n$STOP$/\r\n";
  return folder;
}

void BM_RepeatedMeasures(benchmark::State& state) {
  RunsIn(state, RepeatedFolder(static_cast<int>(state.range(0))));
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

BENCHMARK(BM_RepeatedMeasures)->Arg(1000000)->Unit(benchmark::kMillisecond);

}  // namespace
