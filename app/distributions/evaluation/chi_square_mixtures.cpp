#include "app/distributions/evaluation/chi_square_mixtures.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "app/distributions/evaluation/noncentral_cascade.h"
#include "app/distributions/families/gamma_powers.h"
#include "engine/numlib/probability/saddle_point_terms.h"

namespace noncentrees {
namespace {

// ln Q(s, w) of the regularized upper incomplete gamma ratio, by Legendre's
// continued fraction (modified Lentz), for a ratio below what a double holds:
// then w > s, where the fraction settles within a few dozen terms.
std::optional<double> LogQueueGammaFraction(double s, double w) {
  constexpr double kPlancher = 1e-300;
  double b = w + 1 - s, c = 1 / kPlancher, d = 1 / b, h = d;
  for (int i = 1; i < 10000; ++i) {
    const double an = -i * (i - s);
    b += 2;
    d = an * d + b;
    if (std::fabs(d) < kPlancher) d = kPlancher;
    c = b + an / c;
    if (std::fabs(c) < kPlancher) c = kPlancher;
    d = 1 / d;
    const double delta = d * c;
    h *= delta;
    if (std::fabs(delta - 1) < 1e-16) return s * std::log(w) - w - std::lgamma(s) + std::log(h);
  }
  return std::nullopt;
}

// ln P(χ² > 2w) at 2s degrees of freedom.
std::optional<double> LogQueueKhiDeux(double s, double w) {
  int16_t e = 0;
  const double Q = RepartitionKhiDeuxComplement(2 * w, 2 * s, e);
  if (e == 0 && Q > 1e-280 && Q <= 1) return std::log(Q);
  if (e == 0 && w > s + 1) return LogQueueGammaFraction(s, w);
  return std::nullopt;
}

}  // namespace

// ln Q(s0 + j, w) for j = j0, j0 + 1, … in turn: the upper χ² ratios rise
// by Q(s + 1, w) = Q(s, w) + w^s e^-w/Γ(s + 1), every step positive, and stay
// at 1 once their rounding has taken them there, where the steps still add
// a few ulps. NaN where the first ratio fails.
std::function<double(double)> QueuesGammaCroissantes(double s0, double w) {
  struct Etat {
    bool pret = false;
    double s = 0, lnQ = 0, lnT = 0;
  };
  return [s0, w, lnw = std::log(w), e = Etat{}](double j) mutable {
    if (!e.pret) {
      e.s = s0 + j;
      const auto lnQ = LogQueueKhiDeux(e.s, w);
      if (!lnQ) return std::nan("");
      e.lnQ = *lnQ;
      e.lnT = tarvo::probability::LogPoissonTerm(e.s, w, [](double x) { return std::lgamma(x); });
      e.pret = true;
      return e.lnQ;
    }
    e.lnQ = std::min(0.0, SommeLog(e.lnQ, e.lnT));
    e.lnT += lnw - std::log(e.s + 1);
    e.s += 1;
    return e.lnQ;
  };
}

}  // namespace noncentrees

using namespace noncentrees;

// Σ_j P_j(λ/2)·Q(ν/2 + j, v/2).
std::optional<double> SommeQueueKhiDeuxNonCentree(double v, double nu, double lambda) {
  return SommeMelange(PoidsMelange::Poisson(lambda / 2), FormeTermes::Croissants, 1000000,
                      QueuesGammaCroissantes(nu / 2, v / 2));
}
