// y to the nearest whole number with halves to even, kept as a double: the
// loop bounds of the discrete sums go beyond 32 bits without an overflow.
#pragma once

#include <cmath>

inline double ArrondiPair(double y) { return std::nearbyint(y); }
