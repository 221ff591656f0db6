// Chi-square by the incomplete gamma ratio (series below the mean, the
// continued fraction above, Temme's uniform expansion near the mean of a large
// shape), the Wilson-Hilferty approximation for large degrees of freedom, and
// the normal law from a Chebyshev series of erf within one unit of 0 and the
// complementary error function in its tails.

#include "engine/numlib/probability/chi_square_normal.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/numlib/probability/incomplete_gamma_expansion.h"
#include "engine/numlib/probability/probability_common.h"

namespace tarvo {

using namespace probability;

namespace {

constexpr int kChiSquareTermLimit = 2000;
constexpr double kConvergentRescale = 1e100;

// Chebyshev coefficients of erf(t) on [0, 6.09] in u = (2t - 6.09)/6.09:
// c0 to c3 as published with the law, c4 to c42 computed with MPFR (512 bits,
// discrete Chebyshev transform on 256 nodes) and rounded to double.
constexpr double kErfChebyshev[43] = {
    1.635454272828649,       0.3340345052068802,      -0.2550158252490571,     0.1576322031081386,
    -0.072923741057258962,   0.018449815860516479,    0.0054518309062749643,   -0.0093781723459877928,
    0.0054617742341326317,   -0.0013694348359874627,  -0.00047916732496192799, 0.00064485768385165595,
    -0.00027871480928683601, 1.3753727127895005e-05,  5.421909937331908e-05,   -3.178226588463129e-05,
    4.9827207167961753e-06,  3.910358552348252e-06,   -2.7945163313275486e-06, 5.2986951740513667e-07,
    2.7456331175178582e-07,  -2.0716350167197056e-07, 3.6878979448045276e-08,  1.9675782810409516e-08,
    -1.3246560143342365e-08, 1.7596665280248152e-09,  1.3714959117812016e-09,  -7.2225886953126898e-10,
    4.293531313724198e-11,   8.6046657971521295e-11,  -3.2407797126627059e-11, -1.5311593686329147e-12,
    4.586162472251119e-12,   -1.1121433302518295e-12, -2.5001386611044503e-13, 1.9927322637896992e-13,
    -2.3273616392419991e-14, -1.6624172708235246e-14, 6.7220575443945207e-15,  1.6543099233345394e-16,
    -7.5180854232817155e-16, 1.5726721717627944e-16,  4.0734566619019149e-17,
};

// The series split by parity, with v = T_2(u) = 2u^2 - 1: T_2j(u) = T_j(v) and
// T_(2j+1)(u) = u V_j(v), V the Chebyshev polynomials of the third kind
// (V_0 = 1, V_1 = 2v - 1, same recurrence). Two Clenshaw recurrences of 21 steps
// that run side by side in place of one of 42, each step waiting on one
// multiplication and one addition (c - b two steps back is known a step ahead).
double ErfChebyshev(double t) {
  const double u = (2.0 * t - 6.09) * 0.16420361247947454;
  const double v = 2.0 * u * u - 1.0, twoV = 2.0 * v;
  double e1 = 0.0, e2 = 0.0, o1 = 0.0, o2 = 0.0;
  for (int j = 21; j >= 1; --j) {
    const double e0 = (kErfChebyshev[2 * j] - e2) + twoV * e1;
    const double o0 = (kErfChebyshev[2 * j - 1] - o2) + twoV * o1;
    e2 = e1;
    e1 = e0;
    o2 = o1;
    o1 = o0;
  }
  const double even = kErfChebyshev[0] / 2.0 + v * e1 - e2;
  const double odd = u * (o1 - o2);
  return even + odd;
}

bool Finite(double v) { return std::isfinite(v); }

// 2^-ilogb(v), exactly: from the exponent's bits where v and the power are
// normal, which spares the fraction two library calls a rescale.
double PowerOfTwoBelow(double v) {
  const int biased = static_cast<int>((std::bit_cast<std::uint64_t>(v) >> 52) & 0x7ff);
  if (biased < 1 || biased > 2045) return std::ldexp(1.0, -std::ilogb(v));
  return std::bit_cast<double>(static_cast<std::uint64_t>(2046 - biased) << 52);
}

// ln Gamma(a) of the last shape asked: a curve or a search asks for one shape
// at every point. Static, not per thread: the routines run in one thread, and
// a shared library's per-thread storage costs a look-up at every call.
double LnGammaOfShape(double a) {
  static double last = std::numeric_limits<double>::quiet_NaN(), value = 0.0;
  if (a != last) {
    value = std::lgamma(a);
    last = a;
  }
  return value;
}

}  // namespace

namespace probability {

double ApproximateNormalQuantile(double p) {
  const double q = p > 0.5 ? 1.0 - p : p;
  const double t = std::sqrt(std::log(1.0 / (q * q)));
  const double z = t - (2.515517 + 0.802853 * t + 0.010328 * t * t) /
                           (1.0 + 1.432788 * t + 0.189269 * t * t + 0.001308 * t * t * t);
  return p <= 0.5 ? -z : z;
}

}  // namespace probability

double NorDis(const double& z) {
  if (std::fabs(z) < 1e-15) return 0.5;
  const double t = std::fabs(z) * 0.7071067811865475;
  // Past |z| = 1 the smaller tail by the complementary error function and the
  // other as its complement: as 1 minus the series the lower tail kept only the
  // series' absolute accuracy, none of its digits from Phi(-8.1) on and 0 from
  // Phi(-8.6) down; Phi(z) + Phi(-z) stays 1 to rounding.
  if (std::fabs(z) > 1.0) {
    const double tail = 0.5 * std::erfc(t);
    return z < 0.0 ? tail : 1.0 - tail;
  }
  const double r = 0.5 + 0.5 * ErfChebyshev(t);
  return z >= 0.0 ? r : 1.0 - r;
}

namespace {

// ChiDis, or its upper tail P(chi2_nu > x) when upper. Each branch computes one
// tail directly and takes the other as its complement, so the smaller tail
// keeps its relative digits.
double ChiSquare(double x, double nu, double numax, std::int32_t& ierr, bool upper = false) {
  // Non-finite arguments are refused like out-of-domain ones, so no loop runs on them.
  if (!Finite(x) || !Finite(nu) || !Finite(numax) || x < 0.0 || nu <= 0.0 || numax <= 0.0) {
    ierr = 1;
    return -1.0;
  }
  ierr = 0;
  // Only x = 0 gives 0 outright: below one degree of freedom the law near 0
  // grows like x^(nu/2), far above the accuracy at the smallest x.
  if (x == 0.0) return upper ? 1.0 : 0.0;

  if (nu > numax) {
    // 9 nu would overflow near the largest doubles and make z 0/0.
    const double s = (2.0 / 9.0) / nu;
    // (x/nu)^(1/3) - 1 through log1p and expm1: at a huge nu, x/nu - 1 and s are
    // both near 1e-15, where exp(l) - 1 kept a few digits of z only.
    const double ratio = x / nu;
    const double l = (ratio < 0.5 ? std::log(ratio) : std::log1p((x - nu) / nu)) / 3.0;
    const double z = l < kExponentFloor ? (s - 1.0) / std::sqrt(s) : (std::expm1(l) + s) / std::sqrt(s);
    return NorDis(upper ? -z : z);
  }

  const double a = nu / 2.0;
  const double w = x / 2.0;
  const bool series = w < a + 1.0;
  // Near the mean of a large shape the series and the fraction would need some
  // 8 sqrt(a) terms: past 2000 of them (from a = 62500 on) they stopped short
  // with a partial value, and their scale loses a |ln w| roundings already.
  if (UniformGammaExpansionServes(a, w)) {
    const double direct = UniformGammaRatio(a, w, !series);
    return series != upper ? direct : 1.0 - direct;
  }
  double sum;
  bool converged = false;
  if (series) {
    double del = 1.0 / a;
    sum = del;
    // Two terms a step, both from the term before them, and their sum added at
    // once: the chains of terms and of sums then wait on one multiplication and
    // one addition per two terms. Below 1e150 the product (a + k)(a + k + 1)
    // cannot overflow and one division gives both ratios.
    const auto add = [&](double ratio) {
      del = del * ratio;
      sum = sum + del;
      return del < kRelativeTolerance * sum;
    };
    int k = 1;
    if (a < 1e150) {
      for (; k < kChiSquareTermLimit && !converged; k += 2) {
        const double s = a + k, inverse = w / (s * (s + 1.0));
        const double first = inverse * (s + 1.0), both = first * (inverse * s);
        const double del1 = del * first;
        del = del * both;
        sum = sum + (del1 + del);
        converged = del < kRelativeTolerance * sum;
      }
    }
    for (; k <= kChiSquareTermLimit && !converged; ++k) converged = add(w / (a + k));
  } else {
    // The convergents B_n/A_n of the fraction 1/(b0 + a1/(b1 + a2/(b2 + ...))) by
    // their three-term recurrences, which need no division: the chains wait on
    // one multiplication and one addition a step, and the one division, for the
    // ratio of successive convergents that stops the fraction, overlaps them.
    // Rescaled now and then, since both grow like a product of the b_i. The
    // fraction is taken with b_i/s and a_i/s^2, s the power of two at or below w
    // (>= 1 here), whose value is the fraction's times s: exactly the same
    // arithmetic, with the b_i and a_i near 1 so that no step overflows.
    const double overS = PowerOfTwoBelow(w);  // products by it are exact
    double b = (w + 1.0 - a) * overS;
    const double two = 2.0 * overS;
    double aPrev = 1.0, aCur = b, bPrev = 0.0, bCur = 1.0;
    for (int i = 1; i <= kChiSquareTermLimit; ++i) {
      const double an = -i * ((i - a) * overS) * overS;
      b = b + two;
      const double aNext = b * aCur + an * aPrev, bNext = b * bCur + an * bPrev;
      const double del = (bNext * aCur) / (aNext * bCur);
      aPrev = aCur;
      aCur = aNext;
      bPrev = bCur;
      bCur = bNext;
      const double size = std::fabs(aCur);
      // A convergent that is exactly 0 is left as it is: the next one is not.
      if (size > kConvergentRescale || (size < 1.0 / kConvergentRescale && size > 0.0)) {
        const double scale = PowerOfTwoBelow(size);  // exact
        aPrev *= scale;
        aCur *= scale;
        bPrev *= scale;
        bCur *= scale;
      }
      if (std::fabs(del - 1.0) < kRelativeTolerance) {
        converged = true;
        break;
      }
    }
    sum = bCur / aCur * overS;
  }
  if (!converged) ierr = 2;

  const double g = a * std::log(w) - w - LnGammaOfShape(a);
  double value = 0.0;
  if (g > -600.0 && sum > 1e-46) {
    // ln sum + g is then above the floor: the product spares a logarithm.
    value = sum * std::exp(g);
  } else if (sum >= kLogFloor) {
    const double v = std::log(sum) + g;
    value = v < kExponentFloor ? 0.0 : std::exp(v);
  }
  return series != upper ? value : 1.0 - value;
}

}  // namespace

double ChiDis(const double& x, const double& nu, const double& numax, std::int32_t& ierr) {
  return ChiSquare(x, nu, numax, ierr);
}

double ChiDisUpper(const double& x, const double& nu, const double& numax, std::int32_t& ierr) {
  return ChiSquare(x, nu, numax, ierr, true);
}

}  // namespace tarvo
