#include "app/distributions/families/paired_proportions_difference.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/distributions/codes/distribution_codes.h"
#include "app/distributions/codes/family_rows.h"
#include "app/distributions/families/beta_distribution.h"
#include "app/distributions/families/draw_rows.h"
#include "app/distributions/families/moment_rows.h"
#include "app/distributions/special/double_exponential.h"
#include "app/distributions/special/special_functions.h"
#include "app/platform/runtime/checked_math.h"
#include "app/support/number_display.h"

namespace {

// P(X2 - X3 <= d), the cells (X2, X3, the rest) Dirichlet (a2, a3, a0): X2 = u
// ~ Beta(a2, a3 + a0), and given u, X3/(1 - u) ~ Beta(a3, a0). For u <= d the
// event holds (the first term, I_d(a2, a3 + a0), when d > 0); above, it is the
// upper tail of Beta(a3, a0) at t = (u - d)/(1 - u), up to u = (1 + d)/2 where
// t reaches 1, with 1 - t = 2((1 + d)/2 - u)/(1 - u) from the distance to that
// end. Every term is positive, so the sum keeps its relative digits in either
// tail. -1 when a beta ratio fails.
double RepartitionDifference(double d, double a2, double a3, double a0) {
  if (!(d > -1)) return 0;
  if (!(d < 1)) return 1;
  const double b = (1 + d) / 2;
  int16_t e = 0;
  if (a0 == 0) {  // X3 = 1 - X2
    const double v = RepartitionBeta(b, a2, a3, e);
    return e != 0 ? -1 : v;
  }
  const double lo = std::max(d, 0.0);
  double S = d > 0 ? RepartitionBeta(d, a2, a3 + a0, e) : 0;
  const double lnB = -MoinsLnBeta(a2, a3 + a0);
  auto f = [&](double u, double dB) {
    // At u = d the ratio is 1 but for its rounding.
    const double Qc = RepartitionBeta(std::min(1.0, 2 * dB / (1 - u)), a0, a3, e);
    return Qc * std::exp((a2 - 1) * std::log(u) + (a3 + a0 - 1) * std::log1p(-u) - lnB);
  };
  // The beta density's peak at an end of its own piece, where the rule
  // crowds its points.
  std::vector<double> bornes = {lo, b};
  if (a2 > 1 && a3 + a0 > 1) {
    const double mode = (a2 - 1) / (a2 + a3 + a0 - 2);
    if (mode > lo && mode < b) bornes.insert(bornes.begin() + 1, mode);
  }
  for (size_t i = 0; i + 1 < bornes.size(); ++i) {
    const double depuisBas = bornes[i], versHaut = b - bornes[i + 1];
    S += IntegreDoubleExponentielle(bornes[i], bornes[i + 1],
                                    [&](double, double dA, double dB) { return f(depuisBas + dA, versHaut + dB); });
  }
  return e != 0 ? -1 : std::min(1.0, S);
}

// P(X2 - X3 <= x) (superieure false) or P(X2 - X3 > x) (true), each tail
// computed directly: the upper one is P(X3 - X2 < -x), the cells exchanged.
double QueueAppariee(double x, double P1, double P2, double P3, double P4, bool superieure, int16_t& err) {
  if (x == 0.0) return superieure ? RepartitionBeta(0.5, P3, P2, err) : RepartitionBeta(0.5, P2, P3, err);
  const double v = superieure ? RepartitionDifference(-x, P3, P2, P1 + P4) : RepartitionDifference(x, P2, P3, P1 + P4);
  if (v < 0) err = -1;
  return v;
}

}  // namespace

double RepartitionDifferenceAppariee(double x, double P1, double P2, double P3, double P4, double,
                                     int16_t& err) {
  return QueueAppariee(x, P1, P2, P3, P4, false, err);
}

double DensiteDifferenceAppariee(double x, double P1, double P2, double P3, double P4, int16_t& err) {
  if (!(x > -1 && x < 1)) return 0;
  const double a2 = P2, a3 = P3, a0 = P1 + P4, b = (1 + x) / 2;
  if (a0 == 0) {  // X3 = 1 - X2: the beta density at (1 + x)/2
    const double f = DensiteBeta(b, a2, a3, err);
    return f < 0 ? f : f / 2;
  }
  // The derivative of the integral above: the Dirichlet density along the
  // line X2 - X3 = x, over u = X2 from max(x, 0) to (1 + x)/2, each factor
  // from its own distance to the end where it vanishes.
  const double lo = std::max(x, 0.0);
  const double lnB = -MoinsLnBeta(a2, a3 + a0) - MoinsLnBeta(a3, a0);
  const double v = IntegreDoubleExponentielle(lo, b, [&](double, double dA, double dB) {
    const double u = lo + dA, w = x > 0 ? dA : dA - x;
    return std::exp((a2 - 1) * std::log(u) + (a3 - 1) * std::log(w) + (a0 - 1) * std::log(2 * dB) - lnB);
  });
  if (!std::isfinite(v)) {
    err = -1;
    return -1;
  }
  return v;
}

namespace {

// The second cell's proportion less the third's, as the distribution function
// has it (its value at 0 is I(0.5; P2, P3)).
void Momentsbdpd(const ParametresMoments& parametres, EtatMoments& L, const std::vector<double>&, int16_t&) {
  const double p1 = parametres.p1, p2 = parametres.p2, p3 = parametres.p3, p4 = parametres.p4;
  const double S = p1 + p2 + p3 + p4, D = S * S * (S + 1);
  L.Central(vb::Divide(p2 - p3, S),
            vb::Divide(p2 * (S - p2), D) + vb::Divide(p3 * (S - p3), D) + vb::Divide(2 * p2 * p3, D), 0, 0, 2);
}

double Tiragebdpd(TirageFamille& t) {
  const double g1 = t.G(PlusGrand(0.01, t.P[1] + t.P[4]));
  const double g2 = t.G(t.P[2]);
  const double g3 = t.G(t.P[3]);
  return vb::Divide(g2 - g3, g1 + g2 + g3);
}

}  // namespace

// The records of the laws of this file.
std::span<const Famille> FamillesDifferenceAppariee() {
  static const Famille kFamilles[] = {
      {.code = Codebdpd,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             return RepartitionDifferenceAppariee(c.z, c.P1, c.P2, c.P3, c.P4, c.P5, e);
           },
       .complement =
           [](ComposanteRepartition& c, int16_t& e) {
             return QueueAppariee(c.z, c.P1, c.P2, c.P3, c.P4, true, e);
           },
       .densite =
           [](ComposanteDensite& c, double v, int16_t& e) {
             return DensiteDifferenceAppariee(v, c.P1, c.P2, c.P3, c.P4, e);
           },
       .borneInf = BorneMoinsUnUn,
       .borneSup = BorneMoinsUnUn,
       .arguments =
           [](double P1, double P2, double P3, double P4, double) { return P1 >= 0 && P2 > 0 && P3 > 0 && P4 >= 0; },
       .moments = Momentsbdpd,
       .tirage = Tiragebdpd},
  };
  return kFamilles;
}
