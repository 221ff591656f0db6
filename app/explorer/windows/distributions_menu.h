// The Distributions menu of the main window: its family submenus and items
// for the current language, the special-case shortcuts, and the sampling
// simulator's menu of parent distributions.
#pragma once

#include <string>

#include "app/platform/toolkit/menus.h"

// Builds (or rebuilds, to the same result) both menus on the main window.
void ConstruitMenuDistributions();
// Makes the main initialisation build the Distributions menu.
void InstalleMenuDistributions();
