/*
 * Computes raw moments from gamma functions, products and harmonic sums. The functions that fill
 * arrays mark an order as done only once its value is complete, so a run-time error midway is
 * swallowed and leaves the lower orders usable. Those that return one moment report failure
 * through err.
 */
#include "app/distributions/families/family_moments.h"

#include <cmath>
#include <exception>

#include "app/distributions/codes/law_result.h"
#include "app/distributions/families/moment_rows.h"
#include "app/distributions/special/special_functions.h"
#include "app/platform/runtime/checked_math.h"
#include "app/platform/runtime/number_text.h"

using vb::Divide;
using vb::Log;

namespace {

double Ex(double x) { return vb::Exp(x); }

}  // namespace

void MomentsBeta(double a, double b, double c, std::array<double, 5>& m, std::array<int16_t, 5>& f) {
  f = {statut_loi::Succes, statut_loi::Echec, statut_loi::Echec, statut_loi::Echec, statut_loi::Echec};
  try {
    double prev = 0;
    for (int k = 1; k <= 4; ++k) {
      // Each order multiplies the one before by c(a + k - 1)/(a + b + k - 1), in logarithms. With
      // a = 2, b = 3, c = 1: 0.4, then 0.4·3/6 = 0.2, then 0.2·4/7 = 0.114.
      const double base = k == 1 ? Log(a) - Log(a + b) : Log(prev) + Log(a + k - 1) - Log(a + b + k - 1);
      prev = Ex(base + Log(c));
      m[k] = prev;
      f[k] = statut_loi::Succes;
    }
  } catch (const std::exception&) {
  }
}

void MomentsF(double p, double q, double c, std::array<double, 5>& m, std::array<int16_t, 5>& f) {
  f = {statut_loi::Succes, statut_loi::Echec, statut_loi::Echec, statut_loi::Echec, statut_loi::Echec};
  // The moment of order k exists only for q > 2k. The formulas stop at order 3, so f[4] keeps its
  // Echec.
  const int n = OrdresExistants(q, 2, 3);
  try {
    if (n < 1) return;
    const double r2 = Divide(q, q - 2);
    m[1] = vb::Checked(c * r2), f[1] = statut_loi::Succes;
    if (n < 2) return;
    const double r4 = Divide(q, q - 4);
    m[2] = vb::Checked(c * c * Divide(p + 2, p) * r2 * r4), f[2] = statut_loi::Succes;
    if (n < 3) return;
    m[3] = vb::Checked(c * c * c * Divide(p + 2, p) * Divide(p + 4, p) * r2 * r4 * Divide(q, q - 6));
    f[3] = statut_loi::Succes;
  } catch (const std::exception&) {
  }
}

double MomentUWilks(int16_t k, double P, double Q, double n, int16_t& err) {
  if (Q > 200) {
    err = -1;
    return -1;
  }
  try {
    // U is a product of independent beta variables of shapes h + i/2 and P/2, whose moments
    // multiply. For P = 2, Q = 1, n = 3, k = 1 the result is 1.5/2.5 = 0.6.
    const double h = (n - 1) / 2, g = (P + n - 1) / 2;
    double L = 0;
    const int32_t q = vb::CLng(Q);
    for (int32_t i = 1; i <= q; ++i)
      L += LnGamma(i / 2.0 + h + k) - LnGamma(i / 2.0 + h) + LnGamma(g + i / 2.0) - LnGamma(g + i / 2.0 + k);
    return Ex(L);
  } catch (const std::exception&) {
    err = -1;
    return -1;
  }
}

double MomentKappa(double s, double a, double t, int16_t& err) {
  // Failure is set first and cleared only once the value is computed, so a = 0 returns 0 with the
  // flag still -1.
  err = -1;
  try {
    double v;
    if (a > 0) v = Ex(LnGamma(s + t) - LnGamma(a + s + t) + LnGamma(s + a) - LnGamma(s) + t * Log(a));
    else if (a < 0)
      v = Ex(LnGamma(t + 1) - LnGamma(1) + LnGamma(std::fabs(a) - t) - LnGamma(std::fabs(a)) + t * Log(std::fabs(a)));
    else return 0;
    err = 0;
    return v;
  } catch (const std::exception&) {
    return 0;
  }
}

void MomentsZipf(double s, double n, std::array<double, 5>& m, std::array<int16_t, 5>& f) {
  try {
    const int32_t N = vb::CLng(n);
    int16_t e = 0;
    const double H0 = NombreHarmoniqueGeneralise(N, s, e);
    for (int k = 1; k <= 4; ++k) {
      // The sum of j^(k-s) over the sum of j^-s. For N = 2, s = 1 the mean is 2/1.5 = 1.333.
      m[k] = Divide(NombreHarmoniqueGeneralise(N, s - k, e), H0);
      f[k] = statut_loi::Succes;
    }
  } catch (const std::exception&) {
  }
}
