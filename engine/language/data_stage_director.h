// The data-stage director: reads each problem's group of paragraphs and hands
// every paragraph to its reader, in a fixed order.
#pragma once

#include <cstdint>

#include "engine/language/stage_result.h"

namespace tarvo {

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

}  // namespace tarvo
