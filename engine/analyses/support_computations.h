// Small computations several analyses share: effect limits, circularity of
// covariance blocks, cell indices of the G-factor crossing, and the
// covariate adjustment of group means. They keep no state.
#pragma once

#include <cstdint>

namespace tarvo {

// What EFFLIM finds of an effect; a call writes only the fields of its mode
// and inverse and error.
struct EffectLimits {
  double probability = -1, distance = 0, numerator = 1, upper = 0, lower = 0;
  std::int32_t beyond = 0, inverse = 0, error = 0;
};

// mode != 0: the probability that the effect lies beyond limit (-1 when it
// cannot be computed). mode 0: the limits of the effect for guarantee
// (upper, lower; -1 when a quantile cannot be computed).
void EFFLIM(double effect, double scale, double df1, double df2, std::int32_t mode, double limit,
            double guarantee, EffectLimits& limits);

// The blocks * (blocks + 1) / 2 circularity coefficients of the blocks of
// order `order` of a packed matrix (lower triangle by rows), block row by
// block row.
void CIRCEP(const double* matrix, std::int32_t order, std::int32_t blocks, double* coefficients);

// The cell of codes(0 .. factors-1) in the crossing of the factors, the first
// varying fastest, from 1; in 64 bits, as the crossing of widely spread codes
// does not fit in 32. A crossing beyond 64 bits gives the largest 64-bit value.
std::int64_t CELIDX(std::int32_t factors, const double* codes, const double* smallest, const double* largest);

// Subtracts from rows 1 .. V of each used group's column (ndim values) the
// covariates (rows V + 1 .. V + C) less their means times coefficients (C x V).
// weights[g - 1] of group g; used[0 .. ngused-1] the numbers of the groups used.
void COVADJ(double* statistics, double* means, const double* coefficients, const double* weights,
            const std::int32_t* used, double sumFlag, std::int32_t V, std::int32_t C);

}  // namespace tarvo
