#include "app/support/number_display.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "app/platform/runtime/number_text.h"
#include "app/platform/runtime/runtime_error.h"
#include "app/support/text_helpers.h"

namespace {

// |x| as 15 significant decimal digits d1.d2...d15 × 10^exponent, rounded half
// away from zero from the exact binary value.
struct Decimal15 {
  std::string digits;
  int exponent = 0;
};

Decimal15 ToDecimal15(double x) {
  // 41 digits of the exact expansion tell the rounding at the sixteenth.
  const std::string exact = vb::ScientificDigits(std::fabs(x), 40);
  std::string all;
  all += exact[0];
  all.append(exact, 2, 40);
  Decimal15 d{all.substr(0, 15), std::atoi(exact.c_str() + 43)};
  if (all[15] >= '5') {
    int i = 14;
    for (; i >= 0 && d.digits[i] == '9'; --i) d.digits[i] = '0';
    if (i >= 0) {
      ++d.digits[i];
    } else {
      d.digits = "1" + d.digits.substr(0, 14);
      ++d.exponent;
    }
  }
  return d;
}

// The first `keep` digits of d (zeros beyond the fifteenth) rounded half away
// from zero at that place; keep may be 0 or negative.
std::string RoundedDigits(const Decimal15& d, int keep) {
  if (keep < 0) return "0";
  if (keep == 0) return d.digits[0] >= '5' ? "1" : "0";
  std::string n = keep <= 15 ? d.digits.substr(0, keep) : d.digits + std::string(keep - 15, '0');
  if (keep < 15 && d.digits[keep] >= '5') {
    int i = keep - 1;
    for (; i >= 0 && n[i] == '9'; --i) n[i] = '0';
    if (i >= 0) ++n[i];
    else n.insert(n.begin(), '1');
  }
  return n;
}

void DropTrailingZeros(std::string& text) {
  while (!text.empty() && text.back() == '0') text.pop_back();
}

std::string FixedForm(bool negative, const Decimal15& d, int k, bool atMost) {
  std::string n = RoundedDigits(d, d.exponent + 1 + k);
  if (static_cast<int>(n.size()) < k + 1) n.insert(0, k + 1 - n.size(), '0');
  std::string decimals = n.substr(n.size() - k);
  if (atMost) DropTrailingZeros(decimals);
  bool zero = n.find_first_not_of('0') == std::string::npos;
  return std::string(negative && !zero ? "-" : "") + n.substr(0, n.size() - k) + "." + decimals;
}

std::string ExponentForm(bool negative, const Decimal15& d, int k, int exponentDigits, bool atMost) {
  std::string n = RoundedDigits(d, 1 + k);
  int exponent = d.exponent;
  if (static_cast<int>(n.size()) > 1 + k) {  // the mantissa rounded to 10
    n.pop_back();
    ++exponent;
  }
  std::string decimals = n.substr(1);
  if (atMost) DropTrailingZeros(decimals);
  std::string e = std::to_string(std::abs(exponent));
  if (static_cast<int>(e.size()) < exponentDigits) e.insert(0, exponentDigits - e.size(), '0');
  return std::string(negative ? "-" : "") + n[0] + "." + decimals + "E" + (exponent < 0 ? "-" : "+") + e;
}

// The characters of a number from position i: a sign, digits with at most one
// point, an exponent letter with an optional sign and digits; blanks, tabs and
// line feeds skipped wherever they stand. Returns where the number stops, or
// npos when there is no number at i.
size_t ScanNumber(std::string_view t, size_t i) {
  auto skip = [&] {
    while (i < t.size() && (t[i] == ' ' || t[i] == '\t' || t[i] == '\n')) ++i;
  };
  auto digits = [&] {
    size_t count = 0;
    for (skip(); i < t.size() && t[i] >= '0' && t[i] <= '9'; skip()) ++i, ++count;
    return count;
  };
  skip();
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
  size_t mantissa = digits();
  if (i < t.size() && t[i] == '.') {
    ++i;
    mantissa += digits();
  }
  if (mantissa == 0) return std::string_view::npos;
  size_t end = i;
  if (i < t.size() && (t[i] == 'E' || t[i] == 'e' || t[i] == 'D' || t[i] == 'd')) {
    ++i;
    skip();
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    if (digits() > 0) end = i;
  }
  return end;
}

bool IsWholeNumber(const std::string& text) {
  return !text.empty() && ScanNumber(text, 0) == text.size();
}

}  // namespace

std::string FormateNombre(double x, int16_t decimals) {
  if (x == 0.0) return "0";
  if (!std::isfinite(x)) return {};
  const bool atMost = decimals < 0;
  const int n = std::abs(static_cast<int>(decimals));
  const bool negative = x < 0;
  const int limit = (std::fabs(x) > 1.0 ? 16 : 17) + (negative ? 1 : 0);
  const Decimal15 d = ToDecimal15(x);
  const int e = d.exponent;

  const bool exponentForm =
      std::fabs(x - 1.0) > 1E-13 &&
      (e >= 15 || (e < 0 && n < -e) || (e < 0 && n >= -e && n >= 10 && (e <= -5 || n == 10)));
  std::string text;
  if (exponentForm) {
    const int k = n >= 10 ? 14 : e < 0 ? 4 : e > 100 ? 7 : 8;
    text = ExponentForm(negative, d, k, std::abs(e) > 100 ? 3 : 2, atMost);
  } else {
    const int t = e >= 0 ? 0 : -1 - e;
    // Digits past the cut below are never shown, so very long counts need not be built.
    const int k = std::min(e >= 0 ? std::min(14 - e, n) : n, limit + t);
    text = FixedForm(negative, d, k, atMost);
    if (text.size() > static_cast<size_t>(limit + t)) text.resize(limit + t);
  }
  if (!text.empty() && text.back() == '.') text.pop_back();
  return text;
}

std::string FormateNombreLibre(double x) { return FormateNombre(x, -30); }

std::string FormateNombreSigne(double x, int16_t decimals) {
  std::string text = FormateNombre(x, decimals);
  return !text.empty() && text[0] == '-' ? text : " " + text;
}

std::string FormateNombreOuZero(double x, int16_t decimals, int16_t width) {
  if (x == 0.0) return "0" + std::string(std::max<int16_t>(width, 0), ' ');
  return FormateNombre(x, decimals);
}

std::string FormateSansExposant(double x, int16_t decimals) {
  std::string s;
  for (int k = decimals; k <= 15; ++k) {
    s = FormateNombre(x, static_cast<int16_t>(-k));
    std::string exact = FormateNombre(x, static_cast<int16_t>(k));
    if (s.find('.') != std::string::npos && s != exact) s = exact;
    if (s.find('E') == std::string::npos) break;
  }
  return s;
}

double ValeurTexte(std::string_view text) {
  try {
    return vb::Val(RemplaceTexte(text, ",", "."));
  } catch (const vb::RuntimeError&) {
    return 0.0;
  }
}

double ConvertitFraction(std::string_view text) {
  size_t slash = text.find('/');
  if (slash == std::string_view::npos) return ValeurTexte(text);
  double a = ValeurTexte(text.substr(0, slash));
  double b = ValeurTexte(text.substr(slash + 1));
  if (b == 0.0) b = 1.0;
  double q = a / b;
  return std::isfinite(q) ? q : 0.0;
}

double LitNombre(std::string_view text) {
  if (text.find('/') != std::string_view::npos) return ConvertitFraction(text);
  size_t star = text.find('*');
  if (star == std::string_view::npos) return ValeurTexte(text);
  double product = ValeurTexte(text.substr(0, star)) * ValeurTexte(text.substr(star + 1));
  return std::isfinite(product) ? product : 0.0;
}

bool EstNumerique(std::string_view text) {
  std::string trimmed = Trim(text);
  return IsWholeNumber(trimmed) || IsWholeNumber(RemplaceTexte(trimmed, ",", "."));
}

bool EstNombreValide(std::string_view text) { return EstNumerique(text); }

bool NombreLisible(std::string_view text) {
  // Each factor or term of "a/b" and "a*b" alone, as LitNombre reads them.
  const size_t cut = text.find_first_of("/*");
  if (cut != std::string_view::npos) {
    if (!NombreLisible(text.substr(0, cut)) || !NombreLisible(text.substr(cut + 1))) return false;
    const double a = ValeurTexte(text.substr(0, cut)), b = ValeurTexte(text.substr(cut + 1));
    return std::isfinite(text[cut] == '/' ? a / b : a * b) && (text[cut] == '*' || b != 0);
  }
  if (!EstNumerique(text)) return false;
  try {
    return std::isfinite(vb::Val(RemplaceTexte(Trim(text), ",", ".")));
  } catch (const vb::RuntimeError&) {
    return false;  // beyond the range of a double
  }
}

double PlusGrand(double a, double b) { return a >= b ? a : b; }
double PlusPetit(double a, double b) { return a > b ? b : a; }

std::string DecoupeNombres(std::string_view line, int32_t& count, int32_t& strayFlag) {
  const std::string text = UpperCase(Trim(line));
  std::string out;
  bool inItem = false;
  for (size_t i = 0; i < text.size();) {
    const char c = text[i];
    if (c == '\0') vb::Raise(vb::err::InvalidArgument, "character 0 in a list of numbers");
    size_t length = 1;
    while (i + length < text.size() && (static_cast<unsigned char>(text[i + length]) & 0xC0) == 0x80) ++length;
    const bool numberChar = (c >= '0' && c <= '9') || c == '+' || c == ',' || c == '-' || c == '.' ||
                            c == '/' || c == 'D' || c == 'E';
    if (numberChar) {
      out += c;
      inItem = true;
    } else if (inItem) {
      out += MarqueNombre;
      ++count;
      inItem = false;
    } else {
      strayFlag = -1;
    }
    i += length;
  }
  if (out.size() < MarqueNombre.size() || out.compare(out.size() - MarqueNombre.size(), MarqueNombre.size(), MarqueNombre) != 0) {
    out += MarqueNombre;
    ++count;
  }
  return out;
}
