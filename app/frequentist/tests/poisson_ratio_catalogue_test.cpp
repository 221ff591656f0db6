/*
 * Checks the limits for the ratio of two Poisson rates, and for the first count's share of both
 * counts, against reference values, closed forms and symmetries. Given the total, the first count
 * is binomial, so limits p for 5 of 10 become ratio limits p/(1 - p), scaled by the exposures. A
 * helper runs a numbered method; other tests call the single-limit functions by letter code or
 * read the formatted lists. Texts follow the global Langue, which must be set before the call
 * being checked.
 */
#include "app/frequentist/poisson_ratio_catalogue.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "app/distributions/codes/distribution_codes.h"
#include "app/distributions/tests/built_libraries.h"
#include "app/frequentist/casella_bindings.h"
#include "app/frequentist/tests/catalogue_fixture.h"
#include "app/texts/interface_words.h"

namespace {

namespace fs = std::filesystem;

using Resultat = ResultatIntervalle<>;

Resultat Rapport(int16_t method, double x1, double t1, double x2, double t2, int16_t side = 2) {
  Resultat r;
  // The library can write to indicator and reference, so each call gets fresh ones and nothing
  // carries over from one method to the next.
  int16_t indicator = 5;
  double reference = 0;
  r.code = IntervalleRapportPoisson(indicator, reference, method, x1, t1, x2, t2, 0.025, side, r.label, r.lower,
                                    r.upper, r.errLower, r.errUpper);
  return r;
}

class PoissonRatioCatalogue : public CatalogueCasellaTest {};

TEST_F(PoissonRatioCatalogue, FiveEventsEach) {
  // R 4.2: qbeta mapped by p/(1 - p), poisson.test, the closed forms, and the
  // brute-force Blaker limits of 5 of 10 mapped.
  struct Cas {
    int16_t method;
    double lower, upper;
  };
  for (const Cas& c : std::vector<Cas>{{1, 0.2878776, 3.4736991},
                                       {2, 0.2690492, 3.7167919},
                                       {5, 0.2301425, 4.3451346},
                                       {9, 0.3066946, 3.2605724},
                                       {16, 0.2895029, 3.4541972},
                                       {17, 0.2860762, 3.4955721}}) {
    for (double t2 : {1.0, 2.0}) {
      const Resultat r = Rapport(c.method, 5, 1, 5, t2);
      EXPECT_EQ(r.code, 0) << c.method;
      // The ratio is (x1/t1)/(x2/t2), so doubling t2 doubles both limits; the tolerance grows with
      // them.
      EXPECT_NEAR(r.lower, c.lower * t2, 1e-6 * t2) << c.method << " " << t2;
      EXPECT_NEAR(r.upper, c.upper * t2, 1e-6 * t2) << c.method << " " << t2;
      EXPECT_EQ(r.errLower + r.errUpper, 0) << c.method;
    }
  }
  // 2/5.5 is 1/5.5 + 1/5.5, each count raised by 1/2: exp(-1.96·0.603) = 0.3067. The next check
  // uses the raw counts, 1/5 + 1/5 = 0.4.
  EXPECT_NEAR(Rapport(9, 5, 1, 5, 1).lower, std::exp(-z * std::sqrt(2 / 5.5)), 1e-12);
  EXPECT_NEAR(Rapport(16, 5, 1, 5, 1).upper, std::exp(z * std::sqrt(0.4)), 1e-12);
  const Resultat uniforme = Rapport(2, 5, 1, 5, 1);
  // With equal counts and exposures, swapping the samples turns the ratio into its inverse, so the
  // two limits must be reciprocals: 0.26905·3.71679 = 1.
  EXPECT_NEAR(uniforme.lower * uniforme.upper, 1, 1e-8);
  // Every method doubles with the second exposure.
  for (int16_t method = 1; method <= 18; ++method) {
    const Resultat a = Rapport(method, 4, 1, 7, 1), b = Rapport(method, 4, 1, 7, 2);
    // The 1 + a.lower factor makes the tolerance relative for large limits and absolute for those
    // near 0.
    EXPECT_NEAR(b.lower, 2 * a.lower, 1e-7 * (1 + a.lower)) << method;
    EXPECT_NEAR(b.upper, 2 * a.upper, 1e-7 * (1 + a.upper)) << method;
  }
}

TEST_F(PoissonRatioCatalogue, ZeroCounts) {
  for (const char* code : {"LO", "AN", "SO"}) {
    int16_t indicator = 3, err = 0;
    double reference = 0;
    // After the code and a setting come exposure then count for each sample, the reverse of the
    // helper's order: here 0 events against 6. With the setting at -1 the limits stay finite
    // despite the zero.
    const double l = LimiteRapportPoisson(indicator, reference, code, -1, 1, 0, 1, 6, 0.025, err);
    const double u = LimiteRapportPoisson(indicator, reference, code, -1, 1, 0, 1, 6, 0.975, err);
    EXPECT_EQ(err, 0) << code;
    EXPECT_EQ(indicator, 0);
    EXPECT_TRUE(std::isfinite(l) && std::isfinite(u) && l < u) << code;
    // Cleared so that the flag read below comes from this call alone, now with the setting at 0.
    // The result for SO is left unchecked.
    err = 0;
    LimiteRapportPoisson(indicator, reference, code, 0, 1, 0, 1, 6, 0.975, err);
    if (std::string(code) != "SO") {
      EXPECT_EQ(err, -1) << code;
    }
  }
  const std::vector<std::string> l = Lignes(ListeIntervallesRapportPoisson(0, 1, 6, 1, 0.025, 2, 3));
  ASSERT_EQ(l.size(), 18u);
  EXPECT_EQ(l[12], " /  Logit");
  EXPECT_EQ(l[15], " /  Normal approximation");
  int16_t indicator = 0, err = 0;
  double reference = 0;
  // An unknown code gives 0 with the flag clear, so a caller cannot tell it from a real limit of
  // 0.
  EXPECT_EQ(LimiteRapportPoisson(indicator, reference, "XX", 0, 1, 2, 1, 6, 0.975, err), 0);
  EXPECT_EQ(err, 0);
}

TEST_F(PoissonRatioCatalogue, ListsAndMenu) {
  std::vector<std::string> labels;
  ListeMethodesRapportPoisson(labels);
  // One string more than the 30 slots: entry 0 is a spare, so that the index equals the method
  // number.
  ASSERT_EQ(labels.size(), 31u);
  for (int k = 1; k <= 18; ++k) EXPECT_FALSE(labels[k].empty()) << k;
  for (int k = 19; k <= 30; ++k) EXPECT_TRUE(labels[k].empty()) << k;
  EXPECT_EQ(labels[7], "conditional 'mid-p'");
  for (const std::string& line : Lignes(ListeIntervallesRapportPoisson(5, 1, 5, 1, 0.025, 0, 3)))
    EXPECT_EQ(line.substr(0, 4), " [0,") << line;
  for (const std::string& line : Lignes(ListeIntervallesRapportPoisson(5, 1, 5, 1, 0.025, 1, 3)))
    EXPECT_NE(line.find(",inf]  "), std::string::npos) << line;
  // An empty slot raises the flag here, whereas in the single-rate catalogue it shows only by its
  // missing label and its limits.
  const Resultat vide = Rapport(19, 5, 1, 5, 1);
  EXPECT_EQ(vide.label, "");
  EXPECT_EQ(vide.errLower, -1);
  EXPECT_EQ(vide.lower, -7);
  Langue = 0;
  EXPECT_EQ(Rapport(9, 5, 1, 5, 1).label, "log-linéaire");
  EXPECT_EQ(MotInfini, "infini");
}

TEST_F(PoissonRatioCatalogue, ShareOfTheFirstCount) {
  // Clopper-Pearson and Jeffreys limits of 3 of 10 (R's binom.test, qbeta),
  // whatever the second exposure.
  for (double t2 : {1.0, 3.0}) {
    const std::vector<std::string> l = Lignes(ListeIntervallesPartPoisson(3, 1, 7, t2, 0.025, 2, 7));
    ASSERT_EQ(l.size(), 17u);
    EXPECT_EQ(l[4], "   [0.0667395,0.6524529]  'exact including'") << t2;
    EXPECT_EQ(l[0], "   [0.0926946,0.6058183]  Bayes prior gamma(1/2,0) - gamma(1/2,0) [Jeffreys]") << t2;
  }
  int16_t err = 0;
  // Only the second exposure differs, 3 against 1: the share concerns the counts alone, so the
  // limit must not move.
  EXPECT_NEAR(LimitePartPoisson("LL", 1, 3, 3, 7, 0.975, err), LimitePartPoisson("LL", 1, 3, 1, 7, 0.975, err),
              1e-12);
  // No event in the first count.
  const std::vector<std::string> l = Lignes(ListeIntervallesPartPoisson(0, 1, 7, 1, 0.025, 2, 6));
  // These three methods fail at a share of 0 and print a slash in place of limits.
  for (int j : {13, 14, 16}) EXPECT_EQ(l[j].substr(0, 5), "   / ") << l[j];
  err = 0;
  // The angle for a share of 0 is 0, and the step is 1.96/(2·2.646) = 0.370 with 0 + 7 = 7 events;
  // its squared sine is 0.131. Squaring drops the sign, so this lower limit lies above 0.
  EXPECT_NEAR(LimitePartPoisson("AS", 1, 0, 1, 7, 0.025, err), std::pow(std::sin(z / (2 * std::sqrt(7.0))), 2),
              1e-12);
  EXPECT_EQ(LimitePartPoisson("W", 1, 0, 1, 7, 0.025, err), 0);
  EXPECT_EQ(err, 0);
  // Side 1: the upper texts are the word for infinity.
  for (const std::string& line : Lignes(ListeIntervallesPartPoisson(3, 1, 7, 1, 0.025, 1, 3)))
    EXPECT_NE(line.find(",infinity]"), std::string::npos) << line;
  // The word for infinity is chosen when the list is built, so the lists below must be made after
  // the switch.
  Langue = 0;
  for (const std::string& line : Lignes(ListeIntervallesPartPoisson(3, 1, 7, 1, 0.025, 1, 3)))
    EXPECT_NE(line.find(",infini]"), std::string::npos) << line;
  for (const std::string& line : Lignes(ListeIntervallesPartPoisson(3, 1, 7, 1, 0.025, 0, 3)))
    EXPECT_EQ(line.substr(0, 6), "   [0,") << line;
}

}  // namespace
