// The caption of one distribution component drawn on a picture surface.
#pragma once

#include <cstdint>
#include <string>

#include "app/distributions/evaluation/distribution_notation.h"
#include "app/platform/toolkit/picture_box.h"
#include "app/platform/toolkit/surface.h"

// Draws the notation of NotationEnrichie with DessineTexteEnrichi (maximum
// width 20000, 9.75 and 6.75 points) and gives its plain text, "" after a
// run-time error, with the mode and transformation NotationEnrichie gives.
NotationLoi NotationDistribution(int16_t drawMode, tarvo::tk::PictureBox& picture, const DemandeNotation& demande);
NotationLoi NotationDistribution(int16_t drawMode, tarvo::tk::Surface& picture, const DemandeNotation& demande);
