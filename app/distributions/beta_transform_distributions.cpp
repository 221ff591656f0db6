#include "app/distributions/beta_transform_distributions.h"

#include <algorithm>
#include <cmath>

#include "app/distributions/beta_distribution.h"
#include "app/distributions/closed_form_distributions.h"
#include "app/distributions/density_integration.h"
#include "app/distributions/distribution_cache.h"
#include "app/distributions/trapped_evaluation.h"
#include "app/platform/runtime/checked_math.h"

double RepartitionBetaPuissance(double x, double a, double b, double c, int16_t& err) {
  if (x <= 0.0) return 0.0;
  return SousPiege(err, -1, -1.0, [&] {
    if (c >= -1e-14 && c <= 1e-14) return RepartitionUniforme(x, err);
    const double y = vb::Exp(vb::Divide(vb::Log(x), c));
    const double I = RepartitionBeta(y, a, b, err);
    return c > 0.0 ? I : 1.0 - I;
  });
}

double RepartitionBetaInverse(double x, double a, double b, int16_t& err) {
  if (x <= 0.0) return 0.0;
  return 1.0 - RepartitionBeta(1.0 / x, a, b, err);
}

double RepartitionBetaTypeII(double x, double a, double b, int16_t& err) {
  if (x <= 0.0) return 0.0;
  return RepartitionBeta(x / (1.0 + x), a, b, err);
}

double RepartitionLogistique(double x, double a, double b, int16_t& err) {
  if (std::fabs(x) < 1e-14 && a == b) return 0.5;
  return SousPiege(err, -1, -1.0, [&] {
    if (a == 1.0 && b == 1.0) {
      if (x < -30.0) return 0.0;
      if (x > 100.0) return 1.0;
      return 1.0 / (1.0 + vb::Exp(-x));
    }
    if (x < -744.4400719213809907) return 0.0;
    if (x > 709.78271) return 1.0;
    const double e = vb::Exp(x);
    return RepartitionBeta(e / (e + 1.0), a, b, err);
  });
}

double RepartitionJBeta(double x, double P1, double P2, double P3, double P4, double P5, int16_t levels,
                        double& tolerance, int16_t& err) {
  if (x <= 5e-324) return 0.0;
  if (x >= 1.0) return 1.0;
  return SousPiege(err, -1, 0.0, [&] {
    auto& g = CacheRepartition.jBeta;
    auto integrale = [&](double upper) {
      ++g.integrations;
      return IntegreDensiteSimpson("BetaJ", 0.0, upper, P1, P2, 0.0, P3, P4, P5, levels, tolerance, err);
    };
    const double p[5] = {P1, P2, P3, P4, P5};
    if (!(std::equal(p, p + 5, g.p) && tolerance == 0.0)) {
      g.normalisation = integrale(1.0);
      std::copy(p, p + 5, g.p);
    }
    return std::min(1.0, vb::Divide(integrale(x), g.normalisation));
  });
}
