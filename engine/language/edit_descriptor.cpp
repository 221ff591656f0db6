// Fixed or exponent descriptors for the values a printer will show.
#include "engine/language/edit_descriptor.h"

#include <cmath>
#include <cstdio>
#include <span>
#include <string>
#include <vector>

#include "engine/runtime/format.h"

namespace tarvo {

using std::int32_t;

namespace {

std::string descriptor(char letter, int32_t width, int32_t decimals) {
  char text[16];
  std::snprintf(text, sizeof text, "%c%2d.%2d", letter, width, decimals);
  return text;
}

std::string named(char letter, int32_t width, int32_t decimals) {
  return letter + std::to_string(width) + "." + std::to_string(decimals);
}

std::string edited(const std::string& descriptor, double x) { return fio::FormatText("(" + descriptor + ")", {x}); }

// The writer fills a field with asterisks when the value does not fit.
bool fits(const std::string& text) { return text.find('*') == std::string::npos; }

// Truncation towards zero, as the integer conversion of the engine does.
int32_t truncated(double v) { return static_cast<int32_t>(std::trunc(v)); }

}  // namespace

std::string EDITFE(int32_t w, int32_t k, double x, double y) {
  const int32_t s = x < 0.0 ? 1 : 0;
  // The field keeps room for a leading zero, the point and any minus sign. A zero x returns here
  // for any y that is a number, so the logarithm below is not taken of zero.
  if (std::fabs(x) <= std::fabs(y)) return descriptor('f', w, w - 2 - s);
  // Not a finite number: the exponent form, whose field the writer fills.
  if (!std::isfinite(x)) return descriptor('e', w, w - 3 - 4);
  const double L = std::log10(std::fabs(x));
  // For |x| >= 1 this is the count of integer digits: 123.4 gives L = 2.09 and t = 3. With w = 10,
  // v is then 4 and the result "f10. 6". The tiny excess over 1 keeps an exact power of ten from
  // losing a digit to rounding.
  const int32_t t = L >= 0.0 ? truncated(L + 1.000000000001) : truncated(L - 1.000000000001);
  const int32_t v = (t > 1 ? t : 1) + 1 + s;
  if (v <= w && t + 1 > k) return descriptor('f', w, w - v);
  // Digits of the exponent (log10 |L| is -inf for L = 0: fewer than 3 digits).
  int32_t e = L != 0.0 ? truncated(std::log10(std::fabs(L)) + 1.000000000001) : 0;
  if (L < 0.0) ++e;
  if (e < 3) e = 3;
  return descriptor('e', w, w - e - 4);
}

std::string FittingDescriptor(char letter, double x, int32_t w, int32_t d) {
  const std::string own = named(letter, w, d);
  if (!std::isfinite(x) || w < 3) return own;
  if (edited(own, x).front() == ' ') return own;
  const int32_t n = w - 1;
  // G counts significant digits and needs at least one, while the other letters may go down to no
  // decimals.
  const int32_t fewest = letter == 'G' ? 1 : 0;
  // For 'F', 1234.5, w = 7 and d = 2, the own form "1234.50" leaves no blank, so F6.1 is tried,
  // fits, and "1X,F6.1" is returned.
  for (int32_t k = d - 1; k >= fewest; --k)
    if (fits(edited(named(letter, n, k), x))) return "1X," + named(letter, n, k);
  // The five columns set aside are the point and a four-character exponent; a minus sign costs one
  // more digit, found on the next pass.
  for (int32_t k = n - 5; k >= 1; --k)
    if (fits(edited(named('E', n, k), x))) return "1X," + named('E', n, k);
  return own;
}

std::string FittingText(char letter, double x, int32_t w, int32_t d) {
  return edited(FittingDescriptor(letter, x, w, d), x);
}

std::vector<std::string> FittingGeneralRow(std::span<const double> values, int32_t w, int32_t d) {
  std::vector<std::string> descriptors;
  bool blankBefore = true;
  for (double x : values) {
    std::string chosen = named('G', w, d);
    std::string text = edited(chosen, x);
    if (!blankBefore && text.front() != ' ') {
      chosen = FittingDescriptor('G', x, w, d);
      text = edited(chosen, x);
    }
    // G ends a value in fixed form with blanks where the exponent would stand, so the next value
    // may then fill its whole field.
    blankBefore = text.back() == ' ';
    descriptors.push_back(std::move(chosen));
  }
  return descriptors;
}

std::string FittingInteger(std::int64_t n, int32_t w) {
  const int32_t digits = static_cast<int32_t>(std::to_string(n).size());
  // The size includes a minus sign. With w = 5, 1234 gives I5, but 12345 would fill the field and
  // gives I6.
  return "I" + std::to_string(digits < w ? w : digits + 1);
}

}  // namespace tarvo
