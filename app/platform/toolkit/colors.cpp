/*
 * Turns the toolkit's colour numbers into Qt colours and back, and picks text colours that can be
 * read. ContrastRatio measures QColor values, so ReadableOn first sends its numbers through
 * ToQColor, system colours included, and hands a number back.
 */
#include "app/platform/toolkit/colors.h"

#include <QApplication>
#include <QPalette>
#include <algorithm>
#include <cmath>

#include "app/platform/toolkit/errors.h"

namespace tarvo::tk {

Colour QBColor(int n) {
  static constexpr Colour kPalette[16] = {
      RGB(0, 0, 0),       RGB(0, 0, 128),   RGB(0, 128, 0),   RGB(0, 128, 128),
      RGB(128, 0, 0),     RGB(128, 0, 128), RGB(128, 128, 0), RGB(192, 192, 192),
      RGB(128, 128, 128), RGB(0, 0, 255),   RGB(0, 255, 0),   RGB(0, 255, 255),
      RGB(255, 0, 0),     RGB(255, 0, 255), RGB(255, 255, 0), RGB(255, 255, 255)};
  if (n < 0 || n > 15) RaiseError(5);
  return kPalette[n];
}

QColor ToQColor(Colour c) {
  uint32_t u = uint32_t(c);
  // The top bit marks a system colour and the low byte its index: 0x8000000F gives 0x0F, the
  // button face, which also serves unlisted indexes.
  if (u & 0x80000000u) {
    // System colours follow the running style so the windows look native.
    QPalette p = QApplication::palette();
    switch (u & 0xFF) {
      case 0x05: return p.color(QPalette::Base);
      case 0x06: return p.color(QPalette::Shadow);
      case 0x08: return p.color(QPalette::Text);
      case 0x0D: return p.color(QPalette::Highlight);
      case 0x0E: return p.color(QPalette::HighlightedText);
      case 0x12: return p.color(QPalette::ButtonText);
      case 0x0F:
      default: return p.color(QPalette::Button);
    }
  }
  return QColor(int(u & 0xFF), int((u >> 8) & 0xFF), int((u >> 16) & 0xFF));
}

Colour FromQColor(const QColor& c) { return RGB(c.red(), c.green(), c.blue()); }

namespace {

double RelativeLuminance(const QColor& c) {
  auto linear = [](int v) {
    const double s = v / 255.0;
    // Channel values up to 10 take the straight part (10 / 255 is 0.039), higher ones the power
    // curve.
    return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(c.red()) + 0.7152 * linear(c.green()) + 0.0722 * linear(c.blue());
}

}  // namespace

double ContrastRatio(const QColor& a, const QColor& b) {
  const double la = RelativeLuminance(a), lb = RelativeLuminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

Colour ReadableOn(Colour fore, Colour back) {
  const QColor b = ToQColor(back);
  // Mid grey (128, 128, 128) on white reaches only about 3.95, so black, at 21, is returned
  // instead.
  if (ContrastRatio(ToQColor(fore), b) >= 4.5) return fore;
  const Colour black = RGB(0, 0, 0), white = RGB(255, 255, 255);
  return ContrastRatio(ToQColor(black), b) >= ContrastRatio(ToQColor(white), b) ? black : white;
}

}  // namespace tarvo::tk
