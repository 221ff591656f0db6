// The distribution functions call the numerical libraries built beside the program.
#pragma once

#include "app/distributions/special/elemfn_library.h"
#include "app/distributions/special/sfcore_library.h"

inline const bool kBibliotheques = (SetElemfnFolder(TARVO_BIN_DIR), SetSfcoreFolder(TARVO_BIN_DIR), true);
