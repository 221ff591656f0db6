#include "app/distributions/families/generalized_lambda.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

#include "app/distributions/families/distribution_cache.h"
#include "app/distributions/families/draw_rows.h"

namespace {

struct LigneLambda {
  const char* name;
  std::function<double(int16_t&)> call;
  double value;
};

// Closed forms: Q(0) = -1/λ1 and Q(1) = 1/λ2; λ1 = λ2 = 0 is the logistic law,
// whose density at 0 is 1/4.
TEST(GeneralizedLambda, QuantileEndsAndDensity) {
  const LigneLambda rows[] = {
      {"Q 1", [](int16_t& e) { return QuantileLambdaGeneralisee(1.0, 0.5, 0.5, e); }, 2.0},
      {"Q 0", [](int16_t& e) { return QuantileLambdaGeneralisee(0.0, 0.5, 0.5, e); }, -2.0},
      {"Q logistic", [](int16_t& e) { return QuantileLambdaGeneralisee(0.8, 0.0, 0.0, e); }, std::log(4.0)},
      {"f 0", [](int16_t& e) { return DensiteLambdaGeneralisee(0, 0, 0, e); }, 0.25},
      // Below the support (-1/λ3 = -0.5) there is no density, whatever the shapes.
      {"f below", [](int16_t& e) { return DensiteLambdaGeneralisee(-3, 2, 2, e); }, -1},
  };
  for (const LigneLambda& r : rows) {
    int16_t err = 0;
    EXPECT_NEAR(r.call(err), r.value, 1e-15) << r.name;
    EXPECT_EQ(err, 0) << r.name;
  }
  int16_t err = 0;
  EXPECT_EQ(QuantileLambdaGeneralisee(0.0, 0.0, 0.5, err), 0.0);  // ln 0
  EXPECT_EQ(err, -1);
}

TEST(RepartitionLambdaGeneralisee, BoundsCacheAndInversion) {
  int16_t err = 7;
  // λ1 = λ2 = 0 is the logistic law: infinite bounds, and 0.5 at once at 0.
  EXPECT_EQ(RepartitionLambdaGeneralisee(0.0, 0.0, 0.0, err), 0.5);
  EXPECT_EQ(err, 0);
  EXPECT_EQ(CacheRepartition.lambdaGeneralisee.inferieure, -1e308);
  EXPECT_EQ(CacheRepartition.lambdaGeneralisee.superieure, 1e308);
  EXPECT_NEAR(RepartitionLambdaGeneralisee(std::log(4.0), 0.0, 0.0, err), 0.8, 1e-9);

  EXPECT_EQ(RepartitionLambdaGeneralisee(-2.0, 0.5, 0.25, err), 0.0);  // at -1/λ1
  EXPECT_EQ(CacheRepartition.lambdaGeneralisee.inferieure, -2.0);
  EXPECT_EQ(CacheRepartition.lambdaGeneralisee.superieure, 4.0);
  EXPECT_EQ(RepartitionLambdaGeneralisee(4.5, 0.5, 0.25, err), 1.0);
  for (double p : {0.001, 0.3, 0.5, 0.77, 0.999}) {
    int16_t qerr = 0;
    const double x = QuantileLambdaGeneralisee(p, 0.5, 0.25, qerr);
    EXPECT_NEAR(RepartitionLambdaGeneralisee(x, 0.5, 0.25, err), p, 1e-9) << p;
    EXPECT_EQ(err, 0);
  }
}

// F(Q(p)) = p in both tails, the left ones at negative x: the heavy left tail
// of λ1 = -0.5 ends its halvings on the relative test, |Q(p) - x| < 1e-9 |x|;
// Q'(p) = p^(λ1 - 1) + (1 - p)^(λ2 - 1).
TEST(RepartitionLambdaGeneralisee, InvertsTheQuantileInBothTails) {
  struct Ligne {
    double p, lambda1, lambda2;
  };
  const Ligne rows[] = {{1e-12, 0.0, 0.0},   {1 - 1e-6, 0.0, 0.0},   {1e-6, 0.5, 0.25}, {1 - 1e-9, 0.5, 0.25},
                        {1e-15, -0.2, 0.1}, {1 - 1e-12, -0.2, 0.1}, {1e-20, -0.5, -0.5}};
  for (const Ligne& r : rows) {
    int16_t err = 0;
    const double x = QuantileLambdaGeneralisee(r.p, r.lambda1, r.lambda2, err);
    ASSERT_EQ(err, 0);
    const double F = RepartitionLambdaGeneralisee(x, r.lambda1, r.lambda2, err);
    EXPECT_EQ(err, 0) << r.p << " " << r.lambda1;
    // The halvings stop within 1e-9 of x (1e-9 |x| past 1): p within that over Q'(p).
    const double pente = std::pow(r.p, r.lambda1 - 1) + std::pow(1 - r.p, r.lambda2 - 1);
    EXPECT_NEAR(F, r.p, 1e-9 * std::max(1.0, std::fabs(x)) / pente + 2.3e-16) << r.p << " " << r.lambda1;
  }
}

// F against u with Q(u) = x, bisected 400 times in mpmath at 50 digits: the
// halvings' stop 1e-9 from x left F 1e-9 relative off in the body, 3.5e-8 near
// the lower bound, and made the density, 1/Q'(u), disagree with F's slope.
TEST(RepartitionLambdaGeneralisee, AgainstAnIndependentInversion) {
  struct Ligne {
    double x, lambda1, lambda2, F, relatif;
  };
  const Ligne rows[] = {
      {-1.1578641805617069, 0.2, 0.2, 0.20000000000000007703, 1e-15},
      {-4.9, 0.2, 0.2, 3.1999994880001140326e-9, 1e-13},  // x + 5 keeps 14 digits of x
      {-100, -0.2, 0.1, 2.4485192416651384488e-7, 1e-14},
  };
  for (const Ligne& r : rows) {
    int16_t err = 0;
    EXPECT_NEAR(RepartitionLambdaGeneralisee(r.x, r.lambda1, r.lambda2, err), r.F, r.relatif * r.F) << r.x;
    EXPECT_EQ(err, 0);
  }
}

// Near each bound and far out in the heavy tails, F, its complement and the
// density keep their relative digits: each tail is inverted from its own side
// and near a bound from the distance to it. mpmath at 60 digits: u with
// Q(u) = x bisected 300 times in ln u (ln(1 - u) above the median), the
// double x taken exactly; the density 1/Q'(u). Before, F near the lower
// bound was up to 0.1 relative off, the upper tail read through 1 - F was
// 8e-4 off or failed, and the density followed.
TEST(RepartitionLambdaGeneralisee, BothTailsNearTheBoundsAndFarOut) {
  struct Ligne {
    double x, lambda1, lambda2, F, G, f;
  };
  const Ligne rows[] = {
      {-1.9999999367544459, 0.5, 0.5, 9.9999999759067818017e-16, 0.999999999999999, 3.1622775563589104494e-8},
      {1.9999999367544459, 0.5, 0.5, 0.999999999999999, 9.9999999759067818017e-16, 3.1622775563589104494e-8},
      {-8.333333333325001, 0.12, 0.12, 9.9927310922023027898e-101, 1, 9.9936030820828110673e-89},
      {-0.099999999999999, 10, 10, 9.9364960703951954671e-16, 0.99999999999999900635, 1.0000000000000089428},
      {2.4999974999999988, 0, 0.4, 0.999999999999999, 1.000000000098847515e-15, 9.9999999905930927682e-10},
      {306.22776601683796, -0.1, -0.1, 0.999999999999999, 1.0000000000000004639e-15, 3.1622776601683802394e-17},
      // Q(u) = 2 - 2/√u + O(u) at λ1 = λ2 = -0.5: u = (2/(2 - x))², 4e-200 at -1e100.
      {-1e100, -0.5, -0.5, 3.9999999999999998728e-200, 1, std::nan("")},
  };
  for (const Ligne& r : rows) {
    int16_t err = 0;
    EXPECT_NEAR(RepartitionLambdaGeneralisee(r.x, r.lambda1, r.lambda2, err), r.F, 1e-12 * r.F) << r.x;
    EXPECT_EQ(err, 0);
    EXPECT_NEAR(ComplementLambdaGeneralisee(r.x, r.lambda1, r.lambda2, err), r.G, 1e-12 * r.G) << r.x;
    EXPECT_EQ(err, 0);
    if (r.f == r.f) {
      EXPECT_NEAR(DensiteLambdaGeneralisee(r.x, r.lambda1, r.lambda2, err), r.f, 1e-12 * r.f) << r.x;
    }
  }
  // Beyond the doubles (u of 4e-600 at ±1e300) F is 0 or 1 and the smaller
  // tail 0, where the halvings failed.
  int16_t err = 0;
  EXPECT_EQ(RepartitionLambdaGeneralisee(-1e300, -0.5, -0.5, err), 0.0);
  EXPECT_EQ(RepartitionLambdaGeneralisee(1e300, -0.5, -0.5, err), 1.0);
  EXPECT_EQ(ComplementLambdaGeneralisee(1e300, -0.5, -0.5, err), 0.0);
  EXPECT_EQ(err, 0);
}

// 1, 2, 10, 1e3 and 1e6 ulp inside each finite bound (-1/λ1, 1/λ2, each a
// rounded double). mpmath at 80 digits: ln u (ln(1 - u) above the median)
// bisected 400 times for Q(u) = x at the exact double x, the tail nearer the
// bound (F, or 1 - F when haute) and the density 1/Q'(u).
TEST(RepartitionLambdaGeneralisee, NextToTheBounds) {
  struct Ligne {
    double x, lambda1, lambda2, queue, densite;
    bool haute;
  };
  const Ligne rows[] = {
      {-1.9999999999999996, 0.5, 0.3, 4.9303806576313227e-32, 2.2204460492503123e-16, false},
      {-1.9999999999999991, 0.5, 0.3, 1.9721522630525286e-31, 4.4408920985006232e-16, false},
      {-1.9999999999999956, 0.5, 0.3, 4.9303806576313128e-30, 2.2204460492503057e-15, false},
      {-1.9999999999995559, 0.5, 0.3, 4.930380657630229e-26, 2.2204460492495735e-13, false},
      {-1.9999999995559108, 0.5, 0.3, 4.9303806565365594e-20, 2.220446048510756e-10, false},
      {3.333333333333333, 0.5, 0.3, 9.9822009219213894e-54, 7.9333828857004574e-38, true},
      {3.3333333333333326, 0.5, 0.3, 1.1082133656444629e-52, 4.2779565433400628e-37, true},
      {3.333333333333329, 0.5, 0.3, 2.5541124013658667e-50, 1.9278267585006168e-35, true},
      {3.3333333333328894, 0.5, 0.3, 1.2075111761081345e-43, 9.0640816980381755e-31, true},
      {3.3333333328892443, 0.5, 0.3, 1.2077345925533752e-33, 9.0652556052683757e-24, true},
      {-0.49999999999999989, 2, 1.5, 1.1102230246251565e-16, 0.99999999999999994, false},
      {-0.49999999999999978, 2, 1.5, 2.220446049250313e-16, 0.99999999999999989, false},
      {-0.49999999999999889, 2, 1.5, 1.1102230246251562e-15, 0.99999999999999944, false},
      {-0.49999999999988898, 2, 1.5, 1.1102230246251257e-13, 0.99999999999994449, false},
      {-0.4999999998889777, 2, 1.5, 1.1102230245943417e-10, 0.99999999994448885, false},
      {0.66666666666666652, 2, 1.5, 1.4802973541599398e-16, 0.99999998783325318, true},
      {0.66666666666666641, 2, 1.5, 2.5905203629955872e-16, 0.99999998390490697, true},
      {0.66666666666666552, 2, 1.5, 1.1472304328742615e-15, 0.99999996612921203, true},
      {0.66666666666655561, 2, 1.5, 1.1105928522259125e-13, 0.99999966674463669, true},
      {0.66666666655564433, 2, 1.5, 1.1102155961057937e-10, 0.9999894635451626, true},
      {-9.9999999999999982, 0.1, -0.2, 7.3795375962858834e-160, 6.0426332306908486e-144, false},
      {-9.9999999999999964, 0.1, -0.2, 5.8578728359011622e-156, 1.954186216366535e-140, false},
      {-9.9999999999999822, 0.1, -0.2, 2.2772949327650961e-148, 1.3233580142727232e-133, false},
      {-9.9999999999982236, 0.1, -0.2, 3.1184927756243361e-128, 1.7561041453278328e-115, false},
      {-9.9999999982236432, 0.1, -0.2, 3.1282450604410199e-98, 1.7610459613925843e-88, false},
      {-0.99999999999999978, 1, 0, 1.1102230246251565e-16, 0.49999999999999997, false},
      {-0.99999999999999956, 1, 0, 2.220446049250313e-16, 0.49999999999999994, false},
      {-0.99999999999999778, 1, 0, 1.1102230246251562e-15, 0.49999999999999972, false},
      {-0.99999999999977796, 1, 0, 1.1102230246251257e-13, 0.49999999999997224, false},
      {-0.9999999997779554, 1, 0, 1.1102230245943417e-10, 0.49999999997224442, false},
      {-0.33333333333333326, 3, 0.25, 7.4014868308343767e-17, 0.99999999999999994, false},
      {-0.3333333333333332, 3, 0.25, 1.2952601953960159e-16, 0.9999999999999999, false},
      {-0.33333333333333276, 3, 0.25, 5.7361522938966409e-16, 0.99999999999999957, false},
      {-0.3333333333332778, 3, 0.25, 5.5529654948333757e-14, 0.99999999999995835, false},
      {-0.33333333327782216, 3, 0.25, 5.5511169733819345e-11, 0.99999999995836662, false},
      {3.9999999999999991, 3, 0.25, 2.4308653429145085e-63, 1.0947644252537633e-47, true},
      {3.9999999999999982, 3, 0.25, 3.8893845486632136e-62, 8.7581154020301067e-47, true},
      {3.9999999999999911, 3, 0.25, 2.4308653429145085e-59, 1.0947644252537633e-44, true},
      {3.9999999999991118, 3, 0.25, 2.4308653429145085e-51, 1.0947644252537633e-38, true},
      {3.9999999991118216, 3, 0.25, 2.4308653429145085e-39, 1.0947644252537633e-29, true},
      // ±1/λ rounded inwards: the bound as a double is still inside the support.
      {0.33333333333333331, 0.001, 3, 1.8503717077085942e-17, 0.99999999999999998, true},
      {1.4285714285714286, 0, 0.7, 3.9198099652135772e-24, 9.5055984128456469e-8, true},
      {-0.33333333333333331, 3, 0.25, 1.8503717077085942e-17, 0.99999999999999999, false},
      {-1.4285714285714286, 0.7, 0.5, 3.9198099652135772e-24, 9.5055984128456469e-8, false},
  };
  for (const Ligne& r : rows) {
    int16_t err = 0;
    const double v = r.haute ? ComplementLambdaGeneralisee(r.x, r.lambda1, r.lambda2, err)
                             : RepartitionLambdaGeneralisee(r.x, r.lambda1, r.lambda2, err);
    EXPECT_NEAR(v, r.queue, 1e-9 * r.queue) << r.x << " " << r.lambda1 << " " << r.lambda2;
    EXPECT_EQ(err, 0);
    EXPECT_NEAR(DensiteLambdaGeneralisee(r.x, r.lambda1, r.lambda2, err), r.densite, 1e-9 * r.densite)
        << r.x << " " << r.lambda1 << " " << r.lambda2;
    EXPECT_EQ(err, 0);
    const double q = r.haute ? QuantileLambdaGeneralisee(1 - r.queue, r.queue, r.lambda1, r.lambda2, err)
                             : QuantileLambdaGeneralisee(r.queue, 1 - r.queue, r.lambda1, r.lambda2, err);
    EXPECT_NEAR(q, r.x, 1e-9 * std::fabs(r.x)) << r.x << " " << r.lambda1 << " " << r.lambda2;
    EXPECT_EQ(err, 0);
  }
}

// The quantile at p and 1 - p passed apart keeps the digits of either tail:
// the logarithms come from the smaller one, the powers through expm1. mpmath
// at 60 digits, (p^λ1 - 1)/λ1 - ((1 - p)^λ2 - 1)/λ2 at the double p (1 - p
// the exact complement of the smaller). Before, Q(1e-20; 0.2, 0.2) lost all
// the digits of its distance to the bound and 1 - p rounded the upper tail.
TEST(GeneralizedLambda, QuantileKeepsBothTails) {
  struct Ligne {
    double p, pc, lambda1, lambda2, q;
  };
  const Ligne rows[] = {
      {1e-20, 1 - 1e-20, 0.2, 0.2, -4.9994999999999997227},
      {1e-300, 1 - 1e-300, -0.1, -0.1, -1.0000000000000037766e+31},
      {1 - 1e-12, 1e-12, 0.5, 0.25, 3.995999999999},
      {0.3, 0.7, 1e-3, 1e-3, -0.84663697685876694353},
  };
  for (const Ligne& r : rows) {
    int16_t err = 0;
    EXPECT_NEAR(QuantileLambdaGeneralisee(r.p, r.pc, r.lambda1, r.lambda2, err), r.q, 1e-14 * std::fabs(r.q))
        << r.p << " " << r.lambda1;
    EXPECT_EQ(err, 0);
  }
  // Q(0) is -∞ where λ1 < 0: refused, where -1/λ1 answered.
  int16_t err = 0;
  QuantileLambdaGeneralisee(0.0, 1.0, -0.5, 0.5, err);
  EXPECT_EQ(err, -1);
}

// Equal large shapes squeeze the law next to 0, far below 1/λ: Q(0.3) at
// λ = 1000 is (0.3^1000 - 0.7^1000)/1000, once lost in the difference of two
// terms near -1/1000 (0), and F and the density at Q(0.1) came out 0.04 and
// 4e17. References: mpmath at 420 digits, Q from its formula, F by bisection
// of Q(u) = x at the double x, the density 1/Q'(u) there.
TEST(GeneralizedLambda, EqualLargeShapesNextToZero) {
  int16_t err = 0;
  EXPECT_NEAR(QuantileLambdaGeneralisee(0.3, 0.7, 1000, 1000, err), -1.253256639965718318107555e-158, 1e-170);
  EXPECT_NEAR(QuantileLambdaGeneralisee(0.3, 0.7, 50, 50, err), -3.596930085294824291804765e-10, 1e-22);
  struct Point { double lambda, x, F, densite; };
  const Point points[] = {
      {1000, -1.747871251722652e-49, 0.09999999999999999972800356, 5.149120675295652504796364e+45},
      {1000, 1.747871251722652e-49, 0.9000000000000000002719964, 5.149120675295652504796364e+45},
      {50, -3.5969300852948245e-10, 0.2999999999999999991411239, 38922079.85147001175836176},
  };
  for (const Point& p : points) {
    EXPECT_NEAR(RepartitionLambdaGeneralisee(p.x, p.lambda, p.lambda, err), p.F, 1e-13 * p.F) << p.x;
    EXPECT_NEAR(ComplementLambdaGeneralisee(p.x, p.lambda, p.lambda, err), 1 - p.F, 1e-13 * (1 - p.F)) << p.x;
    EXPECT_NEAR(DensiteLambdaGeneralisee(p.x, p.lambda, p.lambda, err), p.densite, 1e-12 * p.densite) << p.x;
  }
  EXPECT_EQ(err, 0);
}

// With shapes of -2000 every Q(u) overflows: the draw reports it in its flag.
TEST(GeneralizedLambda, DrawReportsAFailedQuantile) {
  double P[8] = {0, -2000, -2000, 0, 0, 0, 0, 0};
  const std::vector<double> param1;
  int32_t seed = 12345;
  TirageFamille t{P, param1, seed};
  FamillesLambdaGeneralisee()[0].tirage(t);
  EXPECT_EQ(t.err, -1);
}

}  // namespace
