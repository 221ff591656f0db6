/*
 * Prints one number at its proportional place along a picture whose width counts as 1.
 */
#include "app/plotting/abscissa_helpers.h"

#include <algorithm>

#include "app/platform/runtime/runtime_error.h"
#include "app/platform/toolkit/surface.h"
#include "app/support/number_display.h"
#include "app/support/text_helpers.h"

void PlaceValeurAbscisse(int16_t Efface, tarvo::tk::Surface& Image, double Valeur, const std::string&,
                         double Minimum, double Maximum, int16_t Decimales) {
  try {
    if (Efface != 0) Image.Cls();
    // Written as a negated range test so that a NaN value is left out too.
    if (!(Minimum <= Valeur && Valeur <= Maximum)) return;
    const std::string s = Trim(FormateNombre(Valeur, Decimales));
    const double w = Image.TextWidth(s), w0 = Image.TextWidth("0");
    const double d = (Valeur - Minimum) / (Maximum - Minimum);
    // With w 0.2 and w0 0.04, a value at Maximum would start at 0.9 but is held at 0.82, so it
    // ends at 1.02.
    Image.SetCurrentX(std::min(1 - w + w0 / 2, std::max(d - w / 2, -w0 / 2)));
    Image.SetCurrentY(0.3 * Image.TextHeight("0"));
    Image.Print(s);
  } catch (const vb::RuntimeError&) {
    // A value that cannot be drawn is left out; the drawing goes on.
  }
}
