// A folder of its own under a parent folder, with a name no other run shares,
// removed with all it holds when the object goes. What the owner does with a
// removal that fails is its own: the tests fail, the benchmarks print.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

class ScratchFolder {
 public:
  using Report = void (*)(const std::string& message);

  ScratchFolder(const std::string& parent, const std::string& prefix, Report report) : report_(report) {
    std::string pattern = (std::filesystem::path(parent) / (prefix + "_XXXXXX")).string();
    // A throw stops the owner before it writes anywhere else.
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder " + pattern);
    path_ = pattern;
  }
  ~ScratchFolder() {
    std::error_code error;
    std::filesystem::remove_all(path_, error);
    if (error) report_("temporary folder " + path_.string() + " left behind: " + error.message());
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  // Everything inside removed, the folder kept: for an owner that starts again.
  void Clear() const {
    for (const auto& entry : std::filesystem::directory_iterator(path_)) std::filesystem::remove_all(entry);
  }

  const std::filesystem::path& path() const { return path_; }
  std::string string() const { return path_.string(); }
  std::filesystem::path operator/(const std::filesystem::path& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
  Report report_;
};
