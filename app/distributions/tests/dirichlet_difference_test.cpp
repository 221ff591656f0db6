#include "app/distributions/families/dirichlet_difference.h"

#include <gtest/gtest.h>

#include "app/distributions/families/beta_distribution.h"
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

}  // namespace
