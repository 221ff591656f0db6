// Whole-file replacement: a new file is written beside its target and renamed
// over it only once complete, so that a failed write leaves the old file.
#pragma once

#include <string>

namespace vb {

// Creates an empty file beside target under an unpredictable name, exclusively
// and with mode 0600: a file or link planted beside the target is never
// followed nor overwritten. Returns the open descriptor and sets temporary to
// its path. A target that exists and is read-only is refused (75). Raises
// 76 for a missing folder, else the error of the system's failure.
int CreateBeside(const std::string& target, std::string& temporary);

// A path beside target for a writer that creates its file by name: inside a
// new folder of an unpredictable name that only this user can enter (0700),
// so that nothing can be planted at that path. The folder goes with the object.
class PathBeside {
 public:
  explicit PathBeside(const std::string& target);  // raises 76 for a missing folder, 75 otherwise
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

}  // namespace vb
