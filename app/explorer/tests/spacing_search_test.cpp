/*
 * Runs the golden section search for a location or scale that minimises the spacing statistic Hn,
 * on data whose best parameter is known beforehand. Scores builds values that make Hn exactly 0 at
 * the true parameter, so both the optimum and the minimum can be checked. The fixture loads the
 * numerical libraries before the distribution codes are set up, and redirects the search's message
 * hook into the two globals below, which the tests read afterwards.
 */
#include "app/explorer/spacing_search.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "app/distributions/codes/distribution_codes.h"
#include "app/distributions/families/normal.h"
#include "app/distributions/special/elemfn_library.h"
#include "app/distributions/special/sfcore_library.h"

namespace {

std::string message;
int messages = 0;

class RechercheEspacement : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string bin = TARVO_BIN_DIR;
    if (!std::filesystem::exists(bin + "/libelemfn.so")) GTEST_SKIP() << "libelemfn.so is not built";
    SetElemfnFolder(bin);
    SetSfcoreFolder(bin);
    InitialiseCodesDistributions();
    messages = 0;
    MessageRechercheEspacement = [](const std::string& t, const std::string&) {
      message = t;
      ++messages;
    };
  }
  // Also runs after a skipped SetUp. The hook is global, so it is emptied here and does not stay
  // installed for later tests.
  void TearDown() override { MessageRechercheEspacement = nullptr; }
};

// Normal scores: at the true location (scale) the values' F are exactly
// i/21, all spacings equal and Hn = 0, the least possible.
LoiEspacement Scores(double location, double scale) {
  LoiEspacement loi;
  loi.code = "nor";
  // Index 0 is a placeholder: the sample proper starts at index 1.
  loi.valeurs.push_back(0);
  for (int i = 1; i <= 20; ++i) {
    int16_t e = 0;
    loi.valeurs.push_back(location + scale * QuantileNormale(i / 21.0, e));
  }
  return loi;
}

TEST_F(RechercheEspacement, LocationOfNormalScores) {
  const LoiEspacement loi = Scores(0.7, 1);
  double bas = -5, depart = 0, haut = 5, seuil = 0.999999, tol = 1e-8, optimum = 0;
  int16_t err = 0;
  const double v = RechercheSectionDoree("E", bas, depart, haut, seuil, tol, optimum, "d", loi, 0, 1, err);
  EXPECT_EQ(err, 0);
  EXPECT_NEAR(optimum, 0.7, 1e-6);
  // Near its minimum Hn grows with the square of the distance, so an error of 1e-6 in the location
  // stays far below this bound.
  EXPECT_LT(v, 1e-10);
  EXPECT_EQ(messages, 0);
}

TEST_F(RechercheEspacement, ScaleOfNormalScores) {
  const LoiEspacement loi = Scores(0, 2);
  double bas = 0.1, depart = 1, haut = 10, seuil = 0.999999, tol = 1e-8, optimum = 0;
  int16_t err = 0;
  RechercheSectionDoree("E", bas, depart, haut, seuil, tol, optimum, "e", loi, 0, 1, err);
  EXPECT_EQ(err, 0);
  EXPECT_NEAR(optimum, 2, 1e-6);
  // The same as the reciprocal of the scale.
  bas = 0.1, depart = 1, haut = 5;
  RechercheSectionDoree("E", bas, depart, haut, seuil, tol, optimum, "1/e", loi, 0, 1, err);
  EXPECT_EQ(err, 0);
  EXPECT_NEAR(optimum, 0.5, 1e-6);
}

TEST_F(RechercheEspacement, ObjectiveOneEverywhereEndsWithTheFirstMessage) {
  LoiEspacement loi;
  loi.code = "nor";
  loi.valeurs = {0, 1, 1, 1};  // tied values: no spacing can be formed
  // The optimum starts at 9, a value that no search step would give, to show that a failed search
  // leaves it untouched.
  double bas = -5, depart = 0, haut = 5, seuil = 0.999999, tol = 1e-8, optimum = 9;
  int16_t err = 0;
  EXPECT_EQ(RechercheSectionDoree("E", bas, depart, haut, seuil, tol, optimum, "d", loi, 0, 1, err), 0);
  EXPECT_EQ(err, -1);
  EXPECT_EQ(messages, 1);
  EXPECT_EQ(message, "impossible de trouver une valeur non nulle de la fonction");
  EXPECT_EQ(optimum, 9);
}

TEST_F(RechercheEspacement, ObjectiveRange) {
  const LoiEspacement loi = Scores(0.7, 1);
  double loc = 0, sc = 1;
  int16_t err = 0;
  EXPECT_NEAR(ObjectifEspacement("E", "d", 0.7, 0, loi, loc, sc, err), 0, 1e-14);
  // The trial value is written back into the location argument.
  EXPECT_EQ(loc, 0.7);
  const double ailleurs = ObjectifEspacement("E", "d", 1.5, 0, loi, loc, sc, err);
  EXPECT_GT(ailleurs, 0.01);
  EXPECT_LT(ailleurs, 1);
  EXPECT_EQ(ObjectifEspacement("E", "e", 0, 0, loi, loc, sc, err), 1);  // no law at scale 0
  EXPECT_EQ(err, 0);
  // An unknown kind gives the same value 1 as a scale of 0, but it also sets the error code; a
  // caller must read err to tell the two apart.
  EXPECT_EQ(ObjectifEspacement("X", "d", 0.7, 0, loi, loc, sc, err), 1);
  EXPECT_EQ(err, -1);
}

}  // namespace
