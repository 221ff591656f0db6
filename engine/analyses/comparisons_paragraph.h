// The comparisons paragraph: the formulas or the coefficient vectors of the
// comparisons, their weightings and options, and the derived-protocol file.
#pragma once

#include <cstdint>

namespace tarvo {

// Reads the paragraph in first .. last (last follows the text as commands
// are removed). err = 1 when it is refused; the director then stops the run.
void ZepCom(std::int32_t first, std::int32_t& last, std::int32_t& err);

}  // namespace tarvo
