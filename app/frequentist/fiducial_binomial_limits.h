// Limits of a binomial proportion as quantiles of the fiducial binomial law,
// whose distribution function in t is P_t(X > x) + w·P_t(X = x), with a weight
// w of the observed point for each limit: (1, 0) Clopper-Pearson, (1/2, 1/2)
// mid-p, (0, 1) the limits that leave the observed point out.
#pragma once

#include <cstdint>

// α per limit; side 0 the upper limit only, 1 the lower only, else both (a
// limit not asked for keeps the caller's value). When both come out crossed
// they are closed in on the point where the two distribution functions cross.
void LimitesFiduciairesBinomiale(int16_t side, double alpha, int32_t x, int32_t n, double weightLower,
                                 double weightUpper, double& lower, double& upper, int16_t& errLower,
                                 int16_t& errUpper);
