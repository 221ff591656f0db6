// Paths: "/" is written, "/" and "\" are both read as separators so that paths
// written on the other platform still work; the case of a name is never changed.
#pragma once

#include <string>
#include <string_view>

namespace vb {

bool IsPathSeparator(char c);
// Position of the last separator, or npos.
size_t LastSeparator(std::string_view path);
// folder + name with one "/" between them; name alone when folder is empty.
std::string JoinPath(std::string_view folder, std::string_view name);
bool SamePath(std::string_view a, std::string_view b);

// The per-user working folder, with a trailing "/": $TARVO_WORKDIR when set,
// else $XDG_DATA_HOME/tarvo/, else ~/.local/share/tarvo/. Created with mode 0700
// when missing; error 76 when it cannot be created.
std::string UsualWorkingFolder();

}  // namespace vb
