#include "app/proportions/predictive_listing.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "app/texts/interface_words.h"

namespace {

// a0 = b0 = 1, x1 = 7, x0 = 3, N = 10, statement phi > 0.5. References from
// mpmath (30 digits): guarantees 1 - betainc(8 + i, 14 - i, 0, 0.5), the
// predictive probabilities C(10, i) B(8 + i, 14 - i) / B(8, 4).
const double kGaranties[] = {0.0946235656738, 0.191655158997, 0.331811904907, 0.5,
                             0.668188095093,  0.808344841003, 0.905376434326, 0.960823059082,
                             0.986698150635,  0.996401309967, 0.999255180359};
const double kPredictives[] = {0.000810850656052, 0.00498985019109, 0.0168407443949, 0.040826047018,
                               0.0785901405096,   0.125744224815,   0.170278637771,  0.194604157452,
                               0.182441397612,    0.129736104968,   0.0551378446115};

std::vector<std::string> Lignes(const std::string& texte) {
  std::vector<std::string> l;
  size_t debut = 0;
  for (size_t fin; (fin = texte.find(SautLigne, debut)) != std::string::npos; debut = fin + SautLigne.size())
    l.push_back(texte.substr(debut, fin - debut));
  l.push_back(texte.substr(debut));
  return l;
}

TEST(PredictiveListing, GuaranteesAndPredictiveProbabilitiesOfTheExample) {
  for (int i = 0; i <= 10; ++i) {
    EXPECT_NEAR(ProbabiliteEnonce(0, 0.5, 1, 8 + i, 14 - i), kGaranties[i], 1e-11) << i;
    EXPECT_NEAR(ProbabilitePredictive(i, 8, 4, 10), kPredictives[i], 1e-12) << i;
  }
  // Odds above 2: 1 - I_{2/3}(18, 4), the open top being phi = 1.
  EXPECT_NEAR(ProbabiliteEnonce(1, 2, std::numeric_limits<double>::infinity(), 18, 4), 0.953838150717, 1e-11);
  // A zero shape is replaced, not refused: all the mass is at phi = 1.
  EXPECT_NEAR(ProbabiliteEnonce(0, 0.5, 1, 5, 0), 1, 1e-12);
  // ln p of -674.80 still gives a value; -844.17 gives exactly 0 (mpmath).
  EXPECT_NEAR(ProbabilitePredictive(0, 150, 1, 5000) / 8.658435236e-294, 1, 1e-8);
  EXPECT_EQ(ProbabilitePredictive(0, 200, 1, 5000), 0);
}

TEST(PredictiveListing, WholeSetListingOfTheExample) {
  const ResultatPrediction r = CalculePrediction(0, 10, 0.5, 1, 0, 0.90, 8, 4, 8, 4, 5, false);
  const auto l = Lignes(r.listing);
  ASSERT_EQ(l.size(), 16u);
  EXPECT_EQ(l[0], "valeurs observées possibles pour les données futures et probabilités correspondantes:");
  EXPECT_EQ(l[1], "- effectifs [1\\0]");
  EXPECT_EQ(l[2], "- garantie associée à l'énoncé sur le paramètre");
  EXPECT_EQ(l[3], "- probabilité prédictive (et probabilité cumulée)");
  EXPECT_EQ(l[4], "");
  EXPECT_EQ(l[5], "0\\10    0.09462     0.00081     0.00081");
  EXPECT_EQ(l[7], "2\\8     0.33181     0.01684     0.02264");
  EXPECT_EQ(l[11], "6\\4     0.90538*    0.17028     0.43808");
  EXPECT_EQ(l[15], "10\\0    0.99926*    0.05514     1.00000");
  EXPECT_TRUE(r.ensembleVisible);
  EXPECT_EQ(r.ensemble, "ensemble des valeurs pour les données futures" + SautLigne + "remplissant les conditions: [6,10]");
  EXPECT_NEAR(r.totalProbabilite, 0.732198142415, 1e-12);
  EXPECT_EQ(CalculePrediction(0, 10, 0.5, 1, 0, 0.90, 8, 4, 8, 4, 2, false).total, "probabilité prédictive = 0.73");

  const ResultatPrediction futur = CalculePrediction(0, 10, 0.5, 1, 0, 0.90, 1, 1, 8, 4, 2, true);
  EXPECT_EQ(futur.ensemble, "set of the values for future data" + SautLigne + "fulfilling the conditions: [8,10]");
  EXPECT_EQ(futur.total, "predictive probability  = 0.37");
  EXPECT_NEAR(futur.totalProbabilite, 0.367315347192, 1e-12);
  const auto lf = Lignes(futur.listing);
  EXPECT_EQ(lf[0], "possible observed values for future data and corresponding probabilities:");
  EXPECT_EQ(lf[2], "- guarantee associated with the statement about the parameter");
  EXPECT_EQ(lf[3], "- predictive probability (and cumulative probability)");
}

TEST(PredictiveListing, SetsOfQualifyingCounts) {
  const auto ensemble = [](const ResultatPrediction& r) {
    return r.ensemble.substr(r.ensemble.find(": ") + 2);
  };
  // Outside 0.2 and 0.8, N = 20 from a uniform prior: 1 - Pr(0.2 < phi < 0.8)
  // is 0.9908, 0.9424, 0.8213... and symmetric (mpmath).
  const ResultatPrediction deux = CalculePrediction(0, 20, 0.2, 0.8, 1, 0.90, 1, 1, 1, 1, 3, false);
  EXPECT_TRUE(deux.ensembleVisible);
  EXPECT_EQ(ensemble(deux), "[0,1] [19,20]");
  EXPECT_EQ(Lignes(deux.listing)[5], "0\\20    0.991*      0.048       0.048");
  EXPECT_EQ(ensemble(CalculePrediction(0, 20, 0.2, 0.8, 1, 0.95, 1, 1, 1, 1, 3, false)), "0 20");
  // Only one end qualifies (prior Beta(1, 30): 0.95197 at i = 5, 0.8966 at 6,
  // mpmath), or every count.
  EXPECT_EQ(ensemble(CalculePrediction(0, 20, 0.2, 0.8, 1, 0.95, 1, 30, 1, 1, 3, false)), "[0,5]");
  EXPECT_EQ(ensemble(CalculePrediction(0, 20, 0.2, 0.8, 1, 0.95, 30, 1, 1, 1, 3, false)), "[15,20]");
  EXPECT_EQ(ensemble(CalculePrediction(0, 5, 0.2, 0.8, 1, 0.5, 1, 1000, 1, 1, 3, false)), "[0,5]");
  // Within one limit: a single count.
  EXPECT_EQ(ensemble(CalculePrediction(0, 10, 0.5, 1, 0, 0.999, 1, 1, 8, 4, 3, false)), "10");

  const ResultatPrediction aucun = CalculePrediction(0, 10, 0.5, 1, 0, 0.9999, 1, 1, 8, 4, 2, false);
  EXPECT_FALSE(aucun.ensembleVisible);
  EXPECT_EQ(aucun.total, "probabilité prédictive = 0");
}

TEST(PredictiveListing, SizeAndGuaranteeLeavingRules) {
  struct Cas {
    const char* tape;
    const char* garde;
  };
  for (const Cas& c : {Cas{"0", "1"}, Cas{"-5", "1"}, Cas{"abc", "1"}, Cas{"", "1"}, Cas{"1", "1"},
                       Cas{"6000", "5000"}, Cas{"2.5", "2.5"}, Cas{"37", "37"}})
    EXPECT_EQ(RegleEffectifFutur(c.tape), c.garde) << c.tape;
  EXPECT_EQ(EffectifFutur("2.5"), 2);
  EXPECT_EQ(EffectifFutur("3.5"), 4);
  EXPECT_EQ(EffectifFutur("5000"), 5000);
  for (const Cas& c : {Cas{"-0.9", "0.9"}, Cas{" -0.95", "0.95"}, Cas{"1.2", "0.999"}, Cas{"1", "0.999"},
                       Cas{".95", ".95"}, Cas{"0.975", "0.975"}})
    EXPECT_EQ(RegleGarantie(c.tape, 3), c.garde) << c.tape;
  EXPECT_EQ(RegleGarantie("2", 5), "0.99999");
}

}  // namespace
