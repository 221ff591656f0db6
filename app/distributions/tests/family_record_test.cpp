// The one check of a law's parameters, as the distribution function, the
// density, the quantile and the draw by code all apply it.
#include "app/distributions/codes/family_record.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "app/distributions/codes/distribution_codes.h"
#include "app/distributions/evaluation/family_registry.h"
#include "app/distributions/draws/family_draws.h"
#include "app/distributions/draws/value_draw.h"
#include "app/distributions/evaluation/cumulative_by_code.h"
#include "app/distributions/evaluation/one_component_evaluation.h"
#include "app/distributions/evaluation/ordinates_by_code.h"
#include "built_libraries.h"

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// One component "K code P1 … P7" and what the four evaluations by code make of it.
struct Composante {
  std::string code;
  double P[7];

  double F(double x, int16_t& err) const {
    return ValeurEtStatut(RepartitionDistribution(code, 0, 0, 0, x, P[0], P[1], P[2], P[3], P[4], P[5], P[6], 1e-10),
                          err);
  }
  // The single-point ordinate; err -1 when the call failed.
  double D(double x, int16_t& err) const {
    std::vector<double> poids{0, 1}, a[7];
    for (int i = 0; i < 7; ++i) a[i] = {0, P[i]};
    TableCourbes courbes;
    TableCourbesStockees stockees;
    SurfaceSansFenetre surface;
    ResultatsOrdonnees resultats;
    const StatutLoi fait = CalculeOrdonnees(
        {1, -1, 1, {code, "", 1, 0, 0, 0, 0, 0, {poids, a[0], a[1], a[2], a[3], a[4], a[5], a[6]}, 0, 1}, -1e308,
         1e308, x, 0, 0, 0},
        surface, resultats, courbes, stockees);
    err = fait.Echoue() ? statut_loi::Echec : statut_loi::Succes;
    return resultats.OrdonneeUnique;
  }
  double Q(double p, int16_t& err) const {
    if (LoiEntiere(code)) {
      double bas = 0, haut = 0;
      return ValeurEtStatut(
          QuantileDiscretDistribution(p, bas, haut, code, 0, 1000, P[0], P[1], P[2], P[3], P[4], 1e-10), err);
    }
    return ValeurEtStatut(
        QuantileDistribution(0, {.Tdis = code, .P = {P[0], P[1], P[2], P[3], P[4], P[5], P[6]}}, 0, p, 1e-10), err);
  }
  // One draw: the flag of the integer or of the continuous draw by code.
  int16_t Tirage() const {
    int32_t seed = 12345;
    if (LoiEntiere(code)) return TireDiscretParCode(code, P[0], P[1], P[2], P[3], P[4], P[5], P[6], seed).statut;
    return TireValeurDistribution(code, "", 1, 0, P[0], P[1], P[2], P[3], P[4], P[5], P[6], {0}, seed).statut;
  }
};

class FamilyRecord : public ::testing::Test {
 protected:
  void SetUp() override {
    REQUIERT_BIBLIOTHEQUES();
    InitialiseCodesDistributions();
  }
};

// A Weibull shape at or below 0 and a hypergeometric sample or count larger
// than its population are no laws (R's pweibull and phyper give NaN there):
// all four fail. The same laws at their parameters answer; values: closed
// forms 1 - exp(-0.25) and exp(-0.25) for the Weibull of shape 2 at 0.5, and
// scipy's hypergeom.cdf(3, 20, 8, 10) and .pmf for the hypergeometric.
TEST_F(FamilyRecord, ParametersALawDoesNotHaveFailEverywhere) {
  struct Cas {
    Composante loi;
    double x;
  };
  const Cas refuses[] = {
      {{"Wei", {0, 0, 0, 0, -1, 0, 1}}, 0.5},
      {{"Wei", {0, 0, 0, 0, 0, 0, 1}}, 0.5},
      {{"1HG", {20, 25, 8, 0, 0, 0, 1}}, 3},   // n > N
      {{"1HG", {20, 10, 25, 0, 0, 0, 1}}, 3},  // K > N
      {{"1HG", {20, -1, 8, 0, 0, 0, 1}}, 0},
  };
  for (const Cas& c : refuses) {
    int16_t err = 0;
    EXPECT_EQ(c.loi.F(c.x, err), 0) << c.loi.code << " " << c.loi.P[1];
    EXPECT_EQ(err, -1);
    c.loi.D(c.x, err);
    EXPECT_EQ(err, -1) << c.loi.code;
    err = 0;
    EXPECT_EQ(c.loi.Q(0.5, err), 0) << c.loi.code;
    EXPECT_EQ(err, -1);
    err = 0;
    c.loi.Q(0, err);  // the end of the range too, where no search runs
    EXPECT_EQ(err, -1) << c.loi.code;
    EXPECT_EQ(c.loi.Tirage(), -1) << c.loi.code;
  }

  const Composante weibull{"Wei", {0, 0, 0, 0, 2, 0, 1}}, hyper{"1HG", {20, 10, 8, 0, 0, 0, 1}};
  int16_t err = 9;
  EXPECT_NEAR(weibull.F(0.5, err), 0.22119921692859512, 1e-15);
  EXPECT_EQ(err, 0);
  EXPECT_NEAR(weibull.D(0.5, err), 0.7788007830714049, 1e-15);
  EXPECT_EQ(err, 0);
  EXPECT_EQ(weibull.Tirage(), 0);
  EXPECT_NEAR(hyper.F(3, err), 0.3249583234103358, 1e-14);
  EXPECT_EQ(err, 0);
  EXPECT_NEAR(hyper.D(3, err), 0.2400571564658252, 1e-14);
  EXPECT_EQ(err, 0);
  EXPECT_EQ(hyper.Tirage(), 0);
}

// A NaN point or parameter fails with -1, where every comparison being false
// once let it pass as a point below the support or as a shape.
TEST_F(FamilyRecord, NaNFails) {
  const Composante exponentielle{"Exp", {0, 0, 0, 0, 0, 0, 1}};
  int16_t err = 0;
  exponentielle.F(kNaN, err);
  EXPECT_EQ(err, -1);
  exponentielle.D(kNaN, err);
  EXPECT_EQ(err, -1);
  for (int i = 0; i < 7; ++i) {
    Composante c = exponentielle;
    c.P[i] = kNaN;  // a parameter the law does not read, or the location and scale
    err = 0;
    c.F(1, err);
    EXPECT_EQ(err, -1) << i;
    c.D(1, err);
    EXPECT_EQ(err, -1) << i;
    err = 0;
    c.Q(0.5, err);
    EXPECT_EQ(err, -1) << i;
    EXPECT_EQ(c.Tirage(), -1) << i;
  }
  // A test method's data.
  const Composante methode{"EXACT2", {kNaN, 4, 10, 10, 0, 0, 1}};
  err = 0;
  methode.F(0.1, err);
  EXPECT_EQ(err, -1);
}

// Infinite parameters are no NaN, though opposite ones add up to NaN and two
// of the largest to infinity: a law that does not read them evaluates as
// without them (the normal law at 0.5, from mpmath's ncdf and npdf).
TEST_F(FamilyRecord, InfiniteParametersAreNoNaN) {
  const double inf = std::numeric_limits<double>::infinity();
  for (const Composante& c : {Composante{"nor", {inf, -inf, 0, 0, 0, 0, 1}},
                              Composante{"nor", {1e308, 1e308, -inf, 0, 0, 0, 1}}}) {
    int16_t err = 9;
    EXPECT_NEAR(c.F(0.5, err), 0.691462461274013103637704610608, 1e-15);
    EXPECT_EQ(err, 0);
    err = 9;
    EXPECT_NEAR(c.D(0.5, err), 0.352065326764299477774680441597, 1e-15);
    EXPECT_EQ(err, 0);
  }
}

// A component of weight 0 is not evaluated, whatever its parameters.
TEST_F(FamilyRecord, ComponentsOfWeightZeroAreNotChecked) {
  const std::vector<double> poids{0, 1, 0}, p5{0, 2, -1}, zero{0, 0, 0}, un{0, 1, 1};
  int32_t pas = 0;
  int16_t err = 9;
  const double F = ValeurEtStatut(
      CalculeRepartition(pas, {"Wei", "", 1, 0, 0, 0, 0, 0, {poids, zero, zero, zero, zero, p5, zero, un}, 0, 1}, 0.5,
                         0, 1e-10),
      err);
  EXPECT_NEAR(F, 0.22119921692859512, 1e-15);
  EXPECT_EQ(err, 0);
}

}  // namespace
