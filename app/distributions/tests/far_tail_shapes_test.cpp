// Laws at shapes that push their tails past the doubles' range of the
// variable they transform: a generalized logistic with a shape of 0.01 or
// 1000 below -745 and above 710, a beta of the second kind whose beta
// variable rounds to 1, gamma and beta powers whose variable underflows, Burr
// types with a shape of 0.01, the triangular law with its mode at an end, the
// logarithmic series deep in its upper tail. Each value is from mpmath at 60
// digits (700 where the variable underflows) from the law's definition:
// I_v(a, b) at v = e^x/(1 + e^x) (the upper tail I_(1-v)(b, a)), its
// density e^(ax)/((1 + e^x)^(a+b) B(a, b)); 1 - (1 + x)^-b for the beta of
// the second kind with a = 1, I_u(df1/2, df2/2) for the F law; ncdf for the
// inverse Gaussian; P(G <= x^(1/c)) by gammainc and I_(x^(1/c))(a, b)
// by betainc; x(2 - x) and 1 - v² for the triangular law; the Burr types'
// closed forms (F = (1 + e^-2x)^-k, (1 - e^(-x²))^r, density
// kc·x^(c-1)(1 + x^c)^(-k-1)); p·exp(k·ln(1 - p)) for the geometric law;
// quantiles by
// findroot on the logarithm of the tail, or in closed form (2^100 - 1,
// p·Γ(3/2), 1 - √(1 - p)).
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "built_libraries.h"
#include "law_operations.h"

namespace {

using operations_loi::Parametres;

struct Point {
  char op;  // F, D or Q
  const char* code;
  Parametres P;
  double x;  // the point, or the probability of Q
  double attendu;
  double relatif = 1e-9;
};

// A negative scale asks the upper tail of the law's variable.
const Point kPoints[] = {
    // Generalized logistic: the lower tail of a shape of 0.01 is e^(0.01 x), not 0 below -745.
    {'F', "lo2", {0.01, 0, 0, 0, 0, 0, 1}, -744.4400719213811, 5.8470639873971208967e-4},
    {'F', "lo2", {0.01, 0, 0, 0, 0, 0, 1}, -2000, 2.0611536224385569698e-9},
    {'D', "lo2", {0.01, 0, 0, 0, 0, 0, 1}, -1000, 4.539992976248484303e-7},
    {'D', "lo3", {0.01, 0, 0, 0, 0, 0, 1}, -744.4400719213811, 2.9240060143153034825e-6},
    {'Q', "lo2", {0.01, 0, 0, 0, 0, 0, 1}, 1e-12, -2763.1021115928547653},
    // Upper tails: b = 1000 from the law's own side, not 1 - F; a shape of
    // 0.01 above 710 and where V rounds to 1 (x = 46.2).
    {'F', "lo1", {0, 1000, 0, 0, 0, 1.5, -2}, 6.775575724806692, 1.0000000000000133467e-30},
    {'F', "lo1", {0, 1000, 0, 0, 0, 1.5, -2}, 8.649937724403886, 9.999999999999629836e-13},
    {'F', "lo4", {1000, 0.01, 0, 0, 0, 0, 1}, 744.4400719213811, 0.99936990364717846459},
    {'F', "lo1", {0, 0.01, 0, 0, 0, 0, 1}, 46.2, 0.36997766005808773262},
    {'F', "lo4", {0.01, 0.01, 0, 0, 0, 0, -1}, -1000, 2.2703645446865182562e-5},
    {'Q', "lo1", {0, 0.01, 0, 0, 0, 1.5, -2}, 1e-30, -13814.0105579642738},
    // Beta of the second kind with b = 0.01: x/(1 + x) is 1 at 1.2e20.
    {'F', "BetII", {1, 0.01, 0, 0, 0, 0, 1}, 1e10, 0.20567176527651282998},
    {'F', "BetII", {1, 0.01, 0, 0, 0, 0, 1}, 1.2e20, 0.37019197872261733633},
    {'Q', "BetII", {1, 0.01, 0, 0, 0, 0, 1}, 0.5, 1.2676506002282294015e30},
    // Powers whose variable leaves the doubles: G = x² = 1e-600, a chi-square
    // of 1e-600 under the power -½, a beta variable of 1e-400 and 1e-600.
    {'F', "Pg", {0, 0.5, 0, 0, 0.5, 0, 1}, 1e-300, 1.1283791670955126022e-300},
    {'Q', "Pg", {0, 0.5, 0, 0, 0.5, 0, 1}, 1e-300, 8.8622692545275803586e-301},
    {'F', "khinv", {0, 0.5, 0, 0, 0, 0, -1}, -1e300, 9.2772960857900081965e-151},
    {'F', "BetP", {0.5, 0.5, 0, 0, 0.5, 0, 1}, 1e-200, 6.3661977236758133168e-201},
    {'F', "BetP", {0.1, 0.5, 0, 0, -0.5, 0, -1}, -1e300, 8.8315138988936185775e-61},
    // Their densities there: 2/π, and 2x^-1.2(1 - x^-2)^-½/B(0.1, ½) at 1e200.
    {'D', "BetP", {0.5, 0.5, 0, 0, 0.5, 0, 1}, 1e-200, 0.63661977236758134308},
    {'D', "BetP", {0.1, 0.5, 0, 0, -0.5, 0, 1}, 1e200, 1.7663027797787735651e-241},
    // Burr types VII and X with a shape of 0.01: y = p^100 is 7.9e-31 at p = ½
    // (the quantile was -1e100, and 0); type XII's density where (1 + x^c)^-4
    // underflows.
    {'Q', "Bu7", {0, 0.01, 0, 0, 0, 0, 1}, 0.5, -34.657359027997265471},
    {'Q', "Bu7", {0, 0.01, 0, 0, 0, 1.5, -2}, 0.5, 70.814718055994530942},
    {'Q', "Bu10", {0, 0.01, 0, 0, 0, 0, 1}, 0.5, 8.8817841970012523234e-16},
    {'Q', "Bu10", {0, 0.01, 0, 0, 0, 0, 1}, 1e-4, 1.0000000000000023961e-200},
    {'D', "Bu12", {7.3, 3, 0, 0, 0, 0, 1}, 2.6e11, 8.6607289373830620809e-261},
    // Geometric with p = 1e-7 far out: p(1 - p)^k with k up to 3e8.
    {'D', "1G", {1e-7, 0, 0, 0, 0, 0, 1}, 115129247, 1.0000001893239734412e-12},
    {'D', "1G", {1e-7, 0, 0, 0, 0, 0, 1}, 277258857, 9.0949482555829074821e-20},
    // The two-sided gamma power of shape ½ and power 3 has an infinite density
    // at 0, its median: F crosses a bracket 1e-14 wide there. The quantile at
    // 0.499 is -y³ with P(½, y) = 0.002 (findroot on ln y); met within 1e-10
    // of p, which the law's |x|^(1/6) makes 1e-7 of x.
    {'Q', "DGP", {0, 0.5, 0, 0, 3, 0, 1}, 0.5, 0},
    {'Q', "DGP", {0, 0.5, 0, 0, 3, 1.5, -2}, 0.5, 1.5},
    {'Q', "DGP", {0, 0.5, 0, 0, 3, 0, 1}, 0.499, -3.1006471499420517901e-17, 1e-7},
    // The F law where u = x·df1/(x·df1 + df2) or 1 - u rounds to 1 and a small
    // degree keeps most of the law (1 - I_w(b, a) at w = df2/(x·df1 + df2)).
    {'F', "F", {2, 0.02, 0, 0, 0, 0, 1}, 1e20, 0.39744041392564225926},
    {'F', "F", {0.01, 0.02, 0, 0, 0, 0, 1}, 1e30, 0.83176189122963470527},
    // The inverse Gaussian of mean 1000 far in its upper tail, where its two
    // normal terms agree to 1e-6 (Φ(-w1) - e^(2/μ)Φ(-w2) at 60 digits).
    {'F', "IG", {0, 0, 0, 0, 1000, 0, -1}, -1.3e9, 8.6905358795297986037e-291},
    {'F', "IG", {0, 0, 0, 0, 1000, 0, -1}, -6.5e8, 3.4300776488460309505e-149},
    // Next to 0 among the subnormals, where x/2 and x·df1 underflow: a chi-square
    // and an F of 0.01 degree (the first term of the series, checked against
    // gammainc and betainc), and a quantile of the chi-square near 1e-305.
    {'F', "kh2", {0, 0.01, 0, 0, 0, 0, 1}, 5e-324, 0.024166194861712900096},
    {'F', "F", {0.01, 0.5, 0, 0, 0, 0, 1}, 5e-324, 0.023287934992407993897},
    {'F', "F", {0.02, 0.01, 0, 0, 0, 0, 1}, 1e-310, 2.6663943330268426376e-4},
    {'Q', "kh2", {0, 0.01, 0, 0, 0, 0, 1}, 0.03, 2.9948907893113408298e-305},
    // Heavy upper tails beyond the 32 stages of bracketing steps: an inverse
    // chi-square's upper tails of 1e-12 and 1e-100 lie at 7e47 and 2e66.
    {'Q', "kh2Inv", {0, 0.5, 0, 0, 0, 0, -1}, 1e-12, -7.4077389524391171817e47},
    {'Q', "kh2Inv", {0, 3, 0, 0, 0, 0, -1}, 1e-100, -1.9196079409899072614e66},
    // The continuous logarithmic law in its tails, where its bracketing search
    // stops within p/10 (3.4e-14 at 1e-12) and refuses near its lower end: the
    // root of x(1 - ln x) = p, of 1 - v(1 - ln v) = 1e-12 for the upper tail,
    // and of the integral of -ln from 0.2 (findroot at 60 digits).
    {'Q', "LQ", {0, 1, 0, 0, 0, 0, 1}, 1e-12, 3.1152771037481938169e-14},
    {'Q', "LQ", {0, 1, 0, 0, 0, 1.5, -2}, 1e-12, -0.49999717157354192056},
    {'Q', "LQ", {0.2, 0.9, 0, 0, 0, 0, 1}, 1e-6, 0.20000029385234051238},
    {'Q', "LQ", {0.2, 0.9, 0, 0, 0, 0, 1}, 1e-30, 0.2},
    // The logarithmic series' upper tail at 1e-300, whose sum from a
    // subnormal first term rounds it to itself: the largest k with
    // P(X >= k) >= 1e-300 (that tail and the next by lerchphi at 60 digits).
    {'Q', "1L", {0.9, 0, 0, 0, 0, 0, -1}, 1e-300, -6486},
    {'Q', "1L", {0.9999, 0, 0, 0, 0, 0, -1}, 1e-300, -6819946},
    // Triangular with its mode at 0 (lower tail 2x - x²) and at 1 (upper tail
    // 1 - v² at v = 1 - 2^-40).
    {'F', "tri", {0, 0, 0, 0, 0, 0, 1}, 5e-301, 1.0000000000000000251e-300},
    {'Q', "tri", {0, 0, 0, 0, 0, 0, 1}, 1e-12, 5.0000000000012498994e-13},
    {'Q', "tri", {0, 0, 0, 0, 0, 0, 1}, 1e-300, 5.0000000000000001253e-301},
    {'F', "tri", {0, 0, 0, 0, 1, 0, -1}, -0.99999999999909051, 1.8189894035450292952e-12},
};

TEST(FarTailShapes, EachOperationKeepsItsDigits) {
  REQUIERT_BIBLIOTHEQUES();
  InitialiseCodesDistributions();
  for (const Point& r : kPoints) {
    const operations_loi::Valeur v = r.op == 'F'   ? operations_loi::F(r.code, r.P, r.x)
                                     : r.op == 'D' ? operations_loi::D(r.code, r.P, r.x)
                                                   : operations_loi::Q(r.code, r.P, r.x);
    EXPECT_TRUE(v.ok) << r.op << ' ' << r.code << " at " << r.x;
    EXPECT_NEAR(v.v, r.attendu, r.relatif * std::fabs(r.attendu)) << r.op << ' ' << r.code << " at " << r.x;
  }
}

}  // namespace
