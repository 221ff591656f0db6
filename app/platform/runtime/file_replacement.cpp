#include "app/platform/runtime/file_replacement.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "app/platform/runtime/runtime_error.h"

namespace vb {

int CreateBeside(const std::string& target, std::string& temporary) {
  namespace fs = std::filesystem;
  const fs::path path(target);
  const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) Raise(err::PathNotFound, target);
  temporary = (folder / ("." + path.filename().string() + ".XXXXXX")).string();
  const int fd = ::mkstemp(temporary.data());
  if (fd < 0) Raise(err::PathFileAccess, target);
  return fd;
}

PathBeside::PathBeside(const std::string& target) {
  namespace fs = std::filesystem;
  const fs::path path(target);
  const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) Raise(err::PathNotFound, target);
  folder_ = (folder / ("." + path.filename().string() + ".XXXXXX")).string();
  if (!::mkdtemp(folder_.data())) Raise(err::PathFileAccess, target);
  path_ = folder_ + "/" + path.filename().string();
}

PathBeside::~PathBeside() {
  std::error_code ec;
  std::filesystem::remove_all(folder_, ec);
}

void ReplaceWith(const std::string& temporary, const std::string& target) {
  struct stat old {};
  mode_t mode;
  if (::stat(target.c_str(), &old) == 0) {
    mode = old.st_mode & 07777;
  } else {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    mode = 0666 & ~mask;
  }
  if (::chmod(temporary.c_str(), mode) != 0 || std::rename(temporary.c_str(), target.c_str()) != 0) {
    std::remove(temporary.c_str());
    Raise(err::PathFileAccess, target);
  }
}

}  // namespace vb
