#include "app/distributions/evaluation/noncentral_cascade.h"

#include <cmath>

#include "app/distributions/evaluation/distribution_moments.h"
#include "app/distributions/evaluation/moment_approximation.h"
#include "app/distributions/special/elemfn_library.h"

namespace noncentrees {

double Bibliotheque(int32_t code, int16_t& err, double x1, double x2, double x3, double x4, double x5, double x6) {
  const ElemfnResult r = AppelleElemfn(code, kLimiteIterations, x1, x2, x3, x4, x5, x6);
  err = r.status > 0 ? -1 : 0;
  return r.value;
}

Moments MomentsDe(const char* code, double P1, double P2, double P3, double P4, double P5) {
  Moments m;
  MomentsDistribution(code, "", 0, P1, P2, P3, P4, P5, 0, 1, m.moyenne, m.variance, m.mu3, m.asymetrie, m.fm,
                      m.fv, m.fs);
  return m;
}

std::optional<double> Queues(const Moments& m, double x, double k, double K, bool borneBassePositive) {
  if (m.fm != 0 || m.fv != 0) return std::nullopt;
  const double s = std::sqrt(m.variance);
  const double L = m.moyenne - k * s, U = m.moyenne + K * s;
  if (x < L && (!borneBassePositive || L >= 0)) return 0.0;
  if (x > U) return 1.0;
  return std::nullopt;
}

bool MemeAsymetrie(const Moments& a, const Moments& b, double ecart) {
  return a.fs == 0 && b.fs == 0 && a.variance != 0 && b.variance != 0 && std::fabs(a.asymetrie - b.asymetrie) < ecart;
}

double Repli(double x, const char* code, double P1, double P2, double P3, double P4, double P5, int16_t& err) {
  int16_t propre = 0;
  const double v = RepartitionApprochee(x, code, P1, P2, P3, P4, P5, kToleranceAsymetrie, propre);
  if (propre == -1) {
    err = -1;
    return -1;
  }
  err = 22;
  return v;
}

void Marque22(int16_t& err) {
  if (err != -1) err = 22;
}

double Complement(double v, bool echange) { return echange ? 1 - v : v; }

void BornePrecision(double& precision) {
  if (precision >= 1 || precision <= 1e-14) precision = 1e-13;
}

}  // namespace noncentrees
