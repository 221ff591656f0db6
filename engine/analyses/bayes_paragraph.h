// The BAYES paragraph: the unit and file of the Bayes-results file, and its
// rewind; the output is switched on for the problem.
#pragma once

#include <cstdint>

namespace tarvo {

// The paragraph in first .. last (last moves back as commands are removed);
// err = 1 when the run is to stop.
void RDBAYS(std::int32_t first, std::int32_t& last, std::int32_t& err);

}  // namespace tarvo
