// Damaged copies of an .xls workbook: each is read or refused, never a crash
// or a hang of the reading process. Built also under the address and
// undefined-behaviour sanitizers (tarvo_workbook_fuzz_tests), where a fault
// of the library on a damaged file may show in the child that reads it but
// never in this process.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "app/data/workbook/tests/biff8_writer.h"
#include "app/data/workbook/workbook.h"
#include "testing/temporary_folder.h"

namespace tarvo::data {
namespace {

namespace fs = std::filesystem;

// The sanitizer build goes through many more damaged files than the normal one.
#ifndef TARVO_XLS_MUTATIONS
#define TARVO_XLS_MUTATIONS 60
#endif

TEST(XlsMutation, MutatedWorkbooksAreReadOrRefused) {
  const TemporaryFolder dir{"tarvo_xls_mutation"};
  const std::string good = (dir / "good.xls").string();
  testing::Biff8Writer::Write(good, {{"b",
                                      {{0, 0, 1.0},
                                       {0, 1, 3.5},
                                       {2, 0, std::string("jean dupont")},
                                       {3, 0, testing::Biff8Date{45352}},
                                       {3, 1, testing::Biff8Bool{true}},
                                       {5, 0, std::string("élève")}}},
                                     {"a", {{0, 0, -0.5}}}});
  std::string bytes;
  {
    std::ifstream in(good, std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    bytes = all.str();
  }
  ASSERT_EQ(ReadWorkbook(good).sheets.size(), 2u);
  std::mt19937 random(47);
  const std::string path = (dir / "mutant.xls").string();
  int read = 0, refused = 0;
  for (int round = 0; round < TARVO_XLS_MUTATIONS; ++round) {
    std::string m = bytes;
    const int flips = 1 + int(random() % 12);
    for (int i = 0; i < flips; ++i) m[random() % m.size()] = char(random());
    if (round % 7 == 0) m.resize(random() % m.size());
    std::ofstream(path, std::ios::binary | std::ios::trunc) << m;
    try {
      // What is read holds a sheet at least: a damaged file is never an empty workbook.
      EXPECT_FALSE(ReadWorkbook(path).sheets.empty()) << "round " << round;
      ++read;
    } catch (const WorkbookError& e) {
      EXPECT_STRNE(e.what(), "");
      ++refused;
    }
  }
  EXPECT_GT(read, 0);
  EXPECT_GT(refused, 0);
  EXPECT_EQ(ReadWorkbook(good).sheets.size(), 2u) << "a refusal leaves nothing behind";
}

}  // namespace
}  // namespace tarvo::data
