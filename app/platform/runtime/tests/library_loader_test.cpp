#include "app/platform/runtime/library_loader.h"

#include <gtest/gtest.h>

namespace {

using ProbeFn = void(int*);

TEST(LibraryLoader, MissingLibraryNamesTheFile) {
  tarvo::Library lib("libnothere.so", "probe", TARVO_BIN_DIR);
  try {
    lib.routine<ProbeFn>();
    FAIL() << "no error for a missing library";
  } catch (const tarvo::LibraryError& e) {
    EXPECT_EQ(e.file(), std::string(TARVO_BIN_DIR) + "/libnothere.so");
    EXPECT_NE(std::string(e.what()).find("libnothere.so"), std::string::npos);
  }
  EXPECT_FALSE(lib.loaded());
}

TEST(LibraryLoader, MissingRoutineNamesFileAndRoutine) {
  tarvo::Library lib("libloader_probe.so", "absent", TARVO_BIN_DIR);
  try {
    lib.routine<ProbeFn>();
    FAIL() << "no error for a missing routine";
  } catch (const tarvo::LibraryError& e) {
    const std::string file = std::string(TARVO_BIN_DIR) + "/libloader_probe.so";
    EXPECT_EQ(e.text(false), "the library " + file + " has no routine absent");
    EXPECT_EQ(e.text(true), "la bibliothèque " + file + " n'a pas de routine absent");
    EXPECT_EQ(e.what(), e.text(false));
  }
}

TEST(LibraryLoader, LoadsOnceAndKeepsState) {
  tarvo::Library lib("libloader_probe.so", "probe", TARVO_BIN_DIR);
  EXPECT_FALSE(lib.loaded());
  int first = 0;
  lib.routine<ProbeFn>()(&first);
  int calls = 0;
  for (int i = 1; i <= 2; ++i) {
    lib.routine<ProbeFn>()(&calls);
    EXPECT_EQ(calls, first + i);  // the library's own counter lives on between calls
  }
  EXPECT_EQ(lib.loadCount(), 1);
}

// A library given no folder loads from the program's folder, or from the one a
// runner that is not the program sets for them all.
TEST(LibraryLoader, FolderOfTheLibrariesIsTheProgramsUnlessSet) {
  tarvo::Library lib("libloader_probe.so", "probe");
  EXPECT_EQ(lib.path(), tarvo::ProgramFolder() + "/libloader_probe.so");
  tarvo::SetLibraryFolder(TARVO_BIN_DIR);
  EXPECT_EQ(lib.path(), std::string(TARVO_BIN_DIR) + "/libloader_probe.so");
  int calls = 0;
  lib.routine<ProbeFn>()(&calls);
  EXPECT_TRUE(lib.loaded());
  tarvo::SetLibraryFolder({});
  EXPECT_EQ(tarvo::LibraryFolder(), tarvo::ProgramFolder());
}

}  // namespace
