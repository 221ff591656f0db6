#include "app/means/correlation_test.h"

#include <algorithm>
#include <cmath>

#include "app/means/significance_test.h"
#include "app/platform/runtime/checked_math.h"
#include "app/support/number_display.h"

std::string TexteTestRho(double n, double r, double r0, int16_t Hypothese, int16_t Decimales) {
  if (n < 3 || std::fabs(r) >= 1) return {};
  const double t = vb::Divide(r * vb::Sqr(n - 2), vb::Sqr(1 - r * r));
  double F = t * t;
  int16_t erreur = 0;
  double p = 0;
  if (r0 == 0) {
    p = ProbabiliteSignification(0, r, F, 0, 1, n - 2, 0, 1e-10, erreur);
    if (Hypothese != 0) p /= 2;
  } else {
    p = ProbabiliteSignification(1, r, F, r0, 1, n - 1, n - 2, 1e-10, erreur);
  }
  if (erreur < 0) return {};
  if (Hypothese == 2) p = 1 - p;
  if (r0 == 0 && r < 0 && Hypothese != 0) p = 1 - p;
  return "t=" + FormateNombre(t, std::max<int16_t>(Decimales, 2)) + "  p=" +
         FormateNombre(p, std::max<int16_t>(Decimales, 3));
}
