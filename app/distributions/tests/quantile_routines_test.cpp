#include "app/distributions/evaluation/quantile_routines.h"

#include <gtest/gtest.h>

#include <cmath>

#include "app/distributions/codes/distribution_codes.h"
#include "built_libraries.h"

namespace {

// The smallest k with sum_{j <= k} C(n, j) pi^j (1 - pi)^(n - j) >= p, from the
// terms summed in long double (independent of the incomplete beta ratio).
int32_t QuantileParSomme(double p, double pi, int32_t n) {
  long double F = 0.0L;
  for (int32_t k = 0; k <= n; ++k) {
    const long double lc = std::lgamma(n + 1.0L) - std::lgamma(k + 1.0L) - std::lgamma(n - k + 1.0L);
    F += std::exp(lc + k * std::log(static_cast<long double>(pi)) + (n - k) * std::log1p(-static_cast<long double>(pi)));
    if (F >= p) return k;
  }
  return n;
}

TEST(QuantileBinomiale, SmallestCountReachingTheProbability) {
  REQUIERT_BIBLIOTHEQUES();
  struct Case {
    double p, pi;
    int32_t n;
  };
  // p chosen away from the steps of F so that the summed reference is exact.
  const Case cases[] = {{0.3, 0.3, 40}, {0.5, 0.3, 40}, {0.977, 0.3, 40}, {0.01, 0.05, 200},
                        {0.6, 0.5, 7},  {0.9, 0.9, 25}, {0.25, 0.01, 1000}, {0.75, 0.62, 3}};
  for (const Case& c : cases) {
    int16_t err = 0;
    EXPECT_EQ(QuantileBinomiale(c.p, c.pi, c.n, err), QuantileParSomme(c.p, c.pi, c.n))
        << c.p << " " << c.pi << " " << c.n;
    EXPECT_EQ(err, 0);
  }
}

TEST(QuantileBinomiale, EndsAndRefusals) {
  REQUIERT_BIBLIOTHEQUES();  // the first case sums through the library
  int16_t err = 0;
  EXPECT_EQ(QuantileBinomiale(0.5, 0.5, 1, err), 0);  // P(X = 0) = 0.5 >= p
  // The two ends need no distribution call, so they hold without the libraries.
  EXPECT_EQ(QuantileBinomiale(1e-14, 0.4, 30, err), 0);
  EXPECT_EQ(QuantileBinomiale(0.99999999999995, 0.4, 30, err), 30);
  EXPECT_EQ(err, 0);
  const double bad[][2] = {{-0.1, 0.5}, {1.1, 0.5}, {NAN, 0.5}, {0.5, NAN}, {0.5, -0.2}, {0.5, 1.5}};
  for (const auto& b : bad) {
    err = 0;
    EXPECT_EQ(QuantileBinomiale(b[0], b[1], 10, err), -1);
    EXPECT_EQ(err, -1);
  }
  err = 0;
  EXPECT_EQ(QuantileBinomiale(0.5, 0.5, -3, err), -1);
  EXPECT_EQ(err, -1);
}

}  // namespace

namespace {

// From R: qgamma(0.3, 2.5) and qbeta(0.3, 2, 5); the chi-square quantile
// χ²(0.95; 3) is the published table value.
constexpr double kGamma03_25 = 1.4999540664;
constexpr double kBeta03_2_5 = 0.1818034713;
constexpr double kKhi95_3 = 7.8147279032511765;

class QuantilesParRecherche : public ::testing::Test {
 protected:
  void SetUp() override {
    REQUIERT_BIBLIOTHEQUES();
    InitialiseCodesDistributions();
  }
};

TEST_F(QuantilesParRecherche, GammaAndBetaAgainstPublishedValues) {
  const ResultatLoi g = QuantileGamma(0.3, 2.5, 1e-12), b = QuantileBeta(0.3, 2, 5, 1e-12);
  EXPECT_NEAR(g.valeur, kGamma03_25, 1e-9);
  EXPECT_EQ(g.statut, statut_loi::Succes);
  EXPECT_NEAR(b.valeur, kBeta03_2_5, 1e-9);
  EXPECT_EQ(b.statut, statut_loi::Succes);
}

TEST_F(QuantilesParRecherche, PhiAndInversePhiFromTheChiSquareQuantile) {
  const ResultatLoi phi = QuantilePhi(0.95, 2, 3, 1e-12), inverse = QuantilePhiInverse(0.05, 2, 3, 1e-12);
  EXPECT_NEAR(phi.valeur, 2 * std::sqrt(kKhi95_3 / 3), 1e-8);
  EXPECT_EQ(phi.statut, statut_loi::Succes);
  EXPECT_NEAR(inverse.valeur, 2 * std::sqrt(3 / kKhi95_3), 1e-8);
  EXPECT_EQ(inverse.statut, statut_loi::Succes);
  // p = 1: the chi-square quantile at 0 is 0 and the quotient fails; no
  // degrees of freedom divide by 0.
  for (const ResultatLoi r : {QuantilePhiInverse(1, 2, 3, 1e-12), QuantilePhi(0.5, 2, 0, 1e-12)}) {
    EXPECT_EQ(r.valeur, -1);
    EXPECT_EQ(r.statut, statut_loi::Echec);
  }
}

}  // namespace
