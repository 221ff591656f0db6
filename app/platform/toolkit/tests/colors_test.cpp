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

}  // namespace
}  // namespace tarvo::tk
