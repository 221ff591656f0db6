#include "app/distributions/special/elemfn_library.h"

#include <gtest/gtest.h>

#include "app/distributions/families/beta_distribution.h"
#include "app/distributions/tests/built_libraries.h"
#include "app/platform/runtime/library_loader.h"
#include "testing/temporary_folder.h"

namespace {

// Runs in a process of its own (each test case is its own CTest test), so the
// library is first looked for in an empty folder. The loader shows nothing:
// its error names the file for the window, in either language.
TEST(ElemfnLibrary, MissingLibraryIsReportedNotFatal) {
  const TemporaryFolder folder{"tarvo_nolib"};
  const std::string empty = folder.string();
  SetElemfnFolder(empty);
  try {
    AppelleElemfn(1, 0, 0.5, 1, 1);
    ADD_FAILURE() << "no error";
  } catch (const tarvo::LibraryError& e) {
    EXPECT_EQ(e.text(false).rfind("cannot load the library " + empty + "/libelemfn.so", 0), 0u) << e.what();
    EXPECT_EQ(e.text(true).rfind("impossible de charger la bibliothèque " + empty + "/libelemfn.so", 0), 0u);
    EXPECT_EQ(e.text(false), e.what());
  }

  int16_t err = 0;
  EXPECT_EQ(RepartitionBeta(0.5, 1, 1, err), -1.0);
  EXPECT_EQ(err, -1);
}

// The routine once resolved serves the later calls until the folder changes:
// the call after the change looks in the new folder.
TEST(ElemfnLibrary, ChangeOfFolderReachesTheNextCall) {
  REQUIERT_BIBLIOTHEQUES();
  // Phi(0) = 1/2 exactly.
  EXPECT_EQ(AppelleElemfn(9, 0, 0.0).value, 0.5);
  const TemporaryFolder folder{"tarvo_nolib"};
  SetElemfnFolder(folder.string());
  try {
    AppelleElemfn(9, 0, 0.0);
    ADD_FAILURE() << "no error";
  } catch (const tarvo::LibraryError& e) {
    EXPECT_EQ(e.file(), folder.string() + "/libelemfn.so");
  }
  SetElemfnFolder(TARVO_BIN_DIR);
  EXPECT_EQ(AppelleElemfn(9, 0, 0.0).value, 0.5);
}

}  // namespace
