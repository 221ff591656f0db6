// The dictionary of the used objects printed before the data pass: number,
// name, missing code, limits and categories of each.
#pragma once

#include <cstdint>

namespace tarvo {

// Writes the dictionary of the object table's used list to unit; with
// paging set, NEWPAG starts the pages. Only the lines-used count changes.
void GmpDic(std::int32_t unit, std::int32_t paging);

}  // namespace tarvo
