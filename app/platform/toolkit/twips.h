// Twips, the unit of every place and size of forms and controls, and pixels.
#pragma once

namespace tarvo::tk {

constexpr int kTwipsPerPixel = 15;
constexpr double kTwipsPerCm = 1440 / 2.54;

// A length in twips to the nearest pixel.
inline int Px(int twips) { return (twips + kTwipsPerPixel / 2) / kTwipsPerPixel; }

}  // namespace tarvo::tk
