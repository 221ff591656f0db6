// The toolkit's tests run inside one application object, headless, loading
// the printing library from the build's program folder.
#include <gtest/gtest.h>

#include "app/platform/runtime/library_loader.h"
#include "app/platform/toolkit/dialogs.h"
#include "app/platform/toolkit/program_application.h"

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
  tarvo::tk::ProgramApplication app(argc, argv);
  tarvo::SetLibraryFolder(TARVO_BIN_DIR);
  // Nobody answers a box during a test, on a display as offscreen.
  tarvo::tk::testing::SetUnattended(true);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
