/*
 * Replaces a law by a normal, chi-square or F variable matched on mean, variance and third central
 * moment, then reads the probability from that simpler law. The fit hands over its choice through
 * the numbers alone: degrees of freedom 0 mean the normal, and otherwise the family's form decides
 * between chi-square and F. A caller must set the scale to 0 beforehand, because the fit returns
 * without writing when it fails.
 */
#include "app/distributions/evaluation/moment_approximation.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <string_view>
#include <vector>

#include "app/distributions/evaluation/distribution_moments.h"
#include "app/distributions/evaluation/family_registry.h"
#include "app/distributions/families/gamma_powers.h"
#include "app/distributions/codes/family_rows.h"
#include "app/distributions/families/moment_rows.h"
#include "app/distributions/families/normal.h"
#include "app/platform/runtime/checked_math.h"

using vb::Divide;

namespace {

FormeApproximation FormeDe(const std::string& code) {
  const Famille* famille = TrouveFamille(code);
  return famille ? famille->formeApproximation : FormeApproximation{};
}

double SecondDegre(const FormeApproximation& forme, double P2, double P3) {
  return forme.secondDegre == 2 ? P2 : forme.secondDegre == 3 ? P3 : 0.0;
}

// P(F(nu, m) <= y) by the F law's record: the noncentral laws above call this
// approximation, the F law's file among them.
double RepartitionF(double y, double nu, double m, int16_t& err) {
  static const Famille* const loi = TrouveFamille(CodeF);
  ComposanteRepartition c;
  c.z = y;
  c.P1 = nu;
  c.P2 = m;
  return loi->repartition(c, err);
}

}  // namespace

void CalculeParametresApproximation(const std::string& code, double tolerance, double P1, double P2, double P3,
                                    double P4, double P5, double& location, double& echelle, double& degres,
                                    double& moyenne, double& variance) {
  const FormeApproximation forme = FormeDe(code);
  // Without noncentrality no fit is needed: the reference law itself applies, at location 0 and
  // scale 1. The mean and variance outputs are not written on this path.
  if (P5 == 0) {
    location = 0;
    echelle = 1;
    if (!forme.degresGardes) degres = P1;
    return;
  }
  const MomentsLoi moments = MomentsDistribution(code, "", 0, P1, P2, P3, P4, P5, 0, 1);
  if (moments.statut != statut_loi::Succes) return;
  for (const ResultatLoi& r : {moments.moyenne, moments.variance, moments.asymetrie})
    if (r.statut != statut_loi::Succes) return;
  const double mo = moments.moyenne.valeur, va = moments.variance.valeur, m3 = moments.mu3.valeur;
  if (va == 0) return;
  moyenne = mo;
  variance = va;
  const double g1 = m3 / std::pow(va, 1.5);
  if (std::fabs(g1) < tolerance) {
    location = mo;
    echelle = std::sqrt(va);
    degres = 0;
    return;
  }
  const double m = SecondDegre(forme, P2, P3);
  if (forme.secondDegre == 0 || m > 1e10) {
    // f·χ²_ν/ν has variance 2f²/ν and third moment 8f³/ν². For va = 2 and m3 = 4 this gives f = 2
    // and ν = 4; a negative m3 makes f negative, which reflects the law.
    const double f = Divide(2 * va * va, m3);
    degres = vb::Checked(Divide(8 * va * va * va, m3 * m3));
    echelle = f;
    location = mo - f;
    return;
  }
  // The second degrees of freedom m stay fixed; ν is solved from the variance and third moment
  // together, then s from the variance alone. For m = 10 and ν = 8, s² is 0.96·va. The third
  // moment of an F variable exists for m > 6.
  const double v3 = va * va * va;
  const double D1 = Divide(64 * v3, (m - 6) * (m - 6) * (m - 2)) - Divide(2 * m3 * m3, (m - 2) * (m - 4));
  const double D2 = Divide(32 * v3, (m - 6) * (m - 6)) - Divide(m3 * m3, m - 4);
  const double D3 = Divide(4, m - 2) - Divide(m3 * m3, v3) * Divide(m - 6, m - 2) * 0.125 * Divide(m - 6, m - 4);
  const double L = Divide(D2, D1);
  const double nu = vb::Sqr(L * L - Divide(m - 2, D3)) - L;
  const double k = Divide(m - 2, m);
  const double s = vb::Sqr(k * k * va * (m - 4) * Divide(nu, 2 * (m + nu - 2)));
  degres = nu;
  echelle = s;
  location = mo - Divide(m, m - 2) * s;
}

double RepartitionApprochee(double x, const std::string& code, double P1, double P2, double P3, double P4, double P5,
                            double tolerance, int16_t& err) {
  try {
    double location = 0, echelle = 0, degres = 0, moyenne = 0, variance = 0;
    CalculeParametresApproximation(code, tolerance, P1, P2, P3, P4, P5, location, echelle, degres, moyenne, variance);
    if (echelle == 0) {
      err = -1;
      return 0;
    }
    const FormeApproximation forme = FormeDe(code);
    double v;
    if (degres == 0) {
      v = RepartitionNormale(Divide(x - location, echelle), err);
    } else if (forme.secondDegre == 0) {
      v = RepartitionKhiDeux(Divide((x - location) * degres, echelle), degres, err);
      // A negative scale turns X <= x into Y >= y, hence the complement.
      if (echelle < 0) v = 1 - v;
    } else {
      v = RepartitionF(Divide(x - location, echelle), degres, SecondDegre(forme, P2, P3), err);
      if (echelle < 0) v = 1 - v;
    }
    if (err == -1) return 0;
    return vb::Checked(v);
  } catch (const std::exception&) {
    err = -1;
    return 0;
  }
}
