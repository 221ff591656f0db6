#include "app/frequentist/proportion_difference_catalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "app/distributions/codes/distribution_codes.h"
#include "app/distributions/tests/built_libraries.h"
#include "app/frequentist/difference_limits.h"
#include "app/frequentist/tests/catalogue_fixture.h"
#include "app/frequentist/two_sample_pvalues.h"
#include "app/texts/interface_words.h"

namespace {

using Resultat = ResultatIntervalle<>;

Resultat Intervalle(int16_t method, double a, double b, double c, double d, int16_t side = 2) {
  Resultat r;
  r.code = IntervalleDifferenceBinomiales(method, 0.025, side, a, b, c, d, r.label, r.lower, r.upper, r.errLower,
                                          r.errUpper);
  return r;
}

class ProportionDifferenceCatalogue : public CatalogueTest {
 protected:
  void SetUp() override {
    CatalogueTest::SetUp();
    EnregistreFonctionsPValeur();
  }
};

TEST_F(ProportionDifferenceCatalogue, EightOfFifteenAgainstThreeOfTwelve) {
  // R 4.2: prop.test without and with the correction (8, 9), Newcombe from R's
  // Wilson limits (21), the closed forms (23 to 25), and the score inversions
  // on the table with 1/2 added to each cell (15, 17; to 1e-4).
  struct Cas {
    int16_t method;
    double lower, upper, tolerance;
  };
  for (const Cas& c : std::vector<Cas>{{8, -0.068466, 0.635132, 1e-6},
                                       {9, -0.143466, 0.710132, 1e-6},
                                       {21, -0.082175, 0.554835, 1e-6},
                                       {25, -0.091406, 0.578801, 1e-6},
                                       {23, -0.089647, 0.656314, 1e-6},
                                       {24, -0.094950, 0.661617, 1e-6},
                                       {15, -0.098463, 0.556771, 1e-4},
                                       {17, -0.104716, 0.560982, 1e-4}}) {
    const Resultat r = Intervalle(c.method, 8, 7, 3, 9);
    EXPECT_EQ(r.code, 0) << c.method;
    EXPECT_NEAR(r.lower, c.lower, c.tolerance) << c.method;
    EXPECT_NEAR(r.upper, c.upper, c.tolerance) << c.method;
    EXPECT_EQ(r.errLower + r.errUpper, 0) << c.method;
  }
  // Mid-p inside the exact interval; the moment estimate is negative here, so
  // Beal's method of moments is Haldane's.
  const Resultat exact = Intervalle(19, 8, 7, 3, 9), mid = Intervalle(20, 8, 7, 3, 9);
  EXPECT_GT(mid.lower, exact.lower);
  EXPECT_LT(mid.upper, exact.upper);
  EXPECT_EQ(Intervalle(14, 8, 7, 3, 9).lower, Intervalle(11, 8, 7, 3, 9).lower);
  EXPECT_EQ(Intervalle(14, 8, 7, 3, 9).upper, Intervalle(11, 8, 7, 3, 9).upper);
  // Bayes: an interval around the observed difference.
  const Resultat bayes = Intervalle(1, 8, 7, 3, 9);
  EXPECT_LT(bayes.lower, 8 / 15.0 - 0.25);
  EXPECT_GT(bayes.upper, 8 / 15.0 - 0.25);
}

TEST_F(ProportionDifferenceCatalogue, NoSuccessInEitherGroup) {
  Resultat r = Intervalle(8, 0, 10, 0, 10);
  EXPECT_EQ(r.lower, 0);
  EXPECT_EQ(r.upper, 0);
  // Mended: Yule's pooled proportion of successes is 0 here, so its interval too.
  for (int16_t method : {23, 24}) {
    r = Intervalle(method, 0, 10, 0, 10);
    EXPECT_EQ(r.lower, 0) << method;
    EXPECT_EQ(r.upper, 0) << method;
  }
  // Agresti-Caffo: (1/12 each) ∓ z·√(2·(1/12)(11/12)/12).
  r = Intervalle(25, 0, 10, 0, 10);
  EXPECT_NEAR(r.upper, z * std::sqrt(2 * (1 / 12.0) * (11 / 12.0) / 12), 1e-12);
  EXPECT_NEAR(r.upper, 0.221150, 1e-6);
  EXPECT_NEAR(r.lower, -0.221150, 1e-6);
  for (int16_t method : {28, 29}) {
    r = Intervalle(method, 0, 10, 0, 10);
    EXPECT_EQ(r.errLower, -1) << method;
    EXPECT_EQ(r.errUpper, -1) << method;
  }
  const std::vector<std::string> l = Lignes(ListeIntervallesDifferenceBinomiales(0, 10, 0, 10, 0.025, 2, 0, 4));
  EXPECT_EQ(l[24], " /  Zhou-Qin - 'direct Edgeworth expansion'");
  // Yule with equal sizes: the modified form is the same.
  EXPECT_EQ(Intervalle(23, 4, 6, 7, 3).upper, Intervalle(24, 4, 6, 7, 3).upper);
}

TEST_F(ProportionDifferenceCatalogue, SidesMenuAndBadTables) {
  Resultat r = Intervalle(8, 8, 7, 3, 9, 1);
  EXPECT_NEAR(r.upper, 0.635132, 1e-6);  // Wald writes both limits
  r = Intervalle(1, 8, 7, 3, 9, 1);
  EXPECT_EQ(r.upper, -7);
  r = Intervalle(8, 0, 0, 3, 9);
  EXPECT_EQ(r.code, -1);
  EXPECT_EQ(r.errLower, -1);
  EXPECT_EQ(r.errUpper, -1);
  EXPECT_EQ(r.label, "?");
  EXPECT_EQ(ListeIntervallesDifferenceBinomiales(3, 4, 0, 0, 0.025, 2, 0, 3), "");
  std::vector<std::string> labels;
  ListeMethodesDifferenceBinomiales(labels);
  ASSERT_EQ(labels.size(), 31u);
  int nonEmpty = 0;
  for (int k = 1; k <= 30; ++k) nonEmpty += !labels[k].empty();
  EXPECT_EQ(nonEmpty, 27);
  EXPECT_EQ(Lignes(ListeIntervallesDifferenceBinomiales(8, 7, 3, 9, 0.025, 2, 0, 4)).size(), 28u);
  for (const std::string& line : Lignes(ListeIntervallesDifferenceBinomiales(8, 7, 3, 9, 0.025, 0, 0, 4)))
    EXPECT_EQ(line.substr(0, 5), " [-1,") << line;
  for (const std::string& line : Lignes(ListeIntervallesDifferenceBinomiales(8, 7, 3, 9, 0.025, 1, 0, 4)))
    EXPECT_NE(line.find(",1]  "), std::string::npos) << line;
  Langue = 0;
  EXPECT_EQ(Intervalle(24, 8, 7, 3, 9).label, "Yule modifié");
  EXPECT_EQ(Intervalle(11, 8, 7, 3, 9).label, "Beal: Haldane");
  EXPECT_EQ(Intervalle(16, 8, 7, 3, 9).label, "'test du score' - Mee avec correction pour continuité");
}

TEST_F(ProportionDifferenceCatalogue, DifferenceRoutines) {
  // Beal's moment estimate for unequal sizes: the joint second-moment equation,
  // here (15² + 12² - 2·73)/(4·73 - 15² - 15 - 12² - 12) < 0, so 0.
  double l, u;
  int16_t eL = 5, eU = 5;
  LimitesBeal("BRTM", z, 8, 15, 3, 12, l, u, eL, eU);
  double lH, uH;
  LimitesBeal("BH", z, 8, 15, 3, 12, lH, uH, eL, eU);
  EXPECT_EQ(l, lH);
  EXPECT_EQ(eL + eU, 0);
  // A group of size 0: both flags, the range ends kept.
  LimitesBeal("BH", 0, 8, 0, 3, 12, l, u, eL, eU);
  EXPECT_EQ(eL, -1);
  EXPECT_EQ(eU, -1);
  EXPECT_EQ(l, -1);
  EXPECT_EQ(u, 1);
  // The likelihood's maximum: the derivative changes sign there.
  int16_t err = 0;
  const double psi = EstimationPsiVraisemblance(5, 10, 6, 10, err);
  EXPECT_EQ(err, 0);
  const double h = 1e-4 * psi;
  EXPECT_GE(VraisemblanceBetaBinomiale(psi, 5, 10, 6, 10, err), VraisemblanceBetaBinomiale(psi - h, 5, 10, 6, 10, err));
  EXPECT_GE(VraisemblanceBetaBinomiale(psi, 5, 10, 6, 10, err), VraisemblanceBetaBinomiale(psi + h, 5, 10, 6, 10, err));
  // Newcombe at a = 0: the Wilson lower limit of group 1 is 0; u2 the larger
  // root of 12(12 + Z)p² - 12(Z + 6)p + 9.
  double nl = 0, nu = 0;
  err = 0;
  LimitesScoreNewcombe(z, 0, 10, 3, 9, nl, nu, err);
  const double Z = z * z, u2 = (12 * (Z + 6) + std::sqrt(144 * (Z + 6) * (Z + 6) - 4 * 12 * (12 + Z) * 9)) /
                               (2 * 12 * (12 + Z));
  EXPECT_NEAR(nl, -0.25 - (u2 - 0.25), 1e-12);  // d̂ - √(0² + (u2 - p2)²)
  EXPECT_EQ(err, 0);
}

}  // namespace

// The list tells its follower before each method and, during the inverted
// tests' searches, before each p-value at that method's share: a follower
// that lets it run changes nothing; one that stops it inside a search, the
// exact one or the last method's, ends the list with no text.
TEST_F(ProportionDifferenceCatalogue, TheListStopsInsideASearch) {
  const std::string entiere = ListeIntervallesDifferenceBinomiales(300, 700, 400, 600, 0.025, 4, 0, 4);
  std::map<double, int> fois;
  EXPECT_EQ(ListeIntervallesDifferenceBinomiales(300, 700, 400, 600, 0.025, 4, 0, 4,
                                                 [&](double share) {
                                                   ++fois[share];
                                                   return true;
                                                 }),
            entiere);
  const double exacte = 18.0 / 31, derniere = 30.0 / 31, wald = 7.0 / 31;
  // A method without a search (Wald's) is asked once; the searches, the
  // posterior quantiles of the Bayes methods among them, many times.
  EXPECT_EQ(fois[wald], 1);
  EXPECT_GT(fois[0.0], 10);
  EXPECT_GT(fois[exacte], 10);
  EXPECT_GT(fois[derniere], 2);
  for (double partArret : {0.0, exacte, derniere}) {
    int asked = 0, apresArret = 0;
    bool arrete = false;
    const std::string arretee =
        ListeIntervallesDifferenceBinomiales(300, 700, 400, 600, 0.025, 4, 0, 4, [&](double share) {
          if (arrete) {
            ++apresArret;
            return false;
          }
          if (share == partArret && ++asked == 3) arrete = true;
          return !arrete;
        });
    EXPECT_TRUE(arrete) << partArret;
    EXPECT_EQ(arretee, "") << partArret;
    EXPECT_LE(apresArret, 3) << partArret;
  }
}
