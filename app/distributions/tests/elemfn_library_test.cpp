#include "app/distributions/special/elemfn_library.h"

#include <gtest/gtest.h>

#include "app/distributions/families/beta_distribution.h"
#include "app/distributions/tests/built_libraries.h"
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

// The routine once resolved serves the later calls until the folder changes:
// the call after the change looks in the new folder.
TEST(ElemfnLibrary, ChangeOfFolderReachesTheNextCall) {
  REQUIERT_BIBLIOTHEQUES();
  // Phi(0) = 1/2 exactly.
  EXPECT_EQ(AppelleElemfn(9, 0, 0.0).value, 0.5);
  const TemporaryFolder folder{"tarvo_nolib"};
  SetElemfnFolder(folder.string());
  static std::string reported;
  FenetresSupport.showPlainMessage = [](const std::string& message) { reported = message; };
  EXPECT_THROW(AppelleElemfn(9, 0, 0.0), tarvo::LibraryError);
  EXPECT_NE(reported.find(folder.string() + "/libelemfn.so"), std::string::npos);
  FenetresSupport.showPlainMessage = nullptr;
  SetElemfnFolder(TARVO_BIN_DIR);
  EXPECT_EQ(AppelleElemfn(9, 0, 0.0).value, 0.5);
}

}  // namespace
