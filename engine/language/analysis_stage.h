// What the problem loop asks of the analysis stage. The analysis stage
// implements it; a run without one prints no banner and runs no analysis.
#pragma once

#include <cstdint>

namespace tarvo {

class AnalysisStage {
 public:
  virtual ~AnalysisStage() = default;
  // Prints the banner on unit; count: its lines.
  virtual void ZepBan(std::int32_t unit, std::int32_t& count) = 0;
  // Once per run, before the first problem: its scratch units and constants.
  virtual void ZepIni(std::int32_t& err) = 0;
  // Per-problem defaults, after the data stage.
  virtual void ZepDef() = 0;
  // Reads and runs the analysis paragraphs of the problem; may leave the next
  // group in the paragraph text (grpread, lineread). result 0: next problem.
  virtual void ZepDir(char* line, std::int32_t& grpread, std::int32_t& lineread, std::int32_t& echoreq,
                      std::int32_t& ignreq, std::int32_t& result, std::int32_t linelength) = 0;
  // Frees the analysis arrays and closes its two further units (the end of
  // the run closes its scratch units).
  virtual void Release() = 0;
};

}  // namespace tarvo
