#include "app/frequentist/count_model_tails.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "app/distributions/codes/distribution_codes.h"
#include "app/distributions/tests/built_libraries.h"

namespace {

// Blaker's acceptability written out here: the probability of the counts whose
// smaller tail does not exceed the observed count's, the sum running over the
// count's probabilities from std::lgamma.
using Probabilites = std::function<std::vector<double>(double)>;

double Acceptabilite(const std::vector<double>& p, int x) {
  std::vector<double> bas(p.size()), haut(p.size());
  double s = 0;
  for (size_t y = 0; y < p.size(); ++y) bas[y] = (s += p[y]);
  s = 0;
  for (size_t y = p.size(); y-- > 0;) haut[y] = (s += p[y]);
  auto queue = [&](size_t y) { return std::min(bas[y], haut[y]); };
  const double observee = queue(x) * (1 + 1e-12);
  double a = 0;
  for (size_t y = 0; y < p.size(); ++y)
    if (queue(y) <= observee) a += p[y];
  return a;
}

std::vector<double> Binomiales(int n, double t) {
  std::vector<double> p(n + 1);
  for (int y = 0; y <= n; ++y)
    p[y] = std::exp(std::lgamma(n + 1.0) - std::lgamma(y + 1.0) - std::lgamma(n - y + 1.0) + y * std::log(t) +
                    (n - y) * std::log1p(-t));
  return p;
}

std::vector<double> Poissons(double mu) {
  const int last = static_cast<int>(mu + 20 * std::sqrt(mu + 1) + 40);
  std::vector<double> p(last + 1);
  for (int y = 0; y <= last; ++y) p[y] = std::exp(y * std::log(mu) - mu - std::lgamma(y + 1.0));
  return p;
}

// The end of the acceptance region met first when walking from `from` towards
// `to` on a grid, closed in by bisection to 1e-12.
double BordAcceptation(const Probabilites& p, int x, double alpha, double from, double to) {
  const int pas = 4000;
  const double h = (to - from) / pas;
  double dehors = from;
  for (int i = 1; i <= pas; ++i) {
    const double t = from + i * h;
    if (Acceptabilite(p(t), x) > alpha) {
      double lo = dehors, hi = t;  // lo outside, hi inside
      while (std::fabs(hi - lo) > 1e-12) {
        const double m = (lo + hi) / 2;
        (Acceptabilite(p(m), x) > alpha ? hi : lo) = m;
      }
      return (lo + hi) / 2;
    }
    dehors = t;
  }
  return to;
}

class CountModelTails : public ::testing::Test {
 protected:
  void SetUp() override {
    REQUIERT_BIBLIOTHEQUES();
    InitialiseCodesDistributions();
  }
};

TEST_F(CountModelTails, BinomialBlakerLimitsAgreeWithTheAcceptability) {
  // R 4.2, by brute force over the acceptability: 3 of 10 at 0.05.
  int16_t err = 0;
  EXPECT_NEAR(LimiteSuperieureBlakerBinomiale(1e-10, 0.05, 3, 10, err), 0.61941066, 1e-8);
  EXPECT_NEAR(1 - LimiteSuperieureBlakerBinomiale(1e-10, 0.05, 7, 10, err), 0.08726443, 1e-8);
  EXPECT_EQ(err, 0);
  for (int n = 1; n <= 30; ++n)
    for (int x = 0; x < n; ++x) {
      const double attendu = BordAcceptation([n](double t) { return Binomiales(n, t); }, x, 0.05, 1 - 1e-13, 0);
      const double limite = LimiteSuperieureBlakerBinomiale(1e-10, 0.05, x, n, err);
      EXPECT_NEAR(limite, attendu, 1e-8) << x << " of " << n;
      EXPECT_EQ(err, 0);
    }
}

TEST_F(CountModelTails, BinomialExits) {
  int16_t err = 0;
  EXPECT_EQ(LimiteSuperieureBlakerBinomiale(1e-10, 0.05, 10, 10, err), 1);
  // x = n - 1: the one-sided exact limit, 0.95^(1/n).
  EXPECT_NEAR(LimiteSuperieureBlakerBinomiale(1e-10, 0.05, 9, 10, err), std::pow(0.95, 0.1), 1e-10);
  EXPECT_NEAR(LimiteSuperieureBlakerBinomiale(1e-10, 0.05, 9, 10, err), 0.994884, 1e-6);
  EXPECT_EQ(err, 0);
  // A tolerance that cannot be reached ends on the halving counter, not in a hang.
  EXPECT_EQ(LimiteSuperieureBlakerBinomiale(0, 0.05, 3, 10, err), -1);
  EXPECT_EQ(err, -1);
}

// A start value whose quantile has no answer (the probability 1 - α = -0.5
// here) ends the routine, even where it is returned at once.
TEST_F(CountModelTails, AFailedStartValueIsAFailure) {
  int16_t err = 0;
  EXPECT_EQ(LimiteSuperieureBlakerBinomiale(1e-10, 1.5, 9, 10, err), -1);
  EXPECT_EQ(err, -1);
  EXPECT_EQ(LimiteSuperieureBlakerBinomialeNegative(1e-10, 1.5, 1, 3), -1);
  EXPECT_EQ(LimiteSuperieureBlakerPoisson(1e-10, 1.5, 5, 1), -1);
}

TEST_F(CountModelTails, PoissonBlakerLimitsAgreeWithTheAcceptability) {
  // R 4.2, by brute force: x = 5 over the exposures 1 and 2.
  EXPECT_NEAR(LimiteInferieureBlakerPoisson(1e-10, 0.05, 5, 1), 1.9701496, 1e-7);
  EXPECT_NEAR(LimiteSuperieureBlakerPoisson(1e-10, 0.05, 5, 1), 11.5425348, 1e-7);
  EXPECT_NEAR(LimiteInferieureBlakerPoisson(1e-10, 0.05, 5, 2), 1.9701496 / 2, 1e-7);
  EXPECT_NEAR(LimiteSuperieureBlakerPoisson(1e-10, 0.05, 5, 2), 11.5425348 / 2, 1e-7);
  EXPECT_EQ(LimiteInferieureBlakerPoisson(1e-10, 0.05, 0, 1), 0);
  for (int x = 0; x <= 25; ++x) {
    const Probabilites p = [](double mu) { return Poissons(mu); };
    const double haut = BordAcceptation(p, x, 0.05, x + 15 + 6 * std::sqrt(x + 1.0), x);
    EXPECT_NEAR(LimiteSuperieureBlakerPoisson(1e-10, 0.05, x, 1), haut, 1e-7) << x;
    if (x > 0) {
      const double bas = BordAcceptation(p, x, 0.05, 1e-9, x);
      EXPECT_NEAR(LimiteInferieureBlakerPoisson(1e-10, 0.05, x, 1), bas, 1e-7) << x;
    }
  }
}

TEST_F(CountModelTails, NegativeBinomialBlakerLimits) {
  // R 4.2, by brute force: 7 failures before the third success.
  EXPECT_NEAR(LimiteInferieureBlakerBinomialeNegative(1e-10, 0.05, 7, 3), 0.0669962, 1e-7);
  EXPECT_NEAR(LimiteSuperieureBlakerBinomialeNegative(1e-10, 0.05, 7, 3), 0.5496416, 1e-7);
  EXPECT_EQ(LimiteSuperieureBlakerBinomialeNegative(1e-10, 0.05, 0, 3), 1);
  // a = 1: the one-sided exact limit, P(A >= 1) = 1 - θ^s = α.
  EXPECT_NEAR(LimiteSuperieureBlakerBinomialeNegative(1e-10, 0.05, 1, 3), std::cbrt(0.95), 1e-9);
}

TEST_F(CountModelTails, TailsByCode) {
  // Tails summed from the binomial and Poisson probabilities written above.
  const auto b = Binomiales(12, 0.3);
  auto somme = [](const std::vector<double>& p, int from, int to) {
    double s = 0;
    for (int y = from; y <= to; ++y) s += p[y];
    return s;
  };
  double s, d;
  EXPECT_EQ(QueuesModele("bin", 0.3, 12, 2, 7, s, d), 0);
  EXPECT_NEAR(s, somme(b, 0, 2) + somme(b, 7, 12), 1e-12);
  EXPECT_NEAR(d, somme(b, 0, 2) - somme(b, 7, 12), 1e-12);
  const auto p = Poissons(8);  // mean n/θ = 4/0.5 for "poiL", n·θ = 4·2 for "poiU"
  QueuesModele("poiL", 0.5, 4, -11, -4, s, d);
  EXPECT_NEAR(s, somme(p, 11, int(p.size()) - 1) + somme(p, 0, 4), 1e-12);
  QueuesModele("poiU", 2, 4, 5, 12, s, d);
  EXPECT_NEAR(d, somme(p, 0, 5) - somme(p, 12, int(p.size()) - 1), 1e-12);
  // Negative binomial: P(A >= 6) + P(A <= 1), failures before the third success at θ = 0.4.
  auto nb = [](int a) { return std::exp(std::lgamma(a + 3.0) - std::lgamma(a + 1.0) - std::lgamma(3.0)) *
                               std::pow(0.4, 3) * std::pow(0.6, a); };
  double bas = nb(0) + nb(1), haut = 1;
  for (int a = 0; a < 6; ++a) haut -= nb(a);
  QueuesModele("bnU", 0.4, 3, -6, -1, s, d);
  EXPECT_NEAR(s, haut + bas, 1e-12);
  QueuesModele("bnL", 0.6, 3, 1, 6, s, d);  // the same tails seen from the failure probability
  EXPECT_NEAR(d, bas - haut, 1e-12);
  EXPECT_EQ(QueuesModele("xyz", 0.4, 3, 1, 6, s, d), 0);
  EXPECT_EQ(s, 0);
  EXPECT_EQ(d, 0);
}

TEST_F(CountModelTails, ParameterWhereTheTailsBalance) {
  // At the result the probabilities of x and k - 1 under B(n - 1, θ) are equal.
  const double t = ParametreMinimumQueues("BIN", 2, 9, 15, 0.7);
  const auto p = Binomiales(14, t);
  EXPECT_NEAR(p[2], p[8], 1e-14);
  EXPECT_EQ(ParametreMinimumQueues("BIN", 2, 16, 15, 0.7), 0.7);
  EXPECT_EQ(ParametreMinimumQueues("BIN", 2, 3, 15, 0.7), 0);  // k = x + 1
}

TEST_F(CountModelTails, ModelRoutines) {
  int16_t err = 0;
  EXPECT_NEAR(RepartitionModele("BIN", 3, 0.2, 10, 0, err), 0.8791261184, 1e-10);  // Σ C(10,y)·0.2^y·0.8^(10-y), y ≤ 3
  EXPECT_EQ(RepartitionModele("POI", 3, 0.2, 10, 0, err), 0);
  // U = 0: the Clopper-Pearson limit, (1 - θ)^n = α/2 at x = 0.
  EXPECT_NEAR(QuantileFiduciaireModele("BIN", 0.975, 0, 10, 0, 1e-12, err), 1 - std::pow(0.025, 0.1), 1e-9);
  // U = 1/2 at x = 0: (1 - θ)^n / 2 = α/2.
  EXPECT_NEAR(QuantileFiduciaireModele("BIN", 0.975, 0, 10, 0.5, 1e-12, err), 1 - std::pow(0.05, 0.1), 1e-9);
  // The continuous quantile at a whole count: F(2) for B(10, 0.2) is 0.6777995264.
  EXPECT_NEAR(QuantileContinuModele("BIN", 0.6777995264, 0.2, 10, 0, 1e-12, err), 2, 1e-6);
  EXPECT_EQ(err, 0);
}

}  // namespace
