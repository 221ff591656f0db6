#include "app/distributions/evaluation/discrete_quantile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "app/distributions/codes/distribution_codes.h"
#include "app/distributions/evaluation/one_component_evaluation.h"
#include "built_libraries.h"
#include "law_operations.h"

namespace {

// References: binomial sums of C(10, k)/1024 and Poisson sums written here.
struct Recherche {
  std::string code = "1B";
  double min = 0, max = 10;
  std::vector<double> p1{0, 0.5}, p2{0, 10}, p3{0, 0};
  double k1 = -7, k2 = -7, inf = -7, sup = -7;
  int16_t erreur = 99;
  double operator()(double p) {
    const QuantileDiscretTrouve t = CalculeQuantileDiscret(
        p, {code, 0, 0, 0, min, max, {{0, 1}, p1, p2, p3, {0, 0}, {0, 0}, {0, 0}, {0, 1}}, 0, 1}, min, max, 1e-10);
    k1 = t.EntierInf;
    k2 = t.EntierSup;
    inf = t.ProbaInf;
    sup = t.ProbaSup;
    return ValeurEtStatut(t.Resultat, erreur);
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
// b-th success of probability a, 1BN2 the trials. The quantiles at 1e-14 and
// 1 - 1e-14 by mpmath at 60 digits: bisection on the regularized incomplete
// gamma and beta functions (the Poisson law against 1 - p on 1 - F), for
// (0.2, 40000) sums of the terms over twelve deviations either side.
TEST_F(DiscreteQuantile, PoissonAndNegativeBinomialFromTheirStart) {
  const double ps[] = {1e-12, 1e-6, 0.01, 0.3, 0.5, 0.8, 0.999, 1 - 1e-6, 1 - 1e-12};
  struct Loi {
    const char* code;
    double a, b;
    double k[9];
    double fins[2];  // at 1e-14 and 1 - 1e-14
  };
  const Loi lois[] = {
      {"1P", 0.5, 0, {0, 0, 0, 0, 0, 1, 4, 7, 11}, {0, 13}},
      {"1P", 20, 0, {0, 3, 10, 18, 20, 24, 35, 45, 59}, {0, 63}},
      {"1P", 37.5, 0, {4, 12, 24, 34, 37, 43, 58, 70, 88}, {2, 93}},
      {"1P", 2000, 0, {1694, 1791, 1897, 1976, 2000, 2038, 2140, 2216, 2323}, {1668, 2352}},
      {"1P", 200000, 0, {196862, 197878, 198960, 199765, 200000, 200376, 201383, 202129, 203154}, {196588, 203431}},
      {"1P", 3000000, 0, {2987824, 2991770, 2995971, 2999092, 3000000, 3001458, 3005354, 3008237, 3012192}, {2986758, 3013261}},
      {"1BN1", 0.5, 1, {0, 0, 0, 0, 0, 2, 9, 19, 39}, {0, 46}},
      {"1BN1", 0.5, 2, {0, 0, 0, 1, 1, 3, 12, 23, 44}, {0, 51}},
      {"1BN1", 0.2, 4, {0, 0, 2, 10, 15, 23, 57, 94, 163}, {0, 185}},
      {"1BN2", 0.2, 4, {4, 4, 6, 14, 19, 27, 61, 98, 167}, {4, 189}},
      {"1BN1", 0.9, 4.5, {0, 0, 0, 0, 0, 1, 4, 8, 15}, {0, 17}},
      {"1BN1", 0.2, 400, {1042, 1207, 1399, 1552, 1599, 1675, 1889, 2058, 2304}, {999, 2373}},
      {"1BN1", 0.01, 3, {0, -1, 42, 189, 265, 424, 1116, 1902, 3387}, {0, 3871}},
      {"1BN1", 0.2, 40000, {153781, 155781, 157926, 159530, 159999, 160752, 162777, 164284, 166365}, {153243, 166930}},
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
    // Only 0 and 1 are the ends of the range; 1e-14 and 1 - 1e-14 have
    // their quantiles.
    EXPECT_EQ(r(0), 0);
    EXPECT_EQ(r(1e-14), l.fins[0]);
    EXPECT_EQ(r(1 - 1e-14), l.fins[1]);
    EXPECT_EQ(r.k1, l.fins[1] - 1);
    EXPECT_EQ(r(1), 1e9);
    EXPECT_EQ(r.erreur, 0);
  }
  // Trials of a fractional count s of successes are s plus a whole number of
  // failures: the quantile is such a value, k1 the one below, F at both.
  // References by mpmath at 50 digits: the sums of the failures'
  // probabilities Γ(k + s)/(Γ(s) k!) a^s (1 - a)^k, checked against the
  // regularized incomplete beta I_a(s, k + 1).
  struct Essais {
    double a, s, p, k, inf, sup;
  };
  for (const Essais& e : {Essais{0.375, 26.1, 1e-11, 27.1, 7.6245828463576300307e-12, 1.3200059052756647668e-10},
                          Essais{0.375, 26.1, 0.5, 69.1, 0.48957976896537101822, 0.52678308760440752974},
                          Essais{0.88, 8.15, 0.63, 9.15, 0.35280422552640625479, 0.69784675809123157425},
                          Essais{0.88, 8.15, 0.999, 14.15, 0.99741032765033084384, 0.9993832518555782708}}) {
    Recherche r;
    r.code = "1BN2";
    r.p1[1] = e.a;
    r.p2[1] = e.s;
    r.min = e.s;
    r.max = 1e9;
    const std::string cas = std::to_string(e.s) + " p=" + std::to_string(e.p);
    EXPECT_NEAR(r(e.p), e.k, 1e-12) << cas;
    EXPECT_NEAR(r.k1, e.k - 1, 1e-12) << cas;
    EXPECT_NEAR(r.inf / e.inf, 1, 1e-12) << cas;
    EXPECT_NEAR(r.sup / e.sup, 1, 1e-12) << cas;
    EXPECT_EQ(r.erreur, 0) << cas;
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
    const QuantileDiscretTrouve t =
        CalculeQuantileDiscret(c.p,
                               {c.code,
                                0,
                                0,
                                0,
                                c.min,
                                c.max,
                                {{0, 1}, {0, c.P1}, {0, c.P2}, {0, 0}, {0, 0}, {0, 0}, {0, c.position}, {0, c.echelle}},
                                c.c,
                                c.d},
                               c.min, c.max, 1e-10);
    const double q = t.Resultat.valeur, k1 = t.EntierInf, k2 = t.EntierSup, inf = t.ProbaInf, sup = t.ProbaSup;
    const int16_t err = t.Resultat.statut;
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
    const QuantileDiscretTrouve t =
        CalculeQuantileDiscret(c.p,
                               {c.code,
                                0,
                                0,
                                0,
                                0,
                                c.max,
                                {{0, 1}, {0, c.P1}, {0, c.P2}, {0, 0}, {0, 0}, {0, 0}, {0, c.position}, {0, c.echelle}},
                                0,
                                1},
                               0, c.max, 1e-10);
    const double q = t.Resultat.valeur, inf = t.ProbaInf, sup = t.ProbaSup;
    const int16_t err = t.Resultat.statut;
    EXPECT_EQ(q, c.attendu) << c.code << " " << c.position << " " << c.echelle << " " << c.p;
    EXPECT_EQ(err, 0) << c.code << " " << c.p;
    EXPECT_GE(sup, c.p * (1 - 1e-14)) << c.code << " " << c.p;
    EXPECT_LT(inf, c.p) << c.code << " " << c.p;
  }
}

// Moved and scaled counting laws in both far tails and the middle: c + d·k
// for the least k with F(k) >= p (d > 0; above 1/2 the least k with P(K > k)
// <= 1 - p, 1 - p exact) or the greatest k with P(K >= k) >= p (d < 0). The
// values sum each law's probabilities at 50 digits (mpmath: the Poisson and
// negative binomial terms by log-gamma, the binomial and hypergeometric ones
// by exact binomial coefficients), far beyond the quantile in each tail.
TEST(DiscreteQuantileMoved, FarTailsAgainstDirectSums) {
  REQUIERT_BIBLIOTHEQUES();
  InitialiseCodesDistributions();
  const double ps[] = {1e-300, 1e-12, 0.3, 0.5, 1 - 1e-12};
  struct Cas {
    const char* code;
    double P1, P2, P3, c, d;
    double attendu[5];
  };
  const Cas cas[] = {
      {"1P", 4, 0, 0, 1.5, 2, {1.5, 1.5, 7.5, 9.5, 51.5}},
      {"1P", 4, 0, 0, -3, 3, {-3, -3, 6, 9, 72}},
      {"1P", 4, 0, 0, 2, -1, {-223, -23, -3, -2, 2}},
      {"1P", 1000, 0, 0, 0.5, 2, {186.5, 1572.5, 1966.5, 2000.5, 2460.5}},
      {"1B", 0.3, 20, 0, 1.5, 2, {1.5, 1.5, 11.5, 13.5, 41.5}},
      {"1B", 0.3, 20, 0, 5, 3, {5, 5, 20, 23, 65}},
      {"1B", 0.3, 20, 0, 2, -1, {-18, -18, -5, -4, 2}},
      {"1BN1", 0.3, 4, 0, 1.5, 2, {1.5, 1.5, 13.5, 17.5, 203.5}},
      {"1BN1", 0.3, 4, 0, 2, -1, {-1983, -99, -9, -6, 2}},
      {"1HG", 30, 10, 12, 1.5, 3, {1.5, 1.5, 10.5, 13.5, 31.5}},
      {"1HG", 30, 10, 12, 2, -1, {-8, -8, -3, -2, 2}},
  };
  for (const Cas& t : cas) {
    for (int i = 0; i < 5; ++i) {
      const operations_loi::Valeur q = operations_loi::Q(t.code, {t.P1, t.P2, t.P3, 0, 0, t.c, t.d}, ps[i]);
      EXPECT_TRUE(q.ok) << t.code << " " << t.P1 << " c=" << t.c << " d=" << t.d << " p=" << ps[i];
      EXPECT_EQ(q.v, t.attendu[i]) << t.code << " " << t.P1 << " c=" << t.c << " d=" << t.d << " p=" << ps[i];
    }
  }
}

// A law whose values lie off the integers answers one of its values: the
// beta-negative-binomial in trials at s = 2.5 takes 2.5, 3.5, … (F(5.5) =
// 0.518219 over F(4.5) = 0.421226; at a = 6.8, b = 5.1, s = 8.5 the values
// 11.5, 18.5 and 39.5 at p = 0.25, 0.75, 0.99, mpmath sums at 50 digits of
// Γ(j + s)/(Γ(s) j!) B(a + s, b + j)/B(a, b)), the point mass at 2.5 takes
// 2.5; at a negative scale P(V >= 4) of the former is P(V >= 4.5) = 1 -
// F(3.5) = 1 - 0.298368 (its F sums two terms).
TEST(DiscreteQuantileMoved, ValuesOffTheIntegers) {
  REQUIERT_BIBLIOTHEQUES();
  InitialiseCodesDistributions();
  namespace op = operations_loi;
  EXPECT_EQ(op::Q("1BBN2", {2, 3, 2.5, 0, 0, 0, 1}, 0.5).v, 5.5);
  EXPECT_EQ(op::Q("1BBN2", {2, 3, 2.5, 0, 0, 0, 1}, 0.42).v, 4.5);
  EXPECT_EQ(op::Q("1BBN2", {2, 3, 2.5, 0, 0, 0, 1}, 0.43).v, 5.5);
  const double attendus[][2] = {{0.25, 11.5}, {0.75, 18.5}, {0.99, 39.5}};
  for (const auto& [p, k] : attendus) {
    EXPECT_EQ(op::Q("1BBN2", {6.8, 5.1, 8.5, 0, 0, 0, 1}, p).v, k) << p;
    EXPECT_EQ(op::Q("1BBN2", {6.8, 5.1, 8.5, 0, 0, 1.5, 2}, p).v, 1.5 + 2 * k) << p;
    EXPECT_EQ(op::Q("1BBN2", {6.8, 5.1, 8.5, 0, 0, 1.5, -1}, 1 - p).v, 1.5 - k) << p;
  }
  EXPECT_EQ(op::Q("1Pt", {2.5, 0, 0, 0, 0, 0, 1}, 0.75).v, 2.5);
  // The negative binomial in trials at s = 6.8, a = 0.18, moved by 1.5 and
  // scaled by 2: 1.5 + 2 (6.8 + k) for the failures' quantiles k = 8, 21, 39
  // and 69 (mpmath sums at 50 digits of Γ(k + s)/(Γ(s) k!) a^s (1 - a)^k).
  const double essais[][2] = {{0.01, 31.1}, {0.25, 57.1}, {0.75, 93.1}, {0.99, 153.1}};
  for (const auto& [p, x] : essais) EXPECT_NEAR(op::Q("1BN2", {0.18, 6.8, 0, 0, 0, 1.5, 2}, p).v, x, 1e-12) << p;
  const double F35 = op::F("1BBN2", {2, 3, 2.5, 0, 0, 0, 1}, 3.5).v;
  EXPECT_NEAR(F35, 0.29836829836829837, 1e-14);
  EXPECT_NEAR(op::F("1BBN2", {2, 3, 2.5, 0, 0, 0, -1}, -4).v, 1 - F35, 1e-14);
  EXPECT_NEAR(op::F("1BBN2", {2, 3, 2.5, 0, 0, 0, -1}, -4.5).v, 1 - F35, 1e-14);
  EXPECT_NEAR(op::F("1BBN2", {2, 3, 2.5, 0, 0, 0, -1}, -3.4).v, 1 - 0.14918414918414918, 1e-14);
  // Between values F is the step of the value below: F(4.2) = F(3.5), and
  // the binomial (0.3, 4) at 1.5 is F(1) = 0.7^4 + 4·0.3·0.7^3 = 0.6517.
  EXPECT_NEAR(op::F("1BBN2", {2, 3, 2.5, 0, 0, 0, 1}, 4.2).v, 0.29836829836829837, 1e-14);
  EXPECT_NEAR(op::F("1B", {0.3, 4, 0, 0, 0, 0, 1}, 1.5).v, 0.6517, 1e-15);
}

// A sample with ties and a negative value, -3, -3, 0.5, 4, 4, 4, 10 (F 2/7,
// 3/7, 6/7, 1 at its values, by hand): F at and between the values, moved by
// 1 and scaled by 2, and mirrored at the scale -1/2, where X = -V/2 takes
// 1.5, -0.25, -2, -5 and P(X <= x) = P(V >= -2x); the quantiles likewise.
TEST(DiscreteQuantileMoved, EmpiricalLawWithTiesAtEveryScale) {
  REQUIERT_BIBLIOTHEQUES();
  InitialiseCodesDistributions();
  namespace op = operations_loi;
  const std::vector<double> donnees{0, -3, -3, 0.5, 4, 4, 4, 10};
  const op::Parametres propre{0, 0, 0, 0, 0, 0, 1}, deplace{0, 0, 0, 0, 0, 1, 2}, miroir{0, 0, 0, 0, 0, 0, -0.5};
  const double F[][2] = {{-3.5, 0}, {-3, 2}, {0, 2}, {0.5, 3}, {3.99, 3}, {4, 6}, {9.99, 6}, {10, 7}};
  for (const auto& [x, sept] : F) {
    EXPECT_NEAR(op::F("1EL", propre, x, 1e-10, donnees).v, sept / 7, 1e-15) << x;
    EXPECT_NEAR(op::F("1EL", deplace, 1 + 2 * x, 1e-10, donnees).v, sept / 7, 1e-15) << x;
  }
  const double miroirs[][2] = {{-5.1, 0}, {-5, 1}, {-2.5, 1}, {-2, 4}, {-1, 4}, {-0.25, 5}, {0, 5}, {1.5, 7}, {2, 7}};
  for (const auto& [x, sept] : miroirs) EXPECT_NEAR(op::F("1EL", miroir, x, 1e-10, donnees).v, sept / 7, 1e-15) << x;
  const double Q[][3] = {{1e-300, -3, -5}, {0.1, -3, -5}, {0.3, 0.5, -2}, {0.5, 4, -2},
                         {0.6, 4, -0.25}, {0.9, 10, 1.5}, {0.9999999999999999, 10, 1.5}};
  for (const auto& [p, q, m] : Q) {
    EXPECT_EQ(op::Q("1EL", propre, p, 1e-10, donnees).v, q) << p;
    EXPECT_EQ(op::Q("1EL", deplace, p, 1e-10, donnees).v, 1 + 2 * q) << p;
    EXPECT_EQ(op::Q("1EL", miroir, p, 1e-10, donnees).v, m) << p;
  }
}

// Every integer-valued law moved and scaled (by 2, 3 and -1) answers a value
// of its moved law where F reaches p and the value before it does not, in
// the lower tail on F and in the upper on P(X > x) (the law mirrored, so that
// its small tail is computed directly), down to 1e-300 and up to 1 - 1e-12;
// F halfway to the next value is F at the value.
// The empirical law, whose values are the data it is given, is walked next.
TEST(DiscreteQuantileMoved, EveryIntegerLawMovedBracketsP) {
  REQUIERT_BIBLIOTHEQUES();
  InitialiseCodesDistributions();
  namespace op = operations_loi;
  struct Loi {
    const char* code;
    op::Parametres P;
    double origine;  // where its values stand off the integers
    std::vector<double> donnees = {};  // the empirical law's, from 1
  };
  // clang-format off
  const Loi lois[] = {
      {"1B", {0.3, 20, 0, 0, 0}, 0}, {"1Ber", {0.3, 0, 0, 0, 0}, 0}, {"1P", {4, 0, 0, 0, 0}, 0},
      {"1P", {60, 0, 0, 0, 0}, 0}, {"1BN1", {0.3, 4, 0, 0, 0}, 0}, {"1BN2", {0.3, 4, 0, 0, 0}, 0},
      {"1G", {0.3, 0, 0, 0, 0}, 0}, {"1L", {0.5, 0, 0, 0, 0}, 0}, {"1HG", {30, 10, 12, 0, 0}, 0},
      {"1HGNC", {20, 7, 9, 0, 2.5}, 0}, {"1HGNa", {20, 3, 7, 0, 0}, 0}, {"1HGN1", {20, 3, 7, 0, 0}, 0},
      {"1HGN2", {20, 3, 7, 0, 0}, 0}, {"1BNMax1", {0.3, 4, 0, 0, 0}, 0}, {"1BNMax2", {0.3, 4, 0, 0, 0}, 0},
      {"1BNMin", {0.3, 4, 0, 0, 0}, 0}, {"1Zi", {1.5, 10, 0, 0, 0}, 0}, {"1PTWC", {0.7, 14, 2, 3, 0}, 0},
      {"1BB", {2, 3, 20, 0, 0}, 0}, {"1BB1", {2, 3, 9, 0, 0.4}, 0}, {"1BB2", {2, 3, 9, 0, 0.4}, 0},
      {"1BB3", {2, 3, 9, 0, 0}, 0}, {"1BBN1", {2, 3, 3, 0, 0}, 0}, {"1BBN2", {2, 3, 3, 0, 0}, 0},
      {"1BBN2", {2, 3, 2.5, 0, 0}, 2.5}, {"1Pt", {2.5, 0, 0, 0, 0}, 2.5},
      {"1BN2", {0.18, 6.8, 0, 0, 0}, 6.8}, {"1PTWC", {1, 14, 2, 3, 0}, 0}, {"1Pt", {3, 0, 0, 0, 0}, 0},
      {"1EL", {0, 0, 0, 0, 0}, 0, {0, 1, 2, 2, 5, 7}},
  };
  // clang-format on
  std::set<std::string> vues;
  for (const Loi& loi : lois) vues.insert(loi.code);
  for (const Famille* f : LoisEnregistrees()) {
    const bool parcourue = !f->entiere || vues.count(std::string(f->code)) != 0;
    EXPECT_TRUE(parcourue) << f->code << " is not walked";
  }
  const double ps[] = {1e-300, 1e-12, 0.3, 0.5, 1 - 1e-12};
  const double transformations[][2] = {{1.5, 2}, {-2, 3}, {2.5, -1}};
  for (const Loi& loi : lois) {
    for (const auto& [c, d] : transformations) {
      op::Parametres P = loi.P;
      P[5] = c;
      P[6] = d;
      op::Parametres miroir = P;  // -X
      miroir[5] = -c;
      miroir[6] = -d;
      const double pas = std::fabs(d);
      // P(X > x) for x a value of X: P(-X <= -(x + |d|)).
      const auto superieure = [&](double x) { return op::F(loi.code, miroir, -(x + pas), 1e-10, loi.donnees); };
      for (const double p : ps) {
        const std::string cas = std::string(loi.code) + " P1=" + std::to_string(loi.P[0]) + " c=" +
                                std::to_string(c) + " d=" + std::to_string(d) + " p=" + std::to_string(p);
        const op::Valeur q = op::Q(loi.code, P, p, 1e-10, loi.donnees);
        if (!q.ok) {
          ADD_FAILURE() << cas << " refused";
          continue;
        }
        const double k = (q.v - c) / d, entier = k - loi.origine;
        EXPECT_NEAR(entier, std::round(entier), 1e-9) << cas << " answers " << q.v << ", off the law's values";
        // Between two values F stands at the lower one's step.
        EXPECT_EQ(op::F(loi.code, P, q.v + pas / 2, 1e-10, loi.donnees).v,
                  op::F(loi.code, P, q.v, 1e-10, loi.donnees).v)
            << cas << " between " << q.v << " and the next value";
        // The searched range ends at 1e9 (operations_loi::Q): a heavier tail
        // than that at p has its answer there, with nothing before to test.
        const bool finDuDomaine = std::fabs(k) >= 1e9 - 1;
        if (p <= 0.5) {
          const op::Valeur F = op::F(loi.code, P, q.v, 1e-10, loi.donnees),
                           avant = op::F(loi.code, P, q.v - pas, 1e-10, loi.donnees);
          EXPECT_TRUE(F.ok && avant.ok) << cas;
          EXPECT_GE(F.v, p) << cas << " at " << q.v;
          EXPECT_TRUE(finDuDomaine || avant.v < p) << cas << " at " << q.v - pas << ": " << avant.v;
        } else {
          const op::Valeur H = superieure(q.v), avant = superieure(q.v - pas);
          EXPECT_TRUE(H.ok && avant.ok) << cas;
          EXPECT_LE(H.v, 1 - p) << cas << " at " << q.v;
          EXPECT_GT(avant.v, 1 - p) << cas << " at " << q.v - pas;
        }
      }
    }
  }
}

// Laws whose single-value probabilities are not those of their steps answer
// their own values in both halves. The empirical law of the data 1, 2, 2, 5, 7
// steps to 1/5, 3/5, 4/5 and 1 at 1, 2, 5 and 7 (by hand): its quantile is the
// first datum where that covers p; moved by 1.5 and scaled by 2 it is 1.5 + 2v,
// mirrored about 2.5 it is 2.5 - v for the last datum v with P(V >= v) >= p
// (1, 4/5, 2/5, 1/5 at 1, 2, 5, 7). Play-the-winner at odds 1 with N = 14, r =
// 2, s = 3 is the beta-binomial (3, 3, 9), whose F steps through 5/182,
// 95/1001, 29/143, 49/143, 1/2, 94/143, 114/143, 906/1001, 177/182 and 1 (exact
// rationals, Python fractions); the point mass at 3 takes 3 at every p.
TEST(DiscreteQuantileMoved, OwnValuesOfTheEmpiricalPlayTheWinnerAndPointMassLaws) {
  REQUIERT_BIBLIOTHEQUES();
  InitialiseCodesDistributions();
  namespace op = operations_loi;
  const std::vector<double> donnees{0, 1, 2, 2, 5, 7};
  const double ps[] = {1e-300, 0.1, 0.3, 0.5, 0.7, 0.9, 1 - 1e-12};
  const double propres[] = {1, 1, 2, 2, 5, 7, 7}, miroirs[] = {-4.5, -4.5, -2.5, 0.5, 0.5, 1.5, 1.5};
  const double gagnant[] = {0, 2, 3, 4, 6, 7, 9};
  for (size_t i = 0; i < std::size(ps); ++i) {
    const double p = ps[i];
    EXPECT_EQ(op::Q("1EL", {0, 0, 0, 0, 0, 0, 1}, p, 1e-10, donnees).v, propres[i]) << p;
    EXPECT_EQ(op::Q("1EL", {0, 0, 0, 0, 0, 1.5, 2}, p, 1e-10, donnees).v, 1.5 + 2 * propres[i]) << p;
    EXPECT_EQ(op::Q("1EL", {0, 0, 0, 0, 0, 2.5, -1}, p, 1e-10, donnees).v, miroirs[i]) << p;
    EXPECT_EQ(op::Q("1PTWC", {1, 14, 2, 3, 0, 0, 1}, p).v, gagnant[i]) << p;
    EXPECT_EQ(op::Q("1PTWC", {1, 14, 2, 3, 0, -2, 3}, p).v, -2 + 3 * gagnant[i]) << p;
    EXPECT_EQ(op::Q("1Pt", {3, 0, 0, 0, 0, 0, 1}, p).v, 3) << p;
    EXPECT_EQ(op::Q("1Pt", {3, 0, 0, 0, 0, 1.5, 2}, p).v, 7.5) << p;
  }
  // Non-whole data 1.5, 2.2, 2.2, 5.7, 7.1 (F 1/5, 3/5, 4/5, 1 at 1.5, 2.2,
  // 5.7, 7.1, by hand): the quantile is a datum too, 1.5 + 2v moved, and 2.5
  // - v mirrored, for the last datum v with P(V >= v) >= p (1, 4/5, 2/5, 1/5).
  const std::vector<double> fractionnaires{0, 1.5, 2.2, 2.2, 5.7, 7.1};
  const double lesDonnees[] = {1.5, 1.5, 2.2, 2.2, 5.7, 7.1, 7.1}, leurMiroir[] = {-4.6, -4.6, -3.2, 0.3, 0.3, 1, 1};
  for (size_t i = 0; i < std::size(ps); ++i) {
    const double p = ps[i];
    EXPECT_EQ(op::Q("1EL", {0, 0, 0, 0, 0, 0, 1}, p, 1e-10, fractionnaires).v, lesDonnees[i]) << p;
    EXPECT_EQ(op::Q("1EL", {0, 0, 0, 0, 0, 1.5, 2}, p, 1e-10, fractionnaires).v, 1.5 + 2 * lesDonnees[i]) << p;
    EXPECT_NEAR(op::Q("1EL", {0, 0, 0, 0, 0, 2.5, -1}, p, 1e-10, fractionnaires).v, leurMiroir[i], 1e-15) << p;
  }
  // P(2.5 - V <= 0.8) = P(V >= 1.7) = 4/5.
  EXPECT_NEAR(op::F("1EL", {0, 0, 0, 0, 0, 2.5, -1}, 0.8, 1e-10, fractionnaires).v, 0.8, 1e-15);
  // At r = s = 0 half the mass lies at each end, 0 and N - r - s = 10, and
  // none between.
  for (const auto& [c, d, p, x] : std::vector<std::tuple<double, double, double, double>>{
           {0, 1, 1e-300, 0}, {0, 1, 0.3, 0}, {0, 1, 0.7, 10}, {1.5, 2, 0.7, 21.5}, {2.5, -1, 0.3, -7.5},
           {2.5, -1, 0.7, 2.5}})
    EXPECT_EQ(op::Q("1PTWC", {1, 10, 0, 0, 0, c, d}, p).v, x) << c << " " << d << " " << p;
  // F at the steps against the rationals.
  const double F[] = {5.0 / 182, 95.0 / 1001, 29.0 / 143, 49.0 / 143, 0.5, 94.0 / 143, 114.0 / 143, 906.0 / 1001,
                      177.0 / 182, 1};
  for (int k = 0; k <= 9; ++k) EXPECT_NEAR(op::F("1PTWC", {1, 14, 2, 3, 0, 0, 1}, k).v, F[k], 1e-14) << k;
}

