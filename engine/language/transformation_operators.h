// The operators and functions of the transformation language, codes 1 to 56,
// with their domain checks and the undefined value.
#pragma once

#include <cstdint>
#include <span>

namespace tarvo {

// The operators' undefined value: the largest finite double. A domain error
// gives it; an operand at or above it gives it again.
inline constexpr double kUndefined = 1.7976931348623157e308;

// Where a domain error is reported: the subject, the instruction and the
// error count it adds to (detail lines for the first 10).
struct ErrorPlace {
  std::int32_t subject;
  std::int32_t instruction;
  std::int32_t& errors;
};

// Code applied to x and y; values(1 .. lastob) are the subject's values
// that "&X" reads.
double GmpOpr(std::int32_t code, double x, double y, std::span<const double> values, std::int32_t lastob,
              ErrorPlace place);

// A value that a condition or an object index cannot use.
inline bool IsUndefined(double v) { return !(v < kUndefined); }

}  // namespace tarvo
