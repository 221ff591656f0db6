#include "app/platform/toolkit/colors.h"

#include <QApplication>
#include <QPalette>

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

}  // namespace tarvo::tk
