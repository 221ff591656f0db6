// The Blyth-Still-Casella limits of the interval catalogues, from libbinci2.so
// through caches: of the last n and level, "!BSC.TMP", for the plain limits, and
// for the limits whose upper ends are made coherent in n (never above those of
// n - 1 ... n - 4, read from "!BSC1.TMP") a cache of every n and level met.
#pragma once

#include <cstdint>
#include <functional>

#include "app/distributions/special/casella_limits.h"

// status 1 for n outside 1 .. 10000 or a failing library call, left alone on
// success; a missing or short interval file raises its run-time error.
// avancement follows the library's computations: a stop gives status 1.
void LimitesBlythStillCasella(int32_t n, int32_t x, double level, double& lower, double& upper, int32_t& status,
                              const Avancement& avancement = {});
// lower = 1 - corrected upper(n - x), upper = corrected upper(x).
void LimitesBlythStillCasellaCorrigees(int32_t n, int32_t x, double level, double& lower, double& upper,
                                       int32_t& status, const Avancement& avancement = {});

// The routine both bindings call, with empty caches (tests put a stand-in in).
void FixeRoutineBlythStillCasella(std::function<Binci2Routine> routine);
