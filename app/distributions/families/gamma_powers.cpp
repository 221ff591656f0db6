#include "app/distributions/families/gamma_powers.h"

#include <algorithm>
#include <cmath>

#include "app/distributions/families/density_helpers.h"
#include "app/distributions/special/binomial_saddle_point.h"
#include "app/distributions/special/elemfn_library.h"
#include "app/distributions/special/special_functions.h"
#include "app/distributions/special/trapped_evaluation.h"
#include "app/platform/runtime/checked_math.h"

namespace {

// Past the library's normal approximation: its error, some 4e-9 at 2e6 degrees
// of freedom and 1e-5 relative in the far tails, is above the accuracy asked,
// where the uniform expansion of the incomplete gamma holds every digit.
constexpr double kSansApproximationNormale = 1e308;

}  // namespace

double RepartitionKhiDeux(double x, double df, int16_t& err) {
  return ValeurElemfn(err, StatutUn{}, 3, x, df, kSansApproximationNormale);
}

double RepartitionKhiDeuxComplement(double x, double df, int16_t& err) {
  return ValeurElemfn(err, StatutUn{}, 19, x, df, kSansApproximationNormale);
}

namespace {

// P(χ²_df <= y) for a positive power, else P(χ²_df > y) (the other one for
// the upper tail), each tail from the library directly, so that a small value
// keeps its digits. A failed chi-square stays the failure -1.
double QueueKhiDeux(double y, double df, double power, bool superieure, int16_t& err) {
  const double chi = (power > 0.0) != superieure ? RepartitionKhiDeux(y, df, err)
                                                 : RepartitionKhiDeuxComplement(y, df, err);
  return err == -1 ? -1.0 : chi;
}

double QueueGammaPuissance(double x, double shape, double power, bool superieure, int16_t& err) {
  return SousPiege(err, -1, -1.0, [&] {
    if (x <= 0.0) return superieure ? 1.0 : 0.0;
    // 2x exactly at the power 1: through its logarithm it took an error of
    // |ln x| roundings, which a huge shape turns into 1e-8 of the value.
    double y = 2.0 * x;
    if (power != 1.0 || !std::isfinite(y)) {
      const double lng = vb::Divide(vb::Log(x), power);
      // Where G = x^(1/power) would underflow (x = 1e-300 at the power ½ asks
      // for 1e-600), P(G <= g) is the first term of its series,
      // g^shape/Γ(shape + 1), whose next term is g times smaller.
      if (lng < -700.0) {
        err = 0;
        const double bas = std::exp(shape * lng - LnGamma(shape + 1.0));
        return (power > 0.0) != superieure ? bas : 1.0 - bas;
      }
      y = std::exp(std::min(std::log(2.0) + lng, kBorneExpSup));
    }
    return QueueKhiDeux(y, 2.0 * shape, power, superieure, err);
  });
}

double QueuePuissanceKhiDeux(double x, double df, double power, double scale, bool superieure, int16_t& err) {
  return SousPiege(err, -1, -1.0, [&] {
    if (x <= 0.0) return superieure ? 1.0 : 0.0;
    // The ratio itself at the powers 1 and -1 (see QueueGammaPuissance).
    double y = power == 1.0 ? x / scale : (power == -1.0 ? scale / x : 0.0);
    // y/2 among the last subnormals is 0 to the library (a 0.01 degree's 0.024
    // at 5e-324): the series below from there.
    if (!(y > 1e-305 && std::isfinite(y))) {
      const double lny = vb::Divide(vb::Log(x) - vb::Log(scale), power);
      // Where y would underflow (the half-normal at 1e-300 asks for 1e-600),
      // the lower tail is the first term of its series, (y/2)^(df/2)/Γ(df/2 + 1),
      // whose next term is y times smaller.
      if (lny < -700.0) {
        err = 0;
        const double bas = std::exp(df / 2.0 * (lny - std::log(2.0)) - LnGamma(df / 2.0 + 1.0));
        return (power > 0.0) != superieure ? bas : 1.0 - bas;
      }
      y = std::exp(std::min(lny, kBorneExpSup));
    }
    return QueueKhiDeux(y, df, power, superieure, err);
  });
}

}  // namespace

double RepartitionGammaPuissance(double x, double shape, double power, int16_t& err) {
  return QueueGammaPuissance(x, shape, power, false, err);
}

double ComplementGammaPuissance(double x, double shape, double power, int16_t& err) {
  return QueueGammaPuissance(x, shape, power, true, err);
}

double RepartitionGammaPuissanceDouble(double x, double shape, double power, int16_t& err) {
  return SousPiege(err, -1, -1.0, [&] {
    if (x == 0.0) return 0.5;
    if (power != 0.0) {
      const double sign = x > 0.0 ? 1.0 : -1.0;
      const double f = RepartitionGammaPuissance(std::fabs(x), shape, power, err);
      if (f == -1.0) return -1.0;
      // Below the lower quartile the tail is the gamma's complement itself, not 1 - f.
      if (sign < 0.0 && f > 0.5) return ComplementGammaPuissance(-x, shape, power, err) / 2.0;
      return 0.5 + sign * f / 2.0;
    }
    if (x <= -1.0) return 0.0;
    if (x >= 1.0) return 1.0;
    return (x + 1.0) / 2.0;
  });
}

double RepartitionPuissanceKhiDeux(double x, double df, double power, double scale, int16_t& err) {
  return QueuePuissanceKhiDeux(x, df, power, scale, false, err);
}

double ComplementPuissanceKhiDeux(double x, double df, double power, double scale, int16_t& err) {
  return QueuePuissanceKhiDeux(x, df, power, scale, true, err);
}

// Y = G^c, G standard gamma of shape a.
double DensiteGammaPuissance(double x, double a, double c, int16_t& err) {
  if (x < 0.0) return -1.0;
  // Infinite at 0 itself; just above it, once refused up to 1e-13, the
  // density has its value.
  if (x == 0.0 && a < c) return -1.0;
  return SousPiege(err, -1, -1.0, [&] {
    const double base = -vb::Log(std::fabs(c)) - LnGamma(a);
    double e;
    if (x == 0.0) {
      if (a != c) return 0.0;
      e = base;
    } else if (c == 1.0 && a >= kGrandParametre) {
      // x^(a-1) e^-x / Γ(a) = (a/x)·x^a e^-x / Γ(a + 1), in its saddle-point form.
      e = vb::Log(a / x) + LnProbabilitePoisson(a, x);
    } else {
      const double lx = vb::Log(x);
      // Far out (x^(1/c) beyond the doubles) the density is below them.
      if (lx / c >= kBorneExpSup) return 0.0;
      e = base + (a / c - 1.0) * lx - std::exp(lx / c);
    }
    const double f = ExpSousBorne(e, 0.0);
    return std::isfinite(f) ? f : -1.0;  // beyond the doubles next to 0
  });
}

double DensitePuissanceKhiDeux(double x, double nu, double c, double s, int16_t& err) {
  return SousPiege(err, -1, -1.0, [&] {
    const double k = vb::Divide(vb::Power(0.5, c), s);
    const double f = DensiteGammaPuissance(k * x, nu / 2.0, c, err);
    return f < 0.0 ? -1.0 : k * f;
  });
}

double DensiteKhiDeuxEchelle(double x, double q, double r, int16_t& err) {
  return SousPiege(err, -1, -1.0, [&] {
    const double k = vb::Divide(0.5, r);
    return Echelonne(k, DensiteGammaPuissance(k * x, q / 2.0, 1.0, err));
  });
}

double DensiteKhiDeuxReduite(double x, double q, int16_t& err) {
  const double k = q / 2.0;
  return SousPiege(err, -1, -1.0, [&] { return Echelonne(k, DensiteGammaPuissance(k * x, q / 2.0, 1.0, err)); });
}

double DensiteGammaPuissanceDouble(double x, double a, double c, int16_t& err) {
  if (c == 0.0) return std::fabs(x) <= 1.0 ? 0.5 : -1.0;
  return SousPiege(err, -1, -1.0, [&] { return Echelonne(0.5, DensiteGammaPuissance(std::fabs(x), a, c, err)); });
}
