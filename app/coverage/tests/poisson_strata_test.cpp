/*
 * Checks the pooled sums behind the stratified Poisson intervals, the law picked for each
 * quantity, the text that lists the strata, and the simulation report. The first four tests
 * compare plain return values. The fixture tests set the Poiscalc folder before each run, then
 * read the rates back out of the report text with Lignes and Taux. Exact rates are matched as
 * printed to four decimals, simulated ones within a tolerance.
 */
#include "app/coverage/poisson_strata.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/distributions/special/poiscalc_library.h"
#include "app/distributions/tests/built_libraries.h"

namespace {

// The half is added once per stratum and not once per sum: two strata give Q1 = 3 + 4 + 2 * 0.5 =
// 8 and Q2 = 2 + 0 + 1 = 3. Exposures add up unchanged, and an empty list gives 0, not 0.5.
TEST(PoissonStrata, PoolsHalfACountPerStratum) {
  const SommesStrates un = RegroupeStrates({{3, 20, 2, 30}});
  EXPECT_EQ(un.Q1, 3.5);
  EXPECT_EQ(un.P1, 20);
  EXPECT_EQ(un.Q2, 2.5);
  EXPECT_EQ(un.P2, 30);
  const SommesStrates deux = RegroupeStrates({{3, 20, 2, 30}, {4, 10, 0, 5}});
  EXPECT_EQ(deux.Q1, 8);
  EXPECT_EQ(deux.Q2, 3);
  EXPECT_EQ(deux.P1, 30);
  const SommesStrates aucune = RegroupeStrates({});
  EXPECT_EQ(aucune.Q1, 0);
  EXPECT_EQ(aucune.P2, 0);
}

TEST(PoissonStrata, LawOfEachQuantity) {
  // The fields run P1, Q1, P2, Q2. The ratio therefore has scale 30 / 20 = 1.5, its inverse 20 /
  // 30, and a single rate 1 / 20 or 1 / 30.
  const SommesStrates s{20, 3.5, 30, 2.5};
  struct Cas {
    int16_t mode;
    const char* code;
    double a, b, echelle;
  };
  for (const Cas& c : {Cas{0, "BetII", 3.5, 2.5, 1.5}, Cas{1, "Gamma", 0, 3.5, 0.05}, Cas{2, "Gamma", 0, 2.5, 1 / 30.0},
                       Cas{3, "BetII", 2.5, 3.5, 20 / 30.0}, Cas{4, "", 0, 0, 0}, Cas{5, "", 0, 0, 0}}) {
    const LoiStrates l = LoiDesStrates(c.mode, s);
    EXPECT_EQ(l.code, c.code) << c.mode;
    EXPECT_EQ(l.a, c.a) << c.mode;
    EXPECT_EQ(l.b, c.b) << c.mode;
    EXPECT_DOUBLE_EQ(l.echelle, c.echelle) << c.mode;
  }
  // No exposure: the scale stays 0.
  EXPECT_EQ(LoiDesStrates(1, {0, 3.5, 30, 2.5}).echelle, 0);
  // Mode 0 divides by P1 and mode 3 by P2, so each is tried with its own divisor at 0.
  EXPECT_EQ(LoiDesStrates(0, {0, 3.5, 30, 2.5}).echelle, 0);
  EXPECT_EQ(LoiDesStrates(3, {20, 3.5, 0, 2.5}).echelle, 0);
}

TEST(PoissonStrata, OptionHandedBack) {
  EXPECT_EQ(OptionInfRendue(0, 4), 6);
  EXPECT_EQ(OptionInfRendue(1, 4), 1);
  EXPECT_EQ(OptionInfRendue(2, 4), 2);
  for (int16_t m : {3, 4, 5}) EXPECT_EQ(OptionInfRendue(m, 4), 4);
}

TEST(PoissonStrata, ListOfTheStrata) {
  EXPECT_EQ(TexteStrates({{1, "", "", "", ""}}), "g1:\r\n  S1=   N1=\r\ng2:\r\n  S1=   N1=\r\n");
  EXPECT_EQ(TexteStrates({}), "g1:\r\ng2:\r\n");
  // Labels carry the stratum's own number, so the second entry prints as S10, and "6/2" is listed
  // as typed, not worked out.
  EXPECT_EQ(TexteStrates({{2, "3", "6/2", "1", "7"}, {10, "4", "5", "0", "8"}}),
            "g1:\r\n  S2=3   N2=6/2\r\n  S10=4   N10=5\r\ng2:\r\n  S2=1   N2=7\r\n  S10=0   N10=8\r\n");
}

// Keeps empty lines but drops text after the last "\r\n", so back() is the last terminated line.
std::vector<std::string> Lignes(const std::string& texte) {
  std::vector<std::string> l;
  for (size_t debut = 0, fin; (fin = texte.find("\r\n", debut)) != std::string::npos; debut = fin + 2)
    l.push_back(texte.substr(debut, fin - debut));
  return l;
}

// The three rates of a report's last line: "... \t\t<total> | <lower> - <upper>".
std::vector<double> Taux(const std::string& ligne) {
  const size_t tab = ligne.rfind('\t'), barre = ligne.find(" | ", tab), tiret = ligne.find(" - ", barre);
  return {std::stod(ligne.substr(tab + 1, barre - tab - 1)), std::stod(ligne.substr(barre + 3, tiret - barre - 3)),
          std::stod(ligne.substr(tiret + 3))};
}

class PoissonStrataSimulation : public ::testing::Test {
 protected:
  void SetUp() override {
    REQUIERT_BIBLIOTHEQUES();
    SetPoiscalcFolder(TARVO_BIN_DIR);
  }
};

// n1 = 20, lambda1 = 0.175 (mean 3.5), 0.025 in each tail. The exact error
// rates sum the Poisson probabilities of the counts whose Gamma(k + 1/2)
// interval misses 3.5 (mpmath, 30 digits): 0.0569363, 0.0267389 (lower limit
// above), 0.0301974 (upper limit below).
TEST_F(PoissonStrataSimulation, OneStratumGivesTheExactThenTheSimulatedRates) {
  const std::vector<StratePoisson> un{{0.175, 20, 0, 0}};
  AvisCalcul avis;
  // With 100000 draws the standard error of a rate near 0.057 is about 0.0007, so the 0.003
  // tolerance used below is roughly four of them.
  const std::string erreur = SimulationStrates(3, un, 100000, 0.025, 0, avis).texte;
  const size_t fin = erreur.find("0.0569 | 0.0267 - 0.0302\r\n\r\nSimulation");
  ASSERT_NE(fin, std::string::npos) << erreur;
  // rfind with position 0 tests that the text starts with the heading; 0.95 is 1 - 2 * 0.025.
  EXPECT_EQ(erreur.rfind("Calcul exact : Intervalle de confiance 0.95\r\n", 0), 0u);
  const std::vector<std::string> l = Lignes(erreur);
  const std::vector<double> t = Taux(l.back());
  EXPECT_NEAR(t[0], 0.0569363, 0.003);
  EXPECT_NEAR(t[1], 0.0267389, 0.003);
  EXPECT_NEAR(t[2], 0.0301974, 0.003);
  // Mode 0 (before any click) is lambda1 as well.
  EXPECT_NE(SimulationStrates(0, un, 1000, 0.025, 0, avis).texte.find("0.0569 | 0.0267 - 0.0302"), std::string::npos);

  // A last argument of -1 turns the three rates into their complements, each on its own: 0.0569
  // becomes about 0.943.
  const std::vector<double> c = Taux(Lignes(SimulationStrates(3, un, 100000, 0.025, -1, avis).texte).back());
  EXPECT_NEAR(c[0], 1 - 0.0569363, 0.003);
  EXPECT_NEAR(c[1], 1 - 0.0267389, 0.003);
  EXPECT_NEAR(c[2], 1 - 0.0301974, 0.003);

  // lambda2 reads the second group.
  const std::vector<StratePoisson> deuxieme{{0, 0, 0.175, 20}};
  EXPECT_NE(SimulationStrates(4, deuxieme, 1000, 0.025, 0, avis).texte.find("0.0569 | 0.0267 - 0.0302"),
            std::string::npos);
  EXPECT_TRUE(avis.empty());
}

TEST_F(PoissonStrataSimulation, SeveralStrataTheRatioAndNone) {
  const std::vector<StratePoisson> deux{{0.175, 20, 0.1, 30}, {0.2, 10, 0.3, 10}};
  AvisCalcul avis;
  const std::string s = SimulationStrates(3, deux, 1000, 0.025, 0, avis).texte;
  // Two strata give no exact part: the text opens with the blank line that otherwise separates it
  // from the simulation. The ratio has neither, even with one stratum.
  EXPECT_EQ(s.rfind("\r\nSimulation : Intervalle de confiance 0.95\r\n2 strates\r\n", 0), 0u) << s;
  const std::string r = SimulationStrates(5, deux, 1000, 0.025, 0, avis).texte;
  EXPECT_EQ(r.rfind("Simulation : Intervalle de confiance 0.95\r\n", 0), 0u) << r;
  EXPECT_EQ(SimulationStrates(5, {{0.175, 20, 0.1, 30}}, 1000, 0.025, 0, avis).texte.rfind("Simulation", 0), 0u);
  EXPECT_EQ(SimulationStrates(3, {}, 1000, 0.025, 0, avis).texte, "");
  EXPECT_EQ(SimulationStrates(5, {}, 1000, 0.025, 0, avis).texte, "");
  // A group without a count fails the simulation: its status says so, the
  // window tells it, and no simulated report follows.
  const RapportSimulation echec = SimulationStrates(5, {{0.175, 20, 0.1, 0}}, 1000, 0.025, 0, avis);
  EXPECT_EQ(echec.statut, statut_loi::Echec);
  EXPECT_EQ(echec.texte, "");
}

}  // namespace
