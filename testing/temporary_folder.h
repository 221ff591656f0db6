// A folder of one test's own under the test framework's temporary folder,
// removed with all it holds when the test ends, whether it passed or not; a
// removal that fails fails the test.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "testing/scratch_folder.h"

class TemporaryFolder : public ScratchFolder {
 public:
  explicit TemporaryFolder(const std::string& prefix = "tarvo")
      : ScratchFolder(::testing::TempDir(), prefix, [](const std::string& message) { ADD_FAILURE() << message; }) {}
};
