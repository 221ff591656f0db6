#include "app/platform/runtime/number_text.h"

#include <locale.h>
#include <stdlib.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>

#include "app/platform/runtime/runtime_error.h"

namespace vb {

namespace {

bool IsSkipped(char c) { return c == ' ' || c == '\t' || c == '\n'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

locale_t CLocale() {
  static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t{});
  return c;
}

std::string Digits(double x, std::chars_format form, int decimals) {
  // Room for the 309 digits of the largest double before the point, plus the decimals.
  char buffer[400];
  std::string text;
  const int room = decimals + 330;
  if (room <= static_cast<int>(sizeof buffer)) {
    const std::to_chars_result r = std::to_chars(buffer, buffer + sizeof buffer, x, form, decimals);
    text.assign(buffer, r.ptr);
  } else {
    text.resize(static_cast<size_t>(room));
    const std::to_chars_result r = std::to_chars(text.data(), text.data() + text.size(), x, form, decimals);
    text.resize(static_cast<size_t>(r.ptr - text.data()));
  }
  return text;
}

// x rounded to the nearest whole number, halves to the even neighbour.
double RoundHalfEven(double x) {
  double r = std::floor(x);
  double d = x - r;
  if (d > 0.5 || (d == 0.5 && std::fmod(r, 2.0) != 0.0)) r += 1.0;
  return r;
}

}  // namespace

double Val(std::string_view text) {
  // Gather the characters of the number without the skipped blanks, then let
  // the C library do the correctly rounded conversion.
  std::string number;
  size_t i = 0;
  auto skip = [&] {
    while (i < text.size() && IsSkipped(text[i])) ++i;
  };
  auto digits = [&] {
    bool any = false;
    for (skip(); i < text.size() && IsDigit(text[i]); skip()) {
      number += text[i++];
      any = true;
    }
    return any;
  };
  skip();
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) number += text[i++];
  bool mantissa = digits();
  skip();
  if (i < text.size() && text[i] == '.') {
    number += text[i++];
    mantissa = digits() || mantissa;
  }
  if (!mantissa) return 0.0;
  skip();
  if (i < text.size() && (text[i] == 'E' || text[i] == 'e' || text[i] == 'D' || text[i] == 'd')) {
    ++i;
    std::string exponent = "e";
    skip();
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) exponent += text[i++];
    std::string::size_type before = number.size();
    number += exponent;
    if (!digits()) number.resize(before);  // "1E" is 1
  }
  double value = StrtodC(number.c_str());
  if (std::isinf(value)) Raise(err::Overflow, "Val(\"" + std::string(text) + "\")");
  return value;
}

size_t CStr(double x, char* out) {
  const auto put = [&](const char* text) {
    const size_t n = std::strlen(text);
    std::memcpy(out, text, n);
    return n;
  };
  if (std::isnan(x)) return put("NaN");
  if (std::isinf(x)) return put(x > 0 ? "Inf" : "-Inf");
  if (x == 0.0) return put("0");
  // 15 significant digits, rounded from the exact binary value (ties to even,
  // as printf does); tables of many numbers are converted, so no allocation.
  char digits[20];
  int n = 0, exponent = 0;
  const double a = std::fabs(x);
  uint64_t m = 0;
  int places = -1;
  if (a >= std::numeric_limits<double>::min() && a < 1e15) {
    // A decimal m / 10^k of at most 15 digits whose nearest double is x:
    // x lies within half a unit of a double of it, less than half a unit of
    // its 15th digit, so those are the digits. m and 10^k are exact doubles
    // and their quotient rounds once, so the test is exact.
    static constexpr double kPowers[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                         1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    for (int k = 0; k < 16 && a * kPowers[k] < 1e15; ++k) {
      const double scaled = std::nearbyint(a * kPowers[k]);
      if (scaled / kPowers[k] == a) {
        m = uint64_t(scaled), places = k;
        break;
      }
    }
  }
  if (places >= 0 && m > 0) {
    n = int(std::to_chars(digits, digits + sizeof digits, m).ptr - digits);
    exponent = n - 1 - places;
  } else {
    char buffer[32];
    const std::to_chars_result e =
        std::to_chars(buffer, buffer + sizeof buffer, a, std::chars_format::scientific, 14);
    digits[0] = buffer[0];
    std::memcpy(digits + 1, buffer + 2, 14);
    n = 15;
    std::from_chars(buffer + 17 + (buffer[17] == '+'), e.ptr, exponent);
  }
  while (n > 1 && digits[n - 1] == '0') --n;

  char* p = out;
  if (x < 0) *p++ = '-';
  const auto copy = [&](const char* from, int count) {
    std::memcpy(p, from, size_t(count));
    p += count;
  };
  if (exponent >= -4 && exponent < 15) {
    if (exponent >= 0) {
      if (n <= exponent + 1) {
        copy(digits, n);
        p = std::fill_n(p, exponent + 1 - n, '0');
      } else {
        copy(digits, exponent + 1);
        *p++ = '.';
        copy(digits + exponent + 1, n - exponent - 1);
      }
    } else {
      *p++ = '.';
      p = std::fill_n(p, -exponent - 1, '0');
      copy(digits, n);
    }
  } else {
    *p++ = digits[0];
    if (n > 1) {
      *p++ = '.';
      copy(digits + 1, n - 1);
    }
    *p++ = 'E';
    *p++ = exponent < 0 ? '-' : '+';
    const int magnitude = std::abs(exponent);
    if (magnitude < 10) *p++ = '0';
    p = std::to_chars(p, out + kCStrLength, magnitude).ptr;
  }
  return size_t(p - out);
}

std::string CStr(double x) {
  char text[kCStrLength];
  return std::string(text, CStr(x, text));
}

std::string Str(double x) {
  std::string plain = CStr(x);
  return plain[0] == '-' ? plain : " " + plain;
}

int16_t CInt(double x) {
  double r = RoundHalfEven(x);
  if (!(r >= -32768.0 && r <= 32767.0)) Raise(err::Overflow, "CInt(" + CStr(x) + ")");
  return static_cast<int16_t>(r);
}

int32_t CLng(double x) {
  double r = RoundHalfEven(x);
  if (!(r >= -2147483648.0 && r <= 2147483647.0)) Raise(err::Overflow, "CLng(" + CStr(x) + ")");
  return static_cast<int32_t>(r);
}

double Int(double x) { return std::floor(x); }
double Fix(double x) { return std::trunc(x); }

std::string FixedDigits(double x, int decimals) { return Digits(x, std::chars_format::fixed, decimals); }
std::string ScientificDigits(double x, int decimals) { return Digits(x, std::chars_format::scientific, decimals); }

double StrtodC(const char* text, char** end) { return strtod_l(text, end, CLocale()); }
float StrtofC(const char* text, char** end) { return strtof_l(text, end, CLocale()); }

}  // namespace vb
