// Whole-file replacement: a new file is written beside its target and renamed
// over it only once complete, so that a failed write leaves the old file.
#pragma once

#include <string>
#include <string_view>

namespace vb {

// Temporaries are named "." + the target's name + "." + the number of the
// process that made them + "." + six unpredictable characters, so that those
// of a process that was killed can be told apart and removed.

// Creates an empty file beside target under an unpredictable name, exclusively
// and with mode 0600: a file or link planted beside the target is never
// followed nor overwritten. Returns the open descriptor and sets temporary to
// its path. A target that exists and is read-only is refused (75). Raises
// 76 for a missing folder, else the error of the system's failure. Temporaries
// of the same target left by processes that are gone are removed first.
int CreateBeside(const std::string& target, std::string& temporary);

// Removes from folder the temporaries (files and folders of this user, never
// links) that processes now gone made for the file named filename, or for any
// file when filename is empty.
void RemoveStaleTemporaries(const std::string& folder, const std::string& filename = {});

// A path beside target for a writer that creates its file by name: inside a
// new folder of an unpredictable name that only this user can enter (0700),
// so that nothing can be planted at that path. The folder goes with the object;
// stale ones of the same target are removed first, as CreateBeside does.
class PathBeside {
 public:
  explicit PathBeside(const std::string& target);  // raises 76 for a missing folder, else the system's error
  ~PathBeside();
  PathBeside(const PathBeside&) = delete;
  PathBeside& operator=(const PathBeside&) = delete;
  const std::string& path() const { return path_; }

 private:
  std::string folder_, path_;
};

// Puts the complete temporary in the target's place: the temporary takes the
// target's permissions (a plain create's for a new target) and is renamed over
// it. On failure the temporary is removed and the error of the system's
// failure raised.
void ReplaceWith(const std::string& temporary, const std::string& target);

// The bytes as the whole file at target, written to disk through a new file
// beside it (CreateBeside, then ReplaceWith): a failure leaves the old file
// whole and no partial one, and raises the error of the system's failure.
void ReplaceFileBytes(const std::string& target, std::string_view bytes);

}  // namespace vb
