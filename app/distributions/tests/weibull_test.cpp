// The Weibull distribution function, each tail from its own closed form.
#include "app/distributions/families/weibull.h"

#include <gtest/gtest.h>

#include <cmath>

#include "app/distributions/codes/distribution_codes.h"
#include "app/distributions/evaluation/family_registry.h"

namespace {

// F = 1 - e^(-x^c) and 1 - F = e^(-x^c) from mpmath at 50 digits (-expm1 and
// exp of the double x raised to c), for the double nearest each x.
TEST(Weibull, BothTailsMatchTheClosedForm) {
  struct Point {
    double c, x, F, Q;
  };
  const Point rows[] = {
      {2, 1e-8, 9.9999999999999999e-17, 0.9999999999999999},
      {2, 0.5, 0.22119921692859513, 0.77880078307140487},
      {2, 5, 0.99999999998611206, 1.3887943864964021e-11},
      {0.5, 1e-20, 9.9999999994999997e-11, 0.9999999999},
      {0.5, 1e4, 1, 3.720075976020836e-44},
      {3, 8.9, 1, 6.8525685251859543e-307},
      {50, 0.9, 0.0051405172937569469, 0.99485948270624305},
      {1, 700, 1, 9.8596765437597709e-305},
  };
  const Famille& wei = *TrouveFamille(CodeWei);
  for (const Point& r : rows) {
    ComposanteRepartition c;
    c.z = r.x;
    c.P5 = r.c;
    int16_t e = 0;
    EXPECT_NEAR(wei.repartition(c, e), r.F, 4e-16 * r.F) << r.c << ' ' << r.x;
    // e^(-t) has the condition number t: the power's own rounding moves it by
    // t times its relative error.
    const double t = std::pow(r.x, r.c);
    EXPECT_NEAR(wei.complement(c, e), r.Q, 4e-16 * (1 + t) * r.Q) << r.c << ' ' << r.x;
    EXPECT_EQ(e, 0);
  }
}

// Below 0 nothing, an infinite power all of the law, NaN a failure.
TEST(Weibull, EndsAndNaN) {
  const Famille& wei = *TrouveFamille(CodeWei);
  ComposanteRepartition c;
  c.P5 = 2;
  int16_t e = 0;
  c.z = -1;
  EXPECT_EQ(wei.repartition(c, e), 0.0);
  EXPECT_EQ(wei.complement(c, e), 1.0);
  c.z = 1e200;
  EXPECT_EQ(wei.repartition(c, e), 1.0);
  EXPECT_EQ(wei.complement(c, e), 0.0);
  EXPECT_EQ(e, 0);
  c.z = std::nan("");
  EXPECT_EQ(wei.repartition(c, e), -1.0);
  EXPECT_EQ(e, -1);
}

}  // namespace
