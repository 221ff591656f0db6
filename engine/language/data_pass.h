// The data pass of a problem: reads the subjects, completes and transforms
// them, saves them, checks them against the object table and hands every kept
// subject to the analysis stage on scratch unit 1.
//
// A hand-over record, one per kept subject: the rank (32-bit integer), the
// label (8 characters), the frequency (8-byte real) and the used values in
// the order of vuse, category values replaced by their category number.
#pragma once

#include <cstdint>

namespace tarvo {

// Save modes of the pass; 1 .. 5 are the reading modes that read the save back.
inline constexpr std::int32_t kNoSave = 0;

// Runs the pass with the given save mode. nonaut: subjects eliminated for an
// unauthorised value; nmanq: kept subjects with a missing value; nsauv:
// subjects saved. pbrec.nsujet becomes the number of subjects read and
// pbrec.ngarde the number kept. A mode outside 0 .. 5 stops the run.
void GmpDat(std::int32_t& nonaut, std::int32_t& nmanq, std::int32_t& nsauv, std::int32_t savmod);

}  // namespace tarvo
