// Colours as the windows hold them: 0x00BBGGRR values, the 16-colour palette
// and the system colours (&H80000000& and above).
#pragma once

#include <QColor>
#include <cstdint>

namespace tarvo::tk {

using Colour = int32_t;

constexpr Colour RGB(int r, int g, int b) { return Colour((b << 16) | (g << 8) | r); }

// Colour 0..15 of the classic palette; other numbers raise error 5.
Colour QBColor(int n);

// System colours the windows use.
constexpr Colour kButtonFace = Colour(0x8000000F);
constexpr Colour kWindowBackground = Colour(0x80000005);
constexpr Colour kWindowText = Colour(0x80000008);
constexpr Colour kButtonText = Colour(0x80000012);
constexpr Colour kHighlight = Colour(0x8000000D);
// The window frame's colour: dark, so that window-background text reads on it.
constexpr Colour kWindowFrame = Colour(0x80000006);

QColor ToQColor(Colour c);
Colour FromQColor(const QColor& c);

// The contrast ratio of two colours, 1 to 21, by their relative luminances
// (the measure of the accessibility guidelines; 4.5 reads as body text).
double ContrastRatio(const QColor& a, const QColor& b);
// fore where it reads on back at 4.5:1 or more, else black or white,
// whichever reads better there.
Colour ReadableOn(Colour fore, Colour back);

}  // namespace tarvo::tk
