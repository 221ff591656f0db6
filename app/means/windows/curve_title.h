// The title of a curve picture, centred over the plotted range in dark blue.
#pragma once

#include <string>

#include "app/platform/toolkit/picture_box.h"

// C in the plotter's scale (the plotted range spans 0 to 1 across, the curves
// reach up to 1). A title wider than the picture is drawn once more at 6
// points without its blanks, which Q then loses too. The means window's
// method of the same name forwards here.
void AfficheIntituleDis(tarvo::tk::PictureBox& C, std::string& Q);
