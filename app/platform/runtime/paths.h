// The working folder this process works in and its files. The syntax of paths
// and the usual folder are path_names.h's, below the lock that takes the folder.
#pragma once

#include <string>
#include <string_view>

#include "app/platform/runtime/path_names.h"

namespace vb {

// The working folder of this process: the usual one, or the one that
// TakeWorkingFolder took in its place (working_folder.h).
std::string WorkingFolder();
// A file of the working folder by its bare name ("!SORTIES.LOG").
std::string WorkingFile(std::string_view name);

}  // namespace vb
