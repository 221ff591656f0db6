#include "app/distributions/families/binomial.h"

#include <gtest/gtest.h>

#include "app/distributions/families/discrete_probabilities.h"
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

}  // namespace
