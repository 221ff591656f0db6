#include "app/distributions/families/wilks_u.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/distributions/codes/distribution_codes.h"
#include "app/distributions/codes/family_rows.h"
#include "app/distributions/codes/notation_values.h"
#include "app/distributions/families/beta_distribution.h"
#include "app/distributions/families/family_moments.h"
#include "app/distributions/families/moment_rows.h"
#include "app/distributions/special/trapped_evaluation.h"
#include "app/platform/runtime/checked_math.h"

namespace {

// The lower tail, or the upper one when superieure; the smaller of the two is
// the beta ratio taken directly.
double QueueUWilks(double x, double p, double q, double n, bool superieure, int16_t& err) {
  return SousPiege(err, 1, -1.0, [&] {
    const double A = p * q;
    const double m = (p + q + n - 1.0) - (p + q + 1.0) / 2.0;
    const double t = vb::Sqr(vb::Divide(A * A - 4.0, p * p + q * q - 5.0));
    const double lambda = (A - 2.0) / 4.0;
    const double nu = t * m - 2.0 * lambda;
    // The ends of the support once the parameters are known to make a law:
    // outside (0, 1) the logarithm and the power failed where F is 0 or 1.
    if (x <= 0.0) return superieure ? 1.0 : 0.0;
    if (x >= 1.0) return superieure ? 0.0 : 1.0;
    // x^(-1/t) - 1 through expm1: near x = 1, where the upper tail is small,
    // the difference kept only the digits of x's rounding.
    const double z = vb::Checked(std::expm1(vb::Divide(-vb::Log(x), t))) * nu;
    const double y = vb::Divide(z, z + nu);
    const double beta = RepartitionBeta(y, A / 2.0, nu / 2.0, err);
    if (err == -1) return -1.0;  // not the complement of a failed value
    if (beta <= 0.5) return superieure ? beta : 1.0 - beta;
    // F is the smaller tail: the beta of 1 - y = nu/(z + nu) with the shapes
    // swapped gives it directly, where 1 - beta would cancel its digits.
    const double F = RepartitionBeta(vb::Divide(nu, z + nu), nu / 2.0, A / 2.0, err);
    if (err == -1) return -1.0;
    return superieure ? 1.0 - F : F;
  });
}

}  // namespace

double RepartitionUWilks(double x, double p, double q, double n, double /*accuracy*/, int16_t& err) {
  return QueueUWilks(x, p, q, n, false, err);
}

double ComplementUWilks(double x, double p, double q, double n, int16_t& err) {
  return QueueUWilks(x, p, q, n, true, err);
}

namespace {

bool Entier(double x) { return x == std::floor(x); }

void MomentsU(const ParametresMoments& parametres, EtatMoments& L, const std::vector<double>&, int16_t& resultat) {
  const double p1 = parametres.p1, p2 = parametres.p2, p3 = parametres.p3;
  double P, Q;
  const bool e1 = Entier(p1), e2 = Entier(p2);
  if (e1 && e2) P = std::max(p1, p2), Q = std::min(p1, p2);
  else if (!e1 && e2) P = p1, Q = p2;
  else if (e1 && !e2) P = p2, Q = p1;
  else {
    resultat = -1;
    return;
  }
  double m[4] = {0, 0, 0, 0};
  int n = 0;
  for (int16_t i = 1; i <= 3; ++i) {
    int16_t f = 0;
    m[i] = MomentUWilks(i, P, Q, p3, f);
    if (f != 0) break;
    n = i;
  }
  L.forme = FormeMoments::Centree;
  if (n >= 1) L.moyenne = m[1], L.f[1] = statut_loi::Succes;
  if (n >= 2) L.variance = m[2] - m[1] * m[1], L.f[2] = statut_loi::Succes;
  if (n >= 3) L.mu3 = 2 * m[1] * m[1] * m[1] + m[3] - 3 * m[1] * m[2], L.f[3] = statut_loi::Succes;
}

}  // namespace

// The records of the laws of this file.
std::span<const Famille> FamillesUWilks() {
  static const Famille kFamilles[] = {
      {.code = CodeU,
       // At the component's standardised point, as every law: read at the
       // point itself, F under a negative scale fell and a moved law's quantile
       // was refused. The further division by the transformation's scale is
       // this law's own.
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             return RepartitionUWilks(vb::Divide(c.z, c.transEchelle), c.P1, c.P2, c.P3, c.acc, e);
           },
       .complement =
           [](ComposanteRepartition& c, int16_t& e) {
             return ComplementUWilks(vb::Divide(c.z, c.transEchelle), c.P1, c.P2, c.P3, e);
           },
       .borneInf = BorneInfUnite,
       .borneSup = BorneSupUnite,
       .arguments = [](double P1, double P2, double P3, double, double) { return P1 > 0 && P2 > 0 && P3 > 0; },
       .notation = [](ValeursNotation& v) { return "U#(" + v.s[1] + "," + v.s[2] + "," + v.s[3] + ")"; },
       .noms = {.commun = "U"},
       .parametres = kNomsDegres,
       .moments = MomentsU},
  };
  return kFamilles;
}
