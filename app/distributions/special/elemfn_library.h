// The distribution-functions library libelemfn.so, loaded from the program's
// folder at its first call and kept loaded for the whole run.
#pragma once

#include <cstdint>
#include <string>

struct ElemfnResult {
  double value = 0.0;
  int32_t status = 0;  // 0 success; above 0 the value was not computed as asked
};

// One computation of the library by its code; unused x arguments are 0. A
// missing library or routine raises tarvo::LibraryError (naming the file) after
// it has been shown as a plain message (AfficheMessageSimple).
ElemfnResult AppelleElemfn(int32_t code, int32_t limit, double x1, double x2 = 0, double x3 = 0, double x4 = 0,
                           double x5 = 0, double x6 = 0);

// The folder to load from in place of the program's own (tests).
void SetElemfnFolder(const std::string& folder);
