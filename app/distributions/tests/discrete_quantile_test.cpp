#include "app/distributions/evaluation/discrete_quantile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "app/distributions/codes/distribution_codes.h"
#include "app/distributions/evaluation/one_component_evaluation.h"
#include "built_libraries.h"

namespace {

// References: binomial sums of C(10, k)/1024 and Poisson sums written here.
struct Recherche {
  std::string code = "1B";
  double min = 0, max = 10;
  std::vector<double> p1{0, 0.5}, p2{0, 10}, p3{0, 0};
  double k1 = -7, k2 = -7, inf = -7, sup = -7;
  int16_t erreur = 99;
  double operator()(double p) {
    return ValeurEtStatut(CalculeQuantileDiscret(p, k1, k2, inf, sup, code, 0, 0, 0, min, max, min, max, {0, 1}, p1, p2,
                                                 p3, {0, 0}, {0, 0}, {0, 0}, {0, 1}, 0, 1, 1e-10),
                          erreur);
  }
};

class DiscreteQuantile : public ::testing::Test {
 protected:
  void SetUp() override {
    REQUIERT_BIBLIOTHEQUES();
    InitialiseCodesDistributions();
  }
};

TEST_F(DiscreteQuantile, BinomialRows) {
  struct Cas {
    double p, k1, k2, inf, sup;
    int16_t erreur;
  };
  const std::vector<Cas> cas = {
      {0.5, 4, 5, 386.0 / 1024, 638.0 / 1024, 0},
      {0.3769, 3, 4, 176.0 / 1024, 386.0 / 1024, 0},  // just below F(4) and just above
      {0.377, 4, 5, 386.0 / 1024, 638.0 / 1024, 0},
      {0.0009, 0, 0, 1.0 / 1024, 0, 0},                    // the mass at 0 covers p
      {0.9995, 9, 10, 1023.0 / 1024, 1, 0},
      {0, 0, 0, 1.0 / 1024, 0, 0},
      {1, 9, 10, 1023.0 / 1024, 1, 0},
  };
  for (const auto& t : cas) {
    Recherche r;
    EXPECT_EQ(r(t.p), t.k2) << t.p;
    EXPECT_EQ(r.k1, t.k1) << t.p;
    EXPECT_NEAR(r.inf, t.inf, 1e-14) << t.p;
    EXPECT_NEAR(r.sup, t.sup, 1e-14) << t.p;
    EXPECT_EQ(r.erreur, t.erreur) << t.p;
  }
  Recherche r;
  EXPECT_EQ(r(1.5), 0);
  EXPECT_EQ(r.erreur, -1);
  EXPECT_EQ(r(-0.1), 0);
  EXPECT_EQ(r.erreur, -1);
  // All the mass at the lower end of the range.
  Recherche point;
  point.p1[1] = 0;
  for (double p : {1e-6, 0.5, 0.999}) {
    EXPECT_EQ(point(p), 0) << p;
    EXPECT_EQ(point.erreur, 0);
  }
  // A code without probabilities: the search fails rather than search on.
  Recherche faux;
  faux.code = "1zz";
  EXPECT_EQ(faux(0.5), 0);
  EXPECT_EQ(faux.erreur, -1);
}

TEST_F(DiscreteQuantile, PoissonOverAWideRange) {
  const double l = 37.5;
  for (double p : {0.01, 0.3, 0.5, 0.9, 0.999}) {
    double F = 0;
    int k = -1;
    while (F < p) {
      ++k;
      F += std::exp(-l + k * std::log(l) - std::lgamma(k + 1.0));
    }
    Recherche r;
    r.code = "1P";
    r.p1[1] = l;
    r.max = 1000;
    EXPECT_EQ(r(p), k) << p;
    EXPECT_NEAR(r.sup, F, 1e-12) << p;
    EXPECT_LT(r.inf, p) << p;
  }
}

// Quantiles over 0 … 1e9, the probe's support, where the search starts near
// the quantile. References: smallest k with F(k) >= p from long double sums of
// the probabilities, recurred both ways from the mode (mode term from lgammal),
// lower sums for p <= 1/2 and upper sums against 1 - p above; every p lies at
// least 1e-5 of itself (of 1 - p above 1/2) from a step, except the exact step
// F(1) = 1/2 of the (2, 1/2) law, taken by hand. -1: p = 1e-6 is on the step
// F(0) = 0.01^3 of the (3, 0.01) law, left out. 1BN1 counts failures before the
// b-th success of probability a, 1BN2 the trials.
TEST_F(DiscreteQuantile, PoissonAndNegativeBinomialFromTheirStart) {
  const double ps[] = {1e-12, 1e-6, 0.01, 0.3, 0.5, 0.8, 0.999, 1 - 1e-6, 1 - 1e-12};
  struct Loi {
    const char* code;
    double a, b;
    double k[9];
  };
  const Loi lois[] = {
      {"1P", 0.5, 0, {0, 0, 0, 0, 0, 1, 4, 7, 11}},
      {"1P", 20, 0, {0, 3, 10, 18, 20, 24, 35, 45, 59}},
      {"1P", 37.5, 0, {4, 12, 24, 34, 37, 43, 58, 70, 88}},
      {"1P", 2000, 0, {1694, 1791, 1897, 1976, 2000, 2038, 2140, 2216, 2323}},
      {"1P", 200000, 0, {196862, 197878, 198960, 199765, 200000, 200376, 201383, 202129, 203154}},
      {"1P", 3000000, 0, {2987824, 2991770, 2995971, 2999092, 3000000, 3001458, 3005354, 3008237, 3012192}},
      {"1BN1", 0.5, 1, {0, 0, 0, 0, 0, 2, 9, 19, 39}},
      {"1BN1", 0.5, 2, {0, 0, 0, 1, 1, 3, 12, 23, 44}},
      {"1BN1", 0.2, 4, {0, 0, 2, 10, 15, 23, 57, 94, 163}},
      {"1BN2", 0.2, 4, {4, 4, 6, 14, 19, 27, 61, 98, 167}},
      {"1BN1", 0.9, 4.5, {0, 0, 0, 0, 0, 1, 4, 8, 15}},
      {"1BN1", 0.2, 400, {1042, 1207, 1399, 1552, 1599, 1675, 1889, 2058, 2304}},
      {"1BN1", 0.01, 3, {0, -1, 42, 189, 265, 424, 1116, 1902, 3387}},
      {"1BN1", 0.2, 40000, {153781, 155781, 157926, 159530, 159999, 160752, 162777, 164284, 166365}},
  };
  for (const Loi& l : lois) {
    Recherche r;
    r.code = l.code;
    r.p1[1] = l.a;
    r.p2[1] = l.b;
    r.max = 1e9;
    for (int i = 0; i < 9; ++i) {
      if (l.k[i] < 0) continue;
      const std::string cas = r.code + " " + std::to_string(l.a) + " " + std::to_string(l.b) + " p=" +
                              std::to_string(ps[i]);
      EXPECT_EQ(r(ps[i]), l.k[i]) << cas;
      EXPECT_EQ(r.erreur, 0) << cas;
      if (l.k[i] > 0) {
        EXPECT_EQ(r.k1, l.k[i] - 1) << cas;
        EXPECT_LT(r.inf, ps[i]) << cas;
        EXPECT_GE(r.sup, ps[i]) << cas;
      }
    }
    // The ends: no search below 1e-13 or above 1 - 1e-13.
    EXPECT_EQ(r(0), 0);
    EXPECT_EQ(r(1e-14), 0);
    EXPECT_EQ(r(1 - 1e-14), 1e9);
    EXPECT_EQ(r.k1, 1e9 - 1);
    EXPECT_EQ(r(1), 1e9);
    EXPECT_EQ(r.erreur, 0);
  }
  // Trials of a fractional count of successes: the support starts at a
  // fraction, the points tried and the quantile stay integers.
  for (const auto& [a, b, p] : std::vector<std::tuple<double, double, double>>{
           {0.375, 26.1, 1e-11}, {0.375, 26.1, 0.5}, {0.88, 8.15, 0.63}, {0.88, 8.15, 0.999}}) {
    Recherche r;
    r.code = "1BN2";
    r.p1[1] = a;
    r.p2[1] = b;
    r.min = b;
    r.max = 1e9;
    const double k = r(p);
    EXPECT_EQ(k, std::floor(k)) << b << " " << p;
    EXPECT_EQ(r.k1, k - 1) << b << " " << p;
    EXPECT_LT(r.inf, p) << b << " " << p;
    EXPECT_GE(r.sup, p) << b << " " << p;
    EXPECT_EQ(r.erreur, 0) << b << " " << p;
  }
  // Parameters outside the law: the search fails as before, flag -1.
  for (const auto& [code, a, b] : std::vector<std::tuple<std::string, double, double>>{
           {"1P", -1, 0}, {"1BN1", 1.5, 4}, {"1BN1", 0, 4}, {"1BN1", 0.3, 0}}) {
    Recherche r;
    r.code = code;
    r.p1[1] = a;
    r.p2[1] = b;
    r.max = 1e9;
    r(0.5);
    EXPECT_EQ(r.erreur, -1) << code << " " << a;
  }
}

// The binomial (a the probability, b the trials) and hypergeometric (a the
// population, b the sample, c the marked units) laws over their supports,
// where the search starts near the quantile. References: smallest k with
// F(k) >= p from exact rational sums of the probabilities (Python fractions);
// -1 where p lies within 1e-5 of itself (of 1 - p above 1/2) of a step.
TEST_F(DiscreteQuantile, BinomialAndHypergeometricFromTheirStart) {
  const double ps[] = {1e-12, 1e-6, 0.01, 0.3, 0.5, 0.8, 0.999, 1 - 1e-6, 1 - 1e-12};
  struct Loi {
    const char* code;
    double a, b, c, min, max;
    double k[9];
  };
  const Loi lois[] = {
      {"1B", 0.3, 20, 0, 0, 20, {0, 0, 2, 5, 6, 8, 13, 16, 20}},
      {"1B", 0.5, 1000, 0, 0, 1000, {389, 425, 463, 492, 500, 513, 549, 575, 611}},
      {"1B", 0.01, 3000, 0, 0, 3000, {1, 8, 18, 27, 30, 35, 48, 59, 76}},
      {"1B", 0.999, 300, 0, 0, 300, {290, 295, 298, 300, 300, 300, 300, 300, 300}},
      {"1HG", 30, 10, 12, 0, 10, {0, 0, 1, 3, 4, 5, 8, 10, 10}},
      {"1HG", 1000, 400, 100, 0, 100, {10, 19, 29, 38, 40, 44, 55, 62, 73}},
      {"1HG", 20000, 3000, 9000, 0, 3000, {1174, 1231, 1292, 1337, 1350, 1371, 1428, 1470, 1527}},
      {"1HG", 50, 45, 40, 35, 40, {35, 35, 35, 35, 36, 37, 39, 40, 40}},
  };
  for (const Loi& l : lois) {
    Recherche r;
    r.code = l.code;
    r.p1[1] = l.a;
    r.p2[1] = l.b;
    r.p3[1] = l.c;
    r.min = l.min;
    r.max = l.max;
    for (int i = 0; i < 9; ++i) {
      const std::string cas = r.code + " " + std::to_string(l.a) + " " + std::to_string(l.b) + " p=" +
                              std::to_string(ps[i]);
      EXPECT_EQ(r(ps[i]), l.k[i]) << cas;
      EXPECT_EQ(r.erreur, 0) << cas;
      if (l.k[i] > l.min) {
        EXPECT_EQ(r.k1, l.k[i] - 1) << cas;
        EXPECT_LT(r.inf, ps[i]) << cas;
        EXPECT_GE(r.sup, ps[i]) << cas;
      }
    }
  }
}

// Laws of a few values over a dense table of p, both tails and the ends:
// references from whole counts, C(10, k) over 2^10 and C(12, k)·C(18, 10 − k)
// over C(30, 10), exact in doubles; p within 1e-9 of a step is left out. The
// bounds returned are the distribution function's own values at k1 and k2.
TEST_F(DiscreteQuantile, FewValuesOverADenseTable) {
  struct Loi {
    const char* code;
    double a, b, c;
    std::vector<double> comptes;  // the whole counts of the probabilities, in order
  };
  const auto choix = [](double n, double k) {
    double r = 1;
    for (double i = 1; i <= k; ++i) r = r * (n - k + i) / i;
    return r;
  };
  Loi binomiale{"1B", 0.5, 10, 0, {}}, hypergeometrique{"1HG", 30, 10, 12, {}};
  for (double k = 0; k <= 10; ++k) {
    binomiale.comptes.push_back(choix(10, k));
    hypergeometrique.comptes.push_back(choix(12, k) * choix(18, 10 - k));
  }
  std::vector<double> ps = {1e-11, 1e-9, 1e-7, 1e-5, 1 - 1e-5, 1 - 1e-7, 1 - 1e-9, 1 - 1e-11};
  for (int i = 0; i < 4000; ++i) ps.push_back((i + 0.5) / 4000);
  for (const Loi* l : {&binomiale, &hypergeometrique}) {
    double total = 0;
    for (double c : l->comptes) total += c;
    Recherche r;
    r.code = l->code;
    r.p1[1] = l->a;
    r.p2[1] = l->b;
    r.p3[1] = l->c;
    for (double p : ps) {
      double somme = 0;
      int k = -1;
      while (somme < p * total) somme += l->comptes[++k];
      if (std::fabs(somme - p * total) < 1e-9 * total || std::fabs(somme - l->comptes[k] - p * total) < 1e-9 * total)
        continue;
      const std::string cas = r.code + " p=" + std::to_string(p);
      ASSERT_EQ(r(p), k) << cas;
      EXPECT_EQ(r.erreur, 0) << cas;
      EXPECT_EQ(r.k1, k > 0 ? k - 1 : 0) << cas;
      int16_t e = 0;
      EXPECT_EQ(r.inf,
                ValeurEtStatut(RepartitionDistribution(r.code, 0, 0, 0, r.k1, l->a, l->b, l->c, 0, 0, 0, 1, 1e-10), e))
          << cas;
      EXPECT_EQ(r.sup, k > 0 ? ValeurEtStatut(
                                   RepartitionDistribution(r.code, 0, 0, 0, k, l->a, l->b, l->c, 0, 0, 0, 1, 1e-10), e)
                             : 0)
          << cas;
    }
  }
}

// p on a step: the distribution function's own F(k) and the double below it
// answer k, with k1 = k − 1 and F(k) itself returned, at the bottom of the
// support (k1 = k2 = the bottom, upper value 0), inside it and where the
// probability of the top decides. The search sums single-value probabilities
// that round apart from F(k) by an ulp or so. References: F(k) from exact
// rational sums (Python fractions; the Poisson terms with e^-4 by mpmath at 50
// digits), rounded to double; F(k) as computed lies within a few ulps of it,
// and F(k − 1), F(k + 1) lie far off. 1BN1 counts failures before the b-th
// success of probability a; 1HG is (population, sample, marked units).
TEST_F(DiscreteQuantile, PAtAStepAnswersItsInteger) {
  struct Cas {
    const char* code;
    double a, b, c, max, k, exact;
  };
  const Cas cas[] = {
      {"1B", 0.5, 10, 0, 10, 0, 0.0009765625},  // 1/1024
      {"1B", 0.5, 10, 0, 10, 4, 0.376953125},   // 386/1024
      {"1B", 0.5, 10, 0, 10, 9, 0.9990234375},  // 1023/1024
      {"1B", 0.3, 20, 0, 20, 0, 0.00079792266297612},
      {"1B", 0.3, 20, 0, 20, 4, 0.23750777887760163},
      {"1B", 0.3, 20, 0, 20, 15, 0.9999944497469218},
      {"1P", 4, 0, 0, 1e9, 0, 0.01831563888873418},
      {"1P", 4, 0, 0, 1e9, 3, 0.43347012036670896},
      {"1P", 4, 0, 0, 1e9, 9, 0.9918677572030662},
      {"1BN1", 0.5, 2, 0, 1e9, 0, 0.25},
      {"1BN1", 0.5, 2, 0, 1e9, 1, 0.5},
      {"1BN1", 0.5, 2, 0, 1e9, 5, 0.9375},
      {"1BN1", 0.2, 4, 0, 1e9, 0, 0.0016},
      {"1BN1", 0.2, 4, 0, 1e9, 10, 0.30181011636224},
      {"1BN1", 0.2, 4, 0, 1e9, 30, 0.929993995602396},
      {"1HG", 100, 50, 3, 3, 0, 0.12121212121212122},  // 4/33
      {"1HG", 100, 50, 3, 3, 1, 0.5},
      {"1HG", 100, 50, 3, 3, 2, 0.8787878787878788},  // 29/33
      {"1HG", 30, 10, 12, 10, 0, 0.0014564146498179482},
      {"1HG", 30, 10, 12, 10, 3, 0.3500249875062469},
      {"1HG", 30, 10, 12, 10, 8, 0.9998660010654014},
  };
  for (const Cas& t : cas) {
    int16_t e = 0;
    const auto F = [&](double k) {
      return ValeurEtStatut(RepartitionDistribution(t.code, 0, 0, 0, k, t.a, t.b, t.c, 0, 0, 0, 1, 1e-10), e);
    };
    const double Fk = F(t.k);
    const std::string loi = std::string(t.code) + " " + std::to_string(t.a) + " " + std::to_string(t.b) + " k=" +
                            std::to_string(t.k);
    ASSERT_NEAR(Fk, t.exact, 1e-14 * t.exact) << loi;
    for (double p : {Fk, std::nextafter(Fk, 0.0)}) {
      Recherche r;
      r.code = t.code;
      r.p1[1] = t.a;
      r.p2[1] = t.b;
      r.p3[1] = t.c;
      r.max = t.max;
      const std::string cas = loi + " p=" + std::to_string(p) + (p == Fk ? "" : " less an ulp");
      EXPECT_EQ(r(p), t.k) << cas;
      EXPECT_EQ(r.erreur, 0) << cas;
      if (t.k > 0) {
        EXPECT_EQ(r.k1, t.k - 1) << cas;
        EXPECT_EQ(r.inf, F(t.k - 1)) << cas;
        EXPECT_EQ(r.sup, Fk) << cas;
      } else {
        EXPECT_EQ(r.k1, 0) << cas;
        EXPECT_EQ(r.inf, Fk) << cas;
        EXPECT_EQ(r.sup, 0) << cas;
      }
    }
  }
}

TEST_F(DiscreteQuantile, OneComponentWrapper) {
  double inf = 0, sup = 0;
  int16_t erreur = 99;
  EXPECT_EQ(ValeurEtStatut(QuantileDiscretDistribution(0.5, inf, sup, "1B", 0, 10, 0.5, 10, 0, 0, 0, 1e-10), erreur),
            5);
  EXPECT_NEAR(inf, 0.376953125, 1e-14);
  EXPECT_NEAR(sup, 0.623046875, 1e-14);
  EXPECT_EQ(erreur, 0);
}

}  // namespace

// A law moved or scaled, by its component or by the call, answers the values
// c + d·k of its own integers k: for Poisson(4), F(2) = 0.2381, F(3) = 0.4335,
// F(4) = 0.6288 and P(0) = 0.0183; for Bin(10, 0.3) the median is 3; the
// Bernoulli law of 0.3 has F(0) = 0.7. The range searched is the law's own.
TEST(DiscreteQuantileMoved, AnswersTheSupportPointOfTheMovedLaw) {
  REQUIERT_BIBLIOTHEQUES();
  InitialiseCodesDistributions();
  struct Cas {
    const char* code;
    double P1, P2, min, max, position, echelle, c, d, p, k2, k1;
  };
  const Cas cas[] = {
      {"1P", 4, 0, 0, 1e9, 0, 2, 0, 1, 0.3, 6, 4},     {"1P", 4, 0, 0, 1e9, 1, 3, 0, 1, 0.5, 13, 10},
      {"1P", 4, 0, 0, 1e9, 5, 1, 0, 1, 0.01, 5, 5},    {"1P", 4, 0, 0, 1e9, 0, 0, 5, 2, 0.5, 13, 11},
      {"1B", 0.3, 10, 0, 10, 5, 1, 0, 1, 0.5, 8, 7},   {"1Ber", 0.3, 0, 0, 1, 1.5, 2, 0, 1, 0.5, 1.5, 1.5},
      {"1Ber", 0.3, 0, 0, 1, 1.5, 2, 0, 1, 0.8, 3.5, 1.5},
  };
  for (const Cas& c : cas) {
    double k1 = -7, k2 = -7, inf = -7, sup = -7;
    int16_t err = 99;
    const double q = ValeurEtStatut(
        CalculeQuantileDiscret(c.p, k1, k2, inf, sup, c.code, 0, 0, 0, c.min, c.max, c.min, c.max, {0, 1}, {0, c.P1},
                               {0, c.P2}, {0, 0}, {0, 0}, {0, 0}, {0, c.position}, {0, c.echelle}, c.c, c.d, 1e-10),
        err);
    EXPECT_EQ(q, c.k2) << c.code << " " << c.p;
    EXPECT_EQ(k2, c.k2) << c.code << " " << c.p;
    EXPECT_EQ(k1, c.k1) << c.code << " " << c.p;
    EXPECT_EQ(err, 0) << c.code << " " << c.p;
    if (k1 < k2) {
      EXPECT_LT(inf, c.p) << c.code;
    }
    EXPECT_GE(k1 < k2 ? sup : inf, c.p) << c.code;
  }
}

// Scaled by a negative d the law takes c + d·k, falling in k, and its quantile
// at p is c + d·k for the least k with P(K > k) < p: the least x with P(X <=
// x) >= p. Values by summing the probabilities at 40 digits (mpmath); the
// Bernoulli law at p = 0.3 lands on the step P(K >= 1) = 0.3 itself.
TEST(DiscreteQuantileMoved, NegativeScaleAnswersTheLeastValueReachingP) {
  REQUIERT_BIBLIOTHEQUES();
  InitialiseCodesDistributions();
  struct Cas {
    const char* code;
    double P1, P2, max, position, echelle, p, attendu;
  };
  const Cas cas[] = {
      {"1P", 4, 0, 1e9, 0, -1, 0.01, -9},   {"1P", 4, 0, 1e9, 0, -1, 0.5, -4},  {"1P", 4, 0, 1e9, 0, -1, 0.99, 0},
      {"1P", 4, 0, 1e9, 3, -2, 1e-12, -47}, {"1P", 4, 0, 1e9, 3, -2, 0.7, -3},  {"1B", 0.3, 10, 10, 0, -1, 0.3, -4},
      {"1B", 0.3, 10, 10, 3, -2, 0.01, -11}, {"1Ber", 0.3, 0, 1, 0, -1, 0.3, -1}, {"1Ber", 0.3, 0, 1, 0, -1, 0.31, 0},
      // Below 1e-16, where 1 - p is 1: P(K >= 44) = 2.34e-30 for Poisson(4),
      // P(K >= 225) = 4.30e-300, and P(K >= 224) = 1.07e-30 for the maximum
      // negative binomial (0.3, 4) (mpmath's regularized gammainc and betainc).
      {"1P", 4, 0, 1e9, 3, -2, 1e-30, -85}, {"1P", 4, 0, 1e9, 0, -1, 1e-300, -225},
      {"1BNMax2", 0.3, 4, 1e9, 0, -1, 1e-30, -224},
  };
  for (const Cas& c : cas) {
    double k1 = -7, k2 = -7, inf = -7, sup = -7;
    int16_t err = 99;
    const double q = ValeurEtStatut(
        CalculeQuantileDiscret(c.p, k1, k2, inf, sup, c.code, 0, 0, 0, 0, c.max, 0, c.max, {0, 1}, {0, c.P1}, {0, c.P2},
                               {0, 0}, {0, 0}, {0, 0}, {0, c.position}, {0, c.echelle}, 0, 1, 1e-10),
        err);
    EXPECT_EQ(q, c.attendu) << c.code << " " << c.position << " " << c.echelle << " " << c.p;
    EXPECT_EQ(err, 0) << c.code << " " << c.p;
    EXPECT_GE(sup, c.p * (1 - 1e-14)) << c.code << " " << c.p;
    EXPECT_LT(inf, c.p) << c.code << " " << c.p;
  }
}
