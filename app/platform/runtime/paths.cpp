/*
 * Each lookup first works out the usual folder, creating it or raising 76, then passes it to
 * TakenFolder.
 */
#include "app/platform/runtime/paths.h"

#include "app/platform/runtime/working_folder.h"

namespace vb {

std::string WorkingFolder() { return TakenFolder(UsualWorkingFolder()); }

std::string WorkingFile(std::string_view name) { return WorkingFolder() + std::string(name); }

}  // namespace vb
