// The coefficient columns of a regression term: orthogonal polynomials over
// the points of one side of the design, the components the kind selects.
#pragma once

#include <cstdint>

namespace tarvo {

// Degree d, kind (1 degree d alone, 2 degrees 1 .. d, -1 all but d, -2 above
// d), K cells on the regression's side and K2 on the other, N points at the
// abscissae x with weights w; index (K) and other (K2) the point indices. C
// (K rows) receives `components` columns, C2 the other side's column. With
// PARTITION on the polynomials are recorded on scratch unit 4.
void ZepReg(std::int32_t d, std::int32_t kind, std::int32_t intercept, std::int32_t proportional,
            std::int32_t K, std::int32_t freeColumns, std::int32_t K2, std::int32_t N, const double* x,
            const std::int32_t* index, const std::int32_t* other, const double* w, double* C, double* C2,
            std::int32_t& components, std::int32_t& status);

}  // namespace tarvo
