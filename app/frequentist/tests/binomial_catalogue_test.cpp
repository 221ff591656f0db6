#include "app/frequentist/binomial_catalogue.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "app/distributions/codes/distribution_codes.h"
#include "app/distributions/tests/built_libraries.h"
#include "app/frequentist/casella_bindings.h"
#include "app/frequentist/interval_lists.h"
#include "app/frequentist/tests/catalogue_fixture.h"
#include "app/platform/runtime/library_loader.h"
#include "app/texts/interface_words.h"

namespace {

namespace fs = std::filesystem;

using Resultat = ResultatIntervalle<>;

Resultat Intervalle(int16_t method, double x, double m, double alpha = 0.025, int16_t side = 2, int16_t flag = 0) {
  Resultat r;
  r.code = IntervalleBinomiale(flag, method, x, m, alpha, side, r.label, r.lower, r.upper, r.errLower, r.errUpper);
  return r;
}

class BinomialCatalogue : public CatalogueCasellaTest {};

TEST_F(BinomialCatalogue, ThreeOutOfTen) {
  // The closed forms to 1e-6 as published with the method table (z = 1.959964);
  // the Beta, exact and mid-p limits from R 4.2 (qbeta, binom.test, uniroot on
  // the binomial tails) and Blaker's from a brute-force acceptability, to 1e-7.
  struct Cas {
    int16_t method;
    double lower, upper, tolerance;
  };
  const std::vector<Cas> cas = {
      {23, 0.015974, 0.584026, 1e-6},     {19, 0.107791, 0.603222, 1e-6},    {21, 0.080948, 0.646329, 1e-6},
      {28, 0.106149, 0.608136, 1e-6},     {11, 0.071013, 0.603388, 1e-6},    {17, 0.099768, 0.623682, 1e-6},
      {22, 0.087331, 0.602455, 1e-6},     {1, 0.0926946, 0.6058183, 1e-7},   {5, 0.1092634, 0.6097426, 1e-7},
      {8, 0.0667395, 0.6524529, 1e-7},    {9, 0.1215523, 0.5560955, 1e-7},   {10, 0.0826002, 0.6199186, 1e-7},
      {15, 0.08726443, 0.61941066, 1e-8},
  };
  for (const Cas& c : cas) {
    const Resultat r = Intervalle(c.method, 3, 7);
    EXPECT_EQ(r.code, 0) << c.method;
    EXPECT_NEAR(r.lower, c.lower, c.tolerance) << c.method;
    EXPECT_NEAR(r.upper, c.upper, c.tolerance) << c.method;
    EXPECT_EQ(r.errLower + r.errUpper, 0) << c.method;
  }
}

TEST_F(BinomialCatalogue, BlythStillCasellaComesFromTheLibrary) {
  tarvo::Library lib("libbinci2.so", "binci2", TARVO_BIN_DIR);
  const int32_t n = 10, x = 3;
  const double level = 0.95, param = 0;
  double l = 0, u = 0;
  int32_t ierr = -1;
  lib.routine<Binci2Routine>()(&n, &x, &level, &param, &l, &u, &ierr, "", 0);
  const Resultat r = Intervalle(16, 3, 7);
  EXPECT_EQ(r.code, 0);
  EXPECT_EQ(r.lower, l);
  EXPECT_EQ(r.upper, u);
  EXPECT_EQ(r.label, "Blyth-Still-Casella ('exact') ");
}

// The library's computation of the limits tells the follower between its
// counts; its stop fails both limits and leaves the cache empty, so that the
// next call computes them whole; the proportions window's list stopped
// inside the library gives nothing.
TEST_F(BinomialCatalogue, TheCasellaLibraryHearsTheFollowerOfTheMethod) {
  FixeRoutineBlythStillCasella({});
  std::vector<double> parts;
  Resultat entier;
  entier.code = IntervalleBinomiale(0, 16, 30, 90, 0.025, 2, entier.label, entier.lower, entier.upper,
                                    entier.errLower, entier.errUpper, [&](double p) {
                                      parts.push_back(p);
                                      return true;
                                    });
  ASSERT_EQ(entier.code, 0);
  EXPECT_EQ(entier.errLower + entier.errUpper, 0);
  ASSERT_GE(parts.size(), 100u);  // one a count of 120 trials at least
  EXPECT_TRUE(std::is_sorted(parts.begin(), parts.end()));
  EXPECT_GE(parts.front(), 0);
  EXPECT_LE(parts.back(), 1);

  FixeRoutineBlythStillCasella({});
  int appels = 0;
  Resultat arrete;
  arrete.code = IntervalleBinomiale(0, 16, 30, 90, 0.025, 2, arrete.label, arrete.lower, arrete.upper,
                                    arrete.errLower, arrete.errUpper, [&](double) { return ++appels < 10; });
  EXPECT_EQ(appels, 10);
  EXPECT_EQ(arrete.errLower, -1);
  EXPECT_EQ(arrete.errUpper, -1);
  const Resultat ensuite = Intervalle(16, 30, 90);
  EXPECT_EQ(ensuite.errLower + ensuite.errUpper, 0);
  EXPECT_EQ(ensuite.lower, entier.lower);
  EXPECT_EQ(ensuite.upper, entier.upper);

  FixeRoutineBlythStillCasella({});
  appels = 0;
  // The 15 methods before it ask once each.
  EXPECT_EQ(ListeIntervallesBinomiale(30, 90, 0.025, 2, 3, [&](double) { return ++appels < 30; }), "");
  EXPECT_EQ(appels, 30);
}

// A stand-in library that writes one pair too few.
int Court(const int32_t* n, const int32_t*, const double*, const double*, double* lower, double* upper,
          int32_t* ierr, const char* file, int32_t length) {
  *lower = *upper = 0;
  *ierr = 0;
  std::FILE* f = std::fopen(std::string(file, length).c_str(), "wb");
  for (int i = 0; i < *n; ++i) std::fprintf(f, "0.1 0.9\r\n");
  std::fclose(f);
  return 0;
}

// One that reports success without writing its file.
int SansFichier(const int32_t*, const int32_t*, const double*, const double*, double* lower, double* upper,
                int32_t* ierr, const char*, int32_t) {
  *lower = *upper = 0;
  *ierr = 0;
  return 0;
}

TEST_F(BinomialCatalogue, AShortOrMissingExchangeFileIsATrappedFailure) {
  FixeRoutineBlythStillCasella(Court);
  Resultat r = Intervalle(16, 3, 7);
  EXPECT_EQ(r.code, -1);
  EXPECT_EQ(r.label, "");
  fs::remove(folder_ + "/!BSC.TMP");
  FixeRoutineBlythStillCasella(SansFichier);
  r = Intervalle(16, 3, 7);
  EXPECT_EQ(r.code, -1);
  EXPECT_EQ(r.label, "");
}

TEST_F(BinomialCatalogue, NumbersWithoutAMethodAndBadData) {
  Resultat r = Intervalle(33, 3, 7);
  EXPECT_EQ(r.code, 0);
  EXPECT_EQ(r.label, "");
  EXPECT_EQ(r.lower, -1);
  EXPECT_EQ(r.upper, 1);
  EXPECT_EQ(r.errLower, -1);
  EXPECT_EQ(r.errUpper, -1);
  for (int16_t method : {0, 34, 60}) {
    r = Intervalle(method, 3, 7);
    EXPECT_EQ(r.code, -1);
    EXPECT_EQ(r.label, "");
    EXPECT_EQ(r.lower, 0);
    EXPECT_EQ(r.upper, 1);
    EXPECT_EQ(r.errLower + r.errUpper, 0);
  }
  // n = 0: nothing written.
  for (int16_t method : {1, 8, 15, 23}) {
    r = Intervalle(method, 0, 0);
    EXPECT_EQ(r.code, -1);
    EXPECT_EQ(r.label, "");
    EXPECT_EQ(r.lower, -7);
    EXPECT_EQ(r.upper, -7);
    EXPECT_EQ(r.errLower, -7);
  }
  ParametreU = 0;
  Intervalle(40, 3, 7);
  EXPECT_EQ(ParametreU, 0.5);
}

TEST_F(BinomialCatalogue, EdgeCases) {
  // Wald: [0, 0] at x = 0; below 0 at x = 1 of 10, as computed: 0.1 - z·√(0.009).
  Resultat r = Intervalle(23, 0, 10);
  EXPECT_EQ(r.lower, 0);
  EXPECT_EQ(r.upper, 0);
  r = Intervalle(23, 1, 9);
  EXPECT_NEAR(r.lower, 0.1 - 1.959963985 * std::sqrt(0.009), 1e-8);
  EXPECT_NEAR(r.lower, -0.086, 1e-3);
  // Logit: degenerate at the ends; modified: proper.
  r = Intervalle(17, 0, 10);
  EXPECT_EQ(r.lower + r.upper, 0);
  r = Intervalle(17, 10, 0);
  EXPECT_EQ(r.lower, 1);
  EXPECT_EQ(r.upper, 1);
  for (double x : {0.0, 10.0}) {
    r = Intervalle(18, x, 10 - x);
    EXPECT_GT(r.lower, 0);
    EXPECT_LT(r.upper, 1);
    EXPECT_LT(r.lower, r.upper);
  }
  // Method 2 with one trial.
  for (double x : {0.0, 1.0}) {
    r = Intervalle(2, x, 1 - x);
    EXPECT_EQ(r.lower, 0) << x;
    EXPECT_EQ(r.upper, 1) << x;
  }
  // Continuity-corrected score: a small positive lower limit at x = 0,
  // cL - hL with cL = (z²/2 - 1/2)/(n + z²) and hL = z·√((z² - 2 - 1/n)/4)/(n + z²).
  const double z = 1.959963985, z2 = z * z;
  r = Intervalle(21, 0, 10);
  EXPECT_NEAR(r.lower, (z2 / 2 - 0.5) / (10 + z2) - z * std::sqrt((z2 - 2.1) / 4) / (10 + z2), 1e-8);
  EXPECT_GT(r.lower, 0);
  // Second order corrected with V < 0 (x = m = 1).
  r = Intervalle(22, 1, 1);
  EXPECT_EQ(r.code, 0);
  EXPECT_EQ(r.errLower, -1);
  EXPECT_EQ(r.errUpper, -1);
  EXPECT_EQ(r.lower, -1);
  // Modified score: at x = 3 the Poisson lower limit from n = 50 on, qchisq(0.05, 6)/100 (R).
  EXPECT_NEAR(Intervalle(20, 3, 46).lower, Intervalle(19, 3, 46).lower, 1e-15);
  EXPECT_NEAR(Intervalle(20, 3, 46).lower, 0.021040, 1e-6);
  EXPECT_NEAR(Intervalle(20, 3, 47).lower, 0.016354, 1e-6);
  EXPECT_NEAR(Intervalle(20, 3, 47).lower, 1.6353829 / 100, 1e-8);
  // de Cristofaro-Marbet: its own law up to n = 1000, Jeffreys' with a mark beyond.
  r = Intervalle(3, 3, 998);
  Resultat jeffreys = Intervalle(1, 3, 998);
  EXPECT_EQ(r.label, "Bayes prior de Cristofaro-Marbet (approximation)");
  EXPECT_EQ(r.lower, jeffreys.lower);
  EXPECT_EQ(r.upper, jeffreys.upper);
  EXPECT_EQ(Intervalle(3, 3, 997).label, "Bayes prior de Cristofaro-Marbet");
}

TEST_F(BinomialCatalogue, SidesOfTheMethodsThatHonourThem) {
  for (int16_t method : {1, 5, 8, 15}) {
    Resultat r = Intervalle(method, 3, 7, 0.025, 1);
    EXPECT_EQ(r.upper, 1) << method;
    EXPECT_EQ(r.lower, Intervalle(method, 3, 7).lower) << method;
    r = Intervalle(method, 3, 7, 0.025, 0);
    EXPECT_EQ(r.lower, 0) << method;
    EXPECT_EQ(r.upper, Intervalle(method, 3, 7).upper) << method;
  }
}

TEST_F(BinomialCatalogue, LabelsInBothLanguages) {
  EXPECT_EQ(Intervalle(4, 3, 7).label, "Bayes prior  'data dependent'  [Bolboaca]");
  EXPECT_EQ(Intervalle(6, 0, 7).label, "Bayes prior Beta(0,1) (corrected for 0)");
  EXPECT_EQ(Intervalle(10, 0, 7).label, "Binomial 'mid-p' (corrected for 0)");
  EXPECT_EQ(Intervalle(7, 3, 7).label, "Bayes prior Beta(1,0)");
  EXPECT_EQ(Intervalle(7, 3, 7, 0.025, 2, 1).label, "Bayes prior Beta(1,0) (corrected for 0)");
  EXPECT_EQ(Intervalle(1, 0, 7).label, "Bayes prior Beta(1/2,1/2) [Jeffreys]");
  Langue = 0;
  EXPECT_EQ(Intervalle(4, 3, 7).label, "Bayes initiale  'dépendant des données'  [Bolboaca]");
  EXPECT_EQ(Intervalle(7, 0, 7).label, "Bayes initiale Bêta(1,0) (corrigé pour 0)");
  EXPECT_EQ(Intervalle(25, 3, 7).label, "Wald recentré");
  Langue = 2;  // the re-centred Wald labels know only 0 and 1
  EXPECT_EQ(Intervalle(26, 3, 7).label, "");
  EXPECT_EQ(Intervalle(24, 3, 7).label, "Wald corrected");
}

TEST_F(BinomialCatalogue, MethodList) {
  std::vector<std::string> labels;
  ListeMethodesBinomiale(labels);
  ASSERT_EQ(labels.size(), 61u);
  for (int k = 1; k <= 32; ++k) EXPECT_FALSE(labels[k].empty()) << k;
  for (int k = 33; k <= 60; ++k) EXPECT_TRUE(labels[k].empty()) << k;
  EXPECT_EQ(labels[6], "Bayes prior Beta(0,1)");
  EXPECT_EQ(labels[3], "Bayes prior de Cristofaro-Marbet");
  EXPECT_EQ(labels[32], "Wald/'Add 2+2/Student t' [Pan]");
}

TEST_F(BinomialCatalogue, IntervalList) {
  auto lignes = [](const std::string& text) {
    std::vector<std::string> result;
    for (size_t start = 0, end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
      result.push_back(text.substr(start, end - start));
    return result;
  };
  std::vector<std::string> l = lignes(ListeIntervallesBinomiale(3, 7, 0.025, 2, 3));
  ASSERT_EQ(l.size(), 32u);
  EXPECT_EQ(l[22], " [0.016,0.584]  Wald");
  EXPECT_EQ(l[15].substr(l[15].size() - 32), "  Blyth-Still-Casella ('exact') ");
  // All successes: the upper limits of exactly 1 are written "1"; with one
  // trial each way the second order corrected method fails.
  l = lignes(ListeIntervallesBinomiale(10, 0, 0.025, 2, 3));
  EXPECT_EQ(l[22], " [1,1]  Wald");
  EXPECT_EQ(l[7].substr(0, 10), " [0.692,1]");
  l = lignes(ListeIntervallesBinomiale(1, 1, 0.025, 2, 3));
  EXPECT_EQ(l[21], " /  Second order corrected");
  // Side 1: every upper text "1"; side 0: every lower text "0".
  for (const std::string& line : lignes(ListeIntervallesBinomiale(3, 7, 0.025, 1, 3))) {
    if (line[1] == '[') {
      EXPECT_EQ(line.substr(line.find(',') + 1, 2), "1]") << line;
    }
  }
  for (const std::string& line : lignes(ListeIntervallesBinomiale(3, 7, 0.025, 0, 3))) {
    if (line[1] == '[') {
      EXPECT_EQ(line.substr(0, 4), " [0,") << line;
    }
  }
  EXPECT_EQ(ListeIntervallesBinomiale(0, 0, 0.025, 2, 3), "");
}

}  // namespace
