#include "app/distributions/evaluation/dirichlet_combinations.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "app/distributions/codes/distribution_codes.h"
#include "built_libraries.h"
#include "simpson_sum.h"

namespace {

class CombinaisonsDirichlet : public ::testing::Test {
 protected:
  void SetUp() override {
    REQUIERT_BIBLIOTHEQUES();
    InitialiseCodesDistributions();
  }
};

// References: ∫_u^1 f1(u/t) f2(t)/t dt by composite Gauss-Legendre in long
// double (throwaway program); Beta(2, 1)·U(0, 1) has the density 2(1 - u).
TEST_F(CombinaisonsDirichlet, ProductOfBetas) {
  struct Case {
    double u, a1, b1, a2, b2, f;
  };
  const Case cases[] = {{0.3, 2.5, 1.5, 3, 2, 1.97954910025709}, {0.6, 2.5, 1.5, 3, 2, 1.00816372266924},
                        {0.2, 4, 3, 1.5, 2.5, 2.54302557878137}, {0.35, 2, 1, 1, 1, 1.3}};
  for (const Case& c : cases) EXPECT_NEAR(DensiteProduitBetas(c.u, c.a1, c.b1, c.a2, c.b2), c.f, 1e-10) << c.u;
  EXPECT_NEAR(SommeSimpson([](double u) { return DensiteProduitBetas(u, 2.5, 1.5, 3, 2); }, 1e-9, 1 - 1e-9, 2000), 1, 1e-6);
  EXPECT_EQ(DensiteProduitBetas(0, 2.5, 1.5, 3, 2), -1);
  EXPECT_EQ(DensiteProduitBetas(1, 2.5, 1.5, 3, 2), -1);
}

TEST_F(CombinaisonsDirichlet, RatiosIntegrateToOne) {
  // x = t/(1 - t) maps (0, 1) onto (0, ∞).
  auto surUn = [](const std::function<double(double)>& f) {
    return SommeSimpson([&](double t) { return t <= 0 || t >= 1 ? 0 : f(t / (1 - t)) / ((1 - t) * (1 - t)); }, 0, 1, 4000);
  };
  EXPECT_NEAR(surUn([](double x) { return DensiteRapportDirichlet(x, 3, 4); }), 1, 1e-6);
  // Mended: written with +ln Γ(c) the paired ratio integrated to Γ(c)² (36 here).
  EXPECT_NEAR(surUn([](double x) { return DensiteRapportApparie(x, 2, 3, 4, 5); }), 1, 1e-6);
  // The beta-prime density of b and c: x^(b-1)(1+x)^-(b+c)/B(b, c), B(3, 4) = 1/60.
  EXPECT_NEAR(DensiteRapportApparie(0.5, 2, 3, 4, 5), 60 * 0.25 * std::pow(1.5, -7.0), 1e-12);
  EXPECT_EQ(DensiteRapportApparie(0, 2, 3, 4, 5), -1);
  EXPECT_EQ(DensiteRapportDirichlet(-1, 3, 4), -1);
}

}  // namespace
