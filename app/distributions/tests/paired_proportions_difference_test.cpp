#include "app/distributions/families/paired_proportions_difference.h"

#include <gtest/gtest.h>

#include <array>

#include "app/distributions/families/beta_distribution.h"
#include "built_libraries.h"
#include "law_operations.h"

namespace {

TEST(RepartitionDifferenceAppariee, ZeroThroughTheBeta) {
  REQUIERT_BIBLIOTHEQUES();
  int16_t err = -1;
  int16_t betaErr = 0;
  EXPECT_EQ(RepartitionDifferenceAppariee(0.0, 1, 2, 3, 1, 0, err), RepartitionBeta(0.5, 2, 3, betaErr));
  EXPECT_EQ(err, 0);
}

// P(p2 - p3 <= x) for (p2, p3) Dirichlet(P2, P3, P1 + P4), over the body and
// both far tails. Integer shapes make the density a polynomial: those values
// are exact (nested 40-point Gauss-Legendre rules on the pieces of the region,
// long double), and for four cells of 1 the closed form (1 + x)^3/2 below 0;
// (10, 1, 1, 10) at -0.99 is 0.01^21/2 at the double nearest -0.99. The others
// are mpmath's quad at 50 digits over V = p2 + p3 ~ Beta(P2 + P3, P1 + P4) of
// I_w(P2, P3), w = (1 + x/V)/2, a route of its own (the routine integrates
// over p2). P5, once the target of a quantile search, changes nothing.
TEST(RepartitionDifferenceAppariee, BodyAndFarTailsAgainstIndependentValues) {
  REQUIERT_BIBLIOTHEQUES();
  struct Cas {
    double x, P1, P2, P3, P4, F;
  } const kCas[] = {
      {0.2, 1, 2, 3, 1, 0.868928},
      {-0.3, 1, 2, 3, 1, 0.3131804375},
      {0.1, 2, 1, 1, 2, 0.704755},
      {-0.1, 1, 3, 2, 1, 0.2103620625},
      {0.4, 2, 2, 3, 1, 0.9749224},
      {-0.6, 1, 1, 1, 1, 0.032},
      {-0.7, 2, 3, 4, 1, 0.0040506657187500031773},
      {-0.99, 1, 1, 1, 1, 5.0000000000000133227e-7},
      {-0.99999, 1, 1, 1, 1, 4.9999999999317346067e-16},
      {-0.9, 2, 3, 4, 1, 8.606906249999988925e-6},
      {-0.5, 3, 5, 2, 4, 6.29425048828125e-5},
      {-0.99, 10, 1, 1, 10, 5.0000000000000093e-43},
      {-0.99, 0.5, 0.5, 0.5, 0.5, 0.00030085917877701289602},
  };
  for (const Cas& c : kCas) {
    for (double P5 : {0.0, 0.5}) {
      int16_t err = 0;
      EXPECT_NEAR(RepartitionDifferenceAppariee(c.x, c.P1, c.P2, c.P3, c.P4, P5, err), c.F, 1e-12 * c.F) << c.x;
      EXPECT_EQ(err, 0);
    }
  }
}

// The density of p2 - p3 against mpmath's quad at 50 digits over V = p2 + p3
// ~ Beta(P2 + P3, P1 + P4) of the Beta(P2, P3) density of W = (1 + x/V)/2
// over 2V, another route than the routine's integral over p2 (checked again
// at 60 digits along p2 for the singular shapes); P1 + P4 = 0 puts p3 at
// 1 - p2, the beta density at (1 + x)/2 over 2.
TEST(DensiteDifferenceAppariee, AgainstIndependentValuesInTheBodyAndTheTails) {
  REQUIERT_BIBLIOTHEQUES();
  struct Cas {
    double x, P1, P2, P3, P4, f;
  } const kCas[] = {
      {0.2, 1, 2, 3, 1, 0.67583999999999997442},
      {-0.3, 1, 2, 3, 1, 1.192353750000000017},
      {0.1, 2, 1, 1, 2, 1.6402499999999999595},
      {-0.6, 1, 1, 1, 1, 0.24000000000000002665},
      {-0.99, 0.5, 0.5, 0.5, 0.5, 0.045204600470338496376},
      {0.5, 0.5, 0.7, 0.4, 0.3, 0.62799328949175126248},
      {-0.9, 2, 3, 4, 1, 0.00049877156249999947312},
      {0.7, 3, 5, 2, 4, 0.030659929539890654762},
      {-0.5, 3, 5, 2, 4, 0.001438140869140625},
      {0.95, 10, 30, 2, 10, 9.9219090760095977098e-14},
  };
  for (const Cas& c : kCas) {
    int16_t err = 0;
    EXPECT_NEAR(DensiteDifferenceAppariee(c.x, c.P1, c.P2, c.P3, c.P4, err), c.f, 1e-11 * c.f) << c.x;
    EXPECT_EQ(err, 0);
  }
  int16_t err = 0, e = 0;
  EXPECT_NEAR(DensiteDifferenceAppariee(0.3, 0, 2, 3, 0, err), DensiteBeta(0.65, 2, 3, e) / 2, 1e-15);
  EXPECT_EQ(DensiteDifferenceAppariee(-1, 1, 2, 3, 1, err), 0);
  EXPECT_EQ(DensiteDifferenceAppariee(1.5, 1, 2, 3, 1, err), 0);
  EXPECT_EQ(err, 0);
}

// The upper tail P(p2 - p3 > x), read through a negative scale (the same
// mpmath quadrature, the cells exchanged).
TEST(RepartitionDifferenceAppariee, UpperTailIsComputedDirectly) {
  REQUIERT_BIBLIOTHEQUES();
  struct Cas {
    std::array<double, 7> P;
    double x, Q;
  } const kCas[] = {
      {{3, 4, 5, 10, 0, 0, -1}, -0.6, 8.7720412053504080639e-7},
      {{50, 40, 30, 20, 0, 0, -1}, -0.6, 9.9218289478318493067e-22},
      {{0.5, 0.5, 0.5, 0.5, 0, 0, -1}, -0.99, 0.00030085917877701289602},
  };
  for (const Cas& c : kCas) {
    const operations_loi::Valeur v = operations_loi::F("bdpd", c.P, c.x);
    EXPECT_TRUE(v.ok) << c.x;
    EXPECT_NEAR(v.v, c.Q, 1e-12 * c.Q) << c.x;
  }
}

}  // namespace
