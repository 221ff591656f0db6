// The OBJETS paragraph: names, missing codes, limits, the used, label,
// frequency and text objects of the problem.
#pragma once

#include <cstdint>

namespace tarvo {

// Reads the paragraph in first .. last into the object table (last follows
// the text removed); err = 1 after a reader's diagnostic.
void GmpObj(std::int32_t first, std::int32_t& last, std::int32_t& err);

}  // namespace tarvo
