/*
 * Converts between UTF-8 and UTF-16 and offers searching, cutting and trimming on UTF-16 text.
 * Positions start at 1, and 0 means not found. They count 16-bit units, so a character above
 * U+FFFF takes two.
 */
#include "app/output/text16.h"

#include <algorithm>

Texte16 Utf16(std::string_view utf8) {
  Texte16 out;
  out.reserve(utf8.size());
  for (size_t i = 0; i < utf8.size();) {
    const auto c = static_cast<unsigned char>(utf8[i]);
    char32_t cp = c;
    size_t n = 1;
    if (c >= 0xF0) {
      cp = c & 0x07;
      n = 4;
    } else if (c >= 0xE0) {
      cp = c & 0x0F;
      n = 3;
    } else if (c >= 0xC0) {
      cp = c & 0x1F;
      n = 2;
    }
    // A sequence cut off by the end of the text is read as far as it goes, so the loop below stays
    // inside the string.
    if (i + n > utf8.size()) n = utf8.size() - i;
    for (size_t k = 1; k < n; ++k) cp = (cp << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
    i += n;
    if (cp >= 0x10000) {
      cp -= 0x10000;
      // U+1F600 leaves 0xF600 after the subtraction, which gives the pair D83D DE00.
      out += char16_t(0xD800 + (cp >> 10));
      out += char16_t(0xDC00 + (cp & 0x3FF));
    } else {
      out += char16_t(cp);
    }
  }
  return out;
}

std::string Utf8(std::u16string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    char32_t cp = text[i];
    // A high surrogate that ends the text has no partner and is written by itself, in three bytes.
    if (cp >= 0xD800 && cp < 0xDC00 && i + 1 < text.size()) {
      cp = 0x10000 + ((cp - 0xD800) << 10) + (text[++i] - 0xDC00);
    }
    if (cp < 0x80) {
      out += char(cp);
    } else if (cp < 0x800) {
      out += char(0xC0 | (cp >> 6));
      out += char(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
      out += char(0xE0 | (cp >> 12));
      out += char(0x80 | ((cp >> 6) & 0x3F));
      out += char(0x80 | (cp & 0x3F));
    } else {
      out += char(0xF0 | (cp >> 18));
      out += char(0x80 | ((cp >> 12) & 0x3F));
      out += char(0x80 | ((cp >> 6) & 0x3F));
      out += char(0x80 | (cp & 0x3F));
    }
  }
  return out;
}

int32_t Position(std::u16string_view text, std::u16string_view sought, int32_t start) {
  // A start just past the end is allowed; only an empty sought text is found there.
  if (start < 1 || size_t(start - 1) > text.size()) return 0;
  const size_t p = text.find(sought, size_t(start - 1));
  return p == std::u16string_view::npos ? 0 : int32_t(p + 1);
}

int32_t DernierePosition(std::u16string_view text, std::u16string_view sought, int32_t limit) {
  if (limit <= 1 || sought.empty()) return 0;
  // A match has to begin before limit but may run past it: "ab" in "abab" with limit 3 gives 1.
  const size_t from = std::min(size_t(limit - 2), text.size());
  const size_t p = text.rfind(sought, from);
  return p == std::u16string_view::npos ? 0 : int32_t(p + 1);
}

Texte16 Milieu(std::u16string_view text, int32_t start, int32_t count) {
  if (start < 1 || size_t(start - 1) >= text.size()) return {};
  // A negative count takes the rest of the text; too large a count is cut at its end.
  return Texte16(text.substr(size_t(start - 1), count < 0 ? std::u16string_view::npos : size_t(count)));
}

// Removes plain spaces only; tabs and line breaks stay. A text of spaces alone becomes empty.
Texte16 Rogne(std::u16string_view text) {
  size_t a = 0, b = text.size();
  while (a < b && text[a] == u' ') ++a;
  while (b > a && text[b - 1] == u' ') --b;
  return Texte16(text.substr(a, b - a));
}
