#include "app/platform/toolkit/colors.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tarvo::tk {
namespace {

// Relative luminance of a colour, as the accessibility guidelines define it.
double Luminance(const QColor& c) {
  auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
  return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

// Headers drawn in the window background's colour on the window frame's
// colour read as the window background's on a dark ground.
TEST(Colours, WindowBackgroundTextReadsOnTheWindowFrame) {
  const double text = Luminance(ToQColor(kWindowBackground)), ground = Luminance(ToQColor(kWindowFrame));
  EXPECT_GE((text + 0.05) / (ground + 0.05), 4.5);
  EXPECT_LT(ground, Luminance(ToQColor(kButtonFace)));
}

// Ratios by the guidelines' formula, worked by hand: black on white 21,
// black on pure blue (0.0722 + 0.05) / 0.05 = 2.444, white on it
// 1.05 / 0.1222 = 8.592. A colour that does not read on the blue is mapped
// to the one of black and white that reads better; one that reads is kept.
TEST(Colours, ContrastRatioAndAReadableTextColour) {
  EXPECT_NEAR(ContrastRatio(Qt::black, Qt::white), 21, 1E-9);
  EXPECT_NEAR(ContrastRatio(QColor(0, 0, 255), Qt::black), 2.444, 1E-3);
  EXPECT_NEAR(ContrastRatio(Qt::white, QColor(0, 0, 255)), 8.592, 1E-3);
  const Colour bleu = RGB(0, 0, 255), blanc = RGB(255, 255, 255), jaune = RGB(255, 255, 0);
  EXPECT_EQ(ReadableOn(RGB(0, 0, 0), bleu), blanc);
  EXPECT_EQ(ReadableOn(jaune, bleu), jaune);
  EXPECT_EQ(ReadableOn(blanc, RGB(255, 255, 255)), RGB(0, 0, 0));
  EXPECT_GE(ContrastRatio(ToQColor(ReadableOn(kButtonText, bleu)), ToQColor(bleu)), 4.5);
}

}  // namespace
}  // namespace tarvo::tk
