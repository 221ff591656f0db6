// The preparation of a problem's design after its design paragraph: the
// groups found in the data, their sizes, levels and labels, and the levels
// and labels of the occasions.
#pragma once

#include <cstdint>

namespace tarvo {

// complete = 1 when every group has values at every occasion; err = 1 when
// the problem cannot be analysed (too many groups, missing-value structure).
void ZepX(std::int32_t& complete, std::int32_t& err);

}  // namespace tarvo
