/*
 * Computes the densities of continuous laws, mostly by summing logarithms and taking one
 * exponential at the end, so that large gamma or beta factors cancel before they can overflow.
 * Laws that are transforms of a gamma or beta variable call that density or use its formula with
 * the change of variable included. A result of -1 marks a point with no usable density, such as an
 * infinite peak, and can come back without err being set. The two empirical densities read a data
 * vector whose elements count from 1.
 */
#include "app/distributions/families/continuous_densities.h"

#include <algorithm>
#include <cmath>

#include "app/distributions/families/density_helpers.h"
#include "app/distributions/families/uniform.h"
#include "app/distributions/special/special_functions.h"
#include "app/distributions/special/trapped_evaluation.h"
#include "app/platform/runtime/runtime_error.h"

using vb::Divide;
using vb::Log;

namespace {

constexpr double kLnRacinePi = 0.5723649429247;

// (coefficient)·ln x with a zero coefficient contributing 0 even at x = 0.
double TermeLog(double coefficient, double x) { return coefficient == 0.0 ? 0.0 : coefficient * Log(x); }

// Element 0 holds no observation: valid indices run from 1 to size - 1. Anything else raises the
// subscript error, which the trap in DensiteEmpiriqueLissee relies on for samples that are too
// small.
double Donnee(const std::vector<double>& data, int64_t i) {
  if (i < 1 || i >= static_cast<int64_t>(data.size())) vb::Raise(vb::err::Subscript);
  return data[static_cast<size_t>(i)];
}

}  // namespace

double DensiteNormale(double x, int16_t& /*never written*/) {
  const double e = -kLnRacineDeuxPi - x * x / 2.0;
  return ExpSousBorne(e, 0.0);  // also 0 when x² overflows or x is NaN
}

double DensiteStudent(double x, double nu, int16_t& err) {
  // Returns before x * x is formed, which would overflow for a large enough x.
  if (std::fabs(x) > 1e100) return 0.0;
  return SousPiege(err, -1, -1.0, [&] {
    const double v = std::min(nu, 1e10);
    const double e = -kLnRacinePi - Log(vb::Sqr(v)) + LnGamma(v / 2.0 + 0.5) - LnGamma(v / 2.0) -
                     (v / 2.0 + 0.5) * Log(1.0 + Divide(x * x, v));
    return ExpSousBorne(e, -1.0);
  });
}

// Density of the c-th power of a gamma variable of shape a: x^(a/c - 1)·exp(-x^(1/c)) /
// (|c|·Γ(a)). With a = 1, c = 0.5 and x = 1 it is 2·exp(-1) = 0.736.
double DensiteGammaPuissance(double x, double a, double c, int16_t& err) {
  if (x < 0.0) return -1.0;
  if (std::fabs(x) <= 1e-13 && a < c) return -1.0;  // infinite density at 0
  return SousPiege(err, -1, -1.0, [&] {
    const double base = -Log(std::fabs(c)) - LnGamma(a);
    double e;
    if (x == 0.0) {
      // At 0 the power of x vanishes unless a equals c, where its exponent is 0 and only the
      // constant remains. For a = c = 1 that gives 1, the exponential density at 0.
      if (a != c) return 0.0;
      e = base;
    } else {
      const double lx = Log(x);
      e = base + (a / c - 1.0) * lx - vb::Exp(lx / c);
    }
    return ExpSousBorne(e, 0.0);
  });
}

double DensiteExponentielle(double x, int16_t& err) { return DensiteGammaPuissance(x, 1.0, 1.0, err); }

double DensiteLogGamma(double x, double a, double b, int16_t& err) {
  if (x < 0.0 || x > 1.0) return -1.0;
  const bool uniforme = a == 1.0 && b == 1.0;
  if (std::fabs(x) <= 1e-13) return uniforme ? 1.0 : (b >= 1.0 ? -1.0 : 0.0);
  if (std::fabs(x - 1.0) <= 1e-13) return uniforme ? 1.0 : 0.0;
  return SousPiege(err, -1, -1.0, [&] {
    const double lx = Log(x);
    // This is the density of exp(-b·G) for a gamma variable G of shape a. With a = 2, b = 1 and x
    // = 0.5 it gives -ln 0.5 = 0.693.
    const double e = -a * Log(b) - LnGamma(a) + (a - 1.0) * Log(-lx) + (1.0 / b - 1.0) * lx;
    return ExpSousBorne(e, -1.0);
  });
}

double DensiteLogistique(double x, double a, double b, int16_t& err) {
  if (a == 1.0 && b == 1.0) {
    if (x > -kBorneExpInf) return -1.0;
    return SousPiege(err, -1, -1.0, [&] {
      const double e = -x - 2.0 * Log(1.0 + vb::Exp(-x));
      return ExpSousBorne(e, -1.0);
    });
  }
  return SousPiege(err, -1, -1.0, [&] {
    const double u = std::min(std::max(x, -kBorneExpSup), -kBorneExpInf);
    // Log density of ln(Y / (1 - Y)) for a beta variable Y. With a = b = 2 and x = 0 it is ln(6 /
    // 16), a density of 0.375.
    const double e = MoinsLnBeta(a, b) - b * x - (a + b) * Log(1.0 + vb::Exp(-u));
    if (e < kBorneExpInf) return 0.0;
    if (e > kBorneExpSup) return -1.0;
    return std::exp(e);
  });
}

double DensiteBeta(double x, double a, double b, int16_t& err) {
  // The only case in which this function writes err; DensiteBetaPuissance depends on that to
  // recognise refused parameters.
  if (a <= 0.0 && b <= 0.0) {
    err = -1;
    return -1.0;
  }
  // Near an end the density is infinite for a parameter below 1 and zero above 1. A parameter of
  // exactly 1 falls through, as the limit is then finite and TermeLog can compute it.
  if (std::fabs(x) < 1e-13) {
    if (a < 1.0) return -1.0;
    if (a > 1.0) return 0.0;
  }
  if (std::fabs(x - 1.0) < 1e-13) {
    if (b < 1.0) return -1.0;
    if (b > 1.0) return 0.0;
  }
  if (x < 0.0 || x > 1.0) return -1.0;
  if (a == 0.0 || b == 0.0) return x > 0.0 && x < 1.0 ? 0.0 : -1.0;
  return SousPiegeSansDrapeau([&] {
    // At x = 0 with a = 1 (x = 1 with b = 1) the log term is 0, not ln 0.
    const double d = MoinsLnBeta(a, b) + TermeLog(a - 1.0, x) + TermeLog(b - 1.0, 1.0 - x);
    return ExpSousBorne(d, -1.0);
  });
}

double DensiteBetaTypeII(double x, double a, double b, int16_t& /*never written*/) {
  if (std::fabs(x) <= 1e-12 && a > 1.0) return 0.0;
  // As for the beta density, a = 1 makes the log term 0 at x = 0: the density is b.
  return SousPiegeSansDrapeau(
      [&] { return vb::Exp(MoinsLnBeta(a, b) + TermeLog(a - 1.0, x) - (a + b) * Log(1.0 + x)); });
}

double DensiteBetaInverse(double x, double a, double b, int16_t& err) {
  if (x == 0.0) return -1.0;
  return SousPiege(err, -1, -1.0, [&] { return Echelonne(1.0 / (x * x), DensiteBeta(1.0 / x, a, b, err)); });
}

double DensiteBetaPuissance(double x, double a, double b, double s, int16_t& err) {
  if (std::fabs(s) <= 1e-14) return DensiteUniforme(x);
  if (x == 0.0) return -1.0;
  return SousPiege(err, -1, -1.0, [&] {
    // Undoes the power: X = Y^s gives y = x^(1/s), and the result is the beta density at y times
    // |1/s|·x^(1/s - 1). With a = b = 1, s = 2 and x = 0.25: y = 0.5 and the density is 0.5·2 = 1.
    const double y = vb::Exp(Divide(Log(x), s));
    // Only this call's refusal counts, not a flag the caller had already set.
    int16_t beta = 0;
    const double f = DensiteBeta(y, a, b, beta);
    if (beta != 0) {
      err = beta;
      return 0.0;
    }
    return vb::Exp(Log(std::fabs(1.0 / s)) + Log(f) + (1.0 / s - 1.0) * Log(x));
  });
}

double DensiteEmpirique(double /*x*/, const std::vector<double>& data, int16_t& /*never written*/) {
  const double n = data.empty() ? 0.0 : static_cast<double>(data.size() - 1);
  return SousPiegeSansDrapeau([&] { return Divide(1.0, n); });
}

// Spreads a mass of 1/(n - 1) evenly over each gap between neighbouring observations, which must
// be sorted in ascending order. For data 1, 3, 4 the density is 1/(2·2) = 0.25 at x = 2 and
// 1/(2·1) = 0.5 at x = 3.5.
double DensiteEmpiriqueLissee(double x, const std::vector<double>& data, int16_t& /*never written*/) {
  return SousPiegeSansDrapeau([&] {
    const int64_t n = data.empty() ? 0 : static_cast<int64_t>(data.size()) - 1;
    // Written so that a NaN point, too, lies outside the data.
    if (!(x >= Donnee(data, 1) - 1e-13 && x <= Donnee(data, n) + 1e-13)) return 0.0;
    int64_t i = 2;
    while (i <= n - 1 && x > Donnee(data, i)) ++i;
    // The cap matters only for a single observation, where i starts beyond n; index j - 1 is then
    // 0 and Donnee raises the error that the trap catches.
    const int64_t j = std::min(i, n);
    return Divide(1.0, (n - 1.0) * (Donnee(data, j) - Donnee(data, j - 1)));
  });
}
