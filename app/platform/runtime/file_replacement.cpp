#include "app/platform/runtime/file_replacement.h"

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "app/platform/runtime/file_numbers.h"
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

namespace fs = std::filesystem;

// A file name has at most 255 bytes: a long target's name is cut in its
// temporary's, leaving room for the process number and the unique end.
constexpr size_t kLongestName = 255, kTail = 1 + 10 + 1 + 6;  // ".<pid>.XXXXXX"

std::string Stem(const std::string& filename) {
  return "." + filename.substr(0, std::min(filename.size(), kLongestName - 1 - kTail)) + ".";
}

fs::path FolderOf(const std::string& target) {
  const fs::path path(target);
  std::error_code ec;
  const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
  if (!fs::is_directory(folder, ec)) Raise(err::PathNotFound, target, FileCause::NotFound);
  return folder;
}

std::string Pattern(const fs::path& folder, const std::string& filename) {
  return (folder / (Stem(filename) + std::to_string(::getpid()) + ".XXXXXX")).string();
}

// The process that made the temporary of this name, when the name is one of
// ours (stem, digits, ".", six characters); 0 otherwise.
pid_t MakerOf(const std::string& name, const std::string& stem) {
  if (name.size() < stem.size() + 1 + 7 || name.compare(0, stem.size(), stem) != 0) return 0;
  const size_t dot = name.size() - 7;
  if (name[dot] != '.' || dot == stem.size()) return 0;
  long long pid = 0;
  for (size_t i = stem.size(); i < dot; ++i) {
    if (name[i] < '0' || name[i] > '9' || pid > 99999999) return 0;
    pid = pid * 10 + (name[i] - '0');
  }
  return static_cast<pid_t>(pid);
}

bool Gone(pid_t pid) { return pid > 0 && ::kill(pid, 0) != 0 && errno == ESRCH; }

}  // namespace

void RemoveStaleTemporaries(const std::string& folder, const std::string& filename) {
  std::error_code ec;
  const std::string stem = filename.empty() ? std::string() : Stem(filename);
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (name.empty() || name[0] != '.') continue;
    pid_t maker = 0;
    if (!stem.empty()) {
      maker = MakerOf(name, stem);
    } else {
      // Any target's: the stem is the name up to its last two points.
      const size_t last = name.rfind('.');
      const size_t before = last == std::string::npos || last == 0 ? std::string::npos : name.rfind('.', last - 1);
      if (before != std::string::npos && before > 0) maker = MakerOf(name, name.substr(0, before + 1));
    }
    if (!Gone(maker)) continue;
    // Only what this user made: a file (never a link) or a folder of ours.
    struct stat info;
    if (::lstat(it->path().c_str(), &info) != 0 || info.st_uid != ::geteuid()) continue;
    std::error_code ignored;
    if (S_ISREG(info.st_mode)) fs::remove(it->path(), ignored);
    else if (S_ISDIR(info.st_mode)) fs::remove_all(it->path(), ignored);
  }
}

int CreateBeside(const std::string& target, std::string& temporary) {
  const fs::path folder = FolderOf(target);
  const std::string filename = fs::path(target).filename().string();
  RefuseReadOnly(target);
  RemoveStaleTemporaries(folder.string(), filename);
  temporary = Pattern(folder, filename);
  const int fd = ::mkstemp(temporary.data());
  if (fd < 0) RaiseSystemError(errno, target, false);
  return fd;
}

PathBeside::PathBeside(const std::string& target) {
  const fs::path folder = FolderOf(target);
  const std::string filename = fs::path(target).filename().string();
  RemoveStaleTemporaries(folder.string(), filename);
  folder_ = Pattern(folder, filename);
  if (!::mkdtemp(folder_.data())) RaiseSystemError(errno, target, false);
  path_ = folder_ + "/" + filename;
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

void ReplaceFileBytes(const std::string& target, std::string_view bytes) {
  std::string temporary;
  const int fd = CreateBeside(target, temporary);
  try {
    WriteAll(fd, bytes, target);
    if (::fsync(fd) != 0) RaiseSystemError(errno, target, false);
  } catch (const RuntimeError&) {
    ::close(fd);
    std::remove(temporary.c_str());
    throw;
  }
  if (::close(fd) != 0) {
    const int error = errno;
    std::remove(temporary.c_str());
    RaiseSystemError(error, target, false);
  }
  ReplaceWith(temporary, target);
}

}  // namespace vb
