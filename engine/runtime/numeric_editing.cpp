#include "engine/runtime/numeric_editing.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/platform/runtime/number_text.h"

namespace tarvo::fio {
namespace {

std::string Stars(int w) { return std::string(static_cast<std::size_t>(w), '*'); }

std::string RightAlign(const std::string& s, int w) {
  if (static_cast<int>(s.size()) > w) return Stars(w);
  return std::string(static_cast<std::size_t>(w) - s.size(), ' ') + s;
}

// a > 0 rounded to `digits` significant digits: the digits and the exponent e
// with a = 0.DIGITS x 10^e.
void Significant(double a, int digits, std::string& mantissa, int& e) {
  // Rounded from the exact binary value, halves to even, as the Fortran runtimes do.
  const std::string s = vb::ScientificDigits(a, digits - 1);
  const std::size_t ePos = s.find('e');
  mantissa.clear();
  for (std::size_t i = 0; i < ePos; ++i)
    if (s[i] != '.') mantissa += s[i];
  e = std::atoi(s.c_str() + ePos + 1) + 1;
}

std::string NonFinite(double x, int w) {
  if (std::isnan(x)) return RightAlign("NaN", w);
  const std::string sign = x < 0 ? "-" : "";
  if (static_cast<int>(sign.size()) + 8 <= w) return RightAlign(sign + "Infinity", w);
  return RightAlign(sign + "Inf", w);
}

std::string Trimmed(std::string_view field) {
  std::string s;
  for (char c : field)
    if (c != ' ' && c != '\t') s += c;
  return s;
}

}  // namespace

std::string EditInteger(std::int64_t v, int w, int minDigits) {
  std::string digits = v == 0 && minDigits == 0 ? "" : std::to_string(v < 0 ? -(v + 1) + 1ULL : v + 0ULL);
  if (static_cast<int>(digits.size()) < minDigits)
    digits.insert(0, static_cast<std::size_t>(minDigits) - digits.size(), '0');
  if (v < 0) digits.insert(0, 1, '-');
  return RightAlign(digits, w);
}

std::string EditFixed(double x, int w, int d) {
  if (!std::isfinite(x)) return NonFinite(x, w);
  std::string s = vb::FixedDigits(std::fabs(x), d);
  if (d == 0) s += '.';
  if (std::signbit(x)) s.insert(0, 1, '-');
  if (static_cast<int>(s.size()) > w) {
    // The zero before the point is the first thing to go.
    const std::size_t zero = s[0] == '-' ? 1 : 0;
    if (s.compare(zero, 2, "0.") == 0) s.erase(zero, 1);
  }
  return RightAlign(s, w);
}

std::string EditExponent(double x, int w, int d, char letter) {
  if (!std::isfinite(x)) return NonFinite(x, w);
  std::string mantissa(static_cast<std::size_t>(d), '0');
  int e = 0;
  if (x != 0) Significant(std::fabs(x), d, mantissa, e);
  const int ae = std::abs(e);
  if (ae > 999) return Stars(w);
  char exponent[16];
  if (ae <= 99)
    std::snprintf(exponent, sizeof exponent, "%c%c%02d", letter, e < 0 ? '-' : '+', ae);
  else
    std::snprintf(exponent, sizeof exponent, "%c%03d", e < 0 ? '-' : '+', ae);
  std::string s = std::string(std::signbit(x) ? "-" : "") + "0." + mantissa + exponent;
  if (static_cast<int>(s.size()) > w) {
    const std::size_t zero = s[0] == '-' ? 1 : 0;
    s.erase(zero, 1);
  }
  return RightAlign(s, w);
}

std::string EditGeneral(double x, int w, int d) {
  if (!std::isfinite(x)) return NonFinite(x, w);
  if (w <= 4) return EditExponent(x, w, d, 'E');
  const std::string blanks(4, ' ');
  if (x == 0) return EditFixed(x, w - 4, d - 1) + blanks;
  std::string mantissa;
  int e = 0;
  Significant(std::fabs(x), d, mantissa, e);
  if (e < 0 || e > d) return EditExponent(x, w, d, 'E');
  return EditFixed(x, w - 4, d - e) + blanks;
}

std::string EditLogical(bool v, int w) {
  return std::string(static_cast<std::size_t>(w) - 1, ' ') + (v ? 'T' : 'F');
}

std::string ListReal(double x, int digits) {
  if (std::isnan(x)) return "NaN";
  if (std::isinf(x)) return x < 0 ? "-Infinity" : "Infinity";
  const std::string sign = x < 0 ? "-" : "";
  if (x == 0) return vb::FixedDigits(0.0, digits - 1);
  std::string mantissa;
  int e = 0;
  Significant(std::fabs(x), digits, mantissa, e);
  if (e >= 0 && e <= digits) {
    const std::string fixed = vb::FixedDigits(std::fabs(x), digits - e);
    return sign + fixed + (e == digits ? "." : "");
  }
  // One digit before the point, as 1P editing gives.
  const int ae = std::abs(e - 1);
  char exponent[16];
  std::snprintf(exponent, sizeof exponent, "E%c%0*d", e - 1 < 0 ? '-' : '+', ae > 99 ? 3 : 2, ae);
  return sign + mantissa.substr(0, 1) + "." + mantissa.substr(1) + exponent;
}

bool ParseInteger(std::string_view field, std::int64_t& v) {
  const std::string s = Trimmed(field);
  if (s.empty()) {
    v = 0;
    return true;
  }
  std::size_t i = 0;
  bool negative = false;
  if (s[0] == '+' || s[0] == '-') {
    negative = s[0] == '-';
    i = 1;
  }
  if (i == s.size()) return false;
  std::int64_t r = 0;
  for (; i < s.size(); ++i) {
    if (s[i] < '0' || s[i] > '9') return false;
    if (r > (INT64_MAX - 9) / 10) return false;
    r = r * 10 + (s[i] - '0');
  }
  v = negative ? -r : r;
  return true;
}

bool StoreReal(std::string_view field, int impliedDecimals, const Target& target) {
  // The field without its blanks, then the number as the decimal text
  // sign, mantissa, "e", exponent, converted with correct rounding; both in
  // one buffer, on the stack for fields of usual length.
  char room[128];
  std::string large;
  char* buffer = room;
  if (2 * field.size() + 24 > sizeof room) {
    large.resize(2 * field.size() + 24);
    buffer = large.data();
  }
  std::size_t length = 0;
  for (char c : field)
    if (c != ' ' && c != '\t') buffer[length++] = c;
  const std::string_view s(buffer, length);
  char* const text = buffer + length;
  std::size_t n = 0;
  std::size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-'))
    if (s[i++] == '-') text[n++] = '-';
  bool point = false;
  int digitCount = 0;
  for (; i < s.size(); ++i) {
    const char c = s[i];
    if (c >= '0' && c <= '9') {
      text[n++] = c;
      ++digitCount;
    } else if (c == '.' && !point) {
      text[n++] = c;
      point = true;
    } else {
      break;
    }
  }
  long exponent = 0;
  if (i < s.size()) {
    const char c = static_cast<char>(s[i] & ~0x20);
    if (c == 'E' || c == 'D' || c == 'Q') ++i;
    else if (s[i] != '+' && s[i] != '-') return false;
    std::int64_t e = 0;
    if (i == s.size() || !ParseInteger(s.substr(i), e)) return false;
    if (e > 100000 || e < -100000) e = e > 0 ? 100000 : -100000;
    exponent = static_cast<long>(e);
  }
  if (digitCount == 0) {
    if (!s.empty()) return false;
    text[n++] = '0';
  }
  if (!point) exponent -= impliedDecimals;
  text[n++] = 'e';
  n = static_cast<std::size_t>(std::to_chars(text + n, text + n + 16, exponent).ptr - text);
  const char* const last = text + n;
  text[n] = '\0';
  if (target.kind() == Target::Kind::Single) {
    float v = 0;
    const auto [end, error] = std::from_chars(text, last, v);
    // Beyond the range of floats: the C library's overflow and underflow.
    if (error != std::errc() || end != last) v = vb::StrtofC(text);
    target.setReal(v);
  } else {
    double v = 0;
    const auto [end, error] = std::from_chars(text, last, v);
    if (error != std::errc() || end != last) v = vb::StrtodC(text);
    target.setReal(v);
  }
  return true;
}

bool ParseLogical(std::string_view field, bool& v) {
  std::size_t i = 0;
  while (i < field.size() && field[i] == ' ') ++i;
  if (i < field.size() && field[i] == '.') ++i;
  if (i == field.size()) return false;
  const char c = static_cast<char>(field[i] & ~0x20);
  if (c != 'T' && c != 'F') return false;
  v = c == 'T';
  return true;
}

}  // namespace tarvo::fio
