#include "engine/numlib/probability/incomplete_beta.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace tarvo {
namespace {

constexpr double kEps = 2.220446049250313e-16;

struct Reference {
  double x, a, b, value, condition;
};

const Reference kReferences[] = {
#include "engine/numlib/probability/tests/incomplete_beta_reference.inc"
};

// The grid: both shapes over 1e-10 .. 1e6 on both sides of every region border
// (0.2, 1, 8, 15, 40, 100, x0 = 0.7, b0 x0 = 0.7, lambda = 0.03 m), x from
// 1e-300 to 1 - 1e-16. The bound is 1e-14 relative, widened by what no double
// evaluation can avoid: a one-ulp change of x moves I by eps times the
// condition number, and the exponent of an exponentially small tail, of size
// |ln I|, carries its own rounding.
TEST(BetaIx, AgreesWithHighPrecisionValuesAcrossAllRegions) {
  int within1e14 = 0;
  for (const Reference& r : kReferences) {
    std::int32_t ierr = -1;
    const double w = BetaIx(r.x, r.a, r.b, ierr);
    EXPECT_EQ(ierr, 0) << r.x << " " << r.a << " " << r.b;
    const double magnitude = r.value == 0.0 ? 0.0 : std::fabs(std::log(r.value));
    const double bound = (1e-14 + 2.0 * kEps * (r.condition + magnitude)) * r.value + 1e-300;
    EXPECT_LE(std::fabs(w - r.value), bound)
        << "x=" << r.x << " a=" << r.a << " b=" << r.b << " ref=" << r.value << " got=" << w;
    if (std::fabs(w - r.value) <= 1e-14 * r.value + 1e-300) ++within1e14;
  }
  // Most of the grid meets 1e-14 outright; only deep tails of large shapes need the wider bound.
  EXPECT_GT(within1e14, 0.9 * (sizeof(kReferences) / sizeof(kReferences[0])));
}

// A value does not depend on the shapes evaluated before it: the grid run
// backwards, and each case again after another pair of shapes (the other
// shape changed, each alone, or both swapped), gives the same bits.
TEST(BetaIx, ValueIndependentOfThePreviousShapes) {
  std::vector<double> forward;
  for (const Reference& r : kReferences) {
    std::int32_t ierr = 0;
    forward.push_back(BetaIx(r.x, r.a, r.b, ierr));
  }
  for (size_t i = std::size(kReferences); i-- > 0;) {
    const Reference& r = kReferences[i];
    std::int32_t ierr = 0;
    EXPECT_EQ(BetaIx(r.x, r.a, r.b, ierr), forward[i]) << r.x << " " << r.a << " " << r.b;
    BetaIx(0.5, r.a, r.b + 1.0, ierr);
    EXPECT_EQ(BetaIx(r.x, r.a, r.b, ierr), forward[i]) << r.x << " " << r.a << " " << r.b;
    BetaIx(0.5, r.a + 1.0, r.b, ierr);
    EXPECT_EQ(BetaIx(r.x, r.a, r.b, ierr), forward[i]) << r.x << " " << r.a << " " << r.b;
    BetaIx(0.5, r.b, r.a, ierr);
    EXPECT_EQ(BetaIx(r.x, r.a, r.b, ierr), forward[i]) << r.x << " " << r.a << " " << r.b;
  }
}

TEST(BetaIx, ClosedForms) {
  struct Case {
    double x, a, b, value;
  };
  // Within the 1e-15 tolerance the series stop at.
  // Binomial sums for integer shapes (exact in binary), x^a for b = 1,
  // 1 - (1 - x)^b for a = 1 and the arcsine law for a = b = 1/2.
  const Case cases[] = {
      {0.5, 1.0, 1.0, 0.5},
      {0.25, 2.0, 3.0, 0.26171875},
      {0.75, 3.0, 2.0, 0.73828125},
      {0.5, 10.0, 10.0, 0.5},
      {0.125, 0.5, 1.0, 0.35355339059327373},   // sqrt(1/8)
      {0.75, 1.0, 0.5, 0.5},                    // 1 - sqrt(1/4)
      {0.25, 0.5, 0.5, 0.33333333333333333},    // (2/pi) asin(1/2)
      {0.5, 0.5, 0.5, 0.5},
  };
  for (const Case& c : cases) {
    std::int32_t ierr = -1;
    EXPECT_NEAR(BetaIx(c.x, c.a, c.b, ierr), c.value, 1e-15 * c.value) << c.x << " " << c.a << " " << c.b;
    EXPECT_EQ(ierr, 0);
  }
}

TEST(BetaIx, EndsOfTheInterval) {
  for (double a : {1e-10, 0.5, 3.0, 1e6}) {
    for (double b : {1e-10, 0.5, 3.0, 1e6}) {
      std::int32_t ierr = -1;
      EXPECT_EQ(BetaIx(0.0, a, b, ierr), 0.0);
      EXPECT_EQ(ierr, 0);
      EXPECT_EQ(BetaIx(1.0, a, b, ierr), 1.0);
      EXPECT_EQ(ierr, 0);
    }
  }
}

TEST(BetaIx, RefusesBadArguments) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    double x, a, b, value;
  };
  const Case cases[] = {
      {0.5, 0.0, 1.0, -1.0}, {0.5, 1.0, -1.0, -1.0}, {0.5, -inf, 1.0, -1.0},
      {-0.1, 2.0, 3.0, 0.0}, {1.5, 2.0, 3.0, 1.0},   {-inf, 2.0, 3.0, 0.0}, {inf, 2.0, 3.0, 1.0},
  };
  for (const Case& c : cases) {
    std::int32_t ierr = 0;
    EXPECT_EQ(BetaIx(c.x, c.a, c.b, ierr), c.value);
    EXPECT_EQ(ierr, 1);
  }
  // NaN or infinite arguments would otherwise run series that never settle; so
  // would the continued fraction at shapes near the top of the double range.
  const Case unusable[] = {{nan, 2.0, 3.0, 0},       {0.5, nan, 3.0, 0},       {0.5, 2.0, nan, 0},
                           {0.5, inf, 3.0, 0},       {0.5, 2.0, inf, 0},       {0.5, 1e308, 1e308, 0},
                           {1e-308, 3.0, 1e308, 0}, {5e-324, 1e308, 1e308, 0}};
  for (const Case& c : unusable) {
    std::int32_t ierr = 0;
    EXPECT_TRUE(std::isnan(BetaIx(c.x, c.a, c.b, ierr)));
    EXPECT_EQ(ierr, 1);
  }
}

TEST(BetaIx, TinyShapesUseTheLimitingFormula) {
  for (double x : {1e-300, 0.25, 0.5, 1.0 - 1e-16}) {
    std::int32_t ierr = -1;
    const double a = 3e-19, b = 1e-19;
    EXPECT_DOUBLE_EQ(BetaIx(x, a, b, ierr), b / (a + b));
    EXPECT_EQ(ierr, 0);
  }
}

// I_x(a, b) + I_(1-x)(b, a) = 1 wherever 1 - x is exact, including the swaps at
// x = 0.5 and lambda = 0 (x at the mean).
TEST(BetaIx, Symmetry) {
  const double shapes[] = {1e-10, 0.2, 0.5, 1.0, 1.5, 8.0, 14.9, 15.1, 39.9, 40.1, 99.9, 100.1, 1e3, 1e6};
  double worst = 0.0;
  for (double a : shapes) {
    for (double b : shapes) {
      const double mean = a / (a + b);
      for (double x : {0.5, 0.6, 0.7, 0.75, 0.9, 0.999, mean}) {
        if (x < 0.5) x = 1.0 - x;
        const double y = 1.0 - x;
        std::int32_t e1 = -1, e2 = -1;
        const double sum = BetaIx(x, a, b, e1) + BetaIx(y, b, a, e2);
        EXPECT_EQ(e1, 0);
        EXPECT_EQ(e2, 0);
        worst = std::max(worst, std::fabs(sum - 1.0));
      }
    }
  }
  EXPECT_LE(worst, 3e-15);
}

TEST(Bratio, ErrorCodes) {
  struct Case {
    double a, b, x, y;
    std::int32_t code;
  };
  const Case cases[] = {
      {-1.0, 1.0, 0.5, 0.5, 1}, {1.0, -1.0, 0.5, 0.5, 1}, {0.0, 0.0, 0.5, 0.5, 2},
      {1.0, 1.0, -0.5, 1.5, 3}, {1.0, 1.0, 0.5, -0.5, 4}, {1.0, 1.0, 0.5, 0.4, 5},
      {0.0, 1.0, 0.0, 1.0, 6},  {1.0, 0.0, 1.0, 0.0, 7},
  };
  for (const Case& c : cases) {
    double w = 9.0, w1 = 9.0;
    std::int32_t ierr = -1;
    incbeta::BRATIO(c.a, c.b, c.x, c.y, w, w1, ierr);
    EXPECT_EQ(ierr, c.code);
    EXPECT_EQ(w, 0.0);
    EXPECT_EQ(w1, 0.0);
  }
  // A zero shape with the other positive is a point mass.
  double w, w1;
  std::int32_t ierr = -1;
  incbeta::BRATIO(0.0, 2.0, 0.3, 0.7, w, w1, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(w, 1.0);
  incbeta::BRATIO(2.0, 0.0, 0.3, 0.7, w, w1, ierr);
  EXPECT_EQ(w, 0.0);
  EXPECT_EQ(w1, 1.0);
}

// Values from MPFR (300 bits): ln Gamma(1 + a), the digamma function and Q(a, x).
TEST(Auxiliaries, AccurateOnBothSidesOfTheirSwitchPoints) {
  // GAMLN1 switches at the single-precision 0.6; 0.6 itself is on the first side.
  EXPECT_NEAR(incbeta::GAMLN1(0.6), -0.11259176569675579, 5e-16);
  EXPECT_NEAR(incbeta::GAMLN1(0.6000000238418579), -0.11259176269155008, 5e-16);
  EXPECT_NEAR(incbeta::GAMLN1(-0.2), 0.15205967839983761, 5e-16);
  EXPECT_NEAR(incbeta::GAMLN1(1.25), 0.1248717148923966, 5e-16);

  // GRAT1 keeps its Taylor series up to the single-precision 1.1.
  struct Case {
    double a, x, q;
  };
  const Case gammaCases[] = {
      {0.3, 1.1, 0.073005044912587483},
      {0.3, 1.100000023841858, 0.073005042430927647},
      {0.7, 1.1, 0.21222415715982498},
      {0.7, 1.100000023841858, 0.21222415121820123},
  };
  for (const Case& c : gammaCases) {
    const double r = std::exp(-c.x + c.a * std::log(c.x) - std::lgamma(c.a));
    double p = 0.0, q = 0.0;
    incbeta::GRAT1(c.a, c.x, r, p, q, 1.5e-14);
    EXPECT_NEAR(q, c.q, 1e-14 * c.q) << c.a << " " << c.x;
    EXPECT_NEAR(p + q, 1.0, 1e-16);
  }

  struct PsiCase {
    double x, psi;
  };
  const PsiCase psiCases[] = {
      {1.0, -0.57721566490153287},  {0.5, -1.9635100260214235}, {-0.5, 0.03648997397857652},
      {5.0, 1.5061176684318005},    {2.5, 0.70315664064524319}, {100.5, 4.6051743525818454},
      {-3.25, 4.4662758723502796},  {1e-10, -10000000000.577215},
  };
  for (const PsiCase& c : psiCases) {
    EXPECT_NEAR(incbeta::PSI(c.x), c.psi, 3e-15 * std::fabs(c.psi)) << c.x;  // 15-digit coefficients
  }
  // Near its zero the digamma function is formed from x - x0 held to 113 bits.
  EXPECT_NEAR(incbeta::PSI(1.4616321449683622), -9.2412655217294273e-17, 1e-31);
  // Poles and the far negative range give 0, as published.
  EXPECT_EQ(incbeta::PSI(0.0), 0.0);
  EXPECT_EQ(incbeta::PSI(-2.0), 0.0);
  EXPECT_EQ(incbeta::PSI(-3e9), 0.0);
}

TEST(Auxiliaries, FixedMachineConstants) {
  const std::int32_t expected[10] = {2, 31, 2147483647, 2, 24, -125, 128, 53, -1021, 1024};
  for (std::int32_t i = 1; i <= 10; ++i) EXPECT_EQ(incbeta::IPMPAR(i), expected[i - 1]);
  EXPECT_EQ(incbeta::EXPARG(0), 706.893);
  EXPECT_EQ(incbeta::EXPARG(1), -706.893);
}

}  // namespace
}  // namespace tarvo
