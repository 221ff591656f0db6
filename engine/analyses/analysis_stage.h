// The analysis stage: its three entry points, the director, and the calls
// into the parts of the stage still to come.
#pragma once

#include <cstdint>

#include "engine/language/analysis_stage.h"

namespace tarvo {

// Once per run: the scratch units 2, 3, 4 and the per-run state; err != 0
// when a unit cannot be opened.
void ZepIni(std::int32_t& err);
// Once per problem, after the data pass.
void ZepDef();
// Reads and runs the analysis paragraphs of the problem. pending: the text
// holds the block already (in), the block read is the next problem's (out).
// status 0 next problem, 1 STOP, -1 the run stops.
void ZepDir(char* line, std::int32_t& pending, std::int32_t& first, std::int32_t echo,
            std::int32_t warnign, std::int32_t& status, std::int32_t linelen);
// The banner at the head of the listing; count: its lines.
void ZepBan(std::int32_t unit, std::int32_t& count);

// Routines of the stage that later work fills; a null one is not called.
struct AnalysisSeams {
  // The BAYES paragraph in first .. last.
  void (*RDBAYS)(std::int32_t first, std::int32_t& last, std::int32_t& err);
  // The companion file, after the preparation when kdrfil is not blank.
  void (*ZepKdr)();
  // The comparisons paragraph in first .. last, then its comparisons (steps C2 to C6).
  void (*ZepCom)(std::int32_t first, std::int32_t& last, std::int32_t& err);
};
extern AnalysisSeams analysisSeams;

// The stage as the problem loop sees it.
AnalysisStage& ZepStage();

}  // namespace tarvo
