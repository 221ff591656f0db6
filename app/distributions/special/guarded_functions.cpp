#include "app/distributions/special/guarded_functions.h"

#include <cmath>
#include <exception>

#include "app/distributions/special/trapped_evaluation.h"
#include "app/platform/runtime/runtime_error.h"

double ExpBornee(double x) {
  if (x < kBorneExpInf) return 0.0;
  if (x >= kBorneExpSup) return kBorneInfinie;
  const double v = std::exp(x);
  return std::isfinite(v) ? v : 0.0;  // a NaN argument is the run-time error that gives 0
}

double PuissanceBornee(double x, double r, double bound) {
  if (x < 0.0) return 0.0;
  if (x == 0.0) {
    if (r == 0.0) return 1.0;
    return r > 0.0 ? 0.0 : bound;
  }
  if (x == bound) return r > 0.0 ? bound : 0.0;
  const double t = r * std::log(x);
  if (t == 0.0) return 1.0;
  if (t < kBorneExpInf) return 0.0;
  if (t > kBorneExpSup) return bound;
  const double v = std::exp(t);
  return std::isfinite(v) ? v : 0.0;  // NaN arguments
}

int32_t ArrondiEntier(double x) {
  const double r = std::floor(x + 0.5);
  if (!(r >= -2147483648.0 && r <= 2147483647.0)) vb::Raise(vb::err::Overflow);
  return static_cast<int32_t>(r);
}

namespace {
int64_t EvaluationsIntegrande = 0;
}

int64_t NombreEvaluationsIntegrandeInversion() { return EvaluationsIntegrande; }

double IntegrandeInversionCaracteristique(double p, double a1, double a2, double a3, double b1, double b2,
                                          double b3, int16_t& err) {
  ++EvaluationsIntegrande;
  if (p == 0.0 || p == 1.0) return 0.0;
  int16_t local = 0;
  const double v = SousPiege(local, -1, 0.0, [&] {
    const double t = vb::Divide(p, 1.0 - p);
    const double u1 = t * a1, u2 = t * a2, u3 = t * a3;
    const double theta = b1 * std::atan(u1) + b2 * std::atan(u2) + b3 * std::atan(u3);
    const double denominator = vb::Power(1.0 + u1 * u1, b1 / 2.0) * vb::Power(1.0 + u2 * u2, b2 / 2.0) *
                               vb::Power(1.0 + u3 * u3, b3 / 2.0) * (p * (1.0 - p));
    return vb::Divide(std::sin(theta), denominator);
  });
  if (local != 0) err = local;
  return v;
}
