// The COMM paragraph: command line length, print width and page length of
// the listing, interactive mode and the file the commands come from.
#pragma once

#include <cstdint>

namespace tarvo {

// Reads the commands of first .. last in the paragraph text (the paragraph
// name already replaced by a terminator); err = 1 on a malformed command, a
// unit in use or a file that cannot be opened. maxcol: the line buffer length.
void GmpCmm(std::int32_t first, std::int32_t last, std::int32_t& err, std::int32_t maxcol);

}  // namespace tarvo
