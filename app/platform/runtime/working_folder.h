// One copy of the program per working folder: the folder is taken for the
// program's life, so that a second copy never deletes or rewrites the
// exchange files of a run of the first.
#pragma once

#include <map>
#include <memory>
#include <string>

namespace vb {

// A working folder held by this process: a lock on its "!Tarvo.lock" that the
// system drops when the process ends, however it ends, so that the lock of a
// copy that died is free at once. When another holder has the folder asked
// for, the first free folder beside it ("<folder>-2", "<folder>-3" …) is
// taken, made 0700 when missing. A folder of this user's whose mode lets
// others in is narrowed to 0700. Raises 75 when no folder can be taken.
class WorkingFolderLock {
 public:
  explicit WorkingFolderLock(const std::string& wanted);  // wanted: no trailing "/"
  ~WorkingFolderLock();
  WorkingFolderLock(const WorkingFolderLock&) = delete;
  WorkingFolderLock& operator=(const WorkingFolderLock&) = delete;

  // The folder held, with its trailing "/".
  const std::string& folder() const { return folder_; }
  // True when another holder had the folder asked for.
  bool moved() const { return moved_; }
  // True when the folder held is not this user's, so that others may write in it.
  bool shared() const { return shared_; }

 private:
  std::string folder_;
  int fd_ = -1;
  bool moved_ = false, shared_ = false;
};

// What taking the working folder found, for the one word the user is told.
struct WorkingFolderTaken {
  std::string wanted;  // the usual working folder, with its "/"
  std::string folder;  // the one this process works in, with its "/"
  bool moved = false;
  bool shared = false;
};

// Takes the usual working folder (as WorkingFolder names it) for the rest of
// the process's life and removes the temporaries that processes now gone left
// in it; from then on WorkingFolder() is the folder taken. Taking the same
// folder again returns what the first call found.
WorkingFolderTaken TakeWorkingFolder();

// The folder taken for the usual folder `wanted` (with its "/"), or wanted
// itself when none was taken.
std::string TakenFolder(const std::string& wanted);

}  // namespace vb
