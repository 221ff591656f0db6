// Files that come with the program, copied into a folder of the user's where
// the user may change them: a copy the user changed is never written over.
#pragma once

#include <string>

namespace vb {

// The record, in the copy's folder, of what each copied file held when it
// was shipped: a later shipped version replaces a copy only while the copy
// still holds what was shipped before.
inline constexpr const char* kShippedRecord = ".tarvo-shipped";

// Puts the regular files of folder `shipped` (not its subfolders) into folder
// `copy`, made 0700 when missing: a file missing there is copied; a copy that
// still holds what an earlier version shipped is replaced by the new one; any
// other file, and whatever stands in a file's place that is not a file (a
// link, a folder), is left alone. A link in the place of `copy` itself is not
// followed: nothing is copied then. A missing `shipped` copies nothing. Every
// write goes through a new file beside its target. A failure raises the
// run-time error of its system error; the files copied before it stay.
void CopyShippedFiles(const std::string& shipped, const std::string& copy);

}  // namespace vb
