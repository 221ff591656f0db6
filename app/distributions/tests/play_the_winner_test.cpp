#include "app/distributions/families/play_the_winner.h"

#include <gtest/gtest.h>

#include "app/distributions/families/distribution_cache.h"
#include "built_libraries.h"

namespace {

TEST(PlayTheWinner, NormaliserIsKept) {
  REQUIERT_BIBLIOTHEQUES();
  auto& g = CacheRepartition.playTheWinner;
  const int64_t before = g.constructions;
  const int32_t N = 14, r = 2, s = 3;
  double previous = 0.0;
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
  RepartitionPlayTheWinner(3, 0.8, N, r, s, err);
  RepartitionPlayTheWinner(4, 0.8, N, r, s, err);
  EXPECT_EQ(g.constructions, before + 2);
  // θ = 1 with r = s = 0: half the mass at each end.
  for (int32_t x = 0; x < 9; ++x) EXPECT_EQ(RepartitionPlayTheWinner(x, 1.0, 9, 0, 0, err), 0.5);
  EXPECT_EQ(RepartitionPlayTheWinner(9, 1.0, 9, 0, 0, err), 1.0);
  EXPECT_EQ(RepartitionPlayTheWinner(-1, 0.7, N, r, s, err), 0.0);
}

}  // namespace
