#include "app/distributions/evaluation/noncentral_beta.h"

#include <gtest/gtest.h>

#include <vector>

#include "app/distributions/families/beta_distribution.h"
#include "app/distributions/special/library_calls.h"
#include "built_libraries.h"
#include "finite_values.h"

namespace {

// Poisson mixture sums computed with MPFR at 320 bits (/tmp/d19ref/ref.cpp: the
// incomplete beta ratio by its continued fraction; terms summed until below
// 1e-45): Σ Pois(j; λ/2) I_x(a + j, b); the F through y = ν1x/(ν1x + ν2).
TEST(BetaNonCentree, AgainstMixtureSums) {
  REQUIERT_BIBLIOTHEQUES();
  struct Cas {
    double x, a, b, c, valeur;
  };
  constexpr Cas kBeta[] = {{0.3, 2, 3, 1.5, 0.23269349716923005},
                           {0.6, 1.5, 4, 6, 0.65347825152124983},
                           {0.85, 5, 2.5, 20, 0.41481518998812072},
                           {0.2, 0.7, 0.9, 0.5, 0.24570453845695028},
                           {0.5, 10, 10, 40, 0.0023510805234168712}};
  constexpr Cas kF[] = {{1.2, 3, 10, 2, 0.41651243490954232},
                        {2.5, 5, 7, 8, 0.47103142908428108},
                        {0.4, 2, 20, 1, 0.21711820232729664},
                        {4, 10, 30, 15, 0.86828989707376236}};
  constexpr double kTol = 1e-10;
  // At an accuracy of 1e-13 the library gives up on the noncentral Beta once
  // Σ j·term passes 5 (its rounding charge); 1e-10 keeps every row exact.
  for (const Cas& c : kBeta) {
    double b = c.b, p = 1e-10;
    int16_t err = 0;
    EXPECT_NEAR(RepartitionBetaNonCentree(c.x, c.a, b, c.c, p, err), c.valeur, kTol) << "Bnc " << c.x;
    EXPECT_EQ(err, 0);
  }
  for (const Cas& c : kF) {
    double p = 1e-10;
    int16_t err = 0;
    EXPECT_NEAR(RepartitionFNonCentree(c.x, c.a, c.b, c.c, p, err), c.valeur, kTol) << "Fnc " << c.x;
  }
}

TEST(BetaNonCentree, EdgeRows) {
  REQUIERT_BIBLIOTHEQUES();
  int16_t err = -1, e = 0;
  double b = 3, p = 1e-13;
  // A noncentrality below 1e-14 is the central law, with the Beta wrapper's flag.
  EXPECT_DOUBLE_EQ(RepartitionBetaNonCentree(0.3, 2, b, 1e-15, p, err), RepartitionBeta(0.3, 2, 3, e));
  EXPECT_EQ(err, 0);
  const int64_t appels = NombreAppels(BibliothequeNumerique::Elemfn, 2);
  EXPECT_EQ(RepartitionBetaNonCentree(0, 2, b, 1, p, err), 0);
  EXPECT_EQ(RepartitionBetaNonCentree(1, 2, b, 1, p, err), 1);
  double nu2 = 7;
  EXPECT_EQ(RepartitionFNonCentree(0, 3, nu2, 1, p, err), 0);
  EXPECT_EQ(NombreAppels(BibliothequeNumerique::Elemfn, 2), appels);
  EXPECT_EQ(RepartitionBetaNonCentree(0.3, 2, b, -1, p, err), -1);
  EXPECT_EQ(err, -1);

  // Caps and clamps written back to the caller's variables.
  b = 1e12;
  p = 5;
  RepartitionBetaNonCentree(0.3, 2, b, 1, p, err);
  EXPECT_EQ(b, 1e10);
  EXPECT_EQ(p, 1e-13);
}

TEST(BetaNonCentree, BadArgumentsGiveNumbers) {
  REQUIERT_BIBLIOTHEQUES();
  VerifieValeursFinies([](const double (&a)[5]) {
    double p = 1e-13, b = a[2];
    int16_t err = 0;
    return std::vector<double>{
        RepartitionBetaNonCentree(a[0], a[1], b, a[4], p, err),
        RepartitionFNonCentree(a[0], a[1], a[2], a[4], p, err),
        RepartitionBetaDoublementNonCentree(a[0], a[1], a[2], a[3], a[4], p, err),
        RepartitionFDoublementNonCentree(a[0], a[1], a[2], a[3], a[4], p, err),
    };
  });
}

}  // namespace
