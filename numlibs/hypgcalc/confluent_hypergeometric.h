// Kummer's confluent hypergeometric function M(a, b, x) = 1F1(a; b; x).
#pragma once

#include <cstdint>

namespace tarvo {

// M(a, b, x), with ierr
//   0 on success,
//   1 (result 0) when b is 0 or a negative integer,
//   2 (result 0) when the value is not finite: an overflow to infinity, or a NaN argument;
//     also where a beyond a million (after Kummer's transformation) leaves the
//     series unconverged, its value then far beyond any double.
// An overflow of the gamma function, which stops at 1.79e308, is not detected.
double ConfHyp(double x, double a, double b, std::int32_t& ierr);

}  // namespace tarvo
