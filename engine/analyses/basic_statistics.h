// The basic statistics of the groups, and the table printer of values with
// one labelled column per group.
#pragma once

#include <cstdint>

namespace tarvo {

// hasG: the design has G factors.
void ZepBst(std::int32_t unit, std::int32_t paginate, std::int32_t hasG);

// Prints X(j, i), j = 1 .. ncols along a row, i = 1 .. nrows, at
// x[(j - 1) + (i - 1) * ld]. Column label j at columnLabels + (j - 1) *
// columnLength; row i labelled by the label numbered rowIndex[i - 1], at
// rowLabels + (rowIndex[i - 1] - 1) * rowLength.
void ZepTab(std::int32_t unit, std::int32_t paginate, const char* columnLabels, const double* x, std::int32_t ld,
            std::int32_t nrows, std::int32_t ncols, const char* rowLabels, const std::int32_t* rowIndex,
            std::int32_t columnLength, std::int32_t rowLength);

}  // namespace tarvo
