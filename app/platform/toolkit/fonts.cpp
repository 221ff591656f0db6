#include "app/platform/toolkit/fonts.h"

#include <QHash>
#include <algorithm>
#include <string_view>

namespace tarvo::tk {
namespace {

char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }

// b is an ASCII face name. Every font a window sets asks, so an ASCII name is
// compared in place; another one as Qt folds it, which takes some letters
// beyond ASCII for ASCII ones.
bool SameFace(const std::string& a, const char* b) {
  if (std::any_of(a.begin(), a.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; }))
    return QString::fromStdString(a).compare(QLatin1String(b), Qt::CaseInsensitive) == 0;
  const std::string_view other(b);
  return std::equal(a.begin(), a.end(), other.begin(), other.end(),
                    [](char x, char y) { return AsciiLower(x) == AsciiLower(y); });
}

// The published encoding of the Symbol font: letters and the signs the labels use.
const QHash<char16_t, char16_t>& SymbolTable() {
  static const QHash<char16_t, char16_t> table = [] {
    QHash<char16_t, char16_t> t;
    const char* latin = "abcdefghijklmnopqrstuvwxyz";
    const char16_t lower[26] = {0x03B1, 0x03B2, 0x03C7, 0x03B4, 0x03B5, 0x03C6, 0x03B3,
                                0x03B7, 0x03B9, 0x03D5, 0x03BA, 0x03BB, 0x03BC, 0x03BD,
                                0x03BF, 0x03C0, 0x03B8, 0x03C1, 0x03C3, 0x03C4, 0x03C5,
                                0x03D6, 0x03C9, 0x03BE, 0x03C8, 0x03B6};
    const char16_t upper[26] = {0x0391, 0x0392, 0x03A7, 0x0394, 0x0395, 0x03A6, 0x0393,
                                0x0397, 0x0399, 0x03D1, 0x039A, 0x039B, 0x039C, 0x039D,
                                0x039F, 0x03A0, 0x0398, 0x03A1, 0x03A3, 0x03A4, 0x03A5,
                                0x03C2, 0x03A9, 0x039E, 0x03A8, 0x0396};
    for (int i = 0; i < 26; ++i) {
      t.insert(char16_t(latin[i]), lower[i]);
      t.insert(char16_t(latin[i] - 32), upper[i]);
    }
    const std::pair<char16_t, char16_t> signs[] = {
        {0x22, 0x2200}, {0x24, 0x2203}, {0x27, 0x220B}, {0x2A, 0x2217}, {0x2D, 0x2212},
        {0x40, 0x2245}, {0x5C, 0x2234}, {0x5E, 0x22A5}, {0x7E, 0x223C}, {0xA1, 0x03D2},
        {0xA2, 0x2032}, {0xA3, 0x2264}, {0xA4, 0x2044}, {0xA5, 0x221E}, {0xA6, 0x0192},
        {0xA7, 0x2663}, {0xA8, 0x2666}, {0xA9, 0x2665}, {0xAA, 0x2660}, {0xAB, 0x2194},
        {0xAC, 0x2190}, {0xAD, 0x2191}, {0xAE, 0x2192}, {0xAF, 0x2193}, {0xB0, 0x00B0},
        {0xB1, 0x00B1}, {0xB2, 0x2033}, {0xB3, 0x2265}, {0xB4, 0x00D7}, {0xB5, 0x221D},
        {0xB6, 0x2202}, {0xB7, 0x2022}, {0xB8, 0x00F7}, {0xB9, 0x2260}, {0xBA, 0x2261},
        {0xBB, 0x2248}, {0xBC, 0x2026}, {0xBF, 0x21B5}, {0xC0, 0x2135}, {0xC1, 0x2111}, {0xC2, 0x211C},
        {0xC3, 0x2118}, {0xC4, 0x2297}, {0xC5, 0x2295}, {0xC6, 0x2205}, {0xC7, 0x2229},
        {0xC8, 0x222A}, {0xC9, 0x2283}, {0xCA, 0x2287}, {0xCB, 0x2284}, {0xCC, 0x2282},
        {0xCD, 0x2286}, {0xCE, 0x2208}, {0xCF, 0x2209}, {0xD0, 0x2220}, {0xD1, 0x2207},
        {0xD5, 0x220F}, {0xD6, 0x221A}, {0xD7, 0x22C5}, {0xD8, 0x00AC}, {0xD9, 0x2227},
        {0xDA, 0x2228}, {0xDB, 0x21D4}, {0xDC, 0x21D0}, {0xDD, 0x21D1}, {0xDE, 0x21D2},
        {0xDF, 0x21D3}, {0xE0, 0x25CA}, {0xE1, 0x2329}, {0xE5, 0x2211}, {0xF1, 0x232A},
        {0xF2, 0x222B}};
    for (auto [from, to] : signs) t.insert(from, to);
    return t;
  }();
  return table;
}

}  // namespace

bool FontSpec::IsSymbol() const { return SameFace(name, "Symbol"); }

QFont ToQFont(const FontSpec& spec) {
  QFont f;
  if (SameFace(spec.name, "Courier New") || SameFace(spec.name, "Courier")) {
    f = QFont(QStringLiteral("Liberation Mono"));
    f.setStyleHint(QFont::TypeWriter);
  } else if (SameFace(spec.name, "MS Sans Serif") || SameFace(spec.name, "Small Fonts") ||
             SameFace(spec.name, "Tahoma") || SameFace(spec.name, "Arial") || spec.IsSymbol() ||
             spec.name.empty()) {
    // The faces the windows were designed in, drawn in one with Arial's widths;
    // Symbol text is drawn as Unicode letters in it.
    f = QFont(QStringLiteral("Liberation Sans"));
    f.setStyleHint(QFont::SansSerif);
  } else if (SameFace(spec.name, "Times New Roman")) {
    f = QFont(QStringLiteral("Liberation Serif"));
    f.setStyleHint(QFont::Serif);
  } else {
    f = QFont(QString::fromStdString(spec.name));
  }
  f.setPointSizeF(spec.size > 0 ? spec.size : 8.25);
  f.setBold(spec.bold);
  f.setItalic(spec.italic);
  f.setUnderline(spec.underline);
  f.setStrikeOut(spec.strikethru);
  return f;
}

QString SymbolToUnicode(const QString& text) {
  const auto& table = SymbolTable();
  QString out = text;
  for (QChar& c : out) {
    auto it = table.find(c.unicode());
    if (it != table.end()) c = QChar(*it);
  }
  return out;
}

}  // namespace tarvo::tk
