// The start of a run and of each problem: the export's own values, the
// start-up settings and the per-problem defaults of the listing.
#pragma once

#include <cstdint>

#include "engine/language/settings.h"

namespace tarvo {

// The export's own start values (before GmpIni): page and terminal sizes,
// unit numbers, the run title "ZEP" and 12 blanks, batch mode, unit 95.
void SetStartValues();

// Prints the engine's banner on the given unit; returns its line count.
using BannerRoutine = void (*)(std::int32_t unit, std::int32_t& count);

// Start-up settings, once per run. err = 1 when scratch unit 1 cannot be opened.
void GmpIni(BannerRoutine banner, std::int32_t linelength, std::int32_t& err);
// Per-problem defaults: the problem's settings and the page header title.
void GmpPrb();

}  // namespace tarvo
