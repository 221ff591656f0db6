// The libraries and the code table that the distribution benchmarks evaluate
// through, set up once per benchmark binary.
#pragma once

#include "app/distributions/distribution_codes.h"
#include "app/distributions/elemfn_library.h"
#include "app/distributions/sfcore_library.h"

inline void Bibliotheques() {
  static bool fait = false;
  if (fait) return;
  SetElemfnFolder(TARVO_BIN_DIR);
  SetSfcoreFolder(TARVO_BIN_DIR);
  InitialiseCodesDistributions();
  fait = true;
}
