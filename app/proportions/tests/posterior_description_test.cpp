/*
 * Checks how the window's text boxes become the parameters of a posterior distribution. The
 * fixture writes counts and prior into a fake window, sets model, parameter and design, and calls
 * DecritFinale, which fills the description, its code and its transformation. Expected values are
 * sums of prior and counts, and some are confirmed by evaluating the distribution. Other tests
 * look at the messages sent to the window, corrected boxes and mixture priors.
 */
#include "app/proportions/posterior_description.h"

#include <gtest/gtest.h>

#include "app/distributions/evaluation/cumulative_by_code.h"
#include "app/distributions/special/elemfn_library.h"
#include "app/distributions/special/sfcore_library.h"

namespace {

const bool kLibraries = (SetSfcoreFolder(TARVO_BIN_DIR), SetElemfnFolder(TARVO_BIN_DIR), true);

// The single description of a column evaluated by its code.
double Repartition(const DescriptionFinale& f, int col, const std::string& code, double x) {
  // The vectors count from 1, so each starts with an unused 0 and holds the single component of
  // row 1 after it.
  const std::vector<double> poids{0, f.PoidsFinale(1, col)}, p1{0, f.Param1Finale(1, col)},
      p2{0, f.Param2Finale(1, col)}, p3{0, f.Param3Finale(1, col)}, p4{0, f.Param4Finale(1, col)}, nc{0, 0},
      position{0, f.PositionFinale(1, col)}, echelle{0, f.EchelleFinale(1, col)};
  int32_t pas = 0;
  int16_t erreur = 0;
  const double v = ValeurEtStatut(
      CalculeRepartition(pas, {code, "", 1, 0, 0, 1, 0, 0, {poids, p1, p2, p3, p4, nc, position, echelle}, 0, 1}, x, 0,
                         1e-10),
      erreur);
  EXPECT_EQ(erreur, 0);
  return v;
}

// The proportions window's boxes, recording what the description shows.
class FenetreFactice : public FenetreDescription {
 public:
  // Boxes are numbered from 1 to match the counts and priors; p[0] is the separate box for phi0.
  std::string valeurD(int i) override { return d[i]; }
  std::string valeurI(int i) override { return p[i]; }
  void FixeValeurD(int i, const std::string& t) override { d[i] = t; }
  void FixeValeurI(int i, const std::string& t) override { p[i] = t; }
  bool CaseDonnees() override { return donnees; }
  void DecocheMelange() override { appels.push_back("DecocheMelange"); }
  void AfficheCalculImpossible() override { appels.push_back("CalculImpossible"); }
  // Messages are recorded in order instead of shown, so a test can check both which one came and
  // that no other did.
  void AfficheParametresInvalides() override { appels.push_back("10001"); }
  std::string d[5], p[5];
  bool donnees = true;
  std::vector<std::string> appels;
};

struct Description : ::testing::Test {
  // Counts (D1..D4) and prior (P1..P4) boxes, model, parameter and design.
  int16_t Decrit(std::initializer_list<const char*> counts, std::initializer_list<const char*> prior, int16_t model,
                 int16_t c, bool unGroupe) {
    // Filling starts at 1, so p[0] keeps whatever the test put there.
    int i = 1;
    for (const char* t : counts) w.d[i++] = t;
    i = 1;
    for (const char* t : prior) w.p[i++] = t;
    etat.ModeleCourant = model;
    etat.UnGroupe = unGroupe;
    (unGroupe ? etat.ParametreUnGroupe : etat.ParametreDeuxGroupes) = c;
    // Only these outputs are reset; etat, finale and the recorded messages carry over between
    // calls within one test.
    Tdis = Transformation = "";
    r = 0;
    Integrer = 0;
    return DecritFinale(w, etat, finale, lignes, Tdis, Transformation, r, facteur, K, colonne, Integrer);
  }
  FenetreFactice w;
  EtatDescription etat;
  DescriptionFinale finale;
  std::vector<std::string> lignes;
  std::string Tdis, Transformation;
  double r = 0, facteur = 0;
  int16_t K = 0, colonne = 0, Integrer = 0;
};

TEST_F(Description, BinomialParameters) {
  ASSERT_EQ(Decrit({"3", "7", "0", "0"}, {"0.5", "0.5", "1", "1"}, 0, 1, true), 0);
  EXPECT_EQ(Tdis, "Bet");
  EXPECT_EQ(colonne, 1);
  // Prior plus count: 0.5 + 3 = 3.5 and 0.5 + 7 = 7.5. With the data box off, below, only the
  // prior 0.5 remains.
  EXPECT_EQ(finale.Param1Finale(1, 1), 3.5);
  EXPECT_EQ(finale.Param2Finale(1, 1), 7.5);
  EXPECT_EQ(finale.PoidsFinale(1, 1), 1);
  EXPECT_EQ(facteur, 1);
  // R: pbeta(0.5, 3.5, 7.5).
  EXPECT_NEAR(Repartition(finale, 1, Tdis, 0.5), 0.8979845, 1e-7);
  // Without the data box the prior's own description.
  w.donnees = false;
  ASSERT_EQ(Decrit({"3", "7", "0", "0"}, {"0.5", "0.5", "1", "1"}, 0, 1, true), 0);
  EXPECT_EQ(finale.Param1Finale(1, 1), 0.5);
  w.donnees = true;

  ASSERT_EQ(Decrit({"3", "7", "4", "6"}, {"1", "1", "1", "1"}, 0, 6, false), 0);
  EXPECT_EQ(Tdis, "bbr");
  EXPECT_EQ(Integrer, -1);
  // Param1 belongs to the first group, 1 + 3, and Param3 to the second, 1 + 4.
  EXPECT_EQ(finale.Param1Finale(1, 1), 4);
  EXPECT_EQ(finale.Param3Finale(1, 1), 5);
  // phi1/(phi1 + phi2) by q[phi0] with an empty phi0: the groups exchanged, r = 1.
  w.p[0] = "";
  ASSERT_EQ(Decrit({"3", "7", "4", "6"}, {"1", "1", "1", "1"}, 0, 12, false), 0);
  // The empty box is also filled in for the user with the default that was used.
  EXPECT_EQ(w.p[0], "0.5");
  EXPECT_EQ(Transformation, "X=1/(1+V)");
  EXPECT_EQ(r, 1);
  EXPECT_EQ(finale.Param1Finale(1, 1), 5);
  EXPECT_EQ(finale.Param3Finale(1, 1), 4);
  ASSERT_EQ(Decrit({"3", "7", "4", "6"}, {"1", "1", "1", "1"}, 0, 14, false), 0);
  EXPECT_EQ(Tdis, "bbo");
  EXPECT_EQ(Transformation, "X=(V-1)/(V+1)");
}

TEST_F(Description, PoissonRatioAndFailures) {
  ASSERT_EQ(Decrit({"5", "100", "20", "200"}, {"0.5", "0", "0.5", "0"}, 2, 6, false), 0);
  EXPECT_EQ(Tdis, "BetII");
  // 0.5 + 5 and 0.5 + 20 are the two shapes; the scale is the ratio of the sizes, 200 / 100 = 2.
  EXPECT_EQ(finale.Param1Finale(1, 1), 5.5);
  EXPECT_EQ(finale.Param2Finale(1, 1), 20.5);
  EXPECT_EQ(finale.EchelleFinale(1, 1), 2);
  EXPECT_TRUE(w.appels.empty());
  // R: pbeta(1/3, 5.5, 20.5), the beta-II variable at 1/2 being a beta variable at 1/3.
  EXPECT_NEAR(Repartition(finale, 1, Tdis, 1), 0.9260567, 1e-7);
  // lambda1 with D2 + P2 = 0.
  EXPECT_EQ(Decrit({"5", "0", "20", "200"}, {"0.5", "0", "0.5", "0"}, 2, 1, true), -1);
  EXPECT_EQ(w.appels, std::vector<std::string>{"10001"});
  // Every box 0: the final check fails.
  w.appels.clear();
  // The messages are cleared before this call because they would otherwise add up with the
  // previous failure.
  EXPECT_EQ(Decrit({"0", "0", "0", "0"}, {"", "", "", ""}, 0, 1, true), -1);
  EXPECT_EQ(w.appels, std::vector<std::string>{"10001"});
}

TEST_F(Description, BoxesAreNormalisedAndMuTakesNoMixture) {
  ASSERT_EQ(Decrit({"-3", "2e10", "0", "0"}, {"1", "1", "1", "1"}, 1, 2, true), 0);
  // The sign is dropped and 2e10 is cut to 1e10, and both corrected values are written back to the
  // boxes.
  EXPECT_EQ(w.d[1], "3");
  EXPECT_EQ(w.d[2], "10000000000");
  EXPECT_EQ(Tdis, "BetII");
  EXPECT_EQ(finale.EchelleFinale(1, 1), 3);
  // A value of -1 marks the mixture as chosen. The call is expected to succeed anyway, switching
  // the mixture off in the state and in the window.
  etat.MelangeGroupe[1] = -1;
  ASSERT_EQ(Decrit({"3", "7", "0", "0"}, {"1", "1", "1", "1"}, 1, 2, true), 0);
  EXPECT_EQ(w.appels, std::vector<std::string>{"DecocheMelange"});
  EXPECT_EQ(etat.MelangeGroupe[1], 0);
}

// A mixture prior of group 2 fills column 2 and leaves column 1 at 0; a
// failed update of phi1's mixture shows "unable to compute".
TEST_F(Description, MixturePriors) {
  // The four prior arrays must be sized for two components before the loop writes to them.
  etat.Apriori.PoidsApriori.Redimensionne(2);
  etat.Apriori.PApriori.Redimensionne(2);
  etat.Apriori.QApriori.Redimensionne(2);
  etat.Apriori.AApriori.Redimensionne(2);
  for (int k : {1, 2}) {
    etat.Apriori.PoidsApriori(k, 2) = 0.5;
    etat.Apriori.PApriori(k, 2) = k;
    etat.Apriori.QApriori(k, 2) = 1;
  }
  etat.MelangeGroupe[2] = -1;
  ASSERT_EQ(Decrit({"0", "0", "3", "7"}, {"1", "1", "1", "1"}, 0, 2, false), 0);
  EXPECT_EQ(colonne, 2);
  EXPECT_EQ(K, 2);
  // The second component has prior value 2 and group 2 has the count 3, so 2 + 3 = 5.
  EXPECT_EQ(finale.Param1Finale(2, 2), 5);
  EXPECT_EQ(finale.Param1Finale(1, 1), 0);
  EXPECT_EQ(lignes.size(), 3u);

  // Only column 2 of the prior arrays was given values, so asking for a mixture on group 1 has to
  // fail. The earlier successful call left no message, which makes this the only one.
  etat.MelangeGroupe[1] = -1;
  EXPECT_EQ(Decrit({"3", "7", "0", "0"}, {"1", "1", "1", "1"}, 0, 1, true), -1);
  EXPECT_EQ(w.appels, std::vector<std::string>{"CalculImpossible"});
}

}  // namespace
