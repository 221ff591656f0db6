// Files that come with the program, copied into a folder of the user's where
// the user may change them: a copy the user changed is never written over.
#pragma once

#include <string>

namespace vb {

// The record, in the copy's folder, of what each copied file held when it
// was shipped: a later shipped version replaces a copy only while the copy
// still holds what was shipped before.
inline constexpr const char* kShippedRecord = ".tarvo-shipped";
// The sizes and times of each shipped file and its copy when last checked, so
// that a start reads only the files changed since.
inline constexpr const char* kShippedStamps = ".tarvo-shipped-stamps";

// Puts the regular files of folder `shipped` (not its subfolders) into folder
// `copy`, made 0700 when missing: a file missing there is copied; a copy that
// still holds what an earlier version shipped is replaced by the new one; any
// other file, and whatever stands in a file's place that is not a file (a
// link, a folder), is left alone. A link in the place of `copy` itself is not
// followed: nothing is copied then. A missing `shipped` copies nothing. Every
// write goes through a new file beside its target. A shipped file that, with
// its copy, has kept its size and time since the last start is not read. A
// failure raises the run-time error of its system error; the files copied
// before it stay.
void CopyShippedFiles(const std::string& shipped, const std::string& copy);

}  // namespace vb
