// A folder of one benchmark's own under the system's temporary folder, removed
// with all it holds when the object goes (for a static one, at the run's end);
// a removal that fails is printed.
#pragma once

#include <cstdio>
#include <filesystem>
#include <string>

#include "testing/scratch_folder.h"

class BenchFolder : public ScratchFolder {
 public:
  explicit BenchFolder(const std::string& prefix)
      : ScratchFolder(std::filesystem::temp_directory_path().string(), prefix,
                      [](const std::string& message) { std::fprintf(stderr, "%s\n", message.c_str()); }) {}
};
