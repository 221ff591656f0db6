#include "app/distributions/special/guarded_functions.h"

#include <cmath>
#include <exception>

#include "app/distributions/special/double_double.h"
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

double PointProcheDuCentre(double v, double P6, double P7, double z) {
  const double q = dd::Quotient(dd::SommeExacte(v, -P6), P7).hi;
  return std::isfinite(q) ? q : z;
}

double ResteDuPoint(double v, double P6, double P7, double z) {
  if (P7 == 0.0 || !(std::fabs(z) < kBorneInfinie)) return 0.0;
  const dd::Valeur q = dd::Quotient(dd::SommeExacte(v, -P6), P7);
  const double r = (q.hi - z) + q.lo;
  // A rounding of v/P7, P6/P7 and their sum is some ulp of the larger term;
  // more than that is not one.
  const double jeu = 1e-15 * ((std::fabs(v) + std::fabs(P6)) / std::fabs(P7) + std::fabs(z));
  return std::isfinite(r) && std::fabs(r) <= jeu ? r : 0.0;
}

int32_t ArrondiEntier(double x) {
  const double r = std::floor(x + 0.5);
  if (!(r >= -2147483648.0 && r <= 2147483647.0)) vb::Raise(vb::err::Overflow);
  return static_cast<int32_t>(r);
}

