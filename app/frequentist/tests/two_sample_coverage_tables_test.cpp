#include "app/frequentist/two_sample_coverage_tables.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/frequentist/tests/coverage_fixture.h"

namespace {

using TwoSampleCoverageTables = CouvertureTest;

int Lignes(const std::string& texte) {
  int n = 0;
  for (size_t i = texte.find("\r\n"); i != std::string::npos; i = texte.find("\r\n", i + 1)) ++n;
  return n;
}

TEST_F(TwoSampleCoverageTables, LevelsAndLines) {
  double reference = 0;
  // The ratio and difference tables halve α, the odds-ratio table does not.
  const std::string rapport = TableCouvertureRapportBinomiales(10, 10, 0.5, 0.3, 0, reference, 0.025, avis_);
  EXPECT_NEAR(reference, 0.5 / 0.3, 1e-15);
  EXPECT_EQ(rapport.rfind("Error Two-tailed interval 0.975 | Lower limit - Upper limit -> Coverage Two-tailed "
                          "interval 0.975 | Lower limit - Upper limit\r\n",
                          0),
            0u);
  // Only the numbers with a method get a line.
  EXPECT_EQ(Lignes(rapport), 1 + 2);
  EXPECT_NE(rapport.find(" \t'score-test' - Koopman\r\n"), std::string::npos);
  Langue = 0;
  const std::string difference = TableCouvertureDifferenceBinomiales(2, 2, 0.5, 0.3, 0, reference, 0.025, avis_);
  EXPECT_EQ(difference.rfind("Erreur Intervalle bilatéral 0.975 | Limite inf - Limite sup -> Couverture Intervalle "
                             "bilatéral 0.975 | Limite inf - Limite sup \\ Longueur moyenne ¤ Rapport des longueurs "
                             "moyennes\r\n",
                             0),
            0u);
  Langue = 1;
  EXPECT_EQ(TableCouvertureOddsRatio(10, 10, 0.5, 0.3, 0, reference, 0.025, avis_)
                .rfind("Error Two-tailed interval 0.95 |", 0),
            0u);
  EXPECT_NEAR(reference, 1 / (0.3 / 0.7), 1e-14);
}

TEST_F(TwoSampleCoverageTables, DifferenceWaldLine) {
  // n1 = n2 = 10, φ1 = 0.5, φ2 = 0.3, α = 0.05: Wald limits d ± z·se summed
  // over every pair, clipped to [-1, 1] for the lengths (mpmath, 30 digits:
  // 0.078143 | 0.047285 - 0.030858, mean length 0.794235, ratio 1.162747).
  double reference = 0;
  const std::string texte = TableCouvertureDifferenceBinomiales(10, 10, 0.5, 0.3, 0, reference, 0.05, avis_);
  EXPECT_NE(texte.find("\r\n0.0781 | 0.0473 - 0.0309 -> 0.9219 | 0.9527 - 0.9691 \\ 0.7942 ¤ 1.1627 \tsimple "
                       "asymptotic (Wald)\r\n"),
            std::string::npos);
  EXPECT_EQ(texte.find("Attention!"), std::string::npos);
  // A fixed value far from δ: only the interval [1, 1] of x1 = 5, x2 = 0 lies
  // above it (probability 0.5^5·0.7^5 = 0.005252), most lie below.
  reference = 0.9;
  const std::string loin = TableCouvertureDifferenceBinomiales(5, 5, 0.5, 0.3, 1, reference, 0.05, avis_);
  EXPECT_EQ(reference, 0.9);
  const size_t wald = loin.find("\tsimple asymptotic (Wald)\r\n");
  ASSERT_NE(wald, std::string::npos);
  const std::string ligne = loin.substr(loin.rfind("\r\n", wald) + 2);
  EXPECT_EQ(ligne.find(" | 0.0053 - "), 6u) << ligne;
  EXPECT_GT(std::stod(ligne.substr(ligne.find(" - ") + 3)), 0.6) << ligne;
}

TEST_F(TwoSampleCoverageTables, OddsRatioBayesLine) {
  // Mended: the Bayes method gets the flag 0 and writes its limits. At
  // n1 = n2 = 20, φ1 = φ2 = 0.4 its rates are symmetric (computed in
  // R 4.2: the Beta(1/2 + counts) posterior of the odds ratio at 1).
  double reference = 0;
  const std::string texte = TableCouvertureOddsRatio(20, 20, 0.4, 0.4, 0, reference, 0.025, avis_);
  EXPECT_EQ(reference, 1);
  EXPECT_NE(texte.find("\r\n0.0482 | 0.0241 - 0.0241 -> "), std::string::npos);
}

TEST_F(TwoSampleCoverageTables, FailedRange) {
  double reference = 0;
  EXPECT_TRUE(TableCouvertureRapportBinomiales(10, 10, 1.5, 0.3, 0, reference, 0.025, avis_).empty());
  EXPECT_EQ(avis_, AvisCalcul{Avis::Numero(2, 2)});
}

}  // namespace
