// Twips, the unit of every place and size of forms and controls, and pixels.
#pragma once

namespace tarvo::tk {

constexpr int kTwipsPerPixel = 15;
constexpr double kTwipsPerCm = 1440 / 2.54;

// A length in twips to the nearest pixel.
inline int Px(int twips) { return (twips + kTwipsPerPixel / 2) / kTwipsPerPixel; }

// A length in twips as a window holds it, in whole pixels: a size set to
// 12050 reads back 12045, so a least size is compared in this form, else a
// window at its least size is taken for one below it at every resize.
inline int AsHeld(int twips) { return Px(twips) * kTwipsPerPixel; }

}  // namespace tarvo::tk
