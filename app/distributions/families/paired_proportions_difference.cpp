#include "app/distributions/families/paired_proportions_difference.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/distributions/codes/distribution_codes.h"
#include "app/distributions/codes/family_rows.h"
#include "app/distributions/families/beta_distribution.h"
#include "app/distributions/families/dirichlet_difference.h"
#include "app/distributions/families/draw_rows.h"
#include "app/distributions/families/moment_rows.h"
#include "app/distributions/special/double_exponential.h"
#include "app/distributions/special/special_functions.h"
#include "app/platform/runtime/checked_math.h"
#include "app/support/number_display.h"

namespace {

// Below it the inversion's absolute accuracy leaves a tail too few digits.
constexpr double kQueueFine = 1e-3;

// P(X2 - X3 <= d) for d <= 0, the cells (X2, X3, the rest) Dirichlet (a2, a3,
// a0): the integral over X2 = u ~ Beta(a2, a3 + a0) of P(X3 >= u - d | u), the
// upper tail of Beta(a3, a0) at t = (u - d)/(1 - u), up to u = (1 + d)/2 where
// t reaches 1; 1 - t = 2((1 + d)/2 - u)/(1 - u) from the distance to that end.
// -1 when a beta ratio fails.
double QueueDifferenceAppariee(double d, double a2, double a3, double a0) {
  const double b = (1 + d) / 2;
  if (!(b > 0)) return 0;
  int16_t e = 0;
  if (a0 == 0) {  // X3 = 1 - X2
    const double v = RepartitionBeta(b, a2, a3, e);
    return e != 0 ? -1 : v;
  }
  const double lnB = -MoinsLnBeta(a2, a3 + a0);
  auto f = [&](double u, double dB) {
    const double Qc = RepartitionBeta(2 * dB / (1 - u), a0, a3, e);
    return Qc * std::exp((a2 - 1) * std::log(u) + (a3 + a0 - 1) * std::log1p(-u) - lnB);
  };
  std::vector<double> bornes = {0, b};
  if (a2 > 1 && a3 + a0 > 1) {
    const double mode = (a2 - 1) / (a2 + a3 + a0 - 2);
    if (mode < b) bornes.insert(bornes.begin() + 1, mode);
  }
  double S = 0;
  for (size_t i = 0; i + 1 < bornes.size(); ++i) {
    const double depuisBas = bornes[i], versHaut = b - bornes[i + 1];
    S += IntegreDoubleExponentielle(bornes[i], bornes[i + 1],
                                    [&](double, double dA, double dB) { return f(depuisBas + dA, versHaut + dB); });
  }
  return e != 0 ? -1 : std::min(1.0, S);
}

// P(X2 - X3 <= x) (superieure false) or P(X2 - X3 > x) (true): the
// inversion's value, and in a far tail the integral over the second cell,
// relative to that tail.
double QueueAppariee(double x, double P1, double P2, double P3, double P4, double P5, bool superieure,
                     int16_t& err) {
  double F;
  if (x == 0.0) {
    F = RepartitionBeta(0.5, P2, P3, err);
  } else {
    F = RepartitionDifferenceDirichlet("DirDif", x, P1, P2, P3, P4, P5);
    if (x < 0 && F < kQueueFine) {
      const double q = QueueDifferenceAppariee(x, P2, P3, P1 + P4);
      if (q >= 0) return superieure ? 1 - q : q;
    } else if (x > 0 && F > 1 - kQueueFine) {
      // P(X2 - X3 > x) = P(X3 - X2 < -x), the cells exchanged.
      const double q = QueueDifferenceAppariee(-x, P3, P2, P1 + P4);
      if (q >= 0) return superieure ? q : 1 - q;
    }
  }
  if (F < 0) return F;
  return superieure ? 1 - F : F;
}

}  // namespace

double RepartitionDifferenceAppariee(double x, double P1, double P2, double P3, double P4, double P5,
                                     int16_t& err) {
  return QueueAppariee(x, P1, P2, P3, P4, P5, false, err);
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
             return QueueAppariee(c.z, c.P1, c.P2, c.P3, c.P4, c.P5, true, e);
           },
       .densite = DensiteEchec,
       .borneInf = BorneMoinsUn,
       .borneSup = BorneUn,
       .arguments =
           [](double P1, double P2, double P3, double P4, double) { return P1 >= 0 && P2 > 0 && P3 > 0 && P4 >= 0; },
       .moments = Momentsbdpd,
       .tirage = Tiragebdpd},
  };
  return kFamilles;
}
