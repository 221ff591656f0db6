/*
 * Checks the play-the-winner law by summing its probabilities, by exact values at degenerate
 * arguments, and by counting how often each cache builds what it keeps. The distribution function
 * and the probability have separate global caches that outlive a test. The counting tests
 * therefore read constructions before their calls and compare only the increase.
 */
#include "app/distributions/families/play_the_winner.h"

#include <gtest/gtest.h>

#include "app/distributions/families/density_cache.h"
#include "app/distributions/families/distribution_cache.h"
#include "built_libraries.h"
#include "value_rows.h"

namespace {

TEST(PlayTheWinner, NormaliserIsKept) {
  REQUIERT_BIBLIOTHEQUES();
  auto& g = CacheRepartition.playTheWinner;
  const int64_t before = g.constructions;
  const int32_t N = 14, r = 2, s = 3;
  double previous = 0.0;
  // The support ends at N - r - s = 14 - 2 - 3 = 9, so these ten calls differ only in x and must
  // share one construction.
  for (int32_t x = 0; x <= N - r - s; ++x) {
    int16_t err = 0;
    const double F = RepartitionPlayTheWinner(x, 0.7, N, r, s, err);
    EXPECT_NEAR(F - previous, DensitePlayTheWinner(x, 0.7, N, r, s, err), 1e-13) << x;
    EXPECT_EQ(err, 0);
    previous = F;
  }
  EXPECT_NEAR(previous, 1.0, 1e-15);
  EXPECT_EQ(g.constructions, before + 1);
  int16_t err = 0;
  // A new θ forces one rebuild; the second call changes only x and must reuse it.
  RepartitionPlayTheWinner(3, 0.8, N, r, s, err);
  RepartitionPlayTheWinner(4, 0.8, N, r, s, err);
  EXPECT_EQ(g.constructions, before + 2);
  // θ = 1 with r = s = 0: half the mass at each end.
  for (int32_t x = 0; x < 9; ++x) EXPECT_EQ(RepartitionPlayTheWinner(x, 1.0, 9, 0, 0, err), 0.5);
  EXPECT_EQ(RepartitionPlayTheWinner(9, 1.0, 9, 0, 0, err), 1.0);
  EXPECT_EQ(RepartitionPlayTheWinner(-1, 0.7, N, r, s, err), 0.0);
}

TEST(PlayTheWinner, ProbabilityRows) {
  REQUIERT_BIBLIOTHEQUES();
  // In the last row the factor 10 tells the two weights apart: 0 + 10·1 gives 10, while swapped
  // values would give 1.
  const LigneValeur rows[] = {
      {"PTW1 0", [](int16_t& e) { return DensitePlayTheWinnerRapportUn(0, 5, 0, 0, e); }, 0.5, 0, 0},
      {"PTW1 5", [](int16_t& e) { return DensitePlayTheWinnerRapportUn(5, 5, 0, 0, e); }, 0.5, 0, 0},
      {"PTW1 2", [](int16_t& e) { return DensitePlayTheWinnerRapportUn(2, 5, 0, 0, e); }, 0, 0, 0},
      {"PPTW", [](int16_t&) { return PoidsPlayTheWinner(2, 1, 3, 1); }, 7.0 / 12, 2e-16, 0},
      {"PPTW 0", [](int16_t&) { return PoidsPlayTheWinner(2, 3, 4, 1) + 10 * PoidsPlayTheWinner(0, 0, 5, 0); }, 10, 0, 0},
  };
  VerifieLignes(rows);
}

TEST(PlayTheWinner, ProbabilityOnTheZeroFilledGroup) {
  REQUIERT_BIBLIOTHEQUES();
  // The call below has all its arguments zero, like the emptied cache, and must still compute 1
  // rather than return a kept 0.
  CacheDensite.playTheWinner = {};  // as at start-up
  int16_t err = 0;
  // q = 0 and N = s = t = 0: the one configuration, probability 1.
  EXPECT_EQ(DensitePlayTheWinner(0, 0.0, 0, 0, 0, err), 1.0);
  EXPECT_EQ(err, 0);
}

TEST(PlayTheWinner, ProbabilitySumIsKeptAndSumsToOne) {
  REQUIERT_BIBLIOTHEQUES();
  int16_t err = 0;
  const auto& g = CacheDensite.playTheWinner;
  const int64_t before = g.constructions;
  double sum = 0;
  for (int x = 0; x <= 7; ++x) sum += DensitePlayTheWinner(x, 1.7, 10, 1, 2, err);
  EXPECT_NEAR(sum, 1.0, 1e-14);
  EXPECT_EQ(g.constructions, before + 1);
  // θ = 1 is the beta-binomial limit.
  double limit = 0;
  for (int x = 0; x <= 7; ++x) limit += DensitePlayTheWinnerRapportUn(x, 10, 1, 2, err);
  EXPECT_NEAR(limit, 1.0, 1e-14);
  EXPECT_EQ(err, 0);
}

}  // namespace
