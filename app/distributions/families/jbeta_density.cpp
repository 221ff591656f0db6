#include "app/distributions/families/jbeta_density.h"

#include <cmath>

#include "app/distributions/families/binomial.h"
#include "app/distributions/families/density_cache.h"
#include "app/distributions/special/rounding.h"
#include "app/distributions/special/special_functions.h"
#include "app/distributions/special/trapped_evaluation.h"
#include "app/platform/runtime/checked_math.h"
#include "app/platform/runtime/number_text.h"

double ParametreJBeta = 0.0;

namespace {

// e·ln y, taken as 0 for e = 0: the kernel's end x = 0 with a = 1 (x = 1 with
// b = 1) has a finite value, as the Beta density has there.
double ExposantLog(double e, double y) { return e == 0.0 ? 0.0 : e * vb::Log(y); }

double NormalisationJBeta(double a, double b, double m, double rho, double s) {
  const int16_t last = vb::CInt(s);  // a 16-bit count, as the loop's counter was
  double sum = 0.0;
  for (int i = 0; i <= last; ++i)
    sum += vb::Exp(LnGamma(m + 1.0) - LnGamma(i + 1.0) - LnGamma(m - i + 1.0) + LnBeta(a + i, b + m - i));
  return vb::Checked(vb::Exp(LnBeta(a, b)) + rho * sum);
}

// The kept Z of the c = 1 and c = -0.5 forms, rebuilt when a parameter differs.
double NormalisationGardee(double a, double b, double c, double m, double r, double s, double rho) {
  auto& g = CacheDensite.jBeta;
  if (!(g.a == a && g.b == b && g.c == c && g.m == m && g.r == r && g.s == s)) {
    const double N = NormalisationJBeta(a, b, m, rho, s);  // formed before the key changes
    g.a = a;
    g.b = b;
    g.c = c;
    g.m = m;
    g.r = r;
    g.s = s;
    g.normalisation = N;
    ++g.constructions;
  }
  return g.normalisation;
}

}  // namespace

double DensiteJBeta(double x, double a, double b, double c, double m, double r, double s, int16_t& err) {
  if (!(a > 0.0 && b > 0.0 && m > 0.0 && r > 0.0 && s >= 0.0)) {
    err = -1;
    return -1.0;
  }
  int16_t ignored = 0;  // a failure leaves the flag alone
  return SousPiege(ignored, -1, -1.0, [&] {
    const double L0 = MoinsLnBeta(a, b);
    const double rho = r / m;
    if (std::fabs(x) <= 1e-13 && a != 1.0) return a < 1.0 ? -1.0 : 0.0;
    if (std::fabs(x - 1.0) < 1e-13 && b != 1.0) return b < 1.0 ? -1.0 : 0.0;
    const double noyau = ExposantLog(a - 1.0, x) + ExposantLog(b - 1.0, 1.0 - x);
    auto binomiale = [&] {
      int16_t own = 0;  // its value is not looked at
      return RepartitionBinomiale(s, x, vb::CLng(m), own);
    };
    double L, divisor = 1.0;
    if (c == 0.0) {
      L = noyau + L0;
    } else if (c == 1.0 || c == -0.5) {
      L = noyau + vb::Log(binomiale() * rho + 1.0);
      divisor = NormalisationGardee(a, b, c, m, r, s, rho);
      if (c == -0.5) return (vb::Exp(L) / divisor + vb::Exp(L0 + noyau)) * 0.5;
    } else {
      L = noyau + L0 + c * vb::Log(binomiale() * rho + 1.0);
    }
    if (L < kBorneExpInf) return -1.0;
    return vb::Divide(vb::Exp(L), divisor);
  });
}
