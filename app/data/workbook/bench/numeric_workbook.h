// The workbook that the import benchmarks read: a plain numeric table of
// 100,000 records of 50 fields in an .xlsx written by a spreadsheet library
// (deflated parts, cell references, a first row of names), and the running
// of one round in a child process, so that its CPU time and peak memory are
// its own.
#pragma once

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xlsxwriter.h>

#include <cmath>
#include <random>
#include <string>

#include "testing/bench_folder.h"

inline constexpr int kRecords = 100000, kFields = 50;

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

// Runs `work` in a child that hands `result` back through a pipe (a plain
// struct of numbers); false when the child failed or gave nothing back.
template <typename Result, typename Work>
bool ResultInChild(Work work, Result& result, rusage& usage) {
  int pipe[2];
  if (::pipe(pipe) != 0) return false;
  const bool done = InChild(
      [&] {
        ::close(pipe[0]);
        Result own{};
        return work(own) && ::write(pipe[1], &own, sizeof own) == ssize_t(sizeof own);
      },
      usage);
  ::close(pipe[1]);
  const bool read = ::read(pipe[0], &result, sizeof result) == ssize_t(sizeof result);
  ::close(pipe[0]);
  return done && read;
}

inline double Seconds(const timeval& t) { return double(t.tv_sec) + 1e-6 * double(t.tv_usec); }

// The table's path, written once per run ("" when it could not be); measures
// of three decimals, as a table typed or exported is.
inline const std::string& NumericWorkbook() {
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
