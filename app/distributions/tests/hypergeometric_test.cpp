#include "app/distributions/families/hypergeometric.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "app/distributions/families/density_cache.h"
#include "built_libraries.h"
#include "discrete_steps.h"
#include "value_rows.h"

namespace {

// Exact rational sums of C(K, k) C(N - K, n - k) / C(N, n) over k <= x (Python
// integers), converted with mpmath at 40 digits. The first cases start far
// below the double range at P(lower); the last lie in the far lower tail.
TEST(Hypergeometrique, LargeCountsAgainstExactSums) {
  REQUIERT_BIBLIOTHEQUES();
  struct Cas {
    double x, N, n, K, F;
  };
  const Cas cas[] = {
      {600, 10000, 2000, 3000, 0.51175012264351169553},
      {540, 9000, 1800, 2700, 0.5123854259399277563},
      {2450, 1e6, 5000, 500000, 0.080217917561413755951},
      {2500, 1e6, 5000, 500000, 0.50565577088647695546},
      {2560, 1e6, 5000, 500000, 0.95687755444434597744},
      {20000, 1e6, 100000, 200000, 0.50192820878656379935},
      {2350, 1e6, 5000, 500000, 0.000011161154585387535735},
      {19500, 1e6, 100000, 200000, 0.000014996259425187575394},
  };
  for (const Cas& c : cas) {
    int16_t err = 0;
    const double F = RepartitionHypergeometrique(c.x, c.N, c.n, c.K, err);
    EXPECT_EQ(err, 0);
    // Relative in the lower tail, where the sum is accurate to its last digits.
    EXPECT_NEAR(F, c.F, std::min(1e-12, 1e-10 * c.F)) << c.x << " of " << c.N;
  }
}

TEST(Hypergeometrique, ProbabilitiesAgainstExactRatios) {
  REQUIERT_BIBLIOTHEQUES();
  // C(K, x) C(N - K, n - x) / C(N, n) as exact Python integers, converted with mpmath.
  struct Cas {
    double x, N, n, K, P;
  };
  const Cas cas[] = {
      {600, 10000, 2000, 3000, 0.021760503978064082817},
      {2500, 1e6, 5000, 500000, 0.011311541772953910915},
      {19500, 1e6, 100000, 200000, 5.4233406595263335858e-7},
  };
  for (const Cas& c : cas) {
    int16_t err = 0;
    EXPECT_NEAR(DensiteHypergeometrique(c.x, c.N, c.n, c.K, err) / c.P, 1, 1e-12) << c.x;
    EXPECT_EQ(err, 0);
  }
}

TEST(Hypergeometrique, SmallCasesAndRefusals) {
  REQUIERT_BIBLIOTHEQUES();
  int16_t err = 0;
  // (3; 10, 5, 3) is summed over the whole support: 1.
  EXPECT_NEAR(RepartitionHypergeometrique(3, 10, 5, 3, err), 1, 1e-15);
  // F(1; 10, 3, 4) = (C(6,3) + 4 C(6,2))/C(10,3) = (20 + 60)/120.
  EXPECT_NEAR(RepartitionHypergeometrique(1, 10, 3, 4, err), 80.0 / 120, 1e-15);
  EXPECT_NEAR(RepartitionHypergeometrique(0, 10, 3, 4, err), 20.0 / 120, 1e-15);
  EXPECT_EQ(err, 0);
  // K = 0: all the mass at 0, a non-decreasing F.
  EXPECT_EQ(RepartitionHypergeometrique(0, 10, 3, 0, err), 1.0);
  EXPECT_EQ(RepartitionHypergeometrique(0.5, 10, 3, 0, err), 1.0);
  EXPECT_EQ(RepartitionHypergeometrique(-0.5, 10, 3, 0, err), 0.0);
  EXPECT_EQ(err, 0);
  // Counts no longer whole in a double: a failure, never a 0 that reads as a probability.
  EXPECT_EQ(RepartitionHypergeometrique(1e15, 1e17, 2e15, 5e16, err), -1);
  EXPECT_EQ(err, -1);
  // No bound to sum to: refused; an infinite x holds the whole mass.
  const double inf = std::numeric_limits<double>::infinity();
  err = 0;
  EXPECT_EQ(RepartitionHypergeometrique(std::nan(""), 30, 8, 11, err), -1.0);
  EXPECT_EQ(err, -1);
  err = 0;
  EXPECT_EQ(RepartitionHypergeometrique(1e12, inf, inf, inf, err), -1.0);
  EXPECT_EQ(err, -1);
  err = 0;
  EXPECT_EQ(RepartitionHypergeometrique(inf, 30, 8, 11, err), 1.0);
  EXPECT_EQ(err, 0);
}

TEST(Hypergeometrique, StepsAreTheProbabilities) {
  REQUIERT_BIBLIOTHEQUES();
  const PasDiscrets pairs[] = {
      {"1HG", [](double x, int16_t& e) { return RepartitionHypergeometrique(x, 30, 8, 11, e); },
       [](double x, int16_t& e) { return DensiteHypergeometrique(x, 30, 8, 11, e); }, 0, 8},
      {"1HGN", [](double x, int16_t& e) { return RepartitionHypergeometriqueNegative(x, 20, 3, 7, e); },
       [](double x, int16_t& e) { return DensiteHypergeometriqueNegative(x, 20, 3, 7, e); }, 0, 13},
      {"1HGNa", [](double x, int16_t& e) { return RepartitionHypergeometriqueNegativeAlternative(x, 20, 3, 7, e); },
       [](double x, int16_t& e) { return DensiteHypergeometriqueNegativeAlternative(x, 20, 3, 7, e); }, 3, 13},
  };
  VerifiePas(pairs);
}

TEST(HypergeometriqueNonCentree, AgainstFisherWeights) {
  REQUIERT_BIBLIOTHEQUES();
  // N = 20, r = 7, s = 9, ψ = 2.5: weights C(s, k) C(N - s, r - k) ψ^k on k = 0 .. 7.
  const int N = 20, r = 7, s = 9;
  const long double psi = 2.5L;
  std::vector<long double> w;
  long double total = 0.0L;
  for (int k = 0; k <= 7; ++k) {
    long double a = 1.0L, b = 1.0L;
    for (int i = 1; i <= k; ++i) a = a * (s - k + i) / i;
    for (int i = 1; i <= r - k; ++i) b = b * (N - s - (r - k) + i) / i;
    w.push_back(a * b * std::pow(psi, k));
    total += w.back();
  }
  long double F = 0.0L;
  for (int k = 0; k <= 7; ++k) {
    int16_t err = 0;
    const long double P = w[k] / total;
    EXPECT_NEAR(RepartitionMidPHypergeometriqueNonCentree(k, N, r, s, 2.5, err), static_cast<double>(F + P / 2), 1e-13);
    F += P;
    EXPECT_NEAR(RepartitionHypergeometriqueNonCentree(k, N, r, s, 2.5, err), static_cast<double>(F), 1e-13) << k;
    EXPECT_EQ(err, 0);
  }
  int16_t err = 0;
  // At min(r, s) the mid-p form is 1 - P/2, below 1.
  EXPECT_NEAR(RepartitionMidPHypergeometriqueNonCentree(7, N, r, s, 2.5, err),
              static_cast<double>(1.0L - w[7] / total / 2), 1e-13);
  EXPECT_EQ(RepartitionMidPHypergeometriqueNonCentree(7.5, N, r, s, 2.5, err), 1.0);
  for (double x : {0.0, 2.0, 5.0})
    EXPECT_EQ(RepartitionHypergeometriqueNonCentree(x, N, r, s, 1.0, err), RepartitionHypergeometrique(x, N, r, s, err));
  for (double psi0 : {0.0, -1.0}) {
    err = 0;
    EXPECT_EQ(RepartitionHypergeometriqueNonCentree(2, N, r, s, psi0, err), -1.0);
    EXPECT_EQ(err, -1);
    err = 0;
    EXPECT_EQ(RepartitionMidPHypergeometriqueNonCentree(2, N, r, s, psi0, err), -1.0);
    EXPECT_EQ(err, -1);
  }
}

TEST(Hypergeometrique, ProbabilityRowsAndSumsToOne) {
  REQUIERT_BIBLIOTHEQUES();
  const LigneValeur rows[] = {
      {"HG 1", [](int16_t& e) { return DensiteHypergeometrique(1, 10, 3, 4, e); }, 0.5, 1e-14, 0},
      {"HG 5", [](int16_t& e) { return DensiteHypergeometrique(5, 10, 3, 4, e); }, 0, 0, 0},
      {"HGNC 5", [](int16_t& e) { return DensiteHypergeometriqueNonCentree(5, 10, 3, 4, 2, e); }, -1, 0, 0},
      {"HGNC ψ<0", [](int16_t& e) { return DensiteHypergeometriqueNonCentree(1, 10, 3, 4, -2, e); }, -1, 0, -1},
  };
  VerifieLignes(rows);
  int16_t err = 0;
  double hg = 0, negative = 0;
  for (int k = 0; k <= 8; ++k) hg += DensiteHypergeometrique(k, 30, 8, 11, err);
  for (int k = 0; k <= 13; ++k) negative += DensiteHypergeometriqueNegative(k, 20, 3, 7, err);
  EXPECT_NEAR(hg, 1.0, 1e-13);
  EXPECT_NEAR(negative, 1.0, 1e-13);
  EXPECT_EQ(err, 0);
}

TEST(HypergeometriqueNonCentree, SumIsKeptPerParameterSet) {
  REQUIERT_BIBLIOTHEQUES();
  int16_t err = 0;
  const auto& g = CacheDensite.hypergeometriqueNonCentree;
  const int64_t before = g.constructions;  // other tests may have built it first
  // Fisher's law: weights C(m, k) C(N - m, n - k) ψ^k.
  long double w[5], total = 0;
  for (int k = 0; k <= 4; ++k) total += w[k] = CombinaisonsLongues(6, k) * CombinaisonsLongues(14, 4 - k) * std::pow(2.5L, k);
  double sum = 0;
  for (int k = 0; k <= 4; ++k) {
    const double p = DensiteHypergeometriqueNonCentree(k, 20, 4, 6, 2.5, err);
    EXPECT_NEAR(p / (w[k] / total), 1.0, 1e-12) << k;
    sum += p;
  }
  EXPECT_NEAR(sum, 1.0, 1e-14);
  EXPECT_EQ(g.constructions, before + 1);
  DensiteHypergeometriqueNonCentree(1, 20, 4, 6, 3.0, err);
  DensiteHypergeometriqueNonCentree(1, 20, 4, 6, 2.5, err);
  EXPECT_EQ(g.constructions, before + 3);
  EXPECT_EQ(err, 0);
}

// Terms beyond the doubles (C(900, 300)·7.3^100 is e^770): the law was
// refused over all its support. References: Fisher's weights C(m, k) C(N - m,
// n - k) ψ^k over their sum by mpmath at 50 digits, for F, the upper tail
// P(X > x) and the probability, both tails.
TEST(HypergeometriqueNonCentree, TermsBeyondTheDoubles) {
  REQUIERT_BIBLIOTHEQUES();
  struct Cas { double N, n, m, psi, x, F, queue, P; };
  const Cas cas[] = {
      {1000, 400, 100, 7.3, 0, 2.132761033079184754865094e-77, 1.0, 2.132761033079184754865094e-77},
      {1000, 400, 100, 7.3, 50, 1.969099701551044798993263e-12, 0.999999999998030900298449,
       1.559323965076497110913684e-12},
      {1000, 400, 100, 7.3, 99, 0.9999999999075385048007856, 9.24614951992143545717482e-11,
       2.524775730192901019114578e-9},
      {300, 100, 150, 1000, 0, 7.463219976707128731125684e-301, 1.0, 7.463219976707128731125684e-301},
      {300, 100, 150, 1000, 98, 0.03417153242613628185432331, 0.9658284675738637181456767,
       0.03113403786097478956810943},
  };
  for (const Cas& c : cas) {
    int16_t err = 0;
    EXPECT_NEAR(RepartitionHypergeometriqueNonCentree(c.x, c.N, c.n, c.m, c.psi, err), c.F, 1e-12 * c.F) << c.x;
    EXPECT_NEAR(ComplementHypergeometriqueNonCentree(c.x, c.N, c.n, c.m, c.psi, err), c.queue, 1e-12 * c.queue)
        << c.x;
    EXPECT_NEAR(DensiteHypergeometriqueNonCentree(c.x, c.N, c.n, c.m, c.psi, err), c.P, 1e-12 * c.P) << c.x;
    EXPECT_EQ(err, 0);
  }
}

}  // namespace
