// The readers' library lies beside the build's program, not beside the tests.
#include <gtest/gtest.h>

#include "app/platform/runtime/library_loader.h"

namespace {

class ReadersFolder : public ::testing::Environment {
 public:
  void SetUp() override { tarvo::SetLibraryFolder(TARVO_BIN_DIR); }
};

[[maybe_unused]] ::testing::Environment* const kReadersFolder =
    ::testing::AddGlobalTestEnvironment(new ReadersFolder);

}  // namespace
