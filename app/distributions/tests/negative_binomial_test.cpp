#include "app/distributions/families/negative_binomial.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "built_libraries.h"
#include "discrete_steps.h"
#include "value_rows.h"

namespace {

TEST(BinomialeNegative, StepsAreTheProbabilities) {
  REQUIERT_BIBLIOTHEQUES();
  const PasDiscrets pairs[] = {
      {"1BN1", [](double x, int16_t& e) { return RepartitionBinomialeNegative(x, 0.4, 3.5, e); },
       [](double x, int16_t& e) { return DensiteBinomialeNegative(x, 0.4, 3.5, e); }, 0, 120},
      {"1BN2", [](double x, int16_t& e) { return RepartitionBinomialeNegativeEssais(x, 0.4, 3, e); },
       [](double x, int16_t& e) { return DensiteBinomialeNegativeEssais(x, 0.4, 3, e); }, 3, 120},
      {"1BNMin", [](double x, int16_t& e) { return RepartitionBinomialeNegativeMinimale(x, 0.35, 6, e); },
       [](double x, int16_t& e) { return DensiteBinomialeNegativeMinimale(x, 0.35, 6, e); }, 0, 5},
      {"1G", [](double x, int16_t& e) { return RepartitionGeometrique(x, 0.2, e); },
       [](double x, int16_t& e) { return DensiteGeometrique(x, 0.2, e); }, 0, 150},
  };
  VerifiePas(pairs);
}

TEST(BinomialeNegative, MaximumNegativeBinomialStepsAgreeWithItsProbabilities) {
  REQUIERT_BIBLIOTHEQUES();
  // Play until both sides have c: n >= 2c trials. Form 2 counts n - c (from c),
  // form 1 counts n - 2c and its distribution function is taken at x + c.
  const double p = 0.35, c = 4;
  int16_t err = 0;
  double previous = 0.0, total = 0.0;
  for (int k = 0; k <= 300; ++k) {
    const double F = RepartitionBinomialeNegativeMaximale(k, p, c, err);
    const double P = DensiteBinomialeNegativeMaximale(k, p, c, err);
    const double mass = P == -1.0 ? 0.0 : P;
    EXPECT_EQ(P == -1.0, k < c) << k;
    EXPECT_NEAR(F - previous, mass, 1e-13) << k;
    total += mass;
    previous = F;
    if (k + c <= 300) {
      EXPECT_EQ(DensiteBinomialeNegativeMaximaleDecalee(k, p, c, err), DensiteBinomialeNegativeMaximale(k + c, p, c, err));
    }
  }
  // C(2c - 1, c - 1)·2(pq)^c at the first point, half of P(X = c) among 2c trials, times 2.
  EXPECT_NEAR(DensiteBinomialeNegativeMaximale(c, p, c, err), 35 * 2 * std::pow(p * (1 - p), 4), 1e-15);
  EXPECT_NEAR(total, 1.0, 1e-12);
  EXPECT_EQ(err, 0);
}

TEST(BinomialeNegative, EdgeRows) {
  REQUIERT_BIBLIOTHEQUES();
  int16_t err = 0;
  EXPECT_NEAR(RepartitionBinomialeNegativeEssais(4, 0.3, 4, err), std::pow(0.3, 4), 1e-16);
  EXPECT_EQ(RepartitionBinomialeNegativeMinimale(5.5, 0.3, 6, err), 1.0);
  EXPECT_EQ(RepartitionBinomialeNegativeMaximale(1e100, 0.3, 6, err), 1.0);
  // Below c - 1 the difference of the two Beta terms is negative: 0.
  EXPECT_EQ(RepartitionBinomialeNegativeMaximale(2, 0.3, 6, err), 0.0);
  EXPECT_EQ(err, 0);
}

TEST(BinomialeNegative, ProbabilityRows) {
  REQUIERT_BIBLIOTHEQUES();
  const LigneValeur rows[] = {
      {"G", [](int16_t& e) { return DensiteGeometrique(2, 0.5, e); }, 0.125, 0, 0},
      {"BN 0", [](int16_t& e) { return DensiteBinomialeNegative(0, 0.5, 2, e); }, 0.25, 1e-15, 0},
      {"BN 1", [](int16_t& e) { return DensiteBinomialeNegative(1, 0.5, 2, e); }, 0.25, 1e-15, 0},
      {"BN2", [](int16_t& e) { return DensiteBinomialeNegativeEssais(2, 0.5, 2, e); }, 0.25, 1e-15, 0},
      {"BN p=1", [](int16_t& e) { return DensiteBinomialeNegative(1, 1, 2, e); }, -1, 0, -1},
      {"BNparB", [](int16_t& e) { return DensiteBinomialeNegativeParBinomiale(0, 0.3, 0, e); }, 1, 0, 0},
      {"BNMin 0", [](int16_t& e) { return DensiteBinomialeNegativeMinimale(0, 0.5, 2, e); }, 0.5, 1e-15, 0},
      {"BNMin 1", [](int16_t& e) { return DensiteBinomialeNegativeMinimale(1, 0.5, 2, e); }, 0.5, 1e-15, 0},
      {"BNMin 2", [](int16_t& e) { return DensiteBinomialeNegativeMinimale(2, 0.5, 2, e); }, -1, 0, 0},
  };
  VerifieLignes(rows);
}

// C(k + 4, k) 0.3^5 0.7^k (r = 5) in long double; the minimal law sums to 1.
TEST(BinomialeNegative, ProbabilitiesAgainstDirectProductsAndSumToOne) {
  REQUIERT_BIBLIOTHEQUES();
  int16_t err = 0;
  for (int k : {0, 3, 40, 200}) {
    const long double nb = CombinaisonsLongues(k + 4, k) * std::pow(0.3L, 5) * std::pow(0.7L, k);
    EXPECT_NEAR(DensiteBinomialeNegative(k, 0.3, 5, err) / nb, 1.0, 1e-12) << k;
  }
  double sum = 0;
  for (int k = 0; k <= 5; ++k) sum += DensiteBinomialeNegativeMinimale(k, 0.35, 6, err);
  EXPECT_NEAR(sum, 1.0, 1e-13);
  EXPECT_EQ(err, 0);
}

// The lower tail of the maximum law at p above 1/2, where its two Beta tails
// lie near 1, its upper tail, and the riff-shuffle law at r = 700, whose
// coefficient overflows and powers underflow inside its body. References: the
// probabilities C(x + c - 1, c - 1)(p^c q^x + q^c p^x) summed term by term in
// mpmath at 60 digits.
TEST(BinomialeNegative, FarTailsAndLargeCountsAgainstExactSums) {
  REQUIERT_BIBLIOTHEQUES();
  struct Ligne {
    const char* name;
    std::function<double(int16_t&)> f;
    double reference;
  };
  const Ligne rows[] = {
      {"max F(60)", [](int16_t& e) { return RepartitionBinomialeNegativeMaximale(60, 0.85, 60, e); },
       2.0684986159323042906e-19},
      {"max F(63)", [](int16_t& e) { return RepartitionBinomialeNegativeMaximale(63, 0.85, 60, e); },
       1.1809454525379752847e-18},
      {"max F(100)", [](int16_t& e) { return RepartitionBinomialeNegativeMaximale(100, 0.85, 60, e); },
       2.7363115110955407904e-12},
      {"max P(X > 2059)", [](int16_t& e) { return ComplementBinomialeNegativeMaximale(2059, 0.85, 60, e); },
       6.5270367239243327701e-79},
      {"min P(0)", [](int16_t& e) { return DensiteBinomialeNegativeMinimale(0, 0.6, 700, e); },
       5.0801351769776122684e-156},
      {"min P(349)", [](int16_t& e) { return DensiteBinomialeNegativeMinimale(349, 0.6, 700, e); },
       7.0005968108759607463e-7},
      {"min P(466)", [](int16_t& e) { return DensiteBinomialeNegativeMinimale(466, 0.6, 700, e); },
       0.014311803305686864358},
      {"min P(699)", [](int16_t& e) { return DensiteBinomialeNegativeMinimale(699, 0.6, 700, e); },
       8.6437203338323063388e-15},
      {"min F(0)", [](int16_t& e) { return RepartitionBinomialeNegativeMinimale(0, 0.6, 700, e); },
       5.0801351769776122684e-156},
      {"min F(466)", [](int16_t& e) { return RepartitionBinomialeNegativeMinimale(466, 0.6, 700, e); },
       0.50317983466798795381},
      {"min P(X > 650)", [](int16_t& e) { return ComplementBinomialeNegativeMinimale(650, 0.6, 700, e); },
       5.7906154715348174687e-10},
  };
  for (const Ligne& r : rows) {
    int16_t err = 0;
    EXPECT_NEAR(r.f(err), r.reference, 1e-12 * r.reference) << r.name;
    EXPECT_EQ(err, 0) << r.name;
  }
}

}  // namespace
