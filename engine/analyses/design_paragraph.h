// The design paragraph: the counts, objects, names, symbols, labels, weights
// and structure of the design that the analysis stage works on.
#pragma once

#include <cstdint>

namespace tarvo {

// Reads the paragraph in first .. last (last follows the text removed) into
// the design model and the director's state; err = 1 when it is rejected.
void ZepPla(std::int32_t first, std::int32_t& last, std::int32_t& err);

}  // namespace tarvo
