// The table of the likelihood confidence band of an empirical law, for the
// simple results window.
#pragma once

#include <string>
#include <vector>

#include "app/platform/runtime/progress.h"
#include "app/support/computation_notices.h"

// One line per level: i, λ(i), L(i), U(i), tab-separated, 10 decimals. Empty
// when the band could not be computed (its message in avis) or when
// avancement stopped it.
std::string TexteBandesConfiance(const std::vector<double>& sample, AvisCalcul& avis,
                                 const Avancement& avancement = {});

// Puts the text into the simple results window (replacing its content) and
// shows it; filled by the output window, nothing before.
extern void (*RemplitSortieSimple)(const std::string& text);

// The band of the sorted sample(1 .. n), handed to the simple results window;
// nothing changes there when it failed (its message in avis) or when
// avancement stopped it.
void AfficheBandesConfiance(const std::vector<double>& sample, AvisCalcul& avis, const Avancement& avancement = {});
