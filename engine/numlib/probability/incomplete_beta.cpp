// Regularized incomplete beta ratio: Didonato and Morris, "Significant digit
// computation of the incomplete beta function ratios", ACM TOMS 18 (1992),
// Algorithm 708, in double precision with fixed machine constants, the
// platform's log-gamma and error functions, and a few sums rounded only once.

#include "engine/numlib/probability/incomplete_beta.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tarvo {
namespace incbeta {
namespace {

// The auxiliaries that only the driver calls, defined below in the order of
// the algorithm.
double FPSER(const double& a, const double& b, const double& x, const double& eps);
double APSER(const double& a, const double& b, const double& x, const double& eps);
double BPSER(const double& a, const double& b, const double& x, const double& eps);
double BUP(const double& a, const double& b, const double& x, const double& y,
           const std::int32_t& n, const double& eps);
double BFRAC(const double& a, const double& b, const double& x, const double& y,
             const double& lambda, const double& eps);
void BGRAT(const double& a, const double& b, const double& x, const double& y,
           double& w, const double& eps, std::int32_t& ierr);
double BASYM(const double& a, const double& b, const double& lambda, const double& eps);
double BRCOMP(const double& a, const double& b, const double& x, const double& y);
double BRCMP1(const std::int32_t& mu, const double& a, const double& b,
              const double& x, const double& y);
double ALGDIV(const double& a, const double& b);
double BCORR(const double& a, const double& b);
double GSUMLN(const double& a, const double& b);
double GAM1(const double& a);
double ALNREL(const double& a);
double RLOG1(const double& x);
double REXP(const double& x);
double ESUM(const std::int32_t& mu, const double& x);

// This is 2^-52, the gap between 1 and the next double. BRATIO takes its tolerance from it, and
// PSI a bound on its argument.
constexpr double kMachineEpsilon = 2.220446049250313e-16;
// This stays below ln of the largest double (about 709.78), and exp(-706.893), about 1e-307, is
// still a normal number, so exponentials at either guard value neither overflow nor lose digits.
constexpr double kExponentGuard = 706.893;

// The published text compares against single-precision literals here; the
// switch points are kept exactly where they fell.
constexpr double kGamln1Switch = 0.6f;
// Widened to double this is about 1.100000024, so an x of 1.1 still takes the Taylor branch in
// GRAT1.
constexpr double kGrat1TaylorEnd = 1.1f;

// a + b - c formed exactly and rounded once to double.
double SumRoundedOnce(double a, double b, double c) {
  // The next three lines recover the rounding error e of a + b, so that s + e equals a + b
  // exactly. They depend on strict evaluation order: a compiler allowed to reassociate floating
  // point would reduce e to 0.
  const double s = a + b;
  const double bs = s - a;
  const double e = (a - (s - bs)) + (b - bs);
  // The same error recovery is applied to s - c. With a = 1, b = 2^-60, c = 1: s = 1, e = 2^-60, t
  // = 0 and e2 = 0, so the result is 2^-60, where plain (a + b) - c would give 0.
  const double t = s - c;
  const double ct = t - s;
  const double e2 = (s - (t - ct)) + (-c - ct);
  if (e2 == 0.0) return t + e;  // t is exact, so t + e is the one rounding
  return static_cast<double>(static_cast<__float128>(a) + b - c);
}

// exp(z^2) erfc(z) for z >= 0, finite where exp(z^2) alone overflows.
double ScaledErfc(double z) {
  if (z < 0.5) return std::exp(z * z) * std::erfc(z);
  if (z < 10.0) {
    // z^2 = hi + lo exactly, so the exponential carries no error from squaring.
    const double hi = z * z;
    // Below z = 10 the square is under 128, so lo is at most 2^-47, about 7e-15. The first-order
    // factor 1 + lo then replaces exp(lo) with an error near 1e-29.
    const double lo = std::fma(z, z, -hi);
    return std::erfc(z) * std::exp(hi) * (1.0 + lo);
  }
  // Asymptotic series; at z >= 10 its terms fall below 1e-17 well before they
  // start to grow.
  const double v = 1.0 / (2.0 * z * z);
  double term = 1.0;
  double sum = 1.0;
  for (int k = 1; k <= 40; ++k) {
    term *= -(2.0 * k - 1.0) * v;
    sum += term;
    if (std::fabs(term) < 1e-17 * sum) break;
  }
  // The long constant is sqrt(pi); the leading behaviour of the function is 1 / (z sqrt(pi)).
  return sum / (z * 1.7724538509055160273);
}

}  // namespace

// The index is 1-based, and an index outside 1 to 10 yields 0 instead of reading past the table.
// PSI uses entry 3, the largest 32-bit signed integer.
std::int32_t IPMPAR(const std::int32_t& i) {
  static const std::int32_t kConstants[10] = {2, 31, 2147483647, 2, 24, -125, 128, 53, -1021, 1024};
  if (i < 1 || i > 10) return 0;
  return kConstants[i - 1];
}

// Zero selects the upper bound for an exponent; every other value selects the lower one.
double EXPARG(const std::int32_t& l) { return l == 0 ? kExponentGuard : -kExponentGuard; }

namespace {

// Computes exp(mu + x). The sum is formed first when mu and x have opposite signs and x decides
// the sign of the sum; otherwise the two exponentials are multiplied. For mu = 706, x = -710 the
// single exp(-4) is taken, since exp(-710) alone would already be subnormal. For mu = 706, x =
// -700 both factors are normal numbers and the product is used.
double ESUM(const std::int32_t& mu, const double& x) {
  if (x > 0.0) {
    if (mu <= 0) {
      const double w = mu + x;
      if (w >= 0.0) return std::exp(w);
    }
  } else if (mu >= 0) {
    const double w = mu + x;
    if (w <= 0.0) return std::exp(w);
  }
  return std::exp(static_cast<double>(mu)) * std::exp(x);
}


// Computes exp(x) - 1 without cancellation near 0: for |x| <= 0.15 a rational approximation
// multiplies x itself, so the relative accuracy holds down to x = 0. GRAT1 relies on this when Q
// is small.
double REXP(const double& x) {
  static const double p1 = .914041914819518e-09, p2 = .238082361044469e-01;
  static const double q1 = -.499999999085958e+00, q2 = .107141568980644e+00,
                      q3 = -.119041179760821e-01, q4 = .595130811860248e-03;
  if (std::fabs(x) <= 0.15) {
    return x * (((p2 * x + p1) * x + 1.0) / ((((q4 * x + q3) * x + q2) * x + q1) * x + 1.0));
  }
  const double w = std::exp(x);
  if (x <= 0.0) return (w - 0.5) - 0.5;
  // Here x > 0.15, and the difference is written as w (1 - 1/w), with the 1 split into two halves
  // to keep the last bits.
  return w * (0.5 + (0.5 - 1.0 / w));
}


// Computes ln(1 + a) for a > -1. The small-argument branch uses ln(1 + a) = 2 atanh(t) with t = a
// / (a + 2): for a = 0.2, 2t is 0.1818 and w corrects it to 0.1823. Callers that know 1 - x better
// than x pass its negative here.
double ALNREL(const double& a) {
  static const double p1 = -.129418923021993e+01, p2 = .405303492862024e+00,
                      p3 = -.178874546012214e-01;
  static const double q1 = -.162752256355323e+01, q2 = .747811014037616e+00,
                      q3 = -.845104217945565e-01;
  if (std::fabs(a) <= 0.375) {
    const double t = a / (a + 2.0);
    const double t2 = t * t;
    const double w = (((p3 * t2 + p2) * t2 + p1) * t2 + 1.0) / (((q3 * t2 + q2) * t2 + q1) * t2 + 1.0);
    return 2.0 * t * w;
  }
  return std::log(1.0 + a);  // one rounding of the exact sum
}


// Computes x - ln(1 + x) for x > -1, which behaves like x^2 / 2 near 0, where subtracting the
// logarithm directly would lose most digits. The asymptotic forms for large shapes multiply it by
// a or b, so its relative error matters.
double RLOG1(const double& x) {
  static const double a = .566749439387324e-01;  // rlog(0.7)
  static const double b = .456512608815524e-01;  // rlog(4/3)
  static const double p0 = .333333333333333e+00, p1 = -.224696413112536e+00,
                      p2 = .620886815375787e-02;
  static const double q1 = -.127408923933623e+01, q2 = .354508718369557e+00;
  if (x < -0.39 || x > 0.57) {
    const double w = (x + 0.5) + 0.5;
    return x - std::log(w);
  }
  double h;
  double w1;
  if (x < -0.18) {
    // Writing 1 + x = 0.7 (1 + h) moves the argument close to 0, and w1 holds the remainder x - h
    // - ln 0.7 = a - 0.3 h. The branch below does the same with 4/3. After either shift |h| stays
    // under 0.18, the range the rational approximation then has to serve.
    h = (x + 0.3) / 0.7;
    w1 = a - h * 0.3;
  } else if (x > 0.18) {
    h = 0.75 * x - 0.25;
    w1 = b + h / 3.0;
  } else {
    h = x;
    w1 = 0.0;
  }
  const double r = h / (h + 2.0);
  const double t = r * r;
  const double w = ((p2 * t + p1) * t + p0) / ((q2 * t + q1) * t + 1.0);
  // The leading factor 2t carries the quadratic zero at h = 0, so nothing close to h is subtracted
  // from it.
  return 2.0 * t * (1.0 / (1.0 - r) - r * w) + w1;
}


// Computes 1/Gamma(1 + a) - 1 for -0.5 <= a <= 1.5. Callers add 1 back, or use the small value
// itself as GRAT1 does. The approximations work on t, which is a up to 0.5 and a - 1 above it; the
// recurrence Gamma(1 + a) = a Gamma(a) links the two and brings in the divisions by a.
double GAM1(const double& a) {
  static const double p[7] = {.577215664901533e+00,  -.409078193005776e+00, -.230975380857675e+00,
                              .597275330452234e-01,  .766968181649490e-02,  -.514889771323592e-02,
                              .589597428611429e-03};
  static const double q[5] = {.100000000000000e+01, .427569613095214e+00, .158451672430138e+00,
                              .261132021441447e-01, .423244297896961e-02};
  static const double r[9] = {-.422784335098468e+00, -.771330383816272e+00, -.244757765222226e+00,
                              .118378989872749e+00,  .930357293360349e-03,  -.118290993445146e-01,
                              .223047661158249e-02,  .266505979058923e-03,  -.132674909766242e-03};
  static const double s1 = .273076135303957e+00, s2 = .559398236957378e-01;
  const double d = a - 0.5;
  const double t = d > 0.0 ? d - 0.5 : a;
  // t is 0 at a = 0 and a = 1, where Gamma(1 + a) is 1 and the result is exactly 0.
  if (t == 0.0) return 0.0;
  if (t > 0.0) {
    const double top = (((((p[6] * t + p[5]) * t + p[4]) * t + p[3]) * t + p[2]) * t + p[1]) * t + p[0];
    const double bot = (((q[4] * t + q[3]) * t + q[2]) * t + q[1]) * t + 1.0;
    const double w = top / bot;
    // With 1/Gamma(1 + t) = 1 + t w and a = 1 + t, (1 + t w)/a - 1 simplifies to (t/a)(w - 1), so
    // no 1 has to cancel.
    if (d > 0.0) return (t / a) * ((w - 0.5) - 0.5);
    return a * w;
  }
  const double top =
      (((((((r[8] * t + r[7]) * t + r[6]) * t + r[5]) * t + r[4]) * t + r[3]) * t + r[2]) * t + r[1]) * t +
      r[0];
  const double bot = (s2 * t + s1) * t + 1.0;
  const double w = top / bot;
  // For negative t the approximation is 1/Gamma(1 + t) = 1 + t (w + 1), and the same division by a
  // leaves just t w / a.
  if (d > 0.0) return t * w / a;
  return a * ((w + 0.5) + 0.5);
}

}  // namespace

// Computes ln Gamma(1 + a) for -0.2 <= a <= 1.25. The function is zero at a = 0 and a = 1, so
// there is one approximation around each, with the factor -a or a - 1 taken out. That keeps the
// result relatively accurate next to its zeros; GSUMLN shifts its argument to stay in this range.
double GAMLN1(const double& a) {
  static const double p0 = .577215664901533e+00, p1 = .844203922187225e+00,
                      p2 = -.168860593646662e+00, p3 = -.780427615533591e+00,
                      p4 = -.402055799310489e+00, p5 = -.673562214325671e-01,
                      p6 = -.271935708322958e-02;
  static const double q1 = .288743195473681e+01, q2 = .312755088914843e+01,
                      q3 = .156875193295039e+01, q4 = .361951990101499e+00,
                      q5 = .325038868253937e-01, q6 = .667465618796164e-03;
  static const double r0 = .422784335098467e+00, r1 = .848044614534529e+00,
                      r2 = .565221050691933e+00, r3 = .156513060486551e+00,
                      r4 = .170502484022650e-01, r5 = .497958207639485e-03;
  static const double s1 = .124313399877507e+01, s2 = .548042109832463e+00,
                      s3 = .101552187439830e+00, s4 = .713309612391000e-02,
                      s5 = .116165475989616e-03;
  if (a < kGamln1Switch) {
    const double w = ((((((p6 * a + p5) * a + p4) * a + p3) * a + p2) * a + p1) * a + p0) /
                     ((((((q6 * a + q5) * a + q4) * a + q3) * a + q2) * a + q1) * a + 1.0);
    return -a * w;
  }
  const double x = (a - 0.5) - 0.5;
  const double w = (((((r5 * x + r4) * x + r3) * x + r2) * x + r1) * x + r0) /
                   (((((s5 * x + s4) * x + s3) * x + s2) * x + s1) * x + 1.0);
  return x * w;
}

// Digamma function. Arguments below 0.5 are reflected to 1 - x, with the cotangent part held in
// aug; then a rational form serves up to 3, and a series in 1/x^2 plus ln x serves above. It
// returns 0 where it can give no value: at 0, at the negative integers, and for arguments too far
// below zero.
double PSI(const double& xx) {
  static const double piov4 = .785398163397448e0;
  // The positive zero of the digamma function to 113 bits, as three doubles.
  static const __float128 dx0 = static_cast<__float128>(0x1.762d86356be3fp+0) +
                                static_cast<__float128>(0x1.b86a722197829p-54) +
                                static_cast<__float128>(0x1.ep-109);
  static const double p1[7] = {.895385022981970e-02, .477762828042627e+01, .142441585084029e+03,
                               .118645200713425e+04, .363351846806499e+04, .413810161269013e+04,
                               .130560269827897e+04};
  static const double q1[6] = {.448452573429826e+02, .520752771467162e+03, .221000799247830e+04,
                               .364127349079381e+04, .190831076596300e+04, .691091682714533e-05};
  static const double p2[4] = {-.212940445131011e+01, -.701677227766759e+01, -.448616543918019e+01,
                               -.648157123766197e+00};
  static const double q2[4] = {.322703493791143e+02, .892920700481861e+02, .546117738103215e+02,
                               .777788548522962e+01};
  // The minimum is 2147483647, which lets the cast of w to int below stay in range once w >= xmax1
  // has been turned away.
  const double xmax1 = std::min(static_cast<double>(IPMPAR(3)), 1.0 / kMachineEpsilon);
  const double xsmall = 1e-9;

  double x = xx;
  double aug = 0.0;
  if (x < 0.5) {
    // Reflection: psi(1 - x) = psi(x) + pi cot(pi x).
    if (std::fabs(x) <= xsmall) {
      if (x == 0.0) return 0.0;
      // For |x| <= 1e-9, pi cot(pi x) is 1/x to working accuracy, so the trigonometric reduction
      // is skipped.
      aug = -1.0 / x;
    } else {
      double w = -x;
      double sgn = piov4;
      if (w <= 0.0) {
        w = -w;
        sgn = -sgn;
      }
      if (w >= xmax1) return 0.0;
      // The whole part of |x| drops out because the cotangent has period 1 in x. nq then counts
      // the quarter steps, and z is the angle folded into 0 to pi/4. For x = 0.3: nq = 1, w = 0.2
      // is folded to 0.8, z = 0.628, and the tangent branch gives aug = -4 (pi/4) tan(0.628) =
      // -2.28, which is -pi cot(0.3 pi).
      int nq = static_cast<int>(w);
      w = w - nq;
      nq = static_cast<int>(w * 4.0);
      w = 4.0 * (w - nq * .25);
      int n = nq / 2;
      if (n + n != nq) w = 1.0 - w;
      const double z = piov4 * w;
      int m = n / 2;
      if (m + m != n) sgn = -sgn;
      n = (nq + 1) / 2;
      m = n / 2;
      m = m + m;
      // An even half-step count means the cotangent of z is wanted, an odd one its tangent. z = 0
      // in the even case is a pole, reached at negative integers.
      if (m == n) {
        if (z == 0.0) return 0.0;
        aug = sgn * ((std::cos(z) / std::sin(z)) * 4.0);
      } else {
        aug = sgn * ((std::sin(z) / std::cos(z)) * 4.0);
      }
    }
    x = 1.0 - x;
  }
  if (x <= 3.0) {
    double den = x;
    double upper = p1[0] * x;
    for (int i = 1; i <= 5; ++i) {
      den = (den + q1[i - 1]) * x;
      upper = (upper + p1[i]) * x;
    }
    den = (upper + p1[6]) / (den + q1[5]);
    // Subtracting the root in 113 bits keeps the relative accuracy of the result when x lies next
    // to the zero of the function; a root rounded to double would leave an error of the size of
    // its last bit.
    const double xmx0 = static_cast<double>(static_cast<__float128>(x) - dx0);
    return den * xmx0 + aug;
  }
  if (x < xmax1) {
    const double w = 1.0 / (x * x);
    double den = w;
    double upper = p2[0] * w;
    for (int i = 1; i <= 3; ++i) {
      den = (den + q2[i - 1]) * w;
      upper = (upper + p2[i]) * w;
    }
    aug = upper / (den + q2[3]) - 0.5 / x + aug;
  }
  return aug + std::log(x);
}

namespace {

// Computes ln Gamma(a + b) for a and b from 1 to 2. With x = a + b - 2 between 0 and 2, the three
// branches apply Gamma(z + 1) = z Gamma(z) zero, one or two times, so that GAMLN1 sees an argument
// of at most 1.25.
double GSUMLN(const double& a, const double& b) {
  const double x = SumRoundedOnce(a, b, 2.0);
  if (x <= 0.25) return GAMLN1(1.0 + x);
  if (x <= 1.25) return GAMLN1(x) + ALNREL(x);
  return GAMLN1(x - 1.0) + std::log(x * (1.0 + x));
}


// Stirling-series coefficients shared by ALGDIV and BCORR.
constexpr double kC0 = .833333333333333e-01, kC1 = -.277777777760991e-02, kC2 = .793650666825390e-03,
                 kC3 = -.595202931351870e-03, kC4 = .837308034031215e-03, kC5 = -.165322962780713e-02;

// del(b) - del(a + b) for b the larger argument, with c = h/(1 + h) and x = 1/(1 + h).
double DelDifference(double b, double c, double x) {
  // With x = b / (a + b), each s_n is 1 + x + ... + x^(n-1), built from the one before. As 1 - x^n
  // = (1 - x) s_n and c = 1 - x, the factor c comes out of every term. The difference therefore
  // stays accurate when a is tiny beside b and the two Stirling corrections almost coincide.
  const double x2 = x * x;
  const double s3 = 1.0 + (x + x2);
  const double s5 = 1.0 + (x + x2 * s3);
  const double s7 = 1.0 + (x + x2 * s5);
  const double s9 = 1.0 + (x + x2 * s7);
  const double s11 = 1.0 + (x + x2 * s9);
  const double t = (1.0 / b) * (1.0 / b);
  const double w = ((((kC5 * s11 * t + kC4 * s9) * t + kC3 * s7) * t + kC2 * s5) * t + kC1 * s3) * t + kC0;
  return w * (c / b);
}


// Computes ln(Gamma(b) / Gamma(a + b)) for b >= 8 by subtracting the two Stirling formulas on
// paper first: w is the difference of their corrections, d is a + b - 0.5, and what remains is w -
// u - v. Both branches give DelDifference the same c and x, and divide the smaller shape by the
// larger.
double ALGDIV(const double& a, const double& b) {
  double h, c, x, d;
  if (a > b) {
    h = b / a;
    c = 1.0 / (1.0 + h);
    x = h / (1.0 + h);
    d = a + (b - 0.5);
  } else {
    h = a / b;
    c = h / (1.0 + h);
    x = 1.0 / (1.0 + h);
    d = b + (a - 0.5);
  }
  const double w = DelDifference(b, c, x);
  const double u = d * ALNREL(a / b);
  const double v = a * (std::log(b) - 1.0);
  // The smaller of u and v is subtracted first, so the partial result stays small until the last
  // step.
  if (u > v) return (w - v) - u;
  return (w - u) - v;
}


// Computes the sum of the Stirling corrections of a and b less that of a + b, for both shapes >=
// 8. It is symmetric in its arguments: the series for the smaller shape is summed directly and
// DelDifference supplies the rest.
double BCORR(const double& a0, const double& b0) {
  const double a = std::min(a0, b0);
  const double b = std::max(a0, b0);
  const double h = a / b;
  const double c = h / (1.0 + h);
  const double x = 1.0 / (1.0 + h);
  const double w = DelDifference(b, c, x);
  const double t = (1.0 / a) * (1.0 / a);
  return (((((kC5 * t + kC4) * t + kC3) * t + kC2) * t + kC1) * t + kC0) / a + w;
}


// ln B(a, b) for 0 < a <= b; BETALN does the ordering. Large shapes use Stirling's formula.
// Otherwise the recurrence B(a, b) = (a - 1)/(a + b - 1) B(a - 1, b), and its mirror for b, bring
// shapes above 2 into the range from 1 to 2, where GSUMLN applies, or leave b >= 8 to ALGDIV.
double LnBeta(double a, double b) {
  static const double e = .918938533204673;  // 0.5 ln(2 pi)
  if (a >= 8.0) {
    const double w = BCORR(a, b);
    const double h = a / b;
    const double c = h / (1.0 + h);
    const double u = -(a - 0.5) * std::log(c);
    const double v = b * ALNREL(h);
    if (u > v) return (((-0.5 * std::log(b) + e) + w) - v) - u;
    return (((-0.5 * std::log(b) + e) + w) - u) - v;
  }
  if (a < 1.0) {
    if (b >= 8.0) return std::lgamma(a) + ALGDIV(a, b);
    return std::lgamma(a) + (std::lgamma(b) - std::lgamma(a + b));
  }
  // 1 <= a < 8
  double w = 0.0;
  if (a <= 2.0) {
    if (b <= 2.0) return std::lgamma(a) + std::lgamma(b) - GSUMLN(a, b);
    if (b >= 8.0) return std::lgamma(a) + ALGDIV(a, b);
  } else if (b > 1000.0) {
    // The steps bring a into [1, 2): a = 5.5 gives n = 4 and a ends at 1.5. Here each factor has b
    // taken out, and n ln b is subtracted afterwards, so the product does not shrink with large b.
    const int n = static_cast<int>(a - 1.0);
    w = 1.0;
    for (int i = 1; i <= n; ++i) {
      a = a - 1.0;
      w = w * (a / (1.0 + a / b));
    }
    return (std::log(w) - n * std::log(b)) + (std::lgamma(a) + ALGDIV(a, b));
  } else {
    const int n = static_cast<int>(a - 1.0);
    w = 1.0;
    for (int i = 1; i <= n; ++i) {
      a = a - 1.0;
      const double h = a / b;
      w = w * (h / (1.0 + h));
    }
    w = std::log(w);
    if (b >= 8.0) return w + std::lgamma(a) + ALGDIV(a, b);
  }
  // Reduction of b when b < 8.
  const int n = static_cast<int>(b - 1.0);
  double z = 1.0;
  for (int i = 1; i <= n; ++i) {
    b = b - 1.0;
    z = z * (b / (a + b));
  }
  return w + std::log(z) + (std::lgamma(a) + (std::lgamma(b) - GSUMLN(a, b)));
}

}  // namespace

// A curve or a search asks for one pair of shapes at every point: the last
// pair's value is kept. Static, not per thread, as are the shape terms below:
// the routines run in one thread, and a shared library's per-thread storage
// costs a look-up at every call.
double BETALN(const double& a0, const double& b0) {
  const double a = std::min(a0, b0), b = std::max(a0, b0);
  // The NaN key compares unequal to everything, so the first call computes a value. The shapes are
  // sorted beforehand, which lets (a, b) and (b, a) share the entry.
  static double lastA = std::numeric_limits<double>::quiet_NaN(), lastB = 0.0, value = 0.0;
  if (a != lastA || b != lastB) {
    value = LnBeta(a, b);
    lastA = a;
    lastB = b;
  }
  return value;
}

namespace {

constexpr double kInvSqrt2Pi = .398942280401433;

// 1 / Gamma(1 + a + b) for 0 < a + b <= 2, with a + b - 1 rounded once when a + b > 1.
double RecGammaOnePlusSum(double a, double b) {
  const double apb = a + b;
  // For s = a + b above 1, 1/Gamma(1 + s) is taken as (1/Gamma(s))/s. This keeps the argument of
  // GAM1 at or below 1, and rounding s - 1 once avoids inheriting the error of s.
  if (apb > 1.0) return (1.0 + GAM1(SumRoundedOnce(a, b, 1.0))) / apb;
  return 1.0 + GAM1(apb);
}

// The factors of x^a y^b / B(a, b) that depend on the shapes alone when
// min(a, b) < 1, as BPSER and PowerRatioSmall form them: a curve or a search
// asks for one pair at every point, so the last pair's are kept. They are
// symmetric in the shapes (products and the sum a + b commute, and the sum
// rounded once is its exact value rounded), and one ratio asks for them in
// both orders.
struct SmallShapeTerms {
  double a0 = std::numeric_limits<double>::quiet_NaN(), b0 = 0.0;
  double u = 0.0;    // b0 >= 8: GAMLN1(a0) + ALGDIV(a0, b0); 1 < b0 < 8: GAMLN1(a0) + ln c
  double c = 0.0;    // b0 <= 1: (1 + GAM1(a)) (1 + GAM1(b)) / Gamma(1 + a + b)^-1
  double g1 = 0.0;   // 1 < b0 < 8: 1 + GAM1(b0 - 1), b0 reduced below 2
  double rec = 0.0;  // 1 < b0 < 8: RecGammaOnePlusSum(a0, b0 - 1)
};

// The result is a reference to the one static entry, so a call with another pair overwrites it;
// callers must finish with the terms before that happens.
const SmallShapeTerms& SmallShapes(double a, double b) {
  static SmallShapeTerms t;
  const double a0 = std::min(a, b);
  double b0 = std::max(a, b);
  if (a0 == t.a0 && b0 == t.b0) return t;
  // The keys are stored before the reduction below, because b0 itself is changed there and would
  // no longer match the shape asked for.
  t.a0 = a0;
  t.b0 = b0;
  if (b0 >= 8.0) {
    t.u = GAMLN1(a0) + ALGDIV(a0, b0);
  } else if (b0 <= 1.0) {
    t.c = (1.0 + GAM1(a0)) * (1.0 + GAM1(b0)) / RecGammaOnePlusSum(a0, b0);
  } else {
    double u = GAMLN1(a0);
    // For b0 = 3.5, n is 2, c collects 2.5/(a0 + 2.5) and 1.5/(a0 + 1.5), and b0 ends at 1.5. The
    // later subtraction of 1 makes it 0.5, which puts both GAM1 and the sum a0 + b0 in their
    // ranges.
    const int n = static_cast<int>(b0 - 1.0);
    if (n >= 1) {
      double c = 1.0;
      for (int i = 1; i <= n; ++i) {
        b0 = b0 - 1.0;
        c = c * (b0 / (a0 + b0));
      }
      u = std::log(c) + u;
    }
    t.u = u;
    b0 = b0 - 1.0;
    t.g1 = 1.0 + GAM1(b0);
    t.rec = RecGammaOnePlusSum(a0, b0);
  }
  return t;
}

// The factor shared by BRCOMP and BRCMP1 when min(a, b) < 8: x^a y^b / B(a, b)
// with exp(z) computed by scale(z), which adds exp(mu) for BRCMP1.
template <typename Scale>
double PowerRatioSmall(double a, double b, double x, double y, Scale scale) {
  double lnx, lny;
  if (x <= 0.375) {
    lnx = std::log(x);
    lny = ALNREL(-x);
  } else if (y <= 0.375) {
    lnx = ALNREL(-y);
    lny = std::log(y);
  } else {
    lnx = std::log(x);
    lny = std::log(y);
  }
  double z = a * lnx + b * lny;
  const double a0 = std::min(a, b);
  if (a0 >= 1.0) {
    z = z - BETALN(a, b);
    return scale(z);
  }
  const double b0 = std::max(a, b);
  const SmallShapeTerms& s = SmallShapes(a, b);
  if (b0 >= 8.0) return a0 * scale(z - s.u);
  if (b0 <= 1.0) {
    double result = scale(z);
    if (result == 0.0) return 0.0;
    // Here 1/B(a, b) = c a0 b0 / (a0 + b0), written with a0 / b0 so that two tiny shapes are not
    // multiplied together.
    return result * (a0 * s.c) / (1.0 + a0 / b0);
  }
  // 1 < b0 < 8
  z = z - s.u;
  return a0 * scale(z) * s.g1 / s.rec;
}

// The case a, b >= 8: returns the exponent -(a u + b v) and sets the prefactor.
double PowerRatioLargeExponent(double a, double b, double x, double y, double& factor) {
  double h, x0, y0, lambda;
  if (a > b) {
    h = b / a;
    x0 = 1.0 / (1.0 + h);
    y0 = h / (1.0 + h);
    lambda = (a + b) * y - b;
  } else {
    h = a / b;
    x0 = h / (1.0 + h);
    y0 = 1.0 / (1.0 + h);
    lambda = a - (a + b) * x;
  }
  double e = -lambda / a;
  // Far from the peak the ratio x/x0 is used for the logarithm directly, since 1 + e would carry
  // the rounding error of lambda.
  const double u = std::fabs(e) > 0.6 ? e - std::log(x / x0) : RLOG1(e);
  e = lambda / b;
  const double v = std::fabs(e) > 0.6 ? e - std::log(y / y0) : RLOG1(e);
  factor = kInvSqrt2Pi * std::sqrt(b * x0);
  return -(a * u + b * v);
}


// Computes x^a y^b / B(a, b), the prefactor of BFRAC. The zero test comes first because the
// logarithms below need positive x and y.
double BRCOMP(const double& a, const double& b, const double& x, const double& y) {
  if (x == 0.0 || y == 0.0) return 0.0;
  if (std::min(a, b) >= 8.0) {
    double factor;
    const double z = std::exp(PowerRatioLargeExponent(a, b, x, y, factor));
    return factor * z * std::exp(-BCORR(a, b));
  }
  return PowerRatioSmall(a, b, x, y, [](double z) { return std::exp(z); });
}


// Computes exp(mu) x^a y^b / B(a, b) for BUP. Unlike BRCOMP it has no zero test: x and y must be
// positive, which BRATIO ensures by settling both ends of the interval first.
double BRCMP1(const std::int32_t& mu, const double& a, const double& b, const double& x,
              const double& y) {
  if (std::min(a, b) >= 8.0) {
    double factor;
    const double z = ESUM(mu, PowerRatioLargeExponent(a, b, x, y, factor));
    return factor * z * std::exp(-BCORR(a, b));
  }
  return PowerRatioSmall(a, b, x, y, [mu](double z) { return ESUM(mu, z); });
}


// I_x(a, b) for b < min(eps, eps a) and x <= 0.5, from x^a (b/a) (1 + a sum of x^k/(a + k)). The
// power is left at 1 when a is at most 1e-3 eps, and the result is 0 when it would underflow.
double FPSER(const double& a, const double& b, const double& x, const double& eps) {
  double result = 1.0;
  if (a > 1e-3 * eps) {
    const double t = a * std::log(x);
    if (t < EXPARG(1)) return 0.0;
    result = std::exp(t);
  }
  // 1/B(a, b) = b here.
  result = (b / a) * result;
  // The sum is multiplied by a at the end, so dividing the tolerance by a makes it relative to the
  // leading 1.
  const double tol = eps / a;
  double an = a + 1.0;
  double t = x;
  double s = t / an;
  double c;
  do {
    an = an + 1.0;
    t = x * t;
    c = t / an;
    s = s + c;
  } while (std::fabs(c) > tol);
  return result * (1.0 + a * s);
}


// The complement 1 - I_x(a, b) for a < min(eps, eps b), b x <= 1 and x <= 0.5. As a is negligible
// beside b, the result is a times a sum free of a, and BRATIO stores it in w1.
double APSER(const double& a, const double& b, const double& x, const double& eps) {
  static const double g = .577215664901533;  // Euler's constant
  const double bx = b * x;
  double t = x - bx;
  // For b above 2e13 (with eps = 1e-15), PSI(b) equals ln b to working accuracy, so ln x + PSI(b)
  // becomes the single logarithm ln(b x).
  const double c = b * eps > 2e-2 ? std::log(bx) + g + t : std::log(x) + PSI(b) + g + t;
  const double tol = 5.0 * eps * std::fabs(c);
  double j = 1.0;
  double s = 0.0;
  double aj;
  do {
    j = j + 1.0;
    t = t * (x - bx / j);
    aj = t / j;
    s = s + aj;
  } while (std::fabs(aj) > tol);
  return -a * (c + s);
}


// Power series for I_x(a, b), suited to b <= 1 or small b x. It forms x^a / (a B(a, b)) and
// multiplies by 1 + a sum. For a = 1, b = 2, x = 0.25 the prefix is 0.5, the first term is -0.25/2
// = -0.125, the second is 0 as b is an integer, and the result is 0.5 * 0.875 = 0.4375.
double BPSER(const double& a, const double& b, const double& x, const double& eps) {
  if (x == 0.0) return 0.0;
  double result;
  const double a0 = std::min(a, b);
  if (a0 >= 1.0) {
    const double z = a * std::log(x) - BETALN(a, b);
    result = std::exp(z) / a;
  } else {
    const double b0 = std::max(a, b);
    const SmallShapeTerms& s = SmallShapes(a, b);
    if (b0 >= 8.0) {
      const double z = a * std::log(x) - s.u;
      // SmallShapes works with the smaller shape a0, while the prefix needs division by a. The
      // ratio a0 / a is 1 when a is the smaller one.
      result = (a0 / a) * std::exp(z);
    } else if (b0 > 1.0) {
      const double z = a * std::log(x) - s.u;
      result = std::exp(z) * (a0 / a) * s.g1 / s.rec;
    } else {
      result = std::pow(x, a);
      if (result == 0.0) return 0.0;
      result = result * s.c * (b / (a + b));
    }
  }
  // With a this small, a times the sum cannot change the leading 1, and eps / a would be a useless
  // tolerance.
  if (result == 0.0 || a <= 0.1 * eps) return result;

  double sum = 0.0;
  double n = 0.0;
  double c = 1.0;
  const double tol = eps / a;
  double w;
  do {
    n = n + 1.0;
    c = c * (0.5 + (0.5 - b / n)) * x;
    w = c / (a + n);
    sum = sum + w;
  } while (std::fabs(w) > tol);
  return result * (1.0 + a * sum);
}


// Computes I_x(a, b) - I_x(a + n, b) for n >= 1 as a sum of n positive terms. The first is x^a y^b
// / (a B(a, b)), and each next one is the previous times (a + b + l)/(a + 1 + l) x. BRATIO uses it
// to move a shape into the range of BPSER or BGRAT.
double BUP(const double& a, const double& b, const double& x, const double& y, const std::int32_t& n,
           const double& eps) {
  const double apb = a + b;
  const double ap1 = a + 1.0;
  std::int32_t mu = 0;
  double d = 1.0;
  if (n != 1 && a >= 1.0 && apb >= 1.1 * ap1) {
    // Scale by exp(-mu) so that the terms do not underflow.
    mu = static_cast<std::int32_t>(std::fabs(EXPARG(1)));
    const std::int32_t k = static_cast<std::int32_t>(EXPARG(0));
    if (k < mu) mu = k;
    d = std::exp(-static_cast<double>(mu));
  }
  const double result = BRCMP1(mu, a, b, x, y) / a;
  if (n == 1 || result == 0.0) return result;
  const std::int32_t nm1 = n - 1;
  double w = d;

  // k: the index of the largest term.
  std::int32_t k = 0;
  if (b > 1.0) {
    if (y <= 1e-4) {
      k = nm1;
    } else {
      // Terms grow while their index is below r, so the first k are added without a stopping test.
      // For a = 2, b = 11, x = y = 0.5, r is 8: the seventh ratio is 19/9 * 0.5 = 1.06, the eighth
      // exactly 1, the ninth 0.95. The comparison is made in double before the cast, since r may
      // exceed a 32-bit integer.
      const double r = (b - 1.0) * x / y - a;
      if (r >= 1.0) k = r < static_cast<double>(nm1) ? static_cast<std::int32_t>(r) : nm1;
    }
  }
  for (std::int32_t i = 1; i <= k; ++i) {
    const double l = i - 1;
    d = ((apb + l) / (ap1 + l)) * x * d;
    w = w + d;
  }
  if (k != nm1) {
    for (std::int32_t i = k + 1; i <= nm1; ++i) {
      const double l = i - 1;
      d = ((apb + l) / (ap1 + l)) * x * d;
      w = w + d;
      // Past the peak the terms fall, so one that is small against the total ends the sum.
      if (d <= eps * w) break;
    }
  }
  return result * w;
}


// Continued fraction for I_x(a, b) with both shapes above 1. lambda = (a + b) y - b must not be
// negative; BRATIO swaps the tail to ensure it, so c starts at 1 or more. Two successive
// convergents are kept as an/bn and anp1/bnp1, and their limit is multiplied by the BRCOMP
// prefactor.
double BFRAC(const double& a, const double& b, const double& x, const double& y, const double& lambda,
             const double& eps) {
  const double factor = BRCOMP(a, b, x, y);
  if (factor == 0.0) return 0.0;
  const double c = 1.0 + lambda;
  const double c0 = b / a;
  const double c1 = 1.0 + 1.0 / a;
  const double yp1 = y + 1.0;

  double n = 0.0;
  double p = 1.0;
  double s = a + 1.0;
  double an = 0.0;
  double bn = 1.0;
  double anp1 = 1.0;
  double bnp1 = c / c1;
  double r = c1 / c;
  for (;;) {
    n = n + 1.0;
    double t = n / a;
    const double w = n * (b - n) * x;
    double e = a / s;
    const double alpha = (p * (p + c0) * e * e) * (w * x);
    e = (1.0 + t) / (c1 + t + t);
    const double beta = n + w / s + e * (c + n * yp1);
    p = 1.0 + t;
    s = s + 2.0;

    t = alpha * an + beta * anp1;
    an = anp1;
    anp1 = t;
    t = alpha * bn + beta * bnp1;
    bn = bnp1;
    bnp1 = t;

    const double r0 = r;
    r = anp1 / bnp1;
    if (std::fabs(r - r0) <= eps * r) break;
    // A ratio that is no longer a number never settles (shapes near the top of
    // the double range): the fraction has broken down.
    if (!std::isfinite(r)) return std::numeric_limits<double>::quiet_NaN();

    // Dividing all four values by bnp1 leaves the ratios unchanged and stops them from growing
    // without bound. bnp1 must be reset last, because the lines above still divide by its old
    // value.
    an = an / bnp1;
    bn = bn / bnp1;
    anp1 = r;
    bnp1 = 1.0;
  }
  return factor * r;
}

}  // namespace

// Incomplete gamma ratios P(a, x) in p and Q(a, x) in q for a <= 1, with p + q = 1. The caller
// supplies r = exp(-x) x^a / Gamma(a), which the continued fraction for larger x uses. The
// branches compute one ratio directly and the other as its complement.
void GRAT1(const double& a, const double& x, const double& r, double& p, double& q, const double& eps) {
  // The product is 0 when either argument is. x = 0 gives P = 0, even with a = 0, while a = 0 with
  // positive x gives P = 1.
  if (a * x == 0.0) {
    if (x <= a) {
      p = 0.0;
      q = 1.0;
    } else {
      p = 1.0;
      q = 0.0;
    }
    return;
  }
  if (a == 0.5) {
    if (x < 0.25) {
      p = std::erf(std::sqrt(x));
      q = 0.5 + (0.5 - p);
    } else {
      q = std::erfc(std::sqrt(x));
      p = 0.5 + (0.5 - q);
    }
    return;
  }
  if (x < kGrat1TaylorEnd) {
    // Taylor series for P(a, x)/x^a.
    double an = 3.0;
    double c = x;
    double sum = x / (a + 3.0);
    const double tol = 0.1 * eps / (a + 1.0);
    double t;
    do {
      an = an + 1.0;
      c = -c * (x / an);
      t = c / (a + an);
      sum = sum + t;
    } while (std::fabs(t) > tol);
    const double j = a * x * ((sum / 6.0 - 0.5 / (a + 2.0)) * x + 1.0 / (a + 1.0));
    const double z = a * std::log(x);
    const double h = GAM1(a);
    const double g = 1.0 + h;
    // This test estimates which ratio is the smaller. When P is the larger, Q is formed directly
    // with REXP instead of as 1 - P, which would cancel.
    const bool useRexp = x < 0.25 ? z > -.13394 : a < x / 2.59;
    if (!useRexp) {
      const double w = std::exp(z);
      p = w * g * (0.5 + (0.5 - j));
      q = 0.5 + (0.5 - p);
      return;
    }
    const double l = REXP(z);
    const double w = 0.5 + (0.5 + l);
    // With w = 1 + l and g = 1 + h, 1 - w g (1 - j) expands to (w j - l) g - h, from which the
    // ones have vanished. Rounding can still leave it just below 0, hence the clamp that follows.
    q = (w * j - l) * g - h;
    if (q < 0.0) {
      p = 1.0;
      q = 0.0;
      return;
    }
    p = 0.5 + (0.5 - q);
    return;
  }
  // Continued fraction for Q(a, x).
  double a2nm1 = 1.0;
  double a2n = 1.0;
  double b2nm1 = x;
  double b2n = x + (1.0 - a);
  double c = 1.0;
  double am0, an0;
  // Each pass advances two convergents, am0 and an0, and the loop ends when they agree to eps. r
  // turns the limit into Q(a, x).
  do {
    a2nm1 = x * a2n + c * a2nm1;
    b2nm1 = x * b2n + c * b2nm1;
    am0 = a2nm1 / b2nm1;
    c = c + 1.0;
    const double cma = c - a;
    a2n = a2nm1 + cma * a2n;
    b2n = b2nm1 + cma * b2n;
    an0 = a2n / b2n;
  } while (std::fabs(an0 - am0) >= eps * an0);
  q = r * an0;
  p = 0.5 + (0.5 - q);
}

namespace {

// What BGRAT takes from its shapes alone, for the last pair asked: the factors
// of r and u, and the coefficients d_n of the expansion (which depend on b
// only), as many as a point has needed so far.
struct BgratTerms {
  double a = std::numeric_limits<double>::quiet_NaN(), b = 0.0;
  double bm1 = 0.0, nu = 0.0;
  double gammaFactor = 0.0;  // b (1 + GAM1(b))
  double lnScale = 0.0;      // ALGDIV(b, a) + b ln nu
  double v = 0.0;
  // Number of entries of c and d already filled for the present b. Both arrays have 30 places,
  // matching the loop limit in BGRAT; raising one requires raising the other.
  int known = 0;
  double c[30];
  double d[30];
};

// Returns the static entry by mutable reference so that BGRAT can extend the coefficients in
// place.
BgratTerms& BgratShapes(double a, double b) {
  static BgratTerms t;
  if (a == t.a && b == t.b) return t;
  // The coefficients depend on b alone, so a change of a keeps them. This test must precede the
  // update of t.b.
  if (b != t.b) t.known = 0;
  t.a = a;
  t.b = b;
  t.bm1 = (b - 0.5) - 0.5;
  t.nu = a + 0.5 * t.bm1;
  t.gammaFactor = b * (1.0 + GAM1(b));
  t.lnScale = ALGDIV(b, a) + b * std::log(t.nu);
  t.v = 0.25 * (1.0 / t.nu) * (1.0 / t.nu);
  return t;
}


// Adds I_x(a, b) to w by an asymptotic expansion for large a and b <= 1; BRATIO brings a to 15 or
// more beforehand. The expansion is a series in functions j that starts from Q(b, z) of GRAT1,
// with z = -nu ln x. On failure ierr is 1 and w keeps the value it came with.
void BGRAT(const double& a, const double& b, const double& x, const double& y, double& w,
           const double& eps, std::int32_t& ierr) {
  BgratTerms& shapes = BgratShapes(a, b);
  const double bm1 = shapes.bm1;
  const double nu = shapes.nu;
  const double lnx = y > 0.375 ? std::log(x) : ALNREL(-y);
  const double z = -nu * lnx;
  if (b * z == 0.0) {
    ierr = 1;
    return;
  }
  // r = exp(-z) z^b / Gamma(b)
  double r = shapes.gammaFactor * std::exp(b * std::log(z));
  // The two exponents add to nu ln x = -z, so their product is the exp(-z) of r.
  r = r * std::exp(a * lnx) * std::exp(0.5 * bm1 * lnx);
  double u = shapes.lnScale;
  u = r * std::exp(-u);
  if (u == 0.0) {
    ierr = 1;
    return;
  }
  double p, q;
  GRAT1(b, z, r, p, q, eps);

  const double v = shapes.v;
  const double t2 = 0.25 * lnx * lnx;
  // l is the amount already in w, in units of u. The stopping test below compares a term with sum
  // + l, so the accuracy is relative to the final total and not to the added part alone.
  const double l = w / u;
  double j = q / r;
  double sum = j;
  double t = 1.0;
  double* const c = shapes.c;
  double* const d = shapes.d;
  double n2 = 0.0;
  for (int n = 1; n <= 30; ++n) {
    const double bp2n = b + n2;
    j = (bp2n * (bp2n + 1.0) * j + (z + bp2n + 1.0) * t) * v;
    n2 = n2 + 2.0;
    t = t * t2;
    if (n > shapes.known) {
      // cn is 1/(2n + 1)!: n2 is already 2n here, giving 1/(2 * 3) = 1/6 for n = 1 and (1/6)/(4 *
      // 5) = 1/120 for n = 2. Each d_n needs all earlier c and d, which is why they are filled
      // strictly in order.
      const double cn = (n == 1 ? 1.0 : c[n - 2]) / (n2 * (n2 + 1.0));
      c[n - 1] = cn;
      double s = 0.0;
      if (n > 1) {
        double coef = b - n;
        for (int i = 1; i <= n - 1; ++i) {
          s = s + coef * c[i - 1] * d[n - i - 1];
          coef = coef + b;
        }
      }
      d[n - 1] = bm1 * cn + s / n;
      shapes.known = n;
    }
    const double dj = d[n - 1] * j;
    sum = sum + dj;
    if (sum <= 0.0) {
      ierr = 1;
      return;
    }
    if (std::fabs(dj) <= eps * (sum + l)) break;
  }
  ierr = 0;
  w = w + u * sum;
}


// Asymptotic expansion of I_x(a, b) for two large shapes close to the peak, where lambda is small
// against both. exp(-f) is the drop from the peak, and j0 and j1 start two recurrences, for even
// and odd terms, whose values are weighted by the coefficients d and rising powers of w0.
double BASYM(const double& a, const double& b, const double& lambda, const double& eps) {
  static const double e0 = 1.12837916709551;   // 2/sqrt(pi)
  static const double e1 = .353553390593274;   // 2^(-3/2)
  constexpr int kNum = 20;
  // Indexed from 1 as in the recurrences: entries 1 to kNum + 1.
  double a0[kNum + 2], b0[kNum + 2], c[kNum + 2], d[kNum + 2];

  double h, r0, r1, w0;
  if (a >= b) {
    h = b / a;
    r0 = 1.0 / (1.0 + h);
    r1 = (b - a) / a;
    w0 = 1.0 / std::sqrt(b * (1.0 + h));
  } else {
    h = a / b;
    r0 = 1.0 / (1.0 + h);
    r1 = (b - a) / b;
    w0 = 1.0 / std::sqrt(a * (1.0 + h));
  }
  const double f = a * RLOG1(-lambda / a) + b * RLOG1(lambda / b);
  const double t = std::exp(-f);
  if (t == 0.0) return 0.0;
  const double z0 = std::sqrt(f);
  const double z = 0.5 * (z0 / e1);
  const double z2 = f + f;

  a0[1] = (2.0 / 3.0) * r1;
  c[1] = -0.5 * a0[1];
  d[1] = -c[1];
  // ScaledErfc already contains exp(f), which offsets the factor t = exp(-f) in the result, so the
  // erfc part does not underflow inside the sum.
  double j0 = (0.5 / e0) * ScaledErfc(z0);
  double j1 = e1;
  double sum = j0 + d[1] * w0 * j1;

  double s = 1.0;
  const double h2 = h * h;
  double hn = 1.0;
  double w = w0;
  double znm1 = z;
  double zn = z2;
  // Terms are added in pairs n and n + 1, so the last index is 21, which the arrays of 22 allow
  // for.
  for (int n = 2; n <= kNum; n += 2) {
    hn = h2 * hn;
    a0[n] = 2.0 * r0 * (1.0 + h * hn) / (n + 2.0);
    const int np1 = n + 1;
    s = s + hn;
    a0[np1] = 2.0 * r1 * s / (n + 3.0);

    for (int i = n; i <= np1; ++i) {
      // r depends on i, so the whole row b0 is rebuilt for each i; c[i] and d[i] then extend the
      // earlier values.
      const double r = -0.5 * (i + 1.0);
      b0[1] = r * a0[1];
      for (int m = 2; m <= i; ++m) {
        double bsum = 0.0;
        for (int jj = 1; jj <= m - 1; ++jj) {
          const int mmj = m - jj;
          bsum = bsum + (jj * r - mmj) * a0[jj] * b0[mmj];
        }
        b0[m] = r * a0[m] + bsum / m;
      }
      c[i] = b0[i] / (i + 1.0);
      double dsum = 0.0;
      for (int jj = 1; jj <= i - 1; ++jj) dsum = dsum + d[i - jj] * c[jj];
      d[i] = -(dsum + c[i]);
    }

    j0 = e1 * znm1 + (n - 1.0) * j0;
    j1 = e1 * zn + n * j1;
    znm1 = z2 * znm1;
    zn = z2 * zn;
    w = w0 * w;
    const double t0 = d[n] * w * j0;
    w = w0 * w;
    const double t1 = d[np1] * w * j1;
    sum = sum + (t0 + t1);
    // Both terms of the pair are tested together: when a equals b, r1 is 0 and the odd
    // coefficients vanish, so t1 alone would end the loop at once.
    if ((std::fabs(t0) + std::fabs(t1)) <= eps * sum) break;
  }
  const double u = std::exp(-BCORR(a, b));
  return e0 * t * u * sum;
}

}  // namespace

// Sets w = I_x(a, b) and w1 = 1 - w. y is passed separately as 1 - x so that neither tail loses
// digits. After the argument checks and the limiting cases it may exchange the tails, picks a
// method by the size of the shapes and x, and exchanges the results back. ierr is 0 on success,
// and 1 to 7 tell which check failed. The inputs are references and the outputs are cleared first,
// so w and w1 must not alias them.
void BRATIO(const double& a, const double& b, const double& x, const double& y, double& w, double& w1,
            std::int32_t& ierr) {
  w = 0.0;
  w1 = 0.0;
  // NaN and infinite shapes fail these tests too, so no series is entered with them.
  if (!(a >= 0.0) || !(b >= 0.0) || std::isinf(a) || std::isinf(b)) {
    ierr = 1;
    return;
  }
  if (a == 0.0 && b == 0.0) {
    ierr = 2;
    return;
  }
  if (!(x >= 0.0 && x <= 1.0)) {
    ierr = 3;
    return;
  }
  if (!(y >= 0.0 && y <= 1.0)) {
    ierr = 4;
    return;
  }
  const double zz = ((x + y) - 0.5) - 0.5;
  if (std::fabs(zz) > 3.0 * kMachineEpsilon) {
    ierr = 5;
    return;
  }
  ierr = 0;
  if (x == 0.0) {
    if (a == 0.0) {
      ierr = 6;
      return;
    }
    w = 0.0;
    w1 = 1.0;
    return;
  }
  if (y == 0.0) {
    if (b == 0.0) {
      ierr = 7;
      return;
    }
    w = 1.0;
    w1 = 0.0;
    return;
  }
  if (a == 0.0) {
    w = 1.0;
    w1 = 0.0;
    return;
  }
  if (b == 0.0) {
    w = 0.0;
    w1 = 1.0;
    return;
  }
  const double eps = std::max(kMachineEpsilon, 1e-15);
  // With both shapes this small the distribution is concentrated at 0 and 1, and w is the share at
  // 0 for any x between. For a = 1e-19, b = 3e-19, w is 0.75.
  if (std::max(a, b) < 1e-3 * eps) {
    w = b / (a + b);
    w1 = a / (a + b);
    return;
  }

  bool swapped = false;
  double a0 = a, b0 = b, x0 = x, y0 = y;
  // Uses I_x(a, b) = 1 - I_y(b, a). It copies from the original arguments, so a second call would
  // not undo the first.
  auto swap = [&] {
    swapped = true;
    a0 = b;
    b0 = a;
    x0 = y;
    y0 = x;
  };
  // Which of w, w1 a method sets; the other is its complement.
  auto setW = [&](double v) {
    w = v;
    w1 = 0.5 + (0.5 - w);
  };
  auto setW1 = [&](double v) {
    w1 = v;
    w = 0.5 + (0.5 - w1);
  };
  // Computes the complement I_y0(b0, a0) in two parts: BUP covers the step from b0 to b0 + n, and
  // BGRAT adds the rest at the raised shape. n is 20 when b0 is too small for BGRAT and 0 when it
  // is already above 15.
  auto bupThenBgrat = [&](std::int32_t n) {
    double v = 0.0;
    if (n > 0) {
      v = BUP(b0, a0, y0, x0, n, eps);
      b0 = b0 + n;
    }
    std::int32_t flag = 0;  // ignored: the value before the expansion stands
    BGRAT(b0, a0, y0, x0, v, 15.0 * eps, flag);
    setW1(v);
  };

  if (std::min(a0, b0) <= 1.0) {
    // After this x0 is at most 0.5, which FPSER and APSER need. The chain below then tests the
    // special tiny shapes first, since the general series are not meant for them.
    if (x > 0.5) swap();
    if (b0 < std::min(eps, eps * a0)) {
      setW(FPSER(a0, b0, x0, eps));
    } else if (a0 < std::min(eps, eps * b0) && b0 * x0 <= 1.0) {
      setW1(APSER(a0, b0, x0, eps));
    } else if (std::max(a0, b0) <= 1.0) {
      if (a0 >= std::min(0.2, b0) || std::pow(x0, a0) <= 0.9) {
        setW(BPSER(a0, b0, x0, eps));
      } else if (x0 >= 0.3) {
        // Here w is likely to be near 1, so the smaller tail is summed instead; its series has a0
        // <= 1 in the place of b and y0 <= 0.7 as its variable.
        setW1(BPSER(b0, a0, y0, eps));
      } else {
        bupThenBgrat(20);
      }
    } else if (b0 <= 1.0) {
      setW(BPSER(a0, b0, x0, eps));
    } else if (x0 >= 0.3) {
      setW1(BPSER(b0, a0, y0, eps));
    } else if (x0 < 0.1 && std::pow(x0 * b0, a0) <= 0.7) {
      setW(BPSER(a0, b0, x0, eps));
    } else if (b0 > 15.0) {
      bupThenBgrat(0);
    } else {
      bupThenBgrat(20);
    }
  } else {
    // Both expressions equal a - (a + b) x; the one built on the smaller shape is chosen, as in
    // PowerRatioLargeExponent. A negative value puts x above the mean a/(a + b), and the swap then
    // leaves x0 at or below the mean.
    double lambda = a > b ? (a + b) * y - b : a - (a + b) * x;
    if (lambda < 0.0) {
      swap();
      lambda = std::fabs(lambda);
    }
    if (b0 < 40.0 && b0 * x0 <= 0.7) {
      setW(BPSER(a0, b0, x0, eps));
    } else if (b0 < 40.0) {
      // Splits b0 into a whole n and a remainder in (0, 1]: 7.25 gives n = 7 and 0.25, while 7
      // gives n = 6 and 1, because a shape of 0 would not be valid.
      std::int32_t n = static_cast<std::int32_t>(b0);
      b0 = b0 - n;
      if (b0 == 0.0) {
        n = n - 1;
        b0 = 1.0;
      }
      // I_y0(b0, a0) - I_y0(b0 + n, a0) equals I_x0(a0, b0 + n) - I_x0(a0, b0) by symmetry. Adding
      // I_x0(a0, b0) for the reduced b0, by series or by expansion, therefore gives the wanted
      // value.
      double v = BUP(b0, a0, y0, x0, n, eps);
      if (x0 <= 0.7) {
        v = v + BPSER(a0, b0, x0, eps);
      } else {
        if (a0 <= 15.0) {
          // For a0 up to 15 another 20 steps raise it for BGRAT; BUP supplies the difference
          // between the two shapes.
          v = v + BUP(a0, b0, x0, y0, 20, eps);
          a0 = a0 + 20;
        }
        std::int32_t flag = 0;
        BGRAT(a0, b0, x0, y0, v, 15.0 * eps, flag);
      }
      setW(v);
    } else {
      const double m = std::min(a0, b0);
      // BASYM is kept for shapes both above 100 and a lambda within 3 percent of the smaller one;
      // farther from the peak the continued fraction is used.
      if (m <= 100.0 || lambda > 0.03 * m) {
        setW(BFRAC(a0, b0, x0, y0, lambda, 15.0 * eps));
      } else {
        setW(BASYM(a0, b0, lambda, 100.0 * eps));
      }
    }
  }
  if (swapped) std::swap(w, w1);
}

}  // namespace incbeta

// Checked entry point: returns I_x(a, b) with ierr 0 on success. Bad shapes give -1 or NaN and an
// x outside [0, 1] gives the nearer limit 0 or 1, all with ierr 1. A caller must test ierr, since
// 0 and 1 are also ordinary results.
double BetaIx(const double& x, const double& a, const double& b, std::int32_t& ierr) {
  // NaN shapes pass this test, as comparisons with NaN are false, and are caught by the next one.
  if (a <= 0.0 || b <= 0.0) {
    ierr = 1;
    return -1.0;
  }
  // NaN or infinite arguments would otherwise reach series that never settle.
  if (std::isnan(x) || std::isnan(a) || std::isnan(b) || std::isinf(a) || std::isinf(b)) {
    ierr = 1;
    return std::numeric_limits<double>::quiet_NaN();
  }
  if (x < 0.0) {
    ierr = 1;
    return 0.0;
  }
  if (x > 1.0) {
    ierr = 1;
    return 1.0;
  }
  const double y = 1.0 - x;
  double w, w1;
  std::int32_t code;
  incbeta::BRATIO(a, b, x, y, w, w1, code);
  // w is 0 when BRATIO rejected its arguments, and NaN when the continued fraction broke down.
  if (code != 0 || std::isnan(w)) {
    ierr = 1;
    return w;
  }
  // A value outside [0, 1] is returned unclamped and marked with code 3.
  ierr = (w < 0.0 || w > 1.0) ? 3 : 0;
  return w;
}

}  // namespace tarvo
