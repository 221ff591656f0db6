#include "numlibs/sfcore/hypergeometric.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace tarvo::sf {
namespace {

constexpr double kMaxDouble = 1.7976931348623157e308;

struct Case {
  double a, b, c, x, expected;
  double tolerance;  // relative, for the double routine
};

// Reference values: the defining series summed with MPFR at 800 bits until the
// terms fell below 2^-300 of the sum (Pfaff's transformation x/(x - 1) for
// x < -0.5); at x = 1, Gauss's product of MPFR gamma values at 800 bits; exact
// rationals where noted. One row or more per case of the analysis.
const Case kCases[] = {
    {2, 3, 2, 0.5, 8.0, 1e-15},                        // c = a
    {2, 3, 2, -0.7, 0.20354162426216163, 1e-15},       // c = a: 1.7^-3
    {0.3, 0.4, 1.5, 1.0, 1.1811918510948158, 1e-14},   // Gauss's sum
    {1, 1, 200, 1.0, 199.0 / 198.0, 1e-12},            // Gauss's sum by log-gammas
    {2, 0.5, 2.5, -1.0, 0.75, 1e-15},                  // Kummer's sum
    {0.7, 0.3, 1.4, -1.0, 0.89387168640980641, 1e-14}, // Kummer's sum
    {-3, 2.5, 1.7, 0.6, -0.089030206677265508, 1e-14}, // terminating
    {-3, -5, 1.2, -0.8, 1.9090909090909098, 1e-14},    // terminating, N = 3
    {4.5, 0.3, 2.5, 0.4, 1.375202086167294, 1e-14},    // c - a = -2, Euler
    {0.5, 0.5, 2, 0.99, 1.2591402448345306, 1e-14},    // logarithmic, m = 1
    {0.5, 0.5, 1, 0.99, 2.3527158167797424, 1e-14},    // logarithmic, m = 0
    {1, 1, 102, 0.99999, 1.0099998979798188, 3e-13},   // logarithmic, m = 100
    {1.5, 2.5, 2, 0.97, 949.95584113643656, 1e-13},    // logarithmic, m = -2
    {0.25, 0.75, 4, 0.999, 1.0641703559685718, 1e-14}, // logarithmic, m = 3
    {0.5, 0.5, 1.3, 0.9, 1.4042906000048621, 1e-14},   // power series
    {0.3, 2, -1.5, 0.7, 159.44347875121355, 1e-13},    // power series, c < 0
    {3, 1, 2.2, -0.5, 0.5839872860324532, 1e-14},      // x/(x - 1), a > b
    {0.4, 2.3, 3.1, -0.9999999, 0.80480878179736748, 1e-14},  // near -1, a <= b
    {1.2, 0.7, 3.3, 0.3, 1.0883279356934785, 1e-14},
    {-2.5, 1.5, 0.5, 0.8, -0.33988233257996797, 1e-13},
    {1.5, -2.25, 3.5, -0.95, 2.2319415393498954, 1e-14},
};

TEST(Hyp2F1, AgreesWithHighPrecisionValuesOnEveryCase) {
  for (const Case& c : kCases) {
    int status = -1;
    const double value = Hyp2F1(c.x, c.a, c.b, c.c, status);
    EXPECT_EQ(status, 0) << c.a << ", " << c.b << ", " << c.c << ", " << c.x;
    EXPECT_NEAR(value, c.expected, c.tolerance * std::fabs(c.expected))
        << c.a << ", " << c.b << ", " << c.c << ", " << c.x;
  }
}

TEST(Hyp2F1, PowerSeriesNearOneInDouble) {
  // Same reference as above; 0.99^k needs about 3700 terms.
  int status = -1;
  EXPECT_NEAR(Hyp2F1(0.99, 0.5, 0.5, 1.3, status), 1.6759018405416177, 1e-13);
  EXPECT_EQ(status, 0);
}

TEST(Hyp2F1Mp, RoundsToTheHighPrecisionValueOnEveryCase) {
  SetWorkingPrecision();
  for (const Case& c : kCases) {
    int status = -1;
    const MpReal value = Hyp2F1Mp(MpReal(c.x), MpReal(c.a), MpReal(c.b), MpReal(c.c), status);
    EXPECT_EQ(status, 0) << c.a << ", " << c.b << ", " << c.c << ", " << c.x;
    // Rational or closed-form rows are exact only to rounding of their double.
    EXPECT_NEAR(value.ToDouble(), c.expected, 2.3e-16 * std::fabs(c.expected))
        << c.a << ", " << c.b << ", " << c.c << ", " << c.x;
  }
}

TEST(Hyp2F1, DomainAndClosedFormEdges) {
  struct Edge { double x, a, b, c; int status; double value; };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  const Edge edges[] = {
      {0.0, 1.0, 1.0, -2.0, 1, 0.0},     // c a non-positive integer, even at x = 0
      {0.0, 1.0, 1.0, -2.5, 0, 1.0},     // c = -2.5 is valid
      {1.0, 1.0, 1.0, 2.0, 1, 0.0},      // x = 1 with c - a - b = 0
      {1.0000001, 1.0, 1.0, 3.0, 1, 0.0},
      {-1.5, 1.0, 1.0, 3.0, 1, 0.0},
      {0.3, 0.0, 4.0, 1.5, 0, 1.0},      // a = 0
      {-1.0, 1.0, 1.0, 1.0, 0, 0.5},     // c = a wins over Kummer's sum
      {nan, 1.0, 1.0, 2.0, 1, 0.0},
      {0.5, inf, 1.0, 2.0, 1, 0.0},
      {0.5, 1.0, 1.0, -inf, 1, 0.0},
  };
  for (const Edge& e : edges) {
    int status = -1;
    EXPECT_EQ(Hyp2F1(e.x, e.a, e.b, e.c, status), e.value) << e.x << ", " << e.c;
    EXPECT_EQ(status, e.status) << e.x << ", " << e.c;
  }
}

TEST(Hyp2F1, ClosedFormOverflowGivesStatusTwo) {
  int status = -1;
  struct Overflow { double x, a, b, c; };
  const Overflow cases[] = {
      {1.0, -600.5, -600.5, 10.0},  // Gauss's sum, log value about 780
      {1.0, 250.0, -100.0, 200.0},  // Gauss's sum, c - a = -50 with c - b = 300
      {-1.0, 400.0, 250.0, 151.0},  // Kummer's sum, 1 + a/2 - b = -49 with a/2 + 1/2 = 200.5
  };
  for (const Overflow& o : cases) {
    status = -1;
    EXPECT_EQ(Hyp2F1(o.x, o.a, o.b, o.c, status), kMaxDouble) << o.a;
    EXPECT_EQ(status, 2) << o.a;
  }
}

TEST(Hyp2F1, OverflowingSeriesGivesStatusTwo) {
  int status = -1;
  // c - b = -1e9: a polynomial of degree 1e9 at x = -1 whose terms overflow at once.
  EXPECT_EQ(Hyp2F1(-1.0, 1.0, 1e9 + 0.5, 0.5, status), kMaxDouble);
  EXPECT_EQ(status, 2);
  // Power series whose terms grow past the double range.
  EXPECT_EQ(Hyp2F1(0.9, 1e200, 1e200, 0.5, status), kMaxDouble);
  EXPECT_EQ(status, 2);
}

TEST(Hyp2F1, SeriesTermLimitGivesStatusThree) {
  SetWorkingPrecision();
  int status = -1;
  const double value = Hyp2F1(0.9999, 0.5, 0.5, 1.3, status);
  EXPECT_EQ(status, 3);
  EXPECT_GT(value, 1.0);
  const MpReal mp = Hyp2F1Mp(MpReal(0.99), MpReal(0.5), MpReal(0.5), MpReal(1.3), status);
  EXPECT_EQ(status, 3);
  // The partial sum of 9000 terms is still within 1e-30 of the value.
  EXPECT_NEAR(mp.ToDouble(), 1.6759018405416177, 4e-16);
}

TEST(Hyp2F1Mp, ATerminatingSumEndsOnceItsTermsCannotChangeIt) {
  SetWorkingPrecision();
  int status = -1;
  // 2F1(-2e9, 2; 3; 1e-308), a polynomial of degree 2e9, beyond the term limit: its
  // second term, -4e9/3 1e-308, is far below an ulp of 1 at 499 bits and each
  // later term smaller still, so the sum is 1 exactly.
  const MpReal v = Hyp2F1Mp(MpReal(1e-308), MpReal(-2e9), MpReal(2.0), MpReal(3.0), status);
  EXPECT_EQ(status, 0);
  EXPECT_TRUE(v == MpReal(1));
}

TEST(Hyp2F1Mp, DomainFailuresAndOverflow) {
  SetWorkingPrecision();
  int status = -1;
  EXPECT_EQ(Hyp2F1Mp(MpReal(0.0), MpReal(1.0), MpReal(1.0), MpReal(-2.0), status).ToDouble(),
            0.0);
  EXPECT_EQ(status, 1);
  EXPECT_EQ(Hyp2F1Mp(MpReal(std::numeric_limits<double>::quiet_NaN()), MpReal(1.0),
                     MpReal(1.0), MpReal(2.0), status).ToDouble(),
            0.0);
  EXPECT_EQ(status, 1);
  const MpReal big = Hyp2F1Mp(MpReal(-1.0), MpReal(400.0), MpReal(250.0), MpReal(151.0), status);
  EXPECT_EQ(status, 2);
  EXPECT_TRUE(big == MpReal::Largest());
}

}  // namespace
}  // namespace tarvo::sf
