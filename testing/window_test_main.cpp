// The window tests run inside one application object, headless, loading the
// program's libraries from the build's program folder as the program loads
// them from its own.
#include <QApplication>
#include <gtest/gtest.h>

#include "app/platform/runtime/library_loader.h"
#include "app/platform/toolkit/dialogs.h"
#include "app/platform/toolkit/error_reports.h"

int main(int argc, char** argv) {
  if (qgetenv("QT_QPA_PLATFORM").isEmpty()) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  tarvo::tk::InstallErrorReports();
  tarvo::SetLibraryFolder(TARVO_BIN_DIR);
  // Nobody answers a box during a test, on a display (xcb, to look at the
  // windows) as offscreen: each answers as its default button would.
  tarvo::tk::testing::SetUnattended(true);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
