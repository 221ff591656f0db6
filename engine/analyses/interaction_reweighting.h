// The coefficient columns of one side of an interaction formula, weighted by
// the sizes of that side's cells once the formula is read.
#pragma once

#include <cstdint>

namespace tarvo {

// C (N x m): the side's columns; x (N) the combined point index (0 .. P); s
// (N) the cells' sizes; r the reference count, f the first cell; terms the
// terms counted on the side. error: 1 the eigen decomposition failed, 2 the
// product columns are redundant at the points (an eigenvalue not above the
// threshold), C then unusable.
void ZepOVW(double* C, const std::int32_t* x, const double* s, std::int32_t N, std::int32_t m, std::int32_t P,
            std::int32_t r, std::int32_t f, std::int32_t terms, std::int32_t sideOption, std::int32_t sumFlag,
            std::int32_t& error);

}  // namespace tarvo
