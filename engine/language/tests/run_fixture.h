// Command programs run end to end through the engine's entry, in a
// temporary folder that is the current one, with a fixed date and a clock
// that moves by one second a reading.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/language/data_stage_director.h"
#include "engine/language/data_stage_run.h"
#include "engine/language/engine_run.h"
#include "engine/runtime/units.h"
#include "testing/temporary_folder.h"

namespace tarvo::testing {

inline ClockReading FixedClock() {
  static double seconds = 0;
  seconds += 1.0;
  return {15, 12, 2026, seconds};
}

class RunFixture : public ::testing::Test {
 protected:
  struct Run {
    std::int32_t status;
    std::string listing, log;
  };

  void SetUp() override {
    previous_ = std::filesystem::current_path();
    std::filesystem::current_path(folder_);
    engineClock = FixedClock;
  }
  void TearDown() override {
    engineClock = SystemClock;
    std::filesystem::current_path(previous_);
    // A test may start again through TearDown and SetUp: on an empty folder.
    temporary_.Clear();
  }

  static void Put(const std::filesystem::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
  }
  static std::string Read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
  }

  Run RunProgram(const std::string& commands, EngineLanguage language = EngineLanguage::French,
                 AnalysisStage* stage = nullptr) {
    Put("prog.zep", commands);
    return RunFiles("prog.zep", "prog.lst", "prog.log", language, stage);
  }
  Run RunFiles(const std::string& commands, const std::string& listing, const std::string& log,
               EngineLanguage language = EngineLanguage::French, AnalysisStage* stage = nullptr) {
    Run run{-1, "", ""};
    RunEngine(language, commands, listing, log, run.status, stage);
    run.listing = Read(listing);
    run.log = Read(log);
    return run;
  }

  // No unit of any number stays open after a run.
  static bool NothingOpen() {
    for (int unit = -10; unit <= 200; ++unit)
      if (fio::units().isOpen(unit)) return false;
    return true;
  }

  std::filesystem::path previous_;
  TemporaryFolder temporary_{"tarvo-run"};
  const std::filesystem::path folder_ = temporary_.path();
};

// Leaves the data-stage run out while it lives, for tests of the paragraphs
// before it: every problem then keeps no subject.
struct NoDataStage {
  NoDataStage() { dataStageSeams.runDataStage = nullptr; }
  ~NoDataStage() { dataStageSeams.runDataStage = GmpRun; }
  NoDataStage(const NoDataStage&) = delete;
  NoDataStage& operator=(const NoDataStage&) = delete;
};

// A page header of the given print width.
inline std::string PageHeader(int page, int width = 80) {
  char number[8];
  std::snprintf(number, sizeof number, "%4d", page);
  std::string title = "ZEP    15/12/26";
  title.resize(static_cast<std::size_t>(width - 12), ' ');
  return "\fPage" + std::string(number) + " - " + title + "\r\n";
}

}  // namespace tarvo::testing
