/*
 * Solves F(x) = p on a shrinking bracket: a shared lambda either accepts a trial point or moves
 * the end on its side. The midpoint trial halves the bracket on every pass, however slowly false
 * position moves.
 */
#include "app/distributions/special/bracket_search.h"

#include <cmath>

#include "app/distributions/special/trapped_evaluation.h"

double RechercheQuantileEncadree(double p, double lo, double hi, double& tolerance, int16_t& err,
                                 const std::function<double(double)>& F) {
  if (p <= 0.0) return lo;
  if (p >= 1.0) return hi;
  if (std::isnan(p)) {
    err = -1;
    return -1.0;
  }
  if (!(tolerance < p && p < 1.0 - tolerance)) tolerance = p / 10.0;
  if (!(tolerance >= 1e-100)) {
    err = -1;
    return -1.0;
  }
  const double tol = tolerance;
  return SousPiege(err, -1, -1.0, [&] {
    double flo = 0.0, fhi = 1.0;
    double x = lo + (hi - lo) * p;
    // True when point answers; otherwise it narrows the bracket.
    auto tries = [&](double point) {
      const double f = F(point);
      if (std::fabs(f - p) < tol) return true;
      if (f > p) {
        hi = point;
        fhi = f;
      } else {
        lo = point;
        flo = f;
      }
      return false;
    };
    for (int passes = 1; passes <= 10000; ++passes) {
      if (tries(x)) return x;
      const double m = (lo + hi) / 2.0;
      if (tries(m)) return m;
      // Straight line through (lo, flo) and (hi, fhi), read at p: with 0 and 10, 0.2 and 0.6, p =
      // 0.3 gives 2.5.
      x = lo + vb::Divide((p - flo) * (hi - lo), fhi - flo);
    }
    err = -1;
    return -1.0;
  });
}
