#include "app/platform/runtime/path_names.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>

#include "app/platform/runtime/runtime_error.h"

namespace vb {

bool IsPathSeparator(char c) { return c == '/' || c == '\\'; }

size_t LastSeparator(std::string_view path) { return path.find_last_of("/\\"); }

std::string JoinPath(std::string_view folder, std::string_view name) {
  std::string out(folder);
  if (!out.empty() && !IsPathSeparator(out.back())) out += '/';
  out += name;
  return out;
}

namespace {

// "\" turned into "/", repeated separators and "." steps removed, ".." resolved
// where it can be; two paths name the same file only when these are equal.
std::string NormalisePath(std::string_view path) {
  std::string slashes(path);
  for (char& c : slashes) {
    if (c == '\\') c = '/';
  }
  std::string normal = std::filesystem::path(slashes).lexically_normal().generic_string();
  // "a/b/" and "a/b" name the same folder.
  if (normal.size() > 1 && normal.back() == '/') normal.pop_back();
  return normal;
}

}  // namespace

bool SamePath(std::string_view a, std::string_view b) { return NormalisePath(a) == NormalisePath(b); }

namespace {

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? std::string(value) : std::string();
}

// mkdir -p with mode 0700 for every folder it creates.
bool MakeFolders(const std::string& folder) {
  std::string partial;
  for (size_t i = 0; i <= folder.size(); ++i) {
    if (i == folder.size() || (folder[i] == '/' && i > 0)) {
      partial = folder.substr(0, i);
      if (mkdir(partial.c_str(), 0700) != 0 && errno != EEXIST) return false;
    }
  }
  struct stat info;
  return stat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

}  // namespace

std::string UsualWorkingFolder() {
  std::string folder = Environment("TARVO_WORKDIR");
  if (folder.empty()) {
    std::string data = Environment("XDG_DATA_HOME");
    // Relative values are invalid by the base-directory rules and are ignored.
    if (data.empty() || data[0] != '/') data = JoinPath(Environment("HOME"), ".local/share");
    folder = JoinPath(data, "tarvo");
  }
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  if (!MakeFolders(folder)) Raise(err::PathNotFound, folder);
  return folder + "/";
}

}  // namespace vb
