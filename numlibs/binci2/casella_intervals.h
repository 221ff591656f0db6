// Casella's refinement of the exact binomial intervals (the Blyth-Still-
// Casella intervals) for every count of n trials.
#pragma once

#include <cstdint>
#include <vector>

namespace tarvo {

// Limits of the counts 0 .. n.
struct BinomialIntervals {
  std::vector<double> lower, upper;
};

// What the program may hand the library to follow its computations
// (binci2_follower): asked with the share done (0 to 1) between counts, it
// returns nonzero to stop the computation.
using FollowerRoutine = std::int32_t(double share, void* context);
struct SuiviIntervalles {
  FollowerRoutine* routine = nullptr;
  void* context = nullptr;
};

// ierr 4: the follower stopped the computation (the limits are then incomplete).
constexpr std::int32_t kArreteParSuivi = 4;

// Clopper-Pearson limits of every count at a two-sided level; ierr 0, or 2
// when the inverse beta fails (the limits of that count are then -1 and the
// later counts are not computed); suivi hears of the first twentieth of the
// shares (the refinement takes the rest).
std::int32_t LimitesCP(std::int32_t n, double level, BinomialIntervals& exact,
                       SuiviIntervalles suivi = {});

// Sum of the binomial probabilities at p of the counts i with
// lower(i) < p < upper(i); -1 for p outside (0, 1). The limits must be
// nondecreasing in the count, as the refinement keeps them.
class BinomialCoverage {
 public:
  explicit BinomialCoverage(std::int32_t n);
  double CouvertureBin(double p, const BinomialIntervals& limits) const;

 private:
  std::int32_t n_;
  std::vector<double> logFactorial_;  // ln Gamma(k + 1), k = 0 .. n
};

// Stage one and the refinement: intervals of coverage above level + param,
// kept symmetric (upper(n - k) = 1 - lower(k)). ierr 0; 1 when a coverage is
// invalid; 2 when stage one fails; kArreteParSuivi when suivi stopped it.
std::int32_t RaffineCasella(std::int32_t n, double level, double param,
                            BinomialIntervals& limits, SuiviIntervalles suivi = {});

}  // namespace tarvo
