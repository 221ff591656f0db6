/*
 * Evaluates the Gauss hypergeometric function 2F1(a, b; c; x) through four independent entry
 * points: a call to sfcore, a choice among closed forms and transformed series, the plain power
 * series, and a polynomial for a whole first parameter. The transformed one tries the special
 * cases and finite sums first, then maps a negative x into (0, 1/2) and picks a series in x or in
 * 1 - x. Its series helpers report through last how many terms they used, which decides the
 * accuracy flag.
 */
#include "app/distributions/special/gauss_hypergeometric.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "app/distributions/special/gamma_bessel.h"
#include "app/distributions/special/sfcore_library.h"
#include "app/distributions/special/special_functions.h"
#include "app/distributions/special/trapped_evaluation.h"

namespace {

constexpr int32_t kCodeHypergeometrique = 9;
constexpr double kEuler = 0.5772156649015329;
constexpr double kRacinePi = 1.772453850905516;
constexpr int kTermesMax = 250;

bool EstEntierNegatif(double v) { return v < 0.0 && v == std::floor(v); }
bool EstEntierNonPositif(double v) { return v <= 0.0 && v == std::floor(v); }

double Gamma(double x) { return FonctionGamma(x); }

// 1 + Σ r_k, r_k = r_{k-1}·(a+k-1)(b+k-1)/(k(c+k-1))·x, for k = 1..count.
double SommeTerminee(double a, double b, double c, double x, int count) {
  // count must be the size of the non-positive whole parameter, past which each term is zero. For
  // a = -2, b = c = 1, x = 0.5 the terms are 1, -1 and 0.25, giving (1 - x)^2 = 0.25.
  double sum = 1.0, r = 1.0;
  for (int k = 1; k <= count; ++k) {
    r = r * (a + k - 1.0) * (b + k - 1.0) / (k * (c + k - 1.0)) * x;
    sum += r;
  }
  return sum;
}

// The transformation to 1 - x when c - a - b is the integer m: the logarithmic
// connection formulas.
double ConnexionLogarithmique(double a, double b, double c, double x, double eps, int& last) {
  int m = static_cast<int>(std::floor(c - a - b));
  const double ga = Gamma(a), gb = Gamma(b), gc = Gamma(c);
  const double gam = Gamma(a + m), gbm = Gamma(b + m);
  const double pa = Digamma(a), pb = Digamma(b);
  // gm becomes (|m| - 1)! and rm |m|!: 2 and 6 for m = 3. At m = 0 gm stays 0, which removes the
  // finite part f0 * c0 from the result.
  double gm = m != 0 ? 1.0 : 0.0;
  for (int j = 1; j <= std::abs(m) - 1; ++j) gm *= j;
  double rm = 1.0;
  for (int j = 1; j <= std::abs(m); ++j) rm *= j;
  double f0 = 1.0, r0 = 1.0, r1 = 1.0, sp0 = 0.0, sp = 0.0, hw = 0.0;
  const double ln1x = vb::Log(1.0 - x);
  if (m >= 0) {
    const double c0 = gm * gc / (gam * gbm);
    const double c1 = -gc * vb::Power(x - 1.0, m) / (ga * gb * rm);
    for (int k = 1; k <= m - 1; ++k) {
      r0 = r0 * (a + k - 1.0) * (b + k - 1.0) / (k * (k - m)) * (1.0 - x);
      f0 += r0;
    }
    for (int k = 1; k <= m; ++k) sp0 += 1.0 / (a + k - 1.0) + 1.0 / (b + k - 1.0) - 1.0 / k;
    double f1 = pa + pb + sp0 + 2.0 * kEuler + ln1x;
    for (last = 1; last <= kTermesMax; ++last) {
      const int k = last;
      // Each fraction is 1/(a + k - 1) - 1/k in one piece, so sp carries the digamma values
      // forward by recurrence and Digamma is called just once per parameter. At a = 0.5, k = 1 it
      // is 2 - 1 = 1.
      sp += (1.0 - a) / (k * (a + k - 1.0)) + (1.0 - b) / (k * (b + k - 1.0));
      double sm = 0.0;
      for (int j = 1; j <= m; ++j) sm += (1.0 - a) / ((j + k) * (a + j + k - 1.0)) + 1.0 / (b + j + k - 1.0);
      const double rp = pa + pb + 2.0 * kEuler + sp + sm + ln1x;
      r1 = r1 * (a + m + k - 1.0) * (b + m + k - 1.0) / (k * (m + k)) * (1.0 - x);
      f1 += r1 * rp;
      if (std::fabs(f1 - hw) < std::fabs(f1) * eps) break;
      hw = f1;
    }
    return f0 * c0 + f1 * c1;
  }
  // From here m is the positive size of c - a - b, and the finite part carries the growth (1 -
  // x)^-m near x = 1.
  m = -m;
  const double c0 = gm * gc / (ga * gb * vb::Power(1.0 - x, m));
  const double c1 = -(m % 2 == 0 ? 1.0 : -1.0) * gc / (gam * gbm * rm);
  for (int k = 1; k <= m - 1; ++k) {
    r0 = r0 * (a - m + k - 1.0) * (b - m + k - 1.0) / (k * (k - m)) * (1.0 - x);
    f0 += r0;
  }
  for (int k = 1; k <= m; ++k) sp0 += 1.0 / k;
  double f1 = pa + pb - sp0 + 2.0 * kEuler + ln1x;
  for (last = 1; last <= kTermesMax; ++last) {
    const int k = last;
    sp += (1.0 - a) / (k * (a + k - 1.0)) + (1.0 - b) / (k * (b + k - 1.0));
    double sm = 0.0;
    for (int j = 1; j <= m; ++j) sm += 1.0 / (j + k);
    const double rp = pa + pb + 2.0 * kEuler + sp - sm + ln1x;
    r1 = r1 * (a + k - 1.0) * (b + k - 1.0) / (k * (m + k)) * (1.0 - x);
    f1 += r1 * rp;
    if (std::fabs(f1 - hw) < std::fabs(f1) * eps) break;
    hw = f1;
  }
  return f0 * c0 + f1 * c1;
}

// The two-series connection formula to 1 - x for c - a - b not an integer.
double ConnexionDeuxSeries(double a, double b, double c, double x, double eps, int& last) {
  const double gc = Gamma(c);
  // Gamma(c - a - b) and Gamma(a + b - c) have poles when c - a - b is whole, which is why that
  // case needs the logarithmic form.
  const double c0 = gc * Gamma(c - a - b) / (Gamma(c - a) * Gamma(c - b));
  const double c1 = gc * Gamma(a + b - c) / (Gamma(a) * Gamma(b)) * vb::Power(1.0 - x, c - a - b);
  double hf = 0.0, hw = 0.0, r0 = c0, r1 = c1;
  for (last = 1; last <= kTermesMax; ++last) {
    const int k = last;
    r0 = r0 * (a + k - 1.0) * (b + k - 1.0) / (k * (a + b - c + k)) * (1.0 - x);
    r1 = r1 * (c - a + k - 1.0) * (c - b + k - 1.0) / (k * (c - a - b + k)) * (1.0 - x);
    hf += r0 + r1;
    if (std::fabs(hf - hw) < std::fabs(hf) * eps) break;
    hw = hf;
  }
  return hf + c0 + c1;
}

// The power series, after Euler's transformation where it converges faster.
double SerieEntiere(double a, double b, double c, double x, double eps, int& last) {
  double a0 = 1.0;
  // Holds when both c - a and c - b are positive and smaller than a and b, so the terms shrink
  // sooner: a = 3, b = 4, c = 5 become 2 and 1 with the factor (1 - x)^-2.
  if (c > a && c < 2.0 * a && c > b && c < 2.0 * b) {
    a0 = vb::Power(1.0 - x, c - a - b);
    a = c - a;
    b = c - b;
  }
  double hf = 1.0, hw = 0.0, r = 1.0;
  for (last = 1; last <= kTermesMax; ++last) {
    const int k = last;
    r = r * (a + k - 1.0) * (b + k - 1.0) / (k * (c + k - 1.0)) * x;
    hf += r;
    if (std::fabs(hf - hw) <= std::fabs(hf) * eps) break;
    hw = hf;
  }
  return a0 * hf;
}

}  // namespace

double Hypergeometrique2F1(double a, double b, double c, double x, int16_t& err) {
  try {
    const SfcoreResult r = AppelleSfcore(kCodeHypergeometrique, x, a, b, c);
    err = static_cast<int16_t>(r.status);
    return vb::Checked(r.value);
  } catch (const std::exception&) {
    err = -1;
    return 0.0;
  }
}

double Hypergeometrique2F1Transformee(double a, double b, double c, double x, int16_t& err) {
  err = 0;
  // The first test is true just for c zero or a negative whole number, where the series divides by
  // zero: -2 matches, -2.5 gives -3 and does not. The negated comparison also rejects a NaN x.
  if (c == -std::fabs(std::floor(c)) || !(std::fabs(x) < 1.0)) {
    err = 1;
    return 0.0;
  }
  if (x == 0.0 || a == 0.0 || b == 0.0) return 1.0;
  double eps = 1e-15;
  if (1.0 - x < 1e-15 && c - a - b <= 0.0) {
    err = 2;
    return 0.0;
  }
  if (x > 0.95) eps = 1e-8;

  double hf;
  if (1.0 - x == eps && c - a - b > 0.0) {
    hf = Gamma(c) * Gamma(c - a - b) / (Gamma(c - a) * Gamma(c - b));
  } else if (1.0 + x <= eps && std::fabs(c - a + b - 1.0) <= eps) {
    hf = kRacinePi * vb::Power(2.0, -a) * Gamma(c) / (Gamma(1.0 + a / 2.0 - b) * Gamma(0.5 + a / 2.0));
  } else if (EstEntierNegatif(b)) {
    hf = SommeTerminee(a, b, c, x, static_cast<int>(std::fabs(b)));
  } else if (EstEntierNegatif(a)) {
    hf = SommeTerminee(a, b, c, x, static_cast<int>(std::fabs(a)));
  } else if (EstEntierNonPositif(c - b)) {
    // Euler's transformation makes the sum finite: a = 0.5, b = 3, c = 2 stops after k = 1. At c =
    // b the count is 0 and the power alone remains.
    hf = SommeTerminee(c - a, c - b, c, x, static_cast<int>(std::fabs(c - b))) * vb::Power(1.0 - x, c - a - b);
  } else if (EstEntierNonPositif(c - a)) {
    hf = SommeTerminee(c - a, c - b, c, x, static_cast<int>(std::fabs(c - a))) * vb::Power(1.0 - x, c - a - b);
  } else {
    const double x0 = x;
    if (x < 0.0) {
      x = x / (x - 1.0);
      // 2F1 is symmetric in a and b, so the smaller one may serve as the parameter Pfaff's
      // transformation keeps.
      if (c > a && b < a && b > 0.0) std::swap(a, b);
      b = c - b;
    }
    int last = 0;
    if (x >= 0.75) {
      const double m = c - a - b;
      hf = std::fabs(m - std::floor(m)) < 1e-15 ? ConnexionLogarithmique(a, b, c, x, eps, last)
                                                : ConnexionDeuxSeries(a, b, c, x, eps, last);
    } else {
      hf = SerieEntiere(a, b, c, x, eps, last);
    }
    // Pfaff's factor takes the first parameter after the exchange.
    if (x0 < 0.0) hf = hf / vb::Power(1.0 - x0, a);
    // The value is still returned with this flag; the closed forms and finite sums leave err at 0.
    if (last > 120) err = 3;
  }
  return vb::Checked(hf);
}

double Hypergeometrique2F1Serie(double a, double b, double c, double x, int16_t& err) {
  err = 0;
  if (c == 0.0 || EstEntierNegatif(c) || x <= -1.0) {
    err = 1;
    return 0.0;
  }
  if (x == 0.0) return 1.0;
  return SousPiege(err, -1, 0.0, [&] {
    if (x == 1.0) return vb::Exp(LnGamma(c) - LnGamma(c - a) + LnGamma(c - a - b) - LnGamma(c - b));
    double sum = 1.0, term = 1.0;
    for (int i = 0; i < 1000; ++i) {
      // One factor c + i cancels, leaving the usual ratio (a + i)(b + i)x / ((c + i)(i + 1)). The
      // loop ends once a term no longer changes the sum, as when a = -2 makes it zero at i = 2.
      term = vb::Checked(term * (a + i) * (b + i) * (c + i) * x / ((c + i) * (c + i) * (i + 1)));
      const double next = sum + term;
      if (next == sum) return sum;
      sum = next;
    }
    err = 2;
    return sum;
  });
}

// Only the first parameter need be whole for the series to stop: b and c are
// taken as they are, where rounding them made another law's terms.
double Hypergeometrique2F1Polynome(int32_t n, double b, double c, double x, int16_t& err) {
  return SousPiege(err, -1, 0.0, [&] {
    double sum = 1.0, l = 0.0;
    // Widened before the sign change, since negating the lowest int32_t would overflow.
    const int64_t count = -static_cast<int64_t>(n);
    // For 0 < x < 1 and c > b the alternating terms cancel nearly all their
    // digits once count is large (a generalized beta-binomial's 200 trials
    // gave -3e59): Pfaff's (1 - x)^count 2F1(n, c - b; c; x/(x - 1)) has
    // terms of one sign, summed by their logarithms.
    if (x > 0.0 && x < 1.0 && c > b) {
      // The factor k - 1 - count and x/(x - 1) are both negative, so their signs cancel and the
      // logarithms take count - k + 1 and x/(1 - x).
      const double lnRapport = std::log(x) - std::log1p(-x);
      double lnSomme = 0.0;
      for (int64_t k = 1; k <= count; ++k) {
        l += std::log(static_cast<double>(count - k + 1)) - std::log(static_cast<double>(k)) +
             std::log(c - b + k - 1.0) - std::log(c + k - 1.0) + lnRapport;
        // ln(e^A + e^B) from the larger exponent, so no term is exponentiated at full size. The
        // start value 0 is the logarithm of the term k = 0.
        lnSomme = std::max(lnSomme, l) + std::log1p(std::exp(-std::fabs(lnSomme - l)));
      }
      return vb::Exp(static_cast<double>(count) * std::log1p(-x) + lnSomme);
    }
    for (int64_t k = 1; k <= count; ++k) {
      l = l + vb::Log(static_cast<double>(count - k + 1)) - vb::Log(static_cast<double>(k)) + vb::Log(b + k - 1.0) -
          vb::Log(c + k - 1.0) + vb::Log(x);
      // l holds the logarithm of the term's size alone, so the sign (-1)^k is put back here.
      sum += (k % 2 == 0 ? 1.0 : -1.0) * vb::Exp(l);
    }
    return sum;
  });
}
