/*
 * Checks the exact coverage text for the Jeffreys interval of a Poisson rate. The text is split
 * into lines and compared word for word, as coverage and as error rate, and its rates are then
 * matched with those the general Poisson catalogue study puts in its curve. The last test finds
 * the mean from which the routine gives up, returning an empty text and a notice.
 */
#include "app/frequentist/jeffreys_poisson_coverage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/frequentist/one_sample_coverage.h"
#include "app/frequentist/tests/coverage_fixture.h"

namespace {

using JeffreysPoissonCoverage = CouvertureTest;

// Only text closed by a line end is kept: "a\r\nb" gives just "a".
std::vector<std::string> Lignes(const std::string& texte) {
  std::vector<std::string> lignes;
  size_t debut = 0;
  for (size_t i = texte.find("\r\n"); i != std::string::npos; debut = i + 2, i = texte.find("\r\n", debut))
    lignes.push_back(texte.substr(debut, i - debut));
  return lignes;
}

TEST_F(JeffreysPoissonCoverage, TwentyUnitsAtAQuarter) {
  // μ = 5: the counts 0 .. 17; the Gamma(j + 1/2) distribution function at 5
  // below 0.025 or above 0.975 (mpmath, 30 digits): coverage 0.927750 |
  // 0.968177 - 0.959572.
  Langue = 1;
  AvisCalcul avis;
  // The mean is 20 · 0.25 = 5, and 0.05 is the error of both sides together, hence the 0.95 in the
  // heading.
  const auto couverture = Lignes(CouvertureJeffreysPoisson(20, 0.25, 0.05, 1, avis));
  ASSERT_EQ(couverture.size(), 4u);
  EXPECT_EQ(couverture[0], "Calcul exact : Intervalle de confiance 0.95");
  EXPECT_EQ(couverture[1], "lambda = 0.25   n = 20");
  EXPECT_EQ(couverture[2], "Taux de couverture - Intervalle bilatéral | Limite inférieure - Limite supérieure");
  EXPECT_EQ(couverture[3], "   Bayes Jeffreys       \t\t0.9277 | 0.9682 - 0.9596");
  const auto erreur = Lignes(CouvertureJeffreysPoisson(20, 0.25, 0.05, 0, avis));
  EXPECT_EQ(erreur[2].rfind("Taux d'erreur - ", 0), 0u);
  // Counts 0 and 1 put the upper limit below λ, 6·e^-5 = 0.0404; counts from 10 up put the lower
  // limit above it, 0.0318. The total is rounded from the unrounded sum 0.07226, so it is not
  // 0.0722.
  EXPECT_EQ(erreur[3], "   Bayes Jeffreys       \t\t0.0723 | 0.0318 - 0.0404");
  EXPECT_EQ(Lignes(CouvertureJeffreysPoisson(20, 0.01, 0.1, 0, avis))[0], "Calcul exact : Intervalle de confiance 0.9");
}

TEST_F(JeffreysPoissonCoverage, AgreesWithTheCatalogueCoverage) {
  // Method 1 of the Poisson catalogue is the same interval: exposure 10,
  // λ = 0.5 gives 0.031828 and 0.040428 (mpmath) either way.
  std::vector<std::string> libelles;
  CourbeCouverture courbe;
  AvisCalcul avis;
  double reference = 0;
  // This routine takes the error per side, 0.025 for the 0.05 below. The second exposure, 11,
  // makes it fill the curve, whose first point belongs to exposure 10.
  CouverturePoisson(0, libelles, courbe, 0.025, 1, 10, 11, 0.5, 0.5, 0, reference, avis);
  const std::string texte = CouvertureJeffreysPoisson(10, 0.5, 0.05, 0, avis);
  EXPECT_NE(texte.find("\t\t0.0723 | 0.0318 - 0.0404\r\n"), std::string::npos);
  EXPECT_NEAR(courbe(1, 1), 0.0318281, 1e-5);
  EXPECT_NEAR(courbe(1, 2), 0.0404277, 1e-5);
}

TEST_F(JeffreysPoissonCoverage, TooLargeAMean) {
  // From μ of about 9600 the counts 0 .. 10000 hold less than 0.99999.
  AvisCalcul avis;
  // At mean 9600 the standard deviation is about 98, so 10000 lies only 4.1 of them above and some
  // 2e-5 is lost; at 9000 the distance is over 10.
  EXPECT_TRUE(CouvertureJeffreysPoisson(9600, 1, 0.05, 0, avis).empty());
  EXPECT_EQ(avis, AvisCalcul{Avis::Numero(2, 2)});
  avis.clear();
  EXPECT_FALSE(CouvertureJeffreysPoisson(9000, 1, 0.05, 0, avis).empty());
  EXPECT_TRUE(avis.empty());
}

}  // namespace
