#include "app/distributions/families/binomial.h"

#include <gtest/gtest.h>

#include "app/distributions/families/discrete_probabilities.h"
#include "app/distributions/special/binomial_saddle_point.h"
#include "built_libraries.h"
#include "discrete_steps.h"

namespace {

TEST(Binomiale, StepsAreTheProbabilities) {
  REQUIERT_BIBLIOTHEQUES();
  const PasDiscrets pairs[] = {
      {"1B", [](double x, int16_t& e) { return RepartitionBinomiale(x, 0.3, 40, e); },
       [](double x, int16_t& e) { return DensiteBinomiale(x, 0.3, 40, e); }, 0, 40},
  };
  VerifiePas(pairs);
}

TEST(Binomiale, EdgeRows) {
  REQUIERT_BIBLIOTHEQUES();
  int16_t err = 0;
  EXPECT_EQ(RepartitionBinomiale(5, 0.3, 5, err), 1.0);
  EXPECT_EQ(RepartitionBernoulli(0.5, 0.3, err), 0.7);
  EXPECT_EQ(err, 0);
}

// ln of binomial probabilities from mpmath at 40 digits (log of binomial(n, k)
// p^k (1 - p)^(n - k)): a million trials, where log-gamma sums lose digits.
TEST(PointSelle, BinomialLogProbabilities) {
  REQUIERT_BIBLIOTHEQUES();
  struct Cas {
    double k, n, p, lnP;
  };
  const Cas cas[] = {
      {300000, 1e6, 0.3, -7.0463702515465391},
      {299000, 1e6, 0.3, -9.4278820097710016837},
      {0, 50, 0.1, -5.2680257828913150614},
      {7, 20, 0.25, -2.1856362231477385446},
  };
  for (const Cas& c : cas) EXPECT_NEAR(LnProbabiliteBinomiale(c.k, c.n, c.p), c.lnP, 1e-12) << c.k;
}

}  // namespace
