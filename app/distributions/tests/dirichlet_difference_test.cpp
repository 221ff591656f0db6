#include "app/distributions/families/dirichlet_difference.h"

#include <gtest/gtest.h>

#include "app/distributions/families/beta_distribution.h"
#include "app/distributions/families/paired_proportions_difference.h"
#include "app/distributions/special/guarded_functions.h"
#include "built_libraries.h"

namespace {

struct Case {
  double P1, P2, P3, P4, x, value;
};

// P(p2 - p3 <= x) for (p2, p3) Dirichlet(P2, P3, P1 + P4): integer shapes make
// the density a polynomial, integrated exactly by nested 40-point Gauss-Legendre
// rules on the pieces of the region (long double).
const Case kCases[] = {
    {1, 2, 3, 1, 0.2, 0.868928},  {1, 2, 3, 1, -0.3, 0.3131804375}, {2, 1, 1, 2, 0.1, 0.704755},
    {1, 3, 2, 1, -0.1, 0.2103620625}, {2, 2, 3, 1, 0.4, 0.9749224},   {1, 1, 1, 1, -0.6, 0.032},
};

TEST(RepartitionDifferenceDirichlet, AgainstAnIndependentQuadrature) {
  for (const Case& c : kCases) {
    EXPECT_NEAR(RepartitionDifferenceDirichlet("DirDif", c.x, c.P1, c.P2, c.P3, c.P4, 0.0), c.value, 1e-5)
        << c.P1 << " " << c.P2 << " " << c.P3 << " " << c.P4 << " " << c.x;
  }
}

TEST(RepartitionDifferenceDirichlet, SymmetryAndTheMiddle) {
  EXPECT_EQ(RepartitionDifferenceDirichlet("DirDif", 0.0, 1.5, 2.5, 2.5, 0.5, 0.0), 0.5);
  for (double x : {-0.4, 0.15, 0.6}) {
    const double f = RepartitionDifferenceDirichlet("DirDif", x, 1.5, 2.0, 3.5, 1.0, 0.0);
    const double g = RepartitionDifferenceDirichlet("DirDif", -x, 1.5, 3.5, 2.0, 1.0, 0.0);
    EXPECT_NEAR(f, 1.0 - g, 1e-12) << x;
  }
}

TEST(RepartitionDifferenceDirichlet, CoarsePassAwayFromTheTarget) {
  const auto evaluations = [] { return NombreEvaluationsIntegrandeInversion(); };
  int64_t start = evaluations();
  const double fine = RepartitionDifferenceDirichlet("DirDif", 0.2, 1, 2, 3, 1, 0.0);
  const int64_t bound = evaluations() - start - 10001;  // the range search
  EXPECT_GE(bound, 2);
  EXPECT_LE(bound, 102);

  start = evaluations();
  const double coarse = RepartitionDifferenceDirichlet("DirDif", 0.2, 1, 2, 3, 1, 0.5);
  EXPECT_EQ(evaluations() - start, bound + 101);
  EXPECT_NE(coarse, fine);
  EXPECT_NEAR(coarse, fine, 1e-3);

  start = evaluations();  // within 0.01 of the target: coarse, then fine
  EXPECT_EQ(RepartitionDifferenceDirichlet("DirDif", 0.2, 1, 2, 3, 1, fine), fine);
  EXPECT_EQ(evaluations() - start, bound + 101 + 10001);
}

// The paired difference's far tails, from the integral over the second cell:
// for four cells of 1 the closed form (1 + x)^3/2 below 0, otherwise mpmath's
// quad at 40 digits of the Beta(P2, P3 + P1 + P4) density times the upper
// tail of Beta(P3, P1 + P4) at (u - x)/(1 - u).
TEST(RepartitionDifferenceAppariee, FarTailsAgainstIndependentValues) {
  REQUIERT_BIBLIOTHEQUES();
  struct Cas {
    double x, P1, P2, P3, P4, F, relatif;
  } const kCas[] = {
      {-0.99, 1, 1, 1, 1, 5.0000000000000133227e-7, 1e-12},
      {-0.999, 1, 1, 1, 1, 5.0000000000000133227e-10, 1e-12},
      {-0.99999, 1, 1, 1, 1, 4.9999999999317346067e-16, 1e-12},
      {-0.9, 2, 3, 4, 1, 8.606906249999988925e-6, 1e-12},
      {-0.7, 2, 3, 4, 1, 0.0040506657187500031773, 1e-5},  // the inversion's body: 3e-8 off
      {-0.5, 3, 5, 2, 4, 6.29425048828125e-5, 1e-12},
  };
  for (const Cas& c : kCas) {
    int16_t err = 0;
    EXPECT_NEAR(RepartitionDifferenceAppariee(c.x, c.P1, c.P2, c.P3, c.P4, 0, err), c.F, c.relatif * c.F) << c.x;
    EXPECT_EQ(err, 0);
  }
}

}  // namespace
