/*
 * Evaluates in closed form the densities of Burr types II to XII and of the kappa law, each the
 * derivative of its distribution function in standard form. Where a law has a limited support or
 * range, the density first tests x and returns -1 without an error; the formula then runs inside
 * SousPiege, which turns a run-time error into -1 with the flag -1. DensiteKappa has no fixed
 * support, so it first asks BornesKappa for one.
 */
#include "app/distributions/families/burr_kappa_densities.h"

#include <cmath>

#include "app/distributions/special/hyperbolic_functions.h"
#include "app/distributions/special/trapped_evaluation.h"

using vb::Divide;
using vb::Exp;
using vb::Power;

namespace {

// Both ends are excluded, and a NaN fails the comparison, so it leaves by the same exit as an
// out-of-range value.
bool DansBornesExp(double v) { return kBorneExpInf < v && v < kBorneExpSup; }

}  // namespace

double DensiteBurrTypeII(double x, double k, int16_t& err) {
  if (!DansBornesExp(x)) return -1.0;
  return SousPiege(err, -1, -1.0, [&] {
    // e is exp(-x), and the density is the derivative of (1 + e)^-k. With x = 0 and k = 1, e is 1
    // and the result 1·1·2^-2 = 0.25.
    const double e = Divide(1.0, Exp(x));
    return k * e * Power(1.0 + e, -(k + 1.0));
  });
}

double DensiteBurrTypeIII(double x, double c, double k, int16_t& err) {
  if (!(x > 0.0)) return -1.0;
  return SousPiege(err, -1, -1.0,
                   [&] { return c * k * Power(x, -(c + 1.0)) * Power(1.0 + Power(x, -c), -(k + 1.0)); });
}

double DensiteBurrTypeIV(double x, double c, double k, int16_t& err) {
  if (!(x > 0.0 && x < c)) return -1.0;
  return SousPiege(err, -1, -1.0, [&] {
    // u is positive inside the support and falls to 0 at c. The factor c/x² from du/dx cancels the
    // 1/c from the power, which is why only k/(x·x) stands in front.
    const double u = (c - x) / x;
    const double inv = Divide(1.0, c);
    return k / (x * x) * Power(u, inv - 1.0) * Power(1.0 + Power(u, inv), -(k + 1.0));
  });
}

double DensiteBurrTypeV(double x, double c, double k, int16_t& err) {
  // The strict test keeps x off both poles of the tangent; 1 + t² below is its derivative.
  if (!(x > -kDemiPi && x < kDemiPi)) return -1.0;
  return SousPiege(err, -1, -1.0, [&] {
    const double t = std::tan(x);
    const double e = Exp(-t);
    return (1.0 + t * t) * c * k * e * Power(1.0 + c * e, -(k + 1.0));
  });
}

double DensiteBurrTypeVI(double x, double c, double k, int16_t& err) {
  return SousPiege(err, -1, -1.0, [&] {
    // Beyond the exponential's range sinh and cosh come back as 0, and so does
    // the density: their flag is not read.
    int16_t ignored = 0;
    const double s = SinusHyperbolique(x, ignored);
    const double ch = CosinusHyperbolique(x, ignored);
    // Where s came back as 0, e is 1 and the power stays finite, so the zero in ch alone makes the
    // product 0.
    const double e = Exp(-k * s);
    return k * k * c * ch * e * Power(1.0 + c * e, -(k + 1.0));
  });
}

double DensiteBurrTypeVII(double x, double k, int16_t& err) {
  return SousPiege(err, -1, -1.0, [&] {
    const double t = TangenteHyperbolique(x, err);
    const double ch = CosinusHyperbolique(x, err);
    // With x = 0 and k = 1, t is 0 and ch is 1, which gives 0.5.
    return Divide(k / 2.0 * Power((1.0 + t) / 2.0, k - 1.0), ch * ch);
  });
}

double DensiteBurrTypeVIII(double x, double k, int16_t& err) {
  if (!DansBornesExp(x)) return -1.0;
  return SousPiege(err, -1, -1.0, [&] {
    const double e = Exp(x);
    return 2.0 / kPi * k * e / (1.0 + Exp(2.0 * x)) * Power(2.0 / kPi * std::atan(e), k - 1.0);
  });
}

double DensiteBurrTypeIX(double x, double c, double k, int16_t& err) {
  if (!(x > -200.0 && x < 200.0)) return -1.0;
  return SousPiege(err, -1, -1.0, [&] {
    const double e = Exp(x);
    // d is the denominator of F = 1 - 2/d. With x = 0 and c = k = 1, d is 1·(2 - 1) + 2 = 3 and
    // the density 2/9.
    const double d = c * (Power(1.0 + e, k) - 1.0) + 2.0;
    return Divide(2.0 * c * k * e * Power(1.0 + e, k - 1.0), d * d);
  });
}

double DensiteBurrTypeX(double x, double k, int16_t& err) {
  if (!(x > 0.0)) return -1.0;
  return SousPiege(err, -1, -1.0, [&] {
    // The unchecked std::exp underflows quietly to 0 for large x, so the far tail gives a density
    // of 0 and no error.
    const double e = std::exp(-x * x);
    return 2.0 * k * x * e * Power(1.0 - e, k - 1.0);
  });
}

double DensiteBurrTypeXI(double x, double k, int16_t& err) {
  if (!(x > 0.0 && x < 1.0)) return -1.0;
  return SousPiege(err, -1, -1.0, [&] {
    // The cosine factor is the derivative of the base of the power. With x = 0.5 and k = 1 it is 1
    // - (-1) = 2, the peak of the density.
    return k * (1.0 - std::cos(kDeuxPi * x)) * Power(x - (0.5 / kPi) * std::sin(kDeuxPi * x), k - 1.0);
  });
}

double DensiteBurrTypeXII(double x, double c, double k, int16_t& err) {
  if (!(x > 0.0)) return -1.0;
  return SousPiege(err, -1, -1.0,
                   [&] { return c * k * Power(x, c - 1.0) * Power(1.0 + Power(x, c), -(k + 1.0)); });
}

// The support is where both 1 - kx and 1 - h(1 - kx)^(1/k) are positive. The first gives the end
// 1/k, above for k > 0 and below for k < 0; the second gives a finite lower end only when h > 0.
int16_t BornesKappa(double h, double k, double& lower, int16_t& lowerInfinite, double& upper,
                    int16_t& upperInfinite) {
  double lo = -kBorneInfinie, up = kBorneInfinie;
  bool loInf = false, upInf = false;
  try {
    if (h > 0.0) {
      // For h = 2 and k = 1 this is (1 - 0.5)/1 = 0.5, where 1 - 2·(1 - 0.5) reaches 0. For k = 0
      // the limit is ln h.
      lo = vb::Checked(k != 0.0 ? (1.0 - Power(h, -k)) / k : vb::Log(h));
      if (k > 0.0) {
        up = 1.0 / k;
      } else {
        upInf = true;
      }
    } else if (k > 0.0) {
      loInf = true;
      up = 1.0 / k;
    } else if (k == 0.0) {
      loInf = upInf = true;
    } else {
      lo = vb::Checked(1.0 / k);  // a NaN shape has no support: the whole line
      upInf = true;
    }
  } catch (const std::exception&) {
    // The try block may have stopped with one end already set, so all four values are rewritten.
    lo = -kBorneInfinie;
    up = kBorneInfinie;
    loInf = upInf = true;
  }
  lower = loInf ? -kBorneInfinie : lo;
  upper = upInf ? kBorneInfinie : up;
  if (loInf) lowerInfinite = -1;
  if (upInf) upperInfinite = -1;
  return 0;
}

double DensiteKappa(double x, double h, double k, int16_t& err) {
  double lower = 0.0, upper = 0.0;
  int16_t lowerInfinite = 0, upperInfinite = 0;
  // Infinite ends come back as very large finite numbers, so the comparison below needs no look at
  // the flags.
  BornesKappa(h, k, lower, lowerInfinite, upper, upperInfinite);
  if (!(lower < x && x < upper)) return -1.0;
  return SousPiege(err, -1, -1.0, [&] {
    // The general formula divides by h and by k, so each zero shape takes its own limit below.
    // With h = k = 1 both exponents are 0 and the law is uniform on (0, 1).
    if (h != 0.0 && k != 0.0) {
      const double y = 1.0 - k * x;
      return Power(y, 1.0 / k - 1.0) * Power(1.0 - h * Power(y, 1.0 / k), 1.0 / h - 1.0);
    }
    if (h != 0.0) {
      if (!DansBornesExp(x)) return -1.0;
      const double e = std::exp(x);
      return Power(1.0 - h / e, 1.0 / h - 1.0) * (1.0 / e);
    }
    if (k != 0.0) {
      const double y = 1.0 - k * x;
      // c is ln F in the limit h = 0, so exp(c) is the distribution function itself.
      const double c = -Power(y, 1.0 / k);
      if (!DansBornesExp(c)) return -1.0;
      return std::exp(c) * Power(y, 1.0 / k - 1.0);
    }
    // Without this test a very negative x would make exp(-x) infinite and the product 0 times
    // infinity, a NaN.
    if (!DansBornesExp(-x)) return -1.0;
    return std::exp(-std::exp(-x)) * std::exp(-x);
  });
}
