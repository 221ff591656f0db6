#include "app/frequentist/two_sample_coverage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/distributions/evaluation/one_component_evaluation.h"
#include "app/distributions/families/binomial.h"
#include "app/frequentist/proportion_difference_catalogue.h"
#include "app/frequentist/tests/coverage_fixture.h"

namespace {

using TwoSampleCoverage = CouvertureTest;

int Lignes(const std::string& texte) {
  int n = 0;
  for (size_t i = texte.find("\r\n"); i != std::string::npos; i = texte.find("\r\n", i + 1)) ++n;
  return n;
}

double MoindreCouverture(const CourbeCouverture& courbe) {
  double moins = 1;
  for (int k = 1; k <= courbe.Points(); ++k) moins = std::min(moins, 1 - courbe(k, 1) - courbe(k, 2));
  return moins;
}

TEST_F(TwoSampleCoverage, OnePointAndGridSizes) {
  CourbeCouverture courbe;
  courbe.Redimensionne(3);
  const std::string un = CouvertureRapportBinomiales(courbe, 0.025, 8, 10, 10, 1, 1, 0.3, avis_);
  EXPECT_EQ(Lignes(un), 2);
  EXPECT_EQ(un.rfind("Error Two-tailed interval 0.95 | Lower limit - Upper limit -> Coverage Two-tailed interval "
                     "0.95 | Lower limit - Upper limit\r\n",
                     0),
            0u);
  EXPECT_NE(un.find("\t'score-test' - Koopman\r\n"), std::string::npos);
  EXPECT_EQ(un.find("\t -> "), std::string::npos);
  EXPECT_EQ(courbe.Points(), 3);

  const std::string rapport = CouvertureRapportBinomiales(courbe, 0.025, 8, 10, 10, 0.5, 2, 0.3, avis_);
  EXPECT_EQ(courbe.Points(), 401);
  EXPECT_EQ(Lignes(rapport), 402);
  EXPECT_EQ(rapport.rfind("tau -> Error", 0), 0u);
  EXPECT_NE(rapport.find("\r\n0.500000\t -> "), std::string::npos);
  CouvertureDifferenceBinomiales(courbe, 0.025, 8, 10, 10, -0.2, 0.2, 0.3, avis_);
  EXPECT_EQ(courbe.Points(), 251);
  Langue = 0;
  const std::string odds = CouvertureOddsRatio(courbe, 0.025, 8, 10, 10, 0.5, 2, 1, avis_);
  EXPECT_EQ(courbe.Points(), 401);
  EXPECT_EQ(odds.rfind("omega -> Erreur Intervalle bilatéral 0.95 | Limite inf - Limite sup -> Couverture", 0), 0u);
}

// Each pair whose limits are searched tells the follower before it and at
// each step of its searches, so that a stop is heard within a search: the
// exact limits ask many times per pair, Wald's once.
TEST_F(TwoSampleCoverage, TheFollowerHearsEveryPairAndTheStepsOfItsSearches) {
  const auto asks = [this](int16_t method) {
    int n = 0;
    CourbeCouverture courbe;
    EXPECT_FALSE(CouvertureDifferenceBinomiales(courbe, 0.025, method, 20, 20, 0.2, 0.2, 0.3, avis_, [&](double) {
                   ++n;
                   return true;
                 }).empty());
    return n;
  };
  const int wald = asks(8), exact = asks(19);
  // Wald's: once a row and once a pair of probability above 1e-6.
  EXPECT_GT(wald, 100);
  EXPECT_GT(exact, 10 * wald);
}

TEST_F(TwoSampleCoverage, ConditionalExactMethodsKeepTheirLevel) {
  CourbeCouverture courbe;
  CouvertureOddsRatio(courbe, 0.025, 5, 15, 15, 0.2, 5, 1, avis_);
  EXPECT_GE(MoindreCouverture(courbe), 0.95);
  std::vector<std::string> libelles;
  double reference = 0;
  CouvertureRapportPoisson(libelles, courbe, 0.025, 5, 10, 10, 0.5, 2, 1, 0, reference, avis_);
  ASSERT_EQ(courbe.Points(), 401);
  EXPECT_GE(MoindreCouverture(courbe), 0.95);
  EXPECT_EQ(reference, 2);
  EXPECT_EQ(libelles[5], "conditional including 'exact' [Clopper-Pearson]");
  // At τ = 1 over the exposure 10 with λ2 = 1 (both means 10): the exact
  // conditional limit passes 1 when a Binomial(x1 + x2, 1/2) tail at x1 is
  // below α; summed over the pairs by mpmath, 30 digits: 0.0146141 each side.
  // The pairs with a zero count are left out: the beta-prime quantile of a
  // zero shape fails there. Two exposures put the first one in the curve.
  CouvertureRapportPoisson(libelles, courbe, 0.025, 5, 10, 11, 1, 1, 1, 0, reference, avis_);
  ASSERT_EQ(courbe.Points(), 2);
  EXPECT_NEAR(courbe(1, 1), 0.01461409153845062, 3e-6);
  EXPECT_NEAR(courbe(1, 2), 0.01461409153845062, 3e-6);
}

TEST_F(TwoSampleCoverage, PoissonRatioModes) {
  std::vector<std::string> libelles;
  CourbeCouverture courbe;
  courbe.Redimensionne(3);
  double reference = 0;
  // Every method at one point, each with a label, in method order.
  const std::string table = CouvertureRapportPoisson(libelles, courbe, 0.025, 0, 4, 4, 1, 1, 0.5, 0, reference, avis_);
  EXPECT_EQ(courbe.Points(), 3);
  EXPECT_EQ(Lignes(table), 1 + 18);
  EXPECT_LT(table.find("[Jeffreys]"), table.find("Blyth-Still-Casella"));
  EXPECT_EQ(table.rfind("Error Two-tailed interval 0.95 | Lower limit - Upper limit === Coverage", 0), 0u);
  // The exposure grid: 10 .. 1000 by 3.
  EXPECT_EQ(GrilleTailles(10, 1000, 400, false).size(), 331u);
  EXPECT_EQ(GrilleTailles(10, 1000, 400, false).back(), 1000);
  const std::string expositions =
      CouvertureRapportPoisson(libelles, courbe, 0.025, 9, 10, 1000, 1, 1, 0.001, 0, reference, avis_);
  EXPECT_EQ(courbe.Points(), 331);
  EXPECT_NE(expositions.find("\r\n13\t -> "), std::string::npos);
  EXPECT_EQ(expositions.rfind("Error", 0), 0u);
  // A fixed reference: the limits judged against 3 while τ = 1.
  reference = 3;
  CouvertureRapportPoisson(libelles, courbe, 0.025, 5, 10, 11, 1, 1, 1, 1, reference, avis_);
  EXPECT_EQ(reference, 3);
  EXPECT_LT(courbe(1, 1), 1e-4);
  EXPECT_GT(courbe(1, 2), 0.5);
  // Mended: a τ grid run downwards keeps its counts inside the limit tables.
  EXPECT_FALSE(CouvertureRapportPoisson(libelles, courbe, 0.025, 9, 10, 10, 2, 0.5, 1, 0, reference, avis_).empty());
  EXPECT_TRUE(avis_.empty());
}

TEST_F(TwoSampleCoverage, ProportionAboveOne) {
  CourbeCouverture courbe;
  EXPECT_TRUE(CouvertureRapportBinomiales(courbe, 0.025, 8, 10, 10, 1, 2.5, 0.5, avis_).empty());
  EXPECT_EQ(avis_, (AvisCalcul{Avis::Simple("Erreur Calcul Binomiale"), Avis::Simple("Erreur!")}));
}

TEST_F(TwoSampleCoverage, FailedPairsAreLeftOut) {
  // Zhou-Qin fails at a = c = 0: over d = 0 .. 0.5 at n1 = n2 = 5, φ2 = 0.1 the
  // rates equal an enumeration that asks the catalogue for every pair and
  // leaves the failed ones out.
  CourbeCouverture courbe;
  CouvertureDifferenceBinomiales(courbe, 0.025, 28, 5, 5, 0, 0.5, 0.1, avis_);
  ASSERT_EQ(courbe.Points(), 251);
  bool unEchec = false;
  for (int k : {1, 60, 126, 251}) {
    const double d = (k - 1) * 0.5 / 250, phi[2] = {d + 0.1, 0.1};
    int32_t lo[2], hi[2];
    for (int g = 0; g < 2; ++g) {
      double inf = 0, sup = 0;
      int16_t err = 0;
      lo[g] = int32_t(
          ValeurEtStatut(QuantileDiscretDistribution(1e-6, inf, sup, "1B", 0, 5, phi[g], 5, 0, 0, 0, 1e-10), err));
      hi[g] = int32_t(
          ValeurEtStatut(QuantileDiscretDistribution(1 - 1e-6, inf, sup, "1B", 0, 5, phi[g], 5, 0, 0, 0, 1e-10), err));
    }
    double eL = 0, eU = 0;
    for (int32_t a = lo[0]; a <= hi[0]; ++a)
      for (int32_t c = lo[1]; c <= hi[1]; ++c) {
        int16_t err = 0;
        const double p = DensiteBinomiale(a, phi[0], 5, err) * DensiteBinomiale(c, phi[1], 5, err);
        if (p < 1e-6) continue;
        std::string label;
        double L = 0, U = 0;
        int16_t e1 = 0, e2 = 0;
        const int16_t r = IntervalleDifferenceBinomiales(28, 0.025, 2, a, 5 - a, c, 5 - c, label, L, U, e1, e2);
        if (r != 0 || e1 != 0 || e2 != 0) {
          unEchec = true;
          continue;
        }
        if (L > d) eL += p;
        if (U < d) eU += p;
      }
    EXPECT_NEAR(courbe(k, 1), eL, 1e-12) << k;
    EXPECT_NEAR(courbe(k, 2), eU, 1e-12) << k;
  }
  EXPECT_TRUE(unEchec);
}

}  // namespace
