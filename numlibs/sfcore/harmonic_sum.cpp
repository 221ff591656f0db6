#include "numlibs/sfcore/harmonic_sum.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <vector>

#include "numlibs/sfcore/gamma.h"

namespace tarvo::sf {
namespace {

HarmonicCache cache;

// checkpoints[j] is the stepped sum of the cached exponent up to
// (j + 1) kCheckpointSpacing, for as far as the steps have gone.
constexpr int kCheckpointSpacing = 1024;
std::vector<double> checkpoints;

// Beyond this bound the sum is not taken term by term: at one term per unit a
// bound of 2e9 would freeze the program for half a minute.
constexpr long long kLongestStepwiseMove = 1000000;

// Terms summed one by one before the Euler-Maclaurin tail takes over; from 33 on
// each Bernoulli term is some (2 pi 33)^2 = 43000 times smaller than the last
// (for moderate s; for large |s| the ends are negligible beside the sum).
constexpr int kDirectTerms = 32;

// B_2j / (2j)!, j = 1..10.
constexpr double kBernoulli[10] = {
    1.0 / 12,          -1.0 / 720,          1.0 / 30240,
    -1.0 / 1209600,    1.0 / 47900160,      -691.0 / 1307674368000,
    1.0 / 74724249600, -3617.0 / 10670622842880000.0,
    43867.0 / 5109094217170944000.0,       -174611.0 / 802857662698291200000.0};

constexpr double kEuler = 0.5772156649015329;

enum class Term { Power, Reciprocal, ReciprocalPower };

double TermAt(Term kind, double k, double s) {
  switch (kind) {
    case Term::Power: return std::pow(k, -s);
    case Term::Reciprocal: return 1.0 / k;
    case Term::ReciprocalPower: return 1.0 / std::pow(k, s);
  }
  return 0.0;
}

// Neumaier's compensated sum: the pieces of the tail differ by many orders.
struct CompensatedSum {
  double sum = 0.0, carry = 0.0;
  void Add(double v) {
    const double t = sum + v;
    carry += std::fabs(sum) >= std::fabs(v) ? (sum - t) + v : (v - t) + sum;
    sum = t;
  }
  double Value() const { return sum + carry; }
};

// The integral of x^-s from a to b, given fa = a^-s and fb = b^-s. The powers
// x^(1 - s) are formed as x fx: 1 - s is rounded when s is not, and the power
// would carry that error times log x. expm1 serves where the two are close.
double PowerIntegral(double a, double fa, double b, double fb, double s) {
  const double t = 1.0 - s;
  const double log_ratio = std::log1p((b - a) / a);
  if (std::fabs(t * log_ratio) < 0.5) return a * fa * std::expm1(t * log_ratio) / t;
  return (b * fb - a * fa) / t;
}

// H(n, s) afresh, s not 0, 1 or -1: the first terms one by one, then the sum of
// k^-s for k = a..n by Euler-Maclaurin, with the derivatives of x^-s at both ends.
double EulerMaclaurinSum(Term kind, double s, int n) {
  CompensatedSum total;
  const int direct = n < kDirectTerms ? n : kDirectTerms;
  for (int k = 1; k <= direct; ++k) total.Add(TermAt(kind, k, s));
  cache.terms += direct;
  if (n > kDirectTerms) {
    const double a = kDirectTerms + 1.0, b = n;
    double da = std::pow(a, -s), db = std::pow(b, -s);
    total.Add(PowerIntegral(a, da, b, db, s));
    total.Add(0.5 * (da + db));
    double order = 0.0;  // da, db: that derivative of x^-s at a and at b
    for (double c : kBernoulli) {
      do {  // on to the next odd order
        da *= (-s - order) / a;
        db *= (-s - order) / b;
        order += 1.0;
      } while (std::fmod(order, 2.0) == 0.0);
      total.Add(c * (db - da));
    }
  }
  const double value = total.Value();
  // Only growing terms (s < 0) overflow, and their sum is then infinite.
  return std::isfinite(value) ? value : std::numeric_limits<double>::infinity();
}

// Steps the sum up from the cached bound to n, or, for a smaller n, up from the
// checkpoint at or below it: every value is then the sum from k = 1 in order,
// to the last bit, whatever the calls before. Subtracting down from a larger
// bound would leave the cancellation of all the terms it removes (at s = -3
// the value at n = 1 from n = 1e6 came out 1e10 times too large). With
// stop_when_unchanged the loop ends at the first term that leaves the sum as
// it is, which every later (smaller) term would do too.
double StepSum(Term kind, double s, int n, bool stop_when_unchanged) {
  double from = cache.bound, sum = cache.sum;
  if (n < cache.bound) {
    const std::size_t j = std::min(static_cast<std::size_t>(n / kCheckpointSpacing), checkpoints.size());
    from = j == 0 ? 1.0 : static_cast<double>(j) * kCheckpointSpacing;
    sum = j == 0 ? 1.0 : checkpoints[j - 1];
  }
  for (double k = from + 1.0; k <= n; k += 1.0) {
    const double next = sum + TermAt(kind, k, s);
    ++cache.terms;
    if (stop_when_unchanged && next == sum) break;
    sum = next;
    if (k == static_cast<double>(checkpoints.size() + 1) * kCheckpointSpacing) checkpoints.push_back(sum);
  }
  return sum;
}

}  // namespace

double HarmonicSum(double s, int n) {
  if (n < 1) return -1.0;
  if (std::isnan(s)) return std::numeric_limits<double>::quiet_NaN();
  if (s != cache.exponent) {
    cache.exponent = s;
    cache.bound = 1;
    cache.sum = 1.0;
    checkpoints.clear();
  }
  cache.terms = 0;
  // Which method serves depends on n and s alone, never on the cached bound.
  const bool far = n - 1LL > kLongestStepwiseMove;
  if (s == 0.0) return n;
  if (s == -1.0) return static_cast<double>(static_cast<long long>(n) * (n + 1LL) / 2);
  if (s < 5.0 && far) return s == 1.0 ? DigammaX(n + 1.0) + kEuler
                                      : EulerMaclaurinSum(s < 0.0 ? Term::Power : Term::ReciprocalPower, s, n);
  // From s = 5 on the terms leave the sum unchanged before k = 1600, so any
  // bound is reached by steps.
  const Term kind = s < 0.0 ? Term::Power : s == 1.0 ? Term::Reciprocal : Term::ReciprocalPower;
  const double value = StepSum(kind, s, n, s >= 5.0);
  cache.bound = n;
  cache.sum = value;
  return value;
}

const HarmonicCache& HarmonicSumCache() { return cache; }

}  // namespace tarvo::sf
