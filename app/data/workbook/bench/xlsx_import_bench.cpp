// Reading and converting a plain numeric table of 100,000 records of 50
// fields from an .xlsx written by a spreadsheet library (deflated parts,
// cell references, a first row of names). Each round runs in a child
// process, so that its CPU time and peak memory are its own.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xlsxwriter.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <random>
#include <string>

#include "app/data/workbook/table_conversion.h"
#include "app/data/workbook/workbook.h"
#include "testing/bench_folder.h"

namespace {

namespace fs = std::filesystem;

constexpr int kRecords = 100000, kFields = 50;

// Runs `work` in a child; false when the child failed.
template <typename Work>
bool InChild(Work work, rusage& usage) {
  const pid_t child = ::fork();
  if (child < 0) return false;
  if (child == 0) ::_exit(work() ? 0 : 1);
  int status = 0;
  if (::wait4(child, &status, 0, &usage) != child) return false;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Measures of three decimals, as a table typed or exported is.
const std::string& Workbook() {
  static const BenchFolder folder("tarvo_bench_xlsx");
  static const std::string path = [] {
    const std::string file = (folder / "table.xlsx").string();
    const std::string temporary = folder.string();
    rusage usage;
    const bool written = InChild(
        [&] {
          lxw_workbook_options options = {};
          options.constant_memory = LXW_TRUE;
          options.tmpdir = const_cast<char*>(temporary.c_str());
          lxw_workbook* wb = workbook_new_opt(file.c_str(), &options);
          lxw_worksheet* sheet = workbook_add_worksheet(wb, "table");
          for (int f = 0; f < kFields; ++f)
            worksheet_write_string(sheet, 0, lxw_col_t(f), ("x" + std::to_string(f + 1)).c_str(), nullptr);
          std::mt19937_64 random(97);
          std::normal_distribution<double> value(50.0, 20.0);
          for (int r = 1; r <= kRecords; ++r)
            for (int f = 0; f < kFields; ++f)
              worksheet_write_number(sheet, lxw_row_t(r), lxw_col_t(f), std::round(value(random) * 1000) / 1000,
                                     nullptr);
          return workbook_close(wb) == LXW_NO_ERROR;
        },
        usage);
    return written ? file : std::string();
  }();
  return path;
}

double Seconds(const timeval& t) { return double(t.tv_sec) + 1e-6 * double(t.tv_usec); }

void ReadAndConvert(benchmark::State& state) {
  const std::string& path = Workbook();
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
          const tarvo::data::WorkbookProgress progress = [&](double) { return ++calls > 0; };
          const tarvo::data::Workbook book = tarvo::data::ReadWorkbook(path, progress);
          tarvo::data::OptionsConversion options;
          const std::optional<std::string> text = tarvo::data::ConvertitTable(book.sheets.at(0), options, progress);
          return text && text->size() > size_t(kRecords) * kFields * 2;
        },
        usage);
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    if (!done) {
      state.SkipWithError("the table was not read and converted");
      return;
    }
    cpu += Seconds(usage.ru_utime) + Seconds(usage.ru_stime);
    peak = std::max(peak, double(usage.ru_maxrss) / 1024.0);
    ++rounds;
  }
  state.counters["cpu_s"] = cpu / rounds;
  state.counters["peak_MB"] = peak;
  state.counters["file_MB"] = double(fs::file_size(path)) / double(1 << 20);
}
BENCHMARK(ReadAndConvert)->Iterations(3)->UseManualTime()->Unit(benchmark::kSecond);

}  // namespace
