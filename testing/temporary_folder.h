// A folder of one test's own under the test framework's temporary folder,
// removed with all it holds when the test ends, whether it passed or not; a
// removal that fails fails the test. Its path is long and unusual (see
// long_folder_name.h).
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "testing/long_folder_name.h"
#include "testing/scratch_folder.h"

class TemporaryFolder : public ScratchFolder {
 public:
  explicit TemporaryFolder(const std::string& prefix = "tarvo")
      : ScratchFolder(::testing::TempDir(), LongFolderName(::testing::TempDir(), prefix),
                      [](const std::string& message) { ADD_FAILURE() << message; }) {}
};
