// The data-stage director: reads each problem's group of paragraphs and hands
// every paragraph to its reader, in a fixed order.
#pragma once

#include <cstdint>
#include <span>

namespace tarvo {

// Stage results, shared with the analysis stage.
enum StageResult : std::int32_t {
  kStageGoOn = 0,
  kStageStop = 1,           // the STOP paragraph
  kStageEnd = -1,           // errors, or the end of the command file
  kStageNoMemory = -2,      // an allocation of the director failed
  kStageNoObjectRoom = -3,  // the object table could not grow
};

// A paragraph reader: the paragraph's text is first .. last (last follows
// the text removed); err = 1 when the paragraph is rejected.
using ParagraphReader = void (*)(std::int32_t first, std::int32_t& last, std::int32_t& err);

// The data-stage run that the problem loop calls (GmpRun; tests may put
// another routine there, and an empty one is skipped); status nonzero ends the run.
struct DataStageSeams {
  void (*runDataStage)(std::int32_t& status);
};
extern DataStageSeams dataStageSeams;

// Reads the next group (unless grpread: it is already in the paragraph
// text) and runs its paragraphs; result as above.
void GmpDir(char* line, std::int32_t& grpread, std::int32_t& lineread, std::int32_t echoreq,
            std::int32_t ignreq, std::int32_t& result, std::int32_t linelength);

// Keeps the entries of list(0 .. count-1) that differ from v and from every
// entry kept before them, at the front in their order; count := their number.
void DEDUPL(std::span<std::int32_t> list, std::int32_t& count, std::int32_t v);

}  // namespace tarvo
