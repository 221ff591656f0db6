// Floors, tolerances and the normal-quantile start shared by the probability routines.
#pragma once

#include <cmath>

namespace tarvo::probability {

inline constexpr double kExponentFloor = -706.893;   // exp() below it counts as 0
inline constexpr double kLogFloor = 1e-307;          // a sum below it counts as 0 before its log
inline constexpr double kSmallestAccuracy = 2.23e-16;  // accuracies at or below it are refused
inline constexpr double kRelativeTolerance = 1e-14;  // series stop test; rounding charge per step
inline constexpr double kRoundingMeasureFloor = 1e-293;
inline constexpr double kInnerChiSquareNumax = 1e6;

// The running sums of a series of ratios weighted by Poisson-type weights: the
// value, the weights taken so far, and the rounding measure that tells when the
// accuracy asked can no longer be reached.
struct WeightedRatioSum {
  explicit WeightedRatioSum(double tol, double roundingStart = 0.0)
      : rounding(roundingStart), roundingLimit(tol / 2.0 * 1e14) {}

  // Adds ratio * exp(lnW), the term of index j; false once rounding has eaten the accuracy.
  bool add(double ratio, double lnW, double j) {
    if (ratio > 0.0) {
      const double t = std::log(ratio) + lnW;
      if (t >= kExponentFloor) {
        const double e = std::exp(t);
        value += e;
        rounding += j * e;
        if (rounding >= roundingLimit) return false;
      }
    }
    return true;
  }

  // Takes the weight exp(lnW); true when the rest, at most (1 - weights) * bound
  // plus the rounding charge, is below tol / 2.
  bool done(double lnW, double bound, double tol) {
    if (lnW >= kExponentFloor) weights += std::exp(lnW);
    double estimate = (1.0 - weights) * bound;
    if (rounding >= kRoundingMeasureFloor) estimate += kRelativeTolerance * rounding;
    return estimate < tol / 2.0;
  }

  double value = 0.0;
  double weights = 0.0;
  double rounding;
  double roundingLimit;
};

// A positive series quantity advanced by a factor per step: kept as a logarithm
// while its exponential would count as 0, then as a plain number, so that the
// steps past the floor cost a multiplication and no logarithm or exponential.
class FloorTracked {
 public:
  explicit FloorTracked(double logValue) : log_(logValue) { Settle(); }
  // exp(log) or 0 below the floor, as the series take it.
  double value() const { return linear_ ? value_ : 0.0; }
  bool aboveFloor() const { return linear_; }
  void Multiply(double factor) {
    if (linear_) {
      value_ *= factor;
    } else {
      log_ += std::log(factor);
      Settle();
    }
  }

 private:
  void Settle() {
    if (log_ >= kExponentFloor) {
      linear_ = true;
      value_ = std::exp(log_);
    }
  }
  double log_;
  double value_ = 0.0;
  bool linear_ = false;
};

// Abramowitz and Stegun 26.2.23: the normal quantile of p, |error| < 4.5e-4.
double ApproximateNormalQuantile(double p);

}  // namespace tarvo::probability
