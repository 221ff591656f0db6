/*
 * Checks the lines of observed rates for binomial and Poisson counts, including which lines
 * disappear when a divisor is 0.
 */
#include "app/proportions/observed_rates.h"

#include <gtest/gtest.h>

namespace {

TEST(ObservedRates, BinomialFrequencyAndOdds) {
  using L = std::vector<std::string>;
  // 3 out of 10 gives 0.300 and odds of 3 / 7. An empty entry closes the list even when there are
  // no counts.
  EXPECT_EQ(LignesStatistiquesObservees(0, false, {3, 7, 0, 0}, 3), (L{"f = 0.300", "f/(1-f) = 0.429", ""}));
  EXPECT_EQ(LignesStatistiquesObservees(1, false, {3, 7, 0, 0}, 3), (L{"f = 0.300", "f/(1-f) = 0.429", ""}));
  EXPECT_EQ(LignesStatistiquesObservees(0, false, {0, 0, 0, 0}, 3), (L{""}));
  EXPECT_EQ(LignesStatistiquesObservees(0, false, {5, 0, 0, 0}, 3), (L{"f = 1.000", ""}));
}

TEST(ObservedRates, PoissonRates) {
  using L = std::vector<std::string>;
  // The counts are S1, n1, S2, n2. A first rate of 0, whether from S1 = 0 or from n1 = 0, drops
  // the ratio but keeps the difference.
  EXPECT_EQ(LignesStatistiquesObservees(2, true, {5, 100, 20, 200}, 3),
            (L{"S1/n1 = 0.050", "S2/n2 = 0.100", "S2/n2 - S1/n1 = 0.050", "S2/n2 / S1/n1 = 2.000", ""}));
  EXPECT_EQ(LignesStatistiquesObservees(2, true, {0, 100, 20, 200}, 3),
            (L{"S1/n1 = 0", "S2/n2 = 0.100", "S2/n2 - S1/n1 = 0.100", ""}));
  EXPECT_EQ(LignesStatistiquesObservees(2, true, {5, 0, 20, 200}, 3),
            (L{"S1/n1 = 0", "S2/n2 = 0.100", "S2/n2 - S1/n1 = 0.100", ""}));
  EXPECT_EQ(LignesStatistiquesObservees(2, false, {5, 100, 0, 0}, 3), (L{"S/n = 0.050", ""}));
  EXPECT_EQ(LignesStatistiquesObservees(2, false, {5, 0, 0, 0}, 3), (L{"S/n = 0", ""}));
}

}  // namespace
