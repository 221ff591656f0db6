// Calls made to the numerical libraries, counted by routine code, so that the
// caches in front of them can be seen to work.
#pragma once

#include <cstdint>

enum class BibliothequeNumerique { Elemfn, Sfcore, Poiscalc, Nratcalc };

// The number of calls of the library with this routine code since the start.
int64_t NombreAppels(BibliothequeNumerique library, int32_t code);

void CompteAppel(BibliothequeNumerique library, int32_t code);
