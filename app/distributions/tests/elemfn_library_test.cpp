#include "app/distributions/special/elemfn_library.h"

#include <gtest/gtest.h>

#include "app/distributions/families/beta_distribution.h"
#include "app/platform/runtime/library_loader.h"
#include "app/support/window_hooks.h"
#include "testing/temporary_folder.h"

namespace {

// Runs in a process of its own (each test case is its own CTest test), so the
// library is first looked for in an empty folder.
TEST(ElemfnLibrary, MissingLibraryIsReportedNotFatal) {
  const TemporaryFolder folder{"tarvo_nolib"};
  const std::string empty = folder.string();
  SetElemfnFolder(empty);
  static std::string reported;
  FenetresSupport.showPlainMessage = [](const std::string& message) { reported = message; };
  EXPECT_THROW(AppelleElemfn(1, 0, 0.5, 1, 1), tarvo::LibraryError);
  EXPECT_NE(reported.find(empty + "/libelemfn.so"), std::string::npos);

  int16_t err = 0;
  EXPECT_EQ(RepartitionBeta(0.5, 1, 1, err), -1.0);
  EXPECT_EQ(err, -1);
  FenetresSupport.showPlainMessage = nullptr;
}

}  // namespace
