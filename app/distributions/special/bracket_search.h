// The quantile search of the continuous logarithmic and Burr type XI laws: a
// bracket on the support, each pass a trial point then the midpoint, the next
// trial point by false position.
#pragma once

#include <cstdint>
#include <functional>

// x in [lo, hi] with |F(x) - p| < tolerance, F(lo) = 0 and F(hi) = 1. p <= 0
// gives lo and p >= 1 gives hi. Unless tolerance < p < 1 - tolerance the
// tolerance becomes p/10, written back. A tolerance below 1e-100, 10000 passes
// without an answer, a NaN p or a run-time error give -1 with err -1.
double RechercheQuantileEncadree(double p, double lo, double hi, double& tolerance, int16_t& err,
                                 const std::function<double(double)>& F);
