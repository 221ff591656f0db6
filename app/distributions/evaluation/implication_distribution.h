// The posterior distribution function of the implication index of a 2×2 table
// with cell parameters P1 .. P4: the expectation over U ~ Beta(P3, P2 + P4) and
// V ~ Beta(P1, P2 + P3 + P4) of a Beta(P2, P4) distribution function, summed on
// a (4n + 1)² grid laid on the quantiles of U and V. The grids and their cell
// masses are kept in CacheRepartition.implication until other parameters come.
#pragma once

#include <cstdint>
#include <span>

#include "app/distributions/codes/family_record.h"

// x >= 1 gives 1 with no grid. n < 10 becomes 10 in the caller's variable.
// lower and upper receive the bounds of the integral; when lower > upper a
// message is shown and the result is -1 with err -1. A failed build leaves no
// grid behind, so the next call builds again.
double RepartitionImplication(double x, double P1, double P2, double P3, double P4, int32_t& n, double a,
                              double& lower, double& upper, int16_t& err);

// The records of this file's laws, for the registry.
std::span<const Famille> FamillesImplication();
