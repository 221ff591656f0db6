#include "engine/numlib/probability/incomplete_gamma_expansion.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tarvo::probability {
namespace {

TEST(UniformGammaExpansion, ServesLargeShapesNearTheMean) {
  EXPECT_FALSE(UniformGammaExpansionServes(500.0, 500.0));
  EXPECT_TRUE(UniformGammaExpansionServes(500.5, 500.5));
  EXPECT_TRUE(UniformGammaExpansionServes(1000.0, 500.0));
  EXPECT_TRUE(UniformGammaExpansionServes(1000.0, 1500.0));
  EXPECT_FALSE(UniformGammaExpansionServes(1000.0, 499.99));
  EXPECT_FALSE(UniformGammaExpansionServes(1000.0, 1500.01));
  EXPECT_FALSE(UniformGammaExpansionServes(1e6, std::nan("")));
}

// P(a, x) and Q(a, x) from MPFR at 1400 bits: the lower series
// x^a e^-x / Gamma(a + 1) * sum_k x^k / ((a + 1) ... (a + k)), summed until a term
// falls below 2^-1400 of the sum, and Q = 1 - P; three of them checked against
// mpmath's gammainc at 30 digits. With a = k + 1 and x = lambda, P is the Poisson
// mass above k.
struct GammaCase {
  double a, x, p, q;
};
const GammaCase kGammaCases[] = {
    {500.5, 500.5, 5.05944174760607343124e-01, 4.94055825239392656876e-01},
    {500.5, 250.25, 3.69092490548561310892e-44, 1.0},
    {500.5, 750.75, 1.0, 9.96710644529458089201e-23},
    {501, 260, 3.27145805291029770019e-40, 1.0},
    {501, 740, 1.0, 4.33403711674896699386e-21},
    {2001, 2000, 4.94053299548216293566e-01, 5.05946700451783706434e-01},
    {20001, 19800, 7.72696779698016802232e-02, 9.22730322030198319777e-01},
    {62500, 68000, 1.0, 8.78669315410538712264e-102},
    {62500, 56000, 2.23923019829714589289e-160, 1.0},
    {200001, 200000, 4.99405292341234598076e-01, 5.00594707658765401924e-01},
    {200001, 199000, 1.25033913592688882261e-02, 9.87496608640731111774e-01},
    {200001, 201000, 9.87154892949567118043e-01, 1.28451070504328819572e-02},
    {1000000, 999999, 4.99734038380735538321e-01, 5.00265961619264461679e-01},
    {1000000, 970000, 4.92090877859116189514e-202, 1.0},
    {1000000, 1030000, 1.0, 3.26243014487673398559e-194},
    {50000000, 50001000, 5.56249704732429154765e-01, 4.43750295267570845235e-01},
};

TEST(UniformGammaExpansion, AgreesWithHighPrecisionValues) {
  for (const GammaCase& c : kGammaCases) {
    // a (lambda - 1 - ln lambda) is the exponent of the tail: the rounding of
    // lambda - 1 = (x - a)/a is carried into it that many times.
    const double lambda = c.x / c.a;
    const double exponent = c.a * (lambda - 1.0 - std::log(lambda));
    const double relative = 8e-16 * (1.0 + exponent);
    const double p = UniformGammaRatio(c.a, c.x, false);
    const double q = UniformGammaRatio(c.a, c.x, true);
    EXPECT_NEAR(p, c.p, 1e-16 + relative * c.p) << c.a << " " << c.x;
    EXPECT_NEAR(q, c.q, 1e-16 + relative * c.q) << c.a << " " << c.x;
  }
}

}  // namespace
}  // namespace tarvo::probability
