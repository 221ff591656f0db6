/*
 * Turns the kind text into a one-variable integrand with the law's parameters bound, then hands it
 * to the halving Simpson integrator.
 */
#include "app/distributions/families/density_integration.h"

#include <functional>

#include "app/distributions/families/jbeta.h"
#include "app/distributions/special/simpson_rule.h"

double IntegreDensiteSimpson(const std::string& kind, double a, double b, double P1, double P2, double /*P3*/,
                             double P4, double P5, double P6, int16_t levels, double& tolerance, int16_t& err) {
  // No other integrand is built.
  std::function<double(double, int16_t&)> f;
  if (kind == "BetaJ")
    f = [&](double x, int16_t& e) { return DensiteJBeta(x, P1, P2, ParametreJBeta, P4, P5, P6, e); };
  // An f left empty is passed on too; calling it would throw, so the integrator has to test it
  // first.
  return IntegreSimpsonParMoities(f, a, b, levels, tolerance, err);
}
