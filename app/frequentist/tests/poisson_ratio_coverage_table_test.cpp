#include "app/frequentist/poisson_ratio_coverage_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/frequentist/tests/coverage_fixture.h"

namespace {

using PoissonRatioCoverageTable = CouvertureTest;

std::vector<std::string> Lignes(const std::string& texte) {
  std::vector<std::string> lignes;
  size_t debut = 0;
  for (size_t i = texte.find("\r\n"); i != std::string::npos; debut = i + 2, i = texte.find("\r\n", debut))
    lignes.push_back(texte.substr(debut, i - debut));
  return lignes;
}

TEST_F(PoissonRatioCoverageTable, EqualRatesOverTenUnits) {
  // n1 = n2 = 10, λ1 = λ2 = 0.5 (means 5, counts 0 .. 17 each): the beta-prime
  // distribution function I_{1/2}(a, b) at x0 = 1 against α = 0.025, summed by
  // mpmath (25 digits): Jeffreys 0.024277 each side, including 0.010920 each
  // side (mended upper test), excluding 0.058369 each side, Bayes 0000 (the 1/4
  // floor keeps the zero counts' parameters positive) 0.035879 each side.
  const auto lignes = Lignes(TableCouvertureRapportPoisson(10, 10, 0.5, 0.5, 0.05, 0, avis_));
  ASSERT_EQ(lignes.size(), 3u + 16u);
  EXPECT_EQ(lignes[0], "Calcul exact : Intervalle de confiance 0.95");
  EXPECT_EQ(lignes[1], "lambda1 = 0.5 / lambda2 = 0.5 -> Tau = 1   n1 = 10 / n2 = 10");
  EXPECT_EQ(lignes[2], "Taux d'erreur - Intervalle bilatéral | Limite inférieure - Limite supérieure");
  EXPECT_EQ(lignes[3], "   Bayes Jeffreys       \t\t0.0486 | 0.0243 - 0.0243");
  EXPECT_EQ(lignes[5], "   'exact including'    \t\t0.0218 | 0.0109 - 0.0109");
  EXPECT_EQ(lignes[6], "   'exact excluding'    \t\t0.1167 | 0.0584 - 0.0584");
  EXPECT_EQ(lignes[7].rfind("   'exact mid-p'        \t\t", 0), 0u);
  EXPECT_EQ(lignes[18].rfind("   Blyth-Still-Casella  \t\t", 0), 0u);
  EXPECT_EQ(lignes[4], "   Bayes 0000           \t\t0.0718 | 0.0359 - 0.0359");
  // Coverage mode: 1 minus each rate.
  const auto couverture = Lignes(TableCouvertureRapportPoisson(10, 10, 0.5, 0.5, 0.05, 1, avis_));
  EXPECT_EQ(couverture[2].rfind("Taux de couverture - ", 0), 0u);
  EXPECT_EQ(couverture[3], "   Bayes Jeffreys       \t\t0.9514 | 0.9757 - 0.9757");
  Langue = 0;
  EXPECT_EQ(Lignes(TableCouvertureRapportPoisson(10, 10, 0.5, 0.5, 0.05, 0, avis_))[11],
            "   log-linéaire         \t\t" + lignes[11].substr(lignes[11].find('\t') + 2));
  EXPECT_TRUE(avis_.empty());
}

TEST_F(PoissonRatioCoverageTable, LongComputationsAskFirst) {
  // Means of 900: 1032 counts each to pass 0.99999, so more than 1e6 pairs;
  // means of 500 need 599 each (both counted with mpmath).
  EXPECT_EQ(QuestionCouvertureRapportPoisson(1, 1, 900, 900), (QuestionCalcul{5, 400, 292}));
  EXPECT_EQ(QuestionCouvertureRapportPoisson(1, 1, 500, 500), std::nullopt);
  EXPECT_EQ(QuestionCouvertureRapportPoisson(10, 10, 0.5, 0.5), std::nullopt);
  // A mean whose counts pass 10000 asks nothing: the table fails and tells it.
  EXPECT_EQ(QuestionCouvertureRapportPoisson(1, 1, 9700, 1), std::nullopt);
  EXPECT_TRUE(TableCouvertureRapportPoisson(1, 1, 9700, 1, 0.05, 0, avis_).empty());
  EXPECT_EQ(avis_, AvisCalcul{Avis::Numero(2, 2)});
}

}  // namespace
