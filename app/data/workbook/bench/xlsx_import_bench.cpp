// Reading and converting the numeric table of 100,000 records of 50 fields
// from its .xlsx, each round in a child process.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "app/data/workbook/bench/numeric_workbook.h"
#include "app/data/workbook/table_conversion.h"
#include "app/data/workbook/workbook.h"
#include "app/platform/runtime/library_loader.h"

namespace {

namespace fs = std::filesystem;

// Wall time is taken in the parent and covers the fork, the child's work and the wait for its end;
// CPU time and peak memory come from the child's own usage.
void ReadAndConvert(benchmark::State& state) {
  // The readers' library from the build's program folder.
  tarvo::SetLibraryFolder(TARVO_BIN_DIR);
  // The first call writes the workbook, so it stays ahead of the loop and out of the measured
  // rounds.
  const std::string& path = NumericWorkbook();
  if (path.empty()) {
    state.SkipWithError("the workbook could not be written");
    return;
  }
  double cpu = 0, peak = 0;
  int rounds = 0;
  for (auto _ : state) {
    rusage usage;
    const auto start = std::chrono::steady_clock::now();
    const bool done = InChild(
        [&] {
          int calls = 0;
          // It must return true: ConvertitTable throws WorkbookCancelled on false.
          const tarvo::data::WorkbookProgress progress = [&](double) { return ++calls > 0; };
          const tarvo::data::Workbook book = tarvo::data::ReadWorkbook(path, progress);
          tarvo::data::OptionsConversion options;
          const std::optional<std::string> text = tarvo::data::ConvertitTable(book.sheets.at(0), options, progress);
          // A written value takes at least one character and its trailing blank, so a full table
          // exceeds 100,000 * 50 * 2 = 10,000,000 bytes; a shorter text fails the round.
          return text && text->size() > size_t(kRecords) * kFields * 2;
        },
        usage);
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    if (!done) {
      state.SkipWithError("the table was not read and converted");
      return;
    }
    cpu += Seconds(usage.ru_utime) + Seconds(usage.ru_stime);
    // Linux gives ru_maxrss in kilobytes; the highest round is kept, not the mean.
    peak = std::max(peak, double(usage.ru_maxrss) / 1024.0);
    ++rounds;
  }
  state.counters["cpu_s"] = cpu / rounds;
  state.counters["peak_MB"] = peak;
  state.counters["file_MB"] = double(fs::file_size(path)) / double(1 << 20);
}
BENCHMARK(ReadAndConvert)->Iterations(3)->UseManualTime()->Unit(benchmark::kSecond);

}  // namespace
