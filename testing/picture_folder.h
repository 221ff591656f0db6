// Where the tests write the pictures they take: a folder of the test
// program's own under the test framework's temporary folder, removed when the
// program ends, unless TARVO_TEST_PICTURES names a folder to keep them in
// (made when missing) for a person to look at.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "testing/scratch_folder.h"

inline const char* DossierImages() {
  static const std::string folder = [] {
    if (const char* kept = std::getenv("TARVO_TEST_PICTURES"); kept && *kept) {
      std::filesystem::create_directories(kept);
      return std::string(kept);
    }
    // Removed at exit, after the tests: a removal that fails can only be told.
    static const ScratchFolder scratch(::testing::TempDir(), "tarvo_pictures",
                                       [](const std::string& message) { std::fprintf(stderr, "%s\n", message.c_str()); });
    return scratch.string();
  }();
  return folder.c_str();
}
