// The data-stage run of a problem: its summary, the dictionary, the content
// code of the engine's own data file, the head of the save, the data pass,
// and the counts of subjects and the save report on the listing.
#pragma once

#include <cstdint>

namespace tarvo {

// err = 1 when the engine's own data file read does not hold data (reported
// in the log); the problem loop then ends the run.
void GmpRun(std::int32_t& err);

}  // namespace tarvo
