// Helpers for the abscissa ranges and values of the analysis windows that
// draw their own curve pictures.
#pragma once

#include <cstdint>
#include <string>

namespace tarvo::tk {
class Surface;
}

// Moves a bound to 0 when 0 lies close outside the range: the lower one when
// 0 < Minimum < 0.2·Maximum, then the upper one when Maximum < 0 and
// Maximum > 0.2·Minimum (with Minimum as the first step left it).
void AjusteBornesZero(double& Minimum, double& Maximum);

// Prints Valeur with Decimales decimals under a curve whose picture runs from
// 0 at Minimum to 1 at Maximum, centred on its place but sticking out by at
// most half a digit at either end; nothing outside the range. Efface clears
// the picture first. Texte is not read.
void PlaceValeurAbscisse(int16_t Efface, tarvo::tk::Surface& Image, double Valeur, const std::string& Texte,
                         double Minimum, double Maximum, int16_t Decimales);
