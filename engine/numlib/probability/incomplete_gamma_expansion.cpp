// The regularized incomplete gamma ratios P(a, x) and Q(a, x) for a large shape
// by Temme's uniform asymptotic expansion (N. M. Temme, SIAM J. Math. Anal. 10,
// 1979; the form of DiDonato and Morris, ACM TOMS 12, 1986):
//   Q = erfc(eta sqrt(a/2))/2 + R,  P = erfc(-eta sqrt(a/2))/2 - R,
//   R = exp(-a eta^2/2) / sqrt(2 pi a) * sum_k C_k(eta) a^-k,
// with eta^2/2 = lambda - 1 - ln lambda, lambda = x/a, eta of the sign of lambda - 1.

#include "engine/numlib/probability/incomplete_gamma_expansion.h"

#include <cmath>
#include <numbers>

namespace tarvo::probability {

namespace {

// d[k][n], the coefficient of eta^n in C_k(eta): exact rationals from
// C_0 = 1/(lambda - 1) - 1/eta and C_k = C_(k-1)'(eta)/eta + (-1)^k g_k/(lambda - 1),
// g_k the coefficients of Stirling's series of Gamma(a) e^a a^-a sqrt(a/(2 pi)),
// worked out as power series in eta and rounded to double (d[0][0] = -1/3,
// d[1][0] = -1/540, d[2][0] = 25/6048 as published). From a = 500 on, with
// |lambda - 1| <= 1/2, the terms left out weigh less than 1e-17 of the ratio.
constexpr int kOrders = 5;
constexpr int kPowers = 21;
constexpr double kTemme[kOrders][kPowers] = {
    {-0.3333333333333333,    0.08333333333333333,    -0.014814814814814815,   0.0011574074074074073,
     0.0003527336860670194,  -0.0001787551440329218, 3.919263178522438e-05,   -2.185448510679992e-06,
     -1.85406221071516e-06,  8.296711340953087e-07,  -1.7665952736826078e-07, 6.707853543401498e-09,
     1.0261809784240309e-08, -4.382036018453353e-09, 9.14769958223679e-10,    -2.5514193994946248e-11,
     -5.830772132550426e-11, 2.4361948020667415e-11, -5.0276692801141755e-12, 1.1004392031956135e-13,
     3.371763262400985e-13},
    {-0.001851851851851852,   -0.003472222222222222,   0.0026455026455026454,   -0.0009902263374485596,
     0.00020576131687242798,  -4.018775720164609e-07,  -1.8098550334489977e-05, 7.64916091608111e-06,
     -1.6120900894563446e-06, 4.647127802807434e-09,   1.378633446915721e-07,   -5.752545603517705e-08,
     1.1951628599778148e-08,  -1.7543241719747647e-11, -1.0091543710600413e-09, 4.162792991842583e-10,
     -8.56390702649298e-11,   6.067215101604758e-14,   7.1624989648114856e-12,  -2.933186643771437e-12,
     5.996696365683689e-13},
    {0.004133597883597883,   -0.0026813271604938273,  0.0007716049382716049,   2.0093878600823047e-06,
     -0.0001073665322636516, 5.2923448829120125e-05,  -1.2760635188618728e-05, 3.423578734096138e-08,
     1.3721957309062934e-06, -6.298992138380055e-07,  1.4280614206064242e-07,  -2.0477098421990866e-10,
     -1.409252991086752e-08, 6.228974084922022e-09,   -1.3670488396617114e-09, 9.428356159014678e-13,
     1.2872252400089318e-10, -5.5645956134363323e-11, 1.197593554636698e-11,   -4.1689782251838634e-15,
     -1.0940640427884595e-12},
    {0.0006494341563786008,   0.00022947209362139917,  -0.0004691894943952557,  0.00026772063206283885,
     -7.561801671883977e-05,  -2.396505113867297e-07,  1.1082654115347302e-05,  -5.6749528269915965e-06,
     1.4230900732435883e-06,  -2.7861080291528143e-11, -1.6958404091930278e-07, 8.099464905388083e-08,
     -1.9111168485973655e-08, 2.3928620439808118e-12,  2.0620131815488797e-09,  -9.460496661855133e-10,
     2.1541049775774907e-10,  -1.388823336813903e-14,  -2.1894761681963938e-11, 9.790998951171684e-12,
     -2.178219188018096e-12},
    {-0.0008618882909167117,  0.0007840392217200666,   -0.0002990724803031902, -1.4638452578843418e-06,
     6.641498215465122e-05,   -3.968365047179435e-05,  1.1375726970678419e-05, 2.507497226237533e-10,
     -1.6954149536558305e-06, 8.907507532205309e-07,   -2.292934834000805e-07, 2.956794137544049e-11,
     2.8865829742708783e-08,  -1.4189739437803219e-08, 3.4463580499464896e-09, -2.3024517174528067e-13,
     -3.9409233028046403e-10, 1.86023389685045e-10,    -4.356323005056618e-11, 1.278600101629623e-15,
     4.67927502665792e-12},
};

// lambda - 1 - ln lambda for lambda = 1 + mu, without the cancellation of the
// two sides near mu = 0: with t = mu/(2 + mu), ln(1 + mu) = 2 atanh t and
// mu - 2t = mu t, so the difference is mu t - 2 (t^3/3 + t^5/5 + ...).
double HalfEtaSquared(double mu) {
  const double t = mu / (2.0 + mu), t2 = t * t;
  double odd = 0.0, power = t * t2;
  for (int j = 3; j < 60; j += 2) {
    const double term = power / j;
    odd += term;
    if (std::fabs(term) <= 1e-17 * std::fabs(odd)) break;
    power *= t2;
  }
  return mu * t - 2.0 * odd;
}

}  // namespace

double UniformGammaRatio(double a, double x, bool upper) {
  const double mu = (x - a) / a;
  const double half = HalfEtaSquared(mu);
  const double eta = std::copysign(std::sqrt(2.0 * half), mu);
  const double overA = 1.0 / a;
  double sum = 0.0;
  for (int k = kOrders - 1; k >= 0; --k) {
    double c = 0.0;
    for (int n = kPowers - 1; n >= 0; --n) c = c * eta + kTemme[k][n];
    sum = sum * overA + c;
  }
  const double r = std::exp(-a * half) / std::sqrt(2.0 * std::numbers::pi * a) * sum;
  const double z = eta * std::sqrt(a / 2.0);
  return upper ? 0.5 * std::erfc(z) + r : 0.5 * std::erfc(-z) - r;
}

}  // namespace tarvo::probability
