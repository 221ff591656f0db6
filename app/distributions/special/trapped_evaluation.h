// The run-time error trap of the family and density routines: the checked
// operations of vb:: raise on overflow and division by zero, and a value that
// is not finite is an overflow too, so no infinity or NaN leaves a routine.
#pragma once

#include <cstdint>
#include <exception>

#include "app/platform/runtime/checked_math.h"
#include "app/support/numeric_constants.h"

// body() under the trap: a run-time error (or a missing library) gives the
// failure value with the flag set to flagOnError.
template <class Body>
double SousPiege(int16_t& err, int16_t flagOnError, double failure, Body&& body) {
  try {
    return vb::Checked(body());
  } catch (const std::exception&) {
    err = flagOnError;
    return failure;
  }
}

// 1 - F of an inner distribution function, keeping its failure value: 1 - (-1)
// would pass for a probability of 2.
inline double Complement(double F) { return F == -1.0 ? -1.0 : 1.0 - F; }

// 1 - h as above, or, where h is above ½ and 1 - h would cancel the digits of
// a small result, the inner upper tail that g() computes directly.
template <class Superieure>
double ComplementDirect(double h, Superieure&& g) {
  return h == -1.0 || h <= 0.5 ? Complement(h) : g();
}
