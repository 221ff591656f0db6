#include "app/distributions/discrete_quantile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/distributions/distribution_codes.h"
#include "app/distributions/one_component_evaluation.h"
#include "built_libraries.h"

namespace {

// References: binomial sums of C(10, k)/1024 and Poisson sums written here.
struct Recherche {
  std::string code = "1B";
  double min = 0, max = 10;
  std::vector<double> p1{0, 0.5}, p2{0, 10};
  double k1 = -7, k2 = -7, inf = -7, sup = -7;
  int16_t erreur = 99;
  double operator()(double p) {
    return CalculeQuantileDiscret(p, k1, k2, inf, sup, code, 0, 0, 0, min, max, min, max, {0, 1}, p1, p2, {0, 0},
                                  {0, 0}, {0, 0}, {0, 0}, {0, 1}, 0, 1, 1e-10, erreur);
  }
};

class DiscreteQuantile : public ::testing::Test {
 protected:
  void SetUp() override {
    REQUIERT_BIBLIOTHEQUES();
    InitialiseCodesDistributions();
  }
};

TEST_F(DiscreteQuantile, BinomialRows) {
  struct Cas {
    double p, k1, k2, inf, sup;
    int16_t erreur;
  };
  const std::vector<Cas> cas = {
      {0.5, 4, 5, 386.0 / 1024, 638.0 / 1024, 0},
      {0.3769, 3, 4, 176.0 / 1024, 386.0 / 1024, 0},  // just below F(4) and just above
      {0.377, 4, 5, 386.0 / 1024, 638.0 / 1024, 0},
      {0.0009, 0, 0, 1.0 / 1024, 0, 0},                    // the mass at 0 covers p
      {0.9995, 9, 10, 1023.0 / 1024, 1, 0},
      {0, 0, 0, 1.0 / 1024, 0, 0},
      {1, 9, 10, 1023.0 / 1024, 1, 0},
  };
  for (const auto& t : cas) {
    Recherche r;
    EXPECT_EQ(r(t.p), t.k2) << t.p;
    EXPECT_EQ(r.k1, t.k1) << t.p;
    EXPECT_NEAR(r.inf, t.inf, 1e-14) << t.p;
    EXPECT_NEAR(r.sup, t.sup, 1e-14) << t.p;
    EXPECT_EQ(r.erreur, t.erreur) << t.p;
  }
  Recherche r;
  EXPECT_EQ(r(1.5), 0);
  EXPECT_EQ(r.erreur, -1);
  EXPECT_EQ(r(-0.1), 0);
  EXPECT_EQ(r.erreur, -1);
  // All the mass at the lower end of the range.
  Recherche point;
  point.p1[1] = 0;
  for (double p : {1e-6, 0.5, 0.999}) {
    EXPECT_EQ(point(p), 0) << p;
    EXPECT_EQ(point.erreur, 0);
  }
  // A code without probabilities: the search fails rather than search on.
  Recherche faux;
  faux.code = "1zz";
  EXPECT_EQ(faux(0.5), 0);
  EXPECT_EQ(faux.erreur, -1);
}

TEST_F(DiscreteQuantile, PoissonOverAWideRange) {
  const double l = 37.5;
  for (double p : {0.01, 0.3, 0.5, 0.9, 0.999}) {
    double F = 0;
    int k = -1;
    while (F < p) {
      ++k;
      F += std::exp(-l + k * std::log(l) - std::lgamma(k + 1.0));
    }
    Recherche r;
    r.code = "1P";
    r.p1[1] = l;
    r.max = 1000;
    EXPECT_EQ(r(p), k) << p;
    EXPECT_NEAR(r.sup, F, 1e-12) << p;
    EXPECT_LT(r.inf, p) << p;
  }
}

TEST_F(DiscreteQuantile, OneComponentWrapper) {
  double inf = 0, sup = 0;
  int16_t erreur = 99;
  EXPECT_EQ(QuantileDiscretDistribution(0.5, inf, sup, "1B", 0, 10, 0.5, 10, 0, 0, 0, 1e-10, erreur), 5);
  EXPECT_NEAR(inf, 0.376953125, 1e-14);
  EXPECT_NEAR(sup, 0.623046875, 1e-14);
  EXPECT_EQ(erreur, 0);
}

}  // namespace
