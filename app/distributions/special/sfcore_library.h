// The special-functions library libsfcore.so, loaded from the program's folder
// at its first call and kept loaded for the whole run (it keeps the last
// harmonic sum between calls).
#pragma once

#include <cstdint>
#include <string>

struct SfcoreResult {
  double value = 0.0;
  int32_t status = 0;  // 0 success
};

// One computation of the library by its code; unused a arguments are 0. A
// missing library or routine raises tarvo::LibraryError (naming the file),
// which the window whose step it ends shows.
SfcoreResult AppelleSfcore(int32_t code, double a1, double a2 = 0, double a3 = 0, double a4 = 0);

// The folder to load from in place of the program's own (tests).
void SetSfcoreFolder(const std::string& folder);
