#include "app/distributions/families/kappa.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <utility>

namespace {

struct LigneKappa {
  const char* name;
  std::function<double(int16_t&)> call;
  double value, tolerance;
};

TEST(Kappa, EdgeRows) {
  const LigneKappa rows[] = {
      // Closed forms evaluated in MPFR at 512 bits.
      {"kap", [](int16_t& e) { return RepartitionKappa(0.5, 0.3, 0.2, e); }, 0.5220845678001047, 1e-12},
      {"kap", [](int16_t& e) { return RepartitionKappa(-1.0, -0.4, -0.2, e); }, 0.136073558005122, 1e-12},
      {"kap k=0", [](int16_t& e) { return RepartitionKappa(1.2, 0.5, 0.0, e); }, 0.72148527641015103, 1e-12},
      {"kap h=0", [](int16_t& e) { return RepartitionKappa(0.7, 0.0, 0.3, e); }, 0.63395215585004683, 1e-12},
      {"kap Gumbel", [](int16_t& e) { return RepartitionKappa(0.0, 0.0, 0.0, e); }, std::exp(-1.0), 1e-15},
      {"kap above", [](int16_t& e) { return RepartitionKappa(6.0, 0.3, 0.2, e); }, 1.0, 0},
      {"Qkap Gumbel", [](int16_t& e) { return QuantileKappa(std::exp(-1.0), 0.0, 0.0, e); }, 0.0, 1e-15},
      {"kap 0", [](int16_t& e) { return DensiteKappa(0, 0, 0, e); }, 0.36787944117144233, 1e-16},
      {"kap upper", [](int16_t& e) { return DensiteKappa(5, 0.3, 0.2, e); }, -1, 0},
  };
  for (const LigneKappa& r : rows) {
    int16_t err = 0;
    EXPECT_NEAR(r.call(err), r.value, r.tolerance) << r.name;
    EXPECT_EQ(err, 0) << r.name;
  }
}

// Just above the lower bound, where 1 - h·(1 - kx)^(1/k) cancels; mpmath at
// 60 digits.
TEST(Kappa, LowerTailNearTheBound) {
  const LigneKappa rows[] = {
      {"h 1, k -0.2 at 1e-30", [](int16_t& e) { return RepartitionKappa(1e-30, 1, -0.2, e); },
       1.0000000000000001e-30, 1e-42},
      {"h 1, k -0.2 at 1e-10", [](int16_t& e) { return RepartitionKappa(1e-10, 1, -0.2, e); },
       9.9999999994000004e-11, 1e-22},
      {"h 0.5, k 0.3 at -0.77", [](int16_t& e) { return RepartitionKappa(-0.77, 0.5, 0.3, e); },
       1.5283938422559089e-7, 1e-18},
      {"h 0.5, k 0 at -0.69", [](int16_t& e) { return RepartitionKappa(-0.69, 0.5, 0, e); },
       9.8736306047011615e-6, 1e-17},
  };
  for (const LigneKappa& r : rows) {
    int16_t err = 0;
    EXPECT_NEAR(r.call(err), r.value, r.tolerance) << r.name;
    EXPECT_EQ(err, 0) << r.name;
  }
}

TEST(QuantileKappa, InvertsTheDistributionFunction) {
  for (double p : {0.002, 0.2, 0.5, 0.85, 0.999}) {
    for (const auto& hk : {std::pair{0.3, 0.2}, std::pair{-0.4, -0.2}, std::pair{0.5, 0.0}, std::pair{0.0, 0.3},
                           std::pair{0.0, 0.0}}) {
      int16_t err = 0;
      const double x = QuantileKappa(p, hk.first, hk.second, err);
      EXPECT_NEAR(RepartitionKappa(x, hk.first, hk.second, err), p, 1e-9) << p << " " << hk.first;
      EXPECT_EQ(err, 0);
    }
  }
}

// Near p = 1 the closed form keeps its digits: 1 - p^h and 1 - y^k as expm1.
// mpmath at 50 digits, (1 - ((1 - p^h)/h)^k)/k and its limits at h = 0 or
// k = 0, for the double p nearest 1 - 1e-12 and 1 - 1e-6.
TEST(QuantileKappa, UpperTailKeepsItsDigits) {
  struct Cas {
    double h, k, q12, q6;
  };
  const Cas cas[] = {{0.2, 0.1, 9.3690440513198543, 7.4881134680076971},
                     {-0.4, -0.2, 1250.9487725532318, 74.244648528343372},
                     {0.5, 0.0, 27.631043237893109, 13.815510307935425},
                     {0.0, 0.3, 3.3324960434129314, 3.2805035523263707},
                     {0.0, 0.0, 27.631043237892859, 13.81551005793531}};
  for (const Cas& c : cas) {
    int16_t err = 0;
    EXPECT_NEAR(QuantileKappa(1 - 1e-12, c.h, c.k, err), c.q12, 1e-13 * c.q12) << c.h << ' ' << c.k;
    EXPECT_NEAR(QuantileKappa(1 - 1e-6, c.h, c.k, err), c.q6, 1e-14 * c.q6) << c.h << ' ' << c.k;
    EXPECT_EQ(err, 0);
  }
}

// Near a lower bound of 0 (h = 1, k = -0.2) the quantile keeps its digits:
// (1 - p^h)/h rounded to 1/h answered the bound, 0. mpmath at 60 digits,
// (1 - ((1 - p^h)/h)^k)/k.
TEST(QuantileKappa, NearALowerBoundOfZero) {
  int16_t err = 0;
  EXPECT_NEAR(QuantileKappa(1e-30, 1, -0.2, err), 1.0000000000000000833e-30, 1e-14 * 1e-30);
  EXPECT_NEAR(QuantileKappa(1e-8, 1, -0.2, err), 1.0000000060000000649e-8, 1e-14 * 1e-8);
  EXPECT_EQ(err, 0);
}

// The upper tail computed directly, and F near 0 at h = 1, k = -0.2, against
// the closed form in mpmath at 1000 digits (1 - F taken there): the upper tail
// was 1 - F, 0 below 1e-16, and 1 - kx rounded near the upper bound 1/k.
TEST(Kappa, ComplementKeepsTheUpperTail) {
  struct Ligne {
    double x, h, k, queue;
    bool haute;
  };
  const Ligne rows[] = {
      {100, 0, 0, 3.720075976020836e-44, true},
      {9.99, 0.2, 0.1, 9.9999999999923612e-31, true},
      {3.333333333, -0.5, 0.3, 4.6415889686134194e-34, true},
      {4.9999999995, 0, 0.2, 9.9999763814653144e-51, true},
      {1e-30, 1, -0.2, 1.0000000000000001e-30, false},
      // Down to 1e-305 on either side of h = 0 and k = 0 (mpmath at 400
      // digits, 1 - F taken there).
      {1e5, 0.2, -0.1, 9.9900054978007603e-41, true},
      {1e10, -0.5, -0.2, 3.1249999921875177e-47, true},
      {600, -1.5, 0, 2.6503965530043108e-261, true},
      {1e50, -1.5, -0.3, 1.1919622032168099541e-165, true},
      {700, 2, 0, 9.8596765437597709e-305, true},
  };
  for (const Ligne& r : rows) {
    int16_t err = 0;
    const double v = r.haute ? ComplementKappa(r.x, r.h, r.k, err) : RepartitionKappa(r.x, r.h, r.k, err);
    EXPECT_NEAR(v, r.queue, 1e-12 * r.queue) << r.x << " " << r.h << " " << r.k;
    EXPECT_EQ(err, 0);
  }
}

TEST(BornesKappa, SupportEnds) {
  double lower = 0, upper = 0;
  int16_t lowerInfinite = 3, upperInfinite = 3;
  EXPECT_EQ(BornesKappa(0.5, 0, lower, lowerInfinite, upper, upperInfinite), 0);
  EXPECT_EQ(lower, std::log(0.5));
  EXPECT_EQ(upper, 1e308);
  EXPECT_EQ(lowerInfinite, 3);
  EXPECT_EQ(upperInfinite, -1);
  lowerInfinite = upperInfinite = 3;
  BornesKappa(-1, -0.5, lower, lowerInfinite, upper, upperInfinite);
  EXPECT_EQ(lower, -2.0);
  EXPECT_EQ(upper, 1e308);
  EXPECT_EQ(lowerInfinite, 3);
  lowerInfinite = upperInfinite = 3;
  BornesKappa(0.3, 0.2, lower, lowerInfinite, upper, upperInfinite);
  EXPECT_NEAR(lower, (1 - std::pow(0.3, -0.2)) / 0.2, 1e-15);
  EXPECT_EQ(upper, 5.0);
  EXPECT_EQ(lowerInfinite + upperInfinite, 6);
  BornesKappa(0, 0, lower, lowerInfinite, upper, upperInfinite);
  EXPECT_EQ(lower, -1e308);
  EXPECT_EQ(lowerInfinite, -1);
  lowerInfinite = upperInfinite = 3;
  BornesKappa(1e-300, 5, lower, lowerInfinite, upper, upperInfinite);  // h^-k overflows
  EXPECT_EQ(lower, -1e308);
  EXPECT_EQ(upper, 1e308);
  EXPECT_EQ(lowerInfinite + upperInfinite, -2);
}

}  // namespace
