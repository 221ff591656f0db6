/*
 * Draws uniform deviates from the single shared generator and turns them in pairs into normal
 * ones, the second of each pair waiting in the shared state.
 */
#include "app/distributions/special/random_generator.h"

#include <algorithm>
#include <cmath>

#include "app/distributions/special/trapped_evaluation.h"

EtatGenerateur& Generateur() {
  static EtatGenerateur state;
  return state;
}

double TireUniforme(int32_t& seed) {
  const int32_t out = Generateur().uniforme.Next(seed);
  return std::min(out * 4.656612875245797e-10, 0.99999999999999);
}

double TireNormale(int32_t& seed) {
  EtatGenerateur& g = Generateur();
  // Taking the spare draws nothing and leaves seed as it is.
  if (g.normaleEnReserve != 0) {
    g.normaleEnReserve = 0;
    return g.normaleReserve;
  }
  // Separate statements fix which draw gives the radius and which the angle.
  const double u1 = TireUniforme(seed);
  const double u2 = TireUniforme(seed);
  const double r = std::sqrt(-2.0 * std::log(u1));
  const double theta = u2 * kDeuxPiEcrit;
  const double c = std::cos(theta);
  g.normaleReserve = r * c;
  g.normaleEnReserve = 1;
  const double d = theta - kPiEcrit;
  const double sign = d > 0 ? 1.0 : (d < 0 ? -1.0 : 0.0);
  // The root gives only |sin θ|; the sign of θ - π makes this -r·sin θ, so θ = π/2 returns -r.
  return sign * r * std::sqrt(1.0 - c * c);
}
