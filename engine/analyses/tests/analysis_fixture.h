// Command programs run through the engine's entry with the analysis stage,
// and a data stage that keeps one subject without a data pass.
#pragma once

#include <string>
#include <vector>

#include "engine/analyses/analysis_stage.h"
#include "engine/analyses/analysis_state.h"
#include "engine/language/data_stage_director.h"
#include "engine/language/object_table.h"
#include "engine/language/problem_paragraph.h"
#include "engine/runtime/units.h"
#include "engine/language/tests/run_fixture.h"

namespace tarvo::testing {

// The analysis stage, with the status of each of its director's calls.
class RecordingStage final : public AnalysisStage {
 public:
  void ZepBan(std::int32_t unit, std::int32_t& count) override { ZepStage().ZepBan(unit, count); }
  void ZepIni(std::int32_t& err) override { ZepStage().ZepIni(err); }
  void ZepDef() override { ZepStage().ZepDef(); }
  void ZepDir(char* line, std::int32_t& pending, std::int32_t& first, std::int32_t& echo, std::int32_t& warn,
              std::int32_t& status, std::int32_t length) override {
    ZepStage().ZepDir(line, pending, first, echo, warn, status, length);
    statuses.push_back(status);
    pendings.push_back(pending);
  }
  void Release() override { ZepStage().Release(); }
  std::vector<std::int32_t> statuses, pendings;
};

class AnalysisRun : public RunFixture {
 protected:
  void SetUp() override {
    RunFixture::SetUp();
    dataStage_ = dataStageSeams.runDataStage;
    // One subject whose used objects are all 1, in the hand-over record's layout.
    dataStageSeams.runDataStage = [](std::int32_t& status) {
      status = 0;
      pbrec.ngarde = 1;
      auto& unit = fio::units()[1];
      unit.rewind();
      const std::vector<double> values(static_cast<std::size_t>(datcnt.nused), 1.0);
      unit.writeUnformatted({1, std::string_view("S1      "), 1.0, std::span<const double>(values)});
    };
    Put("data.don", "1 2 3 4 5 6 7 8 9 10\r\n");
  }
  void TearDown() override {
    dataStageSeams.runDataStage = dataStage_;
    analysisSeams = AnalysisSeams{};
    failingAllocations = 0;
    RunFixture::TearDown();
  }
  Run Analyse(const std::string& commands, EngineLanguage language = EngineLanguage::French) {
    return RunProgram(commands, language, &stage);
  }
  static bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

  RecordingStage stage;
  void (*dataStage_)(std::int32_t&) = nullptr;
};

}  // namespace tarvo::testing
