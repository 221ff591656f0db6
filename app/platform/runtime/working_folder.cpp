#include "app/platform/runtime/working_folder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "app/platform/runtime/file_replacement.h"
#include "app/platform/runtime/path_names.h"
#include "app/platform/runtime/runtime_error.h"

namespace vb {

namespace {

constexpr int kFoldersBeside = 99;

struct Taken {
  std::unique_ptr<WorkingFolderLock> lock;
  WorkingFolderTaken found;
};

std::map<std::string, Taken>& TakenFolders() {
  static std::map<std::string, Taken> taken;
  return taken;
}

// The lock of folder, or -1 when another holder has it (or it cannot be made).
int Lock(const std::string& folder) {
  if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return -1;
  const std::string file = folder + "/!Tarvo.lock";
  const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) return -1;
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}

}  // namespace

WorkingFolderLock::WorkingFolderLock(const std::string& wanted) {
  std::string folder = wanted;
  for (int n = 1; n <= kFoldersBeside && fd_ < 0; ++n) {
    folder = n == 1 ? wanted : wanted + "-" + std::to_string(n);
    fd_ = Lock(folder);
  }
  if (fd_ < 0) Raise(err::PathFileAccess, wanted + " and the folders beside it are in use");
  moved_ = folder != wanted;
  struct stat info;
  if (::stat(folder.c_str(), &info) == 0) {
    if (info.st_uid != ::geteuid()) {
      shared_ = true;
    } else if ((info.st_mode & 077) != 0 && ::chmod(folder.c_str(), 0700) != 0) {
      shared_ = true;
    }
  }
  folder_ = folder + "/";
}

WorkingFolderLock::~WorkingFolderLock() {
  if (fd_ >= 0) ::close(fd_);
}

WorkingFolderTaken TakeWorkingFolder() {
  const std::string wanted = UsualWorkingFolder();
  auto& taken = TakenFolders();
  auto it = taken.find(wanted);
  if (it != taken.end()) return it->second.found;
  auto lock = std::make_unique<WorkingFolderLock>(wanted.substr(0, wanted.size() - 1));
  // Nothing of this process is in it yet: whatever temporary it holds was
  // left by a process that is gone or belongs to a live one, and only the
  // first are removed.
  RemoveStaleTemporaries(lock->folder());
  WorkingFolderTaken found{wanted, lock->folder(), lock->moved(), lock->shared()};
  taken.emplace(wanted, Taken{std::move(lock), found});
  return found;
}

std::string TakenFolder(const std::string& wanted) {
  const auto& taken = TakenFolders();
  const auto it = taken.find(wanted);
  return it == taken.end() ? wanted : it->second.found.folder;
}

}  // namespace vb
