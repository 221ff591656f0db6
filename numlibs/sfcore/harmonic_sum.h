// Generalized harmonic sums H(n, s) = sum of k^-s for k = 1..n, moved from the
// last sum computed to the new bound instead of summed again from 1.
#pragma once

namespace tarvo::sf {

// n < 1 gives -1 and leaves the cache alone; a NaN exponent gives NaN.
// A move of more than 1e6 terms from the cached bound is computed afresh in
// bounded time: for s = 1 as psi(n + 1) + gamma, for s < 5 from 32 terms and
// the Euler-Maclaurin tail; for s >= 5 the moves stop at the first term that
// leaves the sum unchanged (going down, only the long ones).
double HarmonicSum(double s, int n);

// The cache as the last call left it, and how many terms that call summed one by one.
struct HarmonicCache {
  double exponent = 0.0;
  int bound = 1;
  double sum = 1.0;
  long long terms = 0;
};
const HarmonicCache& HarmonicSumCache();

}  // namespace tarvo::sf
