/*
 * Checks the kappa law with shapes h and k, F(x) = (1 - h·w)^(1/h) with w = (1 - kx)^(1/k), which
 * becomes w = e^-x at k = 0 and F = e^-w at h = 0. Arguments come as x or p, then h, then k. The
 * tests go from ordinary points to the places where plain arithmetic loses digits: both tails,
 * quantiles near 0 or 1, and the last doubles before a finite bound. The error flag starts at 0
 * and must still be 0 after the calls; the support ends use flags of another kind.
 */
#include "app/distributions/families/kappa.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <utility>

namespace {

// One check with its arguments already bound, so that a single table can mix the distribution
// function, its quantile and the density. The tolerance is absolute, and 0 asks for the exact
// value.
struct LigneKappa {
  const char* name;
  std::function<double(int16_t&)> call;
  double value, tolerance;
};

// In the first row 1 - kx = 0.9, w = 0.9^5 = 0.59049, and (1 - 0.3·0.59049)^(1/0.3) = 0.52208. The
// upper end for k = 0.2 is 1/k = 5: beyond it F is exactly 1, and at it the density answers -1
// without raising err.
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
  // At h = 1 the lower bound is 0 and F = 1 - (1 + 0.2x)^-5, about x - 0.6x²: at 1e-10 that gives
  // 9.9999999994e-11. Subtracting from 1 in doubles would answer 0 at 1e-30. The other rows sit
  // just above (1 - 0.5^-0.3)/0.3 = -0.77048 and ln 0.5 = -0.69315. Each tolerance is scaled to
  // its value.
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

// A round trip through both functions, over shapes of either sign and the limits k = 0, h = 0 and
// both. It cannot show an error shared by the two; the reference values in the other tests do
// that.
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
  // The references belong to the rounded p, not to the decimal one. At h = k = 0 the quantile is
  // -ln(-ln p): for 1 - p = 1e-12 it would be 12 ln 10 = 27.631021, but the nearest double lies
  // about 2.2e-17 above, which moves it to 27.631043. A reference recomputed from the decimal p
  // would miss the 1e-13 tolerance.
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
  // With h = 1 the quantile is 5((1 - p)^-0.2 - 1), about p + 0.6p², hence 1.000000006e-8 at p =
  // 1e-8. At p = 1e-30, 1 - p is 1 in doubles, so the direct form would give 0.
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
  // Far out, 1 - F is close to w whatever h is: x = 9.99 with k = 0.1 gives 0.001^10 = 1e-30, and
  // x = 700 with k = 0 gives e^-700 = 9.86e-305. F itself rounds to 1 in these upper rows.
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
    // The tolerance has to be relative: an absolute 1e-12 would accept 0 for every row.
    EXPECT_NEAR(v, r.queue, 1e-12 * r.queue) << r.x << " " << r.h << " " << r.k;
    EXPECT_EQ(err, 0);
  }
}

// 1, 2, 10, 1e3 and 1e6 ulp inside each finite bound, where 1 - h·w or
// 1 - kx cancels: the lower bound (1 - h^-k)/k (ln h at k = 0), rounded to a
// double, and 1/k. The tail nearer the bound (F, or 1 - F when haute) and the
// density from the closed form in mpmath at 400 digits at the exact double x;
// the quantile of that tail gives x back (mpmath at 100 digits for the rows
// farther out).
TEST(Kappa, NextToTheBounds) {
  // x is written with 17 digits because the exact double matters: between the first two rows it
  // moves by one ulp, 2.2e-16, and F grows almost fourfold, from 7.8e-77 to 3.1e-76.
  struct Ligne {
    double x, h, k, queue, densite;
    bool haute;
  };
  // The density is w^(1 - k)·F^(1 - h), so at h > 1 it grows without limit towards the lower
  // bound: for h = 2, k = -0.3, w is near 0.5 and 0.5^1.3 / 1.28e-8 is about 3.17e7. Next to the
  // upper bound h drops out: the rows for k = 0.3 have the same tail and density with h = -0.5 and
  // h = 0.
  const Ligne rows[] = {
      {-1.7461894308801893, 0.2, 0.1, 7.7741038560377494e-77, 5.5156064963207871e-61, false},
      {-1.7461894308801891, 0.2, 0.1, 3.0577502024897805e-76, 1.6496606183061373e-60, false},
      {-1.7461894308801873, 0.2, 0.1, 6.4544083253238379e-74, 1.1938730625107682e-58, false},
      {-1.7461894308799675, 0.2, 0.1, 2.4402339454323516e-64, 5.482999108230879e-51, false},
      {-1.7461894306581449, 0.2, 0.1, 2.4139087305110914e-49, 5.4356274128993523e-39, false},
      {-0.77048137781638759, 0.5, 0.3, 2.7612253542934783e-34, 2.6994290872023041e-17, false},
      {-0.77048137781638748, 0.5, 0.3, 1.140518621246696e-32, 1.7348909724353341e-16, false},
      {-0.77048137781638659, 0.5, 0.3, 6.8594856090672516e-31, 1.3454475482156153e-15, false},
      {-0.77048137781627668, 0.5, 0.3, 8.1188335399555836e-27, 1.4637530585599705e-13, false},
      {-0.7704813777053654, 0.5, 0.3, 8.132082083352446e-21, 1.4649468685712375e-10, false},
      {0.77048137781638781, 2, -0.3, 1.2796066866372683e-8, 31738361.671537808, false},
      {0.77048137781638792, 2, -0.3, 1.5934787682076154e-8, 25486765.577362445, false},
      {0.77048137781638881, 2, -0.3, 3.1230474032043868e-8, 13004163.746006978, false},
      {0.77048137781649872, 2, -0.3, 3.0041919449360147e-7, 1351865.0126955189, false},
      {0.77048137792741, 2, -0.3, 9.4962205524132222e-6, 42767.140452240265, false},
      {-0.69314718055994518, 0.5, 0, 1.8013067792390917e-32, 2.6842554120195725e-16, false},
      {-0.69314718055994506, 0.5, 0, 6.0140241060457375e-32, 4.9047014612698843e-16, false},
      {-0.69314718055994418, 0.5, 0, 1.284626145578626e-30, 2.2668269855272352e-15, false},
      {-0.69314718055983426, 0.5, 0, 1.2331101500210584e-26, 2.2209098586127124e-13, false},
      {-0.69314718044892298, 0.5, 0, 1.2325956792028727e-20, 2.2204465126898971e-10, false},
      {0.3894604425913612, 1.5, 0.2, 1.0018852103295045e-11, 228411.52317148097, false},
      {0.38946044259136126, 1.5, 0.2, 2.0366502019364144e-11, 160202.30869099857, false},
      {0.3894604425913617, 1.5, 0.2, 6.9028703747484964e-11, 87018.608386026009, false},
      {0.38946044259141666, 1.5, 0.2, 1.5355428732374807e-9, 18449.985084786107, false},
      {0.3894604426468723, 1.5, 0.2, 1.5360270138213536e-7, 1844.7077227971561, false},
      {-1.7457279577098099, 0.05, -0.4, 2.1729267744808967e-183, 1.9571983014394459e-172, false},
      {4.9999999999999991, 0.3, 0.2, 2.7165304335283791e-80, 2.2243937178507308e-64, true},
      {4.9999999999999982, 0.3, 0.2, 2.4203042858081217e-78, 8.0741344293990154e-63, true},
      {4.9999999999999911, 0.3, 0.2, 1.5090708839431951e-74, 8.7693562201319199e-60, true},
      {4.9999999999991118, 0.3, 0.2, 1.7659254728397617e-64, 9.944384246883673e-52, true},
      {4.9999999991118216, 0.3, 0.2, 1.7686845565111434e-49, 9.9568119985531693e-40, true},
      {3.333333333333333, -0.5, 0.3, 9.9822009219213894e-54, 7.9333828857004574e-38, true},
      {3.3333333333333326, -0.5, 0.3, 1.1082133656444629e-52, 4.2779565433400628e-37, true},
      {3.333333333333329, -0.5, 0.3, 2.5541124013658667e-50, 1.9278267585006168e-35, true},
      {3.3333333333328894, -0.5, 0.3, 1.2075111761081345e-43, 9.0640816980381755e-31, true},
      {3.3333333328892443, -0.5, 0.3, 1.2077345925533752e-33, 9.0652556052683757e-24, true},
      {3.333333333333333, 0, 0.3, 9.9822009219213894e-54, 7.9333828857004574e-38, true},
      {3.3333333333333326, 0, 0.3, 1.1082133656444629e-52, 4.2779565433400628e-37, true},
      {3.333333333333329, 0, 0.3, 2.5541124013658667e-50, 1.9278267585006168e-35, true},
      {3.3333333333328894, 0, 0.3, 1.2075111761081345e-43, 9.0640816980381755e-31, true},
      {3.3333333328892443, 0, 0.3, 1.2077345925533752e-33, 9.0652556052683757e-24, true},
      {-4.9999999999999991, -0.4, -0.2, 1.2019501576798954e-198, 2.4605010373841295e-182, false},
      {-4.9999999999999982, -0.4, -0.2, 9.0058549173517747e-194, 7.5108823796181846e-178, false},
      {-4.9999999999999911, -0.4, -0.2, 2.7645479144395993e-184, 4.016263534618729e-169, false},
      {-4.9999999999991118, -0.4, -0.2, 4.095255002932375e-159, 5.7653607080942174e-146, false},
      {-4.9999999991118216, -0.4, -0.2, 1.3000976731997262e-121, 1.829725383216537e-111, false},
      {-3.333333333333333, -0.5, -0.3, 3.9857734098243294e-106, 6.3354097564475583e-90, false},
      {-3.3333333333333326, -0.5, -0.3, 4.9125474551721123e-104, 3.792710895180515e-88, false},
      {-3.333333333333329, -0.5, -0.3, 2.6093960635243657e-99, 3.9391089852571082e-84, false},
      {-3.3333333333328894, -0.5, -0.3, 5.8323329617042007e-86, 8.7559839612306352e-73, false},
      {-3.3333333328892443, -0.5, -0.3, 5.8344913842002689e-66, 8.758738227856802e-56, false},
      {-1.7457279579318543, 0.05, -0.4, 8.6461038350243892e-303, 7.2681087765353658e-286, false},
      {-1.7457279579318541, 0.05, -0.4, 4.5994753349918403e-297, 1.9999303609903935e-280, false},
      {-1.7457279579318523, 0.05, -0.4, 2.5056501405189262e-283, 2.2408686638007016e-267, false},
      {-1.7457279579316325, 0.05, -0.4, 2.1760327197752031e-243, 1.959855915814101e-229, false},
      // Farther from the bound at a small h, where F = (1 - h·w)^(1/h)
      // multiplies the error of ln h + ln w by 1/h (1.7e-7 relative off before).
      {-4.6828548050899608, 0.01, 0.01, 1.2520509563763377e-155, 4.1145846680086036e-152, false},
      {-4.4128548050899612, 0.01, 0.01, 4.9330794741319419e-61, 1.4217720751062781e-58, false},
      {-2.3015016842966944, 0.02, -0.3, 2.7475108720217958e-125, 1.370871876698681e-120, false},
      {-2.2725016842966945, 0.02, -0.3, 9.9642765875505828e-53, 1.5600914613771326e-49, false},
      {-2.0025016842966945, 0.02, -0.3, 8.2346303523701744e-13, 7.6784271372562272e-11, false},
      // An end rounded inwards: the bound as a double is still inside the support.
      // Inside the support, 8e5 ulp below the bound as (1 - h^-k)/k once gave it.
      {-0.10536052120824557, 0.9, 1e-06, 4.2349220615823496e-19, 0.016160023463542598, false},
      {-1.7461894308801895, 0.2, 0.1, 1.171837094623338e-77, 1.2138549596324456e-61, false},
      {0.7704813778163877, 2, -0.3, 8.5767823817860569e-9, 47351813.314114272, false},
      {-0.69314718055994529, 0.5, 0, 5.3779781248106737e-34, 4.6380936276925991e-17, false},
      {-1.4285714285714286, -0.5, -0.7, 6.1459652337765746e-47, 2.9808118024104219e-30, false},
      {1.4285714285714286, 0.3, 0.7, 3.9198103378150117e-24, 9.5055995874789946e-8, true},
      {2.8571428571428572, -0.5, 0.35, 1.5364913084441436e-47, 3.7260147530130274e-31, true},
  };
  for (const Ligne& r : rows) {
    int16_t err = 0;
    const double v = r.haute ? ComplementKappa(r.x, r.h, r.k, err) : RepartitionKappa(r.x, r.h, r.k, err);
    EXPECT_NEAR(v, r.queue, 1e-9 * r.queue) << r.x << " " << r.h << " " << r.k;
    EXPECT_NEAR(DensiteKappa(r.x, r.h, r.k, err), r.densite, 1e-9 * r.densite) << r.x << " " << r.h << " " << r.k;
    // The quantile takes the lower tail, then the upper one, because one alone can lose the point:
    // for a queue of 2.7e-80, 1 - queue is exactly 1 and says nothing about the distance to the
    // bound. haute decides which argument holds the small number.
    const double q = r.haute ? QuantileKappaDeuxQueues(1 - r.queue, r.queue, r.h, r.k, err)
                             : QuantileKappaDeuxQueues(r.queue, 1 - r.queue, r.h, r.k, err);
    EXPECT_NEAR(q, r.x, 1e-9 * std::fabs(r.x)) << r.x << " " << r.h << " " << r.k;
    EXPECT_EQ(err, 0);
  }
}

// A finite end leaves its flag as it was; an infinite one is written as ±1e308 with the flag set
// to -1. The flags start at 3 so that an untouched one shows, and go back to 3 after a call that
// changed one.
TEST(BornesKappa, SupportEnds) {
  double lower = 0, upper = 0;
  int16_t lowerInfinite = 3, upperInfinite = 3;
  EXPECT_EQ(BornesKappa(0.5, 0, lower, lowerInfinite, upper, upperInfinite), 0);
  EXPECT_EQ(lower, std::log(0.5));
  EXPECT_EQ(upper, 1e308);
  EXPECT_EQ(lowerInfinite, 3);
  EXPECT_EQ(upperInfinite, -1);
  lowerInfinite = upperInfinite = 3;
  // With h and k both negative the lower end is 1/k = -2, and the support has no upper end.
  BornesKappa(-1, -0.5, lower, lowerInfinite, upper, upperInfinite);
  EXPECT_EQ(lower, -2.0);
  EXPECT_EQ(upper, 1e308);
  EXPECT_EQ(lowerInfinite, 3);
  lowerInfinite = upperInfinite = 3;
  // Both ends are finite, about -1.361 and 1/k = 5. The sum 6 means that both flags are still 3,
  // so the next call needs no reset.
  BornesKappa(0.3, 0.2, lower, lowerInfinite, upper, upperInfinite);
  EXPECT_NEAR(lower, (1 - std::pow(0.3, -0.2)) / 0.2, 1e-15);
  EXPECT_EQ(upper, 5.0);
  EXPECT_EQ(lowerInfinite + upperInfinite, 6);
  BornesKappa(0, 0, lower, lowerInfinite, upper, upperInfinite);
  EXPECT_EQ(lower, -1e308);
  EXPECT_EQ(lowerInfinite, -1);
  lowerInfinite = upperInfinite = 3;
  // 1e-300^-5 would be 1e1500, beyond a double. Both ends then come back as infinite, so the upper
  // one is 1e308 and not 1/k = 0.2. The sum -2 means that both flags are -1.
  BornesKappa(1e-300, 5, lower, lowerInfinite, upper, upperInfinite);  // h^-k overflows
  EXPECT_EQ(lower, -1e308);
  EXPECT_EQ(upper, 1e308);
  EXPECT_EQ(lowerInfinite + upperInfinite, -2);
}

}  // namespace
