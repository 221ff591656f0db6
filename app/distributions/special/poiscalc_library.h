// The Poisson-deviate library libpoiscalc.so, loaded from the program's folder
// at its first call and kept loaded for the whole run (it keeps its own
// generator and the set-up of the last mean).
#pragma once

#include <cstdint>
#include <string>

struct PoiscalcResult {
  int32_t deviate = 0;
  int32_t status = 0;  // the library flag: 0 success, 1 an invalid mean
};

// One deviate of mean mu; seed is advanced in place. A missing library raises
// tarvo::LibraryError, which the window whose step it ends shows.
PoiscalcResult AppellePoiscalc(double mu, int32_t& seed);

// The folder to load from in place of the program's own (tests).
void SetPoiscalcFolder(const std::string& folder);
