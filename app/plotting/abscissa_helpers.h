// The abscissa values of the analysis windows that draw their own curve pictures.
#pragma once

#include <cstdint>
#include <string>

namespace tarvo::tk {
class Surface;
}

// Prints Valeur with Decimales decimals under a curve whose picture runs from
// 0 at Minimum to 1 at Maximum, centred on its place but sticking out by at
// most half a digit at either end; nothing outside the range. Efface clears
// the picture first. Texte is not read.
void PlaceValeurAbscisse(int16_t Efface, tarvo::tk::Surface& Image, double Valeur, const std::string& Texte,
                         double Minimum, double Maximum, int16_t Decimales);
