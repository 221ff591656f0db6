// What the distribution functions of elemfn share: their status values, the
// smallest accuracy they accept and the floors of their series (the floors are
// those of the engine's probability routines, which these laws build on).
#pragma once

#include <cmath>
#include <cstdint>

#include "engine/numlib/probability/probability_common.h"

namespace tarvo::dist {

inline constexpr std::int32_t kStalled = -1;  // the sum stopped changing; a success to callers
inline constexpr std::int32_t kSuccess = 0;
inline constexpr std::int32_t kDomain = 1;
inline constexpr std::int32_t kTermLimit = 2;
inline constexpr std::int32_t kAccuracy = 3;
inline constexpr std::int32_t kInnerFailure = 4;

// The smallest accuracy accepted, and the size below which a point, a
// noncentrality or a distance counts as 0.
inline constexpr double kTiny = probability::kSmallestAccuracy;
// An exponential whose argument is below this counts as 0.
inline constexpr double kExpFloor = probability::kExponentFloor;
// Rounding error charged per recurrence step, the limit of the charge relative to
// the accuracy, and the size below which the charge is left out of the bound.
inline constexpr double kRoundingPerTerm = probability::kRelativeTolerance;
inline constexpr double kRoundingLimit = 1e14;
inline constexpr double kRoundingFloor = probability::kRoundingMeasureFloor;
// Degrees of freedom passed to the inner chi-square and Student functions as the
// point where they switch to their normal approximations.
inline constexpr double kInnerNuMax = probability::kInnerChiSquareNumax;

// exp(l), or 0 below the floor (also for a NaN logarithm).
inline double ExpOrZero(double l) { return l >= kExpFloor ? std::exp(l) : 0.0; }

// False for NaN as well as for values outside (2.23e-16, 1).
inline bool AccuracyOk(double eps) { return eps > kTiny && eps < 1.0; }

// Parameters (shapes, degrees of freedom, noncentralities) must be finite numbers;
// the tests are written so that NaN fails them.
inline bool Positive(double v) { return v > 0.0 && v < HUGE_VAL; }
inline bool NonNegative(double v) { return v >= 0.0 && v < HUGE_VAL; }
inline bool Finite(double v) { return std::isfinite(v); }

// A positive series quantity kept as a logarithm while it counts as 0.
using probability::FloorTracked;

// Rounding-error part of a series bound.
inline double RoundingCharge(double r) { return r >= kRoundingFloor ? kRoundingPerTerm * r : 0.0; }

}  // namespace tarvo::dist
