#include "app/distributions/families/inverse_gaussian.h"

#include <gtest/gtest.h>

#include "built_libraries.h"

namespace {

// References: Φ(√(1/x)(x/μ - 1)) + e^(2/μ) Φ(-√(1/x)(x/μ + 1)) by MPFR's erfc
// and exp at 512 bits.
TEST(InverseGaussian, AgainstMultiplePrecision) {
  REQUIERT_BIBLIOTHEQUES();
  int16_t err = 0;
  EXPECT_NEAR(RepartitionInverseGaussienne(1.5, 2.0, err), 0.62713372954394053, 1e-12);
  EXPECT_NEAR(RepartitionInverseGaussienne(0.3, 0.5, err), 0.32779641735979248, 1e-12);
  EXPECT_NEAR(RepartitionInverseGaussienne(0.01, 0.002, err), 1.0, 1e-12);
  EXPECT_EQ(err, 0);
  // The library wrappers are called with flags of their own: the caller's stays.
  err = 7;
  RepartitionInverseGaussienne(1.5, 2.0, err);
  EXPECT_EQ(err, 7);
}

// The upper tail Φ(-w1) - e^(2/μ) Φ(-w2), w1,2 = (x/μ ∓ 1)/√x, where its two
// terms agree to many digits: at a mean of 1e6 and w1 < 15 their difference
// was some 2e-6 off at w1 = 12. Points at w1 = 0, 0.1, 1, 3 … 14.9 for a
// mean of 1e6, then of 1e3 and 20; the lower tail, with no cancellation, for
// comparison. References: the formula by mpmath's ncdf and exp at 80 digits.
TEST(InverseGaussian, UpperTailWhereItsTermsNearlyCancel) {
  REQUIERT_BIBLIOTHEQUES();
  struct Point { double x, mu; bool superieure; double attendu; };
  const Point points[] = {
      {1000000.0, 1e6, true, 7.9688562364979683705e-4},
      {10001999900.019997, 1e6, true, 7.0179198959227857266e-6},
      {1000001999999.0, 1e6, true, 1.6663062386562107485e-7},
      {9000001999999.889, 1e6, true, 2.5476947118298352212e-10},
      {25000001999999.96, 1e6, true, 2.1384659732481449349e-14},
      {64000001999999.984, 1e6, true, 1.8875655170088400632e-23},
      {100000001999999.98, 1e6, true, 1.4949120069101969521e-31},
      {144000002000000.0, 1e6, true, 2.4342001449340106633e-41},
      {196000002000000.0, 1e6, true, 7.8734351692179061461e-53},
      {222010002000000.0, 1e6, true, 1.4714435115063032266e-58},
      {1001999.0019950139, 1e3, true, 1.6631438497447351504e-4},
      {100001999.9900002, 1e3, true, 1.4948680446833350887e-28},
      {144001999.99305564, 1e3, true, 2.4341501558776019416e-38},
      {222011999.99549577, 1e3, true, 1.4714238217454096148e-55},
      {25639.984399366484, 20, true, 9.4163878570372751582e-19},
      {78439.9949005606, 20, true, 3.9337370566682794274e-48},
      {1.0, 1e6, false, 3.173108251734973055e-1},
      {0.05, 1e6, false, 7.7442241752642134402e-6},
      {0.02, 1e3, false, 1.5389980083804181843e-12},
  };
  for (const Point& p : points) {
    int16_t err = 0;
    const double v = p.superieure ? ComplementInverseGaussienne(p.x, p.mu, err)
                                  : RepartitionInverseGaussienne(p.x, p.mu, err);
    EXPECT_NEAR(v, p.attendu, 1e-12 * p.attendu) << p.x << ", " << p.mu;
    EXPECT_EQ(err, 0);
  }
}

TEST(InverseGaussian, LargeExponentStaysFinite) {
  REQUIERT_BIBLIOTHEQUES();
  // μ = 0.002: e^(2/μ) = e^1000 overflows, the product is formed in logs. The
  // library's Φ is 0 below about -8.6, so e^1000·Φ(-45) (3.3e-8 in MPFR, which
  // gives 0.9999997463703485 in all) is left out.
  int16_t err = 0;
  for (double x : {0.0005, 0.0019, 0.002, 0.0025, 0.004, 0.01}) {
    const double f = RepartitionInverseGaussienne(x, 0.002, err);
    EXPECT_TRUE(f >= 0.0 && f <= 1.0) << x;
  }
  EXPECT_NEAR(RepartitionInverseGaussienne(0.0025, 0.002, err), 0.9999997463703485, 4e-8);
  EXPECT_EQ(err, 0);
}

}  // namespace
