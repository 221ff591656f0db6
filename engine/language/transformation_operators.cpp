// The arithmetic of the transformation language: one routine for every
// operator code, the undefined value passed on, and the domain messages.
#include "engine/language/transformation_operators.h"

#include <cfloat>
#include <cmath>
#include <numbers>
#include <optional>
#include <string>

#include "engine/language/listing.h"
#include "engine/language/settings.h"
#include "engine/runtime/format.h"

namespace tarvo {

using std::int32_t;

namespace {

// Evaluates one operator code of the transformation language on one or two operands. GmpOpr first
// passes on undefined operands, then apply selects the arithmetic by code and tests its domain,
// and last GmpOpr replaces results that are not finite. Domain errors go through domainError,
// which adds to the caller's count, logs the first ones and usually gives the undefined value. The
// error count is the one state carried from call to call.
constexpr double U = kUndefined;
// The smallest normal double; divisors below it in magnitude are treated as zero.
constexpr double T = DBL_MIN;
// Bounds of the exponential, about -708.4 and 709.8: beyond them the result leaves the range of
// normal doubles.
const double kLogT = std::log(DBL_MIN);
const double kLogU = std::log(DBL_MAX);
// Near zero gamma(x) behaves as 1/x, so an argument of half this size would already overflow.
constexpr double kGammaLow = 1.1125369292536007e-308;  // 2^-1023
constexpr double kTwoTo31 = 2147483648.0;

constexpr int32_t kMostDetailed = 10;

struct DomainText {
  Bilingual text;
  bool withArgument;
};
constexpr DomainText kDivision{{"Division par z\xe9ro", "Zero divide"}, false};
// The literal is split because a hexadecimal escape takes every hex digit that follows, and the
// next "e" would be read as part of it.
constexpr DomainText kSquareRoot{{"Racine carr\xe9" "e", "Square root"}, true};
constexpr DomainText kNaturalLog{{"Logarithme n\xe9p\xe9rien", "Natural logarithm"}, true};
constexpr DomainText kCommonLog{{"Logarithme d\xe9" "cimal", "Common logarithm"}, true};
constexpr DomainText kExponential{{"Exponentielle", "Exponential"}, true};
constexpr DomainText kModulo{{"Modulo", "Modulo"}, true};
constexpr DomainText kSinh{{"sinh", "sinh"}, true};
constexpr DomainText kCosh{{"cosh", "cosh"}, true};
constexpr DomainText kAtan2{{"atan2", "atan2"}, true};
constexpr DomainText kGamma{{"gamma", "gamma"}, true};
constexpr DomainText kObjectIndex{{"Indice d'objet", "Index of object"}, true};
// Domains the arithmetic alone would leave as NaN, infinity or a conversion
// out of range.
constexpr DomainText kInt{{"int", "int"}, true};
constexpr DomainText kNint{{"nint", "nint"}, true};
constexpr DomainText kAsin{{"asin", "asin"}, true};
constexpr DomainText kAcos{{"acos", "acos"}, true};
constexpr DomainText kLgamma{{"lgamma", "lgamma"}, true};
constexpr DomainText kCotan{{"cotan", "cotan"}, true};
constexpr DomainText kPower{{"**", "**"}, true};

std::string subjectLine(const ErrorPlace& place) {
  return std::string(Tr({" +++ ERREUR  Sujet no.", " +++ ERROR  Subject no."})) +
         fio::FormatText("(I6)", {place.subject}) + std::string(Tr({"  Expression no.", "  Expression no."})) +
         fio::FormatText("(I4)", {place.instruction});
}

// Counts the error; the first ones are written, each between its own braces.
bool countError(ErrorPlace& place) { return ++place.errors <= kMostDetailed; }

// The count rises even when nothing is written, through the reference held in place, so it reaches
// the caller although GmpOpr takes place by value.
double domainError(ErrorPlace& place, const DomainText& what, double argument, double result = U) {
  if (!countError(place)) return result;
  std::string detail = " +++ " + std::string(Tr(what.text));
  if (what.withArgument)
    detail += std::string(Tr({" argument hors limites:", " argument is out of range:"})) +
              fio::FormatText("(G14.7)", {argument});
  LogError({subjectLine(place), detail});
  return result;
}

double undefinedCode(ErrorPlace& place, int32_t code) {
  if (countError(place))
    LogError({subjectLine(place), std::string(Tr({" +++ Code op\xe9rateur NON DEFINI:", " +++ UNDEFINED operator code:"})) +
                                      fio::FormatText("(I6)", {code})});
  return U;
}

// Limits a value to 0 .. 1 and keeps fractions, so the logic is graded: NOT 0.3 is 0.7, 0.5 AND
// 0.5 is 0.25, 0.4 OR 0.7 is 1.
double truth(double v) { return v <= 0 ? 0.0 : v > 1 ? 1.0 : v; }
double boolean(bool b) { return b ? 1.0 : 0.0; }

// Must agree with the cases of apply that read y. For the other codes y is ignored, and an
// undefined y there must not make the result undefined.
bool usesSecondOperand(int32_t code) {
  return (code >= 2 && code <= 11) || (code >= 13 && code <= 23) || (code >= 31 && code <= 34) || code == 45 ||
         code == 50;
}

// An integer of 32 bits for INT and NINT, none when the value has no such form.
std::optional<double> integer32(double v) {
  // The negated test also refuses NaN. The range is open at both ends, so -2147483648 is refused
  // too.
  if (!(std::fabs(v) < kTwoTo31)) return std::nullopt;
  return v;
}

double power(double x, double y, ErrorPlace& place) {
  // A whole exponent allows a negative base: -2 ** 3 is -8, while -2 ** 0.5 is a domain error.
  // Zero to a negative power is refused on both paths.
  if (std::fabs(y - std::trunc(y)) <= T) {
    const double n = std::round(y);  // halves away from zero
    if (x == 0 && n < 0) return domainError(place, kPower, x);
    return std::pow(x, n);
  }
  if (x < 0 || (x == 0 && y < 0)) return domainError(place, kPower, x);
  return std::pow(x, y);
}

double apply(int32_t code, double x, double y, std::span<const double> values, int32_t lastob,
             ErrorPlace& place) {
  switch (code) {
    case 1: case 12: return 1.0 - truth(x);
    case 2: case 13: return boolean(x > y);
    case 3: case 14: return boolean(x >= y);
    case 4: case 15: return boolean(x < y);
    case 5: case 16: return boolean(x <= y);
    case 6: case 17: return boolean(x == y);
    case 7: case 18: return boolean(!(x == y));
    case 8: return boolean(truth(x) == truth(y));
    case 9: return boolean(truth(x) != truth(y));
    case 10: return std::fmin(truth(x) + truth(y), 1.0);
    case 11: return truth(x) * truth(y);
    case 19: return x + y;
    case 20: return x - y;
    case 21: return std::fabs(y) < T ? domainError(place, kDivision, y) : x / y;
    case 22: return x * y;
    case 23: return power(x, y, place);
    case 24: return x >= 0 ? std::sqrt(x) : domainError(place, kSquareRoot, x);
    case 25: return x > 0 ? std::log(x) : domainError(place, kNaturalLog, x);
    case 26: return x > 0 ? std::log10(x) : domainError(place, kCommonLog, x);
    case 27:
      // Underflow is counted and reported like the other errors, but its result is 0 and not the
      // undefined value.
      if (x < kLogT) return domainError(place, kExponential, x, 0.0);
      if (x > kLogU) return domainError(place, kExponential, x);
      return std::exp(x);
    case 28: return std::fabs(x);
    case 29: {
      const auto v = integer32(std::trunc(x));
      return v ? *v : domainError(place, kInt, x);
    }
    case 30: {
      // Halves round away from zero: 2.5 gives 3 and -2.5 gives -3.
      const auto v = integer32(std::round(x));
      return v ? *v : domainError(place, kNint, x);
    }
    // The size of x with the sign of y; a zero y counts as positive.
    case 31: return y >= 0 ? std::fabs(x) : -std::fabs(x);
    // The remainder takes the sign of x: 7 and 3 give 1, -7 and 3 give -1.
    case 32: return std::fabs(y) < T ? domainError(place, kModulo, y) : x - std::trunc(x / y) * y;
    case 33: return y <= x ? y : x;
    case 34: return y > x ? y : x;
    // The C library takes the whole turns of 2 pi off exactly; x - trunc(x/2 pi)·2 pi
    // in doubles keeps no digit of the angle past 1e15.
    case 35: return std::sin(x);
    // sinh(710) is about 1.1e308 and still fits a double; sinh(711) would overflow. The same limit
    // serves cosh.
    case 36: return std::fabs(x) <= 710 ? std::sinh(x) : domainError(place, kSinh, x);
    case 37: return std::cos(x);
    case 38: return std::fabs(x) <= 710 ? std::cosh(x) : domainError(place, kCosh, x);
    case 39: return std::tan(x);
    case 40: return std::tanh(x);
    case 41: {
      const double t = std::tan(x);
      return t != 0 ? 1.0 / t : domainError(place, kCotan, x);
    }
    case 42: return std::fabs(x) <= 1 ? std::asin(x) : domainError(place, kAsin, x);
    case 43: return std::fabs(x) <= 1 ? std::acos(x) : domainError(place, kAcos, x);
    case 44: return std::atan(x);
    case 45: return std::fabs(y) < T ? domainError(place, kAtan2, y) : std::atan2(x, y);
    // gamma(171) is about 7e306, and gamma(172) would overflow. The lower bound also shuts out
    // zero and negative arguments.
    case 46: return x >= kGammaLow && x <= 171 ? std::tgamma(x) : domainError(place, kGamma, x);
    // Only zero and the negative whole numbers are poles; lgamma(-0.5) is computed.
    case 47: return x <= 0 && x == std::trunc(x) ? domainError(place, kLgamma, x) : std::lgamma(x);
    case 48: return std::erf(x);
    case 49: return std::erfc(x);
    case 50: return x > y ? x - y : 0.0;
    case 51: return x * (180.0 / std::numbers::pi);
    case 52: return x * (std::numbers::pi / 180.0);
    case 53: {
      // Any value that truncates to no object number is out of range.
      const double k = std::trunc(x + 1e-10);
      if (!(k >= 1 && k <= lastob)) return domainError(place, kObjectIndex, k);
      return values[static_cast<std::size_t>(k)];
    }
    case 54: case 56: return x;
    case 55: return -x;
    default: return undefinedCode(place, code);
  }
}

// Results handed on as they came, texts among them: the text constant, the
// identity, MIN, MAX and the value "&X" reads.
bool passesOperand(int32_t code) { return code == 54 || code == 56 || code == 33 || code == 34 || code == 53; }

}  // namespace

double GmpOpr(int32_t code, double x, double y, std::span<const double> values, int32_t lastob,
              ErrorPlace place) {
  // Undefined operands return before apply, so they add no error and no message. Code 54 is exempt
  // because its operand is handed on whatever its value. A NaN in x passes this test, while
  // IsUndefined catches one in y.
  if (code != 54 && x >= U) return U;
  if (usesSecondOperand(code) && IsUndefined(y)) return U;
  const double result = apply(code, x, y, values, lastob, place);
  // An overflow or a NaN of the arithmetic leaves as the undefined value.
  if (!passesOperand(code) && !std::isfinite(result)) return U;
  return result;
}

}  // namespace tarvo
