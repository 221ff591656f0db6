// The family routines call libelemfn.so and libsfcore.so from the build's
// folder; a test that needs them is skipped when they are not built.
#pragma once

#include <filesystem>
#include <string>

#include "app/distributions/special/elemfn_library.h"
#include "app/distributions/special/sfcore_library.h"

inline bool BibliothequesConstruites() {
  const std::string bin = TARVO_BIN_DIR;
  if (!std::filesystem::exists(bin + "/libelemfn.so") || !std::filesystem::exists(bin + "/libsfcore.so"))
    return false;
  SetElemfnFolder(bin);
  SetSfcoreFolder(bin);
  return true;
}

#define REQUIERT_BIBLIOTHEQUES() \
  if (!BibliothequesConstruites()) GTEST_SKIP() << "libelemfn.so or libsfcore.so is not built"
