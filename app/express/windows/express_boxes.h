// What the boxes of the Zadovud window share: the light-yellow of a box being
// edited, the colours of its lists and the test of a text that does not fit.
#pragma once

#include <QFontMetrics>
#include <string>

#include "app/platform/toolkit/colors.h"
#include "app/platform/toolkit/text.h"
#include "app/platform/toolkit/text_box.h"

namespace express {

inline constexpr tarvo::tk::Colour kJaune = tarvo::tk::RGB(253, 255, 232);
inline constexpr tarvo::tk::Colour kBleuFonce = tarvo::tk::Colour(0x800000);
inline constexpr tarvo::tk::Colour kVert = tarvo::tk::RGB(0, 128, 0);

// The text does not fit when it is wider than the box less the margin.
inline bool Deborde(tarvo::tk::TextBox& b, const std::string& texte, int marge) {
  const QFontMetrics mesure(b.widget()->font());
  return mesure.horizontalAdvance(tarvo::tk::Q(texte)) * tarvo::tk::kTwipsPerPixel > b.Width() - marge;
}
inline bool Deborde(tarvo::tk::TextBox& b) { return Deborde(b, b.Text(), 400); }

inline bool ASautLigne(const std::string& t) {
  return t.find('\n') != std::string::npos || t.find('\r') != std::string::npos;
}

}  // namespace express
