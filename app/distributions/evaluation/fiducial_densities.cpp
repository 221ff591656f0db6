/*
 * Turns fiducial distribution functions into densities by numerical differentiation. Each public
 * function rejects an x outside its range with -1, leaving err alone, then hands its distribution
 * function to Quotient as a lambda that shares the caller's err.
 */
#include "app/distributions/evaluation/fiducial_densities.h"

#include <cmath>

#include "app/distributions/evaluation/continuous_fiducial_distributions.h"
#include "app/distributions/special/trapped_evaluation.h"

namespace {

// F is called at two points u < v, both inside the trap, so an error raised by either call ends in
// the failure value.
template <class Repartition>
double Quotient(double x, bool arriereEnUn, int16_t& err, Repartition F) {
  return SousPiege(err, -1, -1.0, [&] {
    double h = 1e-7, u = x - 1e-7, v = x + 1e-7;
    if (std::fabs(x) < 1e-14) {
      u = x + 5e-8;
      h = 2.5e-8;
    }
    if (arriereEnUn && std::fabs(x - 1.0) < 1e-14) {
      v = x - h / 2.0;
      h = h / 4.0;
    }
    const double Fu = F(u);
    // h is half the gap v - u, so 0.5 / h is 1 / (v - u). In the ordinary case the gap is 2e-7. At
    // x = 0 the points are 5e-8 and 1e-7, with gap 5e-8 and h = 2.5e-8.
    return (F(v) - Fu) * 0.5 / h;
  });
}

}  // namespace

double DensitePoissonFiduciaire(double x, double n, double c, int16_t& err) {
  if (x < 0.0) return -1.0;
  return Quotient(x, true, err, [&](double t) { return RepartitionPoissonFiduciaire(t, n, c, err); });
}

double DensiteBinomialeNegativeFiduciaire(double x, double a, double b, double c, int16_t& err) {
  if (x < 0.0) return -1.0;
  return Quotient(x, true, err, [&](double t) { return RepartitionBinomialeNegativeFiduciaire(t, a, b, c, err); });
}

double DensiteBinomialeFiduciaire(double x, double n, double r, double s, int16_t& err) {
  if (x < 0.0 || x > 1.0) return -1.0;
  return Quotient(x, true, err, [&](double t) { return RepartitionBinomialeFiduciaire(t, n, r, s, err); });
}

double DensiteHypergeometriqueFiduciaire(double x, double N, double r, double s, double c, int16_t& err) {
  if (x < 0.0 || x >= 1e100) return -1.0;
  return Quotient(x, false, err, [&](double t) { return RepartitionHypergeometriqueFiduciaire(t, N, r, s, c, err); });
}

double DensiteHypergeometriqueNonCentreeFiduciaire(double x, double a, double b, double c, double d, double e,
                                                   int16_t& err) {
  if (x < 0.0 || x >= 1e100) return -1.0;
  return Quotient(x, false, err,
                  [&](double t) { return RepartitionHypergeometriqueNonCentreeFiduciaire(t, a, b, c, d, e, err); });
}
