#include "app/distributions/families/logarithmic_series.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "built_libraries.h"
#include "discrete_steps.h"
#include "value_rows.h"

namespace {

TEST(SerieLogarithmique, StepsAreTheProbabilities) {
  REQUIERT_BIBLIOTHEQUES();
  const PasDiscrets pairs[] = {
      {"1L", [](double x, int16_t& e) { return RepartitionSerieLogarithmique(x, 0.7, e); },
       [](double x, int16_t& e) { return DensiteSerieLogarithmique(x, 0.7, e); }, 1, 100},
  };
  VerifiePas(pairs);
}

TEST(SerieLogarithmique, EdgeRows) {
  REQUIERT_BIBLIOTHEQUES();
  int16_t err = 0;
  // 2.5 rounds to the even 2, 3.5 to 4.
  const double p = 0.5, P1 = -p / std::log(1 - p);
  EXPECT_NEAR(RepartitionSerieLogarithmique(2.5, p, err), P1 * (1 + p / 2), 1e-15);
  EXPECT_NEAR(RepartitionSerieLogarithmique(3.5, p, err), P1 * (1 + p / 2 + p * p / 3 + p * p * p / 4), 1e-15);
  EXPECT_EQ(err, 0);
  EXPECT_EQ(RepartitionSerieLogarithmique(0.5, 0.99995, err), 0.0);
  EXPECT_EQ(err, 0);
  EXPECT_EQ(RepartitionSerieLogarithmique(3, 0.99995, err), -1.0);
  EXPECT_EQ(err, -1);
  err = 0;
  EXPECT_EQ(RepartitionSerieLogarithmique(std::nan(""), 0.5, err), -1.0);
  EXPECT_EQ(err, -1);
}

TEST(SerieLogarithmique, FarOutEndsWhereItsTermsNoLongerCount) {
  // Far in the tail of a slow series the sum stays at or below 1.
  int16_t err = 0;
  for (double x : {1e3, 1e5, 1e6}) EXPECT_LE(RepartitionSerieLogarithmique(x, 0.9999, err), 1.0) << x;
  EXPECT_EQ(err, 0);
  // Rounding keeps the running sum short of 1 - 1e-14 for p near 0.9999; the
  // sum must end once its terms stop changing it, not run to x = 1e12.
  for (double p : {0.5, 0.9, 0.9999}) {
    const double F = RepartitionSerieLogarithmique(1e12, p, err);
    EXPECT_EQ(err, 0);
    EXPECT_NEAR(F, 1.0, 1e-12) << p;
  }
  EXPECT_NEAR(RepartitionSerieLogarithmique(std::numeric_limits<double>::infinity(), 0.9, err), 1.0, 1e-12);
  EXPECT_EQ(err, 0);
}

TEST(SerieLogarithmique, ProbabilityRows) {
  REQUIERT_BIBLIOTHEQUES();
  const LigneValeur rows[] = {
      {"L 1 .5", [](int16_t& e) { return DensiteSerieLogarithmique(1, 0.5, e); }, 0.7213475204444817, 1e-15, 0},
      {"L 0", [](int16_t& e) { return DensiteSerieLogarithmique(0, 0.5, e); }, -1, 0, 0},
  };
  VerifieLignes(rows);
}

}  // namespace
