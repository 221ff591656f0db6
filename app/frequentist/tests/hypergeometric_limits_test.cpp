#include "app/frequentist/hypergeometric_limits.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/distributions/codes/distribution_codes.h"
#include "app/distributions/evaluation/fixed_code_quantiles.h"
#include "app/distributions/tests/built_libraries.h"

namespace {

class HypergeometricLimits : public ::testing::Test {
 protected:
  void SetUp() override {
    REQUIERT_BIBLIOTHEQUES();
    InitialiseCodesDistributions();
  }
};

int32_t Blaker(int32_t x, int32_t N, int32_t n, int16_t& err) {
  double spare = 0;
  return LimiteBlakerHypergeometrique(0, 0.05, x, N, n, spare, err);
}

TEST_F(HypergeometricLimits, BlakerUpperLimits) {
  // A brute force over K with R 4.2's phyper.
  int16_t err = 0;
  EXPECT_EQ(Blaker(3, 20, 10, err), 11);
  EXPECT_EQ(Blaker(5, 30, 12, err), 19);
  EXPECT_EQ(Blaker(12, 100, 30, err), 55);
  // Ties of a symmetric design: 1 - H falls a rounding short of the sum.
  EXPECT_EQ(Blaker(0, 20, 10, err), 4);
  // The boundary clause x + k = n + 1 accepts K = 24 whose acceptability is below α.
  EXPECT_EQ(Blaker(0, 25, 1, err), 24);
  EXPECT_EQ(Blaker(10, 20, 10, err), 20);
  EXPECT_EQ(err, 0);
  // Never above the fiducial start.
  for (int32_t x = 0; x < 8; ++x) {
    const double K0 = QuantileHypergeometriqueFiduciaire(0.975, 25, 8, x, 0, 1e-10).valeur;
    EXPECT_LE(Blaker(x, 25, 8, err), K0) << x;
  }
}

TEST_F(HypergeometricLimits, OddsRatioExits) {
  int16_t err = 5;
  EXPECT_EQ(LimiteOddsRatioConditionnelle(0, 0.025, 1e-10, 0, 10, 4, 12, 0, 1, err), 0);
  EXPECT_EQ(err, 0);
  EXPECT_EQ(LimiteOddsRatioConditionnelle(0, 0.025, 1e-10, 10, 10, 4, 12, 0, 0, err), 1e300);
  EXPECT_EQ(LimiteOddsRatioConditionnelle(0, 0.025, 1e-10, 3, 10, 0, 12, 0, 0, err), 1e300);
}

// Blaker's acceptability of the first cell given the margins at ψ, written
// out here: the probability of the cells whose smaller tail does not exceed
// the observed one's, from the noncentral weights C(n1, y)·C(n2, m - y)·ψ^y.
double AcceptabiliteOdds(int x1, int n1, int x2, int n2, double psi) {
  const int m = x1 + x2, lo = std::max(0, m - n2), hi = std::min(n1, m);
  std::vector<double> p;
  double total = 0;
  for (int y = lo; y <= hi; ++y) {
    p.push_back(std::exp(std::lgamma(n1 + 1.0) - std::lgamma(y + 1.0) - std::lgamma(n1 - y + 1.0) +
                         std::lgamma(n2 + 1.0) - std::lgamma(m - y + 1.0) - std::lgamma(n2 - m + y + 1.0) +
                         y * std::log(psi)));
    total += p.back();
  }
  std::vector<double> g(p.size());
  double bas = 0;
  for (size_t i = 0; i < p.size(); ++i) {
    p[i] /= total;
    bas += p[i];
    g[i] = bas;
  }
  double haut = 0;
  for (size_t i = p.size(); i-- > 0;) {
    haut += p[i];
    g[i] = std::min(g[i], haut);
  }
  const double observe = g[x1 - lo] * (1 + 1e-12);
  double a = 0;
  for (size_t i = 0; i < p.size(); ++i)
    if (g[i] <= observe) a += p[i];
  return a;
}

// Walking down from ψ = 1000 to the first acceptable ψ, then bisection.
double LimiteOddsBrute(int x1, int n1, int x2, int n2, double alpha) {
  for (double psi = 1000, prev = psi; psi > 0.01; prev = psi, psi *= 0.999) {
    if (AcceptabiliteOdds(x1, n1, x2, n2, psi) > alpha) {
      double lo = psi, hi = prev;
      for (int i = 0; i < 100; ++i) {
        const double mid = (lo + hi) / 2;
        (AcceptabiliteOdds(x1, n1, x2, n2, mid) > alpha ? lo : hi) = mid;
      }
      return lo;
    }
  }
  return 0;
}

TEST_F(HypergeometricLimits, OddsRatioUpperLimitIsBlakersConditionalLimit) {
  struct Table {
    int x1, n1, x2, n2;
  };
  for (const Table& t : {Table{5, 10, 3, 12}, Table{2, 8, 6, 9}, Table{7, 9, 2, 10}}) {
    int16_t err = 5;
    const double psi = LimiteOddsRatioConditionnelle(0, 0.025, 1e-10, t.x1, t.n1, t.x2, t.n2, 0, 0, err);
    EXPECT_EQ(err, 0);
    const double attendu = LimiteOddsBrute(t.x1, t.n1, t.x2, t.n2, 0.05);
    EXPECT_NEAR(psi, attendu, 1e-7 * attendu) << t.x1 << " " << t.x2;
  }
  // Mid-p weights: a proper limit, below the one without them here.
  int16_t err = 5;
  const double mid = LimiteOddsRatioConditionnelle(0, 0.025, 1e-10, 5, 10, 3, 12, 0.5, 0.5, err);
  EXPECT_EQ(err, 0);
  EXPECT_GT(mid, 3);
  EXPECT_LT(mid, 19.5628627);
  // A tolerance below the spacing of doubles near the limit ends on the halving count.
  EXPECT_EQ(LimiteOddsRatioConditionnelle(0, 0.025, 1e-300, 5, 10, 3, 12, 0, 0, err), -1);
  EXPECT_EQ(err, -1);
}

}  // namespace
