// Poisson distribution function. References: the direct sum of the Poisson
// probabilities in MPFR at 256 bits.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "numlibs/elemfn/poisson.h"

namespace {

using tarvo::PoiDis;

TEST(PoiDis, MatchesTheSumOfTheProbabilities) {
  struct Case {
    std::int32_t k;
    double mu, p;
  };
  const Case cases[] = {{3, 2, 0.85712346049854704866},
                        {0, 2, 0.13533528323661269189},
                        {10, 7.5, 0.86223798342838794981},
                        {40, 60, 0.0039828095022730058196}};
  for (const Case& c : cases) {
    std::int32_t ierr = -5;
    EXPECT_NEAR(PoiDis(c.k, c.mu, ierr), c.p, 1e-14) << c.k;
    EXPECT_EQ(ierr, 0);
  }
  // A small lower tail, once 1 minus a chi-square value near 1 (0 for both);
  // references: mpmath's regularized upper incomplete gamma Q(k + 1, mu), 40 digits.
  const Case tails[] = {{276, 500, 4.6726167072666029125e-28}, {52, 500, 2.188421244476917884e-145}};
  for (const Case& c : tails) {
    std::int32_t ierr = -5;
    EXPECT_NEAR(PoiDis(c.k, c.mu, ierr) / c.p, 1.0, 1e-13) << c.k;
    EXPECT_EQ(ierr, 0);
  }
  std::int32_t ierr = -5;
  EXPECT_EQ(PoiDis(0, 2, ierr), std::exp(-2.0));
  EXPECT_EQ(PoiDis(7, 0, ierr), 1.0);
  EXPECT_EQ(ierr, 0);
}

TEST(PoiDis, RefusesNegativeCountsAndBadMeans) {
  for (const auto& [k, mu] : {std::pair<std::int32_t, double>{-1, 2}, {3, -1},
                              {3, std::numeric_limits<double>::quiet_NaN()},
                              {3, std::numeric_limits<double>::infinity()}}) {
    std::int32_t ierr = 0;
    EXPECT_EQ(PoiDis(k, mu, ierr), 0.0);
    EXPECT_EQ(ierr, 1);
  }
}

// 2000 terms of the chi-square series were not enough here: a partial value
// with status 2. Reference: 1 - P(200001, 200000.5), the Poisson mass above
// 200000, from an MPFR sum at 1400 bits.
TEST(PoiDis, LargeMeansInFull) {
  std::int32_t ierr = -1;
  EXPECT_NEAR(PoiDis(200000, 200000.5, ierr), 5.00148676908496391281e-01, 1e-15);
  EXPECT_EQ(ierr, 0);
}

}  // namespace
