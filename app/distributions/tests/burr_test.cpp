/*
 * Checks the Burr distribution functions, densities and type XI quantiles against closed forms at
 * convenient arguments and against reference values computed at high precision. Most tests are
 * tables of lambdas: a loop clears the error flag, runs the row, then compares both the value and
 * the flag, so a right number with a raised flag still fails. Rows of ordinary size use an
 * absolute tolerance, while the far tails use one scaled to the value, because a fixed 1e-15 would
 * accept 0 for 1e-100. Distribution functions take an optional last argument that asks for 1 - F,
 * which the upper-tail tests use. The quantile tests go the other way, feeding the quantile back
 * into F or comparing it with a known root.
 */
#include "app/distributions/families/burr.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "tail_rows.h"

namespace {

// One table row: the lambda fixes the function and its arguments and leaves only the error flag
// open, so laws with different parameter lists fit in one array. The tolerance is absolute, and 0
// demands the exact value.
struct LigneBurr {
  const char* name;
  std::function<double(int16_t&)> call;
  double value, tolerance;
};

TEST(BurrDistributions, EdgeRows) {
  // The lambdas capture c and k by reference, so both must stay alive as long as the rows are
  // called.
  const double c = 2.5, k = 1.7;
  const LigneBurr rows[] = {
      {"XII(1)", [&](int16_t& e) { return RepartitionBurrTypeXII(1.0, c, k, e); }, 1 - std::pow(2.0, -k), 1e-15},
      {"III(1)", [&](int16_t& e) { return RepartitionBurrTypeIII(1.0, c, k, e); }, std::pow(2.0, -k), 1e-15},
      {"IV(c)", [&](int16_t& e) { return RepartitionBurrTypeIV(c, c, k, e); }, 1.0, 0},
      {"IV(c/2)", [&](int16_t& e) { return RepartitionBurrTypeIV(c / 2, c, k, e); }, std::pow(2.0, -k), 1e-15},
      {"V(-1.6)", [&](int16_t& e) { return RepartitionBurrTypeV(-1.6, c, k, e); }, 0.0, 0},
      {"V(0)", [&](int16_t& e) { return RepartitionBurrTypeV(0.0, c, k, e); }, std::pow(1 + c, -k), 1e-15},
      {"VI(0)", [&](int16_t& e) { return RepartitionBurrTypeVI(0.0, c, k, e); }, std::pow(1 + c, -k), 1e-15},
      {"VII(0)", [&](int16_t& e) { return RepartitionBurrTypeVII(0.0, k, e); }, std::pow(2.0, -k), 1e-15},
      {"VIII(0)", [&](int16_t& e) { return RepartitionBurrTypeVIII(0.0, k, e); }, std::pow(2.0, -k), 1e-14},
      {"IX(0)", [&](int16_t& e) { return RepartitionBurrTypeIX(0.0, c, k, e); },
       1 - 2 / (c * (std::pow(2.0, k) - 1) + 2), 1e-15},
      {"X(1)", [&](int16_t& e) { return RepartitionBurrTypeX(1.0, k, e); }, std::pow(1 - std::exp(-1.0), k), 1e-15},
      {"X(0)", [&](int16_t& e) { return RepartitionBurrTypeX(0.0, k, e); }, 0.0, 0},
      {"XI(0.5)", [&](int16_t& e) { return RepartitionBurrTypeXI(0.5, k, e); }, std::pow(0.5, k), 1e-15},
      {"XI(1)", [&](int16_t& e) { return RepartitionBurrTypeXI(1.0, k, e); }, 1.0, 0},
      {"II(0)", [&](int16_t& e) { return RepartitionBurrTypeII(0.0, k, e); }, std::pow(2.0, -k), 1e-15},
      // Closed forms evaluated in MPFR at 512 bits.
      {"XII", [](int16_t& e) { return RepartitionBurrTypeXII(1.7, 2.5, 1.3, e); }, 0.8687343305290971, 1e-12},
      {"III", [](int16_t& e) { return RepartitionBurrTypeIII(0.8, 3.0, 0.6, e); }, 0.52219282695190505, 1e-12},
  };
  for (const LigneBurr& r : rows) {
    // A fresh flag for each row keeps a failure in one row from showing up in the rows after it.
    int16_t err = 0;
    EXPECT_NEAR(r.call(err), r.value, r.tolerance) << r.name;
    EXPECT_EQ(err, 0) << r.name;
  }
}

// A density answers -1 at an excluded end of its support (type XII at 0, type IV at c, type V just
// past π/2) and leaves the flag at 0, so a caller has to test the value as well as the flag.
// Inside the support the rows are easy to work out: type XII with c = k = 1 at 1 is 2^-2 = 0.25,
// and type XI with r = 1 at 0.5 is 1 - cos π = 2.
TEST(BurrDensities, EdgeRows) {
  const LigneBurr rows[] = {
      {"Bu12 0", [](int16_t& e) { return DensiteBurrTypeXII(0, 2, 3, e); }, -1, 0},
      {"Bu12 1", [](int16_t& e) { return DensiteBurrTypeXII(1, 1, 1, e); }, 0.25, 1e-16},
      {"Bu2 0", [](int16_t& e) { return DensiteBurrTypeII(0, 1, e); }, 0.25, 1e-16},
      // e^-800 underflows (3.7e-348): 0, once refused beyond e^x's range.
      {"Bu2 800", [](int16_t& e) { return DensiteBurrTypeII(800, 1, e); }, 0, 0},
      {"Bu4 c", [](int16_t& e) { return DensiteBurrTypeIV(2, 2, 1, e); }, -1, 0},
      {"Bu5 end", [](int16_t& e) { return DensiteBurrTypeV(1.5707963267949, 1, 1, e); }, -1, 0},
      {"Bu11 .5", [](int16_t& e) { return DensiteBurrTypeXI(0.5, 1, e); }, 2, 1e-14},
      {"Bu6 far", [](int16_t& e) { return DensiteBurrTypeVI(800, 2, 1.5, e); }, 0, 0},
  };
  for (const LigneBurr& r : rows) {
    int16_t err = 0;
    EXPECT_NEAR(r.call(err), r.value, r.tolerance) << r.name;
    EXPECT_EQ(err, 0) << r.name;
  }
}

// Far tails where the product forms underflowed or cancelled, against the
// same forms in mpmath at 80 digits ((1 + tanh x)/2 as 1/(1 + e^-2x)).
TEST(BurrDensities, FarTails) {
  // Turns a reference value into a relative tolerance of 1e-12, so 4e-101 may be off by 4e-113 and
  // a result of 0 fails. Types V and VI get 1e-10 instead: their exponent contains a tangent or a
  // hyperbolic sine, about 202 in size at -6, and its rounding error grows with that size once it
  // is exponentiated. The row at 710 is subnormal, where doubles are spaced 4.9e-324 apart, so its
  // bound of 1e-321 is about 200 steps.
  auto r = [](double v) { return v * 1e-12; };
  const LigneBurr rows[] = {
      {"Bu2 -575.646", [](int16_t& e) { return DensiteBurrTypeII(-575.646, 0.4, e); }, 4.0004372215118798e-101,
       r(4.0004372215118798e-101)},
      {"Bu2 -200", [](int16_t& e) { return DensiteBurrTypeII(-200, 3, e); }, 7.9511896590129324e-261,
       r(7.9511896590129324e-261)},
      {"Bu3 1e-40", [](int16_t& e) { return DensiteBurrTypeIII(1e-40, 2, 3, e); }, 5.9999999999999979e-200,
       r(5.9999999999999979e-200)},
      {"Bu5 -1.565", [](int16_t& e) { return DensiteBurrTypeV(-1.565, 2, 1.5, e); }, 6.4682769172068075e-109,
       1e-10 * 6.4682769172068075e-109},
      {"Bu6 -6", [](int16_t& e) { return DensiteBurrTypeVI(-6, 2, 1.5, e); }, 1.2555295800603884e-195,
       1e-10 * 1.2555295800603884e-195},
      {"Bu7 -17.2694", [](int16_t& e) { return DensiteBurrTypeVII(-17.2694, 2, e); }, 3.9998111637429863e-30,
       r(3.9998111637429863e-30)},
      {"Bu7 -100", [](int16_t& e) { return DensiteBurrTypeVII(-100, 2, e); }, 7.6606783868560228e-174,
       r(7.6606783868560228e-174)},
      {"Bu7 -8", [](int16_t& e) { return DensiteBurrTypeVII(-8, 0.5, e); }, 0.00033546257127550164,
       r(0.00033546257127550164)},
      {"Bu10 26", [](int16_t& e) { return DensiteBurrTypeX(26, 2, e); }, 2.7162114317354177e-292,
       r(2.7162114317354177e-292)},
      {"Bu10 1e-5", [](int16_t& e) { return DensiteBurrTypeX(1e-5, 3, e); }, 5.9999999988000025e-25,
       r(5.9999999988000025e-25)},
      // Beyond the exponential's range, once refused: the quantiles at 1e-300.
      {"Bu2 -986.82", [](int16_t& e) { return DensiteBurrTypeII(-986.8221827117375, 0.7, e); },
       6.9999999999823397699e-301, r(6.9999999999823397699e-301)},
      {"Bu2 710", [](int16_t& e) { return DensiteBurrTypeII(710, 0.7, e); }, 3.1334003579725909693e-309, 1e-321},
      {"Bu8 -986.37", [](int16_t& e) { return DensiteBurrTypeVIII(-986.3706000064739, 0.7, e); },
       6.99999999985567108e-301, r(6.99999999985567108e-301)},
  };
  for (const LigneBurr& l : rows) {
    int16_t err = 0;
    EXPECT_NEAR(l.call(err), l.value, l.tolerance) << l.name;
    EXPECT_EQ(err, 0) << l.name;
  }
}

// With the written 3.14159265358979 for π, F of types VIII and XI passed 1
// far right (its complement clamped to 0), and type V fell to 0 between the
// double nearest π/2 and its written bound 1.5707963267949. Every point of
// these grids towards the upper end keeps F in [0, 1], F + (1 - F) = 1, and
// type V at 1 there.
TEST(BurrDistributions, StayInsideZeroAndOneAtTheUpperEnd) {
  // The double nearest π/2 lies slightly below the true π/2, so the type V grid takes it together
  // with the double just under it and a number just above it.
  const double demiPi = 1.5707963267948966;
  // Here the lambda takes x and the tail choice too, so one entry can be run over its whole grid
  // for both F and its complement.
  struct Loi {
    const char* name;
    std::function<double(double, int16_t&, bool)> F;
    std::vector<double> x;
  };
  const Loi lois[] = {
      {"VIII", [](double x, int16_t& e, bool h) { return RepartitionBurrTypeVIII(x, 2.5, e, h); },
       {0, 1, 5, 20, 36, 37, 40, 100, 700, 745}},
      {"XI", [](double x, int16_t& e, bool h) { return RepartitionBurrTypeXI(x, 0.7, e, h); },
       {0.5, 0.9, 0.99999, 1 - 1e-12, std::nextafter(1.0, 0.0)}},
      {"V", [](double x, int16_t& e, bool h) { return RepartitionBurrTypeV(x, 2, 3, e, h); },
       {1.5, 1.5707963, std::nextafter(demiPi, 0.0), demiPi, 1.570796326794897}},
  };
  for (const Loi& l : lois) {
    for (double x : l.x) {
      int16_t err = 0;
      // F and the complement come from two separate calls, false for F and true for 1 - F, so
      // their sum is a real check on both. They share one flag, and an error in either shows up
      // below.
      const double F = l.F(x, err, false), C = l.F(x, err, true);
      EXPECT_EQ(err, 0) << l.name << ' ' << x;
      // A NaN makes these comparisons false, so it fails here as well.
      EXPECT_TRUE(F >= 0 && F <= 1 && C >= 0 && C <= 1) << l.name << ' ' << x << ": " << F << ' ' << C;
      // The allowance is just above 2^-52, about 2.22e-16, which is the spacing of doubles from 1
      // upwards: the two rounded tails may miss 1 by one such step but no more.
      EXPECT_NEAR(F + C, 1.0, 2.3e-16) << l.name << ' ' << x;
    }
  }
  int16_t err = 0;
  // One double below the nearest to π/2 the tangent is about 3.5e15, so e^-tan is 0 and F must be
  // exactly 1. The next line steps past the bound and must give the same value, which leaves no
  // gap or drop between the formula and the region beyond the support.
  EXPECT_EQ(RepartitionBurrTypeV(std::nextafter(demiPi, 0.0), 2, 3, err), 1.0);
  EXPECT_EQ(RepartitionBurrTypeV(1.570796326794897, 2, 3, err), 1.0);
}

TEST(BurrDistributions, OverflowIsTrapped) {
  int16_t err = 0;
  // (1 + e^x)^k beyond the doubles is taken in logarithms: F is 1 and its
  // complement 2/(e^1600 + 1) below the doubles, where the power overflowed.
  EXPECT_EQ(RepartitionBurrTypeIX(800.0, 1.0, 2.0, err), 1.0);
  // The flag is not cleared between the two calls, so the check after them covers both F and its
  // complement.
  EXPECT_EQ(RepartitionBurrTypeIX(800.0, 1.0, 2.0, err, true), 0.0);
  EXPECT_EQ(err, 0);
  // Burr VI takes the hyperbolic sine's failure value 0 with its flag.
  err = 0;
  // With 0 in place of sinh 800 the formula becomes (1 + 2 · e^0)^-1.5 = 3^-1.5, about 0.192. That
  // looks like an ordinary probability, so only the flag -1 tells a caller not to use it. The type
  // VI density at the same x gives 0 with the flag left at 0.
  EXPECT_NEAR(RepartitionBurrTypeVI(800.0, 2.0, 1.5, err), std::pow(3.0, -1.5), 1e-15);
  EXPECT_EQ(err, -1);
}

// Round trip through both functions: the quantile of p goes back into F and must return p. The
// bound of 1e-9 on p is ten times the tolerance given to the search.
TEST(QuantileBurrTypeXI, InvertsTheDistributionFunction) {
  for (double p : {0.002, 0.2, 0.5, 0.85, 0.999}) {
    // Declared inside the loop because the quantile takes it by reference and may lower it, which
    // would otherwise carry over to the next p.
    double tolerance = 1e-10;
    int16_t err = 0;
    const double x = QuantileBurrTypeXI(p, 1.7, tolerance, err);
    EXPECT_NEAR(RepartitionBurrTypeXI(x, 1.7, err), p, 1e-9) << p;
    EXPECT_EQ(err, 0);
  }
}

// Where G = F^(1/r) leaves the doubles, once 1e-18 with the flag 0: mpmath at
// 50 digits, y from (2πy)³/(12π)·(1 - (2πy)²/20 + (2πy)⁴/840) = p^(1/r) by
// fixed-point steps.
TEST(QuantileBurrTypeXI, FarLowerTail) {
  const struct {
    double p, y;
  } cas[] = {{1e-300, 7.4151677572103983042e-144}, {1e-100, 1.2829691656352897513e-48}};
  for (const auto& c : cas) {
    int16_t err = 0;
    // This entry point takes both tails. 1 - 1e-300 rounds to 1, so only the lower tail still
    // carries the information. With r = 0.7 the power p^(1/r) is about 1e-428.6, under the
    // smallest double, yet the root near 7.4e-144 is an ordinary number and has to be right to
    // 1e-12 of itself.
    EXPECT_NEAR(QuantileBurrTypeXIQueues(c.p, 1 - c.p, 0.7, err), c.y, 1e-12 * c.y) << c.p;
    EXPECT_EQ(err, 0);
  }
}

// Covers what the quantile does with the caller's tolerance, with the two ends of the support and
// with a p too small for it.
TEST(QuantileBurrTypeXI, EndsAndTolerance) {
  double tolerance = 0.01;
  int16_t err = 0;
  const double x = QuantileBurrTypeXI(0.001, 2.0, tolerance, err);
  // The caller's variable is overwritten: 0.01 would be ten times p = 0.001 itself, and it comes
  // back as 0.0001. The next check holds the result to that tighter bound.
  EXPECT_EQ(tolerance, 0.0001);
  EXPECT_NEAR(RepartitionBurrTypeXI(x, 2.0, err), 0.001, 0.0001);
  EXPECT_EQ(QuantileBurrTypeXI(0.0, 2.0, tolerance, err), 0.0);
  EXPECT_EQ(QuantileBurrTypeXI(1.0, 2.0, tolerance, err), 1.0);
  EXPECT_EQ(err, 0);
  // Set again because the first call changed it.
  tolerance = 0.5;
  // A p of 1e-101 is refused with -1, which cannot be a quantile on [0, 1], and with the flag -1.
  // The two-tail entry point differs here: it accepts 1e-300 and leaves the flag at 0.
  EXPECT_EQ(QuantileBurrTypeXI(1e-101, 2.0, tolerance, err), -1.0);
  EXPECT_EQ(err, -1);
}

// The smaller tail from the closed forms in mpmath at 60 digits, in their
// expm1 and log1p forms where the plain one cancels.
TEST(BurrDistributions, BothTails) {
  // The boolean says which tail the reference value belongs to: false for F, true for 1 - F,
  // although the lambda itself calls F in both cases. "VII 15" lists about 1.5 · e^-30 = 1.4e-13,
  // the distance of F from 1. The small lower tails catch lost digits: for type XII at 1e-17 with
  // c = k = 1, the plain 1 - 1/(1 + x) gives 0 because 1 + 1e-17 rounds to 1.
  const LigneQueue rows[] = {
      {"VII -20", [](int16_t& e) { return RepartitionBurrTypeVII(-20.0, 1.0, e); }, false, 4.248354255291589e-18},
      {"VII -300", [](int16_t& e) { return RepartitionBurrTypeVII(-300.0, 0.5, e); }, false,
       5.1482002224120138e-131},
      {"VII -1", [](int16_t& e) { return RepartitionBurrTypeVII(-1.0, 2.0, e); }, false, 0.014209336618611039},
      {"VII 15", [](int16_t& e) { return RepartitionBurrTypeVII(15.0, 1.5, e); }, true, 1.403643445325862e-13},
      {"IX -40", [](int16_t& e) { return RepartitionBurrTypeIX(-40.0, 1.0, 2.0, e); }, false, 4.248354255291589e-18},
      {"IX -700", [](int16_t& e) { return RepartitionBurrTypeIX(-700.0, 3.0, 0.5, e); }, false,
       7.3947574078198281e-305},
      {"IX -5", [](int16_t& e) { return RepartitionBurrTypeIX(-5.0, 2.0, 1.5, e); }, false, 1.0022459756602038e-2},
      {"IX 20", [](int16_t& e) { return RepartitionBurrTypeIX(20.0, 1.0, 2.0, e); }, true, 8.496708475557135e-18},
      {"X 1e-9", [](int16_t& e) { return RepartitionBurrTypeX(1e-9, 1.0, e); }, false, 1.0000000000000001e-18},
      {"X 1e-100", [](int16_t& e) { return RepartitionBurrTypeX(1e-100, 0.5, e); }, false, 1e-100},
      {"X 0.01", [](int16_t& e) { return RepartitionBurrTypeX(0.01, 3.0, e); }, false, 9.9985001249925016e-13},
      {"X 5", [](int16_t& e) { return RepartitionBurrTypeX(5.0, 2.0, e); }, true, 2.7775887729735166e-11},
      {"XI 1e-9", [](int16_t& e) { return RepartitionBurrTypeXI(1e-9, 1.0, e); }, false, 6.5797362673928934e-27},
      {"XI 1e-3", [](int16_t& e) { return RepartitionBurrTypeXI(1e-3, 2.0, e); }, false, 4.3292758435140279e-17},
      {"XI 0.1", [](int16_t& e) { return RepartitionBurrTypeXI(0.1, 0.5, e); }, false, 8.031856336573809e-2},
      {"XI 0.2", [](int16_t& e) { return RepartitionBurrTypeXI(0.2, 1.0, e); }, false, 4.863465427186852e-2},
      {"XI 0.999", [](int16_t& e) { return RepartitionBurrTypeXI(0.999, 1.0, e); }, true, 6.5797232795263268542e-9},
      {"XII 1e-17", [](int16_t& e) { return RepartitionBurrTypeXII(1e-17, 1.0, 1.0, e); }, false,
       1.0000000000000001e-17},
      {"XII 1e-6", [](int16_t& e) { return RepartitionBurrTypeXII(1e-6, 2.0, 3.0, e); }, false,
       2.9999999999939997e-12},
      {"XII 1e-100", [](int16_t& e) { return RepartitionBurrTypeXII(1e-100, 3.0, 0.5, e); }, false,
       5.0000000000000003e-301},
      {"XII 1e3", [](int16_t& e) { return RepartitionBurrTypeXII(1e3, 2.0, 2.0, e); }, true, 9.99998000003e-13},
  };
  VerifieQueues(rows);
}

// The upper tails computed directly, and lower tails where a power left the
// doubles (type V near -π/2, type VII far left), against the closed forms in
// mpmath at 1000 digits (1 - F taken there; π to all its digits). Before,
// the upper tail was 1 - F, 0 from 1e-16 down, and type V was refused near
// -π/2.
TEST(BurrDistributions, UpperTailsAndFarLowerTails) {
  // No tolerance field here, as the loop derives one from the value.
  struct Ligne {
    const char* name;
    std::function<double(int16_t&)> call;
    double value;
  };
  // A last argument of true asks for 1 - F directly. "II 100" is about 0.4 · e^-100 = 1.488e-44,
  // while F itself rounds to 1 and a subtraction would leave 0. Names that begin with f are
  // densities, and they may also be huge: type X with r = 0.3 behaves like 0.6 · x^-0.4 near 0,
  // which is 6e119 at 1e-300.
  const Ligne rows[] = {
      {"II 100", [](int16_t& e) { return RepartitionBurrTypeII(100, 0.4, e, true); }, 1.4880303904083345e-44},
      {"II 700", [](int16_t& e) { return RepartitionBurrTypeII(700, 0.4, e, true); }, 3.9438706175039086e-305},
      {"III 1e10", [](int16_t& e) { return RepartitionBurrTypeIII(1e10, 2, 3, e, true); }, 3.0e-20},
      {"III 1e300", [](int16_t& e) { return RepartitionBurrTypeIII(1e300, 0.5, 0.3, e, true); },
       2.9999999999999998e-151},
      {"IV", [](int16_t& e) { return RepartitionBurrTypeIV(0.4999999999995, 0.5, 2, e, true); },
       1.9999115141022547e-24},
      // (c - x)/x overflowed at a subnormal x: F is below the doubles.
      {"IV 5e-324", [](int16_t& e) { return RepartitionBurrTypeIV(4.9e-324, 2, 3, e); }, 0},
      {"V 1.5", [](int16_t& e) { return RepartitionBurrTypeV(1.5, 2, 3, e, true); }, 4.5079706012790079e-6},
      {"V -1.57", [](int16_t& e) { return RepartitionBurrTypeV(-1.57, 0.3, 0.5, e); }, 3.7618883013466022e-273},
      {"VI 3", [](int16_t& e) { return RepartitionBurrTypeVI(3, 2, 3, e, true); }, 5.3214237829449991e-13},
      {"VII 100", [](int16_t& e) { return RepartitionBurrTypeVII(100, 2, e, true); }, 2.7677930534734751e-87},
      {"VII -575.646", [](int16_t& e) { return RepartitionBurrTypeVII(-575.646, 0.3, e); }, 1.0001639625472798e-150},
      {"IX 100", [](int16_t& e) { return RepartitionBurrTypeIX(100, 2, 3, e, true); }, 5.1482002224120138e-131},
      {"X 10", [](int16_t& e) { return RepartitionBurrTypeX(10, 2, e, true); }, 7.4401519520416719e-44},
      {"XII 1e3", [](int16_t& e) { return RepartitionBurrTypeXII(1e3, 2, 3, e, true); }, 9.9999700000599999e-19},
      {"VIII 30", [](int16_t& e) { return RepartitionBurrTypeVIII(30, 2, e, true); }, 1.1914495608649010473e-13},
      {"VIII 700", [](int16_t& e) { return RepartitionBurrTypeVIII(700, 2, e, true); }, 1.2553730073812652984e-304},
      {"VIII 40", [](int16_t& e) { return RepartitionBurrTypeVIII(40, 0.5, e, true); }, 1.3522931594702884723e-18},
      {"XI 0.99999", [](int16_t& e) { return RepartitionBurrTypeXI(0.99999, 2, e, true); }, 1.3159472532008525125e-14},
      {"XI 1 - 2^-40", [](int16_t& e) { return RepartitionBurrTypeXI(1 - 0x1p-40, 3, e, true); },
       1.4850130199464098956e-35},
      // The densities far out, where a factor left the doubles (0 or a
      // refusal before) or 1 - cos 2πx cancelled (type XI, 0 near 0 and 1).
      {"f IV 2e-300", [](int16_t& e) { return DensiteBurrTypeIV(2e-300, 2, 3, e); }, 7.5000000000000001e-151},
      {"f VII -700", [](int16_t& e) { return DensiteBurrTypeVII(-700, 0.3, e); }, 2.3684752511107956e-183},
      {"f VIII 700", [](int16_t& e) { return DensiteBurrTypeVIII(700, 2, e); }, 1.2553730073812652984e-304},
      {"f IX 120", [](int16_t& e) { return DensiteBurrTypeIX(120, 2, 5, e); }, 1.3251982765021554e-260},
      {"f IX -150", [](int16_t& e) { return DensiteBurrTypeIX(-150, 2, 3, e); }, 2.1525287919493231e-65},
      // Beyond |x| = 200, once refused (the product form in mpmath at 60 digits).
      {"f IX 200", [](int16_t& e) { return DensiteBurrTypeIX(200, 1, 1, e); }, 2.7677930534734750613e-87},
      {"f IX 250", [](int16_t& e) { return DensiteBurrTypeIX(250, 2, 0.5, e); }, 2.5832103164189304901e-55},
      {"f IX -231", [](int16_t& e) { return DensiteBurrTypeIX(-231.3571215880727, 2, 3, e); },
       9.9999999999999130236e-101},
      {"f IX -692", [](int16_t& e) { return DensiteBurrTypeIX(-691.8741401868818, 2, 3, e); },
       9.9999999999996920351e-301},
      {"f X 1e-300", [](int16_t& e) { return DensiteBurrTypeX(1e-300, 0.3, e); }, 6.0000000000000917e+119},
      {"f XI 1e-30", [](int16_t& e) { return DensiteBurrTypeXI(1e-30, 2, e); }, 2.597575760906732742e-148},
      {"f XI 1e-30 r", [](int16_t& e) { return DensiteBurrTypeXI(1e-30, 0.4, e); }, 2.5495564993743568813e-6},
      {"f XI near 1", [](int16_t& e) { return DensiteBurrTypeXI(0.9999999999, 2, e); }, 3.9478424137275542825e-19},
      {"f XII 1e100", [](int16_t& e) { return DensiteBurrTypeXII(1e100, 2, 0.5, e); }, 9.9999999999999997e-201},
  };
  for (const Ligne& r : rows) {
    int16_t err = 0;
    // The bound is relative, so the row whose value is 0 gets a tolerance of 0 and must return
    // exactly 0.
    EXPECT_NEAR(r.call(err), r.value, 1e-12 * r.value) << r.name;
    EXPECT_EQ(err, 0) << r.name;
  }
}

}  // namespace
