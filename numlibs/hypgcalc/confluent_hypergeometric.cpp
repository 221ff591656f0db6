// Kummer's function after Zhang and Jin, Computation of Special Functions
// (1996): closed forms, the power series for moderate x, the two-sum
// asymptotic expansion for large x, Kummer's transformation for x < 0 and the
// three-term recurrence in a from a >= 2.
#include "numlibs/hypgcalc/confluent_hypergeometric.h"

#include <cmath>
#include <limits>
#include <numbers>

#include "numlibs/sfcore/gamma.h"

namespace tarvo {

namespace {

constexpr double kSeriesReach = 30;  // the series serves while x <= 30 + |b|
constexpr int kSeriesTerms = 500;
constexpr double kSeriesTolerance = 1e-15;
constexpr int kAsymptoticTerms = 8;
// Past this many steps the recurrence in a would freeze the program (2e9 steps
// take seconds) and its step count no longer fits an int.
constexpr double kRecurrenceSteps = 1e6;
constexpr int kLargeParameterTerms = 100000;

// The loops below stop at the first infinite or NaN value: every later value
// would be one too, the result is refused, and the rest of the work (up to 2e9
// steps) would freeze the program for nothing.

// The value at a parameter alpha < 2 (or any alpha with the series), x >= 0.
double KummerValue(double alpha, double b, double x) {
  if (x <= kSeriesReach + std::fabs(b) || alpha < 0) {
    // No status is kept for a series that has not met its tolerance.
    double r = 1, m = 1;
    for (int j = 1; j <= kSeriesTerms; ++j) {
      r = r * (alpha + j - 1) / (j * (b + j - 1)) * x;
      m += r;
      if (!std::isfinite(m) || std::fabs(r / m) < kSeriesTolerance) break;
    }
    return m;
  }
  double s1 = 1, s2 = 1, r1 = 1, r2 = 1;
  for (int i = 1; i <= kAsymptoticTerms; ++i) {
    r1 = -r1 * (alpha + i - 1) * (alpha - b + i) / (x * i);
    r2 = -r2 * (b - alpha + i - 1) * (alpha - i) / (x * i);
    s1 += r1;
    s2 += r2;
  }
  const double gb = sf::GammaX(b);
  return gb / sf::GammaX(b - alpha) * std::pow(x, -alpha) * std::cos(std::numbers::pi * alpha) * s1 +
         gb / sf::GammaX(alpha) * std::exp(x) * std::pow(x, alpha - b) * s2;
}

// The series itself at a parameter a beyond the recurrence's reach, x >= 0;
// NaN where it has not converged: its terms then peak far beyond any double.
double LargeParameterSeries(double a, double b, double x) {
  double r = 1, m = 1;
  for (int j = 1; j <= kLargeParameterTerms; ++j) {
    r = r * (a + j - 1) / (j * (b + j - 1)) * x;
    m += r;
    if (!std::isfinite(m)) return m;
    if (std::fabs(r / m) < kSeriesTolerance) return m;
  }
  return std::numeric_limits<double>::quiet_NaN();
}

// Whether no term after the k-th can change the sum m. With b + k > 0 the ratio
// |(a + k) x / ((k + 1)(b + k))| of one term to the next falls as k grows, so
// below 1 now it stays below 1; a term under a quarter of the spacing around m
// (margin for the rounding of later terms) then leaves m as it is, and so does
// every later one, exactly as if they were all added.
bool RestCannotChange(double m, double r, double a, double b, double x, double k) {
  if (r == 0) return true;  // every later term is 0 too
  if (b + k <= 0 || std::fabs((a + k) / ((k + 1) * (b + k)) * x) >= 1) return false;
  constexpr double kInf = std::numeric_limits<double>::infinity();
  const double spacing = std::fmin(m - std::nextafter(m, -kInf), std::nextafter(m, kInf) - m);
  return 4 * std::fabs(r) < spacing;
}

// a a negative integer: sum the -a + 1 terms, stopping where the rest is lost.
double TerminatingSeries(double a, double b, double x) {
  double r = 1, m = 1;
  for (double k = 1; k <= -a; ++k) {
    r = r * (a + k - 1) / k / (b + k - 1) * x;
    m += r;
    if (!std::isfinite(m) || RestCannotChange(m, r, a, b, x, k)) break;
  }
  return m;
}

double Kummer(double x, double a, double b) {
  if (a == 0 || x == 0) return 1;
  if (a == -1) return 1 - x / b;
  if (a == b) return std::exp(x);
  if (a - b == 1) return (1 + x / b) * std::exp(x);
  if (a == 1 && b == 2) return (std::exp(x) - 1) / x;

  if (a == std::trunc(a) && a < 0) return TerminatingSeries(a, b, x);

  double ap = a, xp = x;
  if (x < 0) {  // Kummer's transformation
    ap = b - a;
    xp = std::fabs(x);
  }

  double m;
  if (ap - 1 > kRecurrenceSteps) {
    m = LargeParameterSeries(ap, b, xp);
  } else if (ap >= 2) {
    const int l = static_cast<int>(std::trunc(ap));
    const double alpha = ap - l - 1;
    double y0 = KummerValue(alpha + 1, b, xp);
    double y1 = KummerValue(alpha + 2, b, xp);
    double c = alpha + 2;
    m = y1;
    for (int i = 1; i <= l - 1; ++i) {
      if (!std::isfinite(y0) || !std::isfinite(y1)) {
        m = std::numeric_limits<double>::infinity();
        break;
      }
      m = ((2 * c - b + xp) * y1 + (b - c) * y0) / c;
      y0 = y1;
      y1 = m;
      c += 1;
    }
  } else {
    m = KummerValue(ap, b, xp);
  }
  if (x < 0) m *= std::exp(x);
  return m;
}

}  // namespace

double ConfHyp(double x, double a, double b, std::int32_t& ierr) {
  if (b == 0 || b == -std::fabs(std::trunc(b))) {
    ierr = 1;
    return 0;
  }
  const double m = Kummer(x, a, b);
  if (!std::isfinite(m)) {
    ierr = 2;
    return 0;
  }
  ierr = 0;
  return m;
}

}  // namespace tarvo
