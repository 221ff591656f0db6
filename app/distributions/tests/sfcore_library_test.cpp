#include "app/distributions/special/sfcore_library.h"

#include <gtest/gtest.h>

#include "app/distributions/special/elemfn_library.h"
#include "app/distributions/special/gauss_hypergeometric.h"
#include "app/distributions/special/library_calls.h"
#include "app/distributions/special/special_functions.h"
#include "app/platform/runtime/library_loader.h"
#include "testing/temporary_folder.h"

namespace {

// CTest runs it in a process of its own, so the library is first looked for
// in an empty folder (a library once loaded stays loaded).
TEST(SfcoreLibrary, MissingLibraryIsReportedNotFatal) {
  for (int32_t code : {7, 8, 9, 11})
    if (NombreAppels(BibliothequeNumerique::Sfcore, code) > 0) GTEST_SKIP() << "libsfcore.so already loaded";
  const TemporaryFolder folder{"tarvo_nosf"};
  const std::string empty = folder.string();
  SetSfcoreFolder(empty);
  try {
    LnGamma(2.5);
    ADD_FAILURE() << "no error";
  } catch (const tarvo::LibraryError& e) {
    EXPECT_NE(std::string(e.what()).find(empty + "/libsfcore.so"), std::string::npos);
  }
  EXPECT_EQ(NombreAppels(BibliothequeNumerique::Sfcore, 7), 0);  // only calls made are counted

  int16_t err = 0;
  EXPECT_EQ(NombreHarmoniqueGeneralise(10, 2.0, err), -1.0);
  EXPECT_EQ(err, -1);
  err = 0;
  EXPECT_EQ(Hypergeometrique2F1(1, 1, 2, 0.5, err), 0.0);
  EXPECT_EQ(err, -1);
}

}  // namespace
