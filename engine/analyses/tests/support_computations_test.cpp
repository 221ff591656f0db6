#include "engine/analyses/support_computations.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/analyses/analysis_state.h"
#include "engine/numlib/probability/statement_callbacks.h"

namespace {

// Closed forms: I_x(1, 1) = x; I_x(1/2, 1/2) = (2/pi) asin(sqrt x); F(2, 2) has
// P(F <= q) = q / (1 + q); F(1, 2) = t_2^2 has P(F <= s^2) = s / sqrt(2 + s^2).
// The quantiles NcbInv gives are df1 times those of F.
TEST(EffectLimits, ProbabilitiesAndLimits) {
  tarvo::zeptol = 1e-10;
  struct Case {
    double effect, scale, df1, df2, limit, probability, distance;
    std::int32_t beyond;
  };
  const Case cases[] = {
      {2.0, 1.0, 3.0, 7.0, -2.0, 0.5, 0.0, 0},  // the effect on the limit
      {3.0, 1.0, 2.0, 2.0, 1.0, 0.2, 4.0, 1},   // x = 0.8
      {0.0, 1.0, 1.0, 1.0, 1.0, 0.25, 1.0, 0},  // x = 0.5, I = 0.5, halved
  };
  for (const Case& c : cases) {
    tarvo::EffectLimits r{.beyond = -1, .inverse = -1, .error = -1};
    tarvo::EFFLIM(c.effect, c.scale, c.df1, c.df2, 1, c.limit, 0.0, r);
    EXPECT_EQ(r.error, 0);
    EXPECT_NEAR(r.probability, c.probability, 1e-14) << c.effect;
    EXPECT_DOUBLE_EQ(r.distance, c.distance);
    EXPECT_EQ(r.beyond, c.beyond);
    EXPECT_EQ(r.numerator, c.beyond == 0 ? 1.0 : c.df1);
  }
  tarvo::EffectLimits r{.inverse = -1, .error = -1};
  tarvo::EFFLIM(-1.5, 2.0, 2.0, 2.0, 0, 0.0, 0.5, r);
  EXPECT_EQ(r.error, 0);
  EXPECT_EQ(r.upper, 1.5);
  EXPECT_NEAR(r.lower, 1.5 - 2.0 * std::sqrt(1.0), 1e-8);  // the median of F(2, 2) is 1
  tarvo::EFFLIM(1.0, 1.0, 2.0, 2.0, 0, 0.0, 0.75, r);
  EXPECT_EQ(r.error, 0);
  EXPECT_NEAR(r.upper, 1.0 + std::sqrt((2.0 / 3.0) / 2.0), 1e-8);  // q1 = 2/3
  EXPECT_NEAR(r.lower, 1.0 - std::sqrt(3.0), 1e-8);               // F quantile 3
  tarvo::EFFLIM(1.0, 1.0, 2.0, 2.0, 0, 0.0, 0.25, r);
  EXPECT_NEAR(r.upper, 1.0 - std::sqrt((2.0 / 3.0) / 2.0), 1e-8);
}

TEST(Circularity, Blocks) {
  // Order 2, two blocks: the 4 x 4 matrix packed by rows of its lower triangle.
  //  [1 0 . .; 0 1 . .; 3 0 5 .; 4 0 0 0]
  const double matrix[] = {1, 0, 1, 3, 0, 5, 4, 0, 0, 0};
  double c[3] = {};
  tarvo::CIRCEP(matrix, 2, 2, c);
  EXPECT_EQ(c[0], 1.0);                            // identity
  EXPECT_EQ(c[1], 9.0 / (2 * (9.0 + 2 * 16.0)));  // B = [3 0; 4 0]: tr 3, ss 9 + 2 * 16
  EXPECT_EQ(c[2], 0.5);                            // one nonzero diagonal element: 1 / order
  const double zero[] = {0, 0, 0};
  tarvo::CIRCEP(zero, 2, 1, c);
  EXPECT_EQ(c[0], 1.0);
}

TEST(CellIndex, CrossingOfTheFactors) {
  const double lo[] = {1, 1, 1}, hi[] = {3, 2, 100000};
  struct Case {
    double a, b;
    std::int64_t index;
  };
  for (const Case& c : {Case{1, 1, 1}, Case{3, 1, 3}, Case{1, 2, 4}, Case{2.5, 1.4, 3}, Case{0.6, 2.49, 4}}) {
    const double codes[] = {c.a, c.b};
    EXPECT_EQ(tarvo::CELIDX(2, codes, lo, hi), c.index) << c.a << "," << c.b;
  }
  const double wide[] = {1, 100000}, codes[] = {100000, 100000, 100000}, from[] = {1, 1, 1};
  const double to[] = {100000, 100000, 100000};
  EXPECT_EQ(tarvo::CELIDX(3, codes, from, to), std::int64_t{100000} * 100000 * 100000);
  EXPECT_EQ(tarvo::CELIDX(1, wide + 1, wide, wide + 1), 100000);
}

// Two factors of 2^31 levels still fit: the last cell is 2^31 + (2^31 - 1) 2^31 = 2^62.
// A third, or codes beyond 64 bits, give the largest 64-bit value instead of
// wrapping (a wrapped index could match another cell).
TEST(CellIndex, CrossingsBeyondSixtyFourBits) {
  constexpr std::int64_t kNoIndex = INT64_MAX;
  const double lo[] = {0, 0, 0}, hi[] = {2147483647, 2147483647, 2147483647};
  EXPECT_EQ(tarvo::CELIDX(2, hi, lo, hi), std::int64_t{1} << 62);
  EXPECT_EQ(tarvo::CELIDX(3, hi, lo, hi), kNoIndex);
  const double huge[] = {1e300}, nan[] = {std::nan("")}, one[] = {1};
  EXPECT_EQ(tarvo::CELIDX(1, huge, one, huge), kNoIndex);
  EXPECT_EQ(tarvo::CELIDX(1, nan, one, one), kNoIndex);
  const double big[] = {4e18, 4e18}, negative[] = {-4e18, -4e18};
  EXPECT_EQ(tarvo::CELIDX(2, big, negative, big), kNoIndex);
}

TEST(CovariateAdjustment, CentredOrNot) {
  tarvo::cmpst = {1, 2, 2, 0, 0, 0, 0, 0, 1};
  tarvo::runst.gpond = 2;
  // Two groups (numbers 3 and 1), one variable and one covariate each.
  const double weights[] = {1.0, 0.0, 3.0};
  const std::int32_t used[] = {3, 1};
  const double coefficient[] = {2.0};
  double stats[] = {10.0, 4.0, 20.0, 8.0}, mean[1] = {};
  tarvo::COVADJ(stats, mean, coefficient, weights, used, 1.0, 1, 1);
  EXPECT_EQ(mean[0], (3.0 * 4.0 + 1.0 * 8.0) / 4.0);
  EXPECT_EQ(stats[0], 10.0 - (4.0 - 5.0) * 2.0);
  EXPECT_EQ(stats[2], 20.0 - (8.0 - 5.0) * 2.0);
  tarvo::runst.gpond = 1;
  double plain[] = {10.0, 4.0, 20.0, 8.0};
  tarvo::COVADJ(plain, mean, coefficient, weights, used, 1.0, 1, 1);
  EXPECT_EQ(mean[0], 6.0);
  for (const auto& c : {std::pair{2, 1.0}, std::pair{1, 0.0}}) {
    tarvo::cmpst.ncocc = c.first;
    double uncentred[] = {10.0, 4.0, 20.0, 8.0};
    tarvo::COVADJ(uncentred, mean, coefficient, weights, used, c.second, 1, 1);
    EXPECT_EQ(mean[0], 0.0);
    EXPECT_EQ(uncentred[0], 2.0);
    EXPECT_EQ(uncentred[2], 4.0);
  }
}

}  // namespace
