// Generalized harmonic sums H(n, s) = sum of k^-s for k = 1..n, stepped on from
// the last sum computed, or from a checkpoint below a smaller bound, instead of
// summed again from 1.
#pragma once

namespace tarvo::sf {

// n < 1 gives -1 and leaves the cache alone; a NaN exponent gives NaN. The
// value depends on s and n alone: for s < 5 a bound above 1e6 + 1 is computed
// afresh in bounded time (for s = 1 as psi(n + 1) + gamma, otherwise from 32
// terms and the Euler-Maclaurin tail); any other is the sum from k = 1 in
// order, which for s >= 5 stops at the first term that leaves it unchanged.
double HarmonicSum(double s, int n);

// The stepped sum as the last call left it, and how many terms that call summed one by one.
struct HarmonicCache {
  double exponent = 0.0;
  int bound = 1;
  double sum = 1.0;
  long long terms = 0;
};
const HarmonicCache& HarmonicSumCache();

}  // namespace tarvo::sf
