// The data stage of 100 000 subjects of 20 objects through the engine's
// entry: brief summary, no data listing, limits on every object.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "app/platform/runtime/number_text.h"
#include "engine/language/engine_run.h"
#include "testing/bench_folder.h"

namespace {

namespace fs = std::filesystem;

// Times whole engine runs over the same random values stored once as text and once as binary
// records. Folder writes both data files on first use, RunProgram writes a small program naming
// one of them and runs it in each iteration, and the two benchmarks differ only in the file and
// format they pass.
constexpr int kSubjects = 100000;
constexpr int kObjects = 20;

// The fixed seed gives the same values in each process. The folder object is static, so the path
// stays usable after the lambda returns.
const fs::path& Folder() {
  static const fs::path folder = [] {
    static const BenchFolder dossier("tarvo_bench_data");
    const fs::path f = dossier.path();
    std::mt19937 random(7);
    std::uniform_real_distribution<double> value(-100.0, 100.0);
    std::ofstream text(f / "data.don", std::ios::binary);
    std::ofstream binary(f / "data.bin", std::ios::binary);
    // Each binary record stands between two copies of its byte length, here 20 * 8 = 160, as in
    // Fortran sequential unformatted files.
    const std::int32_t length = kObjects * 8;
    char record[kObjects * 8];
    for (int s = 0; s < kSubjects; ++s) {
      std::string line;
      for (int o = 0; o < kObjects; ++o) {
        const double x = value(random);
        line += (o ? " " : "") + vb::FixedDigits(x, 3);
        std::memcpy(record + o * 8, &x, 8);
      }
      text << line << "\r\n";
      binary.write(reinterpret_cast<const char*>(&length), 4).write(record, length);
      binary.write(reinterpret_cast<const char*>(&length), 4);
    }
    return f;
  }();
  return folder;
}

void RunProgram(benchmark::State& state, const char* format) {
  // The program names its files without a folder, hence the change of directory. Folder() builds
  // the data here, outside the timed loop.
  const fs::path previous = fs::current_path();
  fs::current_path(Folder());
  std::ofstream("prog.zep", std::ios::binary)
      << "$PROB OBJETS=20; FICHIER=" << format << " BREF;\r\n"
      << "$OBJETS MINIMUM=20*-1000; MAXIMUM=20*1000;$/\r\n$STOP$/\r\n";
  for (auto _ : state) {
    // Starts non-zero, so a run that leaves the status alone counts as failed.
    std::int32_t status = -1;
    tarvo::RunEngine(tarvo::EngineLanguage::French, "prog.zep", "prog.lst", "prog.log", status, nullptr);
    if (status != 0) state.SkipWithError("the run did not end normally");
  }
  state.SetItemsProcessed(state.iterations() * kSubjects);
  fs::current_path(previous);
}

void BM_FreeFormat(benchmark::State& state) { RunProgram(state, "data.don;"); }
void BM_BinaryDouble(benchmark::State& state) { RunProgram(state, "data.bin; FORMAT=BIN;"); }

BENCHMARK(BM_FreeFormat)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BinaryDouble)->Unit(benchmark::kMillisecond);

}  // namespace
