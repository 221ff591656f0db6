#include "app/frequentist/two_sample_pvalues.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "app/distributions/evaluation/cumulative_by_code.h"
#include "app/distributions/codes/distribution_codes.h"
#include "app/distributions/tests/built_libraries.h"

namespace {

// References written here: the restricted estimate as the root of the
// likelihood's derivative found by bisection, the exact tails by enumerating
// both binomials, Φ through std::erfc.
double Phi(double x) { return 0.5 * std::erfc(-x / std::sqrt(2.0)); }

struct Donnees {
  double x1, x2, n1, n2;
};

double MaximumRestreint(const Donnees& d, double delta) {
  auto score = [&](double p) {
    return d.x1 / p - (d.n1 - d.x1) / (1 - p) + d.x2 / (p - delta) - (d.n2 - d.x2) / (1 - p + delta);
  };
  double lo = std::max(0.0, delta), hi = std::min(1.0, 1 + delta);
  for (int i = 0; i < 200; ++i) {
    const double m = (lo + hi) / 2;
    (score(m) > 0 ? lo : hi) = m;
  }
  return (lo + hi) / 2;
}

double Binomiale(int k, int n, double p) {
  return std::exp(std::lgamma(n + 1.0) - std::lgamma(k + 1.0) - std::lgamma(n - k + 1.0) + k * std::log(p) +
                  (n - k) * std::log1p(-p));
}

// P(T > t) + (1 - w)·P(T = t), T = n2·X1 - n1·X2 (X1 - X2 for equal sizes).
double QueueExacte(const Donnees& d, double delta, double w) {
  const int n1 = static_cast<int>(d.n1), n2 = static_cast<int>(d.n2);
  const double p1 = MaximumRestreint(d, delta), p2 = p1 - delta;
  auto T = [&](int a, int b) { return n1 == n2 ? a - b : n2 * a - n1 * b; };
  const int t = T(static_cast<int>(d.x1), static_cast<int>(d.x2));
  double p = 0;
  for (int a = 0; a <= n1; ++a)
    for (int b = 0; b <= n2; ++b) {
      const double q = Binomiale(a, n1, p1) * Binomiale(b, n2, p2);
      if (T(a, b) > t) p += q;
      else if (T(a, b) == t) p += (1 - w) * q;
    }
  return p;
}

const std::vector<Donnees> kDonnees = {{7, 3, 15, 15}, {12, 5, 20, 31}, {3, 9, 11, 14}};

class TwoSamplePValues : public ::testing::Test {
 protected:
  void SetUp() override {
    REQUIERT_BIBLIOTHEQUES();
    InitialiseCodesDistributions();
    EnregistreFonctionsPValeur();
  }
};

TEST_F(TwoSamplePValues, RestrictedEstimatesMaximiseTheLikelihood) {
  for (const auto& d : kDonnees)
    for (double delta : {-0.6, -0.2, 0.0, 0.15, 0.5}) {
      const double attendu = MaximumRestreint(d, delta);
      int16_t err = 0;
      EXPECT_NEAR(EstimationRestreinteDifferenceCubique(d.x1, d.n1, d.x2, d.n2, delta, err), attendu, 1e-8)
          << d.x1 << " " << delta;
      EXPECT_EQ(err, 0);
      EXPECT_NEAR(EstimationRestreinteDifference(d.x1, d.x2, d.n1, d.n2, delta), attendu, 1e-8)
          << d.x1 << " " << delta;
    }
  // The search's fixed ends.
  EXPECT_EQ(EstimationRestreinteDifference(0, 0, 10, 10, 0.3), 0.3);
  EXPECT_EQ(EstimationRestreinteDifference(10, 10, 10, 10, -0.3), 0.7);
  EXPECT_EQ(EstimationRestreinteDifference(3, 4, 10, 10, -1), 1e-9);
}

TEST_F(TwoSamplePValues, ScoreAndExactTests) {
  for (const auto& d : kDonnees) {
    const double observe = d.x1 / d.n1 - d.x2 / d.n2;
    int16_t err = 0;
    for (const char* code : {"SCO1", "SCO2", "SCO1C", "HM"})
      EXPECT_EQ(PValeurDifferenceBinomiales(code, observe, d.x1, d.x2, d.n1, d.n2, err), 0.5) << code;
    // p̃2 = p̃1 - Δ differs from p̂2 in the last bits: F_χ² of a Q near 1e-16.
    EXPECT_NEAR(PValeurDifferenceBinomiales("TPF", observe, d.x1, d.x2, d.n1, d.n2, err), 0.5, 1e-7);
    for (double delta : {-0.5, -0.1, 0.2, 0.45}) {
      // The score test at the restricted estimates, and its N/(N - 1) variant.
      const double p1 = MaximumRestreint(d, delta), p2 = p1 - delta, N = d.n1 + d.n2;
      const double V = p1 * (1 - p1) / d.n1 + p2 * (1 - p2) / d.n2;
      const double E = observe - delta;
      EXPECT_NEAR(PValeurDifferenceBinomiales("SCO1", delta, d.x1, d.x2, d.n1, d.n2, err), 1 - Phi(E / std::sqrt(V)),
                  1e-9);
      EXPECT_NEAR(PValeurDifferenceBinomiales("SCO2", delta, d.x1, d.x2, d.n1, d.n2, err),
                  1 - Phi(E / std::sqrt(V * N / (N - 1))), 1e-9);
      // The exact tails by enumeration; mid-p halfway between them.
      const double e1 = PValeurDifferenceBinomiales("EXACT1", delta, d.x1, d.x2, d.n1, d.n2, err);
      const double e2 = PValeurDifferenceBinomiales("EXACT2", delta, d.x1, d.x2, d.n1, d.n2, err);
      const double mid = PValeurDifferenceBinomiales("MID", delta, d.x1, d.x2, d.n1, d.n2, err);
      EXPECT_NEAR(e1, QueueExacte(d, delta, 1), 1e-8) << d.x1 << " " << delta;
      EXPECT_NEAR(e2, QueueExacte(d, delta, 0), 1e-8) << d.x1 << " " << delta;
      EXPECT_NEAR(mid, (e1 + e2) / 2, 1e-14);
      EXPECT_EQ(err, 0);
    }
  }
  // The ends, and codes without a test.
  int16_t err = 0;
  for (const char* code : {"EXACT1", "EXACT2", "MID", "TPF"}) {
    EXPECT_EQ(PValeurDifferenceBinomiales(code, -1, 4, 6, 10, 12, err), 0) << code;
    EXPECT_EQ(PValeurDifferenceBinomiales(code, 1, 4, 6, 10, 12, err), 1) << code;
  }
  // Mended: far in the tail 1 - F0 - w·P0 fell just below 0, read as a
  // failure; the tail is now taken directly (mpmath at 40 digits, as below).
  EXPECT_NEAR(PValeurDifferenceBinomiales("EXACT1", -0.9, 12, 5, 20, 31, err) / 1.590890697745283577e-36, 1.0, 1e-6);
  EXPECT_EQ(PValeurDifferenceBinomiales("KOOP", 0.2, 4, 6, 10, 12, err), 0);
  EXPECT_EQ(err, 0);
}

TEST_F(TwoSamplePValues, RatioAndOddsRatio) {
  int16_t err = 0;
  for (const auto& d : kDonnees) {
    const double p1 = d.x1 / d.n1, p2 = d.x2 / d.n2;
    EXPECT_NEAR(PValeurKoopman("KOOP", p1 / p2, d.x1, d.x2, d.n1, d.n2, err), 0.5, 1e-12);
    const double psi = p1 * (1 - p2) / (p2 * (1 - p1));
    EXPECT_NEAR(PValeurOddsRatio("ODDSCORE", psi, d.x1, d.x2, d.n1, d.n2, err), 0.5, 1e-12);
    // ψ = 1: both estimates are the pooled proportion; Q = (x1 - n1·m/N)²·(1/A + 1/B + 1/C + 1/D).
    const double m = d.x1 + d.x2, N = d.n1 + d.n2, A = d.n1 * m / N, B = d.n1 - A, C = m - A, D = d.n2 - C;
    const double Q = (d.x1 - A) * (d.x1 - A) * (1 / A + 1 / B + 1 / C + 1 / D);
    const double queue = std::erfc(std::sqrt(Q / 2)) / 2;  // (1 - F_χ²(Q))/2
    EXPECT_NEAR(PValeurOddsRatio("ODDSCORE", 1, d.x1, d.x2, d.n1, d.n2, err), p1 > m / N ? queue : 1 - queue, 1e-12);
  }
  EXPECT_EQ(PValeurKoopman("KOOP", 1e-15, 4, 6, 10, 12, err), 0);
  EXPECT_EQ(PValeurKoopman("KOOP", 1e100, 4, 6, 10, 12, err), 1);
  EXPECT_EQ(PValeurKoopman("KOOP", 1e300, 4, 6, 10, 12, err), 1);
  EXPECT_EQ(PValeurKoopman("SCO1", 2, 4, 6, 10, 12, err), 0);
  EXPECT_EQ(PValeurOddsRatio("SCO1", 2, 4, 6, 10, 12, err), 0);
  EXPECT_EQ(err, 0);
  // Mended: "ORB" gave 0 as a value; it has no one-sided function and fails.
  EXPECT_EQ(PValeurOddsRatio("ORB", 2, 4, 6, 10, 12, err), -1);
  EXPECT_EQ(err, -1);
}

TEST_F(TwoSamplePValues, EveryFunctionRisesWithItsParameter) {
  struct Cas {
    const char* code;
    double lo, hi;
  };
  const Donnees d{12, 5, 20, 31};
  for (const Cas& c : {Cas{"SCO1", -0.9, 0.9}, Cas{"SCO2", -0.9, 0.9}, Cas{"SCO1C", -0.9, 0.9}, Cas{"HM", -0.9, 0.9},
                       Cas{"TPF", -0.9, 0.9}, Cas{"EXACT1", -0.9, 0.9}, Cas{"EXACT2", -0.9, 0.9},
                       Cas{"MID", -0.9, 0.9}, Cas{"KOOP", 0.05, 20}, Cas{"ODDSCORE", 0.05, 20},
                       Cas{"ORE", 0.05, 20}, Cas{"ORI", 0.05, 20}, Cas{"ORM", 0.05, 20}, Cas{"GN", 0.05, 20}}) {
    double avant = -1;
    for (int i = 0; i <= 60; ++i) {
      const double z = c.lo + (c.hi - c.lo) * i / 60;
      int32_t pas = 0;
      int16_t err = 0;
      const double p = ValeurEtStatut(
          CalculeRepartition(pas,
                             {c.code, "", 1, 0, 0, 0, 0, 0,
                              {{0, 1}, {0, d.x1}, {0, d.x2}, {0, d.n1}, {0, d.n2}, {0, 0}, {0, 0}, {0, 1}}, 0, 1},
                             z, 0, 1e-10),
          err);
      ASSERT_EQ(err, 0) << c.code << " " << z;
      EXPECT_GE(p, avant - 1e-12) << c.code << " " << z;
      EXPECT_GE(p, 0);
      EXPECT_LE(p, 1);
      avant = p;
    }
  }
  // "ORB", with no p-value function, is refused like an unknown code.
  int32_t pas = 0;
  int16_t err = 0;
  ValeurEtStatut(
      CalculeRepartition(
          pas, {"ORB", "", 1, 0, 0, 0, 0, 0, {{0, 1}, {0, 12}, {0, 5}, {0, 20}, {0, 31}, {0, 0}, {0, 0}, {0, 1}}, 0, 1},
          1.5, 0, 1e-10),
      err);
  EXPECT_EQ(err, -1);
}

// Gart and Nam's skewness-corrected score test of the odds ratio, against
// mpmath at 50 digits from the formulas: the fitted first cell a~ by bisection
// on a~(n2 - m + a~) = psi (n1 - a~)(m - a~), z = (x1 - a~) sqrt(W1 + W2) with
// Wi the sums of the reciprocal fitted cells of group i, gamma = ((1 - 2 p~1)
// W1^2 - (1 - 2 p~2) W2^2) / (W1 + W2)^(3/2), Z the root of z = Z + (gamma/6)
// (Z^2 - 1) on which that side rises with Z, p = Phi(-Z).
TEST_F(TwoSamplePValues, SkewnessCorrectedOddsRatioScore) {
  struct Cas {
    Donnees d;
    double psi, p;
  };
  const Cas cas[] = {
      {{3, 7, 10, 12}, 0.05, 0.029103042002587021606},    {{3, 7, 10, 12}, 1, 0.90821803224435145763},
      {{3, 7, 10, 12}, 10, 0.99992762675079919889},       {{12, 5, 20, 31}, 0.5, 0.000013902144540145859302},
      {{12, 5, 20, 31}, 8, 0.52573035314767412767},       {{12, 5, 20, 31}, 1e4, 0.9999999064379412914},
      {{1, 9, 10, 10}, 0.01, 0.40465702703834132545},     {{3, 7, 10, 12}, 1e-3, 0.000066226372114415974775},
      // x2 = 0: the estimate is infinite and the function stays below 1 up to the end.
      {{5, 0, 8, 9}, 1e8, 0.84106349264191140155},        {{0, 4, 10, 10}, 0.05, 0.63922538014062325531},
  };
  for (const Cas& c : cas)
    EXPECT_NEAR(PValeurOddsRatioCorrigee(c.psi, c.d.x1, c.d.x2, c.d.n1, c.d.n2), c.p, 1e-13)
        << c.d.x1 << " " << c.psi;
  // The ends, and margins that leave no variance: the failure value.
  EXPECT_EQ(PValeurOddsRatioCorrigee(0, 3, 7, 10, 12), 0);
  EXPECT_EQ(PValeurOddsRatioCorrigee(1e100, 3, 7, 10, 12), 1);
  EXPECT_EQ(PValeurOddsRatioCorrigee(1e300, 3, 7, 10, 12), 1);
  EXPECT_EQ(PValeurOddsRatioCorrigee(2, 0, 0, 10, 10), -1);
  EXPECT_EQ(PValeurOddsRatioCorrigee(2, 10, 12, 10, 12), -1);
  // The corrected statistic taken as z - (gamma/6)(z^2 - 1) turns back far
  // from the estimate (1 at psi = 1e-4 for this table); the root keeps the
  // function rising over the whole range, including a fitted cell near 0
  // or its group size.
  for (const Donnees& d : {Donnees{3, 7, 10, 12}, Donnees{10, 2, 10, 12}, Donnees{5, 0, 8, 9},
                           Donnees{0, 4, 10, 10}, Donnees{40, 60, 100, 100}}) {
    double avant = 0;
    for (int i = -90; i <= 90; ++i) {
      const double psi = std::pow(10.0, i / 10.0);
      const double p = PValeurOddsRatioCorrigee(psi, d.x1, d.x2, d.n1, d.n2);
      ASSERT_GE(p, 0) << d.x1 << " " << psi;
      EXPECT_GE(p, avant - 1e-14) << d.x1 << " " << psi;
      EXPECT_LE(p, 1);
      avant = p;
    }
  }
  // Through the evaluation by code: the value, and a failure flagged.
  int32_t pas = 0;
  int16_t err = 0;
  EXPECT_NEAR(
      ValeurEtStatut(
          CalculeRepartition(
              pas,
              {"GN", "", 1, 0, 0, 0, 0, 0, {{0, 1}, {0, 12}, {0, 5}, {0, 20}, {0, 31}, {0, 0}, {0, 0}, {0, 1}}, 0, 1},
              8, 0, 1e-10),
          err),
      0.52573035314767412767, 1e-13);
  EXPECT_EQ(err, 0);
  ValeurEtStatut(
      CalculeRepartition(
          pas, {"GN", "", 1, 0, 0, 0, 0, 0, {{0, 1}, {0, 0}, {0, 0}, {0, 10}, {0, 10}, {0, 0}, {0, 0}, {0, 1}}, 0, 1},
          2, 0, 1e-10),
      err);
  EXPECT_EQ(err, -1);
  // A table with more successes than trials, or fewer than none, has no
  // p-value: refused, as its quantile is (it answered 4.17e-6 with flag 0).
  for (const auto& [x1, x2, n1, n2] : {std::array<double, 4>{12, 7, 10, 12}, std::array<double, 4>{3, 13, 10, 12},
                                       std::array<double, 4>{3, -1, 10, 12}}) {
    err = 0;
    ValeurEtStatut(
        CalculeRepartition(
            pas,
            {"GN", "", 1, 0, 0, 0, 0, 0, {{0, 1}, {0, x1}, {0, x2}, {0, n1}, {0, n2}, {0, 0}, {0, 0}, {0, 1}}, 0, 1}, 1,
            0, 1e-10),
        err);
    EXPECT_EQ(err, -1) << x1 << ' ' << x2 << ' ' << n1 << ' ' << n2;
  }
}

// Small p-values from the tails directly: as differences from 1 they kept
// only an absolute accuracy (3.46705109e-10 and 2.59792e-14 for the scores,
// 0 for the conditional tests at psi = 1/1000). References: the scores'
// statistics in mpmath at 40 digits, their tails by ncdf; the conditional
// tails as exact rational sums (Python fractions), as below.
TEST_F(TwoSamplePValues, SmallPValuesKeepTheirDigits) {
  int16_t err = 0;
  EXPECT_NEAR(PValeurOddsRatioCorrigee(0.001, 7, 3, 20, 20) / 3.4670471247116486789e-10, 1.0, 1e-12);
  EXPECT_NEAR(PValeurOddsRatio("ODDSCORE", 0.05, 7, 3, 20, 20, err) / 2.5981814362930801804e-14, 1.0, 1e-12);
  EXPECT_EQ(err, 0);
  struct Cas {
    const char* code;
    double psi, p;
  };
  const Cas cas[] = {
      {"ORI", 0.001, 4.698474688862307e-19},   {"ORE", 0.001, 1.2723375286004433e-22},
      {"ORM", 0.001, 2.349873513195454e-19},   {"ORI", 0.05, 1.6472339456545607e-07},
      {"ORE", 0.05, 2.216104959037841e-09},    {"ORM", 0.05, 8.346974976224696e-08},
      {"ORI", 1e-5, 4.7823601557965036e-33},
  };
  for (const Cas& c : cas) {
    EXPECT_NEAR(PValeurOddsRatio(c.code, c.psi, 7, 3, 20, 20, err) / c.p, 1.0, 1e-12) << c.code << " " << c.psi;
    EXPECT_EQ(err, 0);
  }
  // The exact tests of the difference at delta = -0.9, once 1e-15 for all
  // three; references from the restricted estimate solved by bisection and the
  // convolution summed in mpmath at 40 digits. The estimate stops where the
  // score is below 1e-8, which these tails feel at some 1e-8 of their value.
  struct CasExact {
    const char* code;
    double n2, p;
  };
  const CasExact exacts[] = {
      {"EXACT1", 20, 1.2966689852366745305e-23}, {"EXACT2", 20, 4.4062840457493324271e-22},
      {"MID", 20, 2.2679754721364999401e-22},    {"EXACT1", 25, 7.4829125509711635278e-27},
      {"EXACT2", 25, 1.7865763197224817104e-26}, {"MID", 25, 1.2674337874097990316e-26},
  };
  for (const CasExact& c : exacts) {
    EXPECT_NEAR(PValeurDifferenceBinomiales(c.code, -0.9, 7, 3, 20, c.n2, err) / c.p, 1.0, 1e-6) << c.code << " " << c.n2;
    EXPECT_EQ(err, 0);
  }
}

// The conditional tests against exact rational sums of C(n1, k) C(n2, m - k) psi^k
// over the support of X1 given m = x1 + x2 (Python fractions): P(X1 >= x1)
// ("ORI"), P(X1 > x1) ("ORE") and their mean ("ORM"), for x1 = 12, x2 = 5,
// n1 = 20, n2 = 31. The ends of psi put the mass on one end of the support.
TEST_F(TwoSamplePValues, ConditionalOddsRatioTests) {
  struct Cas {
    const char* code;
    double psi, p;
  };
  const Cas cas[] = {
      {"ORI", 1, 0.0016264525082068133475},  {"ORE", 1, 0.00017742478080718706848},
      {"ORM", 1, 0.00090193864450700020798}, {"ORI", 8, 0.681402328802482506},
      {"ORE", 8, 0.42286304403771384564},    {"ORM", 8, 0.55213268642009817582},
      {"ORI", 0.5, 0.000019953365207588928091}, {"ORE", 0.5, 1.1126853844927135393e-6},
  };
  for (const Cas& c : cas) {
    int16_t err = 0;
    EXPECT_NEAR(PValeurOddsRatio(c.code, c.psi, 12, 5, 20, 31, err) / c.p, 1, 1e-10) << c.code << " " << c.psi;
    EXPECT_EQ(err, 0);
  }
  int16_t err = 0;
  EXPECT_EQ(PValeurOddsRatio("ORI", 0, 12, 5, 20, 31, err), 0);
  EXPECT_EQ(PValeurOddsRatio("ORI", 1e100, 12, 5, 20, 31, err), 1);
  // x1 at the top of the support (min(m, n1) = 17): only the observed table is left.
  EXPECT_EQ(PValeurOddsRatio("ORE", 1e100, 17, 0, 20, 31, err), 0);
  EXPECT_EQ(PValeurOddsRatio("ORM", 1e100, 17, 0, 20, 31, err), 0.5);
  EXPECT_EQ(err, 0);
}

TEST_F(TwoSamplePValues, QuantileLimits) {
  const Donnees d{12, 5, 20, 31};
  for (const char* code : {"SCO1", "SCO1C", "HM", "TPF", "EXACT1", "EXACT2", "MID"})
    for (double alpha : {0.025, 0.975}) {
      int16_t err = 0;
      const double z = QuantileFonctionPValeur(code, d.x1, d.x2, d.n1, d.n2, alpha, err);
      ASSERT_EQ(err, 0) << code << " " << alpha;
      int16_t e = 0;
      EXPECT_NEAR(PValeurDifferenceBinomiales(code, z, d.x1, d.x2, d.n1, d.n2, e), alpha, 1e-5) << code;
    }
}

// The search asks its follower before each p-value: one that lets it run
// gives the same limit, one that stops it at its n-th question fails it there.
TEST_F(TwoSamplePValues, TheQuantileSearchAsksItsFollower) {
  const Donnees d{12, 5, 20, 31};
  for (const char* code : {"SCO1", "EXACT1", "MID"}) {
    int16_t err = 0;
    const double seule = QuantileFonctionPValeur(code, d.x1, d.x2, d.n1, d.n2, 0.025, err);
    int questions = 0;
    const double suivie = QuantileFonctionPValeur(code, d.x1, d.x2, d.n1, d.n2, 0.025, err, [&](double) {
      ++questions;
      return true;
    });
    EXPECT_EQ(suivie, seule) << code;
    EXPECT_EQ(err, 0) << code;
    ASSERT_GT(questions, 3) << code;
    int restantes = 3;
    QuantileFonctionPValeur(code, d.x1, d.x2, d.n1, d.n2, 0.025, err, [&](double) { return --restantes > 0; });
    EXPECT_EQ(err, -1) << code;
    EXPECT_EQ(restantes, 0) << code;
  }
}

}  // namespace
