#include "app/platform/runtime/file_replacement.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "app/platform/runtime/runtime_error.h"

namespace vb {

namespace {

// A file that no one may write is read-only, whoever saves: replacing it would
// undo the mark its owner set, even where the folder lets the new file in.
void RefuseReadOnly(const std::string& target) {
  struct stat info;
  if (::stat(target.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return;
  if ((info.st_mode & 0222) == 0) Raise(err::PathFileAccess, target, FileCause::ReadOnly);
  if (::access(target.c_str(), W_OK) != 0) RaiseSystemError(errno, target, false);
}

}  // namespace

int CreateBeside(const std::string& target, std::string& temporary) {
  namespace fs = std::filesystem;
  const fs::path path(target);
  const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) Raise(err::PathNotFound, target, FileCause::NotFound);
  RefuseReadOnly(target);
  temporary = (folder / ("." + path.filename().string() + ".XXXXXX")).string();
  const int fd = ::mkstemp(temporary.data());
  if (fd < 0) RaiseSystemError(errno, target, false);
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
    const int error = errno;
    std::remove(temporary.c_str());
    RaiseSystemError(error, target, false);
  }
}

}  // namespace vb
