#include "app/proportions/posterior_mixtures.h"

#include <gtest/gtest.h>

#include "app/distributions/special/sfcore_library.h"
#include "app/texts/interface_words.h"

namespace {

const bool kSfcore = (SetSfcoreFolder(TARVO_BIN_DIR), true);

struct Composante {
  double poids, p, q, a;
};

MelangeApriori Apriori(std::initializer_list<Composante> composantes, int g = 1) {
  MelangeApriori m;
  for (auto* t : {&m.PoidsApriori, &m.PApriori, &m.QApriori, &m.AApriori}) t->Redimensionne(int(composantes.size()));
  int k = 1;
  for (const Composante& c : composantes) {
    m.PoidsApriori(k, g) = c.poids;
    m.PApriori(k, g) = c.p;
    m.QApriori(k, g) = c.q;
    m.AApriori(k, g) = c.a;
    ++k;
  }
  return m;
}

struct Melanges : ::testing::Test {
  int16_t Calcule(const std::string& code, const MelangeApriori& prior, double a, double b, int16_t g = 1) {
    return calculeBetaMel(code, g, a, b, k, prior, finale, "titre", "titre II", 3, lignes);
  }
  void TearDown() override { Langue = 1; }
  int16_t k = 0;
  DescriptionFinale finale;
  std::vector<std::string> lignes;
};

// Without data the prior weights are only normalised.
TEST_F(Melanges, TheLinesOfEachCode) {
  Langue = 0;
  ASSERT_EQ(Calcule("Bet", Apriori({{1, 3, 7, 0}, {3, 1, 1, 0}}), 0, 0), 0);
  EXPECT_EQ(k, 2);
  EXPECT_EQ(lignes, (std::vector<std::string>{"titre", "<0.250> Bêta(3.000,7.000)", "<0.750> Bêta(1.000,1.000)"}));
  ASSERT_EQ(Calcule("Gamma", Apriori({{2, 0, 5, 2}}), 0, 0), 0);
  EXPECT_EQ(lignes, (std::vector<std::string>{"titre", "<1.000> 2.500[Gamma(5.000)/5]"}));
  EXPECT_DOUBLE_EQ(finale.EchelleFinale(1, 1), 0.5);
  ASSERT_EQ(Calcule("BetII", Apriori({{3, 3, 7, 0}, {1, 1, 1, 0}}), 0, 0), 0);
  EXPECT_EQ(lignes[0], "titre II");
  EXPECT_EQ(lignes[1], "<0.750> BetaII(3,7)");
}

// Weights from lgamma in an independent implementation (Python's math module).
TEST_F(Melanges, UpdatedWeights) {
  const MelangeApriori beta = Apriori({{0.3, 2, 2, 0}, {0.7, 8, 2, 0}});
  ASSERT_EQ(Calcule("Bet", beta, 3, 7), 0);
  EXPECT_NEAR(finale.PoidsFinale(1, 1), 0.8218829516539448, 1e-12);
  EXPECT_NEAR(finale.PoidsFinale(2, 1), 0.17811704834605527, 1e-12);
  EXPECT_EQ(lignes[1], "<0.822> Beta(5.000,9.000)");
  // Large data: the weights would underflow to a zero sum taken one by one.
  ASSERT_EQ(Calcule("Bet", beta, 3000, 7000), 0);
  EXPECT_NEAR(finale.PoidsFinale(1, 1), 0.9798962173011757, 1e-9);
  EXPECT_NEAR(finale.PoidsFinale(2, 1), 0.02010378269882419, 1e-9);

  ASSERT_EQ(Calcule("Gamma", Apriori({{0.5, 0, 2, 1}, {0.5, 0, 10, 2}}), 4, 12), 0);
  EXPECT_NEAR(finale.PoidsFinale(1, 1), 0.4822470104125636, 1e-12);
  EXPECT_NEAR(finale.PoidsFinale(2, 1), 0.5177529895874363, 1e-12);
  EXPECT_EQ(lignes[1], "<0.482> 2.800[Gamma(14.000)/14]");
  EXPECT_DOUBLE_EQ(finale.Param2Finale(1, 1), 14);
  EXPECT_DOUBLE_EQ(finale.EchelleFinale(1, 1), 0.2);
}

TEST_F(Melanges, ZeroWeightsTheOtherColumnAndFailures) {
  // A call for group 2 clears column 1; a prior weight 0 stays 0.
  Calcule("Bet", Apriori({{0.3, 2, 2, 0}, {0.7, 8, 2, 0}}), 3, 7);
  const MelangeApriori groupe2 = Apriori({{0, 2, 2, 0}, {0.7, 8, 2, 0}}, 2);
  ASSERT_EQ(Calcule("Bet", groupe2, 3, 7, 2), 0);
  EXPECT_EQ(finale.PoidsFinale(1, 1), 0);
  EXPECT_EQ(finale.Param1Finale(2, 1), 0);
  EXPECT_EQ(finale.PoidsFinale(1, 2), 0);
  EXPECT_EQ(finale.PoidsFinale(2, 2), 1);

  lignes = {"kept"};
  EXPECT_EQ(Calcule("Autre", groupe2, 3, 7, 2), -1);
  EXPECT_EQ(Calcule("Bet", Apriori({{0, 2, 2, 0}}), 3, 7), -1);
  EXPECT_EQ(lignes, std::vector<std::string>{"kept"});
}

}  // namespace
