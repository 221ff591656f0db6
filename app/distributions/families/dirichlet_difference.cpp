#include "app/distributions/families/dirichlet_difference.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/distributions/special/guarded_functions.h"
#include "app/distributions/special/simpson_rule.h"
#include "app/distributions/special/trapped_evaluation.h"

namespace {

constexpr double kDebut = 1e-20;
constexpr int32_t kPasGrossier = 100;
constexpr int32_t kPasFin = 10000;

struct Somme {
  double c[3];
  double s[3];
};

double Integrande(const Somme& w, double p, int16_t& err) {
  return IntegrandeInversionCaracteristique(p, w.c[0], w.c[1], w.c[2], w.s[0], w.s[1], w.s[2], err);
}

double Passe(const Somme& w, double T, int32_t n) {
  std::vector<double> v(static_cast<size_t>(n) + 2);
  int16_t ignored = 0;  // a fault of the integrand comes back as the value 0
  for (int32_t i = 1; i <= n + 1; ++i) v[i] = Integrande(w, kDebut + (i - 1) * (T / n), ignored);
  const double s = IntegreSimpsonTableau(kDebut, T, n, v);
  return 0.5 - s / kPiEcrit;
}

// T, the upper end of the integration in p = t/(1 + t): the first step of 0.01
// where the integrand's magnitude drops below 1e-5, at most 1; 1e-20 (an empty
// range) when the integrand vanishes at both ends.
void BorneIntegrationDirichlet(double c1, double c2, double c3, double s1, double s2, double s3, double& T,
                               int16_t& err) {
  const Somme w{{c1, c2, c3}, {s1, s2, s3}};
  const double f0 = Integrande(w, kDebut, err);
  const double f1 = Integrande(w, 1.0, err);
  if (f0 == 0.0 && f1 == 0.0) {
    T = kDebut;
    return;
  }
  double p = kDebut;
  for (;;) {
    p += 0.01;
    const double magnitude = std::fabs(Integrande(w, p, err));
    if (p > 1.0 || magnitude < 1e-5) break;
  }
  T = std::min(p, 1.0);
}

}  // namespace

double RepartitionDifferenceDirichlet(const std::string& /*kind: "DirDif" is the only one*/, double x, double P1,
                                      double P2, double P3, double P4, double P5) {
  const Somme w{{-x, 1.0 - x, -1.0 - x}, {P1 + P4, P2, P3}};
  double T = 0.0;
  int16_t err = 0;
  BorneIntegrationDirichlet(w.c[0], w.c[1], w.c[2], w.s[0], w.s[1], w.s[2], T, err);
  if (P5 == 0.0) return Passe(w, T, kPasFin);
  const double coarse = Passe(w, T, kPasGrossier);
  if (std::fabs(coarse - P5) > 0.01) return coarse;
  return Passe(w, T, kPasFin);
}
