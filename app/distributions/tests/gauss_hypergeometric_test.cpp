/*
 * Tests several ways of computing the Gauss hypergeometric function 2F1(a, b; c; x): a transformed
 * form, the plain series, the terminating polynomial and the general entry point. Values are
 * compared with high-precision sums and with closed forms in logarithms or gamma functions. The
 * flag matters as much as the value: a refused argument gives 0 with a nonzero flag, while a slow
 * series keeps its value and only marks it. The codes differ between functions, so each test
 * states its own.
 */
#include "app/distributions/special/gauss_hypergeometric.h"

#include <gtest/gtest.h>

#include <cmath>

#include "built_libraries.h"

namespace {

// One set of arguments with its reference value, in the order the function takes them.
struct Case {
  double a, b, c, x, value;
};

// Σ (a)k (b)k / ((c)k k!) x^k summed in MPFR at 512 bits until the term is
// below 1e-40 of the sum (the series converges for |x| < 1).
const Case kCases[] = {
    {0.5, 0.5, 1.5, 0.3, 1.058272536745462},    {1.5, 2.5, 3.7, 0.6, 2.3722615270113248},
    {2, 3, 4.5, 0.8, 6.6073936960092503},       {0.3, 0.7, 2.2, 0.95, 1.1604131032987079},
    {1, 2, 3, 0.9, 3.4631730691211007},         {0.5, 1.5, 4, 0.85, 1.2544262788466405},
    {1.5, 1.5, 2, 0.8, 5.7856709886695006},     {2.5, 0.5, 1, 0.9, 46.106024134637117},
    {1, 1, 3, 0.99, 1.9262285443120479},        {0.7, 1.3, 2.5, -0.5, 0.85645562101759865},
    {2, 0.5, 3, -0.9, 0.79630392966267594},     {1.2, 3.4, 5.6, -0.3, 0.82064887237944073},
    {-3, 2, 4.5, 0.7, 0.37186013986013988},     {1.5, -2, 3, 0.9, 0.35312499999999997},
    {3, 1, 1.5, 0.4, 2.914247104549275},        {2, 2.2, 3, 0.5, 2.7013772000790666},
    {0.25, 0.75, -2.5, 0.3, 0.94569009166675799}, {1.5, 2.5, 1, 0.2, 2.2423675246550885},
    {0.5, 0.5, 1, 0.999, 3.0819607086988161},   {1, 1.5, 2.5, 0.97, 4.5657747400594682},
    {0.5, 1, 3, -0.8, 0.89563923208238694},     {1, 2, 2.5, 0.75, 2.836798304624581},
};

TEST(Hypergeometrique2F1Transformee, AgainstMultiplePrecisionSeries) {
  REQUIERT_BIBLIOTHEQUES();  // ψ comes from the library
  for (const Case& c : kCases) {
    int16_t err = 7;
    const double v = Hypergeometrique2F1Transformee(c.a, c.b, c.c, c.x, err);
    // Above x = 0.95 the transformed series stop at a relative 1e-8.
    const double tolerance = c.x > 0.95 ? 1e-8 : 1e-13;
    // The values run from about 0.35 to 46, so the ratio is tested to give all rows the same
    // relative tolerance.
    EXPECT_NEAR(v / c.value, 1.0, tolerance) << c.a << " " << c.b << " " << c.c << " " << c.x;
    // A flag of 3 marks a long series whose value is still good, so it is accepted beside 0.
    EXPECT_TRUE(err == 0 || err == 3) << c.a << " " << c.b << " " << c.c << " " << c.x;
  }
}

TEST(Hypergeometrique2F1Transformee, LogarithmOnBothSidesOfTheSwitch) {
  REQUIERT_BIBLIOTHEQUES();
  // 0.74 and 0.76 lie on either side of the switch to 1 - x. Here c - a - b = 0, the case where
  // the expansion about 1 contains a logarithm. x = 0 is left out because the closed form divides
  // by x.
  for (double x : {-0.5, 0.5, 0.74, 0.76, 0.9}) {
    int16_t err = 7;
    EXPECT_NEAR(Hypergeometrique2F1Transformee(1, 1, 2, x, err), -std::log(1 - x) / x, 1e-14) << x;
    EXPECT_EQ(err, 0);
  }
}

TEST(Hypergeometrique2F1Transformee, RefusedArguments) {
  int16_t err = 0;
  // With c = -2 the factor (c)k is (-2)(-1)(0) = 0 at k = 3, and a = b = 1 do not end the series
  // before that.
  EXPECT_EQ(Hypergeometrique2F1Transformee(1, 1, -2, 0.5, err), 0.0);
  EXPECT_EQ(err, 1);
  EXPECT_EQ(Hypergeometrique2F1Transformee(1, 1, 0, 0.5, err), 0.0);
  EXPECT_EQ(err, 1);
  EXPECT_EQ(Hypergeometrique2F1Transformee(1, 1, 2, 1.0, err), 0.0);
  EXPECT_EQ(err, 1);
  // 1 - 1e-16 rounds to the double just below 1, so it passes as x < 1 and fails with 2 rather
  // than with the 1 given for x = 1.
  EXPECT_EQ(Hypergeometrique2F1Transformee(1, 1, 2, 1 - 1e-16, err), 0.0);  // c - a - b = 0 at 1: divergent
  EXPECT_EQ(err, 2);
  // a = 0 removes every term after the first, leaving exactly 1.
  EXPECT_EQ(Hypergeometrique2F1Transformee(0, 1, 2, 0.5, err), 1.0);
  EXPECT_EQ(err, 0);
  // A negative c is accepted when it is not a whole number, since (c)k then never reaches 0.
  EXPECT_NEAR(Hypergeometrique2F1Transformee(0.25, 0.75, -2.5, 0.3, err), 0.94569009166675799, 1e-14);
  EXPECT_EQ(err, 0);
}

TEST(Hypergeometrique2F1Transformee, LongSeriesIsMarkedButKept) {
  REQUIERT_BIBLIOTHEQUES();
  int16_t err = 0;
  // Same MPFR series as above; more than 120 terms below the switch to 1 - x.
  EXPECT_NEAR(Hypergeometrique2F1Transformee(2.5, 2.5, 1, 0.74, err) / 600.42447578138115, 1.0, 1e-13);
  // The 3 comes with a value still good to 1e-13, so callers should not treat each nonzero flag as
  // a failure.
  EXPECT_EQ(err, 3);
}

TEST(Hypergeometrique2F1Serie, SeriesGaussAndRefusals) {
  REQUIERT_BIBLIOTHEQUES();
  int16_t err = 7;
  EXPECT_NEAR(Hypergeometrique2F1Serie(1, 1, 2, 0.5, err), 2 * std::log(2.0), 1e-15);
  EXPECT_EQ(err, 0);
  // Gauss: Γ(2.5)Γ(1.5) / (Γ(2)Γ(2)) = 3π/8.
  EXPECT_NEAR(Hypergeometrique2F1Serie(0.5, 0.5, 2.5, 1.0, err), 3 * M_PI / 8, 1e-14);
  EXPECT_EQ(err, 0);
  EXPECT_EQ(Hypergeometrique2F1Serie(1, 1, -2, 0.5, err), 0.0);
  EXPECT_EQ(err, 1);
  EXPECT_EQ(Hypergeometrique2F1Serie(1, 1, 2, -1.0, err), 0.0);
  EXPECT_EQ(err, 1);
  // Only the flag is checked: c = -2.5 must not be refused as -2 is above.
  Hypergeometrique2F1Serie(1, 1, -2.5, 0.5, err);
  EXPECT_EQ(err, 0);
  // The terms are x^k/(k + 1) and 0.9999^1000 is still about 0.9, so the sum is far from settled;
  // the partial value is kept and marked.
  EXPECT_GT(Hypergeometrique2F1Serie(1, 1, 2, 0.9999, err), 0.0);
  EXPECT_EQ(err, 2);  // too slow for 1000 terms
  EXPECT_EQ(Hypergeometrique2F1Serie(5, 5, 1, 3.0, err), 0.0);  // a divergent series overflows
  EXPECT_EQ(err, -1);
}

TEST(Hypergeometrique2F1Polynome, TerminatingSeries) {
  int16_t err = 0;
  // The four terms are 1 - 1 + 0.375 - 0.05 = 0.325.
  EXPECT_NEAR(Hypergeometrique2F1Polynome(-3, 2, 3, 0.5, err), 0.325, 1e-15);
  // Fractional b and c as they are: 1 - 3/5 + 3/28 = 71/140.
  EXPECT_NEAR(Hypergeometrique2F1Polynome(-2, 1.5, 2.5, 0.5, err), 71.0 / 140.0, 1e-15);
  // Degree 0 gives 1 even at a negative x, though the degree 2 case below is refused for x = -0.5.
  EXPECT_EQ(Hypergeometrique2F1Polynome(0, 2, 3, -7.0, err), 1.0);
  EXPECT_EQ(err, 0);
  EXPECT_EQ(Hypergeometrique2F1Polynome(-2, 2, 3, -0.5, err), 0.0);
  EXPECT_EQ(err, -1);
}

TEST(Hypergeometrique2F1, ThroughTheLibrary) {
  REQUIERT_BIBLIOTHEQUES();
  int16_t err = 7;
  // Same arguments and reference as a row of kCases, so the general entry point is held to the
  // value used for the transformed form.
  EXPECT_NEAR(Hypergeometrique2F1(1.5, 2.5, 3.7, 0.6, err), 2.3722615270113248, 1e-13);
  EXPECT_EQ(err, 0);
}

}  // namespace
