// The posterior distribution function of the implication index of a 2×2 table
// with cell parameters P1 .. P4: the expectation over U ~ Beta(P3, P2 + P4) and
// V ~ Beta(P1, P2 + P3 + P4) of a Beta(P2, P4) distribution function,
// integrated between the curves where that function reaches 0 and 1.
#pragma once

#include <cstdint>
#include <span>

#include "app/distributions/codes/family_record.h"

// x >= 1 gives 1. n < 10 becomes 10 in the caller's variable; the integral
// needs no step count and keeps its digits at any n. lower and upper receive
// the value itself, the integral being computed to about 1e-11. Shapes that
// are not all positive, or sum above 1e7, give -1 with err -1.
double RepartitionImplication(double x, double P1, double P2, double P3, double P4, int32_t& n, double a,
                              double& lower, double& upper, int16_t& err);
// P(X > x), computed directly.
double ComplementImplication(double x, double P1, double P2, double P3, double P4, int16_t& err);
