#include "app/platform/runtime/text_encoding.h"

#include <array>
#include <cstdint>

namespace vb {

namespace {

// Code points of bytes 0x80 to 0x9F; the five bytes the code page leaves
// undefined map to the control characters of the same value, so that every
// byte reads as a character and a file written back keeps it.
constexpr std::array<char32_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// Decodes one UTF-8 sequence at bytes[i]; returns its length, 0 when invalid
// (overlong forms and surrogates included).
size_t DecodeOne(std::string_view bytes, size_t i, char32_t& c) {
  const auto b0 = static_cast<uint8_t>(bytes[i]);
  size_t length;
  char32_t minimum;
  if (b0 < 0x80) {
    c = b0;
    return 1;
  } else if ((b0 & 0xE0) == 0xC0) {
    length = 2, minimum = 0x80, c = b0 & 0x1F;
  } else if ((b0 & 0xF0) == 0xE0) {
    length = 3, minimum = 0x800, c = b0 & 0x0F;
  } else if ((b0 & 0xF8) == 0xF0) {
    length = 4, minimum = 0x10000, c = b0 & 0x07;
  } else {
    return 0;
  }
  if (i + length > bytes.size()) return 0;
  for (size_t k = 1; k < length; ++k) {
    const auto b = static_cast<uint8_t>(bytes[i + k]);
    if ((b & 0xC0) != 0x80) return 0;
    c = (c << 6) | (b & 0x3F);
  }
  if (c < minimum || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return 0;
  return length;
}

}  // namespace

std::string FromWindows1252(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (char ch : bytes) {
    const auto b = static_cast<uint8_t>(ch);
    if (b < 0x80) {
      out += ch;
    } else {
      AppendUtf8(out, b < 0xA0 ? kHigh[b - 0x80] : char32_t{b});
    }
  }
  return out;
}

// The Windows-1252 code of a character, -1 when the page lacks it.
int Windows1252Code(char32_t c) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return int(c);
  for (size_t k = 0; k < kHigh.size(); ++k)
    if (kHigh[k] == c) return int(0x80 + k);
  return -1;
}

std::string ToWindows1252(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (size_t i = 0; i < utf8.size();) {
    char32_t c;
    size_t length = DecodeOne(utf8, i, c);
    if (length == 0) {  // a stray byte: keep it, it is most likely already 1252
      out += utf8[i++];
      continue;
    }
    i += length;
    const int code = Windows1252Code(c);
    out += code < 0 ? '?' : static_cast<char>(code);
  }
  return out;
}

CharacterAt FirstOutsideWindows1252(std::string_view utf8) {
  for (size_t i = 0; i < utf8.size();) {
    char32_t c;
    const size_t length = DecodeOne(utf8, i, c);
    if (length != 0 && Windows1252Code(c) < 0) return {i, utf8.substr(i, length)};
    i += length == 0 ? 1 : length;
  }
  return {};
}

bool IsValidUtf8(std::string_view bytes) {
  for (size_t i = 0; i < bytes.size();) {
    char32_t c;
    size_t length = DecodeOne(bytes, i, c);
    if (length == 0) return false;
    i += length;
  }
  return true;
}

std::string DecodeFileText(std::string_view bytes) {
  if (IsValidUtf8(bytes)) {
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
    return std::string(bytes);
  }
  return FromWindows1252(bytes);
}

size_t CharacterCount(std::string_view utf8) {
  size_t n = 0;
  for (char ch : utf8) {
    if ((static_cast<uint8_t>(ch) & 0xC0) != 0x80) ++n;
  }
  return n;
}

}  // namespace vb
