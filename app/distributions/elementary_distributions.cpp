#include "app/distributions/elementary_distributions.h"

#include "app/distributions/beta_distribution.h"
#include "app/distributions/bracket_search.h"
#include "app/distributions/dirichlet_difference.h"
#include "app/distributions/normal_transforms.h"
#include "app/distributions/trapped_evaluation.h"

double RepartitionGompertz(double x, double c, int16_t& err) {
  return SousPiege(err, -1, -1.0, [&] {
    // A distribution function: below the support it is 0 (a -1 here would be
    // read as a probability of 1 once a negative scale reverses it).
    if (x < 0.0) return 0.0;
    if (c > 1e14) return RepartitionGammaPuissance(x * c, 1.0, 1.0, err);
    if (x >= kBorneExpSup) return 1.0;
    const double t = -(vb::Exp(x) - 1.0) * c;
    if (t <= kBorneExpInf || t >= kBorneExpSup) return 1.0;
    return 1.0 - vb::Exp(t);
  });
}

namespace {
double FonctionG(double y) { return y * (1.0 - vb::Log(y)); }
}  // namespace

double RepartitionLogarithmiqueContinue(double x, double a, double b, int16_t& err) {
  return SousPiege(err, -1, -1.0, [&] {
    if (x <= a) return 0.0;
    if (x >= b) return 1.0;
    const double a1 = a == 0.0 ? 1e-300 : a;
    const double ga = FonctionG(a1);
    return vb::Divide(ga - FonctionG(x), ga - FonctionG(b));
  });
}

double QuantileLogarithmiqueContinue(double p, double a, double b, double& tolerance, int16_t& err) {
  return RechercheQuantileEncadree(p, a, b, tolerance, err,
                                   [&](double x) { return RepartitionLogarithmiqueContinue(x, a, b, err); });
}

double RepartitionDifferenceAppariee(double x, double P1, double P2, double P3, double P4, double P5,
                                     int16_t& err) {
  if (x != 0.0) return RepartitionDifferenceDirichlet("DirDif", x, P1, P2, P3, P4, P5);
  return RepartitionBeta(0.5, P2, P3, err);
}

double RepartitionUWilks(double x, double p, double q, double n, double /*accuracy*/, int16_t& err) {
  return SousPiege(err, 1, -1.0, [&] {
    const double A = p * q;
    const double m = (p + q + n - 1.0) - (p + q + 1.0) / 2.0;
    const double t = vb::Sqr(vb::Divide(A * A - 4.0, p * p + q * q - 5.0));
    const double lambda = (A - 2.0) / 4.0;
    const double nu = t * m - 2.0 * lambda;
    const double z = (vb::Power(x, vb::Divide(-1.0, t)) - 1.0) * nu;
    const double y = vb::Divide(z, z + nu);
    const double beta = RepartitionBeta(y, A / 2.0, nu / 2.0, err);
    return err == -1 ? -1.0 : 1.0 - beta;  // not the complement of a failed value
  });
}

double RepartitionRapportNormales(double /*x*/, double /*P1*/, double /*P3*/, int16_t& err) {
  err = -1;
  return -1.0;
}
