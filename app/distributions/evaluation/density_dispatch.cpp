#include "app/distributions/evaluation/density_dispatch.h"

#include <cmath>

#include "app/distributions/codes/distribution_codes.h"
#include "app/distributions/codes/family_rows.h"
#include "app/distributions/evaluation/moment_approximation.h"
#include "app/platform/runtime/checked_math.h"

LigneDensite LigneDensiteParCode(const Famille* famille, AbsenceDensite& absence) {
  if (famille && famille->densite) {
    absence = AbsenceDensite::Aucune;
    return famille->densite;
  }
  absence = famille ? famille->absence : AbsenceDensite::Message;
  return nullptr;
}

ApproximationsDensite PrepareApproximations(const std::string& code, const std::vector<double>& Poids,
                                            const std::vector<double>& Param1, const std::vector<double>& Param2,
                                            const std::vector<double>& Param3, const std::vector<double>& Param4,
                                            const std::vector<double>& NonCentre) {
  ApproximationsDensite a;
  const bool propre = code == CodeLp || code == CodeKp || code == CodeL2 || code == CodeK2 || code == CodeFnc ||
                      code == Codetnc;
  const bool bessel = code == CodeBess1 || code == CodeBess2;
  // The other laws take none: nothing is allocated for them.
  if (!propre && !bessel && code != CodeR && code != CodeL && code != CodeBnc) return a;
  const size_t m = Poids.size();
  a.A1.assign(m, 0);
  a.A2.assign(m, 0);
  a.A3.assign(m, 0);
  for (size_t j = 1; j < m; ++j) {
    if (!(Poids[j] > 0)) continue;
    const double P1 = Param1.at(j), P2 = Param2.at(j), P3 = Param3.at(j), P4 = Param4.at(j), P5 = NonCentre.at(j);
    const double t = code == Codetnc || code == CodeLp || code == CodeKp ? 1e-6 : 0.01;
    double moyenne = 0;
    if (propre) {
      CalculeParametresApproximation(code, t, P1, P2, P3, P4, P5, a.A1[j], a.A2[j], a.A3[j], moyenne, a.var);
    } else if (code == CodeR) {
      const double q = P5 < 1 ? P5 * vb::Sqr(vb::Divide(P2, 1 - P5 * P5)) : kInfiniDegres;
      CalculeParametresApproximation(std::string(CodeKp), t, P1, P2, P3, P4, q, a.A1[j], a.A2[j], a.A3[j], moyenne,
                                     a.var);
    } else if (code == CodeL) {
      CalculeParametresApproximation(std::string(CodeL2), t, P1, P2, P3, P4, P5, a.A1[j], a.A2[j], a.A3[j], moyenne,
                                     a.var);
    } else if (code == CodeBnc) {
      CalculeParametresApproximation(std::string(CodeFnc), 0.01, 2 * P1, 2 * P2, P3, P4, P5, a.A1[j], a.A2[j],
                                     a.A3[j], moyenne, a.var);
    } else {
      CalculeParametresApproximation(code, 0, 0, P2, 0, 0, P5, a.A1[j], a.A2[j], a.A3[j], moyenne, a.var);
    }
  }
  return a;
}
