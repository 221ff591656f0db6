// The sampling-simulator library libsamplr.so, loaded from the program's
// folder at its first call and kept loaded: it reads the parameter file and
// writes its listing "!SAMPLR.OUT" and its coordinates "!SAMPLR.COO" in the
// working folder.
#pragma once

#include <string>

#include "app/platform/runtime/progress.h"

// Deletes the two output files by their full paths, then runs the library on
// the parameter file, followed by avancement when the library takes a
// follower; the path of the coordinates file, empty when avancement stopped
// the run. No other status is looked at: a failed run leaves no coordinates
// to read. A missing library or routine raises tarvo::LibraryError.
std::string LanceSamplr(const std::string& parameterPath, const Avancement& avancement = {});

// The folder to load from in place of the program's own (tests).
void SetSamplrFolder(const std::string& folder);
